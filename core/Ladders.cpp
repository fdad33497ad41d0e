/*
 * Keeps the trolling and spear ladders as static tables built on first use and looks them up both
 * ways. A stored Finnish series name gives its 1-based tier, or 0 when it matches none. A tier
 * number is clamped into range and gives its entry or name. The location names are copied once
 * from the location table so a save's location can be checked by name.
 */
#include "core/Ladders.h"

#include "core/Locations.h"

#include <QtGlobal>

namespace Ladders {

const std::array<Tier, kTrollingTiers> &trolling()
{
    // Each row is the name, the competitions per series, the opponent level and the roster.
    // QT_TRANSLATE_NOOP only marks the text, so the stored name stays in Finnish and matches what
    // a save holds.
    static const std::array<Tier, kTrollingTiers> tiers = {{
        {QT_TRANSLATE_NOOP("Kuhamo", "Kylä Sarja"), 6, 0, &Rosters::village},
        {QT_TRANSLATE_NOOP("Kuhamo", "Piirimestaruus"), 8, 2, &Rosters::district},
        {QT_TRANSLATE_NOOP("Kuhamo", "Läänimestaruus"), 10, 5, &Rosters::province},
        {QT_TRANSLATE_NOOP("Kuhamo", "Suomenmestaruus"), 12, 8, &Rosters::national},
        {QT_TRANSLATE_NOOP("Kuhamo", "Scandinavian Fishingtournament"), 14, 12, &Rosters::nordic},
        {QT_TRANSLATE_NOOP("Kuhamo", "European Fishing Cup"), 16, 15, &Rosters::european},
        {QT_TRANSLATE_NOOP("Kuhamo", "World Fishing Championship"), 18, 18, &Rosters::world},
    }};
    return tiers;
}

const std::array<Tier, kSpearTiers> &spear()
{
    // Suomenmestaruus is tier 4 on the trolling ladder but tier 2 here, so a name's tier depends
    // on which ladder is asked.
    static const std::array<Tier, kSpearTiers> tiers = {{
        {QT_TRANSLATE_NOOP("Kuhamo", "Paikallinen Sarja"), 6, 0, &Rosters::spearLocal},
        {QT_TRANSLATE_NOOP("Kuhamo", "Suomenmestaruus"), 8, 3, &Rosters::national},
        {QT_TRANSLATE_NOOP("Kuhamo", "Scandinavian Atraintournament"), 10, 6, &Rosters::nordic},
        {QT_TRANSLATE_NOOP("Kuhamo", "European Atrain Cup"), 12, 8, &Rosters::european},
        {QT_TRANSLATE_NOOP("Kuhamo", "World Atrain Championship"), 14, 11, &Rosters::world},
    }};
    return tiers;
}

QString nameOf(const Tier &tier)
{
    return QString::fromUtf8(tier.name);
}

namespace {
template <size_t N>
int tierOf(const std::array<Tier, N> &tiers, const QString &name)
{
    // A linear scan whose index is made 1-based, so 0 can stand for an unknown or empty name.
    for (size_t i = 0; i < N; ++i) {
        if (name == QString::fromUtf8(tiers[i].name))
            return int(i) + 1;
    }
    return 0;
}
} // namespace

int trollingTier(const QString &sarja)
{
    return tierOf(trolling(), sarja);
}

int spearTier(const QString &sarja2)
{
    return tierOf(spear(), sarja2);
}

bool isTrollingTier(const QString &sarja)
{
    return trollingTier(sarja) != 0;
}

bool isSpearTier(const QString &sarja2)
{
    return spearTier(sarja2) != 0;
}

const Tier &trollingAt(int tier)
{
    // Out-of-range tiers are clamped: 0 gives tier 1, Kylä Sarja, and 9 gives tier 7.
    return trolling()[size_t(qBound(1, tier, kTrollingTiers) - 1)];
}

const Tier &spearAt(int tier)
{
    return spear()[size_t(qBound(1, tier, kSpearTiers) - 1)];
}

QString trollingName(int tier)
{
    return nameOf(trollingAt(tier));
}

QString spearName(int tier)
{
    return nameOf(spearAt(tier));
}

const std::array<QString, kLocationCount> &locations()
{
    // The names as the location table writes them (marked for translation there), in its order.
    static_assert(kLocationCount == Locations::kCount);
    // Filled once from Locations::all(), index for index, so both lists keep the same draw order.
    static const std::array<QString, kLocationCount> names = [] {
        std::array<QString, kLocationCount> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = QString::fromUtf8(Locations::all()[i].name);
        return out;
    }();
    return names;
}

bool isLocation(const QString &paikka)
{
    for (const QString &name : locations()) {
        if (name == paikka)
            return true;
    }
    return false;
}

} // namespace Ladders
