// A trolling competition of the series: the start with its refusals and fees, the scoring when the
// clock runs out, the duel for the biggest fish, and closing the results.
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "competition/Series.h"
#include "competition/TrollingCompetition.h"
#include "core/Ladders.h"
#include "hub/Hub.h"
#include "hub/Records.h"
#include "hub/Settings.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"

#include <QDir>
#include <QTest>

namespace {

// The launcher command for the competition's music at its start. The refusal rows expect it too,
// so a start that is then refused has already issued it.
const QString kKalassa = QStringLiteral("mk Kalassa.it -1 -1 -1 -100");
// The command for the music at the competition's close, once the hub is shown again.
const QString kBlues = QStringLiteral("mk Blues.it -1 -1 -1 -100");

// A player who can start: line, reel, one lure, season card.
void rigged(GameState &s)
{
    // Each field below meets one check of the start (line, reel, lure, card). The refusal rows
    // clear them one by one to reach each message.
    s.siima1Tag = 1;
    s.vir = 20;
    s.box.at(Slot::P9) = Item::Pikkuvaappu;
    s.kalakorttiTag = 1;
    // The village roster names the opponents. Tests that read `s.n[i]` in results or in the duel's
    // winner expect these names.
    s.n = Rosters::village();
    // Starts with the hub shown, so tests can see the start hide it and a refusal or a close leave
    // it shown.
    s.hubVisible = true;
}

// The random number that makes an opponent's result `kg` at level 0 (reach 15 − position).
double resultDraw(double kg, int position)
{
    // Puts the draw half a gram inside the wanted result. Example: 13 kg for opponent 1 (reach 14)
    // gives 13000,5 / 14000, and the draw times 14000 is 13000,5, inside the 13000th gram.
    return (kg * 1000 + 0.5) / (1000.0 * (15 - position));
}

// A competition's end with given opponents' results at level 0: the "menee" draw, the ten results
// and a duel draw of opponent 1 with a fish of `duelKg` (0: the opponents' duel is not scripted).
void scriptEnd(FakeRnd &rnd, const std::array<double, 10> &z, double duelKg = 0)
{
    // The first draw of every end decides the menee sound. Only draws under one third play it, so
    // 0.9 keeps it silent.
    rnd.push({0.9});
    for (int k = 1; k <= 10; ++k)
        rnd.push({resultDraw(z[size_t(k - 1)], k)});
    if (duelKg > 0)
        rnd.push({0.0, (duelKg * 1000 + 0.5) / (z[0] * 1000)});
}

// The draw that picks the `n`th of the fifteen locations.
double drawingOf(int n)
{
    // Aims at the middle of the location's slot. Example: the 2nd of fifteen is 1,5 / 15 = 0.1,
    // and the 13th is 12,5 / 15, which the close test uses.
    return (n - 0.5) / Ladders::kLocationCount;
}

} // namespace

// Tests `TrollingCompetition` through a `GameFixture`, whose fake random source (`FakeRnd`)
// replays queued draws in order. A test that leaves draws queued or takes too many fails its queue
// and draw-count checks, so each test pushes exactly the draws its path consumes.
class TestTrollingCompetition : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data()
    {
        // Each row gives a kit and the one message it must produce. "nothing at all" expects the
        // line message, so the line is checked before the reel and the lures.
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("reel");
        QTest::addColumn<bool>("lure");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing at all") << 0 << 0 << false << TrollingCompetition::kNoLine;
        QTest::newRow("no line") << 0 << 20 << true << TrollingCompetition::kNoLine;
        QTest::newRow("no reel") << 1 << 0 << true << TrollingCompetition::kNoReel;
        // A line of 2 and a reel of 20 pass their checks. The only lack left is a lure, since the
        // box holds just a weight and a bait.
        QTest::newRow("no lures") << 2 << 20 << false << TrollingCompetition::kNoLures;
    }
    void refusals()
    {
        QFETCH(int, line);
        QFETCH(int, reel);
        QFETCH(bool, lure);
        QFETCH(QString, message);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        // Music on, to show the start's tune is launched even when the start is refused.
        s.musicOn = true;
        s.kalakorttiTag = 0;
        s.siima1Tag = line;
        s.vir = reel;
        if (!lure)
            s.box.at(Slot::P9).reset();
        // Weights and baits are no lures.
        s.box.at(Slot::P8) = Item::Kevytpaino;
        s.box.at(Slot::P6) = Item::Matopurkki;
        // Refusing still resets what a start resets: the box's emptying flag and the biggest fish
        // are expected cleared afterwards.
        s.box.emptying = true;
        s.trolling.isoin = QStringLiteral("Hauki");
        s.trolling.isoinTag = 3.2;
        QVERIFY(!TrollingCompetition(*f.game).start());
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QCOMPARE(f.launcher.commands, QStringList{kKalassa});
        QVERIFY(!s.box.emptying);
        QCOMPARE(s.trolling.isoin, QString());
        QCOMPARE(s.trolling.isoinTag, 0.0);
        // The competitions left stay at 6 and the money at 500. So a refusal counts no competition
        // and charges no day card, even though the card is gone. No draw is taken.
        QCOMPARE(s.kisa, 6);
        QCOMPARE(s.raha, 500.0);
        QVERIFY(s.hubVisible);
        QVERIFY(!s.trollingVisible);
        QCOMPARE(f.rnd.drawn, 0);
    }

    void feesAndFines_data()
    {
        // `discovery` is the draw that decides whether the sabotage of opponent `victim` is seen.
        // The rows put the line between 0.2 (caught) and 0.25 (not seen). With no victim, 0.1
        // catches nobody.
        QTest::addColumn<double>("raha");
        QTest::addColumn<bool>("card");
        QTest::addColumn<int>("victim");
        QTest::addColumn<double>("discovery");
        QTest::addColumn<double>("left");
        QTest::addColumn<int>("aika");
        QTest::addColumn<QStringList>("messages");
        // The texts as the player reads them, the fee and the fine in them.
        const QString day = QStringLiteral("Sinulla ei ole kalastuskorttia, Jouduit ostamaan kertakortin, 20 mk");
        const QString caught = QStringLiteral("Jäit kiinni Sabotoinnista!!! 500 mk sakkoa ja kisasta diskaaminen!!");
        QTest::newRow("card, nothing seen") << 500.0 << true << 0 << 0.1 << 500.0 << 200 << QStringList();
        QTest::newRow("day card") << 500.0 << false << 0 << 0.5 << 480.0 << 200 << QStringList{day};
        // The fee cannot take money below zero: 10 mk pays it and leaves 0.
        QTest::newRow("10 mk, day card") << 10.0 << false << 0 << 0.5 << 0.0 << 200 << QStringList{day};
        // The fraction is dropped: 25,9 − 20 leaves 5, not 5,9.
        QTest::newRow("money's fraction") << 25.9 << false << 0 << 0.5 << 5.0 << 200 << QStringList{day};
        // A caught sabotage fines 500 mk, clamped at 0, and sets the clock (`aika`) to 0. This
        // disqualifies the player while the start still succeeds.
        QTest::newRow("300 mk, caught") << 300.0 << true << 4 << 0.1 << 0.0 << 0 << QStringList{caught};
        // The fee comes before the fine and its message first: 900 − 20 − 500 = 380.
        QTest::newRow("caught, day card") << 900.0 << false << 1 << 0.2 << 380.0 << 0 << QStringList{day, caught};
        QTest::newRow("victim, not seen") << 300.0 << true << 4 << 0.25 << 300.0 << 200 << QStringList();
        QTest::newRow("nobody to catch") << 300.0 << true << 0 << 0.1 << 300.0 << 200 << QStringList();
    }
    void feesAndFines()
    {
        QFETCH(double, raha);
        QFETCH(bool, card);
        QFETCH(int, victim);
        QFETCH(double, discovery);
        QFETCH(double, left);
        QFETCH(int, aika);
        QFETCH(QStringList, messages);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.raha = raha;
        s.kalakorttiTag = card ? 1 : 0;
        s.list1Tag = victim;
        // The scene draws, then the discovery draw. Every row pushes the discovery draw and
        // expects the queue empty, so it is taken even with a card and no victim.
        pushSceneDraws(f.rnd, f.game->state.paikka);
        f.rnd.push({discovery});
        QVERIFY(TrollingCompetition(*f.game).start());
        QCOMPARE(f.dialogs.messages, messages);
        QCOMPARE(s.raha, left);
        QCOMPARE(s.trolling.aika, aika);
        // A successful start counts one competition down, from 6 to 5.
        QCOMPARE(s.kisa, 5);
        // The victim stays chosen; the end applies it.
        QCOMPARE(s.list1Tag, victim);
        QVERIFY(f.rnd.queue.empty());
    }

    void startHandsOverToTheScene()
    {
        GameFixture f;
        // A count of 2, then two lines and a third. Only the counted lines replace the old speech,
        // and the extra line is ignored.
        f.writeFile(QStringLiteral("Sanat.dat"), " 2 \r\nNo niin\r\nKala!\r\nylimääräinen\r\n");
        GameState &s = f.game->state;
        rigged(s);
        s.shown(HubPanel::Tables) = true;
        s.shown(HubPanel::Shop) = true;
        s.puhe = QStringList{QStringLiteral("vanha")};
        s.paikka = QStringLiteral("Kivi Koski");
        pushSceneDraws(f.rnd, f.game->state.paikka);
        // The sabotage-discovery draw every start takes after the scene draws.
        f.rnd.push({0.9});
        QVERIFY(TrollingCompetition(*f.game).start());
        QVERIFY(!s.shown(HubPanel::Tables));
        QVERIFY(!s.shown(HubPanel::Shop));
        QVERIFY(!s.hubVisible);
        QVERIFY(s.trollingVisible);
        QVERIFY(s.trolling.timersRunning);
        // "vanha" is gone, so the file's lines replace the speech instead of adding to it.
        QCOMPARE(s.puhe, (QStringList{QStringLiteral("No niin"), QStringLiteral("Kala!")}));
        QCOMPARE(s.paikka, QStringLiteral("Kivi Koski"));
        QVERIFY(f.launcher.commands.isEmpty()); // no Sound.dat: no music
    }

    void unknownLocationStartsAtSea()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        // A name that is no known location. The start falls back to the sea.
        s.paikka = QStringLiteral("Kuu Järvi");
        pushSceneDraws(f.rnd, f.game->state.paikka);
        f.rnd.push({0.9});
        QVERIFY(TrollingCompetition(*f.game).start());
        QCOMPARE(s.paikka, QStringLiteral("Meri"));
    }

    void prizePerTier_data()
    {
        QTest::addColumn<QString>("sarja");
        QTest::addColumn<double>("grams");
        QTest::addColumn<double>("prize");
        // The same 3,2 kg pays a different prize in each tier. In the village it is kg × 5 = 16
        // mk.
        QTest::newRow("village") << "Kylä Sarja" << 3200.0 << 16.0;
        QTest::newRow("district") << "Piirimestaruus" << 3200.0 << 22.0;
        // 2,3 kg checks that the province prize comes out as exactly 23. A float remainder would
        // break the exact comparison of the money.
        QTest::newRow("province, no rounding noise") << "Läänimestaruus" << 2300.0 << 23.0;
        QTest::newRow("national") << "Suomenmestaruus" << 3200.0 << 38.0;
        QTest::newRow("nordic") << "Scandinavian Fishingtournament" << 3200.0 << 48.0;
        QTest::newRow("european") << "European Fishing Cup" << 3200.0 << 54.0;
        QTest::newRow("world") << "World Fishing Championship" << 3200.0 << 64.0;
        QTest::newRow("no fish") << "World Fishing Championship" << 0.0 << 0.0;
    }
    void prizePerTier()
    {
        QFETCH(QString, sarja);
        QFETCH(double, grams);
        QFETCH(double, prize);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.sarjaTier = Ladders::trollingTier(sarja);
        // The half mark is dropped from the money along with the prize's payment, so the player
        // ends with 10 + prize.
        s.raha = 10.5;
        s.trolling.kilo = grams;
        s.trolling.painoTag = 3;
        s.trolling.timersRunning = true;
        // Opponents far ahead so nothing but the prize is paid; the duel goes to opponent 1.
        f.rnd.push({0.9});
        for (int k = 1; k <= 10; ++k)
            f.rnd.push({0.99});
        // The duel goes to opponent 1 with a fish of 0.9 of its result. The player's biggest fish
        // is zero, so there is no duel money.
        f.rnd.push({0.0, 0.9});
        TrollingCompetition(*f.game).end();
        QVERIFY(!s.trolling.timersRunning);
        // The end resets the weight tag and stops the clocks before showing the results.
        QCOMPARE(s.trolling.painoTag, 0);
        QVERIFY(s.competition.results.shown);
        QCOMPARE(s.raha, 10 + prize);
        QCOMPARE(f.dialogs.messages.first(), TrollingCompetition::endMessage(grams / 1000, int(prize)).finnish());
        QVERIFY(f.rnd.queue.empty());
    }

    void endMessageText()
    {
        // Weights are written with a decimal comma, and a whole number without decimals. The prize
        // is whole marks.
        QCOMPARE(TrollingCompetition::endMessage(0, 0).finnish(), QStringLiteral("Kisa päättyi,Saalis : 0 Kg, Palkintosi on : 0 mk"));
        QCOMPARE(TrollingCompetition::endMessage(29.782, 148).finnish(),
                 QStringLiteral("Kisa päättyi,Saalis : 29,782 Kg, Palkintosi on : 148 mk"));
    }

    void menee_data()
    {
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("played");
        // Only draws under one third play the sound: 0.2 plays it, 0.34 does not.
        QTest::newRow("one in three") << true << 0.2 << true;
        QTest::newRow("other two") << true << 0.34 << false;
        // With sounds off, the same 0.2 plays nothing.
        QTest::newRow("sounds off") << false << 0.2 << false;
    }
    void menee()
    {
        QFETCH(bool, sounds);
        QFETCH(double, r);
        QFETCH(bool, played);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.aanet = sounds;
        f.rnd.push({r});
        for (int k = 1; k <= 10; ++k)
            f.rnd.push({0.5});
        f.rnd.push({0.0, 0.9});
        TrollingCompetition(*f.game).end();
        QCOMPARE(f.launcher.commands.contains(QStringLiteral("mk menee.wav -2 -3 -0 -100")), played);
    }

    void walkOnWaterSharesTheCatch()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        // This name turns the player's 3,2 kg catch into a shared one. The message comes before
        // the end message, which reports 30 kg.
        s.nimi = QStringLiteral("Lumpeiko");
        s.trolling.kilo = 3200;
        // Opponent 1's 13 kg is the best opponent result, so the shared 30 kg wins.
        scriptEnd(f.rnd, {13, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 5);
        TrollingCompetition(*f.game).end();
        QCOMPARE(f.dialogs.messages.mid(0, 2),
                 (QStringList{TrollingCompetition::kSharedCatch,
                              QStringLiteral("Kisa päättyi,Saalis : 30 Kg, Palkintosi on : 16 mk")}));
        // 500 + 16 + 100. The prize is reckoned from the 3,2 kg actually caught, and the win pays
        // 100. The season points take the shared 30.
        QCOMPARE(s.raha, 616.0);   // the prize of 3,2 kg, then the win with 30 kg
        QVERIFY(finnish(s.competition.results.list2).contains(QStringLiteral("30kg - Lumpeiko")));
        QCOMPARE(s.pisteet, 30.0);
    }

    void resultsRankHeaviestFirst()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.n = {"Aapo", "Bertta", "Cecilia", "Daavid", "Eero", "Fiia", "Gabriel", "Heikki", "Iivari", "Jussi"};
        // 3,555 kg ties with Gabriel's result, to show how equal weights are ordered.
        s.trolling.kilo = 3555;
        // A text order would put 10,666 between 1,678 and 3,555, and 9,8 last.
        scriptEnd(f.rnd, {12.5, 10.666, 1.678, 9.8, 0, 2, 3.555, 0.5, 0, 0}, 3);
        TrollingCompetition(*f.game).end();
        // Equal weights: the player above, the opponents in their order.
        QCOMPARE(finnish(s.competition.results.list2),
                 (QStringList{"12,5kg - Aapo", "10,666kg - Bertta", "9,8kg - Daavid", "3,555kg - Kuhamo",
                              "3,555kg - Gabriel", "2kg - Fiia", "1,678kg - Cecilia", "0,5kg - Heikki",
                              "0kg - Eero", "0kg - Iivari", "0kg - Jussi"}));
    }

    void resultsAfterASabotageAndAShare()
    {
        // The rank follows the weights the rules gave: the victim's halved result and the
        // shared catch's tenfold one.
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.nimi = QStringLiteral("Lumpeiko");
        s.n = {"Aapo", "Bertta", "Cecilia", "Daavid", "Eero", "Fiia", "Gabriel", "Heikki", "Iivari", "Jussi"};
        s.list1Tag = 1;
        s.trolling.kilo = 2400;
        // Opponent 1 is the sabotaged victim, so its 13,8 kg is halved to 6. The player's 2,4 kg
        // is shared into 20 kg and outranks Bertta's 12.
        scriptEnd(f.rnd, {13.8, 12, 1, 1, 1, 1, 1, 1, 1, 1});
        // The duel draws against the halved 6 kg: 0.9 × 6 = 5,4.
        f.rnd.push({0.0, 0.9});   // the duel: Aapo's fish of 5,4 kg
        TrollingCompetition(*f.game).end();
        QCOMPARE(finnish(s.competition.results.list2).mid(0, 3),
                 (QStringList{"20kg - Lumpeiko", "12kg - Bertta", "6kg - Aapo"}));
    }

    void sabotageHalvesTheVictim()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.list1Tag = 1;
        s.sabotageAvailable = false;
        // The victim's season total before this end. The total after checks how the end adds the
        // halved result.
        s.b[0] = 4.75;
        // Opponent 1, the victim, draws 13,789 kg, and the halving leaves 6 kg as its result.
        scriptEnd(f.rnd, {13.789, 5, 5, 5, 5, 5, 5, 5, 5, 0});
        // 3000,5 / 6000 gives a 3 kg fish only if the duel reads 6 kg. Against 13,789 kg it would
        // give another weight.
        f.rnd.push({0.0, 3000.5 / 6000});   // the duel sees the halved result
        TrollingCompetition(*f.game).end();
        QCOMPARE(s.competition.results.z[0], 6.0);
        QVERIFY(finnish(s.competition.results.list2).contains(QStringLiteral("6kg - ") + s.n[0]));
        // The old total's fraction is dropped before adding: 4 + 6 = 10, not 10,75.
        QCOMPARE(s.b[0], 10.0);
        QVERIFY(f.rnd.queue.empty());
        // The sabotage is used up: the victim is cleared and sabotage is offered again for the
        // next competition.
        QCOMPARE(s.list1Tag, 0);
        QVERIFY(s.sabotageAvailable);
    }

    void winOrRecord_data()
    {
        QTest::addColumn<double>("grams");
        QTest::addColumn<double>("record");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("recordAfter");
        QTest::addColumn<double>("raha");
        // The best opponent brings 12,4 kg.
        QTest::newRow("win above the record: no record") << 13000.0 << 5.0 << TrollingCompetition::kWon << 5.0 << 665.0;
        // Below the best opponent but above the record of 9, so 9,1 becomes the record under the
        // player's name. A record pays nothing beyond the prize: 500 + 45 (45,5 rounded down) =
        // 545.
        QTest::newRow("9,1 against 12,4: record") << 9100.0 << 9.0 << TrollingCompetition::kRecord << 9.1 << 545.0;
        QTest::newRow("neither") << 9100.0 << 20.0 << QString() << 20.0 << 545.0;
        // The player must be strictly heavier to win, and a record must be strictly higher. 12,4
        // against 12,4 brings neither: 500 + 62.
        QTest::newRow("equal to the best: no win") << 12400.0 << 12.4 << QString() << 12.4 << 562.0;
    }
    void winOrRecord()
    {
        QFETCH(double, grams);
        QFETCH(double, record);
        QFETCH(QString, message);
        QFETCH(double, recordAfter);
        QFETCH(double, raha);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.records.uistimella = record;
        s.trolling.kilo = grams;
        // The player's biggest fish loses the duel: no duel money.
        s.trolling.isoinTag = 1;
        scriptEnd(f.rnd, {12.4, 8, 0, 0, 0, 0, 0, 0, 0, 0}, 3);
        TrollingCompetition(*f.game).end();
        // The end message always comes first. The won or record message, when there is one,
        // follows it.
        QStringList expected{f.dialogs.messages.first()};
        if (!message.isEmpty())
            expected << message;
        QCOMPARE(f.dialogs.messages, expected);
        QCOMPARE(s.records.uistimella, recordAfter);
        // Only a new record writes the player's name. Otherwise the record keeps the fixture's
        // no-record name.
        QCOMPARE(s.records.uistimellan, recordAfter != record ? QStringLiteral("Kuhamo") : QStringLiteral("Ei ennätystä"));
        QCOMPARE(s.raha, raha);
    }

    void duelSpecies_data()
    {
        QTest::addColumn<int>("kg");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("species");
        const char *const small[] = {"Ahven", "Lahna", "Taimen", "Hauki", "Taimen", "Harjus",
                                     "Made", "Lohi", "Hauki", "KirjoLohi", "Hauki"};
        // At level 0 each whole kilogram from 2 to 12 has its own species, read from the list by
        // `kg − 2`.
        for (int kg = 2; kg <= 12; ++kg)
            QTest::addRow("%d kg", kg) << kg << 0 << QString::fromUtf8(small[kg - 2]);
        QTest::newRow("14 kg at 8") << 14 << 8 << "MeriLohi";
        QTest::newRow("25 kg at 11") << 25 << 11 << "MeriLohi";
        // From 13 kg the sea species appear. Higher levels unlock the heavier ones, as 14 kg gives
        // MeriLohi at 8 but Rausku at 12.
        QTest::newRow("13 kg at 12") << 13 << 12 << "MeriLohi";
        QTest::newRow("14 kg at 12") << 14 << 12 << "Rausku";
        QTest::newRow("15 kg at 15") << 15 << 15 << "Monni";
        QTest::newRow("16 kg at 18") << 16 << 18 << "Hai";
        QTest::newRow("17 kg at 12") << 17 << 12 << "Miekkakala";
        QTest::newRow("18 kg at 18") << 18 << 18 << "Miekkakala";
        // Under 13 kg the small list holds at any level: 12 kg at 18 is still Hauki.
        QTest::newRow("12 kg at 18") << 12 << 18 << "Hauki";
    }
    void duelSpecies()
    {
        QFETCH(int, kg);
        QFETCH(int, level);
        QFETCH(QString, species);
        QCOMPARE(TrollingCompetition::duelSpecies(kg, level), species);
    }

    void duel_data()
    {
        QTest::addColumn<double>("mine");
        QTest::addColumn<double>("theirs");
        QTest::addColumn<QStringList>("suurin");
        QTest::addColumn<bool>("message");
        QTest::addColumn<double>("money");
        // The player wins with their own species and name and is paid 50. The shown weight is the
        // fish's own, 4,5.
        QTest::newRow("player's bigger") << 4.5 << 3.25 << QStringList{"Suurin kala:", "4,5", "Hauki", "Kuhamo"} << true << 50.0;
        // The opponent's 3,25 kg fish is named from its whole kilograms: 3 gives Lahna.
        QTest::newRow("opponent's bigger") << 2.0 << 3.25 << QStringList{"Suurin kala:", "3,25", "Lahna", "Reijo Kuikka"} << false << 0.0;
        QTest::newRow("no fish") << 0.0 << 2.0 << QStringList{"Suurin kala:", "2", "Ahven", "Reijo Kuikka"} << false << 0.0;
        // A tie shows only the tie line and pays 30 without the biggest-fish message.
        QTest::newRow("tie") << 3.25 << 3.25 << QStringList{"Tasapeli Suurimman Kalan suhteen"} << false << 30.0;
    }
    void duel()
    {
        QFETCH(double, mine);
        QFETCH(double, theirs);
        QFETCH(QStringList, suurin);
        QFETCH(bool, message);
        QFETCH(double, money);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        // Money starts at 0, so the totals the rows compare are duel money alone.
        s.raha = 0;
        s.trolling.isoin = QStringLiteral("Hauki");
        s.trolling.isoinTag = mine;
        // Opponent 1 at 10 kg is the only result over 2 kg, so the duel fish comes from it.
        scriptEnd(f.rnd, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0}, theirs);
        TrollingCompetition(*f.game).end();
        QCOMPARE(finnish(s.competition.results.suurin), suurin);
        QCOMPARE(f.dialogs.messages.contains(TrollingCompetition::kBiggestFish), message);
        QCOMPARE(s.raha, money);
        QVERIFY(f.rnd.queue.empty());
    }

    void duelDrawsAgainBelowTwoKilograms()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        // Only opponents 1 (10 kg), 2 (9 kg) and 10 (1,5 kg) have results.
        scriptEnd(f.rnd, {10, 9, 0, 0, 0, 0, 0, 0, 0, 1.5});
        // Opponent 10 (1,5 kg) cannot give 2 kg; opponent 1 draws 1,9 kg: thrown away; then 2 draws 7 kg.
        f.rnd.push({0.95, 0.99, 0.0, 0.19, 0.1, 7000.5 / 9000});
        TrollingCompetition(*f.game).end();
        QCOMPARE(finnish(s.competition.results.suurin),
                 (QStringList{"Suurin kala:", "7", "Harjus", s.n[1]}));
        QVERIFY(f.rnd.queue.empty());
    }

    void duelWithoutAnyOpponentOverTwoKilograms_data()
    {
        QTest::addColumn<double>("mine");
        QTest::addColumn<QStringList>("suurin");
        QTest::addColumn<double>("money");
        // With no duel fish, the player's 0,8 kg fish wins and is paid 50. Even a fish under 2 kg
        // counts for the player.
        QTest::newRow("player's fish takes it") << 0.8 << QStringList{"Suurin kala:", "0,8", "Särki", "Kuhamo"} << 50.0;
        // With no fish on either side, the biggest-fish lines stay empty and nothing is paid.
        QTest::newRow("nothing for nobody") << 0.0 << QStringList() << 0.0;
    }
    void duelWithoutAnyOpponentOverTwoKilograms()
    {
        QFETCH(double, mine);
        QFETCH(QStringList, suurin);
        QFETCH(double, money);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.raha = 0;
        s.trolling.kilo = 800;
        s.trolling.isoin = QStringLiteral("Särki");
        s.trolling.isoinTag = mine;
        // Results of at most 2 kg: no draw could ever give a 2 kg fish, and none is drawn.
        scriptEnd(f.rnd, {2, 1.999, 1, 0.5, 0, 0, 0, 0, 0, 0});
        TrollingCompetition(*f.game).end();
        QCOMPARE(finnish(s.competition.results.suurin), suurin);
        // One menee draw and ten results. The duel is skipped without a single draw.
        QCOMPARE(f.rnd.drawn, 11);
        QCOMPARE(s.raha, money + 4);   // and the prize of 0,8 kg × 5
    }

    void duelGivesUpAfterItsBound()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.trolling.isoinTag = 1;
        s.raha = 0;
        // Just over 2 kg. Each try's 0.5 gives about 1 kg, under 2, so every try is thrown away.
        scriptEnd(f.rnd, {2.001, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // Exactly the bound of tries is queued. The empty queue afterwards shows the duel stops
        // after that many without drawing again.
        for (int i = 0; i < TrollingCompetition::kDuelDraws; ++i)
            f.rnd.push({0.0, 0.5});
        TrollingCompetition(*f.game).end();
        QVERIFY(f.rnd.queue.empty());
        // No opponent fish after all: the player's own fish takes the duel.
        QCOMPARE(finnish(s.competition.results.suurin).value(3), QStringLiteral("Kuhamo"));
    }

    void seasonAccumulates()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.pisteet = 12.345;
        s.b[0] = 3.9;
        s.trolling.kilo = 7500;
        scriptEnd(f.rnd, {10.25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3);
        TrollingCompetition(*f.game).end();
        // The old total's fraction is dropped before adding: 12 + 7,5 = 19,5.
        QCOMPARE(numberToText(s.pisteet), QStringLiteral("19,5"));
        // The same rule for opponent 1: 3 + 10,25 = 13,25. Opponent 2's 0 kg leaves its total at
        // 0.
        QCOMPARE(numberToText(s.b[0]), QStringLiteral("13,25"));
        QCOMPARE(s.b[1], 0.0);
    }

    void endUsesTheSeriesLevel()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.sarjaTier = Ladders::trollingTier(QStringLiteral("World Fishing Championship"));
        // The competition counter is zero, yet the level still comes from the series tier.
        s.kisaTag = 0;   // as after opening a save in a fresh run
        f.rnd.push({0.9});
        for (int k = 1; k <= 10; ++k)
            f.rnd.push({0.5});
        // Opponent 1 with nothing: a 0 kg fish is under 2 kg, so the duel draws again.
        f.rnd.push({0.0, 0.0});     // opponent 1, nothing: drawn again
        // 0.999 × 16 = 15,984 kg. At the world level that weight gives Monni.
        f.rnd.push({0.0, 0.999});   // opponent 1 (16 kg), 15,984 kg
        TrollingCompetition(*f.game).end();
        QCOMPARE(s.competition.results.z[0], 16.0);   // 0,5 × (18 + 14)
        QCOMPARE(finnish(s.competition.results.suurin).value(2), QStringLiteral("Monni"));
    }

    void closeReturnsToTheHub()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.musicOn = true;
        s.hubVisible = false;
        s.trollingVisible = true;
        s.competition.results.shown = true;
        // A catch list, a weight and a record that the close must clear or store.
        s.trolling.lista = {TrollingGame::catchLine(QStringLiteral("Hauki"), 1234)};
        s.trolling.kilo = 1.234;
        s.records.uistimella = 31.5;
        s.kisa = 3;
        // Picks the 13th of the fifteen locations for the next competition: Kaisla Koski.
        f.rnd.push({12.5 / 15});
        TrollingCompetition(*f.game).close();
        QCOMPARE(f.launcher.commands, QStringList{kBlues});
        QVERIFY(s.hubVisible);
        QVERIFY(!s.trollingVisible);
        QVERIFY(!s.competition.results.shown);
        QVERIFY(s.trolling.lista.isEmpty());
        QCOMPARE(s.trolling.kilo, 0.0);
        QCOMPARE(s.paikka, QStringLiteral("Kaisla Koski"));
        const auto lines = TextFile::read(f.path(QStringLiteral("Enkat.dat")));
        QVERIFY(lines);
        // The trolling record is written to the records file as its 37th line, with a decimal
        // comma.
        QCOMPARE(lines->value(36), QStringLiteral("31,5"));
        QVERIFY(f.dialogs.messages.isEmpty());
        // Closing leaves the competitions left as they are. Only the start counts down, and with 3
        // left the series and its tier stay.
        QCOMPARE(s.kisa, 3);
        QCOMPARE(Ladders::trollingName(s.sarjaTier), QStringLiteral("Kylä Sarja"));
    }

    void musicAsTheHubsButtonSays_data()
    {
        QTest::addColumn<QByteArray>("soundDat");
        // Pressing once turns the hub's setting from what `Sound.dat` said to the other. The
        // competition must follow the hub's setting, not the file's.
        QTest::addColumn<bool>("pressed");      // the hub's music button pressed once after the start-up
        QTest::addColumn<QStringList>("music"); // at the competition's start and at its close
        QTest::newRow("on") << QByteArray(" 1 \r\n") << false << QStringList{kKalassa, kBlues};
        QTest::newRow("switched off in the hub") << QByteArray(" 1 \r\n") << true << QStringList();
        QTest::newRow("off") << QByteArray(" 0 \r\n") << false << QStringList();
        QTest::newRow("switched on in the hub") << QByteArray(" 0 \r\n") << true << QStringList{kKalassa, kBlues};
    }
    void musicAsTheHubsButtonSays()
    {
        QFETCH(QByteArray, soundDat);
        QFETCH(bool, pressed);
        GameFixture f;
        f.writeFile(QStringLiteral("Sound.dat"), soundDat);
        GameState &s = f.game->state;
        Hub(*f.game).startUp();
        rigged(s);
        if (pressed)
            Settings(*f.game).pressMusic();
        // The caption before the competition. The closing check shows the competition changes no
        // music setting.
        const QString caption = Hub(*f.game).musicCaption();
        f.launcher.commands.clear();

        // Installs the end as the game's `trollingOver` hook, so calling that hook below runs the
        // scoring.
        TrollingCompetition::install(*f.game);
        pushSceneDraws(f.rnd, s.paikka);
        f.rnd.push({0.9});
        QVERIFY(TrollingCompetition(*f.game).start());
        scriptEnd(f.rnd, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        f.game->trollingOver();
        f.rnd.push({0.5});
        TrollingCompetition(*f.game).close();

        // Keeps only the music commands. Sound effects such as `menee.wav` would otherwise join
        // the list.
        QStringList music = f.launcher.commands.filter(QStringLiteral(".it "));
        QTEST(music, "music");
        QCOMPARE(Hub(*f.game).musicCaption(), caption);
    }

    void closeAfterTheLastCompetitionEndsTheSeries()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        // No competitions left, so this close ends the series.
        s.kisa = 0;
        s.pisteet = 10.9;
        s.b[0] = 10.2;
        // Picks the first location, the sea.
        f.rnd.push({0.0});
        TrollingCompetition(*f.game).close();
        // These totals end the series without promotion. The counter is set back to a full series
        // of 6.
        QCOMPARE(f.dialogs.messages, QStringList{Series::kNotPromoted});
        QCOMPARE(s.kisa, 6);
        QCOMPARE(s.paikka, QStringLiteral("Meri"));
    }

    // The message gives the real reason: a file left alone is not one that will be retried.
    void recordsThatCannotBeWrittenStayInMemory_data()
    {
        QTest::addColumn<bool>("folderGone");
        QTest::addColumn<QString>("message");
        // A folder where the records file should be: the write is not attempted again, and the
        // message says why.
        QTest::newRow("records file a folder") << false << Records::kNotAFile;
        // The whole game folder is removed, so writing the file fails.
        QTest::newRow("game folder gone") << true << Records::kWriteFailed;
    }
    void recordsThatCannotBeWrittenStayInMemory()
    {
        QFETCH(bool, folderGone);
        QFETCH(QString, message);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        if (folderGone)
            QVERIFY(QDir(f.dir.path()).removeRecursively());
        else
            QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("Enkat.dat")));
        s.records.uistimella = 44;
        s.records.uistimellan = QStringLiteral("Kuhamo");
        f.rnd.push({0.5});
        TrollingCompetition(*f.game).close();
        QCOMPARE(f.dialogs.messages, QStringList{message});
        // The record stays in memory after the failed write, and the close still returns to the
        // hub.
        QCOMPARE(s.records.uistimella, 44.0);
        QVERIFY(s.hubVisible);
    }

    void installedAsTheClocksHandOver()
    {
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        // The hook is empty until `install` sets it. Calling it afterwards runs the end.
        QVERIFY(!f.game->trollingOver);
        TrollingCompetition::install(*f.game);
        QVERIFY(f.game->trollingOver);
        // Timers running, to show the hook's end stops them as well as showing the results.
        s.trolling.timersRunning = true;
        scriptEnd(f.rnd, {5, 5, 5, 5, 5, 5, 5, 5, 5, 4}, 3);
        f.game->trollingOver();
        QVERIFY(s.competition.results.shown);
        QVERIFY(!s.trolling.timersRunning);
    }

    void firstCastOfEveryCompetitionFliesAlike_data()
    {
        // How the last competition left the cast controls when its clock ran out.
        QTest::addColumn<bool>("fighting");
        QTest::addColumn<double>("tension");
        QTest::newRow("a cast had just landed") << false << 0.0;
        // A fish on with tension on the bar and a cast length left over. The next competition's
        // first cast must not inherit any of this.
        QTest::newRow("a fish pulled the bar to 900") << true << 900.0;
        QTest::newRow("a fish pulled the bar past the lob limit") << true << 300.0;
    }
    void firstCastOfEveryCompetitionFliesAlike()
    {
        QFETCH(bool, fighting);
        QFETCH(double, tension);
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        s.paikka = QStringLiteral("Kaisla Järvi");
        TrollingCompetition::install(*f.game);
        TrollingState &t = s.trolling;

        // Starts a competition at the lake, rigs the lure and casts with a bare Left and Right.
        const auto firstCast = [&] {
            // Each start needs its scene draws and the discovery draw. With the card in hand, 0.9
            // discovers nothing.
            pushSceneDraws(f.rnd, s.paikka);
            f.rnd.push({0.9});
            if (!TrollingCompetition(*f.game).start())
                return QString(QStringLiteral("refused"));
            t.viehe = s.box.at(Slot::P9);   // rigged from the box (its draws are not the point here)
            TrollingGame play(*f.game);
            play.key(TrollingGame::Key::Left);
            play.key(TrollingGame::Key::Right);
            // Ticks until the lure lands. The bound of 1000 keeps a cast that never lands from
            // hanging the test.
            for (int i = 0; i < 1000 && t.flying; ++i)
                play.animationTick();
            // The lure's landing place and cast length identify the cast, so two equal strings
            // mean the casts flew alike.
            return QStringLiteral("%1,%2 length %3").arg(t.lureLeft).arg(t.lureTop).arg(t.castLength);
        };

        const QString first = firstCast();
        QVERIFY(!t.flying);
        QCOMPARE(t.castLength, 0);
        if (fighting) {
            t.fishOn = true;
            t.bar = tension;
            t.castLength = 7;
        }
        scriptEnd(f.rnd, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        // Pressing pois and then one clock tick ends the competition through the installed hook,
        // as the shown results check.
        TrollingGame(*f.game).pressPois();
        TrollingGame(*f.game).clockTick();
        QVERIFY(s.competition.results.shown);
        // Lands on the 2nd location, the same lake, so the second cast starts from the same place.
        f.rnd.push({drawingOf(2)});   // the next competition at the same lake
        TrollingCompetition(*f.game).close();
        QCOMPARE(s.paikka, QStringLiteral("Kaisla Järvi"));

        // Equal to the first cast whatever the last competition left in the cast controls.
        QCOMPARE(firstCast(), first);
        QVERIFY(f.rnd.queue.empty());
    }

    void aWholeSeriesOfTheVillage()
    {
        // Six competitions from the start: the competitions left count down at each start and the
        // series ends after the sixth is closed.
        GameFixture f;
        GameState &s = f.game->state;
        rigged(s);
        TrollingCompetition::install(*f.game);
        // Each round takes the scene draws, the discovery draw, a scripted end and a location draw
        // at close. An empty queue at the end shows every round used exactly these draws.
        for (int i = 0; i < 6; ++i) {
            pushSceneDraws(f.rnd, f.game->state.paikka);
            f.rnd.push({0.9});
            QVERIFY(TrollingCompetition(*f.game).start());
            // 20 kg against opponents of 1 kg, so the player wins every competition of the series.
            s.trolling.kilo = 20000;
            scriptEnd(f.rnd, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
            f.game->trollingOver();
            f.rnd.push({0.5});
            TrollingCompetition(*f.game).close();
        }
        QCOMPARE(Ladders::trollingName(s.sarjaTier), QStringLiteral("Piirimestaruus"));
        // After promotion the counter starts the district series, with 8 competitions.
        QCOMPARE(s.kisa, 8);
        QVERIFY(f.dialogs.messages.contains(Series::kPromotedTrolling));
        QVERIFY(f.rnd.queue.empty());
    }
};

// Runs the tests without a GUI application, since the fixture's fakes stand in for dialogs and
// sound.
QTEST_GUILESS_MAIN(TestTrollingCompetition)
#include "tst_trollingcompetition.moc"
