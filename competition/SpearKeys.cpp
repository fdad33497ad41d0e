#include "competition/Spear.h"

#include "core/Game.h"

// The keys and clicks of the screen: the spear moved sideways, thrust and pulled up, the dynamite
// thrown, the catch list hidden.

namespace {
constexpr int kSideStep = 200;
constexpr int kBlastTicks = 10;  // how many ticks a thrown charge blasts once it is deep enough
} // namespace

void SpearGame::key(SpearKey key)
{
    SpearState &sp = m_game.state.spear;
    switch (key) {
    case SpearKey::Left:
        if (sp.motion == SpearMotion::Up && sp.shaftLeft > 0) {
            sp.shaftLeft -= kSideStep;
            sp.headLeft -= kSideStep;
        }
        break;
    case SpearKey::Right:
        if (sp.motion == SpearMotion::Up && sp.shaftLeft < kWidth) {
            sp.shaftLeft += kSideStep;
            sp.headLeft += kSideStep;
        }
        break;
    case SpearKey::Ctrl:
        if (sp.motion == SpearMotion::Up) {
            sp.motion = SpearMotion::Thrust;
            return;
        }
        sp.motion = SpearMotion::Up;
        break;
    case SpearKey::Other:
        break;
    }
    sp.saalisVisible = false;
}

void SpearGame::dynamiteClick()
{
    GameState &s = m_game.state;
    SpearState &sp = s.spear;
    if (!sp.tntVisible)
        return;
    sp.tnt -= 1;
    s.tntTag -= 1;
    if (sp.tnt < 1)
        sp.tntVisible = false;
    sp.chargeVisible = true;
    sp.chargeTag = kBlastTicks;
}

Say SpearGame::dynamiteTooltip() const
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "T.N.T:tä jäljellä :%1")).number(m_game.state.spear.tnt);
}

void SpearGame::catchListClick()
{
    m_game.state.spear.saalisVisible = false;
}
