// The competition screens' time: ticks stop while a message box is open, paints follow the display.
#include "common/ui/QtDialogs.h"
#include "common/ui/SceneClock.h"

#include <QApplication>
#include <QElapsedTimer>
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
        QTRY_VERIFY(ticks > 5);

        // The box opens from a tick's neighbourhood, as the rules open theirs; while it is open the
        // nested event loop keeps running the timers, but no tick may reach the rules.
        int atOpen = -1, atClose = -1;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(30, [&] { atOpen = ticks; });
            QTimer::singleShot(150, [&] {
                atClose = ticks;
                closeBox();
            });
            QtDialogs().message(QStringLiteral("Kala karkasi"));
        });
        QTRY_VERIFY(atClose >= 0);
        QCOMPARE(atClose, atOpen);
        QVERIFY(clock.skippedTicks() > 0);

        // Closed again: the ticks go on.
        const int after = ticks;
        QTRY_VERIFY(ticks > after + 5);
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
        QTRY_VERIFY(ticks > 10);
        QCOMPARE(deepest, 1);
        QVERIFY(clock.skippedTicks() > 0);
    }

    void paintsFollowTheDisplayNotTheTicks()
    {
        CountingScene scene;
        scene.resize(200, 100);
        scene.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene));
        int ticks = 0;
        SceneClock clock(&scene, [&] { ++ticks; }, [] {});
        scene.paints = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        clock.start(1, 1000);
        // Not QTest::qWait: it sleeps between its rounds of events, and the ticks would starve.
        while (ticks < 150 && elapsed.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        clock.stop();
        const qint64 ms = elapsed.elapsed();
        // Every tick asks for a frame, but frames come at most once per refresh (60 Hz here).
        const qint64 mostFrames = ms / 16 + 2;
        QVERIFY2(clock.framesRequested() <= mostFrames,
                 qPrintable(QStringLiteral("%1 frames in %2 ms").arg(clock.framesRequested()).arg(ms)));
        QVERIFY(ticks > clock.framesRequested());
        QVERIFY(scene.paints <= clock.framesRequested() + 1);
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
