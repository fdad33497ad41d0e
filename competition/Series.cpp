/*
 * Keeps the trolling and spear competition ladders. It draws the ten opponents' results for a
 * competition, adds results to season totals, builds the standings lines and settles a series once
 * its last competition is closed. Every method reads or writes the game state through m_game, so a
 * Series can be made on the spot, as SpearGame does. Tiers and levels come from the tier fields,
 * with the Ladders tables as source and a stored level as fallback. At a series' end, endSeries
 * first keeps the final standings, then clears the totals, pays the promotion bonus and steps up a
 * tier, and endTrollingSeries or endSpearSeries add their ladder's own rewards.
 */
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
    // Scales the random draw by 1000 × (level + reach), makes the gram count whole, then divides
    // back to kilograms, so a result keeps three decimals. With level 3 and trolling position 1
    // (reach 14) the factor is 17000, and a draw of 0.5 gives 8500 grams, or 8.5 kg.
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
    // The player's line comes first, then one line per opponent, eleven lines in all. The passed
    // line function decides whether the number is shown as kilograms or as points.
    QList<Say> lines{line(own, nimi)};
    for (size_t k = 0; k < names.size(); ++k)
        lines << line(totals[k], names[k]);
    return lines;
}

} // namespace

double Series::drawTrolling(int level, int position)
{
    // An out-of-range position is clamped before indexing: 0 reads as position 1 (reach 14) and 12
    // as position 10 (reach 5).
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
    // Tier 1 with the top tier's roster is the replay after the ladder was completed.
    // endTrollingSeries sets tier 1 but leaves s.n at the top roster, so this check gives the top
    // level rather than tier 1's.
    if (tier == 1 && s.n == top.roster())
        return top.level;
    return Ladders::trollingAt(tier).level;
}

int Series::spearLevel() const
{
    const GameState &s = m_game.state;
    const int tier = s.sarja2Tier;
    // This ladder has no second pass, because its champion stays on the top tier, so only the
    // off-ladder fallback to kisa2Tag is needed.
    return tier < 1 || tier > Ladders::kSpearTiers ? s.kisa2Tag : Ladders::spearAt(tier).level;
}

bool Series::pikeShown() const
{
    // The flag set by endSpearSeries on reaching tier 2 keeps the pike shown. The tier test also
    // covers states where that flag was never set.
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
    // Trolling standings show points: pisteet and b are the season totals, and n supplies the
    // opponents' names.
    return standings(&Series::pointsLine, s.pisteet, s.nimi, s.n, s.b);
}

QList<Say> Series::spearLines() const
{
    const GameState &s = m_game.state;
    // Spear standings show kilograms: d0Tag and dTag are the season totals, and d supplies the
    // names.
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
    // The totals are copied here because endSeries zeroes the live ones right after this call.
    kept.own = spear ? s.d0Tag : s.pisteet;
    kept.others = spear ? s.dTag : s.b;
    // Opened as "Taulukko" opens it: over the shop, on the ladder that ended.
    s.shown(HubPanel::Shop) = false;
    s.shown(HubPanel::Tables) = true;
    s.competition.standings.spearTable = spear;
}

namespace {

// One ladder's places in the game state, so that the end of a series is written once for both.
struct Ladder
{
    // Reference members bind straight into GameState, so every write through a Ladder changes the
    // game state.
    int &tier;
    int &competitions;
    int &level;
    double &own;
    std::array<double, 10> &others;
    Roster &roster;
    int tiers;
    // Reads a tier row by its 1-based number, from 1 up to tiers.
    const Ladders::Tier &(*at)(int);
    const QString &promoted;
    int bonus;
};

Ladder ladderOf(GameState &s, bool spear)
{
    if (spear)
        return {s.sarja2Tier, s.kisa2, s.kisa2Tag, s.d0Tag, s.dTag, s.d,
                Ladders::kSpearTiers, &Ladders::spearAt, Series::kPromotedSpear, 100};
    return {s.sarjaTier, s.kisa, s.kisaTag, s.pisteet, s.b, s.n,
            Ladders::kTrollingTiers, &Ladders::trollingAt, Series::kPromotedTrolling, 200};
}

} // namespace

Series::SeriesEnd Series::endSeries(bool spear)
{
    GameState &s = m_game.state;
    // The Ladder is const, but its members are references, so the assignments below still write to
    // the game state.
    const Ladder ladder = ladderOf(s, spear);
    // This must run first: it copies the standings and totals that the next lines round and then
    // zero.
    keepFinalStandings(spear);
    // The player's total is stored as whole kilograms, and outfishesAll compares whole values too.
    ladder.own = whole(ladder.own);
    const int tier = std::clamp(ladder.tier, 1, ladder.tiers);
    // Decided before the fill, because once the opponents' totals are zeroed the comparison would
    // only see zeros.
    const bool rises = outfishesAll(ladder.own, ladder.others);
    ladder.others.fill(0);
    ladder.own = 0;
    if (!rises) {
        m_game.dialogs().message(kNotPromoted);
        // A repeat keeps the tier and restores the full competition count of the clamped current
        // tier.
        ladder.competitions = ladder.at(tier).competitions;
        return SeriesEnd::Repeated;
    }
    m_game.dialogs().message(ladder.promoted);
    // The bonus is paid on every promotion, including the one that completes the top tier.
    s.raha = whole(s.raha) + ladder.bonus;
    // Below the top, the ladder steps up one: tier 2 becomes tier 3, with tier 3's roster,
    // competitions and level.
    if (tier < ladder.tiers) {
        const Ladders::Tier &next = ladder.at(tier + 1);
        ladder.tier = tier + 1;
        ladder.roster = next.roster();
        ladder.competitions = next.competitions;
        ladder.level = next.level;
        return SeriesEnd::Risen;
    }
    // At the top tier, none of tier, roster, competitions or level is set here; the caller decides
    // what follows.
    return SeriesEnd::Top;
}

void Series::endTrollingSeries()
{
    GameState &s = m_game.state;
    // The season card lasts one series, risen or not.
    s.sale(Item::Kalakortti) = true;
    s.kalakorttiTag = 0;
    switch (endSeries(false)) {
    case SeriesEnd::Repeated:
        return;
    case SeriesEnd::Risen:
        // From the Nordic series on the biggest fish bite again.
        if (s.sarjaTier >= 5)
            s.rajaValue = 0;
        return;
    case SeriesEnd::Top:
        break;
    }
    m_game.dialogs().message(kCompleted);
    s.raha = whole(s.raha) + 10000;
    // Back to the village series, but against the world's best: roster and level stay.
    const Ladders::Tier &first = Ladders::trollingAt(1);
    // Tier 1 takes tier 1's competition count, but kisaTag is set to the top level and s.n stays
    // at the top roster. trollingLevel recognises this pair and keeps the top level after a
    // reload.
    s.sarjaTier = 1;
    s.kisa = first.competitions;
    s.kisaTag = Ladders::trollingAt(Ladders::kTrollingTiers).level;
    // Completing the ladder makes these two items saleable and enables raja.
    s.sale(Item::Kingfisher) = true;
    s.sale(Item::Catchafish) = true;
    s.rajaEnabled = true;
    Records(m_game).showTrophy(1);
}

void Series::endSpearSeries()
{
    GameState &s = m_game.state;
    switch (endSeries(true)) {
    case SeriesEnd::Repeated:
        return;
    case SeriesEnd::Risen:
        // Reaching tier 2 or 3 sets the flag that keeps the pike or the trout shown.
        if (s.sarja2Tier == 2)
            s.competition.spearPike = true;
        if (s.sarja2Tier == 3)
            s.competition.spearTrout = true;
        return;
    case SeriesEnd::Top:
        break;
    }
    // The champion stays at the top and may win it all again in a longer series.
    m_game.dialogs().message(kSpearChampion);
    s.raha = whole(s.raha) + 1000;
    // The tier stays at the top, so a further win there returns Top again and pays this bonus once
    // more, now after the longer kChampionSeries.
    s.kisa2 = kChampionSeries;
    s.kisa2Tag = Ladders::spearAt(Ladders::kSpearTiers).level;
    Records(m_game).showTrophy(2);
}
