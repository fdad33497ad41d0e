// The item catalogue: one table that the shop, the tackle box and the save files read.
#include "gear/Catalogue.h"

#include <QTest>

// Checks the item catalogue against fixed expectations: the order and per-kind counts of
// Catalogue::all(), unique identifiers and art paths, each row's text, price and tooltip, the lure
// numbers, the values used for owned gear, the water groups, and the numeric codes that map items
// to and from numbers. Data-driven tests fill columns in a _data slot and the matching slot reads
// them with QFETCH or QTEST, which is why Item and Kind are registered as metatypes here. Several
// checks walk Catalogue::all() and lean on enum order, such as the wobbler range and the reels
// counted up from Pilkki, so reordering Item breaks them.
Q_DECLARE_METATYPE(Item)
Q_DECLARE_METATYPE(Kind)

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void kindsCount()
    {
        // QMap::operator[] inserts a zero for a kind not seen yet, so a kind with no items reads
        // back as 0 below.
        QMap<Kind, int> counts;
        for (Item item : Catalogue::all())
            ++counts[Catalogue::kind(item)];
        // The shop, the save files and the help walk this list: it runs from the first lure to the
        // shop's sign, the last item, so none is cut off its end.
        QCOMPARE(Catalogue::all().front(), Item::Ongenkoukku);
        QCOMPARE(Catalogue::all().back(), Item::ShopSign);
        // The nine expected counts add up to 59 items; a row added to or dropped from the table
        // changes one of them.
        QCOMPARE(counts[Kind::Lure], 31);
        QCOMPARE(counts[Kind::Weight], 3);
        QCOMPARE(counts[Kind::Bait], 6);
        QCOMPARE(counts[Kind::Reel], 6);
        QCOMPARE(counts[Kind::Line], 3);
        QCOMPARE(counts[Kind::Spear], 3);
        QCOMPARE(counts[Kind::Tool], 5);
        QCOMPARE(counts[Kind::Consumable], 1);
        QCOMPARE(counts[Kind::Display], 1);
    }

    void identifiersAreUnique()
    {
        // A QSet drops duplicates, so one repeated identifier or art path leaves its set smaller
        // than kItemCount.
        QSet<QString> ids;
        QSet<QString> arts;
        for (Item item : Catalogue::all()) {
            ids << Catalogue::identifier(item);
            arts << Catalogue::artPath(item);
        }
        QCOMPARE(ids.size(), kItemCount);
        QCOMPARE(arts.size(), kItemCount);
        // Art paths are Qt resource paths built from the item's name in lowercase ASCII, even
        // where the identifier keeps an ä, as "lämpö" does for Lampo.
        QCOMPARE(Catalogue::artPath(Item::Kestoylahyrra), QStringLiteral(":/art/items/kestoylahyrra.svg"));
        QCOMPARE(Catalogue::artPath(Item::Lampo), QStringLiteral(":/art/items/lampo.svg"));
    }

    // Rows where a typo in the table would show: odd spacing, a price that differs from its text,
    // the last row of each family.
    void rows_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("tooltip");
        // The price column is checked separately from the text, so a shop label is never parsed
        // for its number.
        QTest::newRow("first lure") << Item::Ongenkoukku << "ongenkoukku" << "OngenKoukku 5mk" << 5
            << "Koukku heittokohon kanssa mahdollistaa onkimisen, hyvä syönti mutta ei isoja kaloja";
        QTest::newRow("double space") << Item::Punahyrra << "punahyrrä" << "Puna-Hyrrä 20 mk" << 20
            << "Houkuttelee vähän suurempiakin kaloja  kaloihin";
        QTest::newRow("trailing blank") << Item::Kumikala << "kumikala" << "Kumi-Kala 15 mk" << 15
            << "Houkuttelee huonosti.mutta tehty isommille kaloille ";
        // An item with no tooltip gives an empty string, not a placeholder.
        QTest::newRow("no tooltip") << Item::Sinihyrra << "sinihyrrä" << "Sini-Hyrrä 30mk" << 30 << "";
        QTest::newRow("last lure") << Item::Hopeaperho << "hopeaperho" << "Hopea HeittoPerho 37mk" << 37
            << "Vaihteleva perho";
        // The shop text says 10 while price() returns 15; the test holds both values exactly as
        // the table has them.
        QTest::newRow("float costs 15") << Item::Heittokoho << "heittokoho" << "HeittoKoho 10mk" << 15
            << "Ei tarvitse kelata koko aikaa, mahdollistaa myös kohon syvyydensäädön";
        QTest::newRow("cigarettes") << Item::Savukeaski << "savukeaski" << "L&M SavukeAski 21mk" << 21
            << "Rööki suussa Kuhamokin jaksaa väsyttää kalaa paremmin, eikä mutise koko aikaa";
        QTest::newRow("reel") << Item::Kingfisher << "kingfisher" << "KingFisher Hyrrä 6000mk" << 6000
            << "Aivan älytön kela! Nostaa vaikka kunnon kännikalan!!!";
        QTest::newRow("line") << Item::Kestosiima << "kestosiima" << "Kesto siimaa 50mk" << 50
            << "10 Kg Takuu siimaa";
        QTest::newRow("spear") << Item::Kolmipiikki << "kolmipiikki" << "3-terä atrain 400mk" << 400 << "";
        QTest::newRow("thermometer") << Item::Lampo << "lämpö" << "Lämpömittari 100mk" << 100
            << "Pystyt valikoimaan oikeat uistimet oikeisiin lämpötiloihin";
        QTest::newRow("sonar") << Item::Luotain << "luotain" << "Luotain 500 mk" << 500
            << "Luotain, näet vieheen syvyyden (PELIN TÄRKEIN VEMPAIN)";
        QTest::newRow("dynamite") << Item::Tnt << "tnt" << "T.N.T:tä 100mk/kpl" << 100 << "";
        // The shop's sign is in the table like any item but sells for 0, and its identifier does
        // not follow the lowercase pattern of the others.
        QTest::newRow("sign") << Item::ShopSign << "Picture28" << "Off - Ei myynnissä.." << 0 << "???";
    }
    // Each field is compared exactly, so the blanks the rows above keep, doubled or trailing, must
    // survive.
    void rows()
    {
        QFETCH(Item, item);
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(int, price);
        QFETCH(QString, tooltip);
        QCOMPARE(Catalogue::identifier(item), id);
        QCOMPARE(Catalogue::shopText(item), text);
        QCOMPARE(Catalogue::price(item), price);
        QCOMPARE(Catalogue::tooltip(item), tooltip);
    }

    // Columns follow the LureValues fields: attraction and size with their spreads, and a 0 or 1
    // diving flag.
    void lureValues_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<int>("attraction");
        QTest::addColumn<int>("attractionSpread");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("sizeSpread");
        QTest::addColumn<int>("diving");
        QTest::newRow("ongenkoukku") << Item::Ongenkoukku << 40 << 0 << 5 << 0 << 0;
        QTest::newRow("vetovaappu dives") << Item::Vetovaappu << 10 << 0 << 13 << 0 << 1;
        QTest::newRow("hopealusikka") << Item::Hopealusikka << 30 << 0 << 10 << 1 << 0;
        QTest::newRow("catchafish") << Item::Catchafish << 50 << 0 << 20 << 0 << 0;
        QTest::newRow("hopeaperho") << Item::Hopeaperho << 30 << 4 << 11 << 1 << 0;
        // An item that is not a lure gets a LureValues of all zeros rather than an error.
        QTest::newRow("not a lure") << Item::Pilkki << 0 << 0 << 0 << 0 << 0;
    }
    void lureValues()
    {
        QFETCH(Item, item);
        const LureValues v = Catalogue::lure(item);
        QTEST(v.attraction, "attraction");
        QTEST(v.attractionSpread, "attractionSpread");
        QTEST(v.sizeClass, "size");
        QTEST(v.sizeSpread, "sizeSpread");
        QTEST(v.diving, "diving");
    }

    void wobblersAreTheDivers()
    {
        for (Item item : Catalogue::all()) {
            // The wobblers are every item from Pikkuvaappu to Vetovaappu in enum order; every item
            // in that range must dive and every item outside it must not.
            const bool wobbler = item >= Item::Pikkuvaappu && item <= Item::Vetovaappu;
            QCOMPARE(Catalogue::lure(item).diving, wobbler ? 1 : 0);
        }
    }

    void ownershipValues()
    {
        QCOMPARE(Catalogue::sinkModifier(Item::Kevytpaino), 4);
        QCOMPARE(Catalogue::sinkModifier(Item::Raskaspaino), 6);
        // The float has no sink modifier, unlike the two weights.
        QCOMPARE(Catalogue::sinkModifier(Item::Heittokoho), 0);
        QCOMPARE(Catalogue::uses(Item::Punatahna), 10);
        QCOMPARE(Catalogue::uses(Item::Toukkapurkki), 10);
        QCOMPARE(Catalogue::uses(Item::Savukeaski), 20);
        // The six reels sit next to each other in the enum starting at Pilkki; the loop builds
        // each from Pilkki's value plus its offset, e.g. offset 5 expects 290.
        const int powers[] = {130, 160, 190, 220, 250, 290};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Catalogue::reelPower(Item(int(Item::Pilkki) + i)), powers[i]);
        QCOMPARE(Catalogue::lineKind(Item::Normaalisiima), 1);
        QCOMPARE(Catalogue::lineKind(Item::Kestosiima), 2);
        QCOMPARE(Catalogue::lineKind(Item::Neonkestosiima), 3);
        QCOMPARE(Catalogue::spearPicture(Item::Yksipiikki), 0);
        QCOMPARE(Catalogue::spearPicture(Item::Kolmipiikki), 2);
        // An item with no spear picture gives -1, so 0 is a real picture index.
        QCOMPARE(Catalogue::spearPicture(Item::Haavi), -1);
    }

    void waterGroups()
    {
        int cool = 0, warm = 0;
        for (Item item : Catalogue::all()) {
            const WaterGroup g = Catalogue::waterGroup(item);
            cool += g == WaterGroup::Cool;
            warm += g == WaterGroup::Warm;
            // Only lures may carry a water group; any other kind must come back as
            // WaterGroup::None.
            if (g != WaterGroup::None)
                QCOMPARE(Catalogue::kind(item), Kind::Lure);
        }
        QCOMPARE(cool, 7);
        QCOMPARE(warm, 6);
        QCOMPARE(Catalogue::waterGroup(Item::Vibraxlure), WaterGroup::Cool);
        QCOMPARE(Catalogue::waterGroup(Item::Kumikala2), WaterGroup::Warm);
        // A lure-related item can still have no group; Kumikala is pinned to None next to
        // Kumikala2's Warm.
        QCOMPARE(Catalogue::waterGroup(Item::Kumikala), WaterGroup::None);
    }

    // Codes count from 1 within each kind: lures run 1 to 31, matching the 31 lures counted above,
    // and the float is weight 3.
    void codes_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<Item>("item");
        QTest::newRow("first lure") << Kind::Lure << 1 << Item::Ongenkoukku;
        QTest::newRow("catchafish") << Kind::Lure << 26 << Item::Catchafish;
        QTest::newRow("last lure") << Kind::Lure << 31 << Item::Hopeaperho;
        QTest::newRow("float") << Kind::Weight << 3 << Item::Heittokoho;
        QTest::newRow("worms") << Kind::Bait << 4 << Item::Matopurkki;
        QTest::newRow("cigarettes") << Kind::Bait << 6 << Item::Savukeaski;
    }
    void codes()
    {
        QFETCH(Kind, kind);
        QFETCH(int, code);
        QFETCH(Item, item);
        QCOMPARE(Catalogue::code(item), code);
        Holder out;
        // fromCode returns success and fills its out parameter; the round trip must give back the
        // same item wrapped in a Holder.
        QVERIFY(Catalogue::fromCode(kind, code, out));
        QCOMPARE(out, Holder(item));
    }

    void codeEdges()
    {
        // An empty Holder encodes as 0, and so do items without a code, such as the reel Pilkki.
        QCOMPARE(Catalogue::code(Holder{}), 0);
        QCOMPARE(Catalogue::code(Item::Pilkki), 0);
        Holder out = Item::Pilkki;
        // Code 0 is accepted and clears the Holder, so a saved 0 reads back as nothing held.
        QVERIFY(Catalogue::fromCode(Kind::Bait, 0, out));
        QVERIFY(!out);
        out = Item::Pilkki;
        // One past each range (lure 32, weight 4), a negative code, and any reel code are refused.
        QVERIFY(!Catalogue::fromCode(Kind::Lure, 32, out));
        QVERIFY(!Catalogue::fromCode(Kind::Weight, 4, out));
        QVERIFY(!Catalogue::fromCode(Kind::Bait, -1, out));
        QVERIFY(!Catalogue::fromCode(Kind::Reel, 1, out));
        // A refused code leaves the out parameter as it was before the call.
        QCOMPARE(out, Holder(Item::Pilkki));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
