// The animation tick: the wind-up, the flight and splash, sinking and snags, the fish's pull, the
// tension and the line.
#include "support/TrollingFixture.h"

#include <QTest>

// Registering Holder and Item makes them usable as data columns for QFETCH and QTEST.
Q_DECLARE_METATYPE(Holder)
Q_DECLARE_METATYPE(Item)

namespace {
// The lure falls into the water at `left` on the next tick, from above the snag height.
void splashNextTick(TrollingFixture &f, double left)
{
    // With speedX at 0 the lure keeps its left position, so the splash lands at `left`. barMode
    // Cast matches a cast in flight.
    TrollingState &t = f.t();
    t.lureVisible = true;
    t.flying = true;
    t.barMode = BarMode::Cast;
    t.lureLeft = left;
    t.lureTop = 2700;
    t.speedX = 0;
    t.speedY = -150;
}
} // namespace

// Each test drives TrollingGame one animation tick at a time through f.tick(), and key presses
// through f.press().
class TestTrollingTick : public QObject
{
    Q_OBJECT

private slots:
    // At the tested points: bar 2000 gives pose 1, bars 1001 to 1999 give 2, and 999 gives 3. Bars
    // of 1000 and 0 keep the old pose. A lure in the water (top 2860) or a fish at the boat also
    // keeps it.
    void poseFollowsTheBar_data()
    {
        QTest::addColumn<double>("bar");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("fishAtBoat");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("2000") << 2000.0 << 1920.0 << false << 3 << 1;
        QTest::newRow("1999") << 1999.0 << 1920.0 << false << 1 << 2;
        QTest::newRow("1001") << 1001.0 << 1920.0 << false << 1 << 2;
        QTest::newRow("1000 keeps the pose") << 1000.0 << 1920.0 << false << 1 << 1;
        QTest::newRow("999") << 999.0 << 1920.0 << false << 1 << 3;
        QTest::newRow("0 keeps the pose") << 0.0 << 1920.0 << false << 2 << 2;
        QTest::newRow("lure in the water") << 500.0 << 2860.0 << false << 4 << 4;
        QTest::newRow("fish at the boat") << 500.0 << 1800.0 << true << 4 << 4;
    }
    void poseFollowsTheBar()
    {
        QFETCH(double, bar);
        QFETCH(double, top);
        QFETCH(bool, fishAtBoat);
        QFETCH(int, before);
        TrollingFixture f;
        TrollingState &t = f.t();
        t.bar = bar;
        t.lureTop = top;
        t.fishVisible = fishAtBoat;
        t.asento = before;
        // anglerPicture starts at 7, so each row proves that the tick copies the pose into the
        // picture, including the rows where the pose itself is unchanged.
        t.anglerPicture = 7;
        f.tick();
        QTEST(t.asento, "after");
        QTEST(t.anglerPicture, "after");
    }

    // Left starts the wind-up from 2300, and the bar falls 150 per tick: 2300 - 15 × 150 = 50. The
    // sixteenth tick would go below zero, so the wind-up is lost instead and the bar is back at
    // rest.
    void overchargingLosesTheWindUpOnTheSixteenthTick()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.press(Key::Left);
        f.tick(15);
        QCOMPARE(t.bar, 50.0);
        QCOMPARE(t.barMode, BarMode::Charging);
        QCOMPARE(t.asento, 3);
        f.tick();
        QCOMPARE(t.bar, 2300.0);
        QCOMPARE(t.barMode, BarMode::Rest);
        // Right now casts from rest: a weak cast.
        f.press(Key::Right);
        // A cast from rest has strength 1080.
        QCOMPARE(t.voima, 1080.0);
    }

    // A cast with Right flies for 38 ticks and lands on the 39th at 3852, which gives castLength
    // 4. The throw sound and the splash sound play in that order, and the depth readout shows only
    // with luotainTag 1.
    void flightAndSplash()
    {
        for (const int sonar : {0, 1}) {
            TrollingFixture f;
            TrollingState &t = f.t();
            f.s().aanet = true;
            f.s().luotainTag = sonar;
            f.press(Key::Right);
            f.tick(38);
            QVERIFY(t.flying);
            QVERIFY(!t.gaugeVisible);
            f.tick();
            QVERIFY(!t.flying);
            QCOMPARE(t.lureLeft, 3852.0);
            QCOMPARE(t.lureTop, 2860.0);
            QCOMPARE(t.castLength, 4);
            QCOMPARE(t.idleTicks, 0);
            QVERIFY(t.gaugeVisible);
            QCOMPARE(t.depthVisible, sonar == 1);
            QCOMPARE(f.launcher.commands, (QStringList{f.effect("heitto.wav"), f.effect("blumps.wav")}));
            // Fishing: it sinks from here on.
            f.tick();
            // After the splash, each tick sinks the lure 10 while its left position stays the
            // same.
            QCOMPARE(t.depth, 10);
            QCOMPARE(t.lureLeft, 3852.0);
        }
    }

    // A splash at 5600, beyond a far shore starting at 5100, plays no sound and still counts
    // castLength 6. The next tick snags it with the two lureLost draws (jäähä, line kept) and
    // empties the P2 slot that held the lure.
    void aSplashOnTheFarShoreIsSilentAndLosesTheLure()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.s().aanet = true;
        f.s().box.at(Slot::P2) = Item::Kumikala;
        t.farShoreVisible = true;
        t.farShoreLeft = 5100;
        splashNextTick(f, 5600);
        f.tick();
        QVERIFY(!t.flying);
        QVERIFY(t.lureVisible);
        QVERIFY(t.gaugeVisible);
        QCOMPARE(t.castLength, 6);
        QVERIFY(f.launcher.commands.isEmpty());

        f.draws({drawing(1, 2, 1), drawing(2, 2, 1)});
        f.tick();
        QVERIFY(!t.lureVisible);
        QVERIFY(!t.viehe);
        QVERIFY(!f.s().box.at(Slot::P2));
        QCOMPARE(f.launcher.commands, QStringList{f.effect("jäähä.wav")});
    }

    // The weed lures (the ruohouistin items) never snag. Every other lure is lost on the far shore
    // or on the bottom.
    void snags_data()
    {
        QTest::addColumn<Item>("lure");
        QTest::addColumn<bool>("weed");
        QTest::newRow("kumikala") << Item::Kumikala << false;
        QTest::newRow("ongenkoukku") << Item::Ongenkoukku << false;
        QTest::newRow("ahvenruohouistin") << Item::Ahvenruohouistin << true;
        QTest::newRow("sinipunaruohouistin") << Item::Sinipunaruohouistin << true;
        QTest::newRow("värikäsruohouistin") << Item::Varikasruohouistin << true;
    }
    void snags()
    {
        QFETCH(Item, lure);
        QFETCH(bool, weed);
        {
            // On the far shore.
            TrollingFixture f;
            f.t().viehe = lure;
            f.t().farShoreVisible = true;
            f.t().farShoreLeft = 5000;
            f.fishing(5600, 0);
            if (!weed)
                f.draws({0.5, 0.5});
            f.tick();
            QCOMPARE(f.t().lureVisible, weed);
            // rnd.drawn counts the draws consumed: 0 for weed lures and 2 for a snag's lureLost.
            QCOMPARE(f.rnd.drawn, weed ? 0 : 2);
        }
        {
            // On the bottom.
            TrollingFixture f;
            f.t().viehe = lure;
            // A lure at depth 895 sinks past the bottom on this tick. A weed lure stops at 900,
            // and the other lures snag.
            f.fishing(4000, 895);
            f.t().idleTicks = 0;
            if (!weed)
                f.draws({0.5, 0.5});
            f.tick();
            QCOMPARE(f.t().lureVisible, weed);
            if (weed) // it rests on the bottom
                QCOMPARE(f.t().depth, 900);
        }
    }

    // The splash sets idleTicks to 0. The next tick lays the lure on the surface, and later ticks
    // sink it 10 each.
    void aWeedLureOnTheFarShoreLiesOnTheSurfaceOnlyAfterTheSplash()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        t.viehe = Item::Varikasruohouistin;
        t.farShoreVisible = true;
        t.farShoreLeft = 5000;
        f.fishing(6500, 0);
        splashNextTick(f, 6500);
        t.depth = 40;
        f.tick();
        QVERIFY(!t.flying);
        QCOMPARE(t.idleTicks, 0);
        // The splash set the idle count to 0: the next tick lays it on the surface.
        t.depth = 40;
        f.tick();
        QCOMPARE(t.depth, 0);
        // Later ticks, idle count above 0, let it sink; cranks over the shore slide it back
        // without touching the depth or the idle count.
        for (int i = 0; i < 4; ++i) {
            f.tick(3);
            QCOMPARE(t.depth, 30 * (i + 1));
            f.press(i % 2 ? Key::Left : Key::Right);
            QCOMPARE(t.depth, 30 * (i + 1));
        }
        QCOMPARE(t.lureLeft, 5620.0);
        QCOMPARE(f.rnd.drawn, 0);
    }

    // Here a Right press from 5620 consumes two draws and zeroes idleTicks, and the following tick
    // sinks the lure from 0 to 10 while it stays visible.
    void aWeedLureComesBackOverTheWaterAndFishes()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        t.viehe = Item::Varikasruohouistin;
        t.farShoreVisible = true;
        t.farShoreLeft = 5000;
        f.fishing(5620, 0);
        t.asento = 1;
        t.idleTicks = 3;
        f.draws({0.99, 0.5});
        f.press(Key::Right);
        QCOMPARE(t.lureLeft, 5400.0);
        QCOMPARE(f.rnd.drawn, 2);
        QCOMPARE(t.idleTicks, 0);
        f.tick();
        QCOMPARE(t.depth, 10);
        QVERIFY(t.lureVisible);
    }

    // The splash position sets castLength, and a fish on the line escapes once the lure's left
    // passes castLength × 1000 after the pull. With length 2: 1990 + 15 = 2005 escapes, while 1980
    // + 15 = 1995 holds.
    void castLengthAndEscape_data()
    {
        QTest::addColumn<double>("splashLeft");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("fishLeft");   // the lure's Left before the pull of 15
        QTest::addColumn<bool>("escapes");
        QTest::newRow("3000 gives 2: gone beyond 2000") << 3000.0 << 2 << 1990.0 << true;
        QTest::newRow("3000: 1995 still on") << 3000.0 << 2 << 1980.0 << false;
        QTest::newRow("6000 gives 7: gone beyond 7000") << 6000.0 << 7 << 6990.0 << true;
        QTest::newRow("1747 gives 1: gone beyond 1000") << 1747.0 << 1 << 1300.0 << true;
    }
    void castLengthAndEscape()
    {
        QFETCH(double, splashLeft);
        QFETCH(double, fishLeft);
        QFETCH(bool, escapes);
        TrollingFixture f;
        TrollingState &t = f.t();
        splashNextTick(f, splashLeft);
        f.tick();
        QTEST(t.castLength, "length");

        t.fishOn = true;
        t.gaugeVisible = false;
        t.fightValue = 15;
        t.fishClass = 4;
        t.lureLeft = fishLeft;
        t.tahnaVisible = true;
        t.tahnaPortions = 2;
        t.depth = 200;
        // An escape returns the gauge, zeroes fightValue and wears the bait from 2 to 1. A fish
        // that holds pulls the lure 15 without touching the bait.
        f.tick();
        QCOMPARE(t.lureLeft, fishLeft + 15);
        QCOMPARE(t.fishOn, !escapes);
        QCOMPARE(t.gaugeVisible, escapes);
        QCOMPARE(t.fightValue, escapes ? 0 : 15);
        QCOMPARE(t.tahnaPortions, escapes ? 1 : 2);
        QVERIFY(t.lureVisible);
        // The tick ended there: nothing sank, the bar did not recover.
        QCOMPARE(t.depth, 200);
        // A fish that holds raises the bar by the fight value of 15, as lineBreaks does with 25.
        // An escape leaves the bar at 2300.
        QCOMPARE(t.bar, escapes ? 2300.0 : 2315.0);
    }

    // Per tick the lure sinks 10 plus painoTag, even with no weight attached. The float holds the
    // depth still. A diver (syvyysTag 1) rises 10 minus painoTag and stays at 0 once it reaches
    // the surface.
    void sinkingAndRising_data()
    {
        QTest::addColumn<int>("diving");
        QTest::addColumn<Holder>("weight");
        QTest::addColumn<int>("modifier");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("after");
        const Holder none;
        QTest::newRow("sinks 10") << 0 << none << 0 << 300 << 310;
        QTest::newRow("light sinker 14") << 0 << Holder(Item::Kevytpaino) << 4 << 300 << 314;
        QTest::newRow("heavy sinker 16") << 0 << Holder(Item::Raskaspaino) << 6 << 300 << 316;
        QTest::newRow("the float holds it") << 0 << Holder(Item::Heittokoho) << 0 << 300 << 300;
        QTest::newRow("a taken-off weight still 11") << 0 << none << 1 << 300 << 311;
        QTest::newRow("diver rises 10") << 1 << none << 0 << 300 << 290;
        QTest::newRow("diver with heavy sinker rises 4") << 1 << Holder(Item::Raskaspaino) << 6 << 300 << 296;
        QTest::newRow("diver at the surface stays") << 1 << none << 0 << 0 << 0;
    }
    void sinkingAndRising()
    {
        QFETCH(int, diving);
        QFETCH(Holder, weight);
        QFETCH(int, modifier);
        QFETCH(int, depth);
        TrollingFixture f;
        TrollingState &t = f.t();
        t.syvyysTag = diving;
        t.paino = weight;
        t.painoVisible = bool(weight);
        t.painoTag = modifier;
        f.fishing(4000, depth);
        t.idleTicks = 4;
        f.tick();
        QTEST(t.depth, "after");
        // Each fishing tick without a fish adds one to idleTicks.
        QCOMPARE(t.idleTicks, 5);

        // Nothing moves the depth while a fish is on.
        t.fishOn = true;
        t.fightValue = 5;
        f.tick();
        QTEST(t.depth, "after");
    }

    // While a fish is on, the bar recovers by the fight value. The fraction is dropped first, so
    // 1000.7 becomes 1025, and the result is capped at 2400, so 2390 + 25 stays at 2400.
    void tensionRecoversUpTo2400()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.fishing(3000, 0);
        t.gaugeVisible = false;
        t.fishOn = true;
        t.fightValue = 25;
        t.bar = 1000.7;
        f.tick();
        QCOMPARE(t.bar, 1025.0);
        t.bar = 2390;
        f.tick();
        QCOMPARE(t.bar, 2400.0);
        f.tick();
        QCOMPARE(t.bar, 2400.0);
    }

    // The break check uses the bar after the recovery of 25. A normal line (siima1Tag 1) breaks
    // below 500, a strong one (2) below 300, and neon (3) below 1. For example, 474 + 25 = 499
    // breaks, while 475 + 25 = 500 holds.
    void lineBreaks_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<double>("bar");   // before the recovery of 25
        QTest::addColumn<bool>("breaks");
        QTest::newRow("normal below 500") << 1 << 474.0 << true;
        QTest::newRow("normal at 500 holds") << 1 << 475.0 << false;
        QTest::newRow("strong below 300") << 2 << 274.0 << true;
        QTest::newRow("strong at 300 holds") << 2 << 275.0 << false;
        QTest::newRow("neon below 1") << 3 << -25.0 << true;
        QTest::newRow("neon at 1 holds") << 3 << -24.0 << false;
        QTest::newRow("no line never breaks") << 0 << -5000.0 << false;
    }
    void lineBreaks()
    {
        QFETCH(int, line);
        QFETCH(double, bar);
        QFETCH(bool, breaks);
        TrollingFixture f;
        TrollingState &t = f.t();
        f.s().siima1Tag = line;
        f.fishing(3000, 0);
        t.gaugeVisible = false;
        t.fishOn = true;
        t.fightValue = 25;
        t.bar = bar;
        // A break goes through the same two draws as lureLost and resets the bar to 2300.
        if (breaks)
            f.draws({0.5, 0.5});
        f.tick();
        QCOMPARE(t.fishOn, !breaks);
        QCOMPARE(t.lureVisible, !breaks);
        QCOMPARE(t.bar, breaks ? 2300.0 : bar + 25);
    }

    void theFishReachesTheBoatAndHangsOnTheLure()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        // Starting at 1240 with a pull of 5, the fish reaches the boat this tick. It stays
        // pictured at the lure's new left of 1245 and at top 2870.
        f.fishing(1240, 0);
        t.gaugeVisible = false;
        t.fishOn = true;
        t.fishClass = 1;
        t.fightValue = 5;
        f.tick();
        QVERIFY(!t.fishOn);
        QVERIFY(t.fishVisible);
        QCOMPARE(t.fishLeft, 1245.0);
        QCOMPARE(t.fishTop, 2870.0);
        // It no longer pulls.
        f.tick(3);
        QCOMPARE(t.lureLeft, 1245.0);
    }

    // At the tested points, fight values below 40 show angler picture 5, values from 40 to 59 show
    // 6, and 60 shows 7. The pose goes to 1 while the fish pulls.
    void strain_data()
    {
        QTest::addColumn<int>("fight");
        QTest::addColumn<int>("picture");
        QTest::newRow("39") << 39 << 5;
        QTest::newRow("40") << 40 << 6;
        QTest::newRow("59") << 59 << 6;
        QTest::newRow("60") << 60 << 7;
    }
    void strain()
    {
        QFETCH(int, fight);
        TrollingFixture f;
        f.fishing(3000, 0);
        f.t().fishOn = true;
        f.t().fightValue = fight;
        f.tick();
        QTEST(f.t().anglerPicture, "picture");
        QCOMPARE(f.t().asento, 1);
    }
};

QTEST_GUILESS_MAIN(TestTrollingTick)
#include "tst_trolling_tick.moc"
