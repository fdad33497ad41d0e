// The game's real message boxes over its real windows: each opens over a window the player can see
// (the hub, once a competition gives way to it) and stays there until it is answered.
#include "app/GameRoot.h"
#include "common/ui/QtDialogs.h"
#include "competition/Series.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "hub/Hub.h"
#include "hub/Records.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "support/ProgramFixture.h"
#include "trolling/ui/TrollingWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Every box that opens is looked at for a while before it is answered: it must be shown all that
// time, over a shown window.
struct BoxWatch
{
    static constexpr int kLookMs = 400;

    BoxWatch()
    {
        timer.setInterval(25);
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start();
    }

    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != current) {
            current = box;
            since.start();
        }
        QWidget *over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (!box->isVisible())
            problems << QStringLiteral("hidden while open: ") + box->text();
        if (!over || !over->isVisible())
            problems << QStringLiteral("over no shown window: ") + box->text();
        if (since.elapsed() < kLookMs)
            return;
        texts << box->text();
        overs << over;
        box->buttons().constFirst()->click();
    }

    QTimer timer;
    QPointer<QMessageBox> current;
    QElapsedTimer since;
    QStringList texts;
    QList<QWidget *> overs;
    QStringList problems;
};

// The windows wired as the program wires them, with the real message boxes.
using Program = ProgramFixture<QtDialogs>;

} // namespace

class TestDialogsUi : public QObject
{
    Q_OBJECT

private slots:
    // The window that was active has just been hidden and the one shown instead is not active yet.
    void aBoxOpensOverTheWindowShownInstead()
    {
        QWidget before, after;
        before.setWindowTitle(QStringLiteral("ennen"));
        after.setWindowTitle(QStringLiteral("jälkeen"));
        before.show();
        before.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&before));
        QtDialogs dialogs;
        QtDialogs::setBeforeShow([&] {
            before.hide();
            after.show();
        });
        BoxWatch watch;
        dialogs.message(QStringLiteral("Kuuluuko?"));
        QtDialogs::setBeforeShow({});
        QCOMPARE(watch.texts, QStringList{QStringLiteral("Kuuluuko?")});
        QCOMPARE(watch.overs, QList<QWidget *>{&after});
        QCOMPARE(watch.problems, QStringList());
    }

    // A competition's results closed: every message that follows (the records that could not be
    // written, the series' end) is seen until answered over a window that is shown — the hub, which
    // the trolling close brings back at once, or the spear screen, which the hub's watch hides only
    // after the rule (and its messages) are done.
    void messagesAfterACompetitionAreSeenOverTheHub_data()
    {
        QTest::addColumn<bool>("spear");
        QTest::addColumn<bool>("recordsBlocked");
        QTest::addColumn<bool>("seriesEnds");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("trolling, records file a folder") << false << true << false << QStringList{Records::kNotAFile};
        QTest::newRow("spear, records file a folder") << true << true << false << QStringList{Records::kNotAFile};
        QTest::newRow("trolling, the series ends") << false << false << true
                                                    << QStringList{Series::kNotPromoted};
        QTest::newRow("spear, the series ends") << true << false << true << QStringList{Series::kNotPromoted};
        QTest::newRow("spear, both") << true << true << true
                                     << QStringList{Records::kNotAFile, Series::kNotPromoted};
    }
    void messagesAfterACompetitionAreSeenOverTheHub()
    {
        QFETCH(bool, spear);
        QFETCH(bool, recordsBlocked);
        QFETCH(bool, seriesEnds);
        QFETCH(QStringList, texts);
        Program p;
        GameState &s = p.game.state;
        if (recordsBlocked)
            QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("Enkat.dat")));
        // The opponents outfish the player, so the series ends without a rise.
        s.b.fill(1000);
        s.dTag.fill(1000);
        s.kisa = seriesEnds ? 0 : 3;
        s.kisa2 = seriesEnds ? 1 : 3;
        s.hubVisible = false;
        QWidget *screen = nullptr;
        if (spear) {
            s.spearVisible = true;
            s.spear.resultsVisible = true;
            screen = &p.spear;
        } else {
            s.trollingVisible = true;
            s.competition.results.shown = true;
            screen = &p.trolling;
        }
        p.game.notify();
        QVERIFY(screen->isVisible());
        QVERIFY(!p.hub.isVisible());
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));

        BoxWatch watch;
        QPushButton *sulje = spear ? p.spear.closeResultsButton() : p.trolling.findChild<ResultsPanel *>()->closeButton();
        QTest::mouseClick(sulje, Qt::LeftButton);
        QCOMPARE(watch.texts, texts);
        QCOMPARE(watch.problems, QStringList());
        QCOMPARE(watch.overs.size(), texts.size());
        for (QWidget *over : watch.overs)
            QVERIFY(over == &p.hub || (spear && over == screen));
        QVERIFY(p.hub.isVisible());
        QVERIFY(!screen->isVisible());
    }
};

QTEST_MAIN(TestDialogsUi)
#include "tst_dialogs_ui.moc"
