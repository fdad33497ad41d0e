// Plays whole careers headless through the rules and prints what a designer needs to judge the
// game's balance: per tier, what the player catches against the opponents, how often a series is
// won, what gear is lost, money over time, and how many careers finish each ladder and how fast.
//
//   career_sim [--careers 200] [--seed 1] [--speeds 0,1,2,3,4] [--policies thrifty,sensible,big]
//              [--keys 7] [--reaction 250] [--spread 60] [--charge 900-1900] [--max 300] [--patience 3]
//              [--detail] [--svg file.svg]
//   career_sim --single 200 [--speeds 2] [--place "Kaisla Järvi"] [--lure pitkävaappu] [--reel umpikela]
//   career_sim --soak 3000 [--speeds 0]
//
// Careers go round the grid of policies and speeds, so each combination gets its share.
#include "career/Career.h"

#include "common/Numbers.h"
#include "bench/BenchPorts.h"
#include "competition/TrollingCompetition.h"
#include "core/Ladders.h"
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

const char *kSpeedNames[] = {"Etana", "Hidas", "Normaali", "Nopea", "Turbo!"};

struct Options
{
    int careers = 200;
    quint32 seed = 1;
    std::vector<int> speeds = {0, 1, 2, 3, 4};
    std::vector<Policy> policies = {Policy::Thrifty, Policy::Sensible, Policy::BigSpender};
    Skill skill;
    int maxCompetitions = 300;
    int patience = 3;
    bool detail = false;
    QString svg;
    int single = 0;
    QString place = QStringLiteral("Kaisla Järvi");
    QString lure = QStringLiteral("pitkävaappu");
    QString reel = QStringLiteral("umpikela");
    int soak = 0;
};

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
    QFile f(QStringLiteral("/proc/self/status"));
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
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/career_sim-XXXXXX");
}

// One career over a fresh game folder and its own generator.
struct Run
{
    Policy policy;
    int hidas;
    CareerLog log;
};

Run playCareer(const Options &o, Policy policy, int hidas, quint32 seed)
{
    QTemporaryDir dir(scratchTemplate());
    QuietDialogs dialogs;
    NoSound launcher;
    SeededRnd rnd(seed);
    Game game(dir.path(), dialogs, launcher, rnd);
    CareerConfig config;
    config.policy = policy;
    config.hidas = hidas;
    config.skill = o.skill;
    config.maxCompetitions = o.maxCompetitions;
    config.patience = o.patience;
    Career career(game, config, seed);
    return {policy, hidas, career.run()};
}

// ---- figures --------------------------------------------------------------------------------

struct TierFigures
{
    int competitions = 0;
    double kg = 0, opponents = 0, best = 0;
    int wins = 0;
    int series = 0, promotions = 0;
    double moneyBefore = 0;
    int lures = 0, lines = 0;
    int careers = 0;          // careers that played this tier
};

struct GroupFigures
{
    QString name;
    int careers = 0;
    std::array<TierFigures, Ladders::kTrollingTiers> trolling{};
    std::array<TierFigures, Ladders::kSpearTiers> spear{};
    std::array<int, 3> trollingOutcome{}, spearOutcome{};
    std::vector<double> trollingDone, trollingDoneMinutes, spearDone, spearDoneMinutes;
    double minutes = 0, competitions = 0, endMoney = 0, spent = 0;
    // Money after the n-th competition, over the careers still going then.
    std::vector<double> moneySum;
    std::vector<int> moneyCount;
};

void add(GroupFigures &g, const Run &run)
{
    const CareerLog &log = run.log;
    ++g.careers;
    std::array<bool, Ladders::kTrollingTiers> seenT{};
    std::array<bool, Ladders::kSpearTiers> seenS{};
    for (size_t i = 0; i < log.competitions.size(); ++i) {
        const CompetitionLog &c = log.competitions[i];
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
        if (g.moneySum.size() <= i) {
            g.moneySum.resize(i + 1);
            g.moneyCount.resize(i + 1);
        }
        g.moneySum[i] += c.moneyAfter;
        ++g.moneyCount[i];
    }
    ++g.trollingOutcome[size_t(log.trolling.outcome)];
    ++g.spearOutcome[size_t(log.spear.outcome)];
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
    g.endMoney += log.competitions.empty() ? 500 : log.competitions.back().moneyAfter;
    g.spent += log.spent;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString pct(int part, int whole)
{
    return whole ? QString::number(100.0 * part / whole, 'f', 0) + QLatin1Char('%') : QStringLiteral("-");
}

void printTiers(const GroupFigures &g)
{
    std::printf("  %-31s %7s %6s %6s %6s %6s %5s %6s %6s %7s %6s %5s\n", "tier", "careers", "comps", "catch", "opp.",
                "best", "wins", "series", "promo", "money", "lures", "lines");
    const auto row = [&](const QString &name, const TierFigures &t) {
        if (t.competitions == 0) {
            std::printf("  %-31s %7s\n", name.toUtf8().constData(), "-");
            return;
        }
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
    const auto money = [&g](size_t n) {
        if (g.moneyCount.size() < n || g.moneyCount[n - 1] == 0)
            return QStringLiteral("-");
        return QString::number(g.moneySum[n - 1] / g.moneyCount[n - 1], 'f', 0);
    };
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
        double most = 1;
        for (const GroupFigures &g : bySpeed)
            for (const TierFigures *t : {&g.trolling[0], &g.spear[0]})
                if (t->competitions)
                    most = std::max({most, t->kg / t->competitions, t->best / t->competitions});
        most = std::ceil(most / 2) * 2;
        line(left, top + height, left + width, top + height, "#000");
        line(left, top, left, top + height, "#000");
        for (int k = 0; k <= 4; ++k) {
            const double y = top + height * (1 - k / 4.0);
            line(left - 4, y, left, y, "#000");
            text(left - 8, y + 4, QString::number(most * k / 4, 'f', 1), "end");
        }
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
        size_t n = 1;
        double most = 1;
        for (const GroupFigures &g : byPolicy)
            for (size_t i = 0; i < g.moneySum.size(); ++i)
                if (g.moneyCount[i] >= std::max(3, g.careers / 10)) {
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
            for (size_t i = 0; i < std::min(n, g.moneySum.size()); ++i) {
                if (g.moneyCount[i] < std::max(3, g.careers / 10))
                    break;
                pts << QStringLiteral("%1,%2")
                           .arg(left + width * double(i + 1) / double(n))
                           .arg(top + height * (1 - g.moneySum[i] / g.moneyCount[i] / most));
            }
            polyline(pts, colours[gi % 6]);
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

int single(const Options &o)
{
    const std::optional<Item> lure = itemNamed(o.lure);
    const std::optional<Item> reel = itemNamed(o.reel);
    if (!lure || Catalogue::kind(*lure) != Kind::Lure || !reel || Catalogue::kind(*reel) != Kind::Reel) {
        std::fprintf(stderr, "career_sim: no such lure or reel\n");
        return 2;
    }
    for (int hidas : o.speeds) {
        QTemporaryDir dir(scratchTemplate());
        QuietDialogs dialogs;
        NoSound launcher;
        SeededRnd rnd(o.seed);
        Game game(dir.path(), dialogs, launcher, rnd);
        Hub(game).startUp();
        TrollingCompetition::install(game);
        GameState &s = game.state;
        s.hidas = hidas;
        s.raha = 1e9;
        s.kalakorttiTag = 1;
        TrollingPlayer player(game, o.skill, o.seed);
        double kg = 0;
        int lures = 0, lines = 0, fishless = 0;
        for (int i = 0; i < o.single; ++i) {
            s.vir = Catalogue::reelPower(*reel);
            if (s.siima1Tag == 0)
                s.siima1Tag = 2;
            // Four of the lure in the small box, refilled before each competition.
            for (Slot slot : kLureSlots)
                if (slot != Slot::P5 && slot != Slot::P9 && !s.box.at(slot))
                    s.box.at(slot) = *lure;
            s.paikka = o.place;
            s.kisa = 6;
            TrollingCompetition(game).start();
            player.play();
            kg += s.trolling.kilo;
            fishless += s.trolling.kilo == 0;
            for (Slot slot : kLureSlots)
                if (slot != Slot::P5 && slot != Slot::P9 && !s.box.at(slot))
                    ++lures;
            lines += s.siima1Tag == 0;
            TrollingCompetition(game).close();
        }
        std::printf("%-9s %d competitions at %s, %s on %s: %.2f kg a competition, %.0f%% without a fish, "
                    "%.2f lures and %.2f lines lost a competition\n",
                    kSpeedNames[hidas], o.single, o.place.toUtf8().constData(), o.lure.toUtf8().constData(),
                    o.reel.toUtf8().constData(), kg / o.single, 100.0 * fishless / o.single,
                    double(lures) / o.single, double(lines) / o.single);
    }
    return 0;
}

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
    career.begin();
    long startRss = statusKb("VmRSS:");
    std::printf("soak: one career of up to %d competitions at %s; RSS at start %ld kB\n", o.soak,
                kSpeedNames[config.hidas], startRss);
    // The career's own log grows by design; its size is shown so the game's part can be told apart.
    const auto logKb = [&career] {
        const CareerLog &log = career.log();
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

int careers(const Options &o)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<Run> runs;
    runs.reserve(size_t(o.careers));
    const size_t grid = o.policies.size() * o.speeds.size();
    for (int i = 0; i < o.careers; ++i) {
        const size_t cell = size_t(i) % grid;
        const Policy policy = o.policies[cell % o.policies.size()];
        const int hidas = o.speeds[cell / o.policies.size()];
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
    for (int hidas : o.speeds)
        for (Policy p : o.policies) {
            GroupFigures g;
            g.name = policyName(p) + QLatin1Char(' ') + QString::fromUtf8(kSpeedNames[hidas]);
            byBoth.push_back(g);
        }
    for (const Run &r : runs) {
        add(all, r);
        const size_t si = size_t(std::find(o.speeds.begin(), o.speeds.end(), r.hidas) - o.speeds.begin());
        const size_t pi = size_t(std::find(o.policies.begin(), o.policies.end(), r.policy) - o.policies.begin());
        add(bySpeed[si], r);
        add(byPolicy[pi], r);
        add(byBoth[si * o.policies.size() + pi], r);
    }

    std::printf("career_sim: %d careers, seed %u, %.1f keys/s, reaction %d ms, spread %d ms, charge to bar %d..%d, "
                "at most %d competitions a career, patience %d series\n\n",
                o.careers, o.seed, o.skill.keysPerSecond, o.skill.reactionMs, o.skill.spreadMs, o.skill.chargeFrom,
                o.skill.chargeTo, o.maxCompetitions, o.patience);
    std::printf("Per tier, all careers (U = trolling, A = spear). careers: share that played the tier; catch, opp., "
                "best: kg a competition (player, opponents' mean, best opponent); series: series finished; promo: "
                "share of them won; money: mk at the start; lures, lines: lost a competition.\n");
    printTiers(all);
    const auto tiers = [&](const std::vector<GroupFigures> &groups) {
        for (const GroupFigures &g : groups) {
            std::printf("\nPer tier, %s:\n", g.name.toUtf8().constData());
            printTiers(g);
        }
    };
    if (o.detail) {
        tiers(bySpeed);
        tiers(byPolicy);
    } else if (std::find(o.speeds.begin(), o.speeds.end(), 2) != o.speeds.end()) {
        // The default speed is what a newcomer plays at.
        tiers({bySpeed[size_t(std::find(o.speeds.begin(), o.speeds.end(), 2) - o.speeds.begin())]});
    }
    std::printf("\nCareers: share completing (done), going broke, or stuck (given up after --patience failed series in a row at one tier, or at the cap), for each ladder (U "
                "trolling, A spear); comps, min: median competitions of that ladder and minutes of play to "
                "complete it; min: mean minutes of play a career; moneyN: mean mk after the N-th competition.\n");
    printSummaryHeader();
    printSummary(all);
    for (const GroupFigures &g : bySpeed)
        printSummary(g);
    for (const GroupFigures &g : byPolicy)
        printSummary(g);
    std::printf("\n");
    printSummaryHeader();
    for (const GroupFigures &g : byBoth)
        printSummary(g);
    std::printf("\n%.1f s\n", timer.elapsed() / 1000.0);

    if (!o.svg.isEmpty() && !writeSvg(o.svg, bySpeed, byPolicy)) {
        std::fprintf(stderr, "career_sim: cannot write %s\n", o.svg.toUtf8().constData());
        return 1;
    }
    return 0;
}

bool parse(const QStringList &args, Options &o)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const auto value = [&](QString &out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        QString v;
        bool ok = true;
        if (a == QLatin1String("--detail")) {
            o.detail = true;
            continue;
        }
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
        else if (a == QLatin1String("--place"))
            o.place = v;
        else if (a == QLatin1String("--lure"))
            o.lure = v;
        else if (a == QLatin1String("--reel"))
            o.reel = v;
        else if (a == QLatin1String("--charge")) {
            const QStringList ends = v.split(QLatin1Char('-'));
            bool ok2 = false;
            o.skill.chargeFrom = ends.value(0).toInt(&ok);
            o.skill.chargeTo = ends.value(1, ends.value(0)).toInt(&ok2);
            ok = ok && ok2 && o.skill.chargeFrom <= o.skill.chargeTo;
        } else if (a == QLatin1String("--speeds")) {
            o.speeds.clear();
            for (const QString &s : v.split(QLatin1Char(','))) {
                const int h = s.toInt(&ok);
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
    return o.careers > 0 && !o.speeds.empty() && !o.policies.empty() && o.skill.keysPerSecond > 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments(), o) || !Ladders::isLocation(o.place)) {
        std::fprintf(stderr, "usage: career_sim [--careers N] [--seed S] [--speeds 0,1,2,3,4] "
                             "[--policies thrifty,sensible,big] [--keys 7] [--reaction 250] [--spread 60] "
                             "[--charge 900-1900] [--max 300] [--patience 3] [--detail] [--svg file]\n"
                             "       career_sim --single N [--speeds 2] [--place \"Kaisla Järvi\"] [--lure pitkävaappu] "
                             "[--reel umpikela]\n"
                             "       career_sim --soak N [--speeds 0]\n");
        return 2;
    }
    if (o.single > 0)
        return single(o);
    if (o.soak > 0)
        return soak(o);
    return careers(o);
}
