// The marks the trolling rules leave for the screen's cues: what happened, once, and nothing more.
#include "support/TrollingFixture.h"

#include <QTest>

Q_DECLARE_METATYPE(Cue)

class TestCues : public QObject
{
    Q_OBJECT

private slots:
    void eachEventIsMarkedOnce_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("count");
        QTest::addColumn<Cue>("before");
        QTest::addColumn<Cue>("cue");
        const Cue none = Cue::None;
        QTest::newRow("a bite on a reel step") << "bite" << 1 << none << Cue::Bite;
        QTest::newRow("a reel step without a bite") << "nobite" << 0 << none << Cue::None;
        QTest::newRow("a briefcase on the clock") << "briefcase" << 1 << none << Cue::Briefcase;
        QTest::newRow("the fish reaches the boat") << "boat" << 1 << none << Cue::AtBoat;
        QTest::newRow("the fish gets away") << "away" << 1 << none << Cue::Escaped;
        QTest::newRow("the line breaks") << "break" << 1 << none << Cue::LineBroke;
        QTest::newRow("the line breaks and goes whole") << "break+line" << 2 << Cue::LineBroke << Cue::LineLost;
        QTest::newRow("the tension nears the breaking point") << "strain" << 1 << none << Cue::LineStrained;
        QTest::newRow("already near it, more tension") << "strained" << 0 << none << Cue::None;
        QTest::newRow("near it on the neon line's scale") << "neon" << 1 << none << Cue::LineStrained;
        QTest::newRow("no line never breaks, so never strains") << "noline" << 0 << none << Cue::None;
        QTest::newRow("lost on the far bank") << "bank" << 1 << none << Cue::FarBank;
        QTest::newRow("lost on the far bank with the line") << "bank+line" << 2 << Cue::FarBank << Cue::LineLost;
        QTest::newRow("a weed lure lies on the far bank") << "weedbank" << 0 << none << Cue::None;
        QTest::newRow("snagged on the bottom") << "bottom" << 1 << none << Cue::Snagged;
        QTest::newRow("snagged on the bottom with the line") << "bottom+line" << 2 << Cue::Snagged << Cue::LineLost;
        QTest::newRow("a weed lure touches the bottom") << "weedbottom" << 0 << none << Cue::None;
        QTest::newRow("snagged with no line left to lose") << "bottom+noline" << 1 << none << Cue::Snagged;
        QTest::newRow("a lure lost for no reason told") << "bare" << 1 << none << Cue::LureLost;
    }
    void eachEventIsMarkedOnce()
    {
        QFETCH(QString, event);
        TrollingFixture f;
        TrollingState &t = f.t();
        const auto hooked = [&](double left, int fight) {
            f.fishing(left, 200);
            t.fishOn = true;
            t.gaugeVisible = false;
            t.fightValue = fight;
        };
        if (event == "bite" || event == "nobite") {
            f.fishing(3000, 200);
            f.draws({event == "bite" ? 0.0 : 0.99, 0.0});
            f.press(Key::Right);
            QCOMPARE(t.fishOn, event == "bite");
        } else if (event == "briefcase") {
            f.fishing(3000, 200);
            f.draws({drawing(100, 160, 1)});
            f.clock();
            QVERIFY(t.fishOn);
        } else if (event == "boat") {
            hooked(1200, 5);
            f.tick();
            QVERIFY(t.fishVisible);
        } else if (event == "away") {
            hooked(2500, 5);
            t.castLength = 2;
            f.tick();
            QVERIFY(!t.fishOn);
        } else if (event.startsWith("break")) {
            hooked(3000, 5);
            t.bar = 100;
            f.draws({0.0, event == "break+line" ? 0.0 : 0.99});
            f.tick();
            QVERIFY(!t.lureVisible);
        } else if (event.contains("bank")) {
            // A long cast at a brook has come down on the far bank, past its edge.
            f.fishing(6000, 0);
            t.farShoreVisible = true;
            t.farShoreLeft = 5000;
            if (event == "weedbank")
                t.viehe = Item::Ahvenruohouistin;
            f.draws({0.0, event == "bank+line" ? 0.0 : 0.99});
            f.tick();
            QCOMPARE(t.lureVisible, event == "weedbank");
        } else if (event.contains("bottom")) {
            // The lure sinks its last 10 to the bottom at 900, and past it.
            f.fishing(3000, 895);
            if (event == "weedbottom")
                t.viehe = Item::Ahvenruohouistin;
            if (event == "bottom+noline")
                f.s().siima1Tag = 0;
            f.draws({0.0, event == "bottom" ? 0.99 : 0.0});
            f.tick();
            QCOMPARE(t.lureVisible, event == "weedbottom");
        } else if (event == "bare") {
            f.fishing(3000, 200);
            f.draws({0.0, 0.99});
            f.trolling().lureLost();
        } else {
            // A reel step with a fish of fight 50 on raises the tension by 110.
            hooked(3000, 50);
            if (event == "neon")
                f.s().siima1Tag = 3; // breaks below 1: the mark below 401
            if (event == "noline")
                f.s().siima1Tag = 0;
            t.bar = event == "strained" ? 690 : event == "neon" ? 450 : 800;
            f.draws({0.99});
            f.press(Key::Right);
        }
        QTEST(t.cue.count, "count");
        QTEST(t.cue.before, "before");
        QTEST(t.cue.last, "cue");
    }

    void marksChangeNothingTheRulesDo()
    {
        // The same bite with the mark already far along plays out exactly alike.
        TrollingFixture a, b;
        b.t().cue = CueMark{41, Cue::Escaped};
        for (TrollingFixture *f : {&a, &b}) {
            f->fishing(3000, 200);
            f->draws({0.0, 0.0});
            f->press(Key::Right);
            f->tick(3);
        }
        QCOMPARE(a.t().lureLeft, b.t().lureLeft);
        QCOMPARE(a.t().bar, b.t().bar);
        QCOMPARE(a.t().fishClass, b.t().fishClass);
        QCOMPARE(a.rnd.drawn, b.rnd.drawn);
        QCOMPARE(b.t().cue.count, 42);
        QCOMPARE(b.t().cue.last, Cue::Bite);
    }
};

QTEST_MAIN(TestCues)
#include "tst_cues.moc"
