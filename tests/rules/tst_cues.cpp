// The marks the trolling rules leave for the screen's cues: what happened, once, and nothing more.
#include "support/CueEvents.h"
#include "support/TrollingFixture.h"

#include <QTest>

namespace {

// The events played straight on the rules.
class Stage : public CueStage
{
public:
    // Stage adapts one TrollingFixture to the CueStage calls that each CueEvent's play makes. It
    // holds only a reference, so the fixture must outlive it; in the test the fixture is declared
    // first.
    explicit Stage(TrollingFixture &f) : m_f(f) {}
    GameState &state() override { return m_f.s(); }
    void fishing(double left, int depth) override { m_f.fishing(left, depth); }
    // hook puts a fish on by writing the trolling state directly rather than playing a bite:
    // fishOn set, the gauge hidden and the fight value given.
    void hook(int fight) override
    {
        TrollingState &t = m_f.t();
        t.fishOn = true;
        t.gaugeVisible = false;
        t.fightValue = fight;
    }
    void draws(std::initializer_list<double> values) override { m_f.draws(values); }
    void reel() override { m_f.press(Key::Right); }
    void tick() override { m_f.tick(); }
    void clock() override { m_f.clock(); }
    // Losing the lure goes straight to the fixture's trolling rules, not through a key press.
    void loseLure() override { m_f.trolling().lureLost(); }

private:
    TrollingFixture &m_f;
};

} // namespace

class TestCues : public QObject
{
    Q_OBJECT

private slots:
    // There is one row per entry of cueEvents(), named by the event and carrying its index, so
    // every event added to that list is checked here.
    void eachEventIsMarkedOnce_data()
    {
        QTest::addColumn<int>("event");
        for (int i = 0; i < cueEvents().size(); ++i)
            QTest::newRow(cueEvents()[i].name) << i;
    }
    void eachEventIsMarkedOnce()
    {
        QFETCH(int, event);
        const CueEvent &e = cueEvents()[event];
        TrollingFixture f;
        Stage stage(f);
        e.play(stage);
        // The mark's count, its before value and its last cue must all equal what the event
        // declares for itself.
        QCOMPARE(f.t().cue.count, e.count);
        QCOMPARE(f.t().cue.before, e.before);
        QCOMPARE(f.t().cue.last, e.cue);
    }

    void marksChangeNothingTheRulesDo()
    {
        // The same bite with the mark already far along plays out exactly alike.
        TrollingFixture a, b;
        // b starts with a mark already at count 41 and last cue Escaped, while a starts fresh; the
        // same bite is then played on both.
        b.t().cue = CueMark{41, Cue::Escaped};
        for (TrollingFixture *f : {&a, &b}) {
            f->fishing(3000, 200);
            f->draws({0.0, 0.0});
            f->press(Key::Right);
            f->tick(3);
        }
        // Lure position, bar, fish class and the random draws must match, so the rules never read
        // the mark. Yet b's count goes from 41 to 42 with Bite last, so the bite was marked
        // exactly once.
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
