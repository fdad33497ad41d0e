// The practice pond: the real trolling rules on a copy of the game, at no cost, with no clock
// running down and no results, and the player's own game back exactly as it was afterwards.
#include "competition/Practice.h"
#include "competition/TrollingCompetition.h"
#include "core/Measured.h"
#include "gear/Catalogue.h"
#include "gear/TackleBox.h"
#include "hub/Hub.h"
#include "hub/Records.h"
#include "hub/SaveGames.h"
#include "hub/Settings.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"

#include <QTest>

namespace {

// Every draw the same: lowest by default (a reel step out in the water always bites), or highest
// when nothing should bite.
class SteadyRnd : public Rnd
{
public:
    double next() override { return value; }
    double value = 0.0;
};

// A game with some of everything a round could touch: money, a series under way, gear, a bait,
// records, the shop open; played through Game::act with the hub's watch, as the program does.
struct Pond : GameFixture
{
    Pond()
    {
        game = std::make_unique<Game>(dir.path(), dialogs, launcher, steady);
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

    // Rigs the first lure of the box, casts it out and waits until it lies in the water.
    void castOut(Slot lure = Slot::P1)
    {
        act([&] { TackleBox(*game).click(lure); });
        press(TrollingGame::Key::Left);
        tick(4);
        press(TrollingGame::Key::Right);
        while (t().flying)
            tick();
        QVERIFY(t().lureVisible);
    }

    SteadyRnd steady;
};

} // namespace

class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    void withoutGearTheStarterRigIsLent_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("reel") << "reel";
        QTest::newRow("line") << "line";
        QTest::newRow("lures") << "lures";
        QTest::newRow("everything") << "everything";
    }
    void withoutGearTheStarterRigIsLent()
    {
        QFETCH(QString, missing);
        Pond f;
        const bool all = missing == "everything";
        if (missing == "reel" || all)
            f.s().vir = 0;
        if (missing == "line" || all)
            f.s().siima1Tag = 0;
        if (missing == "lures")
            for (Slot slot : kLureSlots)
                f.s().box.at(slot).reset();
        if (all)
            f.s().box = TackleBoxState();
        const GameState own = f.s();
        QVERIFY(!Practice(*f.game).lentGear());

        QVERIFY(f.start(QStringLiteral("Kaisla Järvi")));
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(Practice(*f.game).lentGear());
        // Only what he lacks: his own reel, line, lures, weight and bait stay as they are.
        const GameState &s = f.s();
        QCOMPARE(s.vir, own.vir ? own.vir : Catalogue::reelPower(Item::Umpikela));
        QCOMPARE(s.siima1Tag, own.siima1Tag ? own.siima1Tag : Catalogue::lineKind(Item::Normaalisiima));
        const bool lures = missing == "lures" || all;
        QCOMPARE(s.box.at(Slot::P1), lures ? Holder(Item::Vetovaappu) : own.box.at(Slot::P1));
        QCOMPARE(s.box.at(Slot::P2), lures ? Holder(Item::Vetovaappu) : own.box.at(Slot::P2));
        QCOMPARE(s.box.at(Slot::P3), Holder());
        QCOMPARE(s.box.at(Slot::P8), Holder(Item::Raskaspaino));
        QCOMPARE(s.box.at(Slot::P10), all ? Holder(Item::Raskaspaino) : Holder());
        QCOMPARE(s.box.at(Slot::P6), Holder(Item::Punatahna));
        QCOMPARE(s.box.uses(Slot::P6), all ? Catalogue::uses(Item::Punatahna) : 2);
        QCOMPARE(s.box.at(Slot::P7), Holder());
        QCOMPARE(s.raha, own.raha);

        // The lent lure goes on the line and out into the water like his own.
        const Holder first = s.box.at(Slot::P1);
        f.castOut();
        QCOMPARE(f.t().viehe, first);

        // Nothing lent stays: his game as it was, without the gear.
        f.act([&] { TrollingGame(*f.game).pressPois(); });
        QVERIFY(!Practice(*f.game).running());
        QVERIFY(!Practice(*f.game).lentGear());
        QCOMPARE(f.s().vir, own.vir);
        QCOMPARE(f.s().siima1Tag, own.siima1Tag);
        for (int i = 0; i < kSlotCount; ++i)
            QCOMPARE(f.s().box.contents[size_t(i)], own.box.contents[size_t(i)]);
    }

    void aPlayerWithHisOwnGearBorrowsNothing()
    {
        Pond f;
        const TackleBoxState box = f.s().box;
        QVERIFY(f.start());
        QVERIFY(!Practice(*f.game).lentGear());
        QCOMPARE(f.s().vir, 220);
        QCOMPARE(f.s().siima1Tag, 1);
        for (int i = 0; i < kSlotCount; ++i)
            QCOMPARE(f.s().box.contents[size_t(i)], box.contents[size_t(i)]);
    }

    // The crank rate: cranks a second while reeling, counted from the cranks that follow another
    // within a second. `gaps` are the animation ticks before each crank.
    void theCrankRateIsToldAtTheEnd_data()
    {
        QTest::addColumn<int>("hidas");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<double>("rate");
        const auto times = [](int n, int gap) { return QList<int>(n, gap); };
        QTest::newRow("Etana, every other tick") << 0 << times(24, 2) << 5.0;
        QTest::newRow("Normaali, every tenth tick") << 2 << times(24, 10) << 5.0;
        QTest::newRow("Turbo!, seven a second") << 4 << times(24, 143) << 1000.0 / 143;
        QTest::newRow("a pause is not slowness") << 2 << times(12, 10) + QList<int>{200} + times(12, 10) << 5.0;
        // At Etana a quick hand cranks twice within one tick now and then.
        QList<int> quick;
        for (int i = 0; i < 24; ++i)
            quick << (i % 2 == 0 ? 1 : 0);
        QTest::newRow("Etana, faster than the ticks") << 0 << quick << 23 / 1.1;
        QTest::newRow("too few cranks to tell") << 2 << times(Practice::kFewestCranks, 10) << 0.0;
        QTest::newRow("only slow cranks") << 2 << times(30, 51) << 0.0;
    }
    void theCrankRateIsToldAtTheEnd()
    {
        QFETCH(int, hidas);
        QFETCH(QList<int>, gaps);
        QFETCH(double, rate);
        Pond f;
        f.s().hidas = hidas;
        QVERIFY(f.start(QStringLiteral("Kaisla Järvi")));
        // A slow reel, a wobbler that rises at rest and nothing biting: the lure stays out for
        // every crank.
        f.s().vir = 5;
        f.castOut(Slot::P2);
        f.steady.value = 0.999;
        for (int gap : gaps) {
            f.tick(gap);
            f.press(f.t().asento == 1 ? TrollingGame::Key::Right : TrollingGame::Key::Left);
        }
        QVERIFY(f.t().lureVisible && !f.t().fishOn);
        QCOMPARE(Practice::crankRate(f.t()), rate);

        f.act([&] { TrollingGame(*f.game).pressPois(); });
        QVERIFY(!Practice(*f.game).running());
        if (rate == 0) {
            QVERIFY(f.dialogs.messages.isEmpty());
            return;
        }
        // The pace that suits him, with what the newcomer caught there at about his rate.
        const Measured::Fit fit = Measured::suitedPace(rate);
        const auto shown = [](double value) { return QString::number(std::round(value * 10) / 10).replace('.', ','); };
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("Kelasit noin %1 kertaa sekunnissa. Sille tahdille sopii nopeus %2: noin %3 "
                                            "kertaa sekunnissa kelaava aloittelija sai sillä keskimäärin %4 kg kisassa. "
                                            "Nopeuden voi vaihtaa Säädöt-paneelista.")
                                 .arg(shown(rate), Settings::speedName(fit.hidas), shown(fit.keysPerSecond),
                                      shown(fit.kgPerCompetition))});
    }

    void aCompetitionCountsNoCranks()
    {
        Pond f;
        f.s().kalakorttiTag = 1;
        f.act([&] { TrollingCompetition(*f.game).start(); });
        QVERIFY(f.s().trollingVisible);
        f.castOut();
        f.steady.value = 0.999;
        for (int i = 0; i < 20; ++i) {
            f.tick(5);
            f.press(f.t().asento == 1 ? TrollingGame::Key::Right : TrollingGame::Key::Left);
        }
        QCOMPARE(f.t().cranks.cranks, 0);
        QCOMPARE(Practice::crankRate(f.t()), 0.0);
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
