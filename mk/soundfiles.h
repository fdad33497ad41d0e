#pragma once

#include <string>
#include <vector>

// Where a sound name given on the command line may live, in the order they are tried:
// the current folder (the game folder; the game starts us there), the installed sounds
// (share/kuhamo/sounds of the player's prefix), then the folder `sounds` beside the program,
// which only a build tree has: a link to the repository's sounds.
std::vector<std::string> soundFolders();

// Path of the file for `name`, or an empty string. Names are matched exactly first and then
// without regard to letter case, as the game's data files are. A name with a slash is a path.
std::string findSound(const std::string &name, const std::vector<std::string> &folders);

// The whole file, or false when it cannot be read.
bool readWholeFile(const std::string &path, std::vector<char> &out);

// Path of the running program's executable ("" if unknown), without a " (deleted)" mark.
std::string selfExecutable();
