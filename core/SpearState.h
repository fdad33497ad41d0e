#pragma once
#include "common/Say.h"
#include "core/SceneCue.h"

#include <QList>
#include <QString>
#include <array>

// The spear: up (or rising to its rest), just thrust, or down deep enough to be "down".
enum class SpearMotion { Up, Down, Thrust };

enum class FishState { Swimming, OnSpear, Stunned };

// One fish of the spear screen. Positions are the picture's top-left corner in twips.
struct SpearFish
{
    int left = 0;
    int top = 0;
    FishState state = FishState::Swimming;
};

// The spear-fishing screen `atrain`: lives for the whole run, so the shaft's place and fish 5 and
// 6 carry over from one competition to the next.
struct SpearState
{
    // --- the spear: shaft and the owned head under it ---
    int shaftLeft = 3120;
    int shaftTop = -2600;
    int headLeft = 3105;
    int headTop = 720;
    SpearMotion motion = SpearMotion::Up;

    // --- the fish, kala1..kala6 ---
    std::array<SpearFish, 6> fish{{
        {-3000, 1200, FishState::Swimming},
        {9000, 1600, FishState::Swimming},
        {-4000, 2000, FishState::Swimming},
        {9500, 1000, FishState::Swimming},
        {-2000, 2300, FishState::Swimming},
        {4200, 1500, FishState::Swimming},
    }};
    bool salmon = false;      // fish 4 is a salmon from the first competition below the top ten

    // --- dynamite: the button and the falling charge ---
    bool tntVisible = false;
    int tnt = 0;              // sticks left on this screen (a copy of the hub's count)
    bool chargeVisible = false;
    bool exploding = false;   // the charge shows the blast
    int chargeTop = 0;
    int chargeTag = 0;        // 10 while falling, then counts the blast down

    // --- this competition ---
    double kilo = 0;          // grams while playing, kg once scored
    int kiloTag = 0;          // grams of the fish just caught
    QList<Say> saalis;        // the catch list: "Ahven - 234", a species and grams
    bool saalisVisible = false;
    int aika = 60;            // clock seconds left
    bool timersRunning = false;
    bool started = false;     // the playfield click has set the clock going
    int animationMs = 0;      // the intervals the view runs its two timers at
    int clockMs = 0;
    bool over = false;        // scored: a playfield click no longer starts the timers

    CueMark cue;              // a hit, for the screen's cue

    // --- the results panel `tulos` ---
    bool resultsVisible = false;
    std::array<double, 10> z{}; // the opponents' results of this competition, kg
    QList<Say> list2;         // "2,345kg - Eero": the player, then positions 1..10
};
