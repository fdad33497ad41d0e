// The practice pond: the real trolling rules on a copy of the game, at no cost, with no clock
// running down and no results, and the player's own game back exactly as it was afterwards.
#include "competition/Practice.h"
#include "competition/TrollingCompetition.h"
#include "gear/TackleBox.h"
#include "hub/Hub.h"
#include "hub/Records.h"
#include "hub/SaveGames.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"

#include <QTest>

namespace {

// A game with some of everything a round could touch: money, a series under way, gear, a bait,
// records, the shop open; played through Game::act with the hub's watch, as the program does.
struct Pond : GameFixture
{
    Pond()
    {
        game = std::make_unique<Game>(dir.path(), dialogs, launcher, low);
        Hub::install(*game);
        TrollingCompetition::install(*game);
        GameState &s = game->state;
        s.raha = 321;
        s.kisa = 4;
        s.paikka = QStringLiteral("Meri");
        s.vir = 220;
        s.siima1Tag = 1;
        s.sale(Item::Normaalisiima) = false;
        s.box.at(Slot::P1) = Item::Kumikala;
        s.box.at(Slot::P2) = Item::Pikkuvaappu;
        s.box.at(Slot::P6) = Item::Punatahna;
        s.box.uses(Slot::P6) = 2;
        s.box.at(Slot::P8) = Item::Raskaspaino;
        s.records.weight[0] = 0.5; // Särki
        s.records.holder[0] = QStringLiteral("Ukko");
        s.hubVisible = true;
        s.shown(HubPanel::Shop) = true;
        s.tackleBoxVisible = true;
    }
    GameState &s() { return game->state; }
    TrollingState &t() { return game->state.trolling; }
    template <typename Rule>
    void act(Rule rule) { game->act(rule); }
    bool start(const QString &place = QStringLiteral("Kivi Joki"))
    {
        bool started = false;
        act([&] { started = Practice(*game).start(place); });
        return started;
    }
    void press(TrollingGame::Key key) { act([&] { TrollingGame(*game).key(key); }); }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            TrollingGame(*game).animationTick();
    }
    QByteArray save(const QString &name)
    {
        act([&] {
            SaveGames saves(*game);
            saves.setSaveName(name);
            QVERIFY(saves.save());
        });
        return readFile(name);
    }

    LowRnd low;
};

} // namespace

class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    void withoutGearThereIsNothingToPractiseWith_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("message");
        QTest::newRow("line") << "line" << TrollingCompetition::kNoLine;
        QTest::newRow("reel") << "reel" << TrollingCompetition::kNoReel;
        QTest::newRow("lures") << "lures" << TrollingCompetition::kNoLures;
    }
    void withoutGearThereIsNothingToPractiseWith()
    {
        QFETCH(QString, missing);
        Pond f;
        if (missing == "line")
            f.s().siima1Tag = 0;
        if (missing == "reel")
            f.s().vir = 0;
        if (missing == "lures")
            for (Slot slot : kLureSlots)
                f.s().box.at(slot).reset();
        QVERIFY(!f.start());
        QFETCH(QString, message);
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QVERIFY(!Practice(*f.game).running());
        QVERIFY(f.s().hubVisible);
        QVERIFY(!f.s().trollingVisible);
    }

    void aRoundCostsNothingAndItsClockDoesNotRunDown()
    {
        Pond f;
        QVERIFY(f.start(QStringLiteral("Kivi Joki")));
        // No fee without the fishing card, no competition of the series used, no sabotage draw.
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.s().raha, 321.0);
        QCOMPARE(f.s().kisa, 4);
        QVERIFY(f.s().trollingVisible);
        QVERIFY(!f.s().hubVisible);
        QVERIFY(!f.s().tackleBoxVisible);
        QCOMPARE(f.s().paikka, QStringLiteral("Kivi Joki"));
        QCOMPARE(f.t().caption.finnish(), QStringLiteral("Harjoittelu – Kivi Joki"));
        QVERIFY(f.t().farShoreVisible); // the river's own scene
        // Five minutes of clock: still all the time in the world, and the screen still running.
        for (int i = 0; i < 300; ++i)
            f.act([&] { TrollingGame(*f.game).clockTick(); });
        QCOMPARE(f.t().aika, 200);
        QVERIFY(f.t().timersRunning);
        QVERIFY(!f.s().competition.results.shown);
        // A second round cannot start inside the first.
        QVERIFY(!Practice(*f.game).start(QStringLiteral("Meri")));

        // "Pois" leaves at once, with no results: the hub as it was, the shop and the box open.
        f.act([&] { TrollingGame(*f.game).pressPois(); });
        QVERIFY(!Practice(*f.game).running());
        QVERIFY(f.s().hubVisible);
        QVERIFY(!f.s().trollingVisible);
        QVERIFY(f.s().shown(HubPanel::Shop));
        QVERIFY(f.s().tackleBoxVisible);
        QCOMPARE(f.s().paikka, QStringLiteral("Meri"));
        QVERIFY(!f.s().competition.results.shown);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void leavingPutsBackEveryItemOfTheGame()
    {
        Pond f;
        f.act([&] { Records(*f.game).writeOrTell(); });
        const QByteArray before = f.save(QStringLiteral("A.kuh"));
        const QByteArray records = f.readFile(QStringLiteral("Enkat.dat"));
        const QByteArray kept = f.readFile(QStringLiteral("Tallessa.dat"));
        f.dialogs.messages.clear();

        QVERIFY(f.start(QStringLiteral("Kaisla Järvi")));
        // Rigged from the box, with the bait; cast, and a fish on the first reel step out there.
        f.act([&] { TackleBox(*f.game).click(Slot::P1); });
        f.act([&] { TackleBox(*f.game).click(Slot::P6); });
        f.act([&] { TackleBox(*f.game).click(Slot::P8); });
        f.press(TrollingGame::Key::Left);
        f.tick(4);
        f.press(TrollingGame::Key::Right);
        while (f.t().flying)
            f.tick();
        QVERIFY(f.t().lureLeft > 3000);
        f.press(TrollingGame::Key::Right);
        QVERIFY(f.t().fishOn);
        // Reeled home, lifted out and landed: a whitefish of 100 g (the red paste adds two size
        // classes), a record of the copy's.
        while (!f.t().fishVisible) {
            f.press(f.t().asento == 1 ? TrollingGame::Key::Right : TrollingGame::Key::Left);
            f.tick();
        }
        while (f.t().lureTop >= 1850)
            f.press(TrollingGame::Key::Left);
        f.press(TrollingGame::Key::Ctrl);
        QCOMPARE(finnish(f.t().lista), QStringList{QStringLiteral("Siika - 100g")});
        QCOMPARE(f.s().records.holder[1], QStringLiteral("Kuhamo"));
        // A briefcase landed at the boat pays 50 mk into the copy.
        f.t().lureVisible = true;
        f.t().lureLeft = 1200;
        f.t().lureTop = 1800;
        f.t().barMode = BarMode::Cast;
        f.t().fishVisible = true;
        f.t().fishClass = TrollingState::kBriefcase;
        f.press(TrollingGame::Key::Ctrl);
        QCOMPARE(f.s().raha, 371.0);
        // Then a line that breaks: the lure, the weight and the line are gone from the copy.
        f.press(TrollingGame::Key::Right);
        while (f.t().flying)
            f.tick();
        f.t().fishOn = true;
        f.t().fightValue = 5;
        f.t().castLength = 20;
        f.t().bar = 100;
        f.t().gaugeVisible = false;
        f.tick();
        QVERIFY(!f.s().box.at(Slot::P1));
        QCOMPARE(f.s().siima1Tag, 0);

        f.act([&] { TrollingGame(*f.game).pressPois(); });
        QVERIFY(f.s().hubVisible);
        // The player's own game: the records and the installation's file untouched, the same
        // save to the byte.
        QCOMPARE(f.readFile(QStringLiteral("Enkat.dat")), records);
        QCOMPARE(f.readFile(QStringLiteral("Tallessa.dat")), kept);
        QCOMPARE(f.save(QStringLiteral("B.kuh")), before);
        QCOMPARE(f.s().raha, 321.0);
        QCOMPARE(f.s().box.at(Slot::P1), Holder(Item::Kumikala));
        QCOMPARE(f.s().box.uses(Slot::P6), 2);
        QCOMPARE(f.s().siima1Tag, 1);
        QCOMPARE(f.s().records.weight[0], 0.5);
        QCOMPARE(f.s().records.weight[1], 0.0);
        QVERIFY(f.t().lista.isEmpty());
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
