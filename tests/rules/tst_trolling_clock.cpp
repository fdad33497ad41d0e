// The competition clock: time running out, mumbling, cigarettes, grumbles and briefcases.
#include "support/TrollingFixture.h"

#include <QTest>

namespace {
// Passes r, 160 and 1 to drawing; the clock tests queue each tick's first roll through it, so
// their table rows can give that roll as r.
double r160(int r)
{
    return drawing(r, 160, 1);
}
} // namespace

// Each slot builds a fresh TrollingFixture, queues the draws a tick should take, runs clock() and
// checks the state afterwards. Several slots also check that the queue ends empty, which shows
// that no queued draw was left over.
class TestTrollingClock : public QObject
{
    Q_OBJECT

private slots:
    // Starting from aika 2, the first tick counts down to 1 and consumes the queued roll. The
    // second tick reaches 0 and draws nothing more, since drawn stays 1. It stops the timers and
    // swaps the trolling scene for the hub.
    void timeRunsOutAndTheHubReturns()
    {
        TrollingFixture f;
        f.t().aika = 2;
        f.draws({r160(50)});
        f.clock();
        QCOMPARE(f.t().aika, 1);
        QVERIFY(f.t().timersRunning);

        f.clock();
        QCOMPARE(f.t().aika, 0);
        QCOMPARE(f.rnd.drawn, 1);
        QVERIFY(!f.t().timersRunning);
        QVERIFY(f.s().hubVisible);
        QVERIFY(!f.s().trollingVisible);

        // Stopped timers: late ticks change nothing.
        f.clock();
        f.tick();
        QCOMPARE(f.t().aika, 0);
    }

    // With aika already 0, the first tick ends the session. trollingOver runs exactly once, and
    // the captured flag shows the timers were already stopped when it ran. When the handler is
    // set, the hub stays hidden and the trolling scene stays visible, and a second tick does not
    // call the handler again.
    void theCompetitionTakesOverAtTheEnd()
    {
        TrollingFixture f;
        int calls = 0;
        bool runningInside = true;
        f.game->trollingOver = [&] {
            ++calls;
            runningInside = f.t().timersRunning;
        };
        f.t().aika = 0; // caught sabotaging: ends on the first tick
        f.clock();
        QCOMPARE(calls, 1);
        QVERIFY(!runningInside);
        QVERIFY(!f.s().hubVisible);
        QVERIFY(f.s().trollingVisible);
        f.clock();
        QCOMPARE(calls, 1);
    }

    // Pois cuts the remaining time to one tick. The fish hooked at that moment is not counted:
    // kilo stays 0 and lista stays empty once the timers stop. A second press after the stop
    // leaves aika at 0 rather than setting it back to 1.
    void poisEndsOnTheNextTickWithoutTheFishOnTheLine()
    {
        TrollingFixture f;
        f.fishing(4000, 300);
        f.t().fishOn = true;
        f.t().fishClass = 20;
        f.trolling().pressPois();
        QCOMPARE(f.t().aika, 1);
        f.clock();
        QVERIFY(!f.t().timersRunning);
        QCOMPARE(f.t().kilo, 0.0);
        QVERIFY(f.t().lista.isEmpty());
        f.trolling().pressPois();
        QCOMPARE(f.t().aika, 0);
    }

    // A mumble needs r of 6 or less, no cigarette and the name Kuhamo, and the bubble also needs a
    // non-empty phrase. With three phrases, the phrase draw below picks index 1, which is Hei.
    void mumbling_data()
    {
        QTest::addColumn<QStringList>("puhe");
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("smoking");
        QTest::addColumn<QString>("nimi");
        QTest::addColumn<bool>("bubble");
        QTest::addColumn<QString>("sanoo");
        const QStringList three = {"Moi", "Hei", "Kala"};
        QTest::newRow("r 1 says the drawn phrase") << three << 1 << false << "Kuhamo" << true << "Hei";
        QTest::newRow("r 6 too") << three << 6 << false << "Kuhamo" << true << "Hei";
        QTest::newRow("r 7 not") << three << 7 << false << "Kuhamo" << false << "";
        QTest::newRow("never while smoking") << three << 1 << true << "Kuhamo" << false << "";
        QTest::newRow("never with eternal cigarettes") << three << 1 << false << "Tuhkakuppia" << false << "";
        QTest::newRow("an empty phrase shows no bubble") << QStringList{"", "", ""} << 1 << false << "Kuhamo" << false << "";
        QTest::newRow("no phrases") << QStringList{} << 1 << false << "Kuhamo" << false << "";
    }
    void mumbling()
    {
        QFETCH(QStringList, puhe);
        QFETCH(int, r);
        QFETCH(bool, smoking);
        QFETCH(QString, nimi);
        QFETCH(bool, bubble);
        TrollingFixture f;
        GameState &s = f.s();
        TrollingState &t = f.t();
        s.puhe = puhe;
        s.nimi = nimi;
        t.rookiVisible = smoking;
        t.sanoo = QStringLiteral("vanha");
        // Float fishing at depth setting 1 would draw its depth, but not after a mumble.
        t.paino = Item::Heittokoho;
        t.painoVisible = true;
        s.box.saato = 1;
        f.fishing(1500, 0);
        f.draws({r160(r)});
        // Mirrors the rule the table encodes, so the queue holds exactly what this tick takes.
        // After a mumble that is the phrase pick; otherwise it is the float's depth draw.
        const bool mumbles = r < 7 && !smoking && nimi == QLatin1String("Kuhamo");
        if (mumbles)
            f.draws({puhe.isEmpty() ? 0.5 : drawing(1, int(puhe.size()), 0)});
        else
            f.draws({0.5}); // the float's depth
        f.clock();
        QVERIFY(f.rnd.queue.empty());
        QCOMPARE(t.bubbleVisible, bubble);
        if (mumbles) {
            QTEST(t.sanoo, "sanoo");
            // Drawing 1 over the list size gives index 1. With no phrases nothing is picked and
            // the selection is -1.
            QCOMPARE(s.phraseEditor.selected, puhe.isEmpty() ? -1 : 1);
        } else {
            QCOMPARE(t.sanoo, QStringLiteral("vanha"));
        }
        // Any name other than Kuhamo ends the tick with the cigarette shown, whatever r was. This
        // matches the eternal-cigarettes row.
        QCOMPARE(t.rookiVisible, smoking || nimi != QLatin1String("Kuhamo"));
    }

    // Rolls 6 to 9 light a cigarette from slot P6 and rolls 10 to 14 from P7, each lighting taking
    // one use (5 to 4). A roll whose slot holds no pack lights nothing and does not fall back to
    // the other slot. A roll of 15 lights nothing.
    void cigarettesFromTheBox_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("packInP6");
        QTest::addColumn<bool>("packInP7");
        QTest::addColumn<int>("lit");       // slot 6 or 7, 0 none
        QTest::newRow("6 lights from p6") << 6 << true << true << 6;
        QTest::newRow("9 lights from p6") << 9 << true << false << 6;
        QTest::newRow("9 needs p6") << 9 << false << true << 0;
        QTest::newRow("10 lights from p7") << 10 << true << true << 7;
        QTest::newRow("14 lights from p7") << 14 << false << true << 7;
        QTest::newRow("15 lights nothing") << 15 << true << true << 0;
    }
    void cigarettesFromTheBox()
    {
        QFETCH(int, r);
        QFETCH(bool, packInP6);
        QFETCH(bool, packInP7);
        QFETCH(int, lit);
        TrollingFixture f;
        GameState &s = f.s();
        // Already smoking, so r 6 is no mumble.
        f.t().rookiVisible = true;
        s.box.at(Slot::P6) = packInP6 ? Holder(Item::Savukeaski) : Holder(Item::Matopurkki);
        s.box.at(Slot::P7) = packInP7 ? Holder(Item::Savukeaski) : Holder(Item::Matopurkki);
        s.box.uses(Slot::P6) = 5;
        s.box.uses(Slot::P7) = 5;
        f.draws({r160(r)});
        f.clock();
        QCOMPARE(s.box.uses(Slot::P6), lit == 6 ? 4 : 5);
        QCOMPARE(s.box.uses(Slot::P7), lit == 7 ? 4 : 5);
        QVERIFY(f.t().rookiVisible);
    }

    // Roll 12 lights from P7, and its only remaining use empties the slot. With sounds on,
    // tupakin.wav plays first, then a grumble follows from two more draws, g 1 and h 1, giving
    // terva.wav.
    void theLastCigaretteEmptiesThePackAndTheGrumbleFollows()
    {
        TrollingFixture f;
        GameState &s = f.s();
        s.aanet = true;
        s.box.at(Slot::P7) = Item::Savukeaski;
        s.box.uses(Slot::P7) = 1;
        f.t().bubbleVisible = true;
        f.draws({r160(12), drawing(1, 6, 1), drawing(1, 3, 1)});
        f.clock();
        QVERIFY(f.rnd.queue.empty());
        QVERIFY(f.t().rookiVisible);
        QVERIFY(!s.box.at(Slot::P7));
        QCOMPARE(f.launcher.commands, (QStringList{f.effect("tupakin.wav"), f.effect("terva.wav")}));
        // Nothing else of the tick: the bubble stays.
        QVERIFY(f.t().bubbleVisible);
    }

    // The bubble survives rolls up to 30 and the cigarette up to 150; from 151 the cigarette goes
    // out. Sounds are off, so even 160 starts no grumble and the launcher gets no command.
    void bubbleAndCigaretteGoOut_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("bubble");
        QTest::addColumn<bool>("smoking");
        QTest::newRow("30 keeps both") << 30 << true << true;
        QTest::newRow("31 hides the bubble") << 31 << false << true;
        QTest::newRow("150 still smoking") << 150 << false << true;
        QTest::newRow("151 puts it out") << 151 << false << false;
        QTest::newRow("160, sounds off: no grumble draws") << 160 << false << false;
    }
    void bubbleAndCigaretteGoOut()
    {
        QFETCH(int, r);
        TrollingFixture f;
        f.t().bubbleVisible = true;
        f.t().rookiVisible = true;
        f.draws({r160(r)});
        f.clock();
        QTEST(f.t().bubbleVisible, "bubble");
        QTEST(f.t().rookiVisible, "smoking");
        QVERIFY(f.launcher.commands.isEmpty());
    }

    void grumbles_data()
    {
        // For g 5 the third draw chooses among pieru, kalasoppa and peräkärry.
        QTest::addColumn<QList<int>>("g");  // g, h and for g 5 the pick 1..3
        QTest::addColumn<QString>("sound");
        QTest::newRow("terva") << QList<int>{1, 1} << "terva.wav";
        QTest::newRow("yskä") << QList<int>{2, 2} << "yskä.wav";
        QTest::newRow("meinaakko") << QList<int>{3, 3} << "meinaakko.wav";
        QTest::newRow("kalevi") << QList<int>{4, 1} << "kalevi.wav";
        QTest::newRow("pieru") << QList<int>{5, 1, 1} << "pieru.wav";
        QTest::newRow("kalasoppa") << QList<int>{5, 2, 2} << "kalasoppa.wav";
        QTest::newRow("peräkärry") << QList<int>{5, 3, 3} << "peräkärry.wav";
        QTest::newRow("simona") << QList<int>{6, 1} << "simona.wav";
    }
    void grumbles()
    {
        QFETCH(QList<int>, g);
        QFETCH(QString, sound);
        TrollingFixture f;
        f.s().aanet = true;
        f.t().rookiVisible = true; // goes out first: no tupakin.wav at r above 158
        // Roll 159 puts the cigarette out and, with sounds on, starts a grumble. The g and h draws
        // are always queued; the third draw is queued only for g 5.
        f.draws({r160(159), drawing(g[0], 6, 1), drawing(g[1], 3, 1)});
        if (g.size() > 2)
            f.draws({drawing(g[2], 3, 1)});
        f.clock();
        QVERIFY(f.rnd.queue.empty());
        // Exactly one command, the grumble's sound, with no tupakin.wav before it.
        QCOMPARE(f.launcher.commands, QStringList{f.effect(sound)});
    }

    // A briefcase takes the lure only while the gauge is shown and no fish is on. Distance alone
    // does not block it, as the 1300 row shows. Every row uses roll 100.
    void briefcase_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("gauge");
        QTest::addColumn<bool>("fishOn");
        QTest::addColumn<bool>("hooked");
        QTest::newRow("fishing far out") << 4000.0 << true << false << true;
        QTest::newRow("even within 1800") << 1300.0 << true << false << true;
        QTest::newRow("not while a fish is on") << 4000.0 << false << true << false;
        QTest::newRow("not while the lure is out of the water") << 1200.0 << false << false << false;
    }
    void briefcase()
    {
        QFETCH(double, left);
        QFETCH(bool, gauge);
        QFETCH(bool, fishOn);
        QFETCH(bool, hooked);
        TrollingFixture f;
        TrollingState &t = f.t();
        f.fishing(left, 300);
        t.gaugeVisible = gauge;
        t.fishOn = fishOn;
        t.fishClass = 9;
        t.fightValue = 40;
        f.draws({r160(100)});
        f.clock();
        QCOMPARE(t.fishOn, hooked || fishOn);
        // A hooked briefcase replaces class 9 with kBriefcase and sets the fight value to 5. The
        // check after this one confirms the gauge is also hidden.
        QCOMPARE(t.fishClass, hooked ? TrollingState::kBriefcase : 9);
        QCOMPARE(t.fightValue, hooked ? 5 : 40);
        if (hooked)
            QVERIFY(!t.gaugeVisible);
    }
};

QTEST_GUILESS_MAIN(TestTrollingClock)
#include "tst_trolling_clock.moc"
