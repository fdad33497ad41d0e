#pragma once
#include "common/Say.h"

#include <QList>
#include <QStringList>

class QListWidget;

// A list box that stands for a list of strings of the state: one row per line, in order.
namespace ListLines {

enum class Scroll { Keep, ToEnd };

// Makes the rows of `list` read `lines`. Rows that already read right are left alone: an unchanged
// list costs one comparison per row and keeps the player's scroll position and current row. Rows
// are re-texted, added or removed at the end as needed. The list's signals are blocked meanwhile,
// since showing the state is not a choice of the player's. With Scroll::ToEnd a changed list shows
// its last row (a catch log). True when anything changed.
bool show(QListWidget *list, const QStringList &lines, Scroll scroll = Scroll::Keep);
// The same for the rules' lines, each shown in the player's language.
bool show(QListWidget *list, const QList<Say> &lines, Scroll scroll = Scroll::Keep);

// What the rows read now.
QStringList shown(const QListWidget *list);

} // namespace ListLines
