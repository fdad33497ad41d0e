// Bites: the score and size class drawn on every reel step, and on the clock while float fishing.
#include "support/TrollingFixture.h"

#include <QTest>

// Holder is registered so it can be a data column, and bait can be given as a Holder with none
// meaning no bait.
Q_DECLARE_METATYPE(Holder)

namespace {
// Sets the lure so that one Right crank leaves it at `left` and `depth` (a sinking lure rises 25,
// a diving one dives 25).
void crankTo(TrollingFixture &f, double left, int depth, bool diving = false)
{
    // syvyysTag 1 marks a diving lure. The lure starts vir further out than `left`, so one crank
    // by the current brings it to `left`. It starts 25 deeper, or 25 shallower for a diver, so the
    // crank ends at `depth`.
    f.t().syvyysTag = diving ? 1 : 0;
    f.fishing(left + f.s().vir, diving ? depth - 25 : depth + 25);
}

// Puts a portion of `bait` on the lure from slot p6 (none: no bait on the lure).
void bait(TrollingFixture &f, const Holder &item)
{
    // The bait sits in slot P6, so the marker is up only for a real item, and tahnaTag 6 names the
    // slot the portion came from.
    f.s().box.at(Slot::P6) = item;
    f.t().tahnaVisible = bool(item);
    f.t().tahnaTag = 6;
}

// Reel once with a score draw of `x` and the lowest of every draw after it; true on a bite.
bool reelBites(TrollingFixture &f, int x)
{
    // Makes the score draw exactly x of the 9000 values 0..8999. Then the twelve lowest-value
    // draws are queued for whatever the reel step takes after it, such as the size class.
    f.draws({drawing(x, 9000, 0)});
    f.lowDraws(12);
    f.press(Key::Right);
    return f.t().fishOn;
}
} // namespace

class TestTrollingBites : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a depth at a band edge and the highest score that still bites there. So
    // 149/150, 299/300 and 799/800 show where the threshold changes.
    void scoreByDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("threshold"); // the highest score draw that still bites
        QTest::newRow("surface") << 0 << 120;
        QTest::newRow("149") << 149 << 120;
        QTest::newRow("150") << 150 << 100;
        QTest::newRow("299") << 299 << 100;
        QTest::newRow("300") << 300 << 180;
        QTest::newRow("449") << 449 << 180;
        QTest::newRow("450") << 450 << 220;
        QTest::newRow("600") << 600 << 240;
        QTest::newRow("750") << 750 << 250;
        QTest::newRow("799") << 799 << 250;
        QTest::newRow("800 and deeper") << 800 << 240;
    }
    void scoreByDepth()
    {
        QFETCH(int, depth);
        QFETCH(int, threshold);
        // With attraction 0, a score of exactly the threshold bites and one above it does not.
        for (const int x : {threshold, threshold + 1}) {
            TrollingFixture f;
            f.t().vieheTag = 0;
            crankTo(f, 3000, depth);
            QCOMPARE(reelBites(f, x), x == threshold);
            // The depth after the crank checks crankTo's arithmetic, so the band tested is the one
            // named in the row.
            QCOMPARE(f.t().depth, depth);
        }
    }

    // The base threshold at 300 is 180. Attraction 30 raises it to 270, and every other row moves
    // it from 270. For example, green paste gives 310 (+40), worms 300 (+30), and the lure at 1980
    // instead of 3000 gives 170 (−100).
    void scoreModifiers_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("diving");
        QTest::addColumn<bool>("atSea");
        QTest::addColumn<bool>("onFloat");
        QTest::addColumn<Holder>("baitItem");
        QTest::addColumn<int>("threshold");
        const Holder none;
        // Attraction 30 throughout: 3 × 30 off the score.
        QTest::newRow("attraction 30 at 300 bites below 271") << 3000.0 << 300 << false << false << false << none << 270;
        QTest::newRow("… and at 449") << 3000.0 << 449 << false << false << false << none << 270;
        QTest::newRow("close water +100") << 1980.0 << 300 << false << false << false << none << 170;
        QTest::newRow("green paste") << 3000.0 << 300 << false << false << false << Holder(Item::Vihertahna) << 310;
        QTest::newRow("blue paste") << 3000.0 << 300 << false << false << false << Holder(Item::Sinitahna) << 295;
        QTest::newRow("worms") << 3000.0 << 300 << false << false << false << Holder(Item::Matopurkki) << 300;
        QTest::newRow("maggots") << 3000.0 << 300 << false << false << false << Holder(Item::Toukkapurkki) << 290;
        QTest::newRow("red paste: size only") << 3000.0 << 300 << false << false << false << Holder(Item::Punatahna) << 270;
        QTest::newRow("cigarettes in the bait's slot") << 3000.0 << 300 << false << false << false << Holder(Item::Savukeaski) << 270;
        QTest::newRow("diving at sea") << 3000.0 << 300 << true << true << false << none << 370;
        QTest::newRow("diving on a lake") << 3000.0 << 300 << true << false << false << none << 270;
        // On the float, 270 − 2000 leaves a negative threshold, so no score draw can bite on a
        // reel step.
        QTest::newRow("float +2000 never bites on a reel step") << 3000.0 << 300 << false << false << true << none << -1730;
    }
    void scoreModifiers()
    {
        QFETCH(double, left);
        QFETCH(int, depth);
        QFETCH(bool, diving);
        QFETCH(bool, atSea);
        QFETCH(bool, onFloat);
        QFETCH(Holder, baitItem);
        QFETCH(int, threshold);
        auto setUp = [&](TrollingFixture &f) {
            f.t().leftShoreVisible = !atSea;
            if (onFloat) {
                f.t().paino = Item::Heittokoho;
                f.t().painoVisible = true;
            }
            bait(f, baitItem);
            crankTo(f, left, depth, diving);
        };
        for (const int x : {threshold, threshold + 1}) {
            // A negative value cannot be turned into a draw. The float row is checked by the block
            // below, using the lowest score of 0.
            if (x < 0)
                continue;
            TrollingFixture f;
            setUp(f);
            QCOMPARE(reelBites(f, x), x == threshold);
            // A bite hides the depth gauge.
            if (x == threshold)
                QVERIFY(!f.t().gaugeVisible);
        }
        if (threshold < 0) {
            TrollingFixture f;
            setUp(f);
            QVERIFY(!reelBites(f, 0));
        }
    }

    // A class draw r gives floor(r · 6) + 1. For example, 0.5 gives 4, 0.84 gives floor(5.04) + 1
    // = 6, and 0.99999 is still 6. The empty queue shows that at depth 100, with no bait, only the
    // score and class are drawn.
    void sizeClass6GivesClasses1To6()
    {
        QList<int> seen;
        for (const double r : {0.0, 0.17, 0.34, 0.5, 0.67, 0.84, 0.99999}) {
            TrollingFixture f;
            f.t().pituusTag = 6;
            crankTo(f, 3000, 100);
            f.draws({0.0, r});
            f.press(Key::Right);
            QVERIFY(f.t().fishOn);
            QVERIFY(f.rnd.queue.empty());
            seen << f.t().fishClass;
            // The fight value is taken from the table entry for the class that was drawn.
            QCOMPARE(f.t().fightValue, TrollingGame::fishClass(f.t().fishClass)->fightValue);
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6, 6}));
    }

    void sizeClassBonuses_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QList<double>>("extra"); // draws after the class draw
        QTest::addColumn<int>("fishClass");
        // Size class 10 and a class draw of 5 before the bonuses.
        QTest::newRow("none") << "" << 100 << QList<double>{} << 5;
        QTest::newRow("red paste +2") << "punatahna" << 100 << QList<double>{} << 7;
        QTest::newRow("blue paste +1") << "sinitahna" << 100 << QList<double>{} << 6;
        QTest::newRow("maggots +1") << "toukkapurkki" << 100 << QList<double>{} << 6;
        QTest::newRow("worms nothing") << "matopurkki" << 100 << QList<double>{} << 5;
        QTest::newRow("near the far shore +1") << "far shore" << 100 << QList<double>{} << 6;
        QTest::newRow("diving at sea -1") << "diving at sea" << 100 << QList<double>{drawing(1, 2, 0)} << 4;
        QTest::newRow("diving at sea -0") << "diving at sea" << 100 << QList<double>{drawing(0, 2, 0)} << 5;
        QTest::newRow("300: 0..1") << "" << 300 << QList<double>{drawing(1, 2, 0)} << 6;
        // At 450 the 0..1 and 1..2 draws add 1 + 2, so the class is 8. At 800 the four lowest
        // draws add 2, and the four highest add 8, for 13.
        QTest::newRow("450: 0..1, 1..2") << "" << 450 << QList<double>{drawing(1, 2, 0), drawing(1, 2, 0)} << 8;
        QTest::newRow("600 lowest") << "" << 600 << QList<double>{0.0, 0.0, 0.0} << 6;
        QTest::newRow("800 lowest") << "" << 800 << QList<double>{0.0, 0.0, 0.0, 0.0} << 7;
        QTest::newRow("800 highest") << "" << 800 << QList<double>{0.99, 0.99, 0.99, 0.99} << 13;
    }
    void sizeClassBonuses()
    {
        QFETCH(QString, what);
        QFETCH(int, depth);
        QFETCH(QList<double>, extra);
        TrollingFixture f;
        TrollingState &t = f.t();
        t.pituusTag = 10;
        if (what == QLatin1String("punatahna"))
            bait(f, Item::Punatahna);
        if (what == QLatin1String("sinitahna"))
            bait(f, Item::Sinitahna);
        if (what == QLatin1String("toukkapurkki"))
            bait(f, Item::Toukkapurkki);
        if (what == QLatin1String("matopurkki"))
            bait(f, Item::Matopurkki);
        double left = 3000;
        if (what == QLatin1String("far shore")) {
            t.farShoreVisible = true;
            t.farShoreLeft = 3000;
            // The far shore is at 3000, and the lure is left 100 beyond it at 3100, which earns
            // the +1.
            left = 3100;
        }
        const bool divingAtSea = what == QLatin1String("diving at sea");
        if (divingAtSea)
            t.leftShoreVisible = false;
        crankTo(f, left, depth, divingAtSea);
        f.draws({0.99, 0.45}); // no bite; class Int(4.5) + 1
        for (double d : extra)
            f.rnd.queue.push_back(d);
        f.press(Key::Right);
        QVERIFY(f.rnd.queue.empty());
        QVERIFY(!t.fishOn);
        // Written whether or not anything bit.
        QTEST(t.fishClass, "fishClass");
    }

    void sizeCaps_data()
    {
        QTest::addColumn<int>("raja");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("fight");
        QTest::newRow("fish limit on") << 1 << 20 << 76;
        QTest::newRow("fish limit off") << 0 << 27 << 87;
    }
    // Over 40 evenly spread class draws with every bonus drawn at its highest, no class passes the
    // cap and one reaches it. That class must carry the row's fight value.
    void sizeCaps()
    {
        QFETCH(int, raja);
        QFETCH(int, cap);
        // Size class 30, red paste and the deepest water: classes up to 40 are drawn.
        int highest = 0;
        // i / 40 steps the class draw evenly across [0, 1), so the drawn classes run from the
        // lowest to past either cap.
        for (int i = 0; i < 40; ++i) {
            TrollingFixture f;
            f.s().rajaValue = raja;
            f.t().pituusTag = 30;
            bait(f, Item::Punatahna);
            crankTo(f, 3000, 800);
            f.draws({0.0, i / 40.0, 0.99, 0.99, 0.99, 0.99});
            f.press(Key::Right);
            QVERIFY(f.t().fishOn);
            QVERIFY(f.t().fishClass <= cap);
            highest = std::max(highest, f.t().fishClass);
            if (f.t().fishClass == cap)
                QTEST(f.t().fightValue, "fight");
        }
        QCOMPARE(highest, cap);
    }

    void classZeroKeepsTheLastPicture()
    {
        // Class 1 minus 1 gives class 0. The fish still bites, but fishClass and fightValue keep
        // the values set before, 4 and 15.
        TrollingFixture f;
        TrollingState &t = f.t();
        t.fishClass = 4;
        t.fightValue = 15;
        t.pituusTag = 3;
        t.leftShoreVisible = false;
        crankTo(f, 3000, 100, true);
        // Class 1, minus 1 for a diver at sea.
        f.draws({0.0, 0.0, drawing(1, 2, 0)});
        f.press(Key::Right);
        QVERIFY(f.t().fishOn);
        QCOMPARE(t.fishClass, 4);
        QCOMPARE(t.fightValue, 15);
    }

    // --- float fishing, drawn on the clock ---

    void floatDepth_data()
    {
        // saato 0 fishes at the surface with no depth draw. saato 3 takes a 40-value draw from
        // 430, giving 430..469. For saato 5, the middle draw 20 gives 750.
        QTest::addColumn<int>("saato");
        QTest::addColumn<QList<double>>("depthDraw");
        QTest::addColumn<int>("depth");
        QTest::newRow("0: at the surface, no draw") << 0 << QList<double>{} << 0;
        QTest::newRow("3 lowest") << 3 << QList<double>{0.0} << 430;
        QTest::newRow("3 highest") << 3 << QList<double>{0.99999} << 469;
        QTest::newRow("5 middle") << 5 << QList<double>{drawing(20, 40, 0)} << 750;
    }
    void floatDepth()
    {
        QFETCH(int, saato);
        QFETCH(QList<double>, depthDraw);
        TrollingFixture f;
        f.s().box.saato = saato;
        f.t().paino = Item::Heittokoho;
        f.t().painoVisible = true;
        // Too close for a bite: the float only sets the depth.
        f.fishing(1700, 300);
        // The clock's first draw is 50 of 1..160. idleTicks still being 5 afterwards shows that
        // only the depth was set and the bite step did not run.
        f.t().idleTicks = 5;
        f.draws({drawing(50, 160, 1)});
        for (double d : depthDraw)
            f.rnd.queue.push_back(d);
        f.clock();
        QVERIFY(f.rnd.queue.empty());
        QTEST(f.t().depth, "depth");
        QCOMPARE(f.t().idleTicks, 5);
    }

    // The score is drawn out of 5500, and a score at or below the threshold bites. The hook's 540
    // at the surface in a lake becomes 670 at 750 and −460 at sea. Green paste gives 590 (+50),
    // blue 575 (+35), worms with a draw of 14 give 566, and maggots with 0 give 560.
    void floatBite_data()
    {
        QTest::addColumn<bool>("atSea");
        QTest::addColumn<int>("saato");
        QTest::addColumn<Holder>("baitItem");
        QTest::addColumn<QList<double>>("baitDraw");
        QTest::addColumn<int>("threshold");
        const Holder none;
        // The hook (attraction 40) in a lake at the surface: -120 -300 -120.
        QTest::newRow("hook at the surface") << false << 0 << none << QList<double>{} << 540;
        QTest::newRow("hook at 750") << false << 5 << none << QList<double>{} << 670;
        QTest::newRow("at sea +1000") << true << 0 << none << QList<double>{} << -460;
        QTest::newRow("green paste") << false << 0 << Holder(Item::Vihertahna) << QList<double>{} << 590;
        QTest::newRow("blue paste") << false << 0 << Holder(Item::Sinitahna) << QList<double>{} << 575;
        QTest::newRow("worms, 14 back") << false << 0 << Holder(Item::Matopurkki) << QList<double>{drawing(14, 15, 0)} << 566;
        QTest::newRow("maggots, none back") << false << 0 << Holder(Item::Toukkapurkki) << QList<double>{0.0} << 560;
    }
    void floatBite()
    {
        QFETCH(bool, atSea);
        QFETCH(int, saato);
        QFETCH(Holder, baitItem);
        QFETCH(QList<double>, baitDraw);
        QFETCH(int, threshold);
        for (const int x : {threshold, threshold + 1}) {
            // Only a negative threshold is skipped. threshold + 1 is still run and drawn as 0, and
            // must not bite.
            if (x < 0 && x == threshold)
                continue;
            TrollingFixture f;
            TrollingState &t = f.t();
            f.s().box.saato = saato;
            t.viehe = Item::Ongenkoukku;
            t.vieheTag = 40;
            t.paino = Item::Heittokoho;
            t.painoVisible = true;
            t.leftShoreVisible = !atSea;
            bait(f, baitItem);
            f.fishing(3000, 0);
            t.idleTicks = 5;
            f.draws({drawing(50, 160, 1)});
            // saato 5 needs its depth draw, 20 of 40, for 750, before the score draw.
            if (saato == 5)
                f.draws({drawing(20, 40, 0)});
            // Negative x is drawn as 0, the lowest score.
            f.draws({drawing(std::max(x, 0), 5500, 0)});
            for (double d : baitDraw)
                f.rnd.queue.push_back(d);
            f.lowDraws(12);
            f.clock();
            // Running the bite step on the clock resets idleTicks to 0, whether or not a fish
            // bites.
            QCOMPARE(t.idleTicks, 0);
            QCOMPARE(t.fishOn, x == threshold);
            // When nothing bites, the depth gauge is shown; when a fish bites, it is hidden.
            QCOMPARE(t.gaugeVisible, x != threshold);
        }
    }

    void floatSizeClass()
    {
        TrollingFixture f;
        TrollingState &t = f.t();
        f.s().box.saato = 3;
        t.pituusTag = 10;
        t.paino = Item::Heittokoho;
        t.painoVisible = true;
        t.water = Water::Rapids;
        bait(f, Item::Toukkapurkki);
        f.fishing(3000, 0);
        // In order: the clock draw; depth 20 of 40, which with saato 3 gives 450; a 0.99 score
        // that does not bite; the maggot draw of 0 of 15; and 0.45 for class 5.
        f.draws({drawing(50, 160, 1), drawing(20, 40, 0), 0.99, drawing(0, 15, 0), 0.45,
                 drawing(1, 2, 0),  // maggots 1 + 0..1
                 drawing(3, 4, 0),  // rapids 0..3
                 drawing(1, 2, 0),  // deeper than 299
                 drawing(2, 3, 0)}); // deeper than 449
        f.clock();
        QVERIFY(f.rnd.queue.empty());
        QCOMPARE(t.depth, 450);
        QVERIFY(!t.fishOn);
        // The base 5 plus maggots 2, rapids 3, the +1 beyond 299 and the +2 beyond 449.
        QCOMPARE(t.fishClass, 5 + 2 + 3 + 1 + 2);
    }

    void floatRestsWhileAFishIsOnOrOverTheShore()
    {
        // The three cases are: a fish at the boat; the far shore at 5000 with the lure at 6000
        // beyond it; and the lure pulled in to 1799.
        for (int c = 0; c < 3; ++c) {
            TrollingFixture f;
            TrollingState &t = f.t();
            f.s().box.saato = 1;
            t.paino = Item::Heittokoho;
            t.painoVisible = true;
            f.fishing(6000, 0);
            if (c == 0)
                t.fishVisible = true;
            if (c == 1) {
                t.farShoreVisible = true;
                t.farShoreLeft = 5000;
            }
            if (c == 2)
                t.lureLeft = 1799;
            // Only the clock draw and a depth draw of 0 are taken. saato 1 then puts the float at
            // 130, and no score is drawn.
            f.draws({drawing(50, 160, 1), drawing(0, 40, 0)});
            f.clock();
            QVERIFY(f.rnd.queue.empty());
            QCOMPARE(t.depth, 130);
            QVERIFY(!t.fishOn);
        }
    }
};

// QTEST_GUILESS_MAIN runs these slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTrollingBites)
#include "tst_trolling_bites.moc"
