#pragma once

#include <QString>

// The language asetukset speaks: the one the game speaks for the same game folder, by the very
// rule and reader the game uses (common/Languages.h, the game folder's "Kuhamo.ini"). A pick made
// in asetukset is kept there too, so the game speaks it at its next start.
namespace SettingsLanguage {

// The code ("fi", "en", "sv") kept in `folder`'s "Kuhamo.ini", else the locale's. Only a regular
// file of a sane size is read: a pipe of that name would hold the tool before its window shows.
QString choose(const QString &folder, const QString &localeName);
// Speaks `code` from now on; every window is told (LanguageChange).
void apply(const QString &code);
QString current();
// The player's pick: spoken at once and kept in `folder`'s "Kuhamo.ini" beside the game's other
// view choices; false when the file could not be written (the language is spoken all the same).
bool pick(const QString &folder, const QString &code);

} // namespace SettingsLanguage
