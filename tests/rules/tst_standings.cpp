// The standings panel's rules: the two tables, the location information for sale and the sabotage.
#include "competition/Standings.h"
#include "competition/Series.h"
#include "competition/TrollingCompetition.h"
#include "core/Ladders.h"
#include "hub/Hub.h"
#include "support/Fakes.h"

#include <QTest>

class TestStandings : public QObject
{
    Q_OBJECT

private slots:
    // Opening the tables from the hub shows the trolling table first, and switchTable moves to the
    // spear table. After a close and a reopen, spearTable is false again, so the panel reopens on
    // the trolling table.
    void tablesSwitchAndReopenOnTrolling()
    {
        GameFixture f;
        GameState &s = f.game->state;
        Hub(*f.game).startUp();
        Hub(*f.game).pressTables();
        QVERIFY(s.shown(HubPanel::Tables));
        // Lines are compared through finnish(), so only their text has to match.
        QCOMPARE(finnish(Standings(*f.game).lines()), finnish(Series(*f.game).trollingLines()));
        Standings(*f.game).switchTable();
        QCOMPARE(finnish(Standings(*f.game).lines()), finnish(Series(*f.game).spearLines()));
        // In a fresh fixture the spear table's first line has zero kilograms.
        QCOMPARE(Standings(*f.game).lines().first().finnish(), QStringLiteral("0kg - Kuhamo"));
        Hub(*f.game).pressTables();
        Hub(*f.game).pressTables();
        QVERIFY(!s.competition.standings.spearTable);
    }

    // With this name, each press adds 100 to pisteet: 2.5 + 100 + 100 = 202. The panel is not left
    // shown after the two presses.
    void playfulNameAddsOnEveryPress()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.nimi = QStringLiteral("Leikkisä");
        s.pisteet = 2.5;
        Hub(*f.game).pressTables();
        Hub(*f.game).pressTables();
        QVERIFY(!s.shown(HubPanel::Tables));
        QCOMPARE(s.pisteet, 202.0);
    }

    // Each row gives a place, the start of the first message expected for it, and the group (1 to
    // 5) of the second message. The last row shows that an unrecognised place gets the first
    // group's text and tip.
    void informationPerLocation_data()
    {
        QTest::addColumn<QString>("paikka");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<int>("group");
        QTest::newRow("Meri") << "Meri" << "Meri on viileä ja erittäin syvä" << 1;
        QTest::newRow("Kaisla Järvi") << "Kaisla Järvi" << "Kaislajärvi on melko lämmin ja syvä" << 2;
        QTest::newRow("Hiekka Järvi") << "Hiekka Järvi" << "Hiekkajärvi on lämmin" << 2;
        QTest::newRow("Suo Järvi") << "Suo Järvi" << "Suojärvi on viileä" << 2;
        QTest::newRow("Kivi Järvi") << "Kivi Järvi" << "Kivijärvi on viileä" << 2;
        QTest::newRow("Kaisla Joki") << "Kaisla Joki" << "Kaislajoki on melko lämmin" << 3;
        QTest::newRow("Hiekka Joki") << "Hiekka Joki" << "Hiekkajoki on lämmin" << 3;
        QTest::newRow("Kivi Joki") << "Kivi Joki" << "Kivijoki on melko viileä" << 3;
        QTest::newRow("Suo Joki") << "Suo Joki" << "Suojoki on viileä ja melko keskisyvä viehepaikka jossa on perhoillakin syö" << 3;
        QTest::newRow("Kaisla Puro") << "Kaisla Puro" << "Kaislapuro on lämmin ja matala" << 4;
        QTest::newRow("Hiekka Puro") << "Hiekka Puro" << "Hiekkapuro on kuuma" << 4;
        QTest::newRow("Suo Puro") << "Suo Puro" << "Suopuro on melko viileä" << 4;
        QTest::newRow("Kaisla Koski") << "Kaisla Koski" << "Kaislapuro on lämmin ja erittäin matala" << 4;
        QTest::newRow("Kivi Koski") << "Kivi Koski" << "Kivikoski on viileä ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä.Koskissa" << 5;
        QTest::newRow("Kaisla Poukama") << "Kaisla Poukama" << "Kaislapoukama on melko lämmin" << 5;
        QTest::newRow("unknown: the sea") << "Kuu Järvi" << "Meri on viileä" << 1;
    }
    // With raha exactly 5, info spends all of it. It then shows three messages: the place's
    // description, its group's tip and a closing line shared by every place.
    void informationPerLocation()
    {
        QFETCH(QString, paikka);
        QFETCH(QString, begins);
        QFETCH(int, group);
        const QStringList tips = {
            QStringLiteral("Pikkuvaapulla madolla tai vihertahnalla saat paljon pientä kalaa,kun isolla vaapulla ja toukilla/Punatahnalla vähemmän suurikokoisia vonkaleita,lusikatkin käytännöllisiä"),
            QStringLiteral("Valitse vieheen väri oikein:Punaiset Vihreät uistimet vaikuttavat syöntiin,Punaiset isoihin kaloihin,siniset ovat välimuotoja ja loput vaihtelevia, käytä lusikoissa mielummin tahnoja."),
            QStringLiteral("Lusikat,kumikalat,hyrrät ym vieheet hyviä, lisää paino mukaan niin saat kalastukseen lisää nopeutta."),
            QStringLiteral("Perho lisättynä heittokohoon syöttin kanssa ovat hyviä,Isot kalat ovat syvällä ja pienet kalaparvet pinnalla.Vastaranta on lähellä joten kannattaa ottaa yksi ruohouistin matkaan"),
            QStringLiteral("Perho lisättynä heittokohoon syöttin kanssa ovat parhaita,mutta muista varoa ettet säädä heittokohoa liian matalalle."),
        };
        GameFixture f;
        GameState &s = f.game->state;
        s.paikka = paikka;
        s.raha = 5;
        Standings(*f.game).info();
        QCOMPARE(s.raha, 0.0);
        const QStringList &shown = f.dialogs.messages;
        QCOMPARE(shown.size(), 3);
        // QVERIFY2 prints the actual message when it does not start with the expected text.
        QVERIFY2(shown[0].startsWith(begins), qPrintable(shown[0]));
        // Groups count from 1, so group 3 selects tips[2].
        QCOMPARE(shown[1], tips[group - 1]);
        QCOMPARE(shown[2], QStringLiteral("Muista myös tarkkailla vieheenvalintaa veden lämpötilan mukaan. Punaiset ja oranssit ovat lämpimille vesille, kun taas Sinertävät ja lilat ovat kylmille vesille."));
    }

    // locationInfo is static, and the first entry of its list is the full description whose start
    // the previous test checks.
    void wholeDescriptions()
    {
        QCOMPARE(Standings::locationInfo(QStringLiteral("Meri")).first(),
                 QStringLiteral("Meri on viileä ja erittäin syvä vetouistelupaikka, jossa vaaput ovat kovaa huutoa.Lusikat hyrrät ja vieheet ovat huonoja ja perhot surkeita!"));
        QCOMPARE(Standings::locationInfo(QStringLiteral("Kaisla Koski")).first(),
                 QStringLiteral("Kaislapuro on lämmin ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä. Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä."));
        QCOMPARE(Standings::locationInfo(QStringLiteral("Kaisla Poukama")).first(),
                 QStringLiteral("Kaislapoukama on melko lämmin ja syvä viehepaikka jossa perhoillakin tulee"));
    }

    // The rows fix the price and rounding of info. 4.99 is not enough, so the money is kept and
    // kTooPoorForInfo is shown. With 0 on the spear table the same refusal appears, so the money
    // check applies on both tables. With 100.5, 5 is taken and the remaining 95.5 is expected as
    // 95.0.
    void informationPriceAndSpearTable_data()
    {
        QTest::addColumn<double>("raha");
        QTest::addColumn<bool>("spear");
        QTest::addColumn<double>("left");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("too poor") << 4.99 << false << 4.99 << QStringList{Standings::kTooPoorForInfo};
        QTest::newRow("too poor on the spear table") << 0.0 << true << 0.0 << QStringList{Standings::kTooPoorForInfo};
        QTest::newRow("spear table") << 100.5 << true << 95.0 << QStringList{Standings::kSpearInfo};
    }
    // Each row must leave exactly its expected message list, with nothing else shown.
    void informationPriceAndSpearTable()
    {
        QFETCH(double, raha);
        QFETCH(bool, spear);
        QFETCH(double, left);
        QFETCH(QStringList, messages);
        GameFixture f;
        GameState &s = f.game->state;
        s.raha = raha;
        s.competition.standings.spearTable = spear;
        Standings(*f.game).info();
        QCOMPARE(s.raha, left);
        QCOMPARE(f.dialogs.messages, messages);
    }

    // The spear table's information is the same wherever the next competition is; the trolling
    // table's tells of the next place.
    void spearInformationIsTheSameEverywhere()
    {
        // Each call builds a fresh fixture, so calls do not share state. Raha 100 covers the
        // price, so the information is always given.
        const auto told = [](const QString &paikka, bool spear) {
            GameFixture f;
            GameState &s = f.game->state;
            s.raha = 100;
            s.paikka = paikka;
            s.competition.standings.spearTable = spear;
            Standings(*f.game).info();
            return f.dialogs.messages;
        };
        const QString lake = QStringLiteral("Kaisla Järvi");
        const QString rapids = QStringLiteral("Kaisla Koski");
        QCOMPARE(told(lake, true), told(rapids, true));
        QCOMPARE(told(lake, true), QStringList{Standings::kSpearInfo});
        // On the trolling table the two places give different texts, and the rapids give exactly
        // their locationInfo list.
        QVERIFY(told(lake, false) != told(rapids, false));
        QCOMPARE(told(rapids, false), Standings::locationInfo(rapids));
    }

    // The rows fix which refusal clickLine reports. The "victim chosen" row is not armed but still
    // gets kOneVictim, so an unavailable sabotage is reported before the arming check. 100 is not
    // enough and 101 is: the click takes 100, leaving 1.0. Row 0 is refused as the player's own
    // line. Row 10 works, and 300.7 minus 100 is 200.7, expected as 200.0.
    void lineClicks_data()
    {
        QTest::addColumn<bool>("spear");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("available");
        QTest::addColumn<double>("raha");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("left");
        QTest::addColumn<int>("victim");
        QTest::addColumn<bool>("armedAfter");
        QTest::newRow("spear table") << true << true << true << 500.0 << 3 << Standings::kNotOnSpearTable << 500.0 << 0 << true;
        QTest::newRow("not armed") << false << false << true << 500.0 << 3 << Standings::kArmFirst << 500.0 << 0 << false;
        QTest::newRow("victim chosen") << false << false << false << 500.0 << 3 << Standings::kOneVictim << 500.0 << 0 << false;
        QTest::newRow("100 mk") << false << true << true << 100.0 << 3 << Standings::kCannotAfford << 100.0 << 0 << true;
        QTest::newRow("own line") << false << true << true << 500.0 << 0 << Standings::kOwnLures << 500.0 << 0 << true;
        QTest::newRow("101 mk") << false << true << true << 101.0 << 3 << Standings::kTangled << 1.0 << 3 << false;
        QTest::newRow("last opponent") << false << true << true << 300.7 << 10 << Standings::kTangled << 200.0 << 10 << false;
    }
    void lineClicks()
    {
        QFETCH(bool, spear);
        QFETCH(bool, armed);
        QFETCH(bool, available);
        QFETCH(double, raha);
        QFETCH(int, row);
        QFETCH(QString, message);
        QFETCH(double, left);
        QFETCH(int, victim);
        QFETCH(bool, armedAfter);
        GameFixture f;
        GameState &s = f.game->state;
        s.competition.standings.spearTable = spear;
        s.competition.standings.sabotageArmed = armed;
        s.sabotageAvailable = available;
        s.raha = raha;
        Standings(*f.game).clickLine(row);
        // Every click shows exactly one message.
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QCOMPARE(s.raha, left);
        // list1Tag stores the clicked row only on success and otherwise stays 0.
        QCOMPARE(s.list1Tag, victim);
        // A successful click disarms; every refusal leaves sabotageArmed as it was.
        QCOMPARE(s.competition.standings.sabotageArmed, armedAfter);
        // Availability is used up only when a victim is actually set.
        QCOMPARE(s.sabotageAvailable, available && victim == 0);
    }

    // Arming shows no message and costs nothing, since raha stays at 500. A second press reports
    // kAlreadyArmed and leaves it armed.
    void sabotageButton()
    {
        GameFixture f;
        GameState &s = f.game->state;
        Standings(*f.game).sabotage();
        QVERIFY(s.competition.standings.sabotageArmed);
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(s.raha, 500.0);
        Standings(*f.game).sabotage();
        QCOMPARE(f.dialogs.messages, QStringList{Standings::kAlreadyArmed});
        QVERIFY(s.competition.standings.sabotageArmed);
        // Closing the panel or switching tables keeps it armed.
        Hub(*f.game).pressTables();
        Standings(*f.game).switchTable();
        Standings(*f.game).close();
        QVERIFY(s.competition.standings.sabotageArmed);
        // A disabled button does nothing.
        s.competition.standings.sabotageArmed = false;
        // With sabotageAvailable false, the press is ignored and does not arm.
        s.sabotageAvailable = false;
        Standings(*f.game).sabotage();
        QVERIFY(!s.competition.standings.sabotageArmed);
    }

    // A victim chosen on the trolling table stays chosen through the end of a spear series and a
    // table switch. The end of the next trolling competition clears the victim and makes sabotage
    // available again.
    void victimWaitsForTheNextTrollingCompetition()
    {
        GameFixture f;
        GameState &s = f.game->state;
        Hub(*f.game).startUp();
        s.siima1Tag = 1;
        s.vir = 20;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        s.kalakorttiTag = 1;
        // Arming and clicking row 2 here uses the fixture's default money, as in the lineClicks
        // rows.
        Standings(*f.game).sabotage();
        Standings(*f.game).clickLine(2);
        QCOMPARE(s.list1Tag, 2);
        // A spear series in between, ended and begun again.
        s.kisa2 = 0;
        Series(*f.game).endSpearSeries();
        Standings(*f.game).switchTable();
        QCOMPARE(s.list1Tag, 2);
        // Ending the spear series does not restore availability while a victim is still waiting.
        QVERIFY(!s.sabotageAvailable);

        // Draws are queued in the order they are consumed: first the scene draws for the place,
        // then 0.9 for start.
        pushSceneDraws(f.rnd, f.game->state.paikka);
        f.rnd.push({0.9});
        QVERIFY(TrollingCompetition(*f.game).start());
        f.rnd.push({0.9});
        // The draws for end follow in queue order: 0.9, ten draws of 0.5, then 0.0 and 0.5.
        for (int k = 1; k <= 10; ++k)
            f.rnd.push({0.5});
        f.rnd.push({0.0, 0.5});
        TrollingCompetition(*f.game).end();
        QCOMPARE(s.competition.results.z[1], 3.0);   // 6,5 halved and cut
        // Once the trolling competition has ended, the victim is cleared and sabotage can be armed
        // again.
        QCOMPARE(s.list1Tag, 0);
        QVERIFY(s.sabotageAvailable);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStandings)
#include "tst_standings.moc"
