#pragma once
#include "common/Say.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>

// The player's comfort choices of this installation that no game file holds (the window size,
// which key legends have been seen, …). Kept in the game folder as "Kuhamo.ini" ("[group]" lines
// over "key=value" lines, as the game has always written it), read once when the folder is set
// and written whole and atomically on each change, with every line the game did not understand (a
// damaged value, a choice of another version) kept as it stood until the player changes that
// choice. A missing file gives the defaults. A file that
// is there but cannot be read (no permission, not a regular file, far too large, broken bytes) is
// left as it is: the player is told once, and the choices of this run are not written over it.
namespace Comfort {

// Where the choices are kept: the game folder. Until it is set (or when set to an empty path)
// nothing is read or written and every value is its default. The file is looked at before it is
// opened: a pipe or a device of that name cannot stall the start.
void setFolder(const QString &folder);
// A folder is set: this is an installation that remembers (a first time can be told from a later one).
bool active();

// Where a trouble with the file is told (the game's message boxes). A trouble found before it is
// set waits for it; each trouble is told once, until a write succeeds. Empty: told nowhere.
void setTeller(std::function<void(const Say &)> tell);

// A choice read strictly: a flag is "true" or "false", a number plain digits with at most one
// point, with nothing else on the line. Anything else, or a line with a control character, is the
// default.
bool flag(const QString &key, bool fallback = false);
std::optional<double> number(const QString &key);
// A word: 1 to 16 small ASCII letters (a language code, say).
std::optional<QString> word(const QString &key);
void setFlag(const QString &key, bool value);
void setWord(const QString &key, const QString &value);
void setNumber(const QString &key, double value);
// Forgets a choice: its default holds again.
void remove(const QString &key);

inline const QString kFileName = QStringLiteral("Kuhamo.ini");
extern const QString kLeftAlone;   // %1: why (TextFile::leftAloneReason)
extern const QString kWriteFailed;

// The file's form, for the program and its tests: "group/key" → the value as written. A line that
// is no "key=value" under a "[group]", or has a control character, is left out.
QMap<QString, QString> parse(const QString &text);
QByteArray toBytes(const QMap<QString, QString> &values);
// The file's bytes after `values` are written over `old` (the file as it was read, holding `read`):
// only the choices that differ from `read` change; every other line stays as it stood.
QByteArray merged(const QByteArray &old, const QMap<QString, QString> &read, const QMap<QString, QString> &values);

} // namespace Comfort
