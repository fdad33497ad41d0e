#pragma once
#include <QStringList>

// The competitions' lists as the player reads them. The rules write their lines in the game's own
// form ("10,597kg - Kalle", "Ahven - 234"), the form the tests and the saves know; in another
// language the number is written the reader's way and a fish is named in his words. In Finnish a
// line is shown exactly as the rules wrote it.
namespace ShownLines {

// A result or standings line: "<kg>kg - <name>" or "<kg> - <name>". The name is a person's and
// stays as it is.
QString result(const QString &line);
QStringList results(const QStringList &lines);
// A catch line of the spear screen: "<species> - <grams>".
QString caught(const QString &line);
QStringList caught(const QStringList &lines);
// The biggest-fish lines of a trolling competition: its title, the kilograms, the species and the
// holder; or the one line of a tie.
QStringList biggest(const QStringList &lines);

} // namespace ShownLines
