#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The language asetukset speaks: the one the game speaks for the same game folder. The game keeps
// the player's choice in that folder's "Kuhamo.ini" as "language=fi" or "language=en" under
// "[view]"; without a choice the system's locale decides: Finnish for Finnish and for the plain C
// locale, English for any other. The tool reads the file itself, as strictly as the game does,
// so a line the game would not take does not choose either.
namespace SettingsLanguage {

enum class Tongue { Finnish, English };

// The choice in a "Kuhamo.ini" content; none when there is no valid one.
std::optional<Tongue> kept(const QByteArray &content);
// What the locale alone chooses ("fi_FI" and "C" → Finnish, "en_GB" → English).
Tongue forLocale(const QString &localeName);
// The choice kept in `folder`'s "Kuhamo.ini", else the locale's. Only a regular file of at most
// a megabyte is read: a pipe of that name would hold the tool before its window shows.
Tongue choose(const QString &folder, const QString &localeName);
// Speaks `tongue` from now on; every window is told (LanguageChange).
void apply(Tongue tongue);

} // namespace SettingsLanguage
