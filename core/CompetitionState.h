#pragma once
#include "common/Say.h"

#include <QString>
#include <QStringList>
#include <array>

// The results panel `tulos` of a trolling competition: filled when the clock runs out, hidden by
// its "Sulje".
struct TrollingResultsState
{
    bool shown = false;
    QStringList list2;        // the eleven result lines, in text order
    QStringList suurin;       // the biggest-fish duel: four lines, one line on a tie, or none
    std::array<double, 10> z{}; // the opponents' results of this competition, kg
    Say prizeText;            // what the end message said about the catch and the prize
};

// The hub's standings panel: which table it shows and whether a sabotage waits for its victim.
struct StandingsPanelState
{
    bool spearTable = false;  // false: the trolling table
    bool sabotageArmed = false; // the sabotage button reads "Valitse uhri"
};

struct CompetitionState
{
    TrollingResultsState results;
    StandingsPanelState standings;
    // The spear screen's pike and trout, once a promotion of the running program brought them.
    bool spearPike = false;
    bool spearTrout = false;
};
