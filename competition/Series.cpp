#include "competition/Series.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "core/Game.h"
#include "core/Ladders.h"
#include "hub/Records.h"

#include <algorithm>

const QString Series::kPromotedTrolling = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:200 mk"));
const QString Series::kPromotedSpear = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:100 mk"));
const QString Series::kNotPromoted = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Et noussut divisioonassasi..."));
const QString Series::kCompleted = QStringLiteral(QT_TRANSLATE_NOOP(
    "Kuhamo", "PELI LÄPI!!! bonus 10.000 mk!!! Aivan mieletön suoritus, Olet kyllä todellinen Kuhamo!! Muistahan "
    "käydä kaupassa katsomassa uusia tuotteita ja samalla voit miettiä mikä olet miehiäsi ja kirjoittaa "
    "se nimeksesi, se nimittäin toimii aina, muista iso alkukirjain yhdyssanan alkuun. (Eli Sana+mies)"));
const QString Series::kSpearChampion = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Olet atrainkalastuksen maailmanmestari!! Bonus 1000 mk"));

namespace {

// How far each position's catch can reach above the level, strongest first. The spear's two
// weakest share the same reach.
constexpr std::array<int, 10> kTrollingReach = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5};
constexpr std::array<int, 10> kSpearReach = {12, 11, 10, 9, 8, 7, 6, 5, 4, 4};

double drawResult(Rnd &rnd, int level, int reach)
{
    return whole(rnd.next() * 1000 * (level + reach)) / 1000;
}

bool outfishesAll(double own, const std::array<double, 10> &others)
{
    // Whole kilograms decide; a tie is no win.
    return std::all_of(others.begin(), others.end(), [own](double b) { return whole(own) > whole(b); });
}

QList<Say> standings(Say (*line)(double, const QString &), double own, const QString &nimi,
                     const std::array<QString, 10> &names, const std::array<double, 10> &totals)
{
    QList<Say> lines{line(own, nimi)};
    for (size_t k = 0; k < names.size(); ++k)
        lines << line(totals[k], names[k]);
    return lines;
}

} // namespace

double Series::drawTrolling(int level, int position)
{
    return drawResult(m_game.rnd(), level, kTrollingReach[size_t(qBound(1, position, 10) - 1)]);
}

double Series::drawSpear(int level, int position)
{
    return drawResult(m_game.rnd(), level, kSpearReach[size_t(qBound(1, position, 10) - 1)]);
}

std::array<double, 10> Series::drawTrollingResults(int level)
{
    std::array<double, 10> z{};
    for (int k = 1; k <= 10; ++k)
        z[size_t(k - 1)] = drawTrolling(level, k);
    return z;
}

std::array<double, 10> Series::drawSpearResults(int level)
{
    std::array<double, 10> z{};
    for (int k = 1; k <= 10; ++k)
        z[size_t(k - 1)] = drawSpear(level, k);
    return z;
}

double Series::accumulate(double total, double result)
{
    return whole(total) + result;
}

int Series::trollingTier() const
{
    return std::clamp(m_game.state.sarjaTier, 1, Ladders::kTrollingTiers);
}

int Series::spearTier() const
{
    return std::clamp(m_game.state.sarja2Tier, 1, Ladders::kSpearTiers);
}

int Series::trollingLevel() const
{
    const GameState &s = m_game.state;
    const int tier = s.sarjaTier;
    if (tier < 1 || tier > Ladders::kTrollingTiers)
        return s.kisaTag;
    const Ladders::Tier &top = Ladders::trollingAt(Ladders::kTrollingTiers);
    if (tier == 1 && s.n == top.roster())
        return top.level;
    return Ladders::trollingAt(tier).level;
}

int Series::spearLevel() const
{
    const GameState &s = m_game.state;
    const int tier = s.sarja2Tier;
    return tier < 1 || tier > Ladders::kSpearTiers ? s.kisa2Tag : Ladders::spearAt(tier).level;
}

bool Series::pikeShown() const
{
    return m_game.state.competition.spearPike || m_game.state.sarja2Tier >= 2;
}

bool Series::troutShown() const
{
    return m_game.state.competition.spearTrout || m_game.state.sarja2Tier >= 3;
}

Say Series::resultLine(double kg, const QString &name)
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "%1kg - %2")).number(kg).own(name);
}

Say Series::pointsLine(double total, const QString &name)
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "%1 - %2")).number(total).own(name);
}

QList<Say> Series::trollingLines() const
{
    const GameState &s = m_game.state;
    return standings(&Series::pointsLine, s.pisteet, s.nimi, s.n, s.b);
}

QList<Say> Series::spearLines() const
{
    const GameState &s = m_game.state;
    return standings(&Series::resultLine, s.d0Tag, s.nimi, s.d, s.dTag);
}

void Series::keepFinalStandings(bool spear)
{
    GameState &s = m_game.state;
    FinalStandingsState &kept = s.competition.seriesEnd;
    kept.shown = true;
    kept.spear = spear;
    kept.tier = spear ? s.sarja2Tier : s.sarjaTier;
    // The lines as the table showed them during the last competition, grams and all.
    kept.lines = spear ? spearLines() : trollingLines();
    kept.own = spear ? s.d0Tag : s.pisteet;
    kept.others = spear ? s.dTag : s.b;
    // Opened as "Taulukko" opens it: over the shop, on the ladder that ended.
    s.shown(HubPanel::Shop) = false;
    s.shown(HubPanel::Tables) = true;
    s.competition.standings.spearTable = spear;
}

void Series::endTrollingSeries()
{
    GameState &s = m_game.state;
    // The season card lasts one series, risen or not.
    s.sale(Item::Kalakortti) = true;
    s.kalakorttiTag = 0;
    keepFinalStandings(false);
    s.pisteet = whole(s.pisteet);
    const int tier = trollingTier();
    const bool rises = outfishesAll(s.pisteet, s.b);
    const auto clearTotals = [&s] {
        s.b.fill(0);
        s.pisteet = 0;
    };
    if (!rises) {
        m_game.dialogs().message(kNotPromoted);
        s.kisa = Ladders::trollingAt(tier).competitions;
        clearTotals();
        return;
    }
    m_game.dialogs().message(kPromotedTrolling);
    s.raha = whole(s.raha) + 200;
    clearTotals();
    if (tier < Ladders::kTrollingTiers) {
        const Ladders::Tier &next = Ladders::trollingAt(tier + 1);
        s.sarjaTier = tier + 1;
        s.n = next.roster();
        s.kisa = next.competitions;
        s.kisaTag = next.level;
        // From the Nordic series on the biggest fish bite again.
        if (tier + 1 >= 5)
            s.rajaValue = 0;
        return;
    }
    m_game.dialogs().message(kCompleted);
    s.raha = whole(s.raha) + 10000;
    // Back to the village series, but against the world's best: roster and level stay.
    const Ladders::Tier &first = Ladders::trollingAt(1);
    s.sarjaTier = 1;
    s.kisa = first.competitions;
    s.kisaTag = Ladders::trollingAt(Ladders::kTrollingTiers).level;
    s.sale(Item::Kingfisher) = true;
    s.sale(Item::Catchafish) = true;
    s.rajaEnabled = true;
    Records(m_game).showTrophy(1);
}

void Series::endSpearSeries()
{
    GameState &s = m_game.state;
    keepFinalStandings(true);
    s.d0Tag = whole(s.d0Tag);
    const int tier = spearTier();
    const bool rises = outfishesAll(s.d0Tag, s.dTag);
    const auto clearTotals = [&s] {
        s.dTag.fill(0);
        s.d0Tag = 0;
    };
    if (!rises) {
        m_game.dialogs().message(kNotPromoted);
        s.kisa2 = Ladders::spearAt(tier).competitions;
        clearTotals();
        return;
    }
    m_game.dialogs().message(kPromotedSpear);
    s.raha = whole(s.raha) + 100;
    clearTotals();
    if (tier < Ladders::kSpearTiers) {
        const Ladders::Tier &next = Ladders::spearAt(tier + 1);
        s.sarja2Tier = tier + 1;
        s.d = next.roster();
        s.kisa2 = next.competitions;
        s.kisa2Tag = next.level;
        if (tier + 1 == 2)
            s.competition.spearPike = true;
        if (tier + 1 == 3)
            s.competition.spearTrout = true;
        return;
    }
    // The champion stays at the top and may win it all again in a longer series.
    m_game.dialogs().message(kSpearChampion);
    s.raha = whole(s.raha) + 1000;
    s.kisa2 = kChampionSeries;
    s.kisa2Tag = Ladders::spearAt(Ladders::kSpearTiers).level;
    Records(m_game).showTrophy(2);
}
