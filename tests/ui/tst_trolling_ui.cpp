// The trolling screen as the player sees it: its elements, the keys on the scene, the timers, the
// tackle box beside it, and what the hidden names show.
#include "support/Waits.h"
#include "app/GameRoot.h"
#include "common/ui/Comfort.h"
#include "common/ui/QtDialogs.h"
#include "common/ui/SceneClock.h"
#include "common/ui/ScreenScale.h"
#include "common/ui/View.h"
#include "core/ui/SceneAids.h"
#include "competition/ui/ResultsPanel.h"
#include "gear/TackleBox.h"
#include "gear/ui/ItemPicture.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

const QStringList kLocations{
    "Meri",        "Kaisla Järvi", "Hiekka Järvi", "Suo Järvi",  "Kivi Järvi",
    "Kaisla Joki", "Hiekka Joki",  "Kivi Joki",    "Suo Joki",   "Kaisla Puro",
    "Hiekka Puro", "Suo Puro",     "Kaisla Koski", "Kivi Koski", "Kaisla Poukama"};

QString art(const char *name)
{
    return QStringLiteral(":/art/trolling/") + QString::fromLatin1(name) + QStringLiteral(".svg");
}

// The screen with the hub (and its tackle box) as the program builds them, over a game with the
// whole gear: reel, line, lures, weights, baits, sonar, thermometer and net.
struct Screen
{
    explicit Screen(Dialogs *dialogs = nullptr)
        : root(dir.path(), dialogs ? *dialogs : fakeDialogs, launcher, rnd)
        , game(root.game())
        , hub(*root.hub())
        , window(*root.trolling())
    {
        // An installation that has seen the key legend: the clock stands under the first one.
        Comfort::setFlag(QStringLiteral("legend/trolling"), true);
        GameState &s = game.state;
        s.vir = 220;
        s.siima1Tag = 2;
        s.luotainTag = 1;
        s.lampoTag = 1;
        s.sale(Item::Haavi) = false;
        s.trolling.netPicture = true;
        s.box.wide = true;
        s.box.at(Slot::P1) = Item::Kumikala;
        s.box.at(Slot::P2) = Item::Hopealusikka;
        s.box.at(Slot::P3) = Item::Ahvenruohouistin;
        s.box.at(Slot::P4) = Item::Punalusikka;
        s.box.at(Slot::P6) = Item::Matopurkki;
        s.box.uses(Slot::P6) = 3;
        s.box.at(Slot::P7) = Item::Savukeaski;
        s.box.uses(Slot::P7) = 5;
        s.box.at(Slot::P8) = Item::Raskaspaino;
        s.box.at(Slot::P10) = Item::Heittokoho;
        s.puhe = QStringList{QStringLiteral("Tänään nappaa, tunnen sen luissani!")};
    }

    // Competition start as far as this screen goes: the place, the speed, the scene.
    void open(const QString &place, int hidas = 2)
    {
        game.state.paikka = place;
        game.state.hidas = hidas;
        game.act([&] { TrollingGame(game).prepareScene(); });
    }
    // The timers held, so that the test alone moves time.
    void holdTime() { window.sceneClock()->stop(); }
    void rig(Slot slot) { game.act([&] { TackleBox(game).click(slot); }); }
    // Animation ticks as the timer runs them, then one frame.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            TrollingGame(game).animationTick();
        game.notify();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyPress(window.scene(), key, mods);
    }

    TrollingState &t() { return game.state.trolling; }
    TrollingScene *scene() { return window.scene(); }

    QTemporaryDir dir;
    FakeDialogs fakeDialogs;
    FakeLauncher launcher;
    SeededRnd rnd;
    GameRoot root;
    Game &game;
    HubWindow &hub;
    TrollingWindow &window;
};

void saveShot(QWidget &widget, const QString &name)
{
    const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    QString file = name;
    file.replace(QChar(0xe4), QLatin1Char('a')).replace(QLatin1Char(' '), QLatin1Char('_'));
    widget.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/") + file + QStringLiteral(".png"));
}
} // namespace

class TestTrollingUi : public QObject
{
    Q_OBJECT

private slots:
    void everyLocationLooksLikeItself_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("sceneWidth");
        QTest::addColumn<QString>("water");
        QTest::addColumn<QString>("nearShore");
        QTest::addColumn<QString>("farShore");
        QTest::addColumn<bool>("boat");
        const struct
        {
            const char *place;
            int width;
            const char *water, *nearShore, *farShore;
            bool boat;
        } rows[] = {
            {"Meri", 10665, "v1", "", "", true},
            {"Kaisla Järvi", 10665, "v1", "m1", "", false},
            {"Hiekka Järvi", 10665, "v1", "m3", "", false},
            {"Suo Järvi", 10665, "v1", "m7", "", false},
            {"Kivi Järvi", 10665, "v1", "m5", "", false},
            {"Kaisla Joki", 10665, "v1", "m1", "m2", false},
            {"Hiekka Joki", 10665, "v1", "m3", "m4", false},
            {"Kivi Joki", 10665, "v1", "m5", "m6", false},
            {"Suo Joki", 10665, "v1", "m7", "m8", false},
            {"Kaisla Puro", 7550, "v1", "m1", "m2", false},
            {"Hiekka Puro", 7550, "v1", "m3", "m4", false},
            {"Suo Puro", 7550, "v1", "m7", "m8", false},
            {"Kaisla Koski", 10665, "v2", "m1", "m2", false},
            {"Kivi Koski", 10665, "v2", "m5", "m6", false},
            {"Kaisla Poukama", 10665, "v1", "m9", "", false},
        };
        for (const auto &r : rows)
            QTest::newRow(r.place) << QString::fromUtf8(r.place) << r.width << QString::fromLatin1(r.water)
                                   << QString::fromLatin1(r.nearShore) << QString::fromLatin1(r.farShore) << r.boat;
    }
    void everyLocationLooksLikeItself()
    {
        QFETCH(QString, place);
        QFETCH(int, sceneWidth);
        QFETCH(QString, water);
        QFETCH(QString, nearShore);
        QFETCH(QString, farShore);
        QFETCH(bool, boat);

        Screen sc;
        sc.open(place);
        sc.holdTime();
        QVERIFY(sc.window.isVisible());
        QCOMPARE(sc.window.windowTitle(), place);
        // The rules keep the water's width; the scene fills the window whatever it is.
        QCOMPARE(sc.t().sceneWidth, sceneWidth);
        QCOMPARE(sc.scene()->geometry(), sc.window.rect());

        // Back to front: sky, water, shores; the sea has only the sky's far shore and the boat.
        const QStringList still = sc.scene()->stillPictures();
        QCOMPARE(still.first(), art("taivas"));
        QVERIFY(still.contains(QStringLiteral(":/art/trolling/%1.svg").arg(water)));
        const auto at = [&](const QString &name) {
            return still.indexOf(QStringLiteral(":/art/trolling/%1.svg").arg(name));
        };
        if (nearShore.isEmpty())
            QVERIFY(!still.join(' ').contains(QStringLiteral("/m")));
        else
            QVERIFY(at(nearShore) > at(water));
        if (!farShore.isEmpty())
            QVERIFY(at(farShore) > at(water));
        QCOMPARE(sc.scene()->picture(TrollingScene::Boat) == art("paatti"), boat);
        QCOMPARE(sc.scene()->picture(TrollingScene::Angler), art("u1"));

        // A moment of play for the picture: rigged, the lure out in the water, the angler talking.
        sc.rig(Slot::P2);
        sc.rig(Slot::P6);
        sc.rig(Slot::P8);
        TrollingState &t = sc.t();
        t.lureVisible = true;
        t.flying = false;
        t.barMode = BarMode::Cast;
        t.lureLeft = 4300;
        t.lureTop = 2860;
        t.gaugeVisible = true;
        t.depthVisible = true;
        t.depth = 420;
        t.castLength = 4;
        t.pakkiVisible = false;
        t.bubbleVisible = true;
        t.sanoo = sc.game.state.puhe.first();
        t.aika = 137;
        sc.game.notify();
        QVERIFY(sc.scene()->lineShown());
        QVERIFY(sc.window.gauge()->isVisible());
        QVERIFY(sc.window.depthMarker()->isVisible());
        QCOMPARE(sc.window.lurePicture()->item(), Holder(Item::Hopealusikka));
        QVERIFY(sc.window.weightPicture()->isVisible());
        QCOMPARE(sc.window.baitLabel()->text(), QStringLiteral("**"));
        QVERIFY(sc.window.baitLabel()->isVisible());
        QCOMPARE(sc.window.clockLabel()->text(), QStringLiteral("137"));
        QCOMPARE(sc.window.bubbleText()->text(), sc.game.state.puhe.first());
        QVERIFY(!sc.window.pakkiButton()->isVisible());
        // A far bank goes on to the window's right edge as the level ground and the water under it
        // that its picture ends with (rows clear of the picture's stones and ripples).
        if (!farShore.isEmpty()) {
            sc.window.aids()->hideLegend();
            const QImage drawn = sc.scene()->grab().toImage();
            const qreal ratio = drawn.devicePixelRatio();
            const int inside = int((View::rect(t.farShoreLeft, 2560, 2550, 1290).right() - View::px(45)) * ratio);
            QVERIFY(inside < drawn.width() - 1);
            for (double y : {2700.0, 3210.0}) {
                const int row = int(View::px(y) * ratio);
                const QColor edge = drawn.pixelColor(drawn.width() - 1, row), bank = drawn.pixelColor(inside, row);
                QVERIFY2(std::abs(edge.red() - bank.red()) + std::abs(edge.green() - bank.green())
                                 + std::abs(edge.blue() - bank.blue()) <= 24,
                         qPrintable(QStringLiteral("row %1: %2 at the edge, %3 on the bank").arg(row)
                                        .arg(edge.name(), bank.name())));
            }
        }
        saveShot(sc.window, QStringLiteral("kala-%1").arg(place));
    }

    void elementsStandAtTheirPlaces()
    {
        Screen sc;
        sc.open(QStringLiteral("Kivi Joki"));
        sc.holdTime();
        TrollingWindow &w = sc.window;
        QCOMPARE(w.size(), QSize(717, 259));
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // Buttons, texts and tooltips as the player reads them.
        QCOMPARE(w.pakkiButton()->text(), QStringLiteral("Pakki"));
        QCOMPARE(w.saalisButton()->text(), QStringLiteral("Saalis"));
        QCOMPARE(w.poisButton()->text(), QStringLiteral("Pois"));
        QCOMPARE(w.pakkiButton()->geometry().topLeft(), QPoint(8, 184));
        QCOMPARE(w.saalisButton()->geometry().topLeft(), QPoint(8, 208));
        QCOMPARE(w.poisButton()->geometry().topLeft(), QPoint(8, 232));
        QVERIFY(w.poisButton()->geometry().bottom() < w.scene()->height());
        QCOMPARE(w.catchList()->toolTip(), QStringLiteral("Kokonais saalis"));
        QCOMPARE(w.catchList()->geometry(), View::rect(2160, 720, 2415, 1740));
        QCOMPARE(w.bar()->toolTip(), QStringLiteral("Heiton voima tai siiman katkeamispiste"));
        QCOMPARE(w.bar()->geometry(), View::rect(2040, 120, 2415, 410));
        QCOMPARE(w.gauge()->toolTip(), QStringLiteral("Syvyys mittari"));
        QCOMPARE(w.gauge()->geometry(), View::rect(120, 120, 255, sc.t().gaugeHeight));
        QCOMPARE(w.castLengthLabel()->toolTip(), QStringLiteral("Heiton pituus"));
        QCOMPARE(w.castLengthLabel()->pos(), View::rect(4560, 120, 0, 0).topLeft());
        QCOMPARE(w.clockLabel()->text(), QStringLiteral("200"));
        QCOMPARE(w.clockLabel()->pos(), View::rect(960, 120, 0, 0).topLeft());
        const QStringList words{w.findChild<QLabel *>("Label2")->text(), w.findChild<QLabel *>("Label2Sek")->text()};
        QCOMPARE(words, (QStringList{"Aika", "Sek"}));
        QCOMPARE(w.temperatureFrame()->text(), QStringLiteral(" +       'c"));
        QCOMPARE(w.temperatureLabel()->text(), QStringLiteral("10"));
        QCOMPARE(w.temperatureFrame()->pos(), View::rect(5400, 120, 0, 0).topLeft());
        QCOMPARE(w.temperatureLabel()->pos(), View::rect(5640, 120, 0, 0).topLeft());
        QCOMPARE(w.weightPicture()->geometry(), View::rect(6360, 120, 495, 495));
        QCOMPARE(w.lurePicture()->geometry(), View::rect(6840, 120, 495, 495));
        QCOMPARE(w.bubble()->geometry(), View::rect(240, 840, 1155, 600));
        QCOMPARE(w.scene()->anglerSpot()->toolTip(), QStringLiteral("Kuhamo, karu kalamies"));
        QCOMPARE(w.scene()->spriteRect(TrollingScene::Angler), View::rect(240, 1410, 1020, 1155));

        // Shown as the state says: nothing rigged, nothing cast, nothing said yet.
        QVERIFY(w.temperatureLabel()->isVisible());
        QVERIFY(!w.gauge()->isVisible());
        QVERIFY(!w.weightPicture()->isVisible());
        QVERIFY(!w.baitLabel()->isVisible());
        QVERIFY(!w.bubble()->isVisible());
        QVERIFY(!w.catchList()->isVisible());
        QVERIFY(w.pakkiButton()->isVisible());
        QVERIFY(!w.scene()->lineShown());
        QCOMPARE(w.focusWidget(), w.scene());

        // Without the thermometer the temperature is not shown.
        sc.game.state.lampoTag = 0;
        sc.open(QStringLiteral("Meri"));
        QVERIFY(!w.temperatureLabel()->isVisible());
        QVERIFY(!w.temperatureFrame()->isVisible());

        // The results panel lies over the scene at its place.
        auto *results = new QWidget;
        results->resize(200, 150);
        w.setResultsPanel(results);
        QCOMPARE(results->parentWidget(), &w);
        QCOMPARE(results->pos(), QPoint(View::px(1920), 0));
        QCOMPARE(w.resultsPanel(), results);
    }

    void twiceTheScaleIsTwiceTheSize()
    {
        // Big screens draw the whole game larger; the screen must not mix scales. (The scale as set
        // here, not the one the screen would choose for the test's small screen.)
        View::setScale(2);
        {
            Screen sc;
            ScreenScale::setActive(false);
            sc.open(QStringLiteral("Hiekka Puro"));
            sc.holdTime();
            QCOMPARE(sc.window.size(), QSize(1434, 518));
            QCOMPARE(sc.scene()->size(), sc.window.size());
            QCOMPARE(sc.window.bar()->geometry(), QRect(272, 16, 322, 55));
            QCOMPARE(sc.window.poisButton()->geometry().topLeft(), QPoint(16, 464));
            QCOMPARE(sc.scene()->spriteRect(TrollingScene::Angler), QRect(32, 188, 136, 154));
            saveShot(sc.window, QStringLiteral("kala-scale2"));
        }
        View::setScale(1);
    }

    void catchListAndButtons()
    {
        Screen sc;
        sc.open(QStringLiteral("Suo Järvi"));
        sc.holdTime();
        sc.t().lista = {TrollingGame::catchLine(QStringLiteral("Hauki"), 1234),
                         TrollingGame::catchLine(QStringLiteral("Ahven"), 210)};
        QTest::mouseClick(sc.window.saalisButton(), Qt::LeftButton);
        QVERIFY(sc.window.catchList()->isVisible());
        QCOMPARE(sc.window.catchList()->count(), 2);
        QCOMPARE(sc.window.catchList()->item(1)->text(), QStringLiteral("Ahven - 210g"));
        // The keys still belong to the scene after a button.
        QCOMPARE(sc.window.focusWidget(), sc.scene());
        // A click on the water hides the list again.
        QTest::mouseClick(sc.scene(), Qt::LeftButton, {}, QPoint(View::px(8000), View::px(3300)));
        QVERIFY(!sc.window.catchList()->isVisible());
    }

    void arrowKeysChargeCastAndTheLureSinks()
    {
        Screen sc;
        sc.open(QStringLiteral("Kaisla Järvi"));
        sc.holdTime();
        // Pakki opens the box beside the screen; a click on a lure rigs it.
        QTest::mouseClick(sc.window.pakkiButton(), Qt::LeftButton);
        TackleBoxWindow *box = sc.root.tackleBox();
        QVERIFY(box->isVisible());
        QTest::mouseClick(box->slot(Slot::P1), Qt::LeftButton);
        QCOMPARE(sc.t().viehe, Holder(Item::Kumikala));
        QCOMPARE(sc.window.lurePicture()->item(), Holder(Item::Kumikala));

        // Left winds up: the green bar grows from its right end.
        sc.key(Qt::Key_Left);
        QVERIFY(!box->isVisible()); // any key puts the box away
        QCOMPARE(sc.t().barMode, BarMode::Charging);
        sc.tick(6);
        QCOMPARE(sc.scene()->picture(TrollingScene::Angler), art("u2"));

        // Right casts: the lure flies out and up, then falls to the water.
        sc.key(Qt::Key_Right);
        QVERIFY(sc.t().flying);
        QVERIFY(!sc.window.pakkiButton()->isVisible());
        QVERIFY(sc.scene()->lineShown());
        QRect lure = sc.scene()->spriteRect(TrollingScene::Lure);
        QCOMPARE(sc.scene()->picture(TrollingScene::Lure), QStringLiteral(":/art/items/kumikala.svg"));
        int highest = lure.top();
        int ticks = 0;
        while (sc.t().flying && ticks < 400) {
            sc.tick();
            ++ticks;
            const QRect now = sc.scene()->spriteRect(TrollingScene::Lure);
            QVERIFY2(now.left() >= lure.left(), "the lure flies away from the angler");
            highest = std::min(highest, now.top());
            lure = now;
            if (ticks == 12)
                saveShot(sc.window, QStringLiteral("kala-flight"));
        }
        QVERIFY(!sc.t().flying);
        QVERIFY(highest < View::px(1500)); // it went up before it came down
        QCOMPARE(lure.top(), View::px(2860));
        QVERIFY(lure.left() > View::px(3000));
        QCOMPARE(sc.window.castLengthLabel()->text(), QString::number(sc.t().castLength));
        QVERIFY(sc.t().castLength > 0);

        // In the water: the gauge shows and its marker goes down as the lure sinks.
        QVERIFY(sc.window.gauge()->isVisible());
        QVERIFY(sc.window.depthMarker()->isVisible());
        const int top = sc.window.depthMarker()->y();
        sc.tick(10);
        QVERIFY(sc.window.depthMarker()->y() > top);
        QCOMPARE(sc.window.depthMarker()->y(), View::px(sc.t().depth));

        // Right and Left in turn reel it in.
        const int before = sc.scene()->spriteRect(TrollingScene::Lure).left();
        sc.key(Qt::Key_Right);
        sc.key(Qt::Key_Left);
        QVERIFY(sc.scene()->spriteRect(TrollingScene::Lure).left() < before || sc.t().fishOn);
    }

    void keysInTheTackleBoxReachTheScene()
    {
        Screen sc;
        sc.open(QStringLiteral("Hiekka Joki"));
        sc.holdTime();
        sc.rig(Slot::P1);
        QTest::mouseClick(sc.window.pakkiButton(), Qt::LeftButton);
        TackleBoxWindow *box = sc.root.tackleBox();
        QVERIFY(box->isVisible());
        QVERIFY(!sc.hub.isVisible());

        // Beside the screen, whole on the screen, and not over the water.
        const QRect free = sc.window.screen()->availableGeometry();
        QVERIFY2(free.contains(box->frameGeometry()), "the box is whole on the screen");
        const QRect sceneOnScreen(sc.scene()->mapToGlobal(QPoint(0, 0)), sc.scene()->size());
        QVERIFY2(!box->frameGeometry().intersects(sceneOnScreen), "the box leaves the scene clear");
        QVERIFY2(sc.window.frameGeometry().adjusted(-20, -20, 20, 20).intersects(box->frameGeometry()),
                 "the box is beside the screen");

        // Moved by the player, it stays where he put it while it is open.
        const QPoint moved = box->pos() + QPoint(10, 20);
        box->move(moved);
        sc.game.notify();
        QCOMPARE(box->pos(), moved);

        QTest::keyPress(box, Qt::Key_Left);
        QCOMPARE(sc.t().barMode, BarMode::Charging);
        QVERIFY(!box->isVisible());
        QCOMPARE(sc.window.focusWidget(), sc.scene());

        // Opened from the hub again, the box is at the hub's place for it.
        sc.game.state.trollingVisible = false;
        sc.game.state.hubVisible = true;
        sc.game.notify();
        sc.game.state.tackleBoxVisible = true;
        sc.game.notify();
        QVERIFY(box->isVisible());
        QCOMPARE(box->pos(), sc.hub.tackleBoxPlace());
    }

    void fishAtTheBoatCanBeLookedAtCloser()
    {
        Screen sc;
        sc.open(QStringLiteral("Kaisla Poukama"));
        sc.holdTime();
        sc.rig(Slot::P1);
        TrollingState &t = sc.t();
        // The fight first: the strain pose and a taut line, no fish to see yet.
        t.lureVisible = true;
        t.barMode = BarMode::Cast;
        t.fishOn = true;
        t.lureLeft = 3900;
        t.lureTop = 2860;
        t.anglerPicture = 6;
        t.bar = 900;
        sc.game.notify();
        QVERIFY(sc.scene()->lineShown());
        QVERIFY(sc.scene()->picture(TrollingScene::Fish).isEmpty());
        QCOMPARE(sc.scene()->picture(TrollingScene::Angler), art("u6"));
        saveShot(sc.window, QStringLiteral("kala-fight"));

        t.fishOn = false;
        t.lureLeft = 1200;
        t.lureTop = 1800;
        t.fishVisible = true;
        t.fishClass = 13;
        t.fightValue = 55;
        t.fishLeft = 1200;
        t.fishTop = 1810;
        t.netVisible = true;
        t.anglerPicture = 6;
        sc.game.notify();

        QWidget *spot = sc.scene()->fishSpot();
        QVERIFY(spot->isVisible());
        QCOMPARE(spot->toolTip(), QStringLiteral("Tarkastele kalaa lähemmin"));
        QCOMPARE(spot->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(sc.scene()->picture(TrollingScene::Fish), art("f13"));
        QCOMPARE(sc.scene()->picture(TrollingScene::Net), art("haavi"));
        const QRect small = sc.scene()->spriteRect(TrollingScene::Fish);
        QCOMPARE(small.topLeft(), View::rect(1200, 1810, 0, 0).topLeft());
        QCOMPARE(spot->geometry(), small);
        saveShot(sc.window, QStringLiteral("kala-landing"));

        QTest::mouseClick(spot, Qt::LeftButton);
        QVERIFY(t.fishDouble);
        const QRect big = sc.scene()->spriteRect(TrollingScene::Fish);
        QCOMPARE(big.size(), small.size() * 2);
        QCOMPARE(spot->geometry(), big);
        QTest::mouseClick(spot, Qt::LeftButton);
        QCOMPARE(sc.scene()->spriteRect(TrollingScene::Fish), small);
    }

    void hiddenNamesShowOnTheScene()
    {
        Screen sc;
        // Walking on water: no boat at sea.
        sc.game.state.nimi = QStringLiteral("Lumpeiko");
        sc.open(QStringLiteral("Meri"));
        sc.holdTime();
        QVERIFY(sc.scene()->picture(TrollingScene::Boat).isEmpty());
        QCOMPARE(sc.scene()->spriteRect(TrollingScene::Angler), View::rect(240, 1410 + 230, 1020, 1155));
        saveShot(sc.window, QStringLiteral("kala-Lumpeiko"));
        sc.game.state.nimi = QStringLiteral("Kuhamo");
        sc.open(QStringLiteral("Meri"));
        QCOMPARE(sc.scene()->picture(TrollingScene::Boat), art("paatti"));

        // The bat flies instead of the lure.
        sc.rig(Slot::P2);
        sc.t().batLure = true;
        sc.key(Qt::Key_Right);
        QCOMPARE(sc.scene()->picture(TrollingScene::Lure), art("bat"));

        // The giant: stretched and moved as the name says, the cigarette still in his mouth.
        TrollingState &t = sc.t();
        t.figureScale = 1.4;
        t.figureOffsetX = -300;
        t.figureOffsetY = -450;
        t.rookiVisible = true;
        sc.game.notify();
        const QRect giant = sc.scene()->spriteRect(TrollingScene::Angler);
        QCOMPARE(giant, View::rect(-60, 960, 1428, 1617));
        QCOMPARE(sc.scene()->anglerSpot()->geometry(), giant);
        QVERIFY(giant.contains(sc.scene()->spriteRect(TrollingScene::Cigarette)));
        QCOMPARE(sc.scene()->spriteRect(TrollingScene::Cigarette).topLeft(),
                 View::rect(-60 + 415 * 1.4, 960 + 360 * 1.4, 0, 0).topLeft());
        saveShot(sc.window, QStringLiteral("kala-Jattila"));

        // Eternal cigarettes light on the clock.
        sc.game.state.nimi = QStringLiteral("Savurenkaat");
        t.rookiVisible = false;
        sc.game.act([&] { TrollingGame(sc.game).clockTick(); });
        QCOMPARE(sc.scene()->picture(TrollingScene::Cigarette), art("rooki"));
    }

    void aMessageBoxHoldsBothTimers()
    {
        QtDialogs dialogs;
        Screen sc(&dialogs);
        QtDialogs::setBeforeShow([&] { sc.game.notify(); });
        sc.open(QStringLiteral("Kivi Järvi"), 4);
        QVERIFY(sc.window.sceneClock()->running());
        QTRY_VERIFY_WITH_TIMEOUT(sc.t().idleTicks > 5, kEventWait);
        // A key with no lure on the line opens the box from inside the key's handler; meanwhile the
        // timers keep firing in its event loop, but neither tick may reach the rules.
        int idleAtOpen = -1, idleAtClose = -1, aikaAtOpen = -1, aikaAtClose = -1;
        QString text;
        QTimer::singleShot(100, [&] {
            idleAtOpen = sc.t().idleTicks;
            aikaAtOpen = sc.t().aika;
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                text = box->text();
        });
        // Closed once the timers have fired a hundred times into the box, however long that takes.
        const int skipped = sc.window.sceneClock()->skippedTicks();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (idleAtOpen < 0 || sc.window.sceneClock()->skippedTicks() <= skipped + 100)
                return;
            watch.stop();
            idleAtClose = sc.t().idleTicks;
            aikaAtClose = sc.t().aika;
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        watch.start(10);
        sc.key(Qt::Key_Left);
        QTRY_VERIFY_WITH_TIMEOUT(idleAtClose >= 0, kEventWait);
        QCOMPARE(text, QStringLiteral("Laita ensin uistin perustimeen!"));
        QCOMPARE(idleAtClose, idleAtOpen);
        QCOMPARE(aikaAtClose, aikaAtOpen);
        QVERIFY(sc.window.sceneClock()->skippedTicks() > skipped + 100);

        // Closed: time goes on.
        const int after = sc.t().idleTicks;
        QTRY_VERIFY_WITH_TIMEOUT(sc.t().idleTicks > after + 5, kEventWait);
        QtDialogs::setBeforeShow({});
    }

    void poisEndsAtTheNextClockTick()
    {
        Screen sc;
        sc.open(QStringLiteral("Kaisla Koski"), 4);
        QVERIFY(sc.window.sceneClock()->running());
        QTest::mouseClick(sc.window.poisButton(), Qt::LeftButton);
        QCOMPARE(sc.window.clockLabel()->text(), QStringLiteral("1"));
        QVERIFY(sc.window.isVisible());
        // The clock ticks every 700 ms at this speed (the time limit only ends a failing wait).
        QTRY_VERIFY_WITH_TIMEOUT(sc.root.results()->isVisible(), kEventWait);
        QVERIFY(!sc.t().timersRunning);
        QVERIFY(!sc.window.sceneClock()->running());
        // The results' "Sulje" leaves the screen for the hub.
        sc.root.results()->closeButton()->click();
        QVERIFY(!sc.window.isVisible());
        QVERIFY(sc.hub.isVisible());
    }

    // A screen reader hears the seconds with the words painted around them.
    void clockIsReadAloud()
    {
        Screen sc;
        sc.open(QStringLiteral("Kaisla Järvi"));
        sc.holdTime();
        QAccessibleInterface *clock = QAccessible::queryAccessibleInterface(sc.window.clockLabel());
        QVERIFY(clock);
        QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("Aika 200 Sek"));
        for (int i = 0; i < 3; ++i)
            sc.game.act([&] { TrollingGame(sc.game).clockTick(); });
        QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("Aika 197 Sek"));
        QTest::mouseClick(sc.window.poisButton(), Qt::LeftButton);
        QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("Aika 1 Sek"));
    }

    void paintsFollowChangesNotTicks()
    {
        Screen sc;
        sc.open(QStringLiteral("Hiekka Järvi"));
        sc.holdTime();
        sc.rig(Slot::P1);
        QVERIFY(QTest::qWaitForWindowExposed(&sc.window));
        QCoreApplication::processEvents();

        // Ticks that change nothing on the scene paint nothing.
        const int idle = sc.scene()->paints();
        sc.tick(5);
        QCoreApplication::processEvents();
        QCOMPARE(sc.scene()->paints(), idle);

        // The wind-up changes the pose: a paint, but only of the angler's corner.
        sc.key(Qt::Key_Left);
        sc.tick(6);
        QCoreApplication::processEvents();
        QVERIFY(sc.scene()->paints() > idle);

        // A cast in the air: however many ticks come before the frame, the views are told once,
        // at the frame, and the scene repaints what moved. (The clock runs by hand: at full speed
        // the ticks would be the timer's.)
        sc.key(Qt::Key_Right);
        QCoreApplication::processEvents();
        SceneClock *clock = sc.window.sceneClock();
        QSignalSpy told(&sc.game, &Game::changed);
        const int before = sc.scene()->paints();
        for (int i = 0; i < 100; ++i)
            clock->stepAnimation();
        QCOMPARE(told.count(), 0);
        clock->stepFrame();
        QCOMPARE(told.count(), 1);
        QCoreApplication::processEvents();
        QVERIFY(sc.scene()->paints() > before);
    }
};

QTEST_MAIN(TestTrollingUi)
#include "tst_trolling_ui.moc"
