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

// The most a sound file may hold. The game's own are a few hundred kilobytes, and sixteen megabytes
// is a minute and a half of CD-quality sound; anything bigger is not one of ours and is not read.
constexpr long long kMaxSoundBytes = 16LL * 1024 * 1024;

enum class ReadResult { Ok, Unreadable, TooBig };

// The whole file. Only a regular file is read, its size looked at before a byte is read, and it is
// opened so that a pipe swapped in under its name cannot stall us.
ReadResult readWholeFile(const std::string &path, std::vector<char> &out, long long limit = kMaxSoundBytes);

// Path of the running program's executable ("" if unknown), without a " (deleted)" mark.
std::string selfExecutable();
