#pragma once
#include <array>

// What the career simulator measured for a newcomer who plays only with what the screen shows and
// follows the game's own advice. The game quotes these figures (the pace question, the practice
// round's verdict, the help); they are written by the simulator into Measured.inc, never by hand,
// and a test plays the careers again and fails when a figure no longer matches.
namespace Measured {

constexpr int kPaces = 5; // the speed setting `hidas`, 0 ("Etana") to 4 ("Turbo!")

// A village trolling competition's catch and the share of first village series won, at one pace.
struct Pace
{
    double kgPerCompetition = 0;
    int firstSeriesWonPercent = 0;
};
const std::array<Pace, kPaces> &paces();

// The pace the game proposes before the first start: the one where the newcomer won most.
int proposedPace();

// For a player who cranks `keysPerSecond` times a second: the pace that suits him best and what the
// newcomer caught there at the nearest rate the simulator played.
struct Fit
{
    double keysPerSecond = 0; // the rate measured nearest to the asked one
    int hidas = 0;
    double kgPerCompetition = 0;
};
Fit suitedPace(double keysPerSecond);

} // namespace Measured
