// Two competitions in a row, through the real windows: each results list reads the competition
// just played (line for line, as a screen reader hears it) and what the standings then add.
#include "app/GameRoot.h"
#include "common/Numbers.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "hub/Hub.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "support/Fakes.h"
#include "support/ProgramFixture.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

using Program = ProgramFixture<>;

// The rows of a list as assistive technology reads them; each row must lie whole in sight.
QStringList readAloud(QListWidget *list)
{
    QStringList lines;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    if (!iface)
        return {QStringLiteral("(no accessible list)")};
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *row = iface->child(i);
        if (row && row->role() == QAccessible::ListItem)
            lines << row->text(QAccessible::Name);
    }
    for (int i = 0; i < list->count(); ++i)
        if (!list->viewport()->rect().contains(list->visualItemRect(list->item(i))))
            lines << QStringLiteral("(row %1 out of sight)").arg(i);
    return lines;
}

// The opponents' lines of a competition as the standings grew by it.
QStringList added(const std::array<double, 10> &before, const std::array<double, 10> &after,
                  const std::array<QString, 10> &names)
{
    QStringList lines;
    for (size_t k = 0; k < 10; ++k)
        lines << numberToText(after[k] - whole(before[k])) + QStringLiteral("kg - ") + names[k];
    return lines;
}

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

} // namespace

class TestRoundsUi : public QObject
{
    Q_OBJECT

private slots:
    // Both ended at once with "Lopeta", both at 0 kg: the same length and the same first line.
    void spearResultsReadEachCompetition()
    {
        Program p;
        GameState &s = p.game.state;
        s.spearHead = Item::Kaksipiikki;
        QStringList previous;
        for (int round = 1; round <= 2; ++round) {
            const auto before = s.dTag;
            QTest::mouseClick(p.hub.button(4), Qt::LeftButton);
            QVERIFY(p.spear.isVisible());
            QTest::mouseClick(p.spear.quitButton(), Qt::LeftButton);
            QVERIFY(p.spear.resultsPanel()->isVisible());
            const QStringList shown = readAloud(p.spear.resultsList());
            QCOMPARE(shown, finnish(s.spear.list2));
            QCOMPARE(shown.first(), QStringLiteral("0kg - Kuhamo"));
            QVERIFY(shown != previous);
            previous = shown;

            QTest::mouseClick(p.spear.closeResultsButton(), Qt::LeftButton);
            QVERIFY(p.hub.isVisible());
            QCOMPARE(shown.mid(1), added(before, s.dTag, s.d));
        }
    }

    // Both ended with "Pois" before a cast, both at 0 kg.
    void trollingResultsReadEachCompetition()
    {
        Program p;
        GameState &s = p.game.state;
        s.siima1Tag = 1;
        s.vir = 20;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        QStringList previous;
        for (int round = 1; round <= 2; ++round) {
            const auto before = s.b;
            QTest::mouseClick(p.hub.button(5), Qt::LeftButton);
            QVERIFY(p.trolling.isVisible());
            QTest::mouseClick(p.trolling.poisButton(), Qt::LeftButton);
            p.game.act([&] { TrollingGame(p.game).clockTick(); });
            QVERIFY(p.results->isVisible());
            const QStringList shown = readAloud(p.results->results());
            QCOMPARE(shown, finnish(s.competition.results.list2));
            QCOMPARE(readAloud(p.results->biggest()), finnish(s.competition.results.suurin));
            QVERIFY(shown.contains(QStringLiteral("0kg - Kuhamo")));
            QVERIFY(shown != previous);
            previous = shown;

            p.results->closeButton()->click();
            QVERIFY(p.hub.isVisible());
            QStringList opponents = shown;
            opponents.removeOne(QStringLiteral("0kg - Kuhamo"));
            QCOMPARE(sorted(opponents), sorted(added(before, s.b, s.n)));
        }
    }
};

QTEST_MAIN(TestRoundsUi)
#include "tst_rounds_ui.moc"
