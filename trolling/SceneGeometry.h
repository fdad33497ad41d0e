#pragma once
// Where things are on the trolling scene, in twips, and the marks of the power/tension bar: the
// numbers the keys, the animation tick, the bites and the scene's resets share.
#include <cmath>

namespace SceneGeometry {
constexpr double kHomeLeft = 1200;
constexpr double kHomeTop = 1920;
constexpr double kLostTop = 1900;     // where a lost lure waits
constexpr double kCastTop = 1500;     // the lure leaves the rod here
constexpr double kAirLine = 2640;     // above it the angler's pose follows the bar
constexpr double kSnagHeight = 2750;  // below it a lure over the far shore is stuck
constexpr double kWaterLine = 2860;
constexpr double kNearBoat = 1250;    // reeling stops; lifting and landing happen
constexpr double kFishArrives = 1260;
constexpr double kBiteFree = 1800;
constexpr double kCloseWater = 2000;
constexpr double kCastBlocked = 1230;
constexpr double kLifted = 1850;
constexpr double kInWater = 1800;
constexpr double kStrainDepth = 1860;
constexpr double kShoreMargin = 450;

constexpr double kBarReset = 2300;
constexpr double kBarAtStart = 2280;  // where the bar stands before the first cast of a competition

// The whole part towards minus infinity, as the scene's numbers are read.
inline int toInt(double v)
{
    return int(std::floor(v));
}
} // namespace SceneGeometry
