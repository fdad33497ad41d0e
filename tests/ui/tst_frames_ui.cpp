// The competition screens show keys at the display's pace: a key pressed while the clock runs
// changes the state at once, but the views are told (and the scene repainted) only at the screen's
// next frame, together with the ticks' changes — however fast the keys come.
//
// No real timer decides anything here: the screen's intervals are an hour long, so nothing ticks,
// and the test runs the frame itself. What it counts is what the views are told (Game::changed),
// which the code promises, rather than paint events, which the window system may split or merge.
#include "common/ui/SceneClock.h"
#include "competition/Spear.h"
#include "core/ui/SceneAids.h"
#include "gear/TackleBox.h"
#include "support/ProgramFixture.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kHour = 3600 * 1000;
} // namespace

class TestFramesUi : public QObject
{
    Q_OBJECT

private slots:
    void aBurstOfKeysShowsAtTheNextFrame_data()
    {
        QTest::addColumn<bool>("trolling");
        QTest::newRow("kala") << true;
        QTest::newRow("atrain") << false;
    }
    void aBurstOfKeysShowsAtTheNextFrame()
    {
        QFETCH(bool, trolling);
        ProgramFixture<> p;
        GameState &s = p.game.state;
        s.vir = 20;
        s.siima1Tag = 1;
        s.spearHead = Item::Kolmipiikki;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        QWidget *scene = nullptr;
        SceneClock *clock = nullptr;
        SceneAids *aids = nullptr;
        if (trolling) {
            s.paikka = QStringLiteral("Kaisla Järvi");
            s.hubVisible = false;
            p.game.act([&] {
                TrollingGame(p.game).prepareScene();
                s.trolling.animationIntervalMs = s.trolling.clockIntervalMs = kHour;
            });
            p.game.act([&] { TackleBox(p.game).click(Slot::P1); });
            scene = p.trolling.scene();
            clock = p.trolling.sceneClock();
            aids = p.trolling.aids();
        } else {
            p.game.act([&] { SpearGame(p.game).start(); });
            p.game.act([&] {
                SpearGame(p.game).playfieldClick();
                s.spear.animationMs = s.spear.clockMs = kHour;
            });
            scene = p.spear.field();
            clock = p.spear.clock();
            aids = p.spear.aids();
        }
        QVERIFY(scene->isVisible());
        // The first-time key legend goes with the first key and repaints the scene by itself; it is
        // not what is measured. The clock stands while it lies over the scene.
        aids->hideLegend();
        QVERIFY(clock->running());
        clock->stepFrame();
        const QImage before = scene->grab().toImage();

        const int shaftBefore = s.spear.shaftLeft;
        QSignalSpy told(&p.game, &Game::changed);
        const int frames = clock->framesRequested();
        // Trolling: the cast, over and over (the lure flies only with the ticks); spear: the spear
        // steps right.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(scene, Qt::Key_Right);
        // The keys acted, but no view has heard of it yet: the scene still shows the screen as it
        // was, and one frame is on its way.
        if (trolling) {
            QVERIFY(s.trolling.lureVisible);
            QVERIFY(p.trolling.scene()->picture(TrollingScene::Lure).isEmpty());
        } else {
            QVERIFY(s.spear.shaftLeft > shaftBefore);
        }
        QCOMPARE(scene->grab().toImage(), before);
        QCOMPARE(told.count(), 0);
        QCOMPARE(clock->framesRequested() - frames, 1);

        // The frame tells the views once, and they show what the keys did.
        clock->stepFrame();
        QCOMPARE(told.count(), 1);
        if (trolling)
            QVERIFY(!p.trolling.scene()->picture(TrollingScene::Lure).isEmpty());
        QVERIFY(scene->grab().toImage() != before);

        // Nothing new, no frame and nothing told.
        clock->stepFrame();
        QCOMPARE(told.count(), 1);
        // One more key is one more frame, not one more telling of its own.
        QTest::keyClick(scene, Qt::Key_Right);
        QCOMPARE(told.count(), 1);
        clock->stepFrame();
        QCOMPARE(told.count(), 2);
        QVERIFY(p.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestFramesUi)
#include "tst_frames_ui.moc"
