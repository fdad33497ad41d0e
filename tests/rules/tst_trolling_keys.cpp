// The keys of the trolling scene: charging, casting, reeling, lifting and landing, and what a
// landing records.
#include "support/TrollingFixture.h"

#include <QTest>

// Each slot presses keys on a fresh TrollingFixture and checks the resulting state. rnd.drawn and
// an empty queue show how many random draws each key consumed.
class TestTrollingKeys : public QObject
{
    Q_OBJECT

private slots:
    // Right with no lure gives the kNoLure message and no cast. The hidden net shows that part of
    // the key handling runs before the lure check.
    void noLureRefusesEveryKey()
    {
        TrollingFixture f;
        f.t().viehe.reset();
        f.t().netVisible = true;
        f.press(Key::Right);
        QCOMPARE(f.dialogs.messages, QStringList{TrollingGame::kNoLure});
        QVERIFY(!f.t().lureVisible);
        QCOMPARE(f.t().barMode, BarMode::Rest);
        // The key's first chores still ran.
        QVERIFY(!f.t().netVisible);
    }

    // Once the timers stop, keys are ignored entirely. Not even the no-lure message appears, the
    // lure keeps its 5000 position and nothing is drawn.
    void keysDoNothingOnceTheClockHasStopped()
    {
        TrollingFixture f;
        f.fishing(5000, 300);
        f.t().timersRunning = false;
        f.t().viehe.reset();
        f.press(Key::Right);
        f.press(Key::Left);
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.t().lureLeft, 5000.0);
        QCOMPARE(f.rnd.drawn, 0);
    }

    // Rows fit power = 5 × vir − 20 + (2300 − bar), plus 20 for a cigarette and 100 for Valkovaha
    // or Rautasuli. Speeds are speedY = power / 25 and speedX = power / 10 with fractions dropped,
    // so 2580 gives 103 and 258. Bar 480 still counts: 1080 + 1820 = 2900. Overcharged bars of 300
    // and 50 give power = bar + 1700 whatever vir, cigarette or name, with speedY = power / 20 and
    // speedX = power × 0.03 (1750 gives 87 and 52), and they play vittu.wav.
    void castPower_data()
    {
        QTest::addColumn<double>("bar");
        QTest::addColumn<int>("vir");
        QTest::addColumn<bool>("smoking");
        QTest::addColumn<QString>("nimi");
        QTest::addColumn<double>("power");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("sound");
        QTest::newRow("from rest") << 2300.0 << 220 << false << "Kuhamo" << 1080.0 << 43 << 108 << "heitto.wav";
        QTest::newRow("charged") << 800.0 << 220 << false << "Kuhamo" << 2580.0 << 103 << 258 << "heitto.wav";
        QTest::newRow("charged, pilkki") << 800.0 << 130 << false << "Kuhamo" << 2130.0 << 85 << 213 << "heitto.wav";
        QTest::newRow("cigarette +20") << 800.0 << 220 << true << "Kuhamo" << 2600.0 << 104 << 260 << "heitto.wav";
        QTest::newRow("Valkovaha +100") << 800.0 << 220 << false << "Valkovaha" << 2680.0 << 107 << 268 << "heitto.wav";
        QTest::newRow("Rautasuli and cigarette") << 800.0 << 220 << true << "Rautasuli" << 2700.0 << 108 << 270 << "heitto.wav";
        QTest::newRow("bar 480 is still a full cast") << 480.0 << 220 << false << "Kuhamo" << 2900.0 << 116 << 290 << "heitto.wav";
        QTest::newRow("overcharged 300: a lob whatever else") << 300.0 << 290 << true << "Valkovaha" << 2000.0 << 100 << 60 << "vittu.wav";
        QTest::newRow("overcharged 50") << 50.0 << 220 << false << "Kuhamo" << 1750.0 << 87 << 52 << "vittu.wav";
    }
    void castPower()
    {
        TrollingFixture f;
        GameState &s = f.s();
        TrollingState &t = f.t();
        s.aanet = true;
        QFETCH(double, bar);
        QFETCH(int, vir);
        QFETCH(bool, smoking);
        QFETCH(QString, nimi);
        t.bar = bar;
        s.vir = vir;
        t.rookiVisible = smoking;
        s.nimi = nimi;
        t.asento = 3;
        t.idleTicks = 9;
        f.press(Key::Right);

        QTEST(t.voima, "power");
        QTEST(t.speedY, "y");
        QTEST(t.speedX, "x");
        QFETCH(QString, sound);
        QCOMPARE(f.launcher.commands, QStringList{f.effect(sound)});
        // Whatever the charge, a cast leaves the same launch state, so only power and speeds
        // differ between rows.
        QCOMPARE(t.bar, 2300.0);
        QCOMPARE(t.lureTop, 1500.0);
        QCOMPARE(t.lureLeft, 1200.0);
        QVERIFY(t.lureVisible && t.flying);
        QCOMPARE(t.barMode, BarMode::Cast);
        QVERIFY(!t.pakkiVisible);
        QCOMPARE(t.asento, 1);
        QCOMPARE(t.idleTicks, 0);
        QCOMPARE(f.rnd.drawn, 0);
    }

    // While Ctrl is held every key beeps, and Ctrl alone beeps without touching the bar. Left with
    // Ctrl held still starts charging and clears idleTicks. A further plain Left neither beeps nor
    // casts.
    void leftChargesAndCtrlBeeps()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        t.idleTicks = 5;
        f.press(Key::Ctrl, TrollingGame::CtrlHeld);
        QCOMPARE(f.dialogs.beeps, 1);
        QCOMPARE(t.barMode, BarMode::Rest);
        f.press(Key::Left, TrollingGame::CtrlHeld);
        QCOMPARE(f.dialogs.beeps, 2);
        QCOMPARE(t.barMode, BarMode::Charging);
        QCOMPARE(t.idleTicks, 0);
        QVERIFY(!t.lureVisible);
        f.press(Key::Left);
        QCOMPARE(f.dialogs.beeps, 2);
        QVERIFY(!t.lureVisible);
    }

    // Left right after a cast takes it back: the lure is hidden, pakki returns and the bar rests.
    // One tahna portion is still spent (2 to 1), and nothing is drawn.
    void cancelInTheFirstMoment()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        t.tahnaVisible = true;
        t.tahnaPortions = 2;
        f.press(Key::Right);
        QVERIFY(t.lureVisible && t.flying);
        f.press(Key::Left);
        QVERIFY(!t.lureVisible && !t.flying);
        QCOMPARE(t.barMode, BarMode::Rest);
        QVERIFY(t.pakkiVisible);
        QCOMPARE(t.tahnaPortions, 1);
        QVERIFY(t.lista.isEmpty());
        QCOMPARE(f.rnd.drawn, 0);
    }

    // A second Right before any tick recasts from the bar already reset to 2300, so power drops
    // from 2580 to 1080. After one tick the lure is in flight, and both keys are ignored.
    void secondRightCastsAgainAndFlightBlocksKeys()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        t.bar = 800;
        f.press(Key::Right);
        QCOMPARE(t.voima, 2580.0);
        f.press(Key::Right);
        QCOMPARE(t.voima, 1080.0);
        QCOMPARE(t.speedX, 108);

        f.tick();
        QVERIFY(t.lureLeft > 1230);
        const double left = t.lureLeft;
        const double top = t.lureTop;
        f.press(Key::Right);
        f.press(Key::Left);
        QCOMPARE(t.voima, 1080.0);
        QCOMPARE(t.barMode, BarMode::Cast);
        QCOMPARE(t.lureLeft, left);
        QCOMPARE(t.lureTop, top);
        QVERIFY(t.flying);
    }

    // Reeling starts with Right and then alternates keys. Left before that, or a repeated Right,
    // changes nothing. Each accepted step moves the lure 220 left, switches asento and the angler
    // picture between 4 and 1, and lifts a sinking lure 25.
    void reelingAlternatesStartingWithRight()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.fishing(5000, 325);

        f.press(Key::Left);
        f.press(Key::Left);
        QCOMPARE(t.lureLeft, 5000.0);
        QCOMPARE(t.depth, 325);
        QCOMPARE(f.rnd.drawn, 0);

        t.idleTicks = 7;
        f.draws({0.99, 0.5, 0.5}); // no bite; class; depth 300 adds a draw
        f.press(Key::Right);
        QCOMPARE(t.lureLeft, 4780.0);
        QCOMPARE(t.asento, 4);
        QCOMPARE(t.anglerPicture, 4);
        QCOMPARE(t.depth, 300);
        QCOMPARE(t.idleTicks, 0);
        QCOMPARE(f.rnd.drawn, 3);
        QVERIFY(!t.fishOn);

        f.press(Key::Right);
        QCOMPARE(t.lureLeft, 4780.0);
        QCOMPARE(f.rnd.drawn, 3);

        // Only the bite and class draws are queued here, because the step to 275 takes no depth
        // draw (5 = 3 + 2).
        f.draws({0.99, 0.5});
        f.press(Key::Left);
        QCOMPARE(t.lureLeft, 4560.0);
        QCOMPARE(t.asento, 1);
        QCOMPARE(t.anglerPicture, 1);
        QCOMPARE(t.depth, 275);
        QCOMPARE(f.rnd.drawn, 5);
    }

    // The base step is 220. A cigarette adds 30 and Valkovaha or Rautasuli adds 100, so together
    // 1900 falls to 1550. The name match is case-sensitive.
    void reelBonusLengthensTheStep_data()
    {
        QTest::addColumn<bool>("smoking");
        QTest::addColumn<QString>("nimi");
        QTest::addColumn<double>("left");
        QTest::newRow("plain") << false << "Kuhamo" << 1680.0;
        QTest::newRow("cigarette") << true << "Kuhamo" << 1650.0;
        QTest::newRow("Valkovaha") << false << "Valkovaha" << 1580.0;
        QTest::newRow("Rautasuli smoking") << true << "Rautasuli" << 1550.0;
        QTest::newRow("a name alike is no strength name") << false << "valkovaha" << 1680.0;
    }
    void reelBonusLengthensTheStep()
    {
        TrollingFixture f;
        QFETCH(bool, smoking);
        QFETCH(QString, nimi);
        f.t().rookiVisible = smoking;
        f.s().nimi = nimi;
        f.fishing(1900, 100);
        f.press(Key::Right);
        QTEST(f.t().lureLeft, "left");
    }

    // With a fish on and the gauge hidden, a step costs the bar 55 (2300 to 2245) and still moves
    // the lure 220. The class stays 6 and only the bite score is drawn. The repeated Right is
    // refused.
    void tensionRisesOnlyWithACrank()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.fishing(5000, 300);
        t.gaugeVisible = false;
        t.fishOn = true;
        t.fishClass = 6;
        t.fightValue = 25;
        t.bar = 2300;
        // The bite score is drawn, then the fish on the line stops the draw.
        f.draws({0.0});
        f.press(Key::Right);
        QCOMPARE(t.bar, 2245.0);
        QCOMPARE(t.lureLeft, 4780.0);
        QCOMPARE(t.fishClass, 6);
        QCOMPARE(f.rnd.drawn, 1);

        f.press(Key::Right);
        QCOMPARE(t.bar, 2245.0);
        QCOMPARE(t.lureLeft, 4780.0);
        QCOMPARE(f.rnd.drawn, 1);
    }

    // A sinking lure rises 25 and a diving lure sinks 25. A shown weight adds its painoTag (4
    // light, 6 heavy) downward. Depth 0 stays, but 10 goes to -15. A diving lure at 860 stays,
    // while one at 859 still takes its full step: 859 + 25 + 6 = 890.
    void depthWhileReeling_data()
    {
        QTest::addColumn<int>("diving");
        QTest::addColumn<Holder>("weight");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("after");
        const Holder none;
        QTest::newRow("sinking lure rises 25") << 0 << none << 300 << 275;
        QTest::newRow("light sinker holds it 4 deeper") << 0 << Holder(Item::Kevytpaino) << 300 << 279;
        QTest::newRow("at the surface it stays") << 0 << none << 0 << 0;
        QTest::newRow("a step can leave it above the surface") << 0 << none << 10 << -15;
        QTest::newRow("diving lure dives 25") << 1 << none << 800 << 825;
        QTest::newRow("dives past 860 from just above it") << 1 << Holder(Item::Raskaspaino) << 859 << 890;
        QTest::newRow("no deeper than 860") << 1 << none << 860 << 860;
    }
    void depthWhileReeling()
    {
        TrollingFixture f;
        QFETCH(int, diving);
        QFETCH(Holder, weight);
        QFETCH(int, depth);
        TrollingState &t = f.t();
        t.syvyysTag = diving;
        t.paino = weight;
        t.painoVisible = bool(weight);
        t.painoTag = weight == Item::Kevytpaino ? 4 : weight == Item::Raskaspaino ? 6 : 0;
        // Close in: no bite draws.
        f.fishing(1900, depth);
        f.press(Key::Right);
        QTEST(t.depth, "after");
        QCOMPARE(f.rnd.drawn, 0);
    }

    // A painoTag set while the weight is hidden is cleared to 0 on the step, so the lure rises the
    // plain 25.
    void aHiddenWeightSinksNothing()
    {
        TrollingFixture f;
        f.t().painoTag = 6;
        f.t().painoVisible = false;
        f.fishing(1900, 300);
        f.press(Key::Right);
        QCOMPARE(f.t().painoTag, 0);
        QCOMPARE(f.t().depth, 275);
    }

    // With the far shore at 5000 and the lure beyond it, Right only moves lureLeft by 220. Depth,
    // bar tension and bite draws are all skipped, even with a fish on.
    void overTheFarShoreTheLureOnlySlides()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        t.viehe = Item::Ahvenruohouistin;
        t.farShoreVisible = true;
        t.farShoreLeft = 5000;
        f.fishing(5800, 300);
        t.fishOn = true;
        t.fightValue = 25;
        f.press(Key::Right);
        QCOMPARE(t.lureLeft, 5580.0);
        QCOMPARE(t.bar, 2300.0);
        QCOMPARE(t.depth, 300);
        QCOMPARE(f.rnd.drawn, 0);
        // Back over the water at 5450 - 220: depth, tension and draws again.
        f.draws({0.0});
        f.press(Key::Left);
        QCOMPARE(t.lureLeft, 5360.0);
        // 5580 − 220 = 5360, and the fish costs 55 of bar as on open water.
        QCOMPARE(t.bar, 2245.0);
    }

    // With class 6 at the boat, each lift takes 88 off lureTop (2860, 2772, 2684) and switches
    // asento between 1 and 4. The first lift also pulls lureLeft to 1200, zeroes depth and hides
    // the gauge.
    void liftingAtTheBoat()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.atBoat(6, 2860);
        t.lureLeft = 1240;
        t.depth = 120;
        t.gaugeVisible = true;
        f.press(Key::Left);
        QCOMPARE(t.lureTop, 2772.0);
        QCOMPARE(t.lureLeft, 1200.0);
        QCOMPARE(t.asento, 1);
        QCOMPARE(t.depth, 0);
        QVERIFY(!t.gaugeVisible);
        // Still in the water with a fish on: the angler strains.
        QCOMPARE(t.anglerPicture, 5);

        // Ctrl in the water does nothing else.
        f.press(Key::Ctrl);
        QCOMPARE(t.lureTop, 2772.0);
        QVERIFY(t.fishVisible && t.lureVisible);
        QCOMPARE(f.rnd.drawn, 0);

        f.press(Key::Right);
        QCOMPARE(t.lureTop, 2684.0);
        QCOMPARE(t.asento, 4);
    }

    // Without a fish, the first lift from 1900 to 1812 ends the retrieve: the lure is hidden,
    // pakki is back, the bar rests and nothing is recorded.
    void liftingAnEmptyLureEndsTheRetrieve()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.fishing(1240, 0);
        t.lureTop = 1900;
        f.press(Key::Right);
        QCOMPARE(t.lureTop, 1812.0);
        QVERIFY(!t.lureVisible);
        QVERIFY(t.pakkiVisible);
        QCOMPARE(t.barMode, BarMode::Rest);
        QVERIFY(t.lista.isEmpty());
    }

    // The 1..4 draw decides a bare-handed landing: 4 loses the fish and 1 to 3 keep it. In the net
    // rows every roll holds.
    void landing_data()
    {
        QTest::addColumn<bool>("net");
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("slips");
        QTest::newRow("bare hands, 4 slips") << false << 4 << true;
        QTest::newRow("bare hands, 3 holds") << false << 3 << false;
        QTest::newRow("bare hands, 1 holds") << false << 1 << false;
        QTest::newRow("net, 1 holds") << true << 1 << false;
        QTest::newRow("net, 4 holds") << true << 4 << false;
    }
    void landing()
    {
        QFETCH(bool, net);
        QFETCH(int, r);
        QFETCH(bool, slips);
        TrollingFixture f;
        GameState &s = f.s();
        TrollingState &t = f.t();
        s.sale(Item::Haavi) = !net;
        f.atBoat(6);
        t.bar = 1500;
        t.tahnaVisible = true;
        t.tahnaPortions = 2;
        f.draws({drawing(r, 4, 1)});
        if (!slips)
            f.draws({drawing(734, 1000, 0)});
        f.press(Key::Ctrl);

        QVERIFY(f.rnd.queue.empty());
        QCOMPARE(t.netVisible, net);
        QVERIFY(!t.lureVisible && !t.fishVisible && !t.flying);
        QCOMPARE(t.barMode, BarMode::Rest);
        // A slip skips the landing's bookkeeping: no lista line, kilo 0, pakki hidden, and bar and
        // tahna unchanged. A kept fish resets the bar to 2300 and spends one portion.
        if (slips) {
            QCOMPARE(f.dialogs.messages, QStringList{TrollingGame::kFishSlipped});
            QVERIFY(t.lista.isEmpty());
            QCOMPARE(t.kilo, 0.0);
            // Straight to the last resets: button, bar and bait as they were.
            QVERIFY(!t.pakkiVisible);
            QCOMPARE(t.bar, 1500.0);
            QCOMPARE(t.tahnaPortions, 2);
        } else {
            QVERIFY(f.dialogs.messages.isEmpty());
            QCOMPARE(finnish(t.lista), QStringList{QStringLiteral("Hauki - 1234g")});
            QVERIFY(t.listaVisible);
            QCOMPARE(t.kilo, 1234.0);
            QVERIFY(t.pakkiVisible);
            QCOMPARE(t.bar, 2300.0);
            QCOMPARE(t.tahnaPortions, 1);
        }
        // The net stays until the next key.
        f.press(Key::Up);
        QVERIFY(!t.netVisible);
    }

    // After a slip, pakki stays hidden through reeling keys and a new cast. It returns only when
    // that cast is taken back with Left.
    void aDroppedFishKeepsPakkiHiddenUntilTheNextCastEnds()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.atBoat(3);
        f.draws({drawing(4, 4, 1)});
        f.press(Key::Ctrl);
        QVERIFY(!t.pakkiVisible);
        f.press(Key::Left);
        QVERIFY(!t.pakkiVisible);
        f.press(Key::Right);
        QVERIFY(!t.pakkiVisible);
        f.press(Key::Left); // takes the cast back
        QVERIFY(t.pakkiVisible);
    }

    // --- what a landing records ---

    void briefcase_data()
    {
        // m is the 1..6 draw. Values 1 to 5 find 50, 100, 200, 300 or 500 mk and 6 finds the case
        // empty. Finding money drops the fraction of 120.7, so 120 + 50 = 170, while the empty
        // case leaves 120.7.
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("money");
        QTest::newRow("50") << 1 << "Löysit salkusta 50 mk Rahaa!!" << 170.0;
        QTest::newRow("100") << 2 << "Löysit salkusta 100 mk Rahaa!!" << 220.0;
        QTest::newRow("200") << 3 << "Löysit salkusta 200 mk Rahaa!!" << 320.0;
        QTest::newRow("300") << 4 << "Löysit salkusta 300 mk Rahaa!!" << 420.0;
        QTest::newRow("500") << 5 << "Löysit salkusta 500 mk Rahaa!!" << 620.0;
        QTest::newRow("empty") << 6 << "Salkku oli tyhjä......" << 120.7;
    }
    // A briefcase at the boat has fight value 5 and is listed as 0 g. It leaves kilo, isoin and
    // the species records unchanged, and its content comes from the second draw.
    void briefcase()
    {
        QFETCH(int, m);
        TrollingFixture f;
        GameState &s = f.s();
        TrollingState &t = f.t();
        s.raha = 120.7;
        t.kilo = 500;
        t.isoin.clear();
        t.isoinTag = 0;
        const RecordTable records = s.records;
        f.atBoat(TrollingState::kBriefcase);
        QCOMPARE(t.fightValue, 5);
        f.draws({drawing(1, 4, 1), drawing(m, 6, 1)});
        f.press(Key::Ctrl);
        QVERIFY(f.rnd.queue.empty());
        QFETCH(QString, message);
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QTEST(s.raha, "money");
        QCOMPARE(finnish(t.lista), QStringList{QStringLiteral("Salkku - 0g")});
        QCOMPARE(t.kilo, 500.0);
        QCOMPARE(t.isoin, QString());
        QCOMPARE(t.isoinTag, 0.0);
        QCOMPARE(s.records.weight, records.weight);
    }

    // A weight draw of 30000 of 60000 gives 100000 g. That weight is added to kilo (1000 to
    // 101000) and becomes isoin with tag 100, the weight in kg, while the species records stay
    // unchanged.
    void kanniKalaCountsWithoutARecord()
    {
        TrollingFixture f;
        GameState &s = f.s();
        TrollingState &t = f.t();
        const RecordTable records = s.records;
        t.kilo = 1000;
        f.atBoat(27);
        f.draws({drawing(1, 4, 1), drawing(30000, 60000, 0)});
        f.press(Key::Ctrl);
        QCOMPARE(finnish(t.lista), QStringList{QStringLiteral("KänniKala - 100000g")});
        QCOMPARE(t.kilo, 101000.0);
        QCOMPARE(t.isoin, QStringLiteral("KänniKala"));
        QCOMPARE(t.isoinTag, 100.0);
        QCOMPARE(s.records.weight, records.weight);
        QCOMPARE(s.records.holder, records.holder);
    }

    // row is the record slot for the class, and classes 6 and 13 share pike row 9. Records are
    // kept in kg, so 1234 g is 1.234, and only a strictly heavier fish takes the record.
    void speciesRecords_data()
    {
        QTest::addColumn<int>("fishClass");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("record");
        QTest::addColumn<int>("grams");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("taken");
        QTest::newRow("heavier pike") << 6 << 9 << 1.233 << 1234 << "Hauki - 1234g" << true;
        QTest::newRow("equal pike keeps the record") << 6 << 9 << 1.234 << 1234 << "Hauki - 1234g" << false;
        QTest::newRow("a pike of another class, same row") << 13 << 9 << 2.5 << 2600 << "Hauki - 2600g" << true;
        QTest::newRow("JärviTaimen") << 14 << 7 << 3.0 << 3500 << "JärviTaimen - 3500g" << true;
        QTest::newRow("MeriLohi of class 20") << 20 << 11 << 30.0 << 21999 << "MeriLohi - 21999g" << false;
        QTest::newRow("roach over no record") << 1 << 0 << 0.0 << 10 << "Särki - 10g" << true;
    }
    void speciesRecords()
    {
        QFETCH(int, fishClass);
        QFETCH(int, row);
        QFETCH(double, record);
        QFETCH(int, grams);
        QFETCH(bool, taken);
        TrollingFixture f;
        GameState &s = f.s();
        s.nimi = QStringLiteral("Kalle");
        s.records.weight[size_t(row)] = record;
        s.records.holder[size_t(row)] = QStringLiteral("Vanha");
        const TrollingGame::FishClass *fc = TrollingGame::fishClass(fishClass);
        f.atBoat(fishClass);
        // The weight draw is grams minus the class's base over its span, so the fish weighs
        // exactly grams. Landing roll 2 holds even bare-handed.
        f.draws({drawing(2, 4, 1), drawing(grams - fc->baseGrams, fc->spanGrams, 0)});
        f.press(Key::Ctrl);
        QFETCH(QString, line);
        QCOMPARE(finnish(f.t().lista), QStringList{line});
        QCOMPARE(s.records.weight[size_t(row)], taken ? grams / 1000.0 : record);
        QCOMPARE(s.records.holder[size_t(row)], taken ? QStringLiteral("Kalle") : QStringLiteral("Vanha"));
    }

    // isoin changes only for a strictly heavier fish: 1234 g ties 1.234 and keeps Ahven, while
    // 1235 g wins. Both fish still go into lista and kilo, 1234 + 1235 = 2469.
    void biggestFishStrictlyHeavier()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        t.isoin = QStringLiteral("Ahven");
        t.isoinTag = 1.234;
        f.atBoat(6);
        f.draws({drawing(1, 4, 1), drawing(734, 1000, 0)});
        f.press(Key::Ctrl);
        QCOMPARE(t.isoin, QStringLiteral("Ahven"));

        f.atBoat(6);
        f.draws({drawing(1, 4, 1), drawing(735, 1000, 0)});
        f.press(Key::Ctrl);
        QCOMPARE(t.isoin, QStringLiteral("Hauki"));
        QCOMPARE(t.isoinTag, 1.235);
        QCOMPARE(finnish(t.lista), (QStringList{"Hauki - 1234g", "Hauki - 1235g"}));
        QCOMPARE(t.kilo, 2469.0);
    }
};

QTEST_GUILESS_MAIN(TestTrollingKeys)
#include "tst_trolling_keys.moc"
