/*
 * Works out the player's place among a list of weights or totals, and gives one entry point per
 * results or standings panel that reads the player's figure and the others' from the game state.
 * Each entry point feeds of(), which compares everything in whole grams, counts heavier entries
 * for the rank and flags equal ones as shared. text() then turns the outcome into the line shown.
 */
#include "competition/Placing.h"

#include "common/Numbers.h"
#include "core/Game.h"

#include <cmath>

namespace {
// Weights are held to the gram; two sums that read the same may differ in the last bit.
long long grams(double kg)
{
    // For example 10.9 kg gives 10900 and 10.2 kg gives 10200, so only a whole gram of difference
    // splits two places.
    return std::llround(kg * 1000);
}

template <typename Weights>
std::vector<double> listed(const Weights &weights)
{
    return std::vector<double>(weights.begin(), weights.end());
}
} // namespace

Say Placing::text() const
{
    return Say(shared ? QT_TRANSLATE_NOOP("Kuhamo", "Sijoituksesi: %1./%2 (jaettu)")
                      : QT_TRANSLATE_NOOP("Kuhamo", "Sijoituksesi: %1./%2"))
        .number(rank)
        .number(field);
}

Placing Placing::of(double own, const std::vector<double> &others)
{
    Placing placing;
    // The player plus each other entry: an empty list gives 1./1, not shared.
    placing.field = int(others.size()) + 1;
    const long long mine = grams(own);
    for (double other : others) {
        const long long theirs = grams(other);
        // Example: own 10.9 among 12, 10.9 and 10.2. The 12 raises the rank to 2, the 10.9 marks
        // the place shared and the 10.2 counts for nothing, so the result is 2./4 shared.
        if (theirs > mine)
            ++placing.rank;
        else if (theirs == mine)
            placing.shared = true;
    }
    return placing;
}

Placing Placing::trollingResults(const Game &game)
{
    const GameState &s = game.state;
    Placing placing = of(s.trolling.kilo, listed(s.competition.results.z));
    // Zero-based: with rank 3 the player's line is the third one, row 2.
    placing.row = placing.rank - 1;
    return placing;
}

Placing Placing::spearResults(const Game &game)
{
    const GameState &s = game.state;
    return of(s.spear.kilo, listed(s.spear.z));
}

Placing Placing::trollingStandings(const Game &game)
{
    const GameState &s = game.state;
    return of(s.pisteet, listed(s.b));
}

Placing Placing::spearStandings(const Game &game)
{
    const GameState &s = game.state;
    return of(s.d0Tag, listed(s.dTag));
}

Placing Placing::finalStandings(const Game &game)
{
    const FinalStandingsState &kept = game.state.competition.seriesEnd;
    std::vector<double> others;
    // Both the others' totals and the player's own pass through whole() before being compared.
    for (double total : kept.others)
        others.push_back(whole(total));
    return of(whole(kept.own), others);
}

Placing Placing::shownStandings(const Game &game)
{
    if (game.state.competition.seriesEnd.shown)
        return finalStandings(game);
    return game.state.competition.standings.spearTable ? spearStandings(game) : trollingStandings(game);
}
