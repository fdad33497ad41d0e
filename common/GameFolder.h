#pragma once
#include <QString>

// Where the player's files live: save games, records, phrases and the music setting.
namespace GameFolder {

// The per-user data folder of the game, e.g. ~/.local/share/kuhamo.
QString standardPath();

// Creates the folder, removes the temporary files of writes that were cut short, and copies in
// each shipped default file (Sound.dat, Enkat.dat, Sanat.dat) that is missing. An existing file,
// whatever its case, is never touched.
bool prepare(const QString &folder);

// Removes what a write cut short left behind: only the game's own temporary names (and the lock
// file earlier versions kept beside Kuhamo.ini), only regular files, only in the folder itself. Returns how many were removed.
int removeLeftovers(const QString &folder);

// True when `path` is a symbolic link that leads out of `folder` (or nowhere): such a name is
// neither written through nor read as a game file.
bool leadsOutside(const QString &folder, const QString &path);

} // namespace GameFolder
