#pragma once
#include "common/Say.h"

#include <QString>
#include <vector>

class Game;

// Where the player stands among the eleven of a competition's results or a season's standings.
// The lines keep the order the game gives them; this only says which of them is the player's and
// what his place is.
//
// Weights compare as numbers, as the game compares them everywhere, to the gram they are held
// with: 10,9 stands above 10,2 and 3,5 beside 3,500. Equal weights share a place, and the next
// place after a shared one counts everybody ahead (1., 1., 3.).
struct Placing
{
    int rank = 1;        // 1 = first
    int field = 1;       // how many are placed, the player included
    bool shared = false; // someone else has the same weight
    int row = 0;         // the player's line in the list shown

    // "Sijoituksesi: 7./11", or "Sijoituksesi: 7./11 (jaettu)" when the place is shared.
    Say text() const;

    // The place of `own` among `others`: one more than the number of heavier ones.
    static Placing of(double own, const std::vector<double> &others);

    // The results panels, while they are shown: the trolling results stand heaviest first with
    // the player's line above equal weights, the spear results list him first.
    static Placing trollingResults(const Game &game);
    static Placing spearResults(const Game &game);
    // The season standings of either ladder: the player's line is the first.
    static Placing trollingStandings(const Game &game);
    static Placing spearStandings(const Game &game);
    // The standings of the series that has just ended, as the series end weighs them: in whole
    // kilograms, so a first place not shared is a rise and a shared one is not.
    static Placing finalStandings(const Game &game);
    // The table the standings panel shows: the running series, or the one just ended.
    static Placing shownStandings(const Game &game);
};
