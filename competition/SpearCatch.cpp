#include "competition/Spear.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "core/Game.h"

#include <algorithm>

// The catch: the spear's head meeting a fish, and a fish brought to the surface weighed onto the
// catch list.

namespace {

constexpr int kSurface = 300;    // a fish above this has been brought up

// The order in which fish at the surface are taken: the first one wins the tick.
constexpr int kCatchOrder[6] = {0, 1, 2, 3, 4, 5};

} // namespace

Say SpearGame::catchLine(const QString &species, double grams)
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "%1 - %2")).text(species).number(grams);
}

bool SpearGame::touches(int index) const
{
    const SpearState &sp = m_game.state.spear;
    if (sp.motion == SpearMotion::Up)
        return false;
    const QSize head = headSize();
    const SpearFish &f = sp.fish[size_t(index)];
    const Fish &kind = current(index);
    return sp.headTop > f.top - head.height() / 2.0
        && f.top + kind.height > sp.headTop
        && sp.headLeft > f.left - head.width() / 2
        && f.left + kind.width > sp.headLeft + 0.3 * head.width();
}

bool SpearGame::landAtSurface()
{
    SpearState &sp = m_game.state.spear;
    const bool atSurface = std::any_of(sp.fish.begin(), sp.fish.end(),
                                       [](const SpearFish &f) { return f.top < kSurface; });
    if (!atSurface)
        return false;
    // One fish a tick, the first in the fixed order; the pike and the trout only once shown.
    for (int i : kCatchOrder) {
        const SpearFish &f = sp.fish[size_t(i)];
        if (f.top >= kSurface || !shown(i))
            continue;
        const Fish &kind = current(i);
        placeOutOfSight(i);
        sp.kiloTag = m_game.rnd().draw(kind.maxGrams - kind.minGrams + 1, kind.minGrams);
        sp.kilo = whole(sp.kilo) + sp.kiloTag;
        sp.saalisVisible = true;
        sp.saalis << catchLine(QString::fromUtf8(kind.species), sp.kiloTag);
        break;
    }
    // A hidden fish brought up is let go again, deep enough not to come up at once.
    for (int i : {1, 4})
        if (!shown(i))
            sp.fish[size_t(i)].top = 2000;
    return true;
}

void SpearGame::strike()
{
    SpearState &sp = m_game.state.spear;
    for (int i = 0; i < 6; ++i) {
        if (!touches(i))
            continue;
        SpearFish &f = sp.fish[size_t(i)];
        if (f.state != FishState::OnSpear && shown(i))
            sp.cue.raise(Cue::SpearHit);
        f.state = FishState::OnSpear;
    }
}
