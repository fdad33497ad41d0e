// The practice pond through the real windows: the hub's "Harjoittelu", the place picked, the
// guided first round step by step with the player's own keys and clicks, and the hub again with
// the game exactly as before — a save written afterwards is the same, byte for byte.
// KUHAMO_SCREENSHOTS=<folder> also saves pictures of the hub's button, the panel and the guide.
#include "app/GameRoot.h"
#include "common/ui/Comfort.h"
#include "common/ui/SceneClock.h"
#include "competition/ui/PracticeGuide.h"
#include "competition/ui/PracticePanel.h"
#include "core/ui/CueSign.h"
#include "gear/ui/ItemPicture.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/SaveGames.h"
#include "hub/ui/HubWindow.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include "support/Looking.h"

#include <QFile>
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

        // "Pois": the hub again, and the game exactly as it was.
        click(window.poisButton());
        QVERIFY(hub.isVisible());
        QVERIFY(!window.isVisible());
        QVERIFY(!guide->isVisible());
        QVERIFY(dialogs.messages.isEmpty());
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
};

QTEST_MAIN(TestPracticeUi)
#include "tst_practice_ui.moc"
