// The spear-fishing screen as the player meets it: opened from the hub's button, played with the
// mouse and the keys, ended with "Lopeta" and closed from the results panel.
#include "support/Waits.h"
#include "app/GameRoot.h"
#include "common/ui/SceneClock.h"
#include "common/ui/View.h"
#include "competition/Spear.h"
#include "competition/ui/OwnLine.h"
#include "competition/ui/SpearWindow.h"
#include "common/Numbers.h"
#include "hub/Hub.h"
#include "hub/ui/HubWindow.h"
#include "support/ProgramFixture.h"

#include <QAccessible>
#include <QScreen>
#include <QFrame>
#include <QScrollBar>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The game as the program builds it, over the program's own generator (real timers tick as often
// as they like).
struct OpenGame : ProgramFixture<>
{
    void shoot(const QString &name)
    {
        const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
        if (!shots.isEmpty())
            spear.grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') + name);
    }
    SpearState &sp() { return game.state.spear; }
};

// The pixels a window's paints left on the screen (the offscreen platform keeps them), unlike
// grab(), which paints the whole window afresh from the state.
QImage onScreen(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Runs the frame the screen owes and the paints it asks for.
void settle(SpearWindow &spear)
{
    spear.clock()->stepFrame();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// What assistive technology reads for a widget.
QString spoken(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class TestSpearUi : public QObject
{
    Q_OBJECT

private slots:
    void withoutASpearTheHubStays()
    {
        OpenGame g;
        QTest::mouseClick(g.hub.button(4), Qt::LeftButton);
        QCOMPARE(g.dialogs.messages, QStringList{QStringLiteral("Sinulla ei ole atrainta!!")});
        QVERIFY(g.hub.isVisible());
        QVERIFY(!g.spear.isVisible());
    }

    void playedFromTheHubToTheResultsAndBack()
    {
        OpenGame g;
        GameState &s = g.game.state;
        s.spearHead = Item::Kolmipiikki;
        s.tntTag = 2;
        s.hidas = 2;
        QTest::mouseClick(g.hub.button(4), Qt::LeftButton);

        QVERIFY(g.spear.isVisible());
        QVERIFY(!g.hub.isVisible());
        QCOMPARE(g.spear.windowTitle(), QStringLiteral("Atrain Kilpailu"));
        QCOMPARE(g.spear.size(), View::size(7305, 3560));
        QVERIFY(!(g.spear.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(g.spear.dynamiteButton()->isVisible());
        QCOMPARE(g.spear.dynamiteButton()->toolTip(), QStringLiteral("T.N.T:tä jäljellä :2"));
        QCOMPARE(g.spear.clockLabel()->text(), QStringLiteral("60"));
        QVERIFY(!g.spear.resultsPanel()->isVisible());
        QVERIFY(!g.spear.clock()->running());
        QVERIFY(g.spear.field()->hasFocus() || !QApplication::focusWidget());

        // A calm scene to look at: fish spread over the water, the spear over the bream.
        const int places[6][2] = {{900, 1900}, {5000, 1500}, {3300, 2500}, {4700, 1000}, {1800, 2300}, {2200, 1200}};
        for (size_t i = 0; i < 6; ++i) {
            g.sp().fish[i].left = places[i][0];
            g.sp().fish[i].top = places[i][1];
        }

        QTest::mouseClick(g.spear.field(), Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(g.spear.clock()->running());
        QTest::keyClick(g.spear.field(), Qt::Key_Right);
        QTest::keyClick(g.spear.field(), Qt::Key_Right);
        QCOMPARE(g.sp().shaftLeft, 3520);
        QCOMPARE(g.sp().headLeft, 3420);
        QTest::keyClick(g.spear.field(), Qt::Key_Control);
        QCOMPARE(g.sp().motion, SpearMotion::Thrust);
        QTRY_COMPARE_WITH_TIMEOUT(g.sp().shaftTop, -500, kEventWait);
        QCOMPARE(g.sp().motion, SpearMotion::Down);
        // Down there the spear does not move sideways.
        QTest::keyClick(g.spear.field(), Qt::Key_Left);
        QCOMPARE(g.sp().shaftLeft, 3520);
        // The pink catch list shows for a moment after each catch.
        g.sp().saalis = {SpearGame::catchLine(QStringLiteral("Ahven"), 234), SpearGame::catchLine(QStringLiteral("Lahna"), 512)};
        g.sp().saalisVisible = true;
        g.game.notify();
        QVERIFY(g.spear.catchList()->isVisible());
        QCOMPARE(g.spear.catchList()->count(), 2);
        g.shoot(QStringLiteral("spear_play.png"));
        // A click on it puts it away.
        QTest::mouseClick(g.spear.catchList()->viewport(), Qt::LeftButton);
        QVERIFY(!g.spear.catchList()->isVisible());

        // A stick of dynamite: the charge falls and blasts.
        QTest::mouseClick(g.spear.dynamiteButton(), Qt::LeftButton);
        QCOMPARE(s.tntTag, 1);
        QCOMPARE(g.spear.dynamiteButton()->toolTip(), QStringLiteral("T.N.T:tä jäljellä :1"));
        QTRY_VERIFY_WITH_TIMEOUT(g.sp().exploding, kEventWait);
        g.shoot(QStringLiteral("spear_blast.png"));
        QTRY_VERIFY_WITH_TIMEOUT(!g.sp().chargeVisible, kEventWait);
        QTest::keyClick(g.spear.field(), Qt::Key_Control);
        QTRY_COMPARE_WITH_TIMEOUT(g.sp().shaftTop, -2900, kEventWait);
        // "Lopeta": over at the next second, and the results come up.
        QTest::mouseClick(g.spear.quitButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(g.spear.resultsPanel()->isVisible(), kEventWait);
        QVERIFY(!g.spear.clock()->running());
        QVERIFY(g.dialogs.messages.first().startsWith(QStringLiteral("Kisan voittosumma : ")));
        QCOMPARE(g.spear.resultsList()->count(), 11);
        QVERIFY(g.spear.resultsList()->item(0)->text().endsWith(QStringLiteral("kg - Kuhamo")));
        QVERIFY(!g.spear.catchList()->isVisible());
        g.shoot(QStringLiteral("spear_results.png"));

        // The game stays still behind the results.
        QTest::mouseClick(g.spear.field(), Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(!g.spear.clock()->running());

        QTest::mouseClick(g.spear.closeResultsButton(), Qt::LeftButton);
        QVERIFY(g.hub.isVisible());
        QVERIFY(!g.spear.isVisible());
        QCOMPARE(s.kisa2, 5);
        QCOMPARE(s.hubWatch, HubWatch::Idle);
    }

    // What a screen reader hears before the first click and while the clock runs: the prompt that
    // says how to start, and the seconds.
    void promptAndClockAreReadAloud()
    {
        OpenGame g;
        g.game.state.spearHead = Item::Yksipiikki;
        QTest::mouseClick(g.hub.button(4), Qt::LeftButton);
        QLabel *prompt = g.spear.startPrompt();
        QVERIFY(prompt->isVisible());
        QVERIFY(g.spear.field()->geometry().contains(prompt->geometry()));
        QCOMPARE(spoken(prompt), QStringLiteral("Napsauta vettä aloittaaksesi"));
        QCOMPARE(spoken(g.spear.clockLabel()), QStringLiteral("Aika 60 Sek"));
        g.shoot(QStringLiteral("spear_prompt.png"));

        // A click through the prompt starts the clock and puts the prompt away.
        const QPoint middle = prompt->geometry().center();
        QCOMPARE(g.spear.childAt(middle), g.spear.field());
        QTest::mouseClick(g.spear.field(), Qt::LeftButton, {}, g.spear.field()->mapFrom(&g.spear, middle));
        QVERIFY(g.spear.clock()->running());
        QVERIFY(!prompt->isVisible());
        g.spear.clock()->stop();
        for (int i = 0; i < 2; ++i)
            g.game.act([&] { SpearGame(g.game).clockTick(); });
        QCOMPARE(spoken(g.spear.clockLabel()), QStringLiteral("Aika 58 Sek"));

        // "Lopeta" ends it at the next tick; the prompt does not come back over the results.
        QTest::mouseClick(g.spear.quitButton(), Qt::LeftButton);
        g.game.act([&] { SpearGame(g.game).clockTick(); });
        QVERIFY(g.spear.resultsPanel()->isVisible());
        QVERIFY(!prompt->isVisible());
    }

    // Played through the real timers, two competitions in a row: the fish swim on the screen, the
    // frames repaint only what moved yet leave the very pixels a whole repaint would (no trace of a
    // fish where it was, none missing under the clock or the catch list), and the clock shows and
    // says the seconds left.
    void theWaterShowsWhatMovedTwoRoundsInARow()
    {
        OpenGame g;
        GameState &s = g.game.state;
        s.spearHead = Item::Kaksipiikki;
        s.tntTag = 4;
        s.hidas = 3;
        for (int round = 1; round <= 2; ++round) {
            QTest::mouseClick(g.hub.button(4), Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(&g.spear));
            // Fish under the clock's board, beside it, at the corner of "Lopeta" and under the catch list.
            const int places[6][2] = {{3800, 150}, {4400, 300}, {0, 100}, {6200, 900}, {1800, 2300}, {5600, 1400}};
            for (size_t i = 0; i < 6; ++i) {
                g.sp().fish[i].left = places[i][0];
                g.sp().fish[i].top = places[i][1];
            }
            g.sp().saalis = {SpearGame::catchLine(QStringLiteral("Ahven"), 234)};
            g.sp().saalisVisible = true;
            g.game.notify();
            settle(g.spear);
            const QImage still = onScreen(&g.spear);
            QCOMPARE(still, g.spear.grab().toImage());

            QTest::mouseClick(g.spear.field(), Qt::LeftButton, {}, QPoint(100, 100));
            QTest::keyClick(g.spear.field(), Qt::Key_Left);
            QTRY_VERIFY_WITH_TIMEOUT(g.sp().aika <= 59, kEventWait);
            g.spear.clock()->setHeld(true);
            settle(g.spear);

            const QImage shown = onScreen(&g.spear);
            QCOMPARE(shown, g.spear.grab().toImage());
            const QRect water = g.spear.field()->geometry();
            QVERIFY(shown.copy(water) != still.copy(water));
            const QString seconds = QString::number(g.sp().aika);
            QCOMPARE(g.spear.clockLabel()->text(), seconds);
            QCOMPARE(spoken(g.spear.clockLabel()), QStringLiteral("Aika %1 Sek").arg(seconds));
            g.shoot(QStringLiteral("spear_round%1.png").arg(round));

            // Over at the next second, which need not be waited for.
            QTest::mouseClick(g.spear.quitButton(), Qt::LeftButton);
            g.game.act([&] { SpearGame(g.game).clockTick(); });
            QVERIFY(g.spear.resultsPanel()->isVisible());
            g.spear.clock()->setHeld(false);
            QTest::mouseClick(g.spear.closeResultsButton(), Qt::LeftButton);
            QVERIFY(g.hub.isVisible());
        }
    }

    // All eleven lines of the results are in sight at once, inside the panel, each with ink on it.
    void resultsShowElevenLinesWithoutScrolling()
    {
        OpenGame g;
        g.game.state.spearHead = Item::Kolmipiikki;
        QTest::mouseClick(g.hub.button(4), Qt::LeftButton);
        QTest::mouseClick(g.spear.quitButton(), Qt::LeftButton);
        QListWidget *list = g.spear.resultsList();
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 11);
        QVERIFY(g.spear.resultsPanel()->rect().contains(list->geometry()));
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        const QImage shot = list->viewport()->grab().toImage();
        g.shoot(QStringLiteral("spear_results_eleven.png"));
        const QColor paper = shot.pixelColor(shot.width() - 2, shot.height() - 2);
        for (int row = 0; row < 11; ++row) {
            const QRect r = list->visualItemRect(list->item(row));
            QVERIFY2(list->viewport()->rect().contains(r), qPrintable(QString::number(row)));
            int ink = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x < r.left() + r.width() / 2; ++x)
                    if (qGray(shot.pixel(x, y)) < qGray(paper.rgb()) - 100)
                        ++ink;
            QVERIFY2(ink > 20, qPrintable(QStringLiteral("row %1 shows no text").arg(row)));
        }
    }

    // The results say the player's place in words, counted from the lines he sees, and set his
    // line, the first, apart.
    void resultsSayWhereThePlayerFinished()
    {
        OpenGame g;
        g.game.state.spearHead = Item::Kolmipiikki;
        QTest::mouseClick(g.hub.button(4), Qt::LeftButton);
        QTest::mouseClick(g.spear.quitButton(), Qt::LeftButton);
        QListWidget *list = g.spear.resultsList();
        QVERIFY(list->isVisible());
        const auto kg = [&](int row) { return textToNumber(list->item(row)->text().section(QStringLiteral("kg"), 0, 0)); };
        int ahead = 0;
        bool tie = false;
        for (int row = 1; row < 11; ++row) {
            ahead += kg(row) > kg(0);
            tie = tie || kg(row) == kg(0);
        }
        QString words = QStringLiteral("Sijoituksesi: %1./11").arg(ahead + 1);
        if (tie)
            words += QStringLiteral(" (jaettu)");
        QLabel *placing = g.spear.placingLabel();
        QVERIFY(placing->isVisible());
        QCOMPARE(placing->text(), words);
        QCOMPARE(spoken(placing), words);
        QVERIFY(g.spear.resultsPanel()->rect().contains(placing->geometry()));
        QVERIFY(!placing->geometry().intersects(g.spear.closeResultsButton()->geometry()));

        QCOMPARE(OwnLine::marked(list), 0);
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(rows->child(0)->text(QAccessible::Description), OwnLine::kSpoken);
        QCOMPARE(rows->child(0)->text(QAccessible::Name), list->item(0)->text());
        QCOMPARE(rows->child(1)->text(QAccessible::Description), QString());
        const QImage shot = list->viewport()->grab().toImage();
        const auto colourAt = [&](int row) {
            const QRect r = list->visualItemRect(list->item(row));
            return shot.pixelColor(r.right() - 12, r.center().y());
        };
        QVERIFY(colourAt(0) != colourAt(1));
        QCOMPARE(colourAt(1), colourAt(10));
        g.shoot(QStringLiteral("spear_results_placing.png"));
    }
};

QTEST_MAIN(TestSpearUi)
#include "tst_spear_ui.moc"
