// The competition screens' time: ticks stop while a message box is open, paints follow the display.
#include "support/Waits.h"
#include "common/ui/QtDialogs.h"
#include "common/ui/SceneClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTest>
#include <QWidget>

namespace {
class CountingScene : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Closes whatever message box is open.
void closeBox()
{
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
}
} // namespace

class TestSceneClock : public QObject
{
    Q_OBJECT

private slots:
    void ticksStopWhileAMessageBoxIsOpen()
    {
        CountingScene scene;
        scene.resize(200, 100);
        scene.show();
        int ticks = 0;
        SceneClock clock(&scene, [&] { ++ticks; }, [] {});
        clock.start(1, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(ticks > 5, kEventWait);
        // The box opens from a tick's neighbourhood, as the rules open theirs; while it is open the
        // nested event loop keeps running the timers, but no tick may reach the rules.
        // It is closed once the timer has fired into it a few times, however long that takes.
        int atOpen = -1, atClose = -1;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!QApplication::activeModalWidget())
                return;
            if (atOpen < 0)
                atOpen = ticks;
            if (clock.skippedTicks() < 5)
                return;
            watch.stop();
            atClose = ticks;
            closeBox();
        });
        QTimer::singleShot(0, [&] {
            watch.start(5);
            QtDialogs().message(QStringLiteral("Kala karkasi"));
        });
        QTRY_VERIFY_WITH_TIMEOUT(atClose >= 0, kEventWait);
        QCOMPARE(atClose, atOpen);
        QVERIFY(clock.skippedTicks() > 0);

        // Closed again: the ticks go on.
        const int after = ticks;
        QTRY_VERIFY_WITH_TIMEOUT(ticks > after + 5, kEventWait);
    }

    void aTickNeverRunsInsideAnother()
    {
        QWidget scene;
        scene.show();
        int depth = 0, deepest = 0, ticks = 0;
        // A handler that lets events through (as a modal box of our own would) must not get the
        // other timer's tick on top of itself.
        const auto rule = [&] {
            ++depth;
            ++ticks;
            deepest = std::max(deepest, depth);
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 5)
                QCoreApplication::processEvents();
            --depth;
        };
        SceneClock clock(&scene, rule, rule);
        clock.start(1, 2);
        QTRY_VERIFY_WITH_TIMEOUT(ticks > 10, kEventWait);
        QCOMPARE(deepest, 1);
        QVERIFY(clock.skippedTicks() > 0);
    }

    void framesMergeTheTicksBeforeThem()
    {
        CountingScene scene;
        scene.resize(200, 100);
        scene.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene));
        QCoreApplication::processEvents();
        int ticks = 0;
        SceneClock clock(&scene, [&] { ++ticks; }, [] {});
        // Run by hand: however many ticks come before the frame, they ask for that one frame.
        for (int i = 0; i < 150; ++i)
            clock.stepAnimation();
        QCOMPARE(ticks, 150);
        QCOMPARE(clock.framesRequested(), 1);
        scene.paints = 0;
        clock.stepFrame();
        QCoreApplication::processEvents();
        const int painted = scene.paints;
        QVERIFY(painted > 0);
        // Nothing since: no frame is waiting.
        clock.stepFrame();
        QCoreApplication::processEvents();
        QCOMPARE(scene.paints, painted);
        // The next tick asks for the next frame.
        clock.stepAnimation();
        QCOMPARE(clock.framesRequested(), 2);
    }

    void aHeldBeatKeepsThePartOfItsPeriodAlreadyRun_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("runMs");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("beats");
        QTest::newRow("twenty pauses of 0.1 s after 0.5 s of play") << 1000 << 500 << 100 << 20 << 10;
        QTest::newRow("paused just before every second") << 1000 << 990 << 400 << 10 << 9;
        QTest::newRow("held longer than it runs, at Turbo!") << 700 << 100 << 2000 << 21 << 3;
        QTest::newRow("the animation at Etana") << 100 << 60 << 30 << 50 << 30;
        QTest::newRow("never held") << 1000 << 10000 << 0 << 1 << 10;
    }
    void aHeldBeatKeepsThePartOfItsPeriodAlreadyRun()
    {
        QFETCH(int, period);
        QFETCH(int, runMs);
        QFETCH(int, heldMs);
        QFETCH(int, rounds);
        qint64 now = 0;
        int beats = 0;
        Beat beat;
        beat.start(period, now);
        for (int round = 0; round < rounds; ++round) {
            for (int ms = 0; ms < runMs; ++ms) {
                ++now;
                if (beat.due(now)) {
                    beat.take(now);
                    ++beats;
                }
            }
            beat.hold(now);
            now += heldMs;
            QVERIFY(!beat.due(now));
            beat.release(now);
        }
        QTEST(beats, "beats");
    }

    void aLateBeatIsNotCaughtUp()
    {
        Beat beat;
        beat.start(100, 0);
        // The timer woke 350 ms late: one beat, and the next a whole period later.
        QVERIFY(beat.due(450));
        beat.take(450);
        QVERIFY(!beat.due(450));
        QCOMPARE(beat.wait(450), 100);
    }

    void theClockKeepsItsPaceThroughTwentyPauses()
    {
        QWidget scene;
        scene.show();
        qint64 now = 0;
        int moves = 0, seconds = 0;
        SceneClock clock(&scene, [&] { ++moves; }, [&] { ++seconds; });
        clock.setTimeSource([&] { return now; });
        clock.start(20, 1000);
        for (int round = 0; round < 20; ++round) {
            for (int ms = 0; ms < 500; ++ms) {
                ++now;
                clock.runDue();
            }
            clock.setHeld(true);
            now += 100;
            clock.runDue();
            QCOMPARE(clock.clockWait(), round % 2 ? 1000 : 500);
            clock.setHeld(false);
        }
        // Ten seconds played, ten seconds counted; the moves kept their pace too.
        QCOMPARE(seconds, 10);
        QCOMPARE(moves, 500);
        QCOMPARE(clock.clockWait(), 1000);
    }

    void hidingTheSceneStopsTheClock()
    {
        QWidget scene;
        scene.show();
        SceneClock clock(&scene, [] {}, [] {});
        clock.start(10, 900);
        QVERIFY(clock.running());
        scene.hide();
        QVERIFY(!clock.running());
    }
};

QTEST_MAIN(TestSceneClock)
#include "tst_sceneclock.moc"
