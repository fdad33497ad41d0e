#pragma once
#include "common/Say.h"

#include <QList>
#include <QString>
#include <array>

// The results panel `tulos` of a trolling competition: filled when the clock runs out, hidden by
// its "Sulje".
struct TrollingResultsState
{
    bool shown = false;
    QList<Say> list2;         // the eleven result lines, heaviest first: "10,597kg - Kalle"
    QList<Say> suurin;        // the biggest-fish duel: title, kg, species and holder; one line on a tie; or none
    std::array<double, 10> z{}; // the opponents' results of this competition, kg
    Say prizeText;            // what the end message said about the catch and the prize
};

// The hub's standings panel: which table it shows and whether a sabotage waits for its victim.
struct StandingsPanelState
{
    bool spearTable = false;  // false: the trolling table
    bool sabotageArmed = false; // the sabotage button reads "Valitse uhri"
};

// The standings of the series that has just ended, kept as they stood before its end set the
// totals to 0, so the player sees how it went before he hears whether he rose. The standings panel
// shows them until he closes it; "Taulukko" opens the running series again.
struct FinalStandingsState
{
    bool shown = false;
    bool spear = false;           // which ladder's series ended
    int tier = 0;                 // the series that ended
    QList<Say> lines;             // its standings lines, the player's first
    double own = 0;               // the player's total, kg
    std::array<double, 10> others{}; // the opponents' totals, kg, in position order
};

struct CompetitionState
{
    TrollingResultsState results;
    StandingsPanelState standings;
    FinalStandingsState seriesEnd;
    // The spear screen's pike and trout, once a promotion of the running program brought them.
    bool spearPike = false;
    bool spearTrout = false;
};
