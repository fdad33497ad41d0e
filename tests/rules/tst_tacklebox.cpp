// Slot clicks in the tackle box and what they put on the line.
#include "gear/TackleBox.h"
#include "gear/Shop.h"
#include "gear/Catalogue.h"
#include "support/Fakes.h"

#include <QTest>

// Registering Item and Slot as metatypes lets them be used as QTest data columns and read back
// with QFETCH.
Q_DECLARE_METATYPE(Item)
Q_DECLARE_METATYPE(Slot)

namespace {
// A draw of n values, a..a+n-1, that comes out as `value`.
double drawing(int value, int n, int a)
{
    // Returns the middle of value's share of [0, 1) among n values counted from a, so a draw
    // mapped as floor(r·n)+a lands on value with no rounding at the edges. For example, drawing(3,
    // 5, 1) = (3 − 1 + 0.5) / 5 = 0.5, and floor(0.5 · 5) + 1 = 3.
    return (value - a + 0.5) / n;
}
} // namespace

// Each slot builds its own GameFixture, queues the values the fake random source hands out, clicks
// through a TackleBox and then reads back GameState. Several slots make a new TackleBox per click,
// so whatever they check must live in the game state rather than in the TackleBox object.
class TestTackleBox : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a lure, the place it is fished in, the exact draws the click must take in
    // order, and the attraction, size and diving tags it must leave on the line.
    void lureValuesAndDraws_data()
    {
        QTest::addColumn<Item>("lure");
        QTest::addColumn<QString>("paikka");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("attraction");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("diving");
        // Draws: 1..5 for the sound, the lure's own random parts, then -5..+4 and -2..+1, then the
        // bonus 0..1 for a lure whose water suits it.
        QTest::newRow("plain lure") << Item::Ongenkoukku << "Meri"
            << QList<double>{drawing(3, 5, 1), drawing(-5, 10, -5), drawing(1, 4, -2)} << 35 << 6 << 0;
        // The wobbler row expects diving 1 from the same three draws a plain lure takes.
        QTest::newRow("wobbler dives") << Item::Pitkavaappu << "Meri"
            << QList<double>{drawing(2, 5, 1), drawing(4, 10, -5), drawing(-2, 4, -2)} << 29 << 7 << 1;
        // Hopealusikka takes one extra 0..1 draw right after the sound draw, so its row holds four
        // draws.
        QTest::newRow("hopealusikka size part") << Item::Hopealusikka << "Kivi Järvi"
            << QList<double>{drawing(2, 5, 1), drawing(1, 2, 0), drawing(0, 10, -5), drawing(0, 4, -2)} << 30 << 11 << 0;
        // Hopeaperho takes a 0..4 draw and then a 0..1 draw after the sound, so its row holds
        // five.
        QTest::newRow("hopeaperho both parts") << Item::Hopeaperho << "Kivi Järvi"
            << QList<double>{drawing(2, 5, 1), drawing(4, 5, 0), drawing(1, 2, 0), drawing(-5, 10, -5), drawing(-2, 4, -2)} << 29 << 10 << 0;
        // A lure that suits the water takes its 0..1 bonus draw last, after the two range draws.
        QTest::newRow("cool lure in cold sea") << Item::Sinilusikka << "Meri"
            << QList<double>{drawing(2, 5, 1), drawing(0, 10, -5), drawing(0, 4, -2), drawing(1, 2, 0)} << 32 << 11 << 0;
        // In the warm lake the same lure gets no bonus draw, so only three values are queued; a
        // fourth draw would make the draw count check fail.
        QTest::newRow("cool lure in warm lake: no bonus draw") << Item::Sinilusikka << "Hiekka Järvi"
            << QList<double>{drawing(2, 5, 1), drawing(0, 10, -5), drawing(0, 4, -2)} << 32 << 10 << 0;
        QTest::newRow("cool lure at 10 degrees: no bonus draw") << Item::Vibraxlure << "Kivi Joki"
            << QList<double>{drawing(2, 5, 1), drawing(0, 10, -5), drawing(0, 4, -2)} << 13 << 12 << 0;
        QTest::newRow("warm lure in warm lake") << Item::Kayravaappu << "Hiekka Järvi"
            << QList<double>{drawing(2, 5, 1), drawing(0, 10, -5), drawing(0, 4, -2), drawing(1, 2, 0)} << 20 << 12 << 1;
        QTest::newRow("warm lure at 12 degrees: no bonus draw") << Item::Punalusikka << "Kaisla Järvi"
            << QList<double>{drawing(2, 5, 1), drawing(0, 10, -5), drawing(0, 4, -2)} << 20 << 12 << 0;
        // The bonus is still drawn here but comes out as 0, so the count is four while the tags
        // carry no bonus.
        QTest::newRow("bonus drawn as 0") << Item::Punahyrra << "Hiekka Joki"
            << QList<double>{drawing(2, 5, 1), drawing(0, 10, -5), drawing(0, 4, -2), drawing(0, 2, 0)} << 30 << 10 << 0;
        QTest::newRow("no group: no bonus draw") << Item::Kumikala << "Meri"
            << QList<double>{drawing(2, 5, 1), drawing(0, 10, -5), drawing(0, 4, -2)} << 23 << 11 << 0;
    }
    // Puts the row's lure in slot P3, queues its draws, clicks P3 once and checks that the lure is
    // on the line and still in its slot.
    void lureValuesAndDraws()
    {
        QFETCH(Item, lure);
        QFETCH(QString, paikka);
        QFETCH(QList<double>, draws);
        GameFixture f;
        GameState &s = f.game->state;
        s.paikka = paikka;
        s.box.at(Slot::P3) = lure;
        for (double d : draws)
            f.rnd.queue.push_back(d);
        TackleBox(*f.game).click(Slot::P3);
        // Drawing exactly as many values as were queued pins the number and order of the draws,
        // not only their results.
        QCOMPARE(f.rnd.drawn, int(draws.size()));
        QCOMPARE(s.trolling.viehe, Holder(lure));
        QTEST(s.trolling.vieheTag, "attraction");
        QTEST(s.trolling.pituusTag, "size");
        QTEST(s.trolling.syvyysTag, "diving");
        QCOMPARE(s.box.at(Slot::P3), Holder(lure));
    }

    // Clicks the same lure twice with aanet on. Each click draws again, so the second set of draws
    // replaces the tags of the first.
    void sameLureTwiceDrawsFreshValues()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.aanet = true;
        s.box.at(Slot::P9) = Item::Viherhyrra;
        f.rnd.push({drawing(1, 5, 1), drawing(4, 10, -5), drawing(1, 4, -2)});
        TackleBox(*f.game).click(Slot::P9);
        QCOMPARE(s.trolling.vieheTag, 44);
        QCOMPARE(s.trolling.pituusTag, 8);
        // The sound draw of 1 launches exactly this command.
        QCOMPARE(f.launcher.commands, QStringList{QStringLiteral("mk tällätulee.wav -2 -3 -0 -100")});

        // A sound draw of 5 launches nothing, which is why the command count is still one after
        // the second click.
        f.rnd.push({drawing(5, 5, 1), drawing(-5, 10, -5), drawing(-2, 4, -2)});
        TackleBox(*f.game).click(Slot::P9);
        QCOMPARE(s.trolling.vieheTag, 35);
        QCOMPARE(s.trolling.pituusTag, 5);
        QCOMPARE(f.launcher.commands.size(), 1);
        QCOMPARE(s.box.at(Slot::P9), Holder(Item::Viherhyrra));
    }

    // With aanet left as the fixture sets it, even the sound draw of 1 that played a sound above
    // launches no command.
    void soundOnlyWithEffectsOn()
    {
        GameFixture f;
        f.game->state.box.at(Slot::P1) = Item::Kumikala;
        // The two 0.5 values fill the lure's two range draws.
        f.rnd.push({drawing(1, 5, 1), 0.5, 0.5});
        TackleBox(*f.game).click(Slot::P1);
        QVERIFY(f.launcher.commands.isEmpty());
    }

    // Clicking the empty slot P4 takes the lure off the line and clears its diving tag.
    void emptyLureSlotTakesLureOff()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.trolling.viehe = Item::Kumikala;
        s.trolling.tahnaVisible = true;
        // The queued values are there in case the click draws; nothing here checks whether any of
        // them is used.
        f.rnd.push({0.5, 0.5, 0.5});
        TackleBox(*f.game).click(Slot::P4);
        QVERIFY(!s.trolling.viehe);
        QCOMPARE(s.trolling.syvyysTag, 0);
        // The bait marker belongs to whatever lure comes next.
        QVERIFY(s.trolling.tahnaVisible);
    }

    // Weights are never drawn, so no values are queued. One TackleBox serves all three clicks.
    void weightOnAndOff()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.box.at(Slot::P8) = Item::Kevytpaino;
        s.box.at(Slot::P10) = Item::Raskaspaino;
        TackleBox box(*f.game);

        // Hanging the light weight shows it and sets painoTag to 4.
        box.click(Slot::P8);
        QCOMPARE(s.trolling.paino, Holder(Item::Kevytpaino));
        QVERIFY(s.trolling.painoVisible);
        QCOMPARE(s.trolling.painoTag, 4);

        // A click on the other weight takes the light one off and hangs nothing.
        box.click(Slot::P10);
        QVERIFY(!s.trolling.paino);
        QVERIFY(!s.trolling.painoVisible);
        QCOMPARE(s.trolling.painoTag, 1);

        // With the line bare, a second click on the heavy weight hangs it with painoTag 6 and
        // leaves the depth setting hidden.
        box.click(Slot::P10);
        QCOMPARE(s.trolling.paino, Holder(Item::Raskaspaino));
        QCOMPARE(s.trolling.painoTag, 6);
        QVERIFY(!s.box.saatoVisible);
        QCOMPARE(s.box.at(Slot::P8), Holder(Item::Kevytpaino));
        QCOMPARE(s.box.at(Slot::P10), Holder(Item::Raskaspaino));
        QCOMPARE(f.rnd.drawn, 0);
    }

    // Clicking the float in P10 shows the depth setting on both clicks: the first one while it
    // only takes the heavy weight off.
    void floatShowsDepthEvenWhenTakingOff()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.box.at(Slot::P10) = Item::Heittokoho;
        s.trolling.paino = Item::Raskaspaino;
        s.trolling.painoVisible = true;
        TackleBox(*f.game).click(Slot::P10);
        QVERIFY(s.box.saatoVisible);
        QVERIFY(!s.trolling.paino);
        QCOMPARE(s.trolling.painoTag, 1);

        // saatoVisible is cleared first, so the check after the next click shows that click set it
        // again.
        s.box.saatoVisible = false;
        TackleBox(*f.game).click(Slot::P10);
        QVERIFY(s.box.saatoVisible);
        QCOMPARE(s.trolling.paino, Holder(Item::Heittokoho));
        QCOMPARE(s.trolling.painoTag, 0);
    }

    // Each of the four slots is empty. A click on any of them must leave the hung weight and its
    // tag alone, light no cigarette and show no message.
    void emptyWeightAndBaitSlotsIgnored()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.trolling.paino = Item::Kevytpaino;
        s.trolling.painoTag = 4;
        for (Slot slot : {Slot::P8, Slot::P10, Slot::P6, Slot::P7})
            TackleBox(*f.game).click(slot);
        QCOMPARE(s.trolling.paino, Holder(Item::Kevytpaino));
        QCOMPARE(s.trolling.painoTag, 4);
        QVERIFY(!s.trolling.rookiVisible);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // The same two clicks are checked with and without a lure on the line.
    void lastCigaretteEmptiesAndLights_data()
    {
        QTest::addColumn<bool>("lureOn");
        QTest::newRow("no lure") << false;
        QTest::newRow("lure on") << true;
    }
    // baitUses[1] counts the uses left in slot P7. The first click lights a cigarette and leaves
    // one use. The second uses the last one and empties the slot. Neither click needs a lure, and
    // neither puts the bait marker up.
    void lastCigaretteEmptiesAndLights()
    {
        QFETCH(bool, lureOn);
        GameFixture f;
        GameState &s = f.game->state;
        if (lureOn)
            s.trolling.viehe = Item::Kumikala;
        s.box.at(Slot::P7) = Item::Savukeaski;
        s.box.baitUses[1] = 2;
        TackleBox(*f.game).click(Slot::P7);
        QVERIFY(s.trolling.rookiVisible);
        QCOMPARE(s.box.baitUses[1], 1);
        QCOMPARE(s.box.at(Slot::P7), Holder(Item::Savukeaski));
        TackleBox(*f.game).click(Slot::P7);
        QCOMPARE(s.box.baitUses[1], 0);
        QVERIFY(!s.box.at(Slot::P7));
        QVERIFY(s.trolling.rookiVisible);
        QVERIFY(!s.trolling.tahnaVisible);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // With no lure on the line, paste in P6 only brings up the no-lure message. The marker stays
    // hidden and baitUses[0], the count for P6, stays at 10.
    void pasteNeedsLure()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.box.at(Slot::P6) = Item::Punatahna;
        s.box.baitUses[0] = 10;
        TackleBox(*f.game).click(Slot::P6);
        QCOMPARE(f.dialogs.messages, QStringList{TackleBox::kNoLureForBait});
        QVERIFY(!s.trolling.tahnaVisible);
        QCOMPARE(s.box.baitUses[0], 10);
    }

    // Worms from P7 on the hook show the marker with 2 portions and tahnaTag 7, the number of the
    // slot it came from.
    void pastePortions()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.trolling.viehe = Item::Ongenkoukku;
        s.box.at(Slot::P7) = Item::Matopurkki;
        s.box.baitUses[1] = 2;
        TackleBox box(*f.game);

        box.click(Slot::P7);
        QVERIFY(s.trolling.tahnaVisible);
        QCOMPARE(s.trolling.tahnaPortions, 2);
        QCOMPARE(s.trolling.tahnaTag, 7);
        QCOMPARE(s.box.baitUses[1], 1);

        // While the marker still holds both portions, another click only brings up the already-on
        // message and uses nothing.
        box.click(Slot::P7);
        QCOMPARE(f.dialogs.messages, QStringList{TackleBox::kBaitAlreadyOn});
        QCOMPARE(s.box.baitUses[1], 1);

        // A worn marker takes a fresh portion; the last one empties the slot and the marker stays.
        s.trolling.tahnaPortions = 1;
        box.click(Slot::P7);
        QCOMPARE(s.trolling.tahnaPortions, 2);
        QCOMPARE(s.box.baitUses[1], 0);
        QVERIFY(!s.box.at(Slot::P7));
        QVERIFY(s.trolling.tahnaVisible);
        QCOMPARE(f.dialogs.messages.size(), 1);
    }

    // Each row puts an item in one slot: a lure, a weight, the float, paste or cigarettes.
    void emptyingMode_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<Item>("item");
        QTest::newRow("lure on the line") << Slot::P1 << Item::Kumikala;
        QTest::newRow("last lure slot") << Slot::P9 << Item::Vetovaappu;
        QTest::newRow("weight on the line") << Slot::P8 << Item::Kevytpaino;
        QTest::newRow("float") << Slot::P10 << Item::Heittokoho;
        QTest::newRow("paste") << Slot::P6 << Item::Sinitahna;
        QTest::newRow("cigarettes") << Slot::P7 << Item::Savukeaski;
    }
    // Everything a normal click could change is set up first, so the checks after the click show
    // that emptying mode only clears the slot.
    void emptyingMode()
    {
        QFETCH(Slot, slot);
        QFETCH(Item, item);
        GameFixture f;
        GameState &s = f.game->state;
        s.box.at(slot) = item;
        s.box.baitUses[0] = 3;
        s.box.baitUses[1] = 3;
        s.trolling.viehe = Item::Kumikala;
        s.trolling.paino = Item::Kevytpaino;
        s.trolling.painoVisible = true;
        s.trolling.painoTag = 4;
        TackleBox box(*f.game);

        box.pressEmptyButton();
        box.pressEmptyButton(); // a second press keeps the mode on
        QVERIFY(s.box.emptying);
        box.click(slot);
        QVERIFY(!s.box.at(slot));
        QVERIFY(!s.box.emptying);
        // Nothing else: the rigging stays, bait counts stay, no draw, no message.
        QCOMPARE(s.trolling.viehe, Holder(Item::Kumikala));
        QCOMPARE(s.trolling.paino, Holder(Item::Kevytpaino));
        QCOMPARE(s.trolling.painoTag, 4);
        QVERIFY(!s.trolling.rookiVisible);
        QVERIFY(!s.trolling.tahnaVisible);
        QVERIFY(!s.box.saatoVisible);
        QCOMPARE(s.box.baitUses[0], 3);
        QCOMPARE(s.box.baitUses[1], 3);
        QCOMPARE(f.rnd.drawn, 0);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // The mode lives in the game state: the press and the click go through two separate TackleBox
    // objects. Clicking an empty slot still ends the mode, and nothing is drawn.
    void emptyingAnEmptySlotEndsTheMode()
    {
        GameFixture f;
        TackleBox(*f.game).pressEmptyButton();
        TackleBox(*f.game).click(Slot::P2);
        QVERIFY(!f.game->state.box.emptying);
        QCOMPARE(f.rnd.drawn, 0);
    }

    // Pressing the empty button shows the tackle box and asks once to bring it to the front.
    void emptyButtonShowsBoxInFront()
    {
        GameFixture f;
        QVERIFY(!f.game->state.box.emptying);
        TackleBox(*f.game).pressEmptyButton();
        QVERIFY(f.game->state.tackleBoxVisible);
        QCOMPARE(f.game->state.box.frontRequests, 1);
        // "Pois" ends the mode.
        Shop(*f.game).close();
        QVERIFY(!f.game->state.box.emptying);
    }

    // setDepth stores its value in box.saato, and a value above 5 is stored as 5.
    void depth()
    {
        GameFixture f;
        TackleBox(*f.game).setDepth(4);
        QCOMPARE(f.game->state.box.saato, 4);
        TackleBox(*f.game).setDepth(9);
        QCOMPARE(f.game->state.box.saato, 5);
    }
};

// QTEST_GUILESS_MAIN runs the test slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTackleBox)
#include "tst_tacklebox.moc"
