// The series ladders: tier tables, rosters, the opponents' results, season totals, the standings
// lines and both series ends.
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "competition/Placing.h"
#include "competition/Series.h"
#include "competition/Standings.h"
#include "core/Ladders.h"
#include "hub/Hub.h"
#include "hub/SaveGames.h"
#include "support/Fakes.h"

#include <functional>

#include <QSet>
#include <QTest>

// Lets a Roster travel in a QTest data column and through QFETCH, as the roster-driven rows below
// need.
Q_DECLARE_METATYPE(Roster)

namespace {

// Puts the trolling series at a tier as a promotion of the running program would.
void atTrollingTier(GameState &s, int tier)
{
    // Takes the roster and level from the tier table, as a promotion leaves them, and zeroes kisa,
    // the count that the series end refills, so endTrollingSeries can be called straight away.
    const Ladders::Tier &t = Ladders::trollingAt(tier);
    s.sarjaTier = tier;
    s.n = t.roster();
    s.kisaTag = t.level;
    s.kisa = 0;
}

// The spear ladder's twin of atTrollingTier: sarja2Tier, d, kisa2Tag and kisa2 play the parts of
// sarjaTier, n, kisaTag and kisa.
void atSpearTier(GameState &s, int tier)
{
    const Ladders::Tier &t = Ladders::spearAt(tier);
    s.sarja2Tier = tier;
    s.d = t.roster();
    s.kisa2Tag = t.level;
    s.kisa2 = 0;
}

// What the standings panel would show, looked at each time a message opens.
struct Seen
{
    // Each snapshot keeps the message text, whether the Tables panel was open, the standings lines
    // in Finnish and the placing line, so a test can check what stood on screen while each message
    // was up.
    QString message;
    bool panelOpen = false;
    QStringList lines;
    QString placing;
};

// Records each message as FakeDialogs does, then hands its Finnish text to onMessage, so the
// recorded messages and the snapshots stay in step one for one.
class WatchingDialogs : public FakeDialogs
{
public:
    void message(const Say &text) override
    {
        FakeDialogs::message(text);
        // onMessage stays empty until a WatchedGame sets it; calling an empty std::function throws
        // bad_function_call, so the check lets the class run unwatched as well.
        if (onMessage)
            onMessage(text.finnish());
    }
    std::function<void(const QString &)> onMessage;
};

// Members are built in declaration order, so dir, dialogs, launcher and rnd exist before game,
// whose constructor takes them; declaring game above them would hand it objects not yet built.
struct WatchedGame
{
    WatchedGame()
        : game(dir.path(), dialogs, launcher, rnd)
    {
        // Each message pushes one Seen read from the game's state at that moment, which lets a
        // test see the standings as they stood while the series end was still speaking.
        dialogs.onMessage = [this](const QString &text) {
            const GameState &s = game.state;
            seen.push_back({text, s.shown(HubPanel::Tables), finnish(Standings(game).lines()),
                            Placing::shownStandings(game).text().finnish()});
        };
    }
    QTemporaryDir dir;
    WatchingDialogs dialogs;
    FakeLauncher launcher;
    FakeRnd rnd;
    Game game;
    QList<Seen> seen;
};

} // namespace

// Lets the ten opponents' results go into the others column as a single vector.
Q_DECLARE_METATYPE(std::vector<double>)

class TestSeries : public QObject
{
    Q_OBJECT

private slots:
    // A tier of 0 means the name is not on that ladder; Suomenmestaruus sits on both, at 4 for
    // trolling and 2 for spear, and lookups match exact case only.
    void tiersByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("trolling");
        QTest::addColumn<int>("spear");
        QTest::newRow("village") << "Kylä Sarja" << 1 << 0;
        QTest::newRow("world trolling") << "World Fishing Championship" << 7 << 0;
        QTest::newRow("shared name") << "Suomenmestaruus" << 4 << 2;
        QTest::newRow("spear local") << "Paikallinen Sarja" << 0 << 1;
        QTest::newRow("spear top") << "World Atrain Championship" << 0 << 5;
        QTest::newRow("unknown") << "Kunta Sarja" << 0 << 0;
        QTest::newRow("case matters") << "kylä sarja" << 0 << 0;
    }
    void tiersByName()
    {
        QFETCH(QString, name);
        QFETCH(int, trolling);
        QFETCH(int, spear);
        QCOMPARE(Ladders::trollingTier(name), trolling);
        QCOMPARE(Ladders::spearTier(name), spear);
        // The is-functions must agree with the tier lookups: true exactly when the tier found is
        // nonzero.
        QCOMPARE(Ladders::isTrollingTier(name), trolling != 0);
        QCOMPARE(Ladders::isSpearTier(name), spear != 0);
    }

    void rostersAreWholeAndSaveable_data()
    {
        QTest::addColumn<Roster>("roster");
        QTest::addColumn<bool>("fromSomewhere");
        QTest::newRow("village") << Rosters::village() << false;
        QTest::newRow("spear local") << Rosters::spearLocal() << false;
        QTest::newRow("district") << Rosters::district() << true;
        QTest::newRow("province") << Rosters::province() << true;
        QTest::newRow("national") << Rosters::national() << true;
        QTest::newRow("nordic") << Rosters::nordic() << true;
        QTest::newRow("european") << Rosters::european() << true;
        QTest::newRow("world") << Rosters::world() << true;
    }
    // Every roster must hold ten different non-blank names, each writable to a save file; the
    // rosters above village and spear local must also end in a place word with one of four
    // endings.
    void rostersAreWholeAndSaveable()
    {
        QFETCH(Roster, roster);
        QFETCH(bool, fromSomewhere);
        QSet<QString> names;
        for (const QString &name : roster) {
            QVERIFY2(!name.trimmed().isEmpty(), "an empty name");
            names.insert(name);
            // A save file holds the names in Windows-1252.
            QVERIFY2(TextFile::encode({name}).has_value(), qPrintable(name));
            if (fromSomewhere) {
                // section with index -1 takes the last space-separated word; a name with no space
                // is checked whole.
                const QString place = name.section(QLatin1Char(' '), -1);
                QVERIFY2(place.endsWith(QLatin1String("sta")) || place.endsWith(QStringLiteral("stä"))
                             || place.endsWith(QLatin1String("lta")) || place.endsWith(QStringLiteral("ltä")),
                         qPrintable(name));
            }
        }
        // The set drops duplicates, so a size of 10 means ten different names.
        QCOMPARE(names.size(), 10);
    }

    // The trolling rows all fit r × (15 − position + level), cut down to whole grams: position 3
    // at level 2 gives 0,123456 × 14 = 1,728384, kept as 1,728, and 0,99999 × 5 = 4,99995 gives
    // 4,999, not 5. At spear level 11, positions 9 and 10 stay under 15.
    void opponentResult_data()
    {
        QTest::addColumn<bool>("spear");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("kg");
        QTest::newRow("trolling 1 at 0") << false << 0 << 1 << 0.5 << 7.0;
        QTest::newRow("trolling 10 at 0") << false << 0 << 10 << 0.99999 << 4.999;
        QTest::newRow("trolling 10 at 18") << false << 18 << 10 << 0.5 << 11.5;
        QTest::newRow("trolling grams kept") << false << 2 << 3 << 0.123456 << 1.728;
        QTest::newRow("spear 1 at 0") << true << 0 << 1 << 0.5 << 6.0;
        QTest::newRow("spear 8 at 11") << true << 11 << 8 << 0.5 << 8.0;
        QTest::newRow("spear 9 at 11 below 15") << true << 11 << 9 << 0.99999 << 14.999;
        QTest::newRow("spear 10 at 11 below 15") << true << 11 << 10 << 0.99999 << 14.999;
        QTest::newRow("spear 10 at 0") << true << 0 << 10 << 0.5 << 2.0;
        QTest::newRow("nothing") << true << 0 << 5 << 0.0 << 0.0;
    }
    void opponentResult()
    {
        QFETCH(bool, spear);
        QFETCH(int, level);
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, kg);
        GameFixture f;
        f.rnd.push({r});
        Series series(*f.game);
        const double result = spear ? series.drawSpear(level, position) : series.drawTrolling(level, position);
        // Compared as shown text, so a result off only by binary noise in its last digits still
        // matches.
        QCOMPARE(numberToText(result), numberToText(kg));
        // Each opponent's result takes exactly one draw.
        QCOMPARE(f.rnd.drawn, 1);
    }

    void resultsAreDrawnInPositionOrder()
    {
        GameFixture f;
        // Ten draws for ten positions, the first draw going to position 1.
        f.rnd.push({0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
        const auto z = Series(*f.game).drawTrollingResults(0);
        QCOMPARE(z[0], 0.0);
        QCOMPARE(numberToText(z[1]), QStringLiteral("1,3"));   // 0,1 × 13
        QCOMPARE(numberToText(z[9]), QStringLiteral("4,5"));   // 0,9 × 5
        // An empty queue proves that exactly ten draws were taken.
        QVERIFY(f.rnd.queue.empty());
    }

    // Adding keeps only the whole kilograms of the old total plus the full new result: 12,345 +
    // 7,5 gives 12 + 7,5 = 19,5, and 3,999 with nothing caught falls to 3.
    void accumulation_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 0.0 << 12.345 << "12,345";
        QTest::newRow("old fraction dropped") << 12.345 << 7.5 << "19,5";
        QTest::newRow("whole result") << 19.5 << 6.0 << "25";
        QTest::newRow("nothing caught") << 3.999 << 0.0 << "3";
    }
    void accumulation()
    {
        QFETCH(double, total);
        QFETCH(double, result);
        QFETCH(QString, text);
        QCOMPARE(numberToText(Series::accumulate(total, result)), text);
    }

    void standingsLines()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.n = Rosters::village();
        s.d = Rosters::spearLocal();
        s.pisteet = 12.345;
        s.b[0] = 7.5;
        s.d0Tag = 3;
        s.dTag[9] = 0.25;
        const QStringList trolling = finnish(Series(*f.game).trollingLines());
        QCOMPARE(trolling.size(), 11);
        QCOMPARE(trolling[0], QStringLiteral("12,345 - Kuhamo"));
        QCOMPARE(trolling[1], QStringLiteral("7,5 - ") + s.n[0]);
        QCOMPARE(trolling[10], QStringLiteral("0 - ") + s.n[9]);
        const QStringList spear = finnish(Series(*f.game).spearLines());
        QCOMPARE(spear.size(), 11);
        QCOMPARE(spear[0], QStringLiteral("3kg - Kuhamo"));
        QCOMPARE(spear[1], QStringLiteral("0kg - ") + s.d[0]);
        QCOMPARE(spear[10], QStringLiteral("0,25kg - ") + s.d[9]);
    }

    // The end compares whole kilograms and needs the player strictly ahead: 10,9 and 10,2 both
    // count as 10, so there is no rise, while 11 against 10,999 is 11 against 10.
    void trollingSeriesEndDecidesInWholeKilograms_data()
    {
        QTest::addColumn<double>("own");
        QTest::addColumn<double>("best");
        QTest::addColumn<bool>("rises");
        QTest::newRow("10,9 against 10,2") << 10.9 << 10.2 << false;
        QTest::newRow("equal") << 15.0 << 15.0 << false;
        QTest::newRow("one kilogram more") << 11.0 << 10.999 << true;
        QTest::newRow("behind") << 3.0 << 20.0 << false;
        QTest::newRow("nobody caught anything") << 0.0 << 0.0 << false;
    }
    void trollingSeriesEndDecidesInWholeKilograms()
    {
        QFETCH(double, own);
        QFETCH(double, best);
        QFETCH(bool, rises);
        GameFixture f;
        GameState &s = f.game->state;
        atTrollingTier(s, 1);
        s.pisteet = own;
        // Only opponent 5 scores, so that one is the best of the field.
        s.b[4] = best;
        s.kalakorttiTag = 1;
        // The season card is taken off sale first, so finding it on sale afterwards shows that the
        // end put it back.
        s.sale(Item::Kalakortti) = false;
        Series(*f.game).endTrollingSeries();
        QCOMPARE(f.dialogs.messages.first(), rises ? Series::kPromotedTrolling : Series::kNotPromoted);
        QCOMPARE(Ladders::trollingName(s.sarjaTier), rises ? QStringLiteral("Piirimestaruus") : QStringLiteral("Kylä Sarja"));
        // After a rise kisa is the new tier's count, 8; otherwise it is tier 1's own 6.
        QCOMPARE(s.kisa, rises ? 8 : 6);
        // raha ends at 700 after a rise and at 500 otherwise.
        QCOMPARE(s.raha, rises ? 700.0 : 500.0);
        QCOMPARE(s.pisteet, 0.0);
        for (double b : s.b)
            QCOMPARE(b, 0.0);
        // The season card expires either way.
        QVERIFY(s.sale(Item::Kalakortti));
        QCOMPARE(s.kalakorttiTag, 0);
    }

    void trollingPromotions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("sarja");
        QTest::addColumn<int>("kisa");
        QTest::addColumn<int>("level");
        QTest::addColumn<Roster>("roster");
        QTest::addColumn<int>("raja");
        QTest::newRow("1 to 2") << 1 << "Piirimestaruus" << 8 << 2 << Rosters::district() << 1;
        QTest::newRow("2 to 3") << 2 << "Läänimestaruus" << 10 << 5 << Rosters::province() << 1;
        QTest::newRow("3 to 4") << 3 << "Suomenmestaruus" << 12 << 8 << Rosters::national() << 1;
        QTest::newRow("4 to 5") << 4 << "Scandinavian Fishingtournament" << 14 << 12 << Rosters::nordic() << 0;
        QTest::newRow("5 to 6") << 5 << "European Fishing Cup" << 16 << 15 << Rosters::european() << 0;
        QTest::newRow("6 to 7") << 6 << "World Fishing Championship" << 18 << 18 << Rosters::world() << 0;
    }
    // Each rise, 30,5 against a field of 29,9 (30 against 29), sets the next tier's name,
    // competition count, level and roster. raja, switched on at 1, stays 1 up to Suomenmestaruus
    // and reads 0 after rising to the Scandinavian tier or higher.
    void trollingPromotions()
    {
        QFETCH(int, from);
        QFETCH(QString, sarja);
        QFETCH(int, kisa);
        QFETCH(int, level);
        QFETCH(Roster, roster);
        QFETCH(int, raja);
        GameFixture f;
        GameState &s = f.game->state;
        atTrollingTier(s, from);
        s.rajaValue = 1;   // switched on by the player
        s.rajaEnabled = true;
        s.pisteet = 30.5;
        s.b.fill(29.9);
        Series(*f.game).endTrollingSeries();
        QCOMPARE(f.dialogs.messages, QStringList{Series::kPromotedTrolling});
        QCOMPARE(Ladders::trollingName(s.sarjaTier), sarja);
        QCOMPARE(s.kisa, kisa);
        QCOMPARE(s.kisaTag, level);
        QCOMPARE(Series(*f.game).trollingLevel(), level);
        QVERIFY(s.n == roster);
        QCOMPARE(s.rajaValue, raja);
        QCOMPARE(s.raha, 700.0);
        // A plain rise gives no trophy and puts no Kingfisher on sale; completing the ladder,
        // below, does both.
        QVERIFY(!s.pokaali1);
        QVERIFY(!s.sale(Item::Kingfisher));
    }

    void repeatedTrollingSeriesRefills_data()
    {
        QTest::addColumn<int>("tier");
        QTest::addColumn<int>("kisa");
        // Tier t refills to 6 + 2 × (t − 1) competitions: tier 4 gives 12, tier 7 gives 18.
        for (int tier = 1; tier <= 7; ++tier)
            QTest::addRow("tier %d", tier) << tier << std::array<int, 7>{6, 8, 10, 12, 14, 16, 18}[size_t(tier - 1)];
    }
    void repeatedTrollingSeriesRefills()
    {
        QFETCH(int, tier);
        QFETCH(int, kisa);
        GameFixture f;
        GameState &s = f.game->state;
        atTrollingTier(s, tier);
        const Roster before = s.n;
        s.pisteet = 1;
        s.b[9] = 2;
        // A total of 1 against an opponent's 2 does not rise, so tier and roster stay while the
        // totals clear.
        Series(*f.game).endTrollingSeries();
        QCOMPARE(f.dialogs.messages, QStringList{Series::kNotPromoted});
        QCOMPARE(s.kisa, kisa);
        QCOMPARE(s.sarjaTier, tier);
        QVERIFY(s.n == before);
        QCOMPARE(s.b[9], 0.0);
    }

    // Rising from the world tier completes the ladder: two messages, the series back at Kylä Sarja
    // with 6 competitions, yet the world roster and level 18 kept. Kingfisher and Catchafish go on
    // sale, raja is switched on and the first trophy is given; 12,7 in money ends at 10212.
    void completingTheTrollingLadder()
    {
        GameFixture f;
        GameState &s = f.game->state;
        atTrollingTier(s, 7);
        s.raha = 12.7;
        s.pisteet = 99;
        Series(*f.game).endTrollingSeries();
        QCOMPARE(f.dialogs.messages, (QStringList{Series::kPromotedTrolling, Series::kCompleted}));
        QCOMPARE(s.raha, 10212.0);
        QCOMPARE(Ladders::trollingName(s.sarjaTier), QStringLiteral("Kylä Sarja"));
        QCOMPARE(s.kisa, 6);
        QVERIFY(s.n == Rosters::world());
        QCOMPARE(Series(*f.game).trollingLevel(), 18);
        QVERIFY(s.sale(Item::Kingfisher));
        QVERIFY(s.sale(Item::Catchafish));
        QVERIFY(s.rajaEnabled);
        QVERIFY(s.pokaali1);

        // The next promotion brings the district back.
        f.dialogs.messages.clear();
        // 50 against a field cleared to 0 wins again; from the village after completion the rise
        // brings back the district roster and level 2, with a single message.
        s.pisteet = 50;
        Series(*f.game).endTrollingSeries();
        QCOMPARE(Ladders::trollingName(s.sarjaTier), QStringLiteral("Piirimestaruus"));
        QVERIFY(s.n == Rosters::district());
        QCOMPARE(Series(*f.game).trollingLevel(), 2);
        QCOMPARE(f.dialogs.messages, QStringList{Series::kPromotedTrolling});
    }

    void spearPromotions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("sarja2");
        QTest::addColumn<int>("kisa2");
        QTest::addColumn<int>("level");
        QTest::addColumn<Roster>("roster");
        QTest::addColumn<bool>("pike");
        QTest::addColumn<bool>("trout");
        QTest::newRow("1 to 2") << 1 << "Suomenmestaruus" << 8 << 3 << Rosters::national() << true << false;
        QTest::newRow("2 to 3") << 2 << "Scandinavian Atraintournament" << 10 << 6 << Rosters::nordic() << false << true;
        QTest::newRow("3 to 4") << 3 << "European Atrain Cup" << 12 << 8 << Rosters::european() << false << false;
        QTest::newRow("4 to 5") << 4 << "World Atrain Championship" << 14 << 11 << Rosters::world() << false << false;
    }
    // Spear rises pay 600 and compare 8,9 against 7,99 as 8 against 7. Reaching tier 2 shows the
    // pike and tier 3 the trout, and the rise clears d0Tag and dTag.
    void spearPromotions()
    {
        QFETCH(int, from);
        QFETCH(QString, sarja2);
        QFETCH(int, kisa2);
        QFETCH(int, level);
        QFETCH(Roster, roster);
        QFETCH(bool, pike);
        QFETCH(bool, trout);
        GameFixture f;
        GameState &s = f.game->state;
        atSpearTier(s, from);
        s.d0Tag = 8.9;
        s.dTag.fill(7.99);
        Series(*f.game).endSpearSeries();
        QCOMPARE(f.dialogs.messages, QStringList{Series::kPromotedSpear});
        QCOMPARE(s.raha, 600.0);
        QCOMPARE(Ladders::spearName(s.sarja2Tier), sarja2);
        QCOMPARE(s.kisa2, kisa2);
        QCOMPARE(s.kisa2Tag, level);
        QVERIFY(s.d == roster);
        QCOMPARE(s.competition.spearPike, pike);
        QCOMPARE(s.competition.spearTrout, trout);
        QCOMPARE(s.d0Tag, 0.0);
        QCOMPARE(s.dTag[0], 0.0);
        // The trolling series and the season card are not the spear ladder's business.
        QCOMPARE(Ladders::trollingName(s.sarjaTier), QStringLiteral("Kylä Sarja"));
    }

    // At the top spear tier a win keeps tier and roster, pays 1600, sets 20 competitions instead
    // of the tier's 14 and gives the second trophy.
    void spearChampionPlaysLongerSeries()
    {
        GameFixture f;
        GameState &s = f.game->state;
        atSpearTier(s, 5);
        s.d0Tag = 20;
        Series(*f.game).endSpearSeries();
        QCOMPARE(f.dialogs.messages, (QStringList{Series::kPromotedSpear, Series::kSpearChampion}));
        QCOMPARE(s.raha, 1600.0);
        QCOMPARE(s.kisa2, 20);
        QCOMPARE(Ladders::spearName(s.sarja2Tier), QStringLiteral("World Atrain Championship"));
        QVERIFY(s.d == Rosters::world());
        QCOMPARE(Series(*f.game).spearLevel(), 11);
        QVERIFY(s.pokaali2);

        // Won again: paid again, another 20.
        s.kisa2 = 0;
        s.d0Tag = 5;
        Series(*f.game).endSpearSeries();
        QCOMPARE(s.raha, 2700.0);
        QCOMPARE(s.kisa2, 20);

        // Lost: the tier's own 14 competitions.
        s.kisa2 = 0;
        s.d0Tag = 5;
        // 5,5 counts as 5, level with the player's 5; a tie is no win, so there is no pay and the
        // count falls back to the tier's 14.
        s.dTag[3] = 5.5;
        Series(*f.game).endSpearSeries();
        QCOMPARE(f.dialogs.messages.last(), Series::kNotPromoted);
        QCOMPARE(s.kisa2, 14);
        QCOMPARE(s.raha, 2700.0);
    }

    // The final standings are kept and shown before the series end speaks and resets: as the table
    // read them, with the place the series was decided by (whole kilograms, a tie shared).
    void finalStandingsAreShownBeforeTheReset_data()
    {
        QTest::addColumn<bool>("spear");
        QTest::addColumn<int>("tier");
        QTest::addColumn<double>("own");
        QTest::addColumn<std::vector<double>>("others");
        QTest::addColumn<QString>("ownLine");
        QTest::addColumn<QString>("placing");
        QTest::addColumn<QStringList>("messages");
        // The placing ranks whole kilograms and marks ties as shared. 7,75 against this field is 7
        // against 29, 12, 7 and 3: two ahead and one level gives a shared 3rd. 10,9 against 10,2
        // is a shared 1st, though 10,9 heads the lines.
        const std::vector<double> field{29.9, 12.25, 0, 7, 0, 0, 0, 0, 0, 3.5};
        QTest::newRow("trolling, risen") << false << 1 << 30.5 << field << "30,5 - Kuhamo"
                                         << "Sijoituksesi: 1./11" << QStringList{Series::kPromotedTrolling};
        QTest::newRow("trolling, first by grams is a shared first")
            << false << 2 << 10.9 << std::vector<double>{10.2, 0, 0, 0, 0, 0, 0, 0, 0, 0} << "10,9 - Kuhamo"
            << "Sijoituksesi: 1./11 (jaettu)" << QStringList{Series::kNotPromoted};
        QTest::newRow("trolling, behind") << false << 1 << 7.75 << field << "7,75 - Kuhamo"
                                          << "Sijoituksesi: 3./11 (jaettu)" << QStringList{Series::kNotPromoted};
        QTest::newRow("trolling, ladder completed")
            << false << 7 << 99.0 << field << "99 - Kuhamo" << "Sijoituksesi: 1./11"
            << QStringList{Series::kPromotedTrolling, Series::kCompleted};
        QTest::newRow("spear, tied in whole kilograms")
            << true << 1 << 5.75 << std::vector<double>{0, 0, 0, 5.5, 0, 0, 0, 0, 0, 1} << "5,75kg - Kuhamo"
            << "Sijoituksesi: 1./11 (jaettu)" << QStringList{Series::kNotPromoted};
        QTest::newRow("spear, risen") << true << 3 << 30.001 << field << "30,001kg - Kuhamo"
                                      << "Sijoituksesi: 1./11" << QStringList{Series::kPromotedSpear};
        // 8 against 7,999 is 8 against 7: alone first, and champion.
        QTest::newRow("spear, champion") << true << 5 << 8.0 << std::vector<double>(10, 7.999) << "8kg - Kuhamo"
                                         << "Sijoituksesi: 1./11"
                                         << QStringList{Series::kPromotedSpear, Series::kSpearChampion};
    }
    void finalStandingsAreShownBeforeTheReset()
    {
        QFETCH(bool, spear);
        QFETCH(int, tier);
        QFETCH(double, own);
        QFETCH(std::vector<double>, others);
        QFETCH(QString, ownLine);
        QFETCH(QString, placing);
        QFETCH(QStringList, messages);
        WatchedGame w;
        GameState &s = w.game.state;
        // startUp runs first and the shop is then opened, so the test can see the series end swap
        // the shop for the Tables panel.
        Hub(w.game).startUp();
        s.shown(HubPanel::Shop) = true;
        if (spear) {
            atSpearTier(s, tier);
            s.d0Tag = own;
            std::copy(others.begin(), others.end(), s.dTag.begin());
        } else {
            atTrollingTier(s, tier);
            s.pisteet = own;
            std::copy(others.begin(), others.end(), s.b.begin());
        }
        // Read before the end, because the end zeroes the totals that these lines come from.
        const QStringList before = finnish(spear ? Series(w.game).spearLines() : Series(w.game).trollingLines());
        QCOMPARE(before.first(), ownLine);
        spear ? Series(w.game).endSpearSeries() : Series(w.game).endTrollingSeries();

        // Every message of the end came with the final standings already open.
        QCOMPARE(w.dialogs.messages, messages);
        // One snapshot per message shows that the watcher saw every message the end gave.
        QCOMPARE(w.seen.size(), messages.size());
        for (const Seen &seen : w.seen) {
            QVERIFY2(seen.panelOpen, qPrintable(seen.message));
            QCOMPARE(seen.lines, before);
            QCOMPARE(seen.placing, placing);
        }
        // The totals are reset; the panel still shows how the series ended, on its own ladder and
        // under the name of the series that ended.
        QCOMPARE(spear ? s.d0Tag : s.pisteet, 0.0);
        QVERIFY(s.shown(HubPanel::Tables));
        QVERIFY(!s.shown(HubPanel::Shop));
        // The panel keeps the ended series' ladder and tier, so its lines and placing still match
        // the ones read before the reset.
        QCOMPARE(s.competition.standings.spearTable, spear);
        QCOMPARE(s.competition.seriesEnd.tier, tier);
        QCOMPARE(finnish(Standings(w.game).lines()), before);
        QCOMPARE(Placing::shownStandings(w.game).text().finnish(), placing);
        QCOMPARE(Placing::shownStandings(w.game).row, 0);

        // Nothing of the series that ended can be sabotaged or switched away from.
        Standings(w.game).sabotage();
        Standings(w.game).clickLine(3);
        Standings(w.game).switchTable();
        QCOMPARE(s.list1Tag, 0);
        QVERIFY(!s.competition.standings.sabotageArmed);
        QCOMPARE(s.competition.standings.spearTable, spear);
        QCOMPARE(w.dialogs.messages, messages);

        // Closed, the panel opens on the running series again.
        Standings(w.game).close();
        QVERIFY(!s.shown(HubPanel::Tables));
        Hub(w.game).pressTables();
        QCOMPARE(finnish(Standings(w.game).lines()), finnish(Series(w.game).trollingLines()));
        QCOMPARE(Placing::shownStandings(w.game).text().finnish(), QStringLiteral("Sijoituksesi: 1./11 (jaettu)"));
    }

    // "Taulukko" closes the final standings as it closes the table, and opens the running series.
    void taulukkoPutsTheFinalStandingsAway()
    {
        GameFixture f;
        GameState &s = f.game->state;
        Hub(*f.game).startUp();
        atTrollingTier(s, 1);
        s.pisteet = 4;
        s.b[2] = 9;
        Series(*f.game).endTrollingSeries();
        QCOMPARE(Standings(*f.game).lines().first().finnish(), QStringLiteral("4 - Kuhamo"));
        Hub(*f.game).pressTables();
        QVERIFY(!s.shown(HubPanel::Tables));
        Hub(*f.game).pressTables();
        QVERIFY(s.shown(HubPanel::Tables));
        QCOMPARE(Standings(*f.game).lines().first().finnish(), QStringLiteral("0 - Kuhamo"));
        QCOMPARE(finnish(Standings(*f.game).lines()), finnish(Series(*f.game).trollingLines()));
    }

    void levelsComeFromTheSeriesName_data()
    {
        QTest::addColumn<QString>("sarja");
        QTest::addColumn<Roster>("roster");
        QTest::addColumn<int>("runningLevel");
        QTest::addColumn<int>("level");
        QTest::newRow("opened in a fresh run") << "European Fishing Cup" << Rosters::european() << 0 << 15;
        QTest::newRow("opened into a stronger run") << "Piirimestaruus" << Rosters::district() << 15 << 2;
        QTest::newRow("village after completion") << "Kylä Sarja" << Rosters::world() << 0 << 18;
        QTest::newRow("village") << "Kylä Sarja" << Rosters::village() << 18 << 0;
        QTest::newRow("unknown name keeps the running level") << "Kunta Sarja" << Rosters::village() << 5 << 5;
    }
    // trollingLevel follows the tier named by sarjaTier together with the roster. A known tier
    // overrides the running kisaTag either way (15 gives way to 2), and the village with the world
    // roster means a completed ladder, level 18. An unknown name, tier 0, leaves kisaTag as it
    // was.
    void levelsComeFromTheSeriesName()
    {
        QFETCH(QString, sarja);
        QFETCH(Roster, roster);
        QFETCH(int, runningLevel);
        QFETCH(int, level);
        GameFixture f;
        GameState &s = f.game->state;
        s.sarjaTier = Ladders::trollingTier(sarja);
        s.n = roster;
        s.kisaTag = runningLevel;
        QCOMPARE(Series(*f.game).trollingLevel(), level);
    }

    void savedSeriesContinueInAFreshRun()
    {
        // The save is opened in a second fixture, so only what the file holds can carry the state
        // across.
        GameFixture before;
        GameState &s = before.game->state;
        atTrollingTier(s, 5);
        s.kisa = 1;
        s.pisteet = 40.25;
        atSpearTier(s, 3);
        s.kisa2 = 4;
        s.competition.spearPike = s.competition.spearTrout = true;
        QVERIFY(SaveGames(*before.game).save());

        GameFixture after;
        after.writeFile(QStringLiteral("Save.kuh"), before.readFile(QStringLiteral("Save.kuh")));
        SaveGames(*after.game).refreshList();
        QVERIFY(SaveGames(*after.game).open());
        GameState &t = after.game->state;
        QCOMPARE(t.kisaTag, 0);   // not in the file
        Series series(*after.game);
        // With kisaTag gone, the levels are rebuilt from the tiers: trolling tier 5 gives 12,
        // spear tier 3 gives 6, and the pike and trout flags come back from the file.
        QCOMPARE(series.trollingLevel(), 12);
        QCOMPARE(series.spearLevel(), 6);
        QVERIFY(series.pikeShown());
        QVERIFY(series.troutShown());
        // The last competition of the series, then its end: on to the European cup.
        t.kisa = 0;
        series.endTrollingSeries();
        QCOMPARE(Ladders::trollingName(t.sarjaTier), QStringLiteral("European Fishing Cup"));
        // 40,25 against untouched opponents at 0 rises; 15 is the European cup's level.
        QCOMPARE(series.trollingLevel(), 15);
    }
};

QTEST_GUILESS_MAIN(TestSeries)
#include "tst_series.moc"
