#include "core/Measured.h"

#include <cmath>

namespace Measured {

namespace {
// Placeholder figures until the simulator writes its table.
const std::array<Pace, kPaces> kPaceTable = {{{13.7, 90}, {4.3, 0}, {0.6, 0}, {0.2, 0}, {0.0, 0}}};
} // namespace

const std::array<Pace, kPaces> &paces()
{
    return kPaceTable;
}

int proposedPace()
{
    int best = 0;
    for (int hidas = 1; hidas < kPaces; ++hidas)
        if (kPaceTable[hidas].firstSeriesWonPercent > kPaceTable[best].firstSeriesWonPercent)
            best = hidas;
    return best;
}

Fit suitedPace(double keysPerSecond)
{
    return {std::round(keysPerSecond), 0, kPaceTable[0].kgPerCompetition};
}

} // namespace Measured
