// Purchases and the shop's information line.
#include "gear/Shop.h"
#include "gear/Catalogue.h"
#include "support/Fakes.h"

#include <QTest>

// Declaring Item as a metatype lets it serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Item)

class TestShop : public QObject
{
    Q_OBJECT

    static void fillLureSlots(GameState &s, int count)
    {
        // Puts a hook into the first count slots of kLureSlots, so the shop sees that many lure
        // places as taken.
        for (int i = 0; i < count; ++i)
            s.box.at(kLureSlots[size_t(i)]) = Item::Ongenkoukku;
    }

private slots:
    // One item of every family: money equal to the price leaves 0 mk; a mark short is refused with
    // the family's message and nothing changes.
    void money_data()
    {
        // One item from each family is tested, paired with the refusal text that family shows when
        // money is short. Lures, weights, baits, reels, lines, spears and dynamite share kNoMoney,
        // and the three tools use kNoMoneyTool.
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("lure") << Item::Vetovaappu << Shop::kNoMoney;
        QTest::newRow("weight: the float costs 15") << Item::Heittokoho << Shop::kNoMoney;
        QTest::newRow("bait") << Item::Sinitahna << Shop::kNoMoney;
        QTest::newRow("reel") << Item::Avokela << Shop::kNoMoney;
        QTest::newRow("line") << Item::Neonkestosiima << Shop::kNoMoney;
        QTest::newRow("spear") << Item::Kolmipiikki << Shop::kNoMoney;
        QTest::newRow("dynamite") << Item::Tnt << Shop::kNoMoney;
        QTest::newRow("season card") << Item::Kalakortti << Shop::kNoMoneyTool;
        QTest::newRow("net") << Item::Haavi << Shop::kNoMoneyTool;
        QTest::newRow("bigger box") << Item::Pak << Shop::kNoMoneyTool;
    }
    // Each row runs two fresh games: one half a mark short of the price, and one with exactly the
    // price.
    void money()
    {
        QFETCH(Item, item);
        QFETCH(QString, refusal);
        const int price = Catalogue::price(item);

        // The refused purchase leaves the money at price - 0.5 and the item still on sale, and it
        // puts nothing into P1, P6 or P8.
        GameFixture poor;
        poor.game->state.raha = price - 0.5;
        QVERIFY(!Shop(*poor.game).buy(item));
        QCOMPARE(poor.dialogs.messages, QStringList{refusal});
        QCOMPARE(poor.game->state.raha, price - 0.5);
        QVERIFY(poor.game->state.sale(item));
        for (Slot s : {Slot::P1, Slot::P6, Slot::P8})
            QVERIFY(!poor.game->state.box.at(s));

        // Money equal to the price is enough: the purchase succeeds, leaves exactly 0 and shows no
        // message.
        GameFixture exact;
        exact.game->state.raha = price;
        QVERIFY(Shop(*exact.game).buy(item));
        QCOMPARE(exact.game->state.raha, 0.0);
        QCOMPARE(exact.dialogs.messages, QStringList{});
    }

    // Hopealusikka costs 25. From 30.75 the purchase leaves 5.0, not 5.75, so the fraction does
    // not survive the purchase.
    void fractionOfMoneyIsDropped()
    {
        GameFixture f;
        f.game->state.raha = 30.75;
        QVERIFY(Shop(*f.game).buy(Item::Hopealusikka));
        QCOMPARE(f.game->state.raha, 5.0);
    }

    // pakTag alone decides how many lures fit: 0 allows 4 and 1 allows 6. box.wide has no say in
    // it. A refused lure costs nothing, so the money stays at the starting 500.
    void fullLureRow_data()
    {
        QTest::addColumn<int>("pakTag");
        QTest::addColumn<bool>("wideWindow");
        QTest::addColumn<int>("lures");
        QTest::addColumn<QString>("message");
        QTest::newRow("small box") << 0 << false << 4 << Shop::kFourLures;
        // The count follows the box bought, not the window's width.
        QTest::newRow("small box, wide window") << 0 << true << 4 << Shop::kFourLures;
        QTest::newRow("bigger box") << 1 << true << 6 << Shop::kSixLures;
    }
    void fullLureRow()
    {
        QFETCH(int, pakTag);
        QFETCH(bool, wideWindow);
        QFETCH(int, lures);
        QFETCH(QString, message);
        GameFixture f;
        GameState &s = f.game->state;
        s.pakTag = pakTag;
        s.box.wide = wideWindow;
        fillLureSlots(s, lures);
        QVERIFY(!Shop(*f.game).buy(Item::Keltalusikka));
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QCOMPARE(s.raha, 500.0);
        // With the small box, P5 and P9, the places the bigger box adds for lures, must stay
        // empty.
        if (lures == 4) {
            QVERIFY(!s.box.at(Slot::P5));
            QVERIFY(!s.box.at(Slot::P9));
        }
    }

    // A lure fills the first free lure slot, here the gap left at P2. After Pak, the next two
    // lures go to P5 and then P9.
    void luresFillGapThenBiggerBox()
    {
        GameFixture f;
        GameState &s = f.game->state;
        fillLureSlots(s, 4);
        s.box.at(Slot::P2).reset();
        QVERIFY(Shop(*f.game).buy(Item::Sinilusikka));
        QCOMPARE(s.box.at(Slot::P2), Holder(Item::Sinilusikka));

        // Buying Pak widens the box, sets pakTag to 1, shows the tackle box, asks once for it to
        // come to the front and takes Pak off sale.
        QVERIFY(Shop(*f.game).buy(Item::Pak));
        QVERIFY(s.box.wide);
        QCOMPARE(s.pakTag, 1);
        QVERIFY(s.tackleBoxVisible);
        QCOMPARE(f.game->state.box.frontRequests, 1);
        QVERIFY(!s.sale(Item::Pak));

        QVERIFY(Shop(*f.game).buy(Item::Kumikala));
        QVERIFY(Shop(*f.game).buy(Item::Kumikala2));
        QCOMPARE(s.box.at(Slot::P5), Holder(Item::Kumikala));
        QCOMPARE(s.box.at(Slot::P9), Holder(Item::Kumikala2));
        QVERIFY(!Shop(*f.game).buy(Item::Kumikala));
        QCOMPARE(f.dialogs.messages, QStringList{Shop::kSixLures});
        // The money is 500 less Sinilusikka 25, Pak 200 and two Kumikala at 15 each. The refused
        // third Kumikala costs nothing.
        QCOMPARE(s.raha, 500.0 - 25 - 200 - 15 - 15);
    }

    // With P8 taken, a weight goes to P10. A third weight is refused with kWeightsFull. Only
    // Raskaspaino's 10 is spent, which leaves 490.
    void weightsGoToSecondSlot()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.box.at(Slot::P8) = Item::Kevytpaino;
        QVERIFY(Shop(*f.game).buy(Item::Raskaspaino));
        QCOMPARE(s.box.at(Slot::P10), Holder(Item::Raskaspaino));
        QVERIFY(!Shop(*f.game).buy(Item::Heittokoho));
        QCOMPARE(f.dialogs.messages, QStringList{Shop::kWeightsFull});
        QCOMPARE(s.raha, 490.0);
    }

    // With P6 taken, a new bait goes to P7 and its counter baitUses[1] is set afresh to 20. That
    // replaces the 3 left over there, while baitUses[0] keeps its 2.
    void baitsGoToSecondSlotWithFreshCount()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.box.at(Slot::P6) = Item::Matopurkki;
        s.box.baitUses[0] = 2;
        s.box.baitUses[1] = 3; // left over from an emptied pack
        QVERIFY(Shop(*f.game).buy(Item::Savukeaski));
        QCOMPARE(s.box.at(Slot::P7), Holder(Item::Savukeaski));
        QCOMPARE(s.box.baitUses[1], 20);
        QCOMPARE(s.box.baitUses[0], 2);
        QVERIFY(!Shop(*f.game).buy(Item::Punatahna));
        QCOMPARE(f.dialogs.messages, QStringList{Shop::kBaitsFull});

        // Once P6 is empty, Punatahna goes back into the first bait slot, and its counter is set
        // to 10.
        s.box.at(Slot::P6).reset();
        QVERIFY(Shop(*f.game).buy(Item::Punatahna));
        QCOMPARE(s.box.baitUses[0], 10);
    }

    // With sounds on, each Savukeaski purchase takes one draw. The 0.0 draw launches tupakin.wav,
    // and the 0.5 draw that follows launches nothing.
    void cigaretteSound()
    {
        GameFixture f;
        f.game->state.aanet = true;
        f.rnd.push({0.0, 0.5});
        QVERIFY(Shop(*f.game).buy(Item::Savukeaski));
        QCOMPARE(f.launcher.commands, QStringList{QStringLiteral("mk tupakin.wav -2 -3 -0 -100")});
        QVERIFY(Shop(*f.game).buy(Item::Savukeaski)); // draws 2: silent
        QCOMPARE(f.launcher.commands.size(), 1);

        // Without sounds nothing is drawn (the fake fails on an unscripted draw).
        GameFixture quiet;
        QVERIFY(Shop(*quiet.game).buy(Item::Savukeaski));
        QCOMPARE(quiet.rnd.drawn, 0);
        QVERIFY(quiet.launcher.commands.isEmpty());
    }

    // Buying Pilkki sets vir to 130 and takes it off sale. Buying Umpikela then sets vir to 160,
    // takes Umpikela off sale and puts Pilkki back on sale. Kestoylahyrra is on sale and
    // Kingfisher is not.
    void secondReelReplacesFirst()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.raha = 1000;
        QVERIFY(Shop(*f.game).buy(Item::Pilkki));
        QCOMPARE(s.vir, 130);
        QVERIFY(!s.sale(Item::Pilkki));
        QVERIFY(Shop(*f.game).buy(Item::Umpikela));
        QCOMPARE(s.vir, 160);
        QCOMPARE(s.raha, 1000.0 - 50 - 200);
        QVERIFY(s.sale(Item::Pilkki));
        QVERIFY(!s.sale(Item::Umpikela));
        QVERIFY(s.sale(Item::Kestoylahyrra));
        QVERIFY(!s.sale(Item::Kingfisher));
    }

    // Kingfisher costs 6000 and sets vir to 290. After another reel replaces it, Kingfisher stays
    // off sale while Umpikela is offered again. Buying an item that is off sale fails silently and
    // spends nothing.
    void kingfisherDoesNotComeBack()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.raha = 7000;
        s.sale(Item::Kingfisher) = true;
        QVERIFY(Shop(*f.game).buy(Item::Kingfisher));
        QCOMPARE(s.vir, 290);
        QVERIFY(!s.sale(Item::Kingfisher));
        QVERIFY(Shop(*f.game).buy(Item::Pilkki));
        QVERIFY(!s.sale(Item::Kingfisher));
        QVERIFY(s.sale(Item::Umpikela));
        // Hidden items cannot be bought at all.
        QVERIFY(!Shop(*f.game).buy(Item::Kingfisher));
        QVERIFY(!Shop(*f.game).buy(Item::Pilkki));
        QCOMPARE(s.raha, 7000.0 - 6000 - 50);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // A new line or spear head replaces the old one with no refund. The replaced item goes back on
    // sale, and the one now in use comes off sale.
    void lineAndSpearReplaceWithoutRefund()
    {
        GameFixture f;
        GameState &s = f.game->state;
        QVERIFY(Shop(*f.game).buy(Item::Neonkestosiima));
        QCOMPARE(s.siima1Tag, 3);
        QVERIFY(Shop(*f.game).buy(Item::Normaalisiima));
        QCOMPARE(s.siima1Tag, 1);
        QVERIFY(s.sale(Item::Neonkestosiima));
        QVERIFY(s.sale(Item::Kestosiima));
        QVERIFY(!s.sale(Item::Normaalisiima));

        QVERIFY(Shop(*f.game).buy(Item::Kaksipiikki));
        QCOMPARE(s.spearHead, Holder(Item::Kaksipiikki));
        QVERIFY(Shop(*f.game).buy(Item::Yksipiikki));
        QCOMPARE(s.spearHead, Holder(Item::Yksipiikki));
        QVERIFY(s.sale(Item::Kaksipiikki));
        QVERIFY(!s.sale(Item::Yksipiikki));
        // The money is 500 less Neonkestosiima 100, Normaalisiima 10, Kaksipiikki 200 and
        // Yksipiikki 100.
        QCOMPARE(s.raha, 500.0 - 100 - 10 - 200 - 100);
    }

    // Catchafish starts off sale, so the first purchase is refused. Once it is put on sale, it
    // goes to P1, leaves the sale and uses up all 1000.
    void catchafishIsBoughtOnce()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.raha = 1000;
        QVERIFY(!Shop(*f.game).buy(Item::Catchafish));
        s.sale(Item::Catchafish) = true;
        QVERIFY(Shop(*f.game).buy(Item::Catchafish));
        QCOMPARE(s.box.at(Slot::P1), Holder(Item::Catchafish));
        QVERIFY(!s.sale(Item::Catchafish));
        QCOMPARE(s.raha, 0.0);
    }

    // Kalakortti and Haavi are bought without any message, while Luotain and Lampo each announce
    // themselves. Every tool leaves the sale, and the prices are 100, 200, 500 and 100.
    void tools()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.raha = 2000;
        QVERIFY(Shop(*f.game).buy(Item::Kalakortti));
        QCOMPARE(s.kalakorttiTag, 1);
        QVERIFY(Shop(*f.game).buy(Item::Haavi));
        QVERIFY(s.trolling.netPicture);
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(Shop(*f.game).buy(Item::Luotain));
        QCOMPARE(s.luotainTag, 1);
        QVERIFY(Shop(*f.game).buy(Item::Lampo));
        QCOMPARE(s.lampoTag, 1);
        QCOMPARE(f.dialogs.messages, (QStringList{Shop::kSonarBought, Shop::kThermometerBought}));
        for (Item tool : {Item::Kalakortti, Item::Haavi, Item::Luotain, Item::Lampo})
            QVERIFY(!s.sale(tool));
        QCOMPARE(s.raha, 2000.0 - 100 - 200 - 500 - 100);
    }

    // Dynamite never leaves the sale: each purchase adds one to tntTag, and the tooltip shown on
    // hover counts the sticks owned.
    void dynamiteStaysOnSale()
    {
        GameFixture f;
        GameState &s = f.game->state;
        QVERIFY(Shop(*f.game).buy(Item::Tnt));
        Shop(*f.game).hover(Item::Tnt);
        QCOMPARE(f.game->state.shopInfo.tntTooltip.finnish(), QStringLiteral("Atrain kalastukseen. Sinulla :1 tnt:tä"));
        QVERIFY(Shop(*f.game).buy(Item::Tnt));
        QVERIFY(s.sale(Item::Tnt));
        QCOMPARE(s.tntTag, 2);
        Shop(*f.game).hover(Item::Tnt);
        QCOMPARE(f.game->state.shopInfo.tntTooltip.finnish(), QStringLiteral("Atrain kalastukseen. Sinulla :2 tnt:tä"));
        QCOMPARE(f.game->state.shopInfo.text.finnish(), QStringLiteral("T.N.T:tä 100mk/kpl"));
    }

    // The sign cannot be bought. The refusal is silent, the money stays at 500, and hovering shows
    // the sign's own text.
    void signIsNotForSale()
    {
        GameFixture f;
        QVERIFY(!Shop(*f.game).buy(Item::ShopSign));
        QCOMPARE(f.game->state.raha, 500.0);
        QVERIFY(f.dialogs.messages.isEmpty());
        Shop(*f.game).hover(Item::ShopSign);
        QCOMPARE(f.game->state.shopInfo.text.finnish(), QStringLiteral("Off - Ei myynnissä.."));
    }

    // The line starts empty, and hovering an item on sale shows its name and price. Hovering a
    // hidden item leaves the previous text in place.
    void informationLine()
    {
        GameFixture f;
        Shop shop(*f.game);
        QCOMPARE(f.game->state.shopInfo.text.finnish(), QString());
        shop.hover(Item::Heittokoho);
        QCOMPARE(f.game->state.shopInfo.text.finnish(), QStringLiteral("HeittoKoho 10mk"));
        shop.hover(Item::Kingfisher); // hidden: no effect
        QCOMPARE(f.game->state.shopInfo.text.finnish(), QStringLiteral("HeittoKoho 10mk"));
        // Hovering the empty button shows its text and makes the tackle box visible.
        shop.hoverEmptyButton();
        QCOMPARE(f.game->state.shopInfo.text.finnish(), Shop::kEmptyButtonText);
        QVERIFY(f.game->state.tackleBoxVisible);
        f.game->state.tackleBoxVisible = false;
        // Hovering the background clears the line and shows the tackle box again, even after it
        // was hidden.
        shop.hoverBackground();
        QCOMPARE(f.game->state.shopInfo.text.finnish(), QString());
        QVERIFY(f.game->state.tackleBoxVisible);
    }
};

QTEST_GUILESS_MAIN(TestShop)
#include "tst_shop.moc"
