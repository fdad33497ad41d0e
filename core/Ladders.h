#pragma once
#include "core/Rosters.h"

#include <QString>
#include <array>

// The two series ladders as plain tables, and the fifteen trolling locations. Pure data below every
// subsystem, so a save game can be checked against them and the rules can look a tier up by name.
namespace Ladders {

struct Tier
{
    const char *name;         // the series name in Finnish (UTF-8), as a save stores it; a marked wording
    int competitions;         // competitions in one series of this tier
    int level;                // how much stronger the opponents are
    Roster (*roster)();       // the ten opponents of the tier
};

constexpr int kTrollingTiers = 7;
constexpr int kSpearTiers = 5;

const std::array<Tier, kTrollingTiers> &trolling();
const std::array<Tier, kSpearTiers> &spear();

// The tier 1 … 7 (trolling) or 1 … 5 (spear) of a Finnish series name, as a save stores it; 0 when
// the name is none of them.
int trollingTier(const QString &sarja);
int spearTier(const QString &sarja2);
bool isTrollingTier(const QString &sarja);
bool isSpearTier(const QString &sarja2);

// The tier's entry, 1-based.
const Tier &trollingAt(int tier);
const Tier &spearAt(int tier);
// The Finnish name, the wording the views translate.
QString nameOf(const Tier &tier);
QString trollingName(int tier);
QString spearName(int tier);

// The fifteen trolling locations in the order the next one is drawn.
constexpr int kLocationCount = 15;
const std::array<QString, kLocationCount> &locations();
bool isLocation(const QString &paikka);

} // namespace Ladders
