// Plays whole careers headless through the rules and prints what a player and a designer ask: the
// fish each reel can bring in at each speed, and for each speed and policy the catch in the village
// series, how often the first series is won and how long the climb to each tier takes; then per
// tier, what the player catches against the opponents, what gear is lost, money over time, and how
// many careers finish each ladder and how fast.
//
//   career_sim [--careers 200] [--seed 1] [--speeds 0,1,2,3,4] [--policies thrifty,sensible,big,coach]
//              [--keys 7] [--reaction 250] [--spread 60] [--charge TICKS] [--depth D] [--max 300]
//              [--patience 3] [--detail] [--log] [--svg file.svg]
//   career_sim --single 200 [--speeds 2] [--place "Kaisla Järvi"] [--lure pitkävaappu] [--reel umpikela]
//              [--line normaalisiima] [--weight raskaspaino] [--bait punatahna] [--smoke] [--net]
//   career_sim --best [--single 8] [--speeds 0] [--place P] [--reel umpikela] [--line normaalisiima] [--net]
//   career_sim --soak 3000 [--speeds 0]
//   career_sim --series 200 [--speeds 0] [--policies newcomer] [--plans "c,q,h;c,q,h;c,q,h;c,q,h"]
//   career_sim --try-plans open|river|brook|rapids [--single 4] [--speeds 0] [--charge C] [--quick Q] [--hold H]
//   career_sim --write-measured core/Measured.inc
//
// Careers go round the grid of policies and speeds, so each combination gets its share.
#include "sim/Career.h"
#include "sim/Measure.h"

#include "common/Numbers.h"
#include "bench/BenchPorts.h"
#include "competition/TrollingCompetition.h"
#include "core/Ladders.h"
#include "core/Locations.h"
#include "gear/Catalogue.h"
#include "hub/Hub.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>

namespace {

// Display names of the five speeds, indexed by the hidas value; parse rejects any speed outside 0
// to 4 in --speeds, so every kSpeedNames[hidas] in this file stays in range.
const char *kSpeedNames[] = {"Etana", "Hidas", "Normaali", "Nopea", "Turbo!"};

// Every setting any mode reads, with its default; parse overwrites fields from the command line,
// and main then picks one mode from flags and counts in a fixed order, so most fields matter only
// to some modes.
struct Options
{
    int careers = 200;
    quint32 seed = 1;
    std::vector<int> speeds = {0, 1, 2, 3, 4};
    // Careers cycle through this list in order, so its order decides which policy each career
    // index gets and the order of the per-policy groups in the output.
    std::vector<Policy> policies = {Policy::Thrifty, Policy::Sensible, Policy::BigSpender, Policy::Coach};
    Skill skill;
    // -1 means unset: careers pass it to CareerConfig as it is, while single and best fall back to
    // a charge of 6 ticks and tryPlans then tries every charge.
    int chargeTicks = -1;
    // -1 means unset: single sets the rig's depth only when this is 0 or more; careers hand it to
    // CareerConfig unchanged.
    int depth = -1;
    // Cap on competitions per career; a career that reaches it counts as stuck in the summary.
    int maxCompetitions = 300;
    // Failed series in a row at one tier before a career is given up as stuck.
    int patience = 3;
    bool detail = false;
    QString svg;
    // Competitions per rig and speed in --single; --best and --try-plans also take it as their
    // count per trial, defaulting to 8 and 4 when it is 0.
    int single = 0;
    // main rejects the run unless Ladders::isLocation accepts this, in every mode, so the default
    // must name a real place.
    QString place = QStringLiteral("Kaisla Järvi");
    QString lure = QStringLiteral("pitkävaappu");
    QString reel = QStringLiteral("umpikela");
    QString line = QStringLiteral("normaalisiima");
    QString weight, bait;
    bool smoke = false;
    bool net = false;
    // Set only by an explicit --place; --best then tries that place alone instead of every
    // location.
    bool placeGiven = false;
    bool best = false;
    bool log = false;
    // When above 0, the competition cap of the single endless career that soak plays.
    int soak = 0;
    // The newcomer's modes: the table the game quotes, his first series, and plans tried by water.
    QString writeMeasured;
    // When above 0, how many first series firstSeries plays for each policy and speed.
    int series = 0;
    QString tryPlans;          // "open", "river", "brook" or "rapids"
    int quick = -1, hold = -1; // only these quick cranks or rhythm when set
    // Set only through --plans, which must give exactly Measured::kWaters groups; when empty,
    // CareerConfig keeps whatever plans it gets by default.
    std::optional<std::array<Rig::WaterPlan, Measured::kWaters>> plans;
};

// Linear search of the whole catalogue by identifier; the first match wins, and a name that
// matches nothing gives nullopt, which callers either report or treat as no item.
std::optional<Item> itemNamed(const QString &identifier)
{
    for (Item i : Catalogue::all())
        if (Catalogue::identifier(i) == identifier)
            return i;
    return std::nullopt;
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
long statusKb(const char *field)
{
    // Reads the whole status file and takes the first line that starts with the field, e.g.
    // "VmRSS:   51234 kB": it skips the field and one character, trims to "51234 kB" and converts
    // the first word.
    QFile f(QStringLiteral("/proc/self/status"));
    // -1 marks an unreadable file or a missing field, so the soak printout shows -1 rather than
    // stopping.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The game writes its records file after every competition, atomically and synced; in memory that
// costs nothing, on a busy disk it would cost most of the run.
QString scratchTemplate()
{
    // The RAM-backed /dev/shm is used only when it is a directory the process can write; otherwise
    // the system temp folder takes it.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    // QTemporaryDir replaces the XXXXXX with unique characters, so concurrent careers never share
    // a game folder.
    return base + QStringLiteral("/career_sim-XXXXXX");
}

// One career over a fresh game folder and its own generator.
struct Run
{
    // The policy and speed travel with the log so careers can sort each run into its groups
    // afterwards.
    Policy policy;
    int hidas;
    CareerLog log;
};

// Builds a game over a fresh scratch folder with silent dialogs and sound, plays one career to its
// end and returns its log; the folder is removed when dir goes out of scope on return, after the
// career has finished with it.
Run playCareer(const Options &o, Policy policy, int hidas, quint32 seed)
{
    QTemporaryDir dir(scratchTemplate());
    QuietDialogs dialogs;
    NoSound launcher;
    // The same seed drives both the game's generator and the Career, so a career index and --seed
    // reproduce the run exactly.
    SeededRnd rnd(seed);
    Game game(dir.path(), dialogs, launcher, rnd);
    CareerConfig config;
    config.policy = policy;
    config.hidas = hidas;
    config.skill = o.skill;
    config.chargeTicks = o.chargeTicks;
    config.depth = o.depth;
    config.maxCompetitions = o.maxCompetitions;
    config.patience = o.patience;
    Career career(game, config, seed);
    Run run{policy, hidas, career.run()};
    // With --log, one line a career, then one a competition: U or A with the tier, the catch
    // against the best opponent, losses, money before and after, and how a series ended when it
    // did.
    if (o.log) {
        std::printf("career %u, %s at %s: trolling %s, spear %s\n", seed, policyName(policy).toUtf8().constData(),
                    kSpeedNames[hidas], outcomeName(run.log.trolling.outcome).toUtf8().constData(),
                    outcomeName(run.log.spear.outcome).toUtf8().constData());
        for (const CompetitionLog &c : run.log.competitions)
            std::printf("  %c%d %6.2f kg (best opp. %5.2f)%s lures %d%s, %4.0f -> %4.0f mk%s\n",
                        c.ladder == Ladder::Trolling ? 'U' : 'A', c.tier, c.kg, c.opponentsBest, c.won ? " won" : "",
                        c.luresLost, c.lineLost ? " line" : "", c.moneyBefore, c.moneyAfter,
                        c.seriesEnded ? (c.promoted ? " promoted" : " series lost") : "");
    }
    return run;
}

// ---- figures --------------------------------------------------------------------------------

struct TierFigures
{
    int competitions = 0;
    // Sums of the player's kg, the opponents' mean kg and the best opponent's kg, one addition per
    // competition.
    double kg = 0, opponents = 0, best = 0;
    int wins = 0;
    // series counts competitions that ended a series, promotions those of them that promoted, so
    // promo = promotions / series.
    int series = 0, promotions = 0;
    double moneyBefore = 0;
    int lures = 0, lines = 0;
    int careers = 0;          // careers that played this tier
};

// Figures over a group of careers, filled by add one Run at a time; the same Run may be added to
// several groups.
struct GroupFigures
{
    QString name;
    int careers = 0;
    std::array<TierFigures, Ladders::kTrollingTiers> trolling{};
    std::array<TierFigures, Ladders::kSpearTiers> spear{};
    // Counts indexed by the Outcome value; printSummary reads indices 0, 1 and 2 as done, bankrupt
    // and stuck.
    std::array<int, 3> trollingOutcome{}, spearOutcome{};
    // Per completed ladder: competitions of that ladder and minutes of play, kept whole so a
    // median can be taken.
    std::vector<double> trollingDone, trollingDoneMinutes, spearDone, spearDoneMinutes;
    double minutes = 0, competitions = 0, endMoney = 0, spent = 0;
    // Money after the n-th competition, over the careers still going then.
    std::vector<double> moneySum;
    std::vector<int> moneyCount;
    // Careers whose first trolling series ended, and those of them promoted.
    int firstSeries = 0, firstWon = 0;
    // Trolling competitions played before the first one in each tier, by the careers that got there.
    std::array<std::vector<double>, Ladders::kTrollingTiers> reach{};
    // The village series' catch without and with the net: competitions and kg.
    std::array<int, 2> u1Comps{};
    // Both arrays are indexed by the competition's net flag used as 0 or 1.
    std::array<double, 2> u1Kg{};
};

// Folds one career into the group in two passes: the first over every competition for per-tier
// sums and money, the second over trolling competitions only for the climb figures, then the
// ladder outcomes and career totals.
void add(GroupFigures &g, const Run &run)
{
    const CareerLog &log = run.log;
    ++g.careers;
    // Per-career flags so a tier's careers count rises once per career, however many competitions
    // it played there.
    std::array<bool, Ladders::kTrollingTiers> seenT{};
    std::array<bool, Ladders::kSpearTiers> seenS{};
    for (size_t i = 0; i < log.competitions.size(); ++i) {
        const CompetitionLog &c = log.competitions[i];
        // Tiers in the log are numbered from 1, so tier 1 lands in slot 0.
        TierFigures &t = c.ladder == Ladder::Trolling ? g.trolling[size_t(c.tier - 1)] : g.spear[size_t(c.tier - 1)];
        bool &seen = c.ladder == Ladder::Trolling ? seenT[size_t(c.tier - 1)] : seenS[size_t(c.tier - 1)];
        if (!seen) {
            seen = true;
            ++t.careers;
        }
        ++t.competitions;
        t.kg += c.kg;
        t.opponents += c.opponentsMean;
        t.best += c.opponentsBest;
        t.wins += c.won;
        t.series += c.seriesEnded;
        t.promotions += c.promoted;
        t.moneyBefore += c.moneyBefore;
        t.lures += c.luresLost;
        t.lines += c.lineLost;
        // Grows the money arrays to the longest career seen so far; shorter careers simply leave
        // the later slots untouched.
        if (g.moneySum.size() <= i) {
            g.moneySum.resize(i + 1);
            g.moneyCount.resize(i + 1);
        }
        g.moneySum[i] += c.moneyAfter;
        ++g.moneyCount[i];
    }
    bool firstSeen = false;
    // Counts trolling competitions only, so spear competitions in between do not lengthen the
    // climb.
    int trollingPlayed = 0;
    std::array<bool, Ladders::kTrollingTiers> reached{};
    for (const CompetitionLog &c : log.competitions) {
        if (c.ladder != Ladder::Trolling)
            continue;
        // World-roster competitions at tier 1 stay out of the net split, although they still count
        // in trolling[0] and so in the kg U1 column.
        if (c.tier == 1 && !c.worldRoster) {
            ++g.u1Comps[c.net];
            g.u1Kg[c.net] += c.kg;
        }
        // Records the trolling competitions played before the first at this tier: e.g. U1, U1, U1
        // then U2 gives 0 for U1 and 3 for U2.
        if (!reached[size_t(c.tier - 1)]) {
            reached[size_t(c.tier - 1)] = true;
            g.reach[size_t(c.tier - 1)].push_back(trollingPlayed);
        }
        ++trollingPlayed;
        // Only the first trolling competition that ends a series counts, so a career that went
        // broke before finishing one adds to neither count.
        if (c.seriesEnded && !firstSeen) {
            firstSeen = true;
            ++g.firstSeries;
            g.firstWon += c.promoted;
        }
    }
    ++g.trollingOutcome[size_t(log.trolling.outcome)];
    ++g.spearOutcome[size_t(log.spear.outcome)];
    // Only completed ladders add to the lists, so the medians describe the careers that finished,
    // not all of them.
    if (log.trolling.outcome == Outcome::Completed) {
        g.trollingDone.push_back(log.trolling.competitions);
        g.trollingDoneMinutes.push_back(log.trolling.minutes);
    }
    if (log.spear.outcome == Outcome::Completed) {
        g.spearDone.push_back(log.spear.competitions);
        g.spearDoneMinutes.push_back(log.spear.minutes);
    }
    g.minutes += log.minutes;
    g.competitions += double(log.competitions.size());
    // A career that played no competition counts 500 mk as its end money.
    g.endMoney += log.competitions.empty() ? 500 : log.competitions.back().moneyAfter;
    g.spent += log.spent;
}

// Takes the vector by value so sorting leaves the caller's data alone; for an even size it returns
// the upper middle, e.g. {1, 2, 3, 4} gives 3, and an empty vector gives 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Whole-number percentage, e.g. 1 of 3 gives "33%"; a zero whole gives "-" instead of dividing by
// zero.
QString pct(int part, int whole)
{
    return whole ? QString::number(100.0 * part / whole, 'f', 0) + QLatin1Char('%') : QStringLiteral("-");
}

// One row for each tier of both ladders, named by tier code and ladder name; a tier no career
// reached prints just "-".
void printTiers(const GroupFigures &g)
{
    std::printf("  %-31s %7s %6s %6s %6s %6s %5s %6s %6s %7s %6s %5s\n", "tier", "careers", "comps", "catch", "opp.",
                "best", "wins", "series", "promo", "money", "lures", "lines");
    const auto row = [&](const QString &name, const TierFigures &t) {
        if (t.competitions == 0) {
            std::printf("  %-31s %7s\n", name.toUtf8().constData(), "-");
            return;
        }
        // Catch, opponent figures, money and losses are means a competition; wins share of
        // competitions, promotions share of finished series, careers share of the group.
        const double n = t.competitions;
        std::printf("  %-31s %7s %6d %6.1f %6.1f %6.1f %5s %6d %6s %7.0f %6.2f %5.2f\n", name.toUtf8().constData(),
                    pct(t.careers, g.careers).toUtf8().constData(), t.competitions, t.kg / n, t.opponents / n,
                    t.best / n, pct(t.wins, t.competitions).toUtf8().constData(), t.series,
                    pct(t.promotions, t.series).toUtf8().constData(), t.moneyBefore / n, t.lures / n, t.lines / n);
    };
    for (int i = 0; i < Ladders::kTrollingTiers; ++i)
        row(QStringLiteral("U%1 ").arg(i + 1) + Ladders::nameOf(Ladders::trollingAt(i + 1)), g.trolling[size_t(i)]);
    for (int i = 0; i < Ladders::kSpearTiers; ++i)
        row(QStringLiteral("A%1 ").arg(i + 1) + Ladders::nameOf(Ladders::spearAt(i + 1)), g.spear[size_t(i)]);
}

void printSummaryHeader()
{
    std::printf("  %-20s %7s | %9s %9s %8s %6s %6s | %9s %9s %8s %6s %6s | %6s %7s %7s %7s %7s\n", "group", "careers",
                "U done", "bankrupt", "stuck", "comps", "min", "A done", "bankrupt", "stuck", "comps", "min",
                "min", "money10", "money25", "money50", "money100");
}

void printSummary(const GroupFigures &g)
{
    // Mean money after the n-th competition, n counted from 1; "-" when no career in the group
    // played that many.
    const auto money = [&g](size_t n) {
        if (g.moneyCount.size() < n || g.moneyCount[n - 1] == 0)
            return QStringLiteral("-");
        return QString::number(g.moneySum[n - 1] / g.moneyCount[n - 1], 'f', 0);
    };
    // Median over the completed careers only, rounded to whole numbers; "-" when none completed.
    const auto done = [](const std::vector<double> &v) {
        return v.empty() ? QStringLiteral("-") : QString::number(median(v), 'f', 0);
    };
    std::printf("  %-20s %7d | %9s %9s %8s %6s %6s | %9s %9s %8s %6s %6s | %6.0f %7s %7s %7s %7s\n",
                g.name.toUtf8().constData(), g.careers,
                pct(g.trollingOutcome[0], g.careers).toUtf8().constData(),
                pct(g.trollingOutcome[1], g.careers).toUtf8().constData(),
                pct(g.trollingOutcome[2], g.careers).toUtf8().constData(), done(g.trollingDone).toUtf8().constData(),
                done(g.trollingDoneMinutes).toUtf8().constData(), pct(g.spearOutcome[0], g.careers).toUtf8().constData(),
                pct(g.spearOutcome[1], g.careers).toUtf8().constData(),
                pct(g.spearOutcome[2], g.careers).toUtf8().constData(), done(g.spearDone).toUtf8().constData(),
                done(g.spearDoneMinutes).toUtf8().constData(), g.careers ? g.minutes / g.careers : 0.0,
                money(10).toUtf8().constData(), money(25).toUtf8().constData(), money(50).toUtf8().constData(),
                money(100).toUtf8().constData());
}

// What a player asks first: at this speed, with this way of shopping, how much does he catch in
// the village series, how often does he win it the first time, and how long until each tier.
void printClimbHeader()
{
    // Column widths here match printClimb's; one "to Un" column per trolling tier from 2 up.
    std::printf("  %-22s %7s %7s %7s %7s %7s %9s", "group", "careers", "kg U1", "no net", "net", "opp. U1", "1st won");
    for (int tier = 2; tier <= Ladders::kTrollingTiers; ++tier)
        std::printf(" %11s", QStringLiteral("to U%1").arg(tier).toUtf8().constData());
    std::printf("\n");
}

// Prints one climb row from a group's figures: mean U1 catch over every tier-1 trolling
// competition, the net split that leaves out world-roster ones, the opponents' U1 mean, then each
// higher tier's reach median with the share of careers that got there.
void printClimb(const GroupFigures &g)
{
    const TierFigures &u1 = g.trolling[0];
    const auto kg = [&g](int net) {
        return g.u1Comps[net] ? QString::number(g.u1Kg[net] / g.u1Comps[net], 'f', 1) : QStringLiteral("-");
    };
    std::printf("  %-22s %7d %7s %7s %7s %7s %9s", g.name.toUtf8().constData(), g.careers,
                u1.competitions ? QString::number(u1.kg / u1.competitions, 'f', 1).toUtf8().constData() : "-",
                kg(0).toUtf8().constData(), kg(1).toUtf8().constData(),
                u1.competitions ? QString::number(u1.opponents / u1.competitions, 'f', 1).toUtf8().constData() : "-",
                QStringLiteral("%1 (%2)").arg(pct(g.firstWon, g.careers)).arg(g.firstSeries).toUtf8().constData());
    for (int tier = 2; tier <= Ladders::kTrollingTiers; ++tier) {
        const std::vector<double> &v = g.reach[size_t(tier - 1)];
        // Each cell reads "median share", e.g. "12 40%" when the careers that reached the tier
        // played a median of 12 trolling competitions before it and they are 40% of the group.
        std::printf(" %11s", v.empty() ? "-"
                                       : QStringLiteral("%1 %2").arg(median(v), 0, 'f', 0).arg(pct(int(v.size()), g.careers))
                                             .toUtf8().constData());
    }
    std::printf("\n");
}

// The reel-in bound from the rules' own numbers: a hooked fish pulls the lure out by its fight value
// on every animation tick, a crank winds it in by the reel's power. Which fish classes each reel
// brings in, by speed and keys a second.
void printReelTable(const std::vector<int> &speeds, double playerKeys)
{
    // Only catalogue items of kind Reel are rows, each repeated for every key rate.
    std::vector<Item> reels;
    for (Item i : Catalogue::all())
        if (Catalogue::kind(i) == Kind::Reel)
            reels.push_back(i);
    // Four fixed key rates for comparison, plus the player's own when it is not one of them,
    // sorted so rows run from slow to fast.
    std::vector<double> rates = {5, 7, 10, 14};
    if (std::find(rates.begin(), rates.end(), playerKeys) == rates.end())
        rates.push_back(playerKeys);
    std::sort(rates.begin(), rates.end());
    // Scans fish classes upward while the class exists, up to 27, and keeps the highest that
    // passes the chosen test; a class that fails does not stop the scan, so a later one can still
    // win.
    const auto highest = [](int step, double keys, int ms, bool longRun) {
        int best = 0;
        for (int c = 1; TrollingGame::fishClass(c) && c <= 27; ++c) {
            const int f = TrollingGame::fishClass(c)->fightValue;
            if (longRun ? TrollingPlayer::landsInTheLongRun(f, step, keys, ms) : TrollingPlayer::reelsIn(f, step, keys, ms))
                best = c;
        }
        return best;
    };
    std::printf("Reel-in bound: a fish of fight value f comes in only while f < keys/s x reel step / animation ticks/s "
                "(the fish pulls f a tick, a crank winds the reel's power). Each cell: the bound, then the highest "
                "fish class reeled in / landed in the long run, when the rests the line needs (a crank tightens it "
                "2.2 f, a tick eases it f) are counted; - none. A burning cigarette adds 30 to the step.\n");
    std::printf("  %-20s %5s", "reel (step)", "keys");
    for (int hidas : speeds)
        std::printf(" %17s", kSpeedNames[hidas]);
    std::printf("\n");
    for (Item reel : reels) {
        const int step = Catalogue::reelPower(reel);
        for (double keys : rates) {
            // Padded in letters, not bytes: the reels' names have ä.
            std::printf("  %s %5.0f",
                        QStringLiteral("%1 (%2)").arg(Catalogue::identifier(reel)).arg(step).leftJustified(20).toUtf8().constData(),
                        keys);
            for (int hidas : speeds) {
                // The animation tick length differs by speed, which is what makes the same reel
                // and keys bring in more or less at each speed.
                const int ms = Speed::intervals(hidas).animationMs;
                const int in = highest(step, keys, ms, false), landed = highest(step, keys, ms, true);
                const auto cls = [](int c) { return c ? QString::number(c) : QStringLiteral("-"); };
                // The printed bound is keys x step x tick ms / 1000, e.g. 7 keys/s, a step of 20
                // and a 100 ms tick give f<14.0.
                std::printf(" %17s", QStringLiteral("f<%1 %2/%3").arg(keys * step * ms / 1000.0, 0, 'f', 1)
                                         .arg(cls(in), cls(landed)).toUtf8().constData());
            }
            std::printf("\n");
        }
    }
    std::printf("  fight values by class:");
    for (int c = 1; c <= 27; ++c)
        std::printf(" %d:%d", c, TrollingGame::fishClass(c)->fightValue);
    std::printf("\n\n");
}

// A speed where no reel brings in the smallest fish at the player's keys: trolling there lands
// nothing whatever the policy does.
bool trollingLands(int hidas, double keys)
{
    int strongest = 0, weakest = 1000;
    for (Item i : Catalogue::all())
        if (Catalogue::kind(i) == Kind::Reel)
            strongest = std::max(strongest, Catalogue::reelPower(i));
    for (int c = 1; c <= 27; ++c)
        weakest = std::min(weakest, TrollingGame::fishClass(c)->fightValue);
    return TrollingPlayer::reelsIn(weakest, strongest + 30, keys, Speed::intervals(hidas).animationMs);
}

// ---- the picture ------------------------------------------------------------------------------

// Two charts side by side: the catch in the first series of each ladder by speed against the
// opponents', and the mean money after each competition by policy.
bool writeSvg(const QString &path, const std::vector<GroupFigures> &bySpeed, const std::vector<GroupFigures> &byPolicy)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("svg"));
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    w.writeAttribute(QStringLiteral("width"), QStringLiteral("1000"));
    w.writeAttribute(QStringLiteral("height"), QStringLiteral("440"));
    w.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
    w.writeAttribute(QStringLiteral("font-size"), QStringLiteral("12"));
    // Six colours, cycled by index for the policy lines.
    const char *colours[] = {"#1b9e77", "#d95f02", "#7570b3", "#e7298a", "#66a61e", "#e6ab02"};
    const auto text = [&w](double x, double y, const QString &s, const char *anchor = "start") {
        w.writeStartElement(QStringLiteral("text"));
        w.writeAttribute(QStringLiteral("x"), QString::number(x));
        w.writeAttribute(QStringLiteral("y"), QString::number(y));
        w.writeAttribute(QStringLiteral("text-anchor"), QLatin1String(anchor));
        w.writeCharacters(s);
        w.writeEndElement();
    };
    const auto line = [&w](double x1, double y1, double x2, double y2, const char *colour) {
        w.writeEmptyElement(QStringLiteral("line"));
        w.writeAttribute(QStringLiteral("x1"), QString::number(x1));
        w.writeAttribute(QStringLiteral("y1"), QString::number(y1));
        w.writeAttribute(QStringLiteral("x2"), QString::number(x2));
        w.writeAttribute(QStringLiteral("y2"), QString::number(y2));
        w.writeAttribute(QStringLiteral("stroke"), QLatin1String(colour));
    };
    const auto polyline = [&w](const QStringList &points, const char *colour) {
        w.writeEmptyElement(QStringLiteral("polyline"));
        w.writeAttribute(QStringLiteral("points"), points.join(QLatin1Char(' ')));
        w.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        w.writeAttribute(QStringLiteral("stroke"), QLatin1String(colour));
        w.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("2"));
    };
    const double top = 40, height = 300;

    // Left: what the player catches in the first series of each ladder, by speed, against the
    // opponents' mean and best result there.
    {
        const double left = 60, width = 400;
        text(left + width / 2, 20, QStringLiteral("First series: the player's catch (kg) by speed"), "middle");
        // Starts at 1 so an empty chart still has a nonzero scale, then takes the largest player
        // mean or best-opponent mean of either first tier.
        double most = 1;
        for (const GroupFigures &g : bySpeed)
            for (const TierFigures *t : {&g.trolling[0], &g.spear[0]})
                if (t->competitions)
                    most = std::max({most, t->kg / t->competitions, t->best / t->competitions});
        // Rounds the scale up to an even number, e.g. 7.3 kg gives 8, so the four quarter ticks
        // land on tidy values.
        most = std::ceil(most / 2) * 2;
        line(left, top + height, left + width, top + height, "#000");
        line(left, top, left, top + height, "#000");
        for (int k = 0; k <= 4; ++k) {
            const double y = top + height * (1 - k / 4.0);
            line(left - 4, y, left, y, "#000");
            text(left - 8, y + 4, QString::number(most * k / 4, 'f', 1), "end");
        }
        // One slot for each speed group; at least one so an empty list does not divide by zero.
        const double slot = width / double(std::max<size_t>(1, bySpeed.size()));
        const auto bar = [&](double x, double wide, double kg, const char *colour) {
            w.writeEmptyElement(QStringLiteral("rect"));
            w.writeAttribute(QStringLiteral("x"), QString::number(x));
            w.writeAttribute(QStringLiteral("y"), QString::number(top + height * (1 - kg / most)));
            w.writeAttribute(QStringLiteral("width"), QString::number(wide));
            w.writeAttribute(QStringLiteral("height"), QString::number(height * kg / most));
            w.writeAttribute(QStringLiteral("fill"), QLatin1String(colour));
        };
        const auto mark = [&](double x, double wide, double kg, const char *colour) {
            const double y = top + height * (1 - kg / most);
            w.writeEmptyElement(QStringLiteral("line"));
            w.writeAttribute(QStringLiteral("x1"), QString::number(x));
            w.writeAttribute(QStringLiteral("y1"), QString::number(y));
            w.writeAttribute(QStringLiteral("x2"), QString::number(x + wide));
            w.writeAttribute(QStringLiteral("y2"), QString::number(y));
            w.writeAttribute(QStringLiteral("stroke"), QLatin1String(colour));
            w.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("2"));
            w.writeAttribute(QStringLiteral("stroke-dasharray"), QStringLiteral("4 3"));
        };
        for (size_t gi = 0; gi < bySpeed.size(); ++gi) {
            const GroupFigures &g = bySpeed[gi];
            // Each slot starts 15% in, with two bars each 35% wide, trolling then spear, leaving
            // the rest as a gap.
            const double x = left + slot * double(gi) + slot * 0.15;
            const double bw = slot * 0.35;
            const TierFigures &u = g.trolling[0];
            const TierFigures &a = g.spear[0];
            if (u.competitions) {
                bar(x, bw, u.kg / u.competitions, colours[0]);
                mark(x, bw, u.opponents / u.competitions, "#555");
                mark(x, bw, u.best / u.competitions, "#000");
            }
            if (a.competitions) {
                bar(x + bw, bw, a.kg / a.competitions, colours[1]);
                mark(x + bw, bw, a.opponents / a.competitions, "#555");
                mark(x + bw, bw, a.best / a.competitions, "#000");
            }
            // Labels only the name's first word, e.g. "Etana (0)" shows as "Etana".
            text(x + bw, top + height + 16, g.name.section(QLatin1Char(' '), 0, 0), "middle");
        }
        const double legend = top + height + 40;
        const auto swatch = [&w, legend](double x, const char *colour) {
            w.writeEmptyElement(QStringLiteral("rect"));
            w.writeAttribute(QStringLiteral("x"), QString::number(x));
            w.writeAttribute(QStringLiteral("y"), QString::number(legend - 10));
            w.writeAttribute(QStringLiteral("width"), QStringLiteral("12"));
            w.writeAttribute(QStringLiteral("height"), QStringLiteral("12"));
            w.writeAttribute(QStringLiteral("fill"), QLatin1String(colour));
        };
        swatch(left, colours[0]);
        text(left + 18, legend, QStringLiteral("trolling, Kylä Sarja"));
        swatch(left + 150, colours[1]);
        text(left + 168, legend, QStringLiteral("spear, Paikallinen Sarja"));
        text(left, legend + 18, QStringLiteral("dashes: the opponents' mean and best result there"));
    }
    // Right: mean money after each competition.
    {
        const double left = 560, width = 400;
        text(left + width / 2, 20, QStringLiteral("Mean money (mk) after each competition, by policy"), "middle");
        // n becomes the last competition that enough careers reached, at least 3 or a tenth of the
        // group, e.g. 20 of 200, so thin tails of a few long careers do not stretch the axis.
        size_t n = 1;
        double most = 1;
        for (const GroupFigures &g : byPolicy)
            for (size_t i = 0; i < g.moneySum.size(); ++i)
                if (g.moneyCount[i] >= std::max(3, g.careers / 10)) {
                    // The money scale takes only points that pass the same threshold, so it
                    // matches what is drawn.
                    n = std::max(n, i + 1);
                    most = std::max(most, g.moneySum[i] / g.moneyCount[i]);
                }
        line(left, top + height, left + width, top + height, "#000");
        line(left, top, left, top + height, "#000");
        for (int k = 0; k <= 4; ++k) {
            const double y = top + height * (1 - k / 4.0);
            text(left - 8, y + 4, QString::number(most * k / 4, 'f', 0), "end");
            text(left + width * k / 4, top + height + 16, QString::number(double(n) * k / 4, 'f', 0), "middle");
        }
        text(left + width / 2, top + height + 34, QStringLiteral("competitions played (both kinds)"), "middle");
        for (size_t gi = 0; gi < byPolicy.size(); ++gi) {
            const GroupFigures &g = byPolicy[gi];
            QStringList pts;
            // Each policy's line stops at its first point below the threshold, even if later
            // points pass it again.
            for (size_t i = 0; i < std::min(n, g.moneySum.size()); ++i) {
                if (g.moneyCount[i] < std::max(3, g.careers / 10))
                    break;
                // Point i sits at the (i+1)-th competition along the x axis, scaled so the n-th
                // reaches the right edge.
                pts << QStringLiteral("%1,%2")
                           .arg(left + width * double(i + 1) / double(n))
                           .arg(top + height * (1 - g.moneySum[i] / g.moneyCount[i] / most));
            }
            polyline(pts, colours[gi % 6]);
            // Legend entry in the chart's upper right corner, one row per policy in the line's
            // colour.
            text(left + width - 80, top + 16 + 16 * double(gi), g.name);
            line(left + width - 100, top + 12 + 16 * double(gi), left + width - 85, top + 12 + 16 * double(gi),
                 colours[gi % 6]);
        }
    }
    w.writeEndElement();
    w.writeEndDocument();
    return file.flush();
}

// ---- the three modes --------------------------------------------------------------------------

// What a rig does in competitions at one place, with its gear refilled before each.
struct Trial
{
    double kg = 0;            // a competition
    double fishless = 0;      // share of competitions without a fish
    double lures = 0, lines = 0; // lost a competition
    double givenUp = 0;       // fish let go a competition
    // Snags and break-offs a competition, from the player's own counters.
    double snags = 0, breaks = 0;
};

// A rig together with the gear trial sets on the game itself: reel, line and whether the net is
// held.
struct Kit
{
    Rig rig;
    Item reel = Item::Umpikela;
    Item line = Item::Normaalisiima;
    bool net = false;
};

// Plays the given number of trolling competitions at one place on a fresh game, with the gear
// restored before each, and returns means a competition; the seed is fixed by the caller, so every
// rig tried with the same seed meets the same generator.
Trial trial(const Options &o, const Kit &kit, int hidas, const QString &place, int competitions, quint32 seed)
{
    QTemporaryDir dir(scratchTemplate());
    QuietDialogs dialogs;
    NoSound launcher;
    SeededRnd rnd(seed);
    Game game(dir.path(), dialogs, launcher, rnd);
    Hub(game).startUp();
    TrollingCompetition::install(game);
    GameState &s = game.state;
    s.hidas = hidas;
    // Money is set so high that no purchase or loss can end the trial early.
    s.raha = 1e9;
    s.kalakorttiTag = 1;
    // The net's sale entry is set to the opposite of kit.net.
    s.sale(Item::Haavi) = !kit.net;
    TrollingPlayer player(game, o.skill, seed);
    player.rig = kit.rig;
    Trial out;
    int lures = 0, lines = 0;
    // Only the rig's first lure is used; trial needs at least one in the list.
    const Item lure = kit.rig.lures.front();
    for (int i = 0; i < competitions; ++i) {
        // Reel power, line, lures, weights, bait and cigarettes are all reset at the start of
        // every competition, so losses in one never carry into the next.
        s.vir = Catalogue::reelPower(kit.reel);
        s.siima1Tag = Catalogue::lineKind(kit.line);
        // Four of the lure in the small box, two weights, a fresh tin of bait and a pack.
        for (Slot slot : {Slot::P1, Slot::P2, Slot::P3, Slot::P4})
            s.box.at(slot) = lure;
        for (Slot slot : kWeightSlots)
            s.box.at(slot) = kit.rig.weight;
        s.box.at(Slot::P6) = kit.rig.bait;
        s.box.uses(Slot::P6) = 10;
        s.box.at(Slot::P7) = kit.rig.smoke ? Holder(Item::Savukeaski) : Holder();
        s.box.uses(Slot::P7) = 20;
        s.paikka = place;
        s.kisa = 6;
        TrollingCompetition(game).start();
        // The player's counters run on across competitions, so they are read before play and the
        // differences added afterwards.
        const int givenUp = player.givenUp, snags = player.snags, breaks = player.breaks;
        player.play();
        out.kg += s.trolling.kilo;
        out.fishless += s.trolling.kilo == 0;
        // A lure counts as lost when its slot no longer holds the lure it was given, so each
        // competition can lose 0 to 4.
        for (Slot slot : {Slot::P1, Slot::P2, Slot::P3, Slot::P4})
            lures += s.box.at(slot) != lure;
        // A line tag of 0 after play counts as a lost line.
        lines += s.siima1Tag == 0;
        out.givenUp += player.givenUp - givenUp;
        out.snags += player.snags - snags;
        out.breaks += player.breaks - breaks;
        TrollingCompetition(game).close();
    }
    const double n = competitions;
    out.kg /= n;
    out.fishless /= n;
    out.lures = lures / n;
    out.lines = lines / n;
    out.givenUp /= n;
    out.snags /= n;
    out.breaks /= n;
    return out;
}

// Joins the gear identifiers with '+' and appends the charge, e.g. "pitkävaappu+raskaspaino,
// charge 6"; absent weight, bait and cigarettes are left out.
QString rigName(const Rig &rig)
{
    QStringList parts{Catalogue::identifier(rig.lures.front())};
    if (rig.weight)
        parts << Catalogue::identifier(*rig.weight);
    if (rig.bait)
        parts << Catalogue::identifier(*rig.bait);
    if (rig.smoke)
        parts << QStringLiteral("savukeaski");
    return parts.join(QLatin1Char('+')) + QStringLiteral(", charge %1").arg(rig.chargeTicks);
}

// Exits with 2 when the lure or reel name is unknown or names the wrong kind of item; a weight,
// bait or line that matches nothing is not reported, the line falling back to Normaalisiima.
int single(const Options &o)
{
    const std::optional<Item> lure = itemNamed(o.lure);
    const std::optional<Item> reel = itemNamed(o.reel);
    if (!lure || Catalogue::kind(*lure) != Kind::Lure || !reel || Catalogue::kind(*reel) != Kind::Reel) {
        std::fprintf(stderr, "career_sim: no such lure or reel\n");
        return 2;
    }
    Kit kit;
    kit.rig.lures = {*lure};
    kit.rig.weight = itemNamed(o.weight);
    kit.rig.bait = itemNamed(o.bait);
    kit.rig.smoke = o.smoke;
    kit.rig.chargeTicks = o.chargeTicks >= 0 ? o.chargeTicks : 6;
    if (o.depth >= 0)
        kit.rig.depth = o.depth;
    kit.reel = *reel;
    kit.line = itemNamed(o.line).value_or(Item::Normaalisiima);
    kit.net = o.net;
    // Every speed uses the same seed, so differences between rows come from the speed, not from
    // luck.
    for (int hidas : o.speeds) {
        const Trial t = trial(o, kit, hidas, o.place, o.single, o.seed);
        std::printf("%-9s %d competitions at %s, %s on %s%s: %.2f kg a competition, %.0f%% without a fish, "
                    "%.2f lures (%.2f snagged, %.2f broke off) and %.2f lines lost, %.2f fish let go a competition\n",
                    kSpeedNames[hidas], o.single, o.place.toUtf8().constData(), rigName(kit.rig).toUtf8().constData(),
                    o.reel.toUtf8().constData(), o.net ? ", net" : "", t.kg, 100.0 * t.fishless, t.lures, t.snags, t.breaks, t.lines,
                    t.givenUp);
    }
    return 0;
}

// Tries rigs at each place in two rounds: every lure with each weight, then the best of those with
// each bait, cigarettes or not, and each charge. Prints the best few of each place.
int best(const Options &o)
{
    const std::optional<Item> reel = itemNamed(o.reel);
    if (!reel || Catalogue::kind(*reel) != Kind::Reel) {
        std::fprintf(stderr, "career_sim: no such reel\n");
        return 2;
    }
    // Only the first listed speed is tried; any others are ignored.
    const int hidas = o.speeds.front();
    const int n = o.single > 0 ? o.single : 8;
    std::vector<QString> places;
    if (o.placeGiven)
        places.push_back(o.place);
    else
        for (const QString &place : Ladders::locations())
            places.push_back(place);
    std::vector<Item> lures;
    for (Item i : Catalogue::all())
        if (Catalogue::kind(i) == Kind::Lure && i != Item::Catchafish)
            lures.push_back(i);
    const std::vector<Holder> weights = {Holder(), Item::Kevytpaino, Item::Raskaspaino};
    const std::vector<Holder> baits = {Holder(), Item::Punatahna, Item::Vihertahna, Item::Sinitahna, Item::Matopurkki,
                                       Item::Toukkapurkki};
    std::printf("career_sim --best: %s, %s, %s%s, %d competitions a rig, %.1f keys/s, reaction %d ms, spread %d ms\n",
                kSpeedNames[hidas], o.reel.toUtf8().constData(), o.line.toUtf8().constData(), o.net ? ", net" : "", n,
                o.skill.keysPerSecond, o.skill.reactionMs, o.skill.spreadMs);
    for (const QString &place : places) {
        struct Tried
        {
            Kit kit;
            Trial t;
        };
        std::vector<Tried> tried;
        Kit base;
        base.reel = *reel;
        base.line = itemNamed(o.line).value_or(Item::Normaalisiima);
        base.net = o.net;
        base.rig.chargeTicks = o.chargeTicks >= 0 ? o.chargeTicks : 6;
        // First round: every lure with no weight, the light and the heavy weight, at the base
        // charge with no bait or cigarettes.
        for (Item lure : lures)
            for (const Holder &weight : weights) {
                Kit k = base;
                k.rig.lures = {lure};
                k.rig.weight = weight;
                tried.push_back({k, trial(o, k, hidas, place, n, o.seed)});
            }
        // Sorts by mean kg, highest first; std::sort gives ties no set order.
        const auto byKg = [](const Tried &a, const Tried &b) { return a.t.kg > b.t.kg; };
        std::sort(tried.begin(), tried.end(), byKg);
        std::vector<Tried> second;
        // Second round: the top four of round one, each with six bait choices, with and without
        // cigarettes and at eight charges, i.e. 384 more trials a place.
        for (size_t i = 0; i < std::min<size_t>(4, tried.size()); ++i)
            for (const Holder &bait : baits)
                for (bool smoke : {false, true})
                    for (int charge : {3, 4, 5, 6, 7, 8, 10, 12}) {
                        Kit k = tried[i].kit;
                        k.rig.bait = bait;
                        k.rig.smoke = smoke;
                        k.rig.chargeTicks = charge;
                        second.push_back({k, trial(o, k, hidas, place, n, o.seed)});
                    }
        std::sort(second.begin(), second.end(), byKg);
        std::printf("\n%s:\n", place.toUtf8().constData());
        for (size_t i = 0; i < std::min<size_t>(5, second.size()); ++i) {
            const Tried &r = second[i];
            // What the losses cost a competition: the lures, the weights that went with them, the lines.
            const double mk = r.t.lures * (Catalogue::price(r.kit.rig.lures.front())
                                           + (r.kit.rig.weight ? Catalogue::price(*r.kit.rig.weight) : 0))
                              + r.t.lines * Catalogue::price(r.kit.line);
            std::printf("  %6.2f kg  %3.0f%% without a fish  %.2f lures %.2f lines lost (%3.0f mk)  %.1f let go   %s\n",
                        r.t.kg, 100 * r.t.fishless, r.t.lures, r.t.lines, mk, r.t.givenUp,
                        rigName(r.kit.rig).toUtf8().constData());
        }
        // Flushed after each place so progress shows when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    return 0;
}

// Plays one endless Sensible career at the first listed speed and reports resident memory at
// doubling competition counts, to show whether memory grows with play; always returns 0.
int soak(const Options &o)
{
    QTemporaryDir dir(scratchTemplate());
    QuietDialogs dialogs;
    NoSound launcher;
    SeededRnd rnd(o.seed);
    Game game(dir.path(), dialogs, launcher, rnd);
    CareerConfig config;
    config.policy = Policy::Sensible;
    config.hidas = o.speeds.front();
    config.skill = o.skill;
    config.maxCompetitions = o.soak;
    config.endless = true;
    Career career(game, config, o.seed);
    QElapsedTimer timer;
    timer.start();
    // begin must come before the first round call; each round plays until the career reports
    // false.
    career.begin();
    long startRss = statusKb("VmRSS:");
    std::printf("soak: one career of up to %d competitions at %s; RSS at start %ld kB\n", o.soak,
                kSpeedNames[config.hidas], startRss);
    // The career's own log grows by design; its size is shown so the game's part can be told apart.
    const auto logKb = [&career] {
        const CareerLog &log = career.log();
        // An estimate from the vectors' capacities and element sizes, not the true heap use of
        // their contents.
        return long((log.competitions.capacity() * sizeof(CompetitionLog) + log.bought.capacity() * sizeof(Item)) / 1024);
    };
    size_t next = 1;
    while (career.round()) {
        const size_t played = career.log().competitions.size();
        if (played >= next) {
            std::printf("  after %5zu competitions: RSS %6ld kB (log %4ld kB), max RSS %6ld kB, money %.0f mk, %.1f s\n",
                        played, statusKb("VmRSS:"), logKb(), statusKb("VmHWM:"), game.state.raha,
                        timer.elapsed() / 1000.0);
            std::fflush(stdout);
            // Prints after 1, 2, 4, 8 ... competitions; when a round plays past next, it restarts
            // from played + 1, so it always moves forward.
            next = std::max(next * 2, played + 1);
        }
    }
    const CareerLog &log = career.log();
    std::printf("  end after %5zu competitions: RSS %6ld kB (log %4ld kB), max RSS %6ld kB, %.1f s; trolling %s, "
                "spear %s\n",
                log.competitions.size(), statusKb("VmRSS:"), logKb(), statusKb("VmHWM:"), timer.elapsed() / 1000.0,
                outcomeName(log.trolling.outcome).toUtf8().constData(),
                outcomeName(log.spear.outcome).toUtf8().constData());
    return 0;
}

// Plays all careers first, then sorts each Run into groups by speed, by policy, by both, overall
// and no landing, prints the climb, tier and summary tables, and writes the SVG last when asked.
int careers(const Options &o)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<Run> runs;
    runs.reserve(size_t(o.careers));
    const size_t grid = o.policies.size() * o.speeds.size();
    for (int i = 0; i < o.careers; ++i) {
        // Round robin over the grid: with 4 policies and 5 speeds, career 6 falls in cell 6, i.e.
        // policy 6 % 4 = 2 and speed 6 / 4 = 1; when careers is not a multiple of 20, the first
        // cells get one more.
        const size_t cell = size_t(i) % grid;
        const Policy policy = o.policies[cell % o.policies.size()];
        const int hidas = o.speeds[cell / o.policies.size()];
        // Seeds are spread by a multiplier so careers under nearby --seed values do not share
        // seeds; the arithmetic is unsigned and wraps.
        runs.push_back(playCareer(o, policy, hidas, o.seed * 100003u + quint32(i)));
    }

    GroupFigures all;
    all.name = QStringLiteral("all");
    std::vector<GroupFigures> bySpeed, byPolicy, byBoth;
    for (int hidas : o.speeds) {
        GroupFigures g;
        g.name = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kSpeedNames[hidas])).arg(hidas);
        bySpeed.push_back(g);
    }
    for (Policy p : o.policies) {
        GroupFigures g;
        g.name = policyName(p);
        byPolicy.push_back(g);
    }
    // Built with speeds outer and policies inner, matching the index si x policies + pi used
    // below.
    for (int hidas : o.speeds)
        for (Policy p : o.policies) {
            GroupFigures g;
            g.name = policyName(p) + QLatin1Char(' ') + QString::fromUtf8(kSpeedNames[hidas]);
            byBoth.push_back(g);
        }
    // Speeds where trolling cannot land a fish are kept out of the averages over speeds.
    GroupFigures nothing;
    nothing.name = QStringLiteral("no landing");
    QStringList nothingSpeeds;
    for (int hidas : o.speeds)
        if (!trollingLands(hidas, o.skill.keysPerSecond))
            nothingSpeeds << QString::fromUtf8(kSpeedNames[hidas]);
    for (const Run &r : runs) {
        const bool lands = trollingLands(r.hidas, o.skill.keysPerSecond);
        // std::find returns the first match, so with a speed or policy listed twice the later
        // group of that name receives no careers.
        const size_t si = size_t(std::find(o.speeds.begin(), o.speeds.end(), r.hidas) - o.speeds.begin());
        const size_t pi = size_t(std::find(o.policies.begin(), o.policies.end(), r.policy) - o.policies.begin());
        // Speed and speed-by-policy groups take every run, landing or not; the overall and
        // per-policy groups take only landing speeds.
        add(bySpeed[si], r);
        add(byBoth[si * o.policies.size() + pi], r);
        if (lands) {
            add(all, r);
            add(byPolicy[pi], r);
        } else {
            add(nothing, r);
        }
    }

    std::printf("career_sim: %d careers, seed %u, %.1f keys/s, reaction %d ms, spread %d ms, charge %d ticks (-1: the policy's), "
                "at most %d competitions a career, patience %d series\n\n",
                o.careers, o.seed, o.skill.keysPerSecond, o.skill.reactionMs, o.skill.spreadMs, o.chargeTicks,
                o.maxCompetitions, o.patience);
    printReelTable(o.speeds, o.skill.keysPerSecond);
    std::printf("The climb, by speed and policy. kg U1, opp. U1: the player's and the opponents' mean kg a competition "
                "in %s (no net, net: the player's catch in the competitions he played without and with the landing net); 1st won: share of the careers whose first trolling series was won (in brackets: careers that finished one; the others went broke before); to "
                "Un: median trolling competitions played before the first in tier n, and the share of careers that "
                "got there.\n",
                Ladders::nameOf(Ladders::trollingAt(1)).toUtf8().constData());
    printClimbHeader();
    for (const GroupFigures &g : byBoth)
        printClimb(g);
    // The no-landing note appears only when some listed speed lands nothing, and gives that
    // group's U1 catch for comparison.
    if (!nothingSpeeds.isEmpty())
        std::printf("  Not in the averages below: at %s no reel brings in the smallest fish at %.1f keys/s, so "
                    "trolling lands nothing there (%d careers, %.2f kg a competition in %s).\n",
                    nothingSpeeds.join(QStringLiteral(", ")).toUtf8().constData(), o.skill.keysPerSecond,
                    nothing.careers,
                    nothing.trolling[0].competitions ? nothing.trolling[0].kg / nothing.trolling[0].competitions : 0.0,
                    Ladders::nameOf(Ladders::trollingAt(1)).toUtf8().constData());
    std::printf("\n");
    std::printf("Per tier, all careers at speeds where trolling lands fish (U = trolling, A = spear). careers: share that played the tier; catch, opp., "
                "best: kg a competition (player, opponents' mean, best opponent); series: series finished; promo: "
                "share of them won; money: mk at the start; lures, lines: lost a competition.\n");
    printTiers(all);
    const auto tiers = [&](const std::vector<GroupFigures> &groups) {
        for (const GroupFigures &g : groups) {
            std::printf("\nPer tier, %s:\n", g.name.toUtf8().constData());
            printTiers(g);
        }
    };
    // Per-tier tables by speed and by policy are printed only with --detail.
    if (o.detail) {
        tiers(bySpeed);
        tiers(byPolicy);
    }
    std::printf("\nCareers: share completing (done), going broke, or stuck (given up after --patience failed series in a row at one tier, or at the cap), for each ladder (U "
                "trolling, A spear); comps, min: median competitions of that ladder and minutes of play to "
                "complete it; min: mean minutes of play a career; moneyN: mean mk after the N-th competition.\n");
    printSummaryHeader();
    printSummary(all);
    if (!nothingSpeeds.isEmpty())
        printSummary(nothing);
    for (const GroupFigures &g : bySpeed)
        printSummary(g);
    for (const GroupFigures &g : byPolicy)
        printSummary(g);
    std::printf("\n");
    printSummaryHeader();
    for (const GroupFigures &g : byBoth)
        printSummary(g);
    std::printf("\n%.1f s\n", timer.elapsed() / 1000.0);

    // The tables are already printed when the SVG fails, so the exit status 1 is the only sign of
    // that failure.
    if (!o.svg.isEmpty() && !writeSvg(o.svg, bySpeed, byPolicy)) {
        std::fprintf(stderr, "career_sim: cannot write %s\n", o.svg.toUtf8().constData());
        return 1;
    }
    return 0;
}

// Walks the arguments from index 1, past the program name; returns false on an unknown option, a
// missing value, a number that does not parse, or a final setting out of range.
bool parse(const QStringList &args, Options &o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        // Consumes the next argument as this option's value; false when the option is last.
        const auto value = [&](QString &out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        QString v;
        bool ok = true;
        // Flags that take no value are handled first, so they never swallow the next argument.
        if (a == QLatin1String("--detail") || a == QLatin1String("--net") || a == QLatin1String("--smoke")
            || a == QLatin1String("--best") || a == QLatin1String("--log")) {
            (a == QLatin1String("--detail") ? o.detail : a == QLatin1String("--net") ? o.net
                                                     : a == QLatin1String("--smoke") ? o.smoke
                                                     : a == QLatin1String("--log")   ? o.log
                                                                                     : o.best) = true;
            continue;
        }
        // Every other option needs a value, and an option given as the last argument fails the
        // whole parse.
        if (!value(v))
            return false;
        if (a == QLatin1String("--careers"))
            o.careers = v.toInt(&ok);
        else if (a == QLatin1String("--seed"))
            o.seed = v.toUInt(&ok);
        else if (a == QLatin1String("--keys"))
            o.skill.keysPerSecond = v.toDouble(&ok);
        else if (a == QLatin1String("--reaction"))
            o.skill.reactionMs = v.toInt(&ok);
        else if (a == QLatin1String("--spread"))
            o.skill.spreadMs = v.toInt(&ok);
        else if (a == QLatin1String("--patience"))
            o.patience = v.toInt(&ok);
        else if (a == QLatin1String("--max"))
            o.maxCompetitions = v.toInt(&ok);
        else if (a == QLatin1String("--svg"))
            o.svg = v;
        else if (a == QLatin1String("--single"))
            o.single = v.toInt(&ok);
        else if (a == QLatin1String("--soak"))
            o.soak = v.toInt(&ok);
        else if (a == QLatin1String("--place")) {
            o.place = v;
            o.placeGiven = true;
        } else if (a == QLatin1String("--line"))
            o.line = v;
        else if (a == QLatin1String("--weight"))
            o.weight = v;
        else if (a == QLatin1String("--bait"))
            o.bait = v;
        else if (a == QLatin1String("--lure"))
            o.lure = v;
        else if (a == QLatin1String("--reel"))
            o.reel = v;
        else if (a == QLatin1String("--charge"))
            o.chargeTicks = v.toInt(&ok);
        else if (a == QLatin1String("--depth"))
            o.depth = v.toInt(&ok);
        else if (a == QLatin1String("--write-measured"))
            o.writeMeasured = v;
        else if (a == QLatin1String("--series"))
            o.series = v.toInt(&ok);
        else if (a == QLatin1String("--quick"))
            o.quick = v.toInt(&ok);
        else if (a == QLatin1String("--hold"))
            o.hold = v.toInt(&ok);
        else if (a == QLatin1String("--try-plans"))
            o.tryPlans = v;
        else if (a == QLatin1String("--plans")) {
            // charge,quick,hold for open, river, brook, rapids, separated by ';'
            const QStringList kinds = v.split(QLatin1Char(';'));
            std::array<Rig::WaterPlan, Measured::kWaters> plans{};
            if (kinds.size() != Measured::kWaters)
                return false;
            for (int w = 0; w < Measured::kWaters; ++w) {
                const QStringList f = kinds[w].split(QLatin1Char(','));
                if (f.size() != 3)
                    return false;
                // Fields are read without an ok check, so a non-number becomes 0 instead of
                // failing.
                plans[size_t(w)] = {f[0].toInt(), f[1].toInt(), f[2].toInt()};
            }
            o.plans = plans;
        }
        else if (a == QLatin1String("--speeds")) {
            o.speeds.clear();
            for (const QString &s : v.split(QLatin1Char(','))) {
                const int h = s.toInt(&ok);
                // Any entry that is not a whole number from 0 to 4 fails the parse, which keeps
                // kSpeedNames indexing in range.
                if (!ok || h < 0 || h > 4)
                    return false;
                o.speeds.push_back(h);
            }
        } else if (a == QLatin1String("--policies")) {
            o.policies.clear();
            for (const QString &s : v.split(QLatin1Char(','))) {
                Policy p;
                if (!policyFromName(s, p))
                    return false;
                o.policies.push_back(p);
            }
        } else
            return false;
        if (!ok)
            return false;
    }
    // Checked in every mode, so --careers 0, an empty speed or policy list, or a keys rate of 0 or
    // less gives the usage text even where careers are not played.
    return o.careers > 0 && !o.speeds.empty() && !o.policies.empty() && o.skill.keysPerSecond > 0;
}

// ---- the newcomer ------------------------------------------------------------------------------

int writeMeasured(const Options &o)
{
    const QString text = Measure::table();
    QFile file(o.writeMeasured);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "career_sim: cannot write %s\n", o.writeMeasured.toUtf8().constData());
        return 1;
    }
    file.write(text.toUtf8());
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}

// Newcomer config with the player's skill and any --plans; the other fields keep CareerConfig's
// defaults.
CareerConfig newcomerConfig(const Options &o, int hidas)
{
    CareerConfig config;
    config.policy = Policy::Newcomer;
    config.hidas = hidas;
    config.skill = o.skill;
    config.plans = o.plans;
    return config;
}

// First village series of the policies at the speeds: won, kg before and with the net.
int firstSeries(const Options &o)
{
    for (Policy policy : o.policies)
        for (int hidas : o.speeds) {
            CareerConfig config = newcomerConfig(o, hidas);
            // The newcomer policy from newcomerConfig is replaced by each listed policy; skill and
            // plans stay.
            config.policy = policy;
            int won = 0, comps = 0, withNet = 0;
            double kg = 0, kgNet = 0;
            for (int i = 0; i < o.series; ++i) {
                const Measure::FirstSeries f = Measure::firstSeries(config, o.seed + quint32(i));
                won += f.won;
                comps += f.competitions;
                kg += f.kg;
                withNet += f.competitionsWithNet;
                kgNet += f.kgWithNet;
            }
            // The before-net mean subtracts the net part, e.g. 10 competitions, 4 with the net, 30
            // kg of which 16 with it: (30 - 16) / 6 = 2.33 before, 16 / 4 = 4.00 with; a zero
            // divisor prints 0.
            std::printf("%-9s %-9s %d first series: won %d (%.0f%%), %.2f kg a competition (%.2f before the net, %.2f with it, %d of %d with it)\n",
                        policyName(policy).toUtf8().constData(), kSpeedNames[hidas], o.series, won, 100.0 * won / o.series,
                        comps ? kg / comps : 0, comps - withNet ? (kg - kgNet) / (comps - withNet) : 0,
                        withNet ? kgNet / withNet : 0, withNet, comps);
        }
    return 0;
}

// Plans tried at every place of one kind of water: charges, quick cranks and rhythms.
int tryPlans(const Options &o)
{
    const QStringList kinds = {QStringLiteral("open"), QStringLiteral("river"), QStringLiteral("brook"),
                               QStringLiteral("rapids")};
    // Exits with 2 and no message when the kind is not one of the four names.
    const int w = int(kinds.indexOf(o.tryPlans));
    if (w < 0)
        return 2;
    const int n = o.single > 0 ? o.single : 4;
    for (int hidas : o.speeds) {
        struct Tried
        {
            Rig::WaterPlan plan;
            double kg;
            Measure::Losses lost;
        };
        std::vector<Tried> tried;
        const Rig base = rigOf(Policy::Newcomer);
        // Up to 8 charges x 12 quick counts x 8 rhythms, i.e. 768 plans a speed; --charge, --quick
        // and --hold each pin their dimension to one value.
        for (int charge = 2; charge <= 9; ++charge)
            for (int quick = 0; quick <= 44; quick += 4)
                for (int hold = 5; hold <= 12; ++hold) {
                    if ((o.chargeTicks >= 0 && charge != o.chargeTicks) || (o.quick >= 0 && quick != o.quick)
                        || (o.hold >= 0 && hold != o.hold))
                        continue;
                    // Only the chosen water's plan changes; the other waters keep the newcomer
                    // rig's plans.
                    std::array<Rig::WaterPlan, Measured::kWaters> plans = base.plans;
                    plans[size_t(w)] = {charge, quick, hold};
                    CareerConfig config = newcomerConfig(o, hidas);
                    config.plans = plans;
                    double total = 0;
                    int places = 0;
                    Measure::Losses lost;
                    // Each place of that water gets its own seed offset, and the losses add up
                    // over all of them.
                    for (const Location &place : Locations::all()) {
                        const QString name = QString::fromUtf8(place.name);
                        if (int(Measured::watersOf(name)) != w)
                            continue;
                        total += Measure::atPlace(config, name, n, o.seed + quint32(places), &lost);
                        ++places;
                    }
                    // The kg score is the mean over the places of that water.
                    tried.push_back({plans[size_t(w)], total / places, lost});
                }
        std::sort(tried.begin(), tried.end(), [](const Tried &a, const Tried &b) { return a.kg > b.kg; });
        // The best 15 plans for each speed, highest kg first.
        for (size_t i = 0; i < std::min<size_t>(15, tried.size()); ++i)
            std::printf("%s %s: charge %d, quick %d, hold 1/%d ticks: %.2f kg; a competition %.1f casts, %.2f snags, "
                        "%.2f broken lines, %.2f fish let go\n",
                        kSpeedNames[hidas], kinds[w].toUtf8().constData(), tried[i].plan.chargeTicks,
                        tried[i].plan.quickCranks, tried[i].plan.holdTicks, tried[i].kg,
                        double(tried[i].lost.casts) / (n * 6), double(tried[i].lost.snags) / (n * 6),
                        double(tried[i].lost.breaks) / (n * 6), double(tried[i].lost.givenUp) / (n * 6));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    // An unknown --place fails here, before any mode runs, even for modes that ignore the place.
    if (!parse(app.arguments(), o) || !Ladders::isLocation(o.place)) {
        std::fprintf(stderr, "usage: career_sim [--careers N] [--seed S] [--speeds 0,1,2,3,4] "
                             "[--policies thrifty,sensible,big,coach,newcomer] [--keys 7] [--reaction 250] [--spread 60] "
                             "[--charge TICKS] [--depth D] [--max 300] [--patience 3] [--detail] [--log] [--svg file]\n"
                             "       career_sim --single N [--speeds 2] [--place \"Kaisla Järvi\"] [--lure pitkävaappu] "
                             "[--reel umpikela] [--line normaalisiima] [--weight W] [--bait B] [--smoke] [--net]\n"
                             "       career_sim --best [--single 8] [--speeds 0] [--place P] [--reel umpikela] "
                             "[--line normaalisiima] [--net]\n"
                             "       career_sim --soak N [--speeds 0]\n");
        return 2;
    }
    // Modes are tried in a fixed order and the first that applies wins; --best comes before
    // --single, so --single only sets its trial count there, and the careers grid runs only when
    // no other mode was asked for.
    if (!o.writeMeasured.isEmpty())
        return writeMeasured(o);
    if (o.series > 0)
        return firstSeries(o);
    if (!o.tryPlans.isEmpty())
        return tryPlans(o);
    if (o.best)
        return best(o);
    if (o.single > 0)
        return single(o);
    if (o.soak > 0)
        return soak(o);
    return careers(o);
}
