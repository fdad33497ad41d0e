#pragma once

// The speed setting `hidas` (0..4) chooses the competition screens' two timer intervals: the fast
// animation timer and the clock, whose one tick is one second of the competition.
namespace Speed {

struct Intervals
{
    int animationMs;
    int clockMs;
};

// Values outside 0..4 are held at the nearest end.
Intervals intervals(int hidas);

} // namespace Speed
