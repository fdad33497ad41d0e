// The whole game as one test: short careers played by the bots through the rules, with the
// invariants that must hold whatever happens checked at every step: money, what the tackle box and
// the owner's fields hold against what was bought, a save that re-opens to the same bytes, a records
// file that re-opens and never gets worse, standings that agree with the ladder table, and draws from
// the generator only where the rules draw, as many as they draw.
#include "sim/Career.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "competition/Series.h"
#include "core/HelpTexts.h"
#include "core/Measured.h"
#include "core/Ladders.h"
#include "core/Locations.h"
#include "gear/Catalogue.h"
#include "hub/Records.h"
#include "hub/SaveGames.h"
#include "support/Fakes.h"

#include <QFile>
#include <QtTest>

#include <map>

namespace {

// Scripted draws for the steps whose draws are known; the competitions themselves, whose draws
// depend on every key and tick, draw from a seeded generator while they are open.
class CareerRnd : public FakeRnd
{
public:
    explicit CareerRnd(quint32 seed) : m_source(seed) {}
    double next() override { return open ? m_source.next() : FakeRnd::next(); }
    void script(int count)
    {
        for (int i = 0; i < count; ++i)
            queue.push_back(m_source.next());
    }
    bool open = false;

private:
    SeededRnd m_source;
};

struct CareerGame
{
    explicit CareerGame(quint32 seed) : rnd(seed), game(dir.path(), dialogs, launcher, rnd) {}
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeLauncher launcher;
    CareerRnd rnd;
    Game game;
};

// A second game over the same folder, as a fresh run of the program would be; it may not draw at all.
struct Reopened
{
    explicit Reopened(const QString &folder) : game(folder, dialogs, launcher, rnd) {}
    FakeDialogs dialogs;
    FakeLauncher launcher;
    FakeRnd rnd;
    Game game;
};

} // namespace

class TestCareer : public QObject
{
    Q_OBJECT

private slots:
    void careerKeepsTheInvariants_data();
    void careerKeepsTheInvariants();
    void theAdviceWinsTheFirstSeries();
};

void TestCareer::careerKeepsTheInvariants_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("hidas");
    QTest::addColumn<int>("competitions");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<double>("money");
    // Seven of each kind: both first series end, one way or the other.
    QTest::newRow("sensible at Etana") << int(Policy::Sensible) << 0 << 14 << 3u << 500.0;
    QTest::newRow("thrifty at Normaali") << int(Policy::Thrifty) << 2 << 14 << 5u << 500.0;
    // Spends everything at once and soon has neither gear nor money.
    QTest::newRow("big spender at Hidas") << int(Policy::BigSpender) << 1 << 14 << 8u << 500.0;
    // Buys the advice's rig: weights, bait, the net as soon as it can.
    QTest::newRow("coach at Etana") << int(Policy::Coach) << 0 << 14 << 21u << 500.0;
    // The same rig played blind, the net only with the next fee kept in hand.
    QTest::newRow("newcomer at Etana") << int(Policy::Newcomer) << 0 << 14 << 22u << 500.0;
    // Gear for 70 mk leaves 5 mk, less than the day's licence.
    QTest::newRow("thrifty on 75 mk") << int(Policy::Thrifty) << 2 << 6 << 13u << 75.0;
}

void TestCareer::careerKeepsTheInvariants()
{
    QFETCH(int, policy);
    QFETCH(int, hidas);
    QFETCH(int, competitions);
    QFETCH(quint32, seed);
    QFETCH(double, money);

    CareerGame c(seed);
    GameState &s = c.game.state;
    s.raha = money;
    CareerConfig config;
    config.policy = Policy(policy);
    config.hidas = hidas;
    config.maxCompetitions = competitions;
    Career career(c.game, config, seed);

    QStringList faults;
    const auto fault = [&faults](const QString &what) {
        if (faults.size() < 20)
            faults << what;
    };
    int step = 0;
    RecordTable recordsBefore = Records::shipped();
    bool recordsKnown = false;
    int trollingInSeries = 0, spearInSeries = 0;
    int sarjaBefore = s.sarjaTier, sarja2Before = s.sarja2Tier;
    int kisaBefore = 0, kisa2Before = 0;

    const auto boughtCount = [&career](Item item) {
        return int(std::count(career.log().bought.begin(), career.log().bought.end(), item));
    };
    const auto checkGear = [&](const QString &where) {
        if (s.raha < 0)
            fault(where + QStringLiteral(": money %1").arg(s.raha));
        std::map<Item, int> inBox;
        for (const Holder &h : s.box.contents)
            if (h)
                ++inBox[*h];
        for (const auto &[item, count] : inBox)
            if (count > boughtCount(item))
                fault(where + QStringLiteral(": %1 × %2 in the box, %3 bought")
                                  .arg(count)
                                  .arg(Catalogue::identifier(item))
                                  .arg(boughtCount(item)));
        const auto owned = [&](Kind kind, auto matches) {
            for (Item i : Catalogue::all())
                if (Catalogue::kind(i) == kind && matches(i) && boughtCount(i) > 0)
                    return true;
            return false;
        };
        if (s.vir != 0 && !owned(Kind::Reel, [&](Item i) { return Catalogue::reelPower(i) == s.vir; }))
            fault(where + QStringLiteral(": a reel of power %1 never bought").arg(s.vir));
        if (s.siima1Tag != 0 && !owned(Kind::Line, [&](Item i) { return Catalogue::lineKind(i) == s.siima1Tag; }))
            fault(where + QStringLiteral(": a line of kind %1 never bought").arg(s.siima1Tag));
        if (s.spearHead && boughtCount(*s.spearHead) == 0)
            fault(where + QStringLiteral(": a spear never bought"));
        if (s.tntTag > boughtCount(Item::Tnt))
            fault(where + QStringLiteral(": %1 sticks, %2 bought").arg(s.tntTag).arg(boughtCount(Item::Tnt)));
    };

    // A save written now opens in a fresh run and saves again to the same bytes.
    const auto checkSave = [&](const QString &where) {
        SaveGames saves(c.game);
        saves.setSaveName(QStringLiteral("ura.kuh"));
        if (!saves.save()) {
            fault(where + QStringLiteral(": not saved: ") + c.dialogs.messages.value(c.dialogs.messages.size() - 1));
            return;
        }
        Reopened again(c.dir.path());
        SaveGames opened(again.game);
        opened.setSaveName(QStringLiteral("ura.kuh"));
        if (!opened.open()) {
            fault(where + QStringLiteral(": the save does not open: ") + again.dialogs.messages.join(QLatin1Char('|')));
            return;
        }
        opened.setSaveName(QStringLiteral("ura2.kuh"));
        if (!opened.save() || c.read(QStringLiteral("ura.kuh")) != c.read(QStringLiteral("ura2.kuh")))
            fault(where + QStringLiteral(": the save re-opened is not the same file"));
        if (again.rnd.drawn != 0)
            fault(where + QStringLiteral(": saving and opening drew from the generator"));
    };

    // The records file re-opens to the table in memory, and no record is lower than before.
    const auto checkRecords = [&](const QString &where) {
        Reopened again(c.dir.path());
        Records(again.game).load();
        const RecordTable &now = again.game.state.records;
        if (Records::toLines(now) != Records::toLines(s.records))
            fault(where + QStringLiteral(": the records file differs from the table"));
        if (recordsKnown) {
            for (int i = 0; i < kSpeciesCount; ++i)
                if (now.weight[size_t(i)] < recordsBefore.weight[size_t(i)])
                    fault(where + QStringLiteral(": record %1 fell").arg(i));
            if (now.uistimella < recordsBefore.uistimella || now.atraimella < recordsBefore.atraimella)
                fault(where + QStringLiteral(": a total record fell"));
        }
        recordsBefore = now;
        recordsKnown = true;
    };

    // The standings agree with the ladder table and with the competitions played in the series.
    const auto checkStandings = [&](const QString &where) {
        const int tier = s.sarjaTier;
        if (tier < 1 || tier > Ladders::kTrollingTiers) {
            fault(where + QStringLiteral(": no trolling tier %1").arg(tier));
            return;
        }
        const Ladders::Tier &t = Ladders::trollingAt(tier);
        const Ladders::Tier &world = Ladders::trollingAt(Ladders::kTrollingTiers);
        const bool afterWorld = tier == 1 && s.pokaali1;
        if (s.kisaTag != (afterWorld ? world.level : t.level) || s.n != (afterWorld ? world.roster() : t.roster()))
            fault(where + QStringLiteral(": trolling level or roster not of tier %1").arg(tier));
        if (s.kisa < 1 || s.kisa > t.competitions || t.competitions - s.kisa != trollingInSeries)
            fault(where + QStringLiteral(": %1 trolling competitions left after %2 played").arg(s.kisa).arg(trollingInSeries));
        const QStringList lines = finnish(Series(c.game).trollingLines());
        if (lines.size() != 11 || lines[0] != numberToText(s.pisteet) + QStringLiteral(" - ") + s.nimi)
            fault(where + QStringLiteral(": trolling standings lines"));
        for (int k = 1; k < lines.size() && k <= 10; ++k)
            if (lines[k] != numberToText(s.b[size_t(k - 1)]) + QStringLiteral(" - ") + s.n[size_t(k - 1)])
                fault(where + QStringLiteral(": trolling standings line %1").arg(k));

        const int tier2 = s.sarja2Tier;
        if (tier2 < 1 || tier2 > Ladders::kSpearTiers) {
            fault(where + QStringLiteral(": no spear tier %1").arg(tier2));
            return;
        }
        const Ladders::Tier &t2 = Ladders::spearAt(tier2);
        const int series2 = s.pokaali2 && tier2 == Ladders::kSpearTiers ? Series::kChampionSeries : t2.competitions;
        if (s.kisa2Tag != t2.level || s.d != t2.roster())
            fault(where + QStringLiteral(": spear level or roster not of tier %1").arg(tier2));
        if (s.kisa2 < 1 || s.kisa2 > series2 || series2 - s.kisa2 != spearInSeries)
            fault(where + QStringLiteral(": %1 spear competitions left after %2 played").arg(s.kisa2).arg(spearInSeries));
        const QStringList lines2 = finnish(Series(c.game).spearLines());
        if (lines2.size() != 11 || lines2[0] != numberToText(s.d0Tag) + QStringLiteral("kg - ") + s.nimi)
            fault(where + QStringLiteral(": spear standings lines"));
    };

    career.onPhase = [&](Phase p) {
        const QString where = QStringLiteral("step %1").arg(++step);
        // Every scripted draw of the step before was taken: no rule drew fewer than it should.
        if (!c.rnd.queue.empty())
            fault(where + QStringLiteral(": %1 scripted draws left over").arg(c.rnd.queue.size()));
        c.rnd.queue.clear();
        c.rnd.open = false;
        checkGear(where);
        switch (p) {
        case Phase::Shopping:
            checkSave(where);
            break;
        case Phase::TrollingStart: {
            // The scene of the location, then the sabotage draw.
            const Location *place = Locations::find(s.paikka);
            c.rnd.script((place && place->depthDrawn ? 1 : 0) + 6 + 1);
            sarjaBefore = s.sarjaTier;
            kisaBefore = s.kisa;
            break;
        }
        case Phase::TrollingPlay:
        case Phase::SpearPlay:
            c.rnd.open = true;
            break;
        case Phase::TrollingClose:
            c.rnd.script(1); // the next location
            break;
        case Phase::SpearStart:
            c.rnd.script(8); // four fish placed: left and top each
            sarja2Before = s.sarja2Tier;
            kisa2Before = s.kisa2;
            break;
        case Phase::SpearClose:
            break;
        case Phase::Done: {
            const CompetitionLog &last = career.log().competitions.back();
            if (last.ladder == Ladder::Trolling)
                trollingInSeries = last.seriesEnded ? 0 : trollingInSeries + 1;
            else
                spearInSeries = last.seriesEnded ? 0 : spearInSeries + 1;
            if (last.ladder == Ladder::Trolling && last.seriesEnded != (kisaBefore == 1))
                fault(where + QStringLiteral(": the trolling series ended off its count"));
            if (last.ladder == Ladder::Spear && last.seriesEnded != (kisa2Before == 1))
                fault(where + QStringLiteral(": the spear series ended off its count"));
            if (last.promoted && (s.sarjaTier == sarjaBefore) && (s.sarja2Tier == sarja2Before) && !s.pokaali1 && !s.pokaali2)
                fault(where + QStringLiteral(": promoted without a new series"));
            checkRecords(where);
            checkStandings(where);
            checkSave(where);
            break;
        }
        }
    };

    career.begin();
    QCOMPARE(c.rnd.drawn, 0);
    while (career.round()) {
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    const CareerLog &log = career.log();
    QVERIFY(!log.competitions.empty());
    QVERIFY(log.competitions.size() <= size_t(competitions));
    // The career reached the ends of the first series it played, or ran out of gear and money.
    const bool bankrupt = log.trolling.outcome == Outcome::Bankrupt || log.spear.outcome == Outcome::Bankrupt;
    const bool seriesEnded = std::any_of(log.competitions.begin(), log.competitions.end(),
                                         [](const CompetitionLog &l) { return l.seriesEnded; });
    QVERIFY(bankrupt || seriesEnded);
}

// The newcomer plays as the help's advice says, with only what the screen shows, at the pace the
// game proposes. The table promises at least eight first series in ten there; careers other than
// the table's must win about as often. Forty series are a small sample: a share p measured over the
// table's careers spreads over forty with a standard deviation of sqrt(p(1 - p) / 40), about 0.05
// for nine in ten; falling more than three of those below it fails, which a seeded run does not do
// by chance but a rule change that breaks the advice does.
void TestCareer::theAdviceWinsTheFirstSeries()
{
    const int hidas = Measured::proposedPace();
    const double promised = Measured::paces()[size_t(hidas)].firstSeriesWonPercent / 100.0;
    QVERIFY2(promised >= 0.8, qPrintable(QString::number(promised)));
    constexpr int kSeries = 40;
    int won = 0;
    double kg = 0;
    int competitions = 0;
    for (int i = 0; i < kSeries; ++i) {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeLauncher launcher;
        SeededRnd rnd(quint32(4000 + i));
        Game game(dir.path(), dialogs, launcher, rnd);
        CareerConfig config;
        config.policy = Policy::Newcomer;
        config.hidas = hidas;
        Career career(game, config, quint64(4000 + i));
        career.begin();
        const auto firstSeriesOver = [&career] {
            for (const CompetitionLog &c : career.log().competitions)
                if (c.ladder == Ladder::Trolling && c.seriesEnded)
                    return true;
            return false;
        };
        while (!firstSeriesOver() && career.round()) {
        }
        for (const CompetitionLog &c : career.log().competitions) {
            if (c.ladder != Ladder::Trolling)
                continue;
            kg += c.kg;
            ++competitions;
            won += c.seriesEnded && c.promoted;
        }
    }
    const double share = double(won) / kSeries;
    const double margin = 3 * std::sqrt(promised * (1 - promised) / kSeries);
    qInfo("the newcomer won %d of %d first series, %.1f kg a competition; the table says %.0f%%", won, kSeries,
          competitions ? kg / competitions : 0.0, 100 * promised);
    QVERIFY2(share >= promised - margin, qPrintable(QStringLiteral("won %1 of %2").arg(won).arg(kSeries)));
}

QTEST_GUILESS_MAIN(TestCareer)
#include "tst_career.moc"
