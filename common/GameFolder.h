#pragma once
#include <QString>

// Where the player's files live: save games, records, phrases and the music setting.
namespace GameFolder {

// The per-user data folder of the game, e.g. ~/.local/share/kuhamo.
QString standardPath();

// Creates the folder and copies in each shipped default file (Sound.dat, Enkat.dat, Sanat.dat)
// that is missing. An existing file, whatever its case, is never touched.
bool prepare(const QString &folder);

} // namespace GameFolder
