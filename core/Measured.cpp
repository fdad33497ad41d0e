/*
 * Exposes the tables the simulator writes and derives choices from them: the pace best at winning
 * a first series, the pace with the most catch for a key rate, and a location's kind of water.
 */
#include "core/Measured.h"

#include "core/Locations.h"

#include <cmath>

namespace Measured {

namespace {
// kPaceTable, kRates and kRateKg (the catch by key rate and pace), kPlanTable, kLiftPresses and
// kSeries, written by `career_sim --write-measured`.
#include "core/Measured.inc"
} // namespace

const std::array<Pace, kPaces> &paces()
{
    return kPaceTable;
}

int proposedPace()
{
    int best = 0;
    // The strict comparison keeps the earliest pace when two win equally often.
    for (int hidas = 1; hidas < kPaces; ++hidas)
        if (kPaceTable[hidas].firstSeriesWonPercent > kPaceTable[best].firstSeriesWonPercent)
            best = hidas;
    return best;
}

Fit suitedPace(double keysPerSecond)
{
    size_t nearest = 0;
    // Finds the nearest measured rate, and the lower index stays on a tie. Then the pace with the
    // most kilograms in that row wins, starting from pace 0.
    for (size_t i = 1; i < kRates.size(); ++i)
        if (std::abs(kRates[i] - keysPerSecond) < std::abs(kRates[nearest] - keysPerSecond))
            nearest = i;
    Fit fit{kRates[nearest], 0, kRateKg[nearest][0]};
    for (int hidas = 1; hidas < kPaces; ++hidas)
        if (kRateKg[nearest][size_t(hidas)] > fit.kgPerCompetition) {
            fit.hidas = hidas;
            fit.kgPerCompetition = kRateKg[nearest][size_t(hidas)];
        }
    return fit;
}

Waters watersOf(const QString &location)
{
    const Location *place = Locations::find(location);
    // The sea or an unknown name gives Open. Brooks, with their far shore at 5000 or 5100, fall
    // below kFarShoreLeft and give Brook.
    if (!place || !place->farShore)
        return Waters::Open;
    if (place->water == Water::Rapids)
        return Waters::Rapids;
    return place->farShoreLeft < Locations::kFarShoreLeft ? Waters::Brook : Waters::River;
}

const std::array<Plan, kWaters> &plans()
{
    return kPlanTable;
}

const Plan &plan(Waters waters)
{
    return kPlanTable[size_t(waters)];
}

const Series &series()
{
    return kSeries;
}

int liftPresses()
{
    return kLiftPresses;
}

} // namespace Measured
