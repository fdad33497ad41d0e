#pragma once
#include <QString>
#include <QVariant>

// The player's comfort choices of this installation that no game file holds (the window size,
// which key legends have been seen, …). Kept in the game folder as "Kuhamo.ini", written whole and
// atomically on each change; a missing or unreadable file gives the defaults and harms nothing.
namespace Comfort {

// Where the choices are kept: the game folder. Until it is set (or when set to an empty path)
// nothing is read or written and every value is its default.
void setFolder(const QString &folder);
// A folder is set: this is an installation that remembers (a first time can be told from a later one).
bool active();

QVariant value(const QString &key, const QVariant &fallback = {});
void setValue(const QString &key, const QVariant &value);
// Forgets a choice: its default holds again.
void remove(const QString &key);

} // namespace Comfort
