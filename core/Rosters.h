#pragma once
#include <QString>
#include <array>

// Opponent names, strongest first.
using Roster = std::array<QString, 10>;

namespace Rosters {
Roster village();     // the first trolling series
Roster spearLocal();  // the first spear series
Roster district();    // villages and small towns of one region
Roster province();    // towns of one province
Roster national();    // Finnish cities; also the spear ladder's second tier
Roster nordic();      // the Nordic countries
Roster european();    // European countries
Roster world();       // countries of the other continents
}
