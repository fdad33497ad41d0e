// Which windows are up as the competitions start and end: the tackle box belongs to the screen
// that is up.
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "hub/Hub.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"

#include <QTest>

class TestScreens : public QObject
{
    Q_OBJECT

    // A player in the hub with the shop and its tackle box open, able to start both competitions.
    static void openShop(GameFixture &f)
    {
        GameState &s = f.game->state;
        s.siima1Tag = 1;
        s.vir = 20;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        s.kalakorttiTag = 1;
        s.spearHead = Item::Yksipiikki;
        s.hubVisible = true;
        Hub(*f.game).pressShop();
        QVERIFY(s.tackleBoxVisible);
    }
    static void startTrolling(GameFixture &f)
    {
        f.game->state.paikka = QStringLiteral("Kivi Koski");
        pushSceneDraws(f.rnd, f.game->state.paikka);
        f.rnd.push({0.9});
        QVERIFY(TrollingCompetition(*f.game).start());
    }
    static void startSpear(GameFixture &f)
    {
        f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(SpearGame(*f.game).start());
    }

private slots:
    void trollingOpensTheBoxOnlyByItsButton()
    {
        GameFixture f;
        GameState &s = f.game->state;
        openShop(f);
        startTrolling(f);
        QVERIFY(s.trollingVisible);
        QVERIFY(!s.tackleBoxVisible);
        TrollingGame(*f.game).pressPakki();
        QVERIFY(s.tackleBoxVisible);

        // The box opened beside the screen goes with it.
        f.rnd.push({0.5});
        TrollingCompetition(*f.game).close();
        QVERIFY(s.hubVisible);
        QVERIFY(!s.trollingVisible);
        QVERIFY(!s.tackleBoxVisible);
    }

    void spearHidesTheBoxAndGivesItBackWithTheShop_data()
    {
        QTest::addColumn<bool>("shopLeftOpen");
        QTest::newRow("shop open") << true;
        QTest::newRow("shop closed") << false;
    }
    void spearHidesTheBoxAndGivesItBackWithTheShop()
    {
        QFETCH(bool, shopLeftOpen);
        GameFixture f;
        GameState &s = f.game->state;
        openShop(f);
        if (!shopLeftOpen)
            s.shown(HubPanel::Shop) = false;
        startSpear(f);
        QVERIFY(s.spearVisible);
        QVERIFY(!s.tackleBoxVisible);

        SpearGame(*f.game).playfieldClick();
        SpearGame(*f.game).quit();
        for (int i = 0; i < 10; ++i)
            f.rnd.push({0.5});
        SpearGame(*f.game).clockTick();
        QVERIFY(s.spear.resultsVisible);
        SpearGame(*f.game).closeResults();
        // Until the hub's watch puts the spear screen away, the box stays shut.
        QVERIFY(s.spearVisible);
        QVERIFY(!s.tackleBoxVisible);
        QVERIFY(Hub(*f.game).watch());
        QVERIFY(!s.spearVisible);
        QCOMPARE(s.shown(HubPanel::Shop), shopLeftOpen);
        QCOMPARE(s.tackleBoxVisible, shopLeftOpen);
    }
};

QTEST_GUILESS_MAIN(TestScreens)
#include "tst_screens.moc"
