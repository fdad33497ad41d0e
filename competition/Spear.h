#pragma once
#include "common/Say.h"

#include <QRect>
#include <QString>
#include <array>

class Game;

// The keys the spear screen listens to; every other key is Other.
enum class SpearKey { Left, Right, Ctrl, Other };

// The spear-fishing competition on the screen `atrain` and its results: a thin object over the
// game, made where it is used (`SpearGame(game).spearTick()`). Positions are in twips. All its
// state lives in `game.state.spear`.
//
// The view owns the two timers: while `timersRunning` is true it calls spearTick() and clockTick()
// at `animationMs` and `clockMs`, one call per timeout.
class SpearGame
{
public:
    explicit SpearGame(Game &game) : m_game(game) {}

    // --- The screen, its fish and its spear (SpearSetup.cpp) ---

    // What one fish of the screen is.
    struct Fish
    {
        const char *species;
        int width, height;
        bool toRight;         // swims to the right (as drawn); else to the left (mirrored)
        int step;
        int minGrams, maxGrams;
    };
    static const Fish &fish(int index); // 0..5; fish 4 (index 3) as a roach
    static const Fish &salmon();        // fish 4 when it shows the salmon
    // The fish as it is now (fish 4 is the salmon once the series allows it).
    const Fish &current(int index) const;

    static constexpr int kWidth = 7305;
    static constexpr int kHeight = 3560;
    static constexpr int kShaftWidth = 60;
    static constexpr int kShaftHeight = 3375;
    static constexpr int kDynamiteLeft = 1200, kDynamiteTop = 100;
    static constexpr int kChargeLeft = 3480;

    static const QString kTitle;
    static const QString kNoSpear;

    // Whether a fish is in the water: the pike and the trout come with their series.
    bool shown(int index) const;

    // The head picture of the owned spear: 0..2 blades − 1, or -1 without a spear.
    int headPicture() const;
    // The head's size in twips (empty without a spear).
    QSize headSize() const;
    static QSize headSize(int picture);
    QRect headRect() const;
    QRect fishRect(int index) const;

    // The hub's "Atrain kisa". False (and nothing changed) without a spear.
    bool start();
    // A click on the playfield: runs both timers at the intervals of the speed setting.
    void playfieldClick();
    // Before the first click the screen waits with a prompt over the playfield.
    bool waitingForStart() const;
    static const QString kStartPrompt;

    // --- Keys and clicks (SpearKeys.cpp) ---

    void key(SpearKey key);
    void dynamiteClick();
    Say dynamiteTooltip() const;
    void catchListClick();

    // --- The animation tick (SpearTick.cpp): the shaft, the charge, the fish; nothing while the
    // timers are stopped ---

    void spearTick();

    // --- The catch (SpearCatch.cpp) ---

    // A line of the catch list: "Ahven - 234", the species and its grams.
    static Say catchLine(const QString &species, double grams);
    // The spear test for one fish: the head touches it while thrust or down.
    bool touches(int index) const;

    // --- The clock (SpearClock.cpp) ---

    // One tick of the competition clock; nothing while the timers are stopped.
    void clockTick();
    // "Lopeta": the competition ends at the next clock tick; before the clock was started, at once
    // (there is no tick to wait for).
    void quit();

    // --- The results (SpearResults.cpp) ---

    static const QString kWin;
    static const QString kRecord;
    static const QString kResultsTitle;
    // The results panel's "Sulje".
    void closeResults();

private:
    // The steps of spearTick() in their order (SpearTick.cpp, the catch's in SpearCatch.cpp);
    // those that return true end the tick.
    void moveShaft();
    bool charge();            // falls, then blasts: the fish in reach are stunned
    void floatUp();           // speared fish rise with the shaft, stunned ones slowly
    bool landAtSurface();     // one fish at the surface is caught (SpearCatch.cpp)
    void swim(int index);
    void strike();            // the fish the head touches are on the spear (SpearCatch.cpp)

    // A fish caught or swum off the screen comes back from out of sight (SpearTick.cpp).
    void placeOutOfSight(int index);

    // Scores the competition and shows the results (SpearResults.cpp).
    void end();

    Game &m_game;
};
