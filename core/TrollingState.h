#pragma once
#include "core/Item.h"

#include <QString>
#include <QStringList>

// The state of the trolling screen `kala` that lives for the whole run. The tackle box rigs the
// line by writing the fields below; the hub's hidden names change the angler's figure and lure.
struct TrollingState
{
    // --- rigging: what hangs on the line ---
    Holder viehe;             // the lure on the line
    int vieheTag = 0;         // lure attraction
    int pituusTag = 0;        // lure size class
    int syvyysTag = 0;        // 1 for a diving lure
    Holder paino;             // the weight or float on the line
    bool painoVisible = false;
    int painoTag = 0;         // sink modifier
    bool tahnaVisible = false; // bait marker on the lure
    int tahnaPortions = 2;    // portions of bait left on the lure, shown as that many stars
    int tahnaTag = 0;         // the bait slot (6 or 7) the portion came from
    bool rookiVisible = false; // a cigarette burns

    // --- the running competition: what its end reads and clears ---
    int aika = 200;           // clock ticks left; the competition ends when it falls below 1
    bool timersRunning = false; // the screen's two timers run (the view follows this)
    double kilo = 0;          // total caught in this competition, grams while playing
    QString isoin = QStringLiteral("Isoin"); // species of the biggest fish of this competition
    double isoinTag = 0;      // … and its weight, kg
    QStringList lista;        // the catch list: "Hauki - 1234g"
    bool listaVisible = false;

    // --- pictures the hub puts in place ---
    bool netPicture = false;  // the landing-net picture holds the net once the net is owned
    bool batLure = false;     // the lure sprite is the bat

    // The angler's figure: size relative to the drawing and offset in twips from its place.
    double figureScale = 1.0;
    int figureOffsetX = 0;
    int figureOffsetY = 0;
};
