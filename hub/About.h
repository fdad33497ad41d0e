#pragma once
#include "common/Say.h"

#include <QString>

// The game's name, version and credits as it shows them (the hub's title and corner, the credits
// box of the hub and of the settings panel): below every other module of the hub, so any of them
// may show them.
namespace About {
// "v0.97": the project's version as the game shows it.
extern const QString kVersion;
// The window's title and the credits, with the version in them.
Say title();
Say credits();
// The same in Finnish.
extern const QString kTitle;
extern const QString kCredits;
} // namespace About
