// The trolling scene per location, its three resets and the buttons and clicks around it.
#include "core/Locations.h"
#include "gear/TackleBox.h"
#include "support/TrollingFixture.h"

#include <QTest>

// Registering these types with the Qt meta-type system lets them serve as QTest data columns that
// QFETCH and QTEST can read.
Q_DECLARE_METATYPE(BoatPicture)
Q_DECLARE_METATYPE(Bush)
Q_DECLARE_METATYPE(Item)
Q_DECLARE_METATYPE(Holder)

namespace {
// kLow and kHigh sit at the two ends of the unit range for random draws. In locationTable, kLow
// gives the shallowest gauge height and kHigh the deepest, so each one picks the first or the last
// outcome of whatever ranged draw it feeds.
constexpr double kLow = 0.0;
constexpr double kHigh = 0.99999;
// Decoration draws that show nothing: a = 4, b = 3, c1..c4 = 2.
const QList<double> kPlainDecorations = {kHigh, kHigh, kHigh, kHigh, kHigh, kHigh};
} // namespace

// Each test builds its own TrollingFixture and loads f.rnd.queue with the exact draws that the
// game call under test will consume, so every random outcome is fixed in advance.
class TestTrollingScene : public QObject
{
    Q_OBJECT

private slots:
    // Each row describes one location. Only the Puro rows change the far-shore position and the
    // scene width (5100 or 5000, and 7550), and only the Koski rows have rapids.
    void locationTable_data()
    {
        QTest::addColumn<QString>("paikka");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("leftShore");   // 0: the sea, no shore under the angler
        QTest::addColumn<int>("farShore");    // 0: open water
        QTest::addColumn<int>("farShoreLeft");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("shallowest");
        QTest::addColumn<int>("deepest");
        QTest::addColumn<bool>("rapids");
        // The name is used both as the row tag and as the paikka value, so a failing row is
        // reported under the location's own name.
        auto row = [](const char *name, int temp, int left, int far, int farLeft, int width, int lo, int hi, bool rapids) {
            QTest::newRow(name) << QString::fromUtf8(name) << temp << left << far << farLeft << width << lo << hi << rapids;
        };
        // Meri is the only row with leftShore 0. Its shallowest and deepest values are equal
        // because the sea takes no depth draw.
        row("Meri", 9, 0, 0, 8170, 10665, 930, 930, false);
        row("Kaisla Järvi", 12, 1, 0, 8170, 10665, 811, 910, false);
        row("Hiekka Järvi", 15, 3, 0, 8170, 10665, 751, 850, false);
        row("Suo Järvi", 8, 7, 0, 8170, 10665, 811, 910, false);
        row("Kivi Järvi", 11, 5, 0, 8170, 10665, 771, 870, false);
        row("Kaisla Joki", 11, 1, 2, 8170, 10665, 801, 900, false);
        row("Hiekka Joki", 14, 3, 4, 8170, 10665, 701, 800, false);
        row("Kivi Joki", 10, 5, 6, 8170, 10665, 751, 850, false);
        row("Suo Joki", 7, 7, 8, 8170, 10665, 811, 910, false);
        row("Kaisla Puro", 11, 1, 2, 5100, 7550, 571, 670, false);
        row("Hiekka Puro", 13, 3, 4, 5000, 7550, 451, 550, false);
        row("Suo Puro", 8, 7, 8, 5000, 7550, 571, 670, false);
        row("Kaisla Koski", 10, 1, 2, 8170, 10665, 401, 500, true);
        row("Kivi Koski", 8, 5, 6, 8170, 10665, 351, 450, true);
        row("Kaisla Poukama", 12, 9, 0, 8170, 10665, 811, 910, false);
    }
    // Runs prepareScene twice for every location, once with a kLow depth draw and once with kHigh,
    // so both ends of the gauge range are checked.
    void locationTable()
    {
        QFETCH(QString, paikka);
        QFETCH(int, leftShore);
        QFETCH(int, shallowest);
        QFETCH(int, deepest);
        const bool atSea = leftShore == 0;
        for (const double depthDraw : {kLow, kHigh}) {
            TrollingFixture f;
            f.s().paikka = paikka;
            if (!atSea)
                f.rnd.queue.push_back(depthDraw);
            for (double d : kPlainDecorations)
                f.rnd.queue.push_back(d);
            f.trolling().prepareScene();
            // An entry left in the queue would show that prepareScene drew fewer values than this
            // location needs.
            QCOMPARE(f.rnd.queue.size(), size_t(0));
            const TrollingState &t = f.t();
            // For example, "Kaisla Järvi" gives 811 with the kLow draw and 910 with kHigh.
            QCOMPARE(t.gaugeHeight, depthDraw == kLow ? shallowest : deepest);
            QTEST(t.temperature, "temperature");
            QCOMPARE(t.leftShoreVisible, !atSea);
            if (!atSea)
                QCOMPARE(t.leftShore, leftShore);
            QFETCH(int, farShore);
            QCOMPARE(t.farShoreVisible, farShore != 0);
            if (farShore != 0)
                QCOMPARE(t.farShore, farShore);
            // farShoreLeft is compared even where the far shore is hidden, so the lakes and the
            // sea still carry the 8170 value.
            QTEST(t.farShoreLeft, "farShoreLeft");
            QTEST(t.sceneWidth, "width");
            QFETCH(bool, rapids);
            QCOMPARE(t.water, rapids ? Water::Rapids : Water::Calm);
            // Only the sea has the boat.
            QCOMPARE(t.boatVisible, atSea);
            QCOMPARE(t.caption.finnish(), paikka);
        }
        // The tackle box reads the same temperatures for its lure colours.
        QTEST(TackleBox::waterTemperature(paikka), "temperature");
    }

    // The list order matters because the competition place is drawn by index. An unknown name
    // gives nullptr from find and the fallback temperature 10. Lower-case "meri" also gets 10
    // rather than Meri's 9, so the name lookup is case-sensitive.
    void locationsInDrawOrder()
    {
        // The next competition's place is drawn by position in this list.
        const QStringList expected = {
            "Meri", "Kaisla Järvi", "Hiekka Järvi", "Suo Järvi", "Kivi Järvi", "Kaisla Joki",
            "Hiekka Joki", "Kivi Joki", "Suo Joki", "Kaisla Puro", "Hiekka Puro", "Suo Puro",
            "Kaisla Koski", "Kivi Koski", "Kaisla Poukama"};
        // The names are converted from UTF-8 so that "Järvi" compares equal to the QString
        // literals in expected.
        QStringList names;
        for (const Location &l : Locations::all())
            names << QString::fromUtf8(l.name);
        QCOMPARE(names, expected);
        QCOMPARE(Locations::find(QStringLiteral("Atlantti")), nullptr);
        QCOMPARE(TackleBox::waterTemperature(QStringLiteral("Atlantti")), 10);
        QCOMPARE(TackleBox::waterTemperature(QStringLiteral("meri")), 10);
    }

    // abc gives the wanted outcome of each of the six decoration draws, in the order prepareScene
    // draws them. An outcome of 1 is the lowest value of its range.
    void decorations_data()
    {
        QTest::addColumn<QString>("paikka");
        QTest::addColumn<QString>("nimi");
        QTest::addColumn<QList<int>>("abc");  // a, b, c1..c4
        QTest::addColumn<bool>("boatVisible");
        QTest::addColumn<BoatPicture>("boat");
        QTest::addColumn<bool>("background");
        QTest::addColumn<Bush>("bush1");      // Bush::None: hidden
        QTest::addColumn<Bush>("bush2");
        // On a lake, a = 1 shows boat picture Puska1 together with the background.
        QTest::newRow("lake bush 1, background; lake has no far bushes") << "Kaisla Järvi" << "Kuhamo"
            << QList<int>{1, 1, 1, 1, 1, 1} << true << BoatPicture::Puska1 << true << Bush::None << Bush::None;
        QTest::newRow("river bush 2, later far bush wins") << "Kaisla Joki" << "Kuhamo"
            << QList<int>{2, 2, 1, 1, 2, 1} << true << BoatPicture::Puska2 << false << Bush::Puska2 << Bush::Puska2;
        QTest::newRow("river bare") << "Suo Joki" << "Kuhamo"
            << QList<int>{3, 3, 2, 2, 1, 2} << false << BoatPicture::Empty << false << Bush::None << Bush::Puska1;
        // At sea the boat stays Paatti even though a = 1 would choose a bush on a river.
        QTest::newRow("sea keeps the boat whatever a draws") << "Meri" << "Kuhamo"
            << QList<int>{1, 2, 1, 1, 1, 1} << true << BoatPicture::Paatti << false << Bush::None << Bush::None;
        // The angler "Lumpeiko" at sea hides the boat. On a lake, the same name still gets its
        // bush from a (2 gives Puska2).
        QTest::newRow("walking on water: no boat") << "Meri" << "Lumpeiko"
            << QList<int>{4, 3, 2, 2, 2, 2} << false << BoatPicture::Paatti << false << Bush::None << Bush::None;
        QTest::newRow("walking on water on a lake: bushes as usual") << "Kivi Järvi" << "Lumpeiko"
            << QList<int>{2, 3, 2, 2, 2, 2} << true << BoatPicture::Puska2 << false << Bush::None << Bush::None;
    }
    // Every location except Meri consumes one depth draw before the decorations, as locationTable
    // showed. That draw is given 0.5 here because its outcome is not under test.
    void decorations()
    {
        QFETCH(QString, paikka);
        QFETCH(QString, nimi);
        QFETCH(QList<int>, abc);
        TrollingFixture f;
        f.s().paikka = paikka;
        f.s().nimi = nimi;
        if (paikka != QLatin1String("Meri"))
            f.draws({0.5});
        // These range sizes (4, 3 and four of 2) must match the draw order a, b, c1..c4. drawing
        // turns each wanted outcome into the draw value for its range.
        const int ranges[] = {4, 3, 2, 2, 2, 2};
        for (int i = 0; i < 6; ++i)
            f.draws({drawing(abc[i], ranges[i], 1)});
        f.trolling().prepareScene();
        const TrollingState &t = f.t();
        QTEST(t.boatVisible, "boatVisible");
        QFETCH(bool, boatVisible);
        // The boat picture is compared only when the boat shows; rows with a hidden boat still
        // fill the column, but it is not checked.
        if (boatVisible)
            QTEST(t.boat, "boat");
        QTEST(t.backgroundVisible, "background");
        QFETCH(Bush, bush1);
        QFETCH(Bush, bush2);
        QCOMPARE(t.farBush1Visible, bush1 != Bush::None);
        QCOMPARE(t.farBush2Visible, bush2 != Bush::None);
        if (bush1 != Bush::None)
            QCOMPARE(t.farBush1, bush1);
        if (bush2 != Bush::None)
            QCOMPARE(t.farBush2, bush2);
    }

    // Sets up the state left by a finished competition, then checks which fields prepareScene
    // resets and which it keeps.
    void prepareResetsPlayAndKeepsTheRest()
    {
        TrollingFixture f;
        GameState &s = f.s();
        TrollingState &t = f.t();
        // hidas 4 is the "Turbo!" speed, so the intervals checked below are 1 ms and 700 ms,
        // matching timerIntervals.
        s.hidas = 4;
        s.lampoTag = 1;
        s.paikka = QStringLiteral("Kaisla Puro");
        // The end of the last competition: lure out, a fish on, another at the boat, a far shore.
        f.fishing(6000, 400);
        t.timersRunning = false;
        t.fishOn = true;
        t.fishVisible = true;
        t.netVisible = true;
        t.bubbleVisible = true;
        t.listaVisible = true;
        t.lista = {TrollingGame::catchLine(QStringLiteral("Hauki"), 1234)};
        t.aika = 0;
        t.idleTicks = 40;
        t.barMode = BarMode::Charging;
        t.bar = 900;               // the tension of the fight the clock ended
        t.paino = Item::Raskaspaino;
        t.painoVisible = true;
        t.painoTag = 6;
        t.syvyysTag = 1;
        t.water = Water::Rapids;
        // What the scene leaves alone: the bait, the cigarette, the pose, the totals.
        t.tahnaVisible = true;
        t.tahnaPortions = 1;
        t.rookiVisible = true;
        t.asento = 3;
        t.kilo = 1234;
        t.isoin = QStringLiteral("Hauki");
        t.isoinTag = 1.234;
        s.trollingVisible = false;

        // Kaisla Puro is off the sea, so the kLow depth draw comes first, followed by the six
        // plain decoration draws.
        f.draws({kLow});
        f.rnd.queue.insert(f.rnd.queue.end(), kPlainDecorations.begin(), kPlainDecorations.end());
        f.trolling().prepareScene();

        QVERIFY(s.trollingVisible);
        QVERIFY(t.timersRunning);
        QCOMPARE(t.animationIntervalMs, 1);
        QCOMPARE(t.clockIntervalMs, 700);
        QVERIFY(t.temperatureVisible);
        QCOMPARE(t.temperature, 11);
        QCOMPARE(t.caption.finnish(), QStringLiteral("Kaisla Puro"));
        // prepareScene sets the competition clock aika back to 200, whatever was left from the
        // last round.
        QCOMPARE(t.aika, 200);
        QVERIFY(t.pakkiVisible);
        QCOMPARE(t.painoTag, 0);
        // The resting lure position (1200, 1920) and bar 2280 differ from lureLost's 1900 and
        // 2300, so the two resets cannot share constants.
        QCOMPARE(t.lureLeft, 1200.0);
        QCOMPARE(t.lureTop, 1920.0);
        QVERIFY(!t.lureVisible && !t.flying && !t.fishOn && !t.fishVisible);
        QCOMPARE(t.barMode, BarMode::Rest);
        QCOMPARE(t.bar, 2280.0);
        QCOMPARE(t.castLength, 0);
        QVERIFY(!t.gaugeVisible);
        QCOMPARE(t.depth, 0);
        QCOMPARE(t.idleTicks, 0);
        QVERIFY(!t.listaVisible);
        QVERIFY(t.lista.isEmpty());
        QVERIFY(!t.netVisible && !t.bubbleVisible);
        QCOMPARE(t.syvyysTag, 0);
        // Both the lure and the weight are cleared from the line, even though painoVisible was
        // true before the call.
        QVERIFY(!t.viehe && !t.paino);
        QCOMPARE(t.water, Water::Calm);
        // These are Kaisla Puro's geometry values from the location table.
        QCOMPARE(t.sceneWidth, 7550);
        QCOMPARE(t.farShoreLeft, 5100);

        // These assertions follow the reset and show that the bait, the cigarette, the pose and
        // the totals survived it.
        QVERIFY(t.tahnaVisible);
        QCOMPARE(t.tahnaPortions, 1);
        QVERIFY(t.rookiVisible);
        QCOMPARE(t.asento, 3);
        QCOMPARE(t.kilo, 1234.0);
        QCOMPARE(t.isoin, QStringLiteral("Hauki"));
    }

    // A second prepareScene on the same fixture must not keep the previous river's far shore. For
    // Meri, only the six decoration draws are queued, because the sea takes no depth draw.
    void nextSceneForgetsTheFarShore()
    {
        TrollingFixture f;
        f.s().paikka = QStringLiteral("Hiekka Puro");
        f.draws({kLow});
        f.rnd.queue.insert(f.rnd.queue.end(), kPlainDecorations.begin(), kPlainDecorations.end());
        f.trolling().prepareScene();
        QVERIFY(f.t().farShoreVisible);

        f.s().paikka = QStringLiteral("Meri");
        f.rnd.queue.insert(f.rnd.queue.end(), kPlainDecorations.begin(), kPlainDecorations.end());
        f.trolling().prepareScene();
        const TrollingState &t = f.t();
        QVERIFY(!t.farShoreVisible);
        QCOMPARE(t.farShoreLeft, 8170);
        QCOMPARE(t.sceneWidth, 10665);
        QVERIFY(!t.temperatureVisible);
        // At sea, the gauge height is fixed at 930 without any depth draw.
        QCOMPARE(t.gaugeHeight, 930);
    }

    // hidas runs from 0 to 4. The animation interval falls from 100 to 1 ms, and the clock
    // interval falls from 1100 to 700 ms.
    void timerIntervals_data()
    {
        QTest::addColumn<int>("hidas");
        QTest::addColumn<int>("animation");
        QTest::addColumn<int>("clock");
        QTest::newRow("Etana") << 0 << 100 << 1100;
        QTest::newRow("Hidas") << 1 << 50 << 1050;
        QTest::newRow("Normaali") << 2 << 20 << 1000;
        QTest::newRow("Nopea") << 3 << 10 << 900;
        QTest::newRow("Turbo!") << 4 << 1 << 700;
    }
    void timerIntervals()
    {
        QFETCH(int, hidas);
        // timerIntervals is static, so it is tested without a fixture or any draws.
        const TrollingGame::TimerIntervals iv = TrollingGame::timerIntervals(hidas);
        QTEST(iv.animationMs, "animation");
        QTEST(iv.clockMs, "clock");
    }

    // --- lure lost ---

    void lureLostSoundsAndLine_data()
    {
        // soundDraw and lineDraw are the outcomes, 1 or 2, of lureLost's two draws of range 2: the
        // first chooses the sound and the second chooses whether the line is lost.
        QTest::addColumn<int>("soundDraw");
        QTest::addColumn<int>("lineDraw");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("lineLost");
        QTest::newRow("jäähä, line kept") << 1 << 2 << "jäähä.wav" << false;
        QTest::newRow("vittujee, line lost") << 2 << 1 << "vittujee.wav" << true;
    }
    void lureLostSoundsAndLine()
    {
        QFETCH(int, soundDraw);
        QFETCH(int, lineDraw);
        TrollingFixture f;
        GameState &s = f.s();
        // aanet switches sound on, so lureLost sends exactly one effect command through the
        // fixture's launcher.
        s.aanet = true;
        // Kestosiima starts off sale, so its coming back on sale shows that the line was lost.
        s.sale(Item::Kestosiima) = false;
        f.fishing(4000, 300);
        f.t().fishOn = true;
        f.t().tahnaVisible = true;
        f.t().bar = 420;
        f.draws({drawing(soundDraw, 2, 1), drawing(lineDraw, 2, 1)});
        f.trolling().lureLost();

        QFETCH(QString, sound);
        QCOMPARE(f.launcher.commands, QStringList{f.effect(sound)});
        QFETCH(bool, lineLost);
        // A lost line sets siima1Tag to 0 and puts Kestosiima back on sale. A kept line leaves
        // siima1Tag at 2, and the other two lines stay on sale either way.
        QCOMPARE(s.siima1Tag, lineLost ? 0 : 2);
        QCOMPARE(s.sale(Item::Normaalisiima), true);
        QCOMPARE(s.sale(Item::Kestosiima), lineLost);
        QCOMPARE(s.sale(Item::Neonkestosiima), true);

        const TrollingState &t = f.t();
        QVERIFY(t.pakkiVisible);
        QCOMPARE(t.depth, 0);
        QVERIFY(!t.gaugeVisible);
        QVERIFY(!t.tahnaVisible);
        // lureLost rests the lure at top 1900 with bar 2300, not at prepareScene's 1920 and 2280.
        QCOMPARE(t.lureLeft, 1200.0);
        QCOMPARE(t.lureTop, 1900.0);
        QCOMPARE(t.bar, 2300.0);
        QVERIFY(!t.lureVisible && !t.flying && !t.fishOn);
        QCOMPARE(t.barMode, BarMode::Rest);
    }

    void lureLostEmptiesTheFirstSlotOfTheKind_data()
    {
        QTest::addColumn<QList<int>>("lures");   // p1, p2, p3, p4, p5, p9: 0 empty, 1 the lure, 2 another
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("p2 and p4 hold it: p2 goes") << QList<int>{2, 1, 0, 1, 0, 0} << QList<int>{2, 0, 0, 1, 0, 0};
        QTest::newRow("only p9 holds it") << QList<int>{2, 2, 2, 2, 2, 1} << QList<int>{2, 2, 2, 2, 2, 0};
        QTest::newRow("emptied from the box already") << QList<int>{2, 0, 0, 0, 0, 0} << QList<int>{2, 0, 0, 0, 0, 0};
    }
    // Only the first slot in kLureSlots order that holds the lost lure is emptied. In the second
    // row the lure is only in p9, which is last in that order. In the third row no slot holds it,
    // and nothing changes.
    void lureLostEmptiesTheFirstSlotOfTheKind()
    {
        QFETCH(QList<int>, lures);
        QFETCH(QList<int>, after);
        TrollingFixture f;
        GameState &s = f.s();
        const Item lure = Item::Kumikala;
        // Code 0 gives an empty Holder, code 1 gives the lost Kumikala, and code 2 gives
        // Pikkuvaappu as some other lure.
        auto holder = [&](int code) { return code == 0 ? Holder() : Holder(code == 1 ? lure : Item::Pikkuvaappu); };
        for (int i = 0; i < 6; ++i)
            s.box.at(kLureSlots[size_t(i)]) = holder(lures[i]);
        f.fishing(4000, 300);
        // These two draws feed the sound choice and the line choice; their outcomes do not matter
        // in this test.
        f.draws({0.5, 0.5});
        f.trolling().lureLost();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(s.box.at(kLureSlots[size_t(i)]), holder(after[i]));
        // The lure is gone from the line even when the box no longer held it.
        QCOMPARE(f.t().viehe, lures.contains(1) ? Holder() : Holder(lure));
    }

    // P8 is searched before P10, and the weight leaves the line only when one of those slots held
    // it. With no weight on the line, both slots stay as they are.
    void lureLostTakesTheWeight_data()
    {
        QTest::addColumn<Holder>("onLine");
        QTest::addColumn<Holder>("p8");
        QTest::addColumn<Holder>("p10");
        QTest::addColumn<Holder>("p8After");
        QTest::addColumn<Holder>("p10After");
        QTest::addColumn<bool>("weightGone");
        const Holder none;
        const Holder heavy = Item::Raskaspaino;
        const Holder light = Item::Kevytpaino;
        QTest::newRow("same weight in both slots: p8 goes, p10 stays") << heavy << heavy << heavy << none << heavy << true;
        QTest::newRow("only p10 holds it") << heavy << light << heavy << light << none << true;
        // A heavy weight on the line with only a light one in the box removes nothing, and
        // painoTag keeps its 6.
        QTest::newRow("not in the box: stays on the line") << heavy << light << none << light << none << false;
        QTest::newRow("no weight on the line") << none << light << light << light << light << true;
    }
    void lureLostTakesTheWeight()
    {
        QFETCH(Holder, onLine);
        QFETCH(bool, weightGone);
        TrollingFixture f;
        GameState &s = f.s();
        QFETCH(Holder, p8);
        QFETCH(Holder, p10);
        s.box.at(Slot::P8) = p8;
        s.box.at(Slot::P10) = p10;
        f.t().paino = onLine;
        f.t().painoVisible = bool(onLine);
        f.t().painoTag = 6;
        f.fishing(4000, 300);
        f.draws({0.5, 0.5});
        f.trolling().lureLost();
        QTEST(s.box.at(Slot::P8), "p8After");
        QTEST(s.box.at(Slot::P10), "p10After");
        if (weightGone) {
            QVERIFY(!f.t().paino);
            QVERIFY(!f.t().painoVisible);
        } else {
            QCOMPARE(f.t().paino, onLine);
            QCOMPARE(f.t().painoTag, 6);
        }
    }

    // --- retrieve end and bait wear ---

    void baitWear_data()
    {
        // baitWear takes one portion while two remain. At one portion it hides the bait and leaves
        // the count at 1. It leaves hidden bait alone.
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("portions");
        QTest::addColumn<bool>("visibleAfter");
        QTest::addColumn<int>("portionsAfter");
        QTest::newRow("** becomes *") << true << 2 << true << 1;
        QTest::newRow("* is used up") << true << 1 << false << 1;
        QTest::newRow("no bait") << false << 2 << false << 2;
    }
    void baitWear()
    {
        TrollingFixture f;
        QFETCH(bool, visible);
        QFETCH(int, portions);
        f.t().tahnaVisible = visible;
        f.t().tahnaPortions = portions;
        f.trolling().baitWear();
        QTEST(f.t().tahnaVisible, "visibleAfter");
        QTEST(f.t().tahnaPortions, "portionsAfter");
    }

    // Ending a retrieve without a fish consumes no random draw. It still wears the bait from 2 to
    // 1 and resets the bar to 2300.
    void retrieveEndWithoutFish()
    {
        TrollingFixture f;
        f.fishing(1200, 0);
        TrollingState &t = f.t();
        t.lureTop = 1800;
        t.bar = 1500;
        t.tahnaVisible = true;
        t.tahnaPortions = 2;
        f.trolling().retrieveEnd();
        QCOMPARE(f.rnd.drawn, 0);
        QVERIFY(t.pakkiVisible);
        QCOMPARE(t.bar, 2300.0);
        QCOMPARE(t.tahnaPortions, 1);
        QVERIFY(!t.flying && !t.lureVisible && !t.fishVisible);
        QCOMPARE(t.barMode, BarMode::Rest);
        QVERIFY(t.lista.isEmpty());
        QVERIFY(!t.listaVisible);
    }

    // --- buttons and clicks ---

    void buttonsAndClicks()
    {
        // pressPakki opens the box and asks it to come to the front, once per press. The press is
        // ignored while pakkiVisible is false.
        TrollingFixture f;
        GameState &s = f.s();
        TrollingState &t = f.t();
        const int front = s.box.frontRequests;
        f.trolling().pressPakki();
        QVERIFY(s.tackleBoxVisible);
        QCOMPARE(s.box.frontRequests, front + 1);

        // Hidden from the cast on: the button cannot be pressed.
        s.tackleBoxVisible = false;
        t.pakkiVisible = false;
        f.trolling().pressPakki();
        QVERIFY(!s.tackleBoxVisible);

        // pressSaalis shows the catch list, and a click on the scene hides both the list and the
        // box's saatoVisible.
        f.trolling().pressSaalis();
        QVERIFY(t.listaVisible);
        s.box.saatoVisible = true;
        f.trolling().clickScene();
        QVERIFY(!t.listaVisible);
        QVERIFY(!s.box.saatoVisible);

        // Each click on the fish toggles fishDouble, so the third click leaves it doubled for the
        // key press below.
        f.trolling().clickFish();
        QVERIFY(t.fishDouble);
        f.trolling().clickFish();
        QVERIFY(!t.fishDouble);
        f.trolling().clickFish();
        // Any key brings the fish back to its own size, hides the net, the box and the list.
        t.netVisible = true;
        s.tackleBoxVisible = true;
        t.listaVisible = true;
        f.press(Key::Up);
        QVERIFY(!t.fishDouble && !t.netVisible && !s.tackleBoxVisible && !t.listaVisible);
    }
};

QTEST_GUILESS_MAIN(TestTrollingScene)
#include "tst_trolling_scene.moc"
