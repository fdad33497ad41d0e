#include "competition/Spear.h"

#include "common/Ports.h"
#include "competition/Series.h"
#include "core/Game.h"

// The animation tick: the shaft thrust and pulled up, the charge falling and blasting, the fish
// rising, swimming and speared. Each tick is one pass through the steps in order; a blast, or a
// fish brought to the surface, ends the tick.

namespace {

// Where the shaft rests, how deep a thrust goes, and where a thrust counts as down.
constexpr int kStep = 300;
constexpr int kDeepest = -700;  // a shaft top below this may still go down
constexpr int kRest = -2700;    // a shaft top above this still rises
constexpr int kDown = -2000;

constexpr int kStunnedTop = 550; // stunned fish float up to here
constexpr int kChargeFall = 25;
constexpr int kBlastDepth = 2000;
constexpr int kBlastMargin = 1000; // the blast reaches fish this far in from both edges

} // namespace

void SpearGame::spearTick()
{
    if (!m_game.state.spear.timersRunning)
        return;
    moveShaft();
    if (charge())
        return;
    floatUp();
    if (landAtSurface())
        return;
    SpearState &sp = m_game.state.spear;
    for (int i = 0; i < 6; ++i)
        if (sp.fish[size_t(i)].state == FishState::Swimming)
            swim(i);
    strike();
}

void SpearGame::moveShaft()
{
    SpearState &sp = m_game.state.spear;
    const bool thrust = sp.motion != SpearMotion::Up;

    if (thrust && sp.shaftTop < kDeepest) {
        sp.shaftTop += kStep;
        sp.headTop += kStep;
    }
    if (!thrust && sp.shaftTop > kRest) {
        sp.shaftTop -= kStep;
        sp.headTop -= kStep;
    }
    for (SpearFish &f : sp.fish)
        if (f.state == FishState::OnSpear && thrust && f.top < 2600)
            f.top += kStep;
    if (sp.motion == SpearMotion::Thrust && sp.shaftTop > kDown)
        sp.motion = SpearMotion::Down;
}

bool SpearGame::charge()
{
    SpearState &sp = m_game.state.spear;
    if (!sp.exploding && sp.chargeTag > 0)
        sp.chargeTop += kChargeFall;
    if (sp.chargeTag > 0 && sp.chargeTop > kBlastDepth) {
        sp.exploding = true;
        sp.chargeTag -= 1;
    }
    if (sp.exploding && sp.chargeTag < 1) {
        sp.chargeTag = 0;
        sp.exploding = false;
        sp.chargeTop = 0;
        sp.chargeVisible = false;
        for (SpearFish &f : sp.fish)
            if (f.left > kBlastMargin && f.left < kWidth - kBlastMargin)
                f.state = FishState::Stunned;
        return true;
    }
    return false;
}

void SpearGame::floatUp()
{
    SpearState &sp = m_game.state.spear;
    if (sp.motion == SpearMotion::Up)
        for (SpearFish &f : sp.fish)
            if (f.state == FishState::OnSpear)
                f.top -= kStep;
    for (SpearFish &f : sp.fish)
        if (f.state == FishState::Stunned && f.top > kStunnedTop)
            f.top -= 10;
}

void SpearGame::placeOutOfSight(int index)
{
    SpearFish &f = m_game.state.spear.fish[size_t(index)];
    Rnd &rnd = m_game.rnd();
    if (fish(index).toRight)
        f.left = -rnd.draw(9000, 0) - 5000;
    else
        f.left = kWidth + rnd.draw(9000, 0) + 5000;
    f.top = rnd.draw(2100, 700);
    f.state = FishState::Swimming;
}

void SpearGame::swim(int index)
{
    SpearFish &f = m_game.state.spear.fish[size_t(index)];
    const Fish &kind = fish(index);
    Rnd &rnd = m_game.rnd();
    // Higher series, livelier fish.
    const int dash = rnd.draw(20 * Series(m_game).spearLevel(), 0);
    f.left = kind.toRight ? f.left + kind.step + dash + 1 : f.left - kind.step - dash + 1;
    f.top = f.top + rnd.draw(60, 0) - 30;
    if ((kind.toRight && f.left > kWidth) || (!kind.toRight && f.left < 0))
        placeOutOfSight(index);
}
