/*
 * Brings a list box's rows in line with a list of strings by editing them in place; the Say
 * overload first puts each rule line into the player's language and then makes the same pass.
 */
#include "common/ui/ListLines.h"

#include "common/ui/Language.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace ListLines {

bool show(QListWidget *list, const QStringList &lines, Scroll scroll)
{
    const int wanted = int(lines.size());
    bool changed = false;
    const QSignalBlocker block(list);
    // Only the rows both lists have are compared, and a row that already reads right is not
    // touched.
    for (int row = 0; row < std::min(wanted, list->count()); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->text() != lines.at(row)) {
            item->setText(lines.at(row));
            changed = true;
        }
    }
    while (list->count() > wanted) {
        // takeItem hands the item over, so it is deleted here; rows always go from the end.
        delete list->takeItem(list->count() - 1);
        changed = true;
    }
    if (list->count() < wanted) {
        list->addItems(lines.mid(list->count()));
        changed = true;
    }
    if (changed && scroll == Scroll::ToEnd)
        list->scrollToBottom();
    return changed;
}

QStringList shown(const QListWidget *list)
{
    QStringList lines;
    lines.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

bool show(QListWidget *list, const QList<Say> &lines, Scroll scroll)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const Say &line : lines)
        texts << Language::shown(line);
    return show(list, texts, scroll);
}

} // namespace ListLines
