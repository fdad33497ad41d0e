#pragma once
#include <QString>
#include <array>

// Opponent names, strongest first.
using Roster = std::array<QString, 10>;

namespace Rosters {
Roster village();     // the first trolling series
Roster spearLocal();  // the first spear series
}
