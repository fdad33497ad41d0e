// The practice pond through the real windows: the hub's "Harjoittelu", the place picked, the
// guided first round step by step with the player's own keys and clicks, and the hub again with
// the game exactly as before — a save written afterwards is the same, byte for byte.
// KUHAMO_SCREENSHOTS=<folder> also saves pictures of the hub's button, the panel and the guide.
#include "app/GameRoot.h"
#include "common/ui/Comfort.h"
#include "common/ui/SceneClock.h"
#include "competition/ui/PracticeGuide.h"
#include "competition/ui/PracticePanel.h"
#include "core/Ladders.h"
#include "core/ui/CueSign.h"
#include "gear/ui/ItemPicture.h"
#include "gear/ui/TackleBoxWindow.h"
#include "gear/TackleBox.h"
#include "hub/SaveGames.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PaceQuestion.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include "support/Looking.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

void click(QWidget *w)
{
    QVERIFY(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A new player's game as the program builds it, the pace already chosen.
struct Fresh
{
    Fresh()
        : root(dir.path(), dialogs, launcher, rnd)
        , game(root.game())
        , hub(*root.hub())
    {
        PaceQuestion::keep(2);
        root.start();
    }
    ~Fresh() { Comfort::setFolder(QString()); }
    // "Harjoittelu", the place, "Aloita".
    void startRound(int place)
    {
        click(hub.practiceButton());
        root.practicePanel()->places()->setCurrentRow(place);
        click(root.practicePanel()->startButton());
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeLauncher launcher;
    LowRnd rnd;
    GameRoot root;
    Game &game;
    HubWindow &hub;
};

// The pixels of `area` of the scene, drawn with and without the guide over it.
bool hides(QWidget *scene, QWidget *guide, const QRect &area)
{
    const QImage with = scene->grab(area).toImage();
    guide->hide();
    const QImage without = scene->grab(area).toImage();
    guide->show();
    return with != without;
}

} // namespace

class TestPracticeUi : public QObject
{
    Q_OBJECT

private slots:
    void theHubsButtonStandsWhereNothingElseDoes()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeLauncher launcher;
        LowRnd rnd;
        GameRoot root(dir.path(), dialogs, launcher, rnd);
        root.start();
        HubWindow &hub = *root.hub();
        QToolButton *practice = hub.practiceButton();
        QVERIFY(practice->isVisible());
        QCOMPARE(practice->text(), QStringLiteral("Harjoittelu"));
        // Under the column of the game's buttons, as large as they are, touching none.
        QCOMPARE(practice->size(), hub.button(5)->size());
        QCOMPARE(practice->x(), hub.button(5)->x());
        for (QWidget *other : hub.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != practice && other->isVisible())
                QVERIFY2(!other->geometry().intersects(practice->geometry()), qPrintable(other->objectName()));
        }
        saveShot(hub, QStringLiteral("hub-harjoittelu"));
        Comfort::setFolder(QString());
    }

    void aGuidedRoundLeavesTheGameAsItWas()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeLauncher launcher;
        LowRnd rnd;
        GameRoot root(dir.path(), dialogs, launcher, rnd);
        PaceQuestion::keep(2);
        root.start();
        Game &game = root.game();
        HubWindow &hub = *root.hub();
        TrollingWindow &window = *root.trolling();
        {
            GameState &s = game.state;
            s.raha = 275;
            s.vir = 220;
            s.siima1Tag = 2;
            s.box.at(Slot::P1) = Item::Kumikala;
            s.box.at(Slot::P2) = Item::Pikkuvaappu;
            game.notify();
        }
        const auto save = [&](const QString &name) -> QByteArray {
            bool saved = false;
            game.act([&] {
                SaveGames saves(game);
                saves.setSaveName(name);
                saved = saves.save();
            });
            QFile file(dir.filePath(name));
            if (!saved || !file.open(QIODevice::ReadOnly))
                return QByteArray();
            return file.readAll();
        };
        const QByteArray before = save(QStringLiteral("A.kuh"));
        QVERIFY(before.contains("Kuhamo"));
        dialogs.messages.clear();

        // The hub's button opens the places; the next competition's place is picked first.
        click(hub.practiceButton());
        PracticePanel *panel = root.practicePanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->places()->count(), 15);
        QCOMPARE(panel->places()->currentItem()->text(), game.state.paikka);
        panel->places()->setCurrentRow(1);
        QCOMPARE(panel->places()->currentItem()->text(), QStringLiteral("Kaisla Järvi"));
        saveShot(hub, QStringLiteral("harjoittelu-paikat"));
        click(panel->startButton());

        // The trolling screen at that place, free and timeless, with the guide's first step.
        QVERIFY(window.isVisible());
        QVERIFY(!hub.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Harjoittelu – Kaisla Järvi"));
        QVERIFY(dialogs.messages.isEmpty());
        window.sceneClock()->stop(); // the test alone moves time
        PracticeGuide *guide = root.practiceGuide();
        QVERIFY(guide->isVisible());
        const QStringList steps = PracticeGuide::steps();
        const auto at = [&](int step) {
            QCOMPARE(guide->step(), step);
            QCOMPARE(readAloud(guide->stepLabel()),
                     step < steps.size() ? steps[step] : PracticeGuide::doneText());
        };
        const auto tick = [&] {
            TrollingGame(game).animationTick();
            game.notify();
        };
        const auto key = [&](Qt::Key k) { QTest::keyPress(window.scene(), k); };
        at(0);
        saveShot(window, QStringLiteral("harjoittelu-1"));

        // 1: "Pakki", then the lure from the player's own box onto the line.
        click(window.pakkiButton());
        TackleBoxWindow *box = root.tackleBox();
        QVERIFY(box->isVisible());
        click(box->slot(Slot::P1));
        at(1);
        // 2: Left charges.
        key(Qt::Key_Left);
        at(2);
        for (int i = 0; i < 4; ++i)
            tick();
        // 3: Right casts; the lure flies out and lands.
        key(Qt::Key_Right);
        at(3);
        while (game.state.trolling.flying)
            tick();
        // 4: Right and Left in turn reel; out there the first step gets a bite, and the cue says so.
        key(Qt::Key_Right);
        QVERIFY(game.state.trolling.fishOn);
        QCOMPARE(readAloud(window.cueSign()), QStringLiteral("Kala tarttui!"));
        at(3);
        saveShot(window, QStringLiteral("harjoittelu-4"));
        while (!game.state.trolling.fishVisible) {
            key(game.state.trolling.asento == 1 ? Qt::Key_Right : Qt::Key_Left);
            tick();
        }
        // 5: the fish at the boat is lifted with the arrows.
        at(4);
        while (game.state.trolling.lureTop >= 1850)
            key(Qt::Key_Left);
        // 6: Ctrl lands it.
        at(5);
        saveShot(window, QStringLiteral("harjoittelu-6"));
        QCOMPARE(window.cueSign()->showing(), Cue::AtBoat);
        key(Qt::Key_Control);
        QCOMPARE(game.state.trolling.lista.size(), 1);
        // The fish is landed: "Nosta" has nothing more to say.
        QCOMPARE(window.cueSign()->showing(), Cue::None);
        at(int(steps.size()));
        saveShot(window, QStringLiteral("harjoittelu-valmis"));
        // Five minutes of the clock's seconds later, still all the time in the world.
        for (int i = 0; i < 300; ++i)
            game.act([&] { TrollingGame(game).clockTick(); });
        QCOMPARE(window.clockLabel()->text(), QStringLiteral("200"));

        // "Pois": the hub again, and the game exactly as it was; the player hears his crank rate.
        click(window.poisButton());
        QVERIFY(hub.isVisible());
        QVERIFY(!window.isVisible());
        QVERIFY(!guide->isVisible());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].startsWith(QStringLiteral("Kelasit noin ")),
                 qPrintable(dialogs.messages[0]));
        QCOMPARE(save(QStringLiteral("B.kuh")), before);
        QCOMPARE(game.state.raha, 275.0);

        // A competition afterwards starts clean: no guide, no cue of the round.
        game.state.kalakorttiTag = 1;
        hub.button(5)->click(); // "Uisteleen"
        QVERIFY(window.isVisible());
        QVERIFY(!guide->isVisible());
        QVERIFY(!window.cueSign()->isVisible());
        QCOMPARE(window.windowTitle(), game.state.paikka);
        Comfort::setFolder(QString());
    }

    void aPlayerWithoutGearPractisesWithLentGear()
    {
        Fresh f;
        QCOMPARE(f.game.state.vir, 0);
        QVERIFY(!f.game.state.box.at(Slot::P1));
        click(f.hub.practiceButton());
        saveShot(f.hub, QStringLiteral("harjoittelu-laina-paikat"));
        QVERIFY(f.root.practicePanel()->findChild<QLabel *>()->isVisible());
        click(f.root.practicePanel()->startButton());
        TrollingWindow &window = *f.root.trolling();
        QVERIFY(window.isVisible());
        QVERIFY(f.dialogs.messages.isEmpty());
        window.sceneClock()->stop();
        // The guide says the gear is lent, and the box holds the lent lures.
        PracticeGuide *guide = f.root.practiceGuide();
        QVERIFY(guide->lentLabel()->isVisible());
        QVERIFY(readAloud(guide->lentLabel()).startsWith(QStringLiteral("Puuttuvat välineet on lainattu")));
        click(window.pakkiButton());
        TackleBoxWindow *box = f.root.tackleBox();
        QCOMPARE(box->slot(Slot::P1)->item(), Holder(Item::Vetovaappu));
        QCOMPARE(box->slot(Slot::P2)->item(), Holder(Item::Vetovaappu));
        click(box->slot(Slot::P1));
        QCOMPARE(f.game.state.trolling.viehe, Holder(Item::Vetovaappu));
        saveShot(window, QStringLiteral("harjoittelu-laina"));
        // Nothing of it stays.
        click(window.poisButton());
        QVERIFY(f.hub.isVisible());
        QCOMPARE(f.game.state.vir, 0);
        QCOMPARE(f.game.state.siima1Tag, 0);
        QVERIFY(!f.game.state.box.at(Slot::P1));
        QVERIFY(!f.game.state.box.at(Slot::P8));
        QVERIFY(f.dialogs.messages.isEmpty());
        // A second round lends again and says so again.
        f.startRound(0);
        QVERIFY(window.isVisible());
        QVERIFY(guide->isVisible());
        QVERIFY(guide->lentLabel()->isVisible());
    }

    // Wherever the lure lands at any of the fifteen places, the guide's panel hides neither the
    // lure nor the angler: the pixels there are the same with the guide shown and hidden.
    void theGuideHidesNeitherLureNorAngler_data()
    {
        QTest::addColumn<int>("place");
        for (int i = 0; i < 15; ++i)
            QTest::newRow(qPrintable(Ladders::locations()[size_t(i)])) << i;
    }
    void theGuideHidesNeitherLureNorAngler()
    {
        QFETCH(int, place);
        Fresh f;
        TrollingWindow &window = *f.root.trolling();
        PracticeGuide *guide = f.root.practiceGuide();
        TrollingScene *scene = window.scene();
        const auto tick = [&] {
            TrollingGame(f.game).animationTick();
            f.game.notify();
        };
        // From a lob at the rod to the longest cast, onto the far bank where there is one.
        for (int charge : {1, 2, 3, 4, 6, 8, 10, 13}) {
            f.startRound(place);
            QVERIFY(window.isVisible());
            window.sceneClock()->stop();
            f.game.act([&] { TackleBox(f.game).click(Slot::P1); });
            QTest::keyPress(scene, Qt::Key_Left);
            for (int i = 0; i < charge; ++i)
                tick();
            QTest::keyPress(scene, Qt::Key_Right);
            // Before the cast and in flight as well as where it lands.
            for (int i = 0; f.game.state.trolling.flying; ++i) {
                tick();
                if (i % 3 != 0 && f.game.state.trolling.flying)
                    continue;
                QVERIFY(guide->isVisible());
                const QRect lure = scene->spriteRect(TrollingScene::Lure);
                QVERIFY2(!hides(scene, guide, lure),
                         qPrintable(QStringLiteral("charge %1: the lure at %2, %3 under the guide")
                                        .arg(charge)
                                        .arg(f.game.state.trolling.lureLeft)
                                        .arg(f.game.state.trolling.lureTop)));
                QVERIFY(!hides(scene, guide, scene->spriteRect(TrollingScene::Angler)));
            }
            if (charge == 4)
                saveShot(window, QStringLiteral("opas-%1").arg(place));
            click(window.poisButton());
        }
    }
};

QTEST_MAIN(TestPracticeUi)
#include "tst_practice_ui.moc"
