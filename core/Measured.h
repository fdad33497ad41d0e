#pragma once
#include <QString>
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

// The kinds of water the advice plays differently: open water (the sea, the lakes, the bay), rivers,
// brooks (a near far shore) and rapids (shallow).
enum class Waters { Open, River, Brook, Rapids };
constexpr int kWaters = 4;
Waters watersOf(const QString &location);

// How the newcomer fishes one kind of water without the sonar, in what the screen shows: the cast
// charged for so many animation ticks, so many quick cranks after the splash to take the wobbler
// down, then one crank every `holdTicks` ticks to keep it there. The catch is what he got there,
// a competition at the proposed pace.
struct Plan
{
    int chargeTicks = 0;
    int quickCranks = 0;
    int holdTicks = 0;
    double kgPerCompetition = 0;
};
const std::array<Plan, kWaters> &plans();
const Plan &plan(Waters waters);

// The newcomer's first village series at the proposed pace: how many careers were played for the
// share in paces(), and his catch a competition before and after the net was bought.
struct Series
{
    int careers = 0;
    double kgWithoutNet = 0;
    double kgWithNet = 0;
};
const Series &series();

// How many presses of an arrow lift a fish out of the water at the boat on the advised reel.
int liftPresses();

} // namespace Measured
