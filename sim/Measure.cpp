#include "Measure.h"

#include "QuietPorts.h"
#include "competition/TrollingCompetition.h"
#include "core/Ladders.h"
#include "core/Locations.h"
#include "core/Measured.h"
#include "gear/Catalogue.h"
#include "hub/Hub.h"
#include "common/Numbers.h"
#include "trolling/SceneGeometry.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>

namespace Measure {

namespace {

// The game writes its records file after every competition: in memory that costs nothing.
QString scratchTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/measure-XXXXXX");
}

// Figures as the table writes them: one decimal for kilograms, fixed so that a rerun compares.
QString kg(double value)
{
    return QString::number(value, 'f', 1);
}

const std::array<double, 5> kRates = {3, 4, 5, 6, 7};

} // namespace

FirstSeries firstSeries(const CareerConfig &config, quint32 seed)
{
    QTemporaryDir dir(scratchTemplate());
    QuietDialogs dialogs;
    NoSound launcher;
    SeededRnd rnd(seed);
    Game game(dir.path(), dialogs, launcher, rnd);
    Career career(game, config, seed);
    career.begin();
    FirstSeries out;
    const auto over = [&career] {
        for (const CompetitionLog &c : career.log().competitions)
            if (c.ladder == Ladder::Trolling && c.seriesEnded)
                return true;
        return false;
    };
    while (!over() && career.round()) {
    }
    for (const CompetitionLog &c : career.log().competitions) {
        if (c.ladder != Ladder::Trolling)
            continue;
        ++out.competitions;
        out.kg += c.kg;
        out.competitionsWithNet += c.net;
        out.kgWithNet += c.net ? c.kg : 0;
        out.won = out.won || (c.seriesEnded && c.promoted);
    }
    return out;
}

double atPlace(const CareerConfig &config, const QString &place, int competitions, quint32 seed, Losses *lost)
{
    QTemporaryDir dir(scratchTemplate());
    QuietDialogs dialogs;
    NoSound launcher;
    SeededRnd rnd(seed);
    Game game(dir.path(), dialogs, launcher, rnd);
    Hub(game).startUp();
    TrollingCompetition::install(game);
    GameState &s = game.state;
    s.hidas = config.hidas;
    s.raha = 1e6;
    s.kalakorttiTag = 1;
    TrollingPlayer player(game, config.skill, seed);
    player.rig = rigOf(config.policy);
    if (config.plans)
        player.rig.plans = *config.plans;
    double total = 0;
    for (int i = 0; i < competitions; ++i) {
        s.vir = Catalogue::reelPower(Item::Umpikela);
        s.siima1Tag = Catalogue::lineKind(Item::Normaalisiima);
        for (Slot slot : kLureSlots)
            s.box.at(slot) = Holder();
        s.box.at(Slot::P1) = s.box.at(Slot::P2) = player.rig.lures.front();
        for (Slot slot : kWeightSlots)
            s.box.at(slot) = player.rig.weight;
        s.box.at(Slot::P6) = player.rig.bait;
        s.box.uses(Slot::P6) = Catalogue::uses(*player.rig.bait);
        s.paikka = place;
        s.kisa = 6;
        TrollingCompetition(game).start();
        player.play();
        total += s.trolling.kilo;
        TrollingCompetition(game).close();
    }
    if (lost) {
        lost->snags += player.snags;
        lost->breaks += player.breaks;
        lost->givenUp += player.givenUp;
        lost->casts += player.casts;
    }
    return total / competitions;
}

QString table(const Sizes &sizes)
{
    QStringList out;
    out << QStringLiteral("// Written by career_sim --write-measured: do not edit by hand.");
    CareerConfig config;
    config.policy = Policy::Newcomer;

    // The first series at each pace, at the player's usual 7 keys a second.
    QStringList paces;
    int proposed = 0, bestShare = -1;
    Measured::Series series;
    for (int hidas = 0; hidas < Measured::kPaces; ++hidas) {
        config.hidas = hidas;
        int won = 0, competitions = 0, withNet = 0;
        double total = 0, totalWithNet = 0;
        for (int i = 0; i < sizes.seriesCareers; ++i) {
            const FirstSeries f = firstSeries(config, sizes.seed + quint32(i));
            won += f.won;
            competitions += f.competitions;
            total += f.kg;
            withNet += f.competitionsWithNet;
            totalWithNet += f.kgWithNet;
        }
        const int share = int(std::lround(100.0 * won / sizes.seriesCareers));
        paces << QStringLiteral("{%1, %2}").arg(kg(competitions ? total / competitions : 0)).arg(share);
        if (share > bestShare) {
            bestShare = share;
            proposed = hidas;
            const int without = competitions - withNet;
            series = {sizes.seriesCareers, without ? (total - totalWithNet) / without : 0,
                      withNet ? totalWithNet / withNet : 0};
        }
    }
    out << QStringLiteral("const std::array<Pace, kPaces> kPaceTable = {{%1}};").arg(paces.join(QStringLiteral(", ")));

    // The catch at each key rate and pace.
    QStringList rates, rows;
    for (double rate : kRates) {
        rates << QString::number(rate);
        QStringList row;
        CareerConfig at = config;
        at.skill.keysPerSecond = rate;
        for (int hidas = 0; hidas < Measured::kPaces; ++hidas) {
            at.hidas = hidas;
            int competitions = 0;
            double total = 0;
            for (int i = 0; i < sizes.rateCareers; ++i) {
                const FirstSeries f = firstSeries(at, sizes.seed + 500 + quint32(i));
                competitions += f.competitions;
                total += f.kg;
            }
            row << kg(competitions ? total / competitions : 0);
        }
        rows << QStringLiteral("{{%1}}").arg(row.join(QStringLiteral(", ")));
    }
    out << QStringLiteral("const std::array<double, %1> kRates = {{%2}};").arg(kRates.size()).arg(rates.join(QStringLiteral(", ")));
    out << QStringLiteral("const std::array<std::array<double, kPaces>, %1> kRateKg = {{%2}};")
               .arg(kRates.size())
               .arg(rows.join(QStringLiteral(", ")));

    // Each kind of water's plan, and what it caught at its places at the proposed pace.
    config.hidas = proposed;
    const Rig rig = rigOf(Policy::Newcomer);
    QStringList plans;
    for (int w = 0; w < Measured::kWaters; ++w) {
        double total = 0;
        int places = 0;
        for (const Location &place : Locations::all()) {
            const QString name = QString::fromUtf8(place.name);
            if (int(Measured::watersOf(name)) != w)
                continue;
            total += atPlace(config, name, sizes.placeCompetitions, sizes.seed + 900 + quint32(places));
            ++places;
        }
        const Rig::WaterPlan &p = rig.plans[size_t(w)];
        plans << QStringLiteral("{%1, %2, %3, %4}").arg(p.chargeTicks).arg(p.quickCranks).arg(p.holdTicks).arg(kg(total / places));
    }
    out << QStringLiteral("const std::array<Plan, kWaters> kPlanTable = {{%1}};").arg(plans.join(QStringLiteral(", ")));
    // Presses of an arrow that lift a fish from the water at the boat with the advised reel.
    const double lift = 0.4 * Catalogue::reelPower(Item::Umpikela);
    out << QStringLiteral("constexpr int kLiftPresses = %1;")
               .arg(int(std::ceil((SceneGeometry::kWaterLine - SceneGeometry::kLifted) / lift)));
    out << QStringLiteral("const Series kSeries = {%1, %2, %3};")
               .arg(series.careers)
               .arg(kg(series.kgWithoutNet))
               .arg(kg(series.kgWithNet));
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace Measure
