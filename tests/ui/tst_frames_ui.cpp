// The competition screens paint at the display's pace: keys, however fast they come, show at the
// screen's next frame together with the ticks' changes, never in paints of their own.
#include "common/ui/SceneClock.h"
#include "competition/Spear.h"
#include "gear/TackleBox.h"
#include "support/ProgramFixture.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"

#include <QTest>
#include <algorithm>

namespace {

// Counts the paint events a widget gets.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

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
        s.hidas = 0; // the slowest ticks: few frames of their own during the burst
        s.vir = 20;
        s.siima1Tag = 1;
        s.spearHead = Item::Kolmipiikki;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        QWidget *scene = nullptr;
        SceneClock *clock = nullptr;
        if (trolling) {
            s.paikka = QStringLiteral("Kaisla Järvi");
            s.hubVisible = false;
            p.game.act([&] { TrollingGame(p.game).prepareScene(); });
            p.game.act([&] { TackleBox(p.game).click(Slot::P1); });
            scene = p.trolling.scene();
            clock = p.trolling.sceneClock();
            // The first click takes the first opening's key legend away; the clock stood under it.
            QTest::mouseClick(scene, Qt::LeftButton, {}, QPoint(30, 30));
        } else {
            p.game.act([&] { SpearGame(p.game).start(); });
            scene = p.spear.field();
            clock = p.spear.clock();
            QTest::mouseClick(scene, Qt::LeftButton, {}, QPoint(20, 200));
        }
        QVERIFY(QTest::qWaitForWindowExposed(scene->window()));
        QTest::qWait(100);
        QVERIFY(clock->running());
        const QImage before = scene->grab().toImage();

        PaintCount count(scene);
        const int frames = clock->framesRequested();
        for (int i = 0; i < 20; ++i) {
            // Trolling: the cast, then charging keys; spear: the spear steps right.
            QTest::keyClick(scene, trolling && i > 0 ? Qt::Key_Left : Qt::Key_Right);
            // Whatever a key painted by itself would be painted now.
            QCoreApplication::processEvents();
        }
        // (A frame already on its way when the burst began may come during it.)
        QVERIFY2(count.paints <= clock->framesRequested() - frames + 1,
                 qPrintable(QStringLiteral("%1 paints, %2 frames").arg(count.paints).arg(clock->framesRequested() - frames)));

        // The next frame shows what the keys did.
        QTest::qWait(100);
        QVERIFY(count.paints > 0);
        if (trolling) {
            // The figure drawn is the one the keys left (the cast may or may not have flown yet).
            const int pose = std::clamp(s.trolling.anglerPicture, 1, 7);
            QCOMPARE(p.trolling.scene()->picture(TrollingScene::Angler),
                     QStringLiteral(":/art/trolling/u%1.svg").arg(pose));
        } else {
            QVERIFY(s.spear.shaftLeft > 0);
            QVERIFY(scene->grab().toImage() != before);
        }
        QVERIFY(p.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestFramesUi)
#include "tst_frames_ui.moc"
