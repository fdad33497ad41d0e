#pragma once
// The newcomer's figures the game quotes: his first village series at each pace, his catch at each
// key rate and pace, and his catch with each kind of water's plan. Played with fixed seeds, so the
// same code writes the same table; career_sim writes it into core/Measured.inc and a test plays it
// again to see that the committed one still holds.
#include "Career.h"

#include <QString>

namespace Measure {

// A first village series played to its end (or to bankruptcy).
struct FirstSeries
{
    bool won = false;
    int competitions = 0;
    double kg = 0;                    // over all its competitions
    int competitionsWithNet = 0;
    double kgWithNet = 0;
};
FirstSeries firstSeries(const CareerConfig &config, quint32 seed);

// Competitions at one place with the newcomer's starter rig refilled before each (no net, no
// card), at a pace: kg a competition.
// Lures lost to snags and broken lines, and fish let go, are added to `lost` when given.
struct Losses
{
    int snags = 0, breaks = 0, givenUp = 0, casts = 0;
};
double atPlace(const CareerConfig &config, const QString &place, int competitions, quint32 seed,
               Losses *lost = nullptr);

// Sample sizes of the table.
struct Sizes
{
    int seriesCareers = 200;          // first series at each pace
    int rateCareers = 20;             // first series at each key rate and pace
    int placeCompetitions = 12;       // competitions at each place for the plans' figures
    quint32 seed = 7000;
};

// The whole table as core/Measured.inc holds it.
QString table(const Sizes &sizes = {});

} // namespace Measure
