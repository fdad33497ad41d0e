#pragma once

#include <QList>
#include <QString>
#include <optional>

// The languages the game and asetukset speak, read from the list built into the program
// (i18n/languages.txt), and the one rule both follow to pick one: the player's kept choice when it
// names a listed language, else the system's locale: its language when listed, the game's own for
// the plain C locale, else the list's second. Qt Core only: asetukset shares it.
namespace Languages {

struct Entry
{
    QString code; // "fi", "en", "sv"
    QString name; // in itself: "Suomi", "English", "Svenska"
};

// In the list's order; the first is the game's own language (its wordings in the code).
const QList<Entry> &all();
QString own();
bool known(const QString &code);
// The language's name in itself; empty for a code not listed.
QString name(const QString &code);

// What the locale alone chooses ("sv_FI" → sv, "fi_FI.UTF-8" and "C" → fi, "de_DE" → en).
QString forLocale(const QString &localeName);
// The kept choice when it is a listed code, else the locale's.
QString chosen(const std::optional<QString> &kept, const QString &localeName);

// Where the choice is kept among the installation's view choices (Kuhamo.ini "[view]" "language=").
inline const QString kKey = QStringLiteral("view/language");

// The list's text read into entries: "<code> <name>" lines, "#" comments; a line without both is
// left out. For the program and its tests.
QList<Entry> parse(const QString &text);

} // namespace Languages
