// A list box following a list of strings: it reads the lines whatever it read before, keeps the
// player's place when nothing changed, and tells no one it moved.
#include "common/ui/ListLines.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class TestListLines : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the lines the list holds before and the lines passed to show. In the "same
    // length, same first line" row only later lines differ, so a check of count and first line
    // alone would miss the change.
    void readsTheLines_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("same") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("same length, same first line") << QStringList{"0kg - K", "5kg - A", "3kg - B"}
                                                      << QStringList{"0kg - K", "2kg - A", "7kg - B"};
        QTest::newRow("a line more") << QStringList{"a"} << QStringList{"a", "b"};
        QTest::newRow("lines fewer") << QStringList{"a", "b", "c"} << QStringList{"b"};
        QTest::newRow("emptied") << QStringList{"a", "b"} << QStringList{};
        QTest::newRow("filled") << QStringList{} << QStringList{"a", "b"};
    }
    void readsTheLines()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QListWidget list;
        list.addItems(before);
        // A current row is selected when there are lines, so a reset or reselection inside show
        // would emit currentRowChanged and the spy would catch it.
        list.setCurrentRow(0);
        QSignalSpy rowChanged(&list, &QListWidget::currentRowChanged);
        QSignalSpy itemChanged(&list, &QListWidget::itemChanged);
        // show must return true exactly when the lines differ: false for "same", true for
        // "emptied".
        QCOMPARE(ListLines::show(&list, after), before != after);
        QCOMPARE(ListLines::shown(&list), after);
        QCOMPARE(rowChanged.count(), 0);
        QCOMPARE(itemChanged.count(), 0);
    }

    void unchangedKeepsThePlayersPlace()
    {
        QListWidget list;
        // A small window holding 40 lines must scroll, so scroll value 5 can be reached.
        list.resize(120, 60);
        QStringList lines;
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("rivi %1").arg(i);
        QVERIFY(ListLines::show(&list, lines));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setCurrentRow(7);
        list.verticalScrollBar()->setValue(5);
        // With identical lines, even Scroll::ToEnd leaves row 7 and scroll value 5 in place, and
        // show returns false.
        QVERIFY(!ListLines::show(&list, lines, ListLines::Scroll::ToEnd));
        QCOMPARE(list.currentRow(), 7);
        QCOMPARE(list.verticalScrollBar()->value(), 5);

        // A log that grows shows its newest line.
        lines << QStringLiteral("uusi");
        // One added line makes ToEnd scroll to the bar's maximum.
        QVERIFY(ListLines::show(&list, lines, ListLines::Scroll::ToEnd));
        QCOMPARE(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());
    }
};

QTEST_MAIN(TestListLines)
#include "tst_listlines.moc"
