#pragma once
#include "common/Say.h"
#include "core/Item.h"
#include "core/SceneCue.h"
#include "core/Speed.h"

#include <QString>

class Game;
struct TrollingState;

// The trolling screen `kala`: casting and reeling, bites, the competition clock, the lure's flight,
// the fish's fight and the landing. A thin object over the game like the other rule modules: all
// its state lives in `game.state.trolling` (and the hub's items it reads and writes).
//
// The view owns the two timers. While `timersRunning` is true it calls animationTick() every
// `animationIntervalMs` and clockTick() every `clockIntervalMs`, one call per timeout; it stops
// them when `timersRunning` turns false.
class TrollingGame
{
public:
    explicit TrollingGame(Game &game) : m_game(game) {}

    // The keys the scene reacts to; anything else is Other (it still does a key's first chores).
    enum class Key { Left, Right, Up, Down, Ctrl, Other };
    enum Modifier : unsigned { NoModifier = 0, ShiftHeld = 1, CtrlHeld = 2 };

    // Timer intervals by the speed setting `hidas` (0..4, held at the nearest end).
    using TimerIntervals = Speed::Intervals;
    static TimerIntervals timerIntervals(int hidas) { return Speed::intervals(hidas); }

    // One class of the fish table: its picture's fight value and what a landing makes of it.
    struct FishClass
    {
        int fightValue;
        const char *species;  // UTF-8, a marked Finnish wording
        int baseGrams;
        int spanGrams;        // weight = base + a draw of 0..span-1
        int recordRow;        // row of the species in the record table, -1 for none
    };
    // Classes 1..27 and TrollingState::kBriefcase; nullptr for anything else.
    static const FishClass *fishClass(int fishClass);

    // Where the owned line (`siima1` Tag) breaks: the bar's Left below this; no line never does.
    static double breakingPoint(int siima1Tag);
    // How far above the breaking point a reel step that brings the bar below it marks the strain
    // for the screen's cue: about two steps of a big fish.
    static constexpr double kStrainWarning = 400;

    static const QString kNoLure;          // any key with no lure on the line
    static const QString kFishSlipped;     // the fish dropped at a landing without the net
    static const QString kEmptyBriefcase;
    // "Löysit salkusta <mk> mk Rahaa!!"
    static Say briefcaseMoney(int mk);
    // A line of the catch list: "Hauki - 1234g".
    static Say catchLine(const QString &species, double grams);

    // Sets the scene up for `state.paikka`, shows the screen and starts its timers.
    void prepareScene();

    // The lure snagged or the line broke: it is gone from the box, maybe with weight, bait and line.
    // `why` is the cue the screen gives for it; a line that goes too adds its own.
    void lureLost(Cue why = Cue::LureLost);
    // The lure is out of the water: the bait wears, and a fish at the boat is recorded.
    void retrieveEnd();
    // One use of the bait on the lure is spent.
    void baitWear();

    // A key pressed on the scene.
    void key(Key key, unsigned modifiers = NoModifier);
    // One tick of the animation timer: charging, flight, sinking, the fish's pull and the poses.
    void animationTick();
    // One tick of the competition clock: time, mumbling, cigarettes, briefcases, float fishing.
    void clockTick();

    // The buttons and clicks of the screen.
    void pressPakki();   // "Pakki": the tackle box to the front
    void pressSaalis();  // "Saalis": the catch list
    void pressPois();    // "Pois": the competition ends on the next clock tick
    void clickScene();   // hides the catch list and the float's depth bar
    void clickFish();    // the fish at the boat at double size, or back

private:
    // Keys (TrollingKeys.cpp): reeling out in the water, and lifting and landing at the boat.
    void reelBranch(Key key);
    void boatBranch(Key key);
    void land();

    // The catch (TrollingCatch.cpp), recorded by retrieveEnd() when a fish is at the boat.
    void recordCatch();

    // Bites (TrollingBites.cpp): on a reel step, on the clock while float fishing.
    void reelStepDraw();
    void floatDraw();
    // A score below 1 bites; either way the drawn size class is kept for the fish on the lure.
    void settleDraw(int score, int sizeClass);

    // The clock (TrollingClock.cpp).
    void grumble();
    void lightCigarette(int slot);
    void endCompetition();

    // The steps of animationTick() in their order (TrollingTick.cpp); those that return true
    // end the tick.
    void poseFromTheBar();
    void flightSpeeds();
    bool farShoreSnag();
    bool fishPull();          // the pull; it gets away, or reaches the boat and hangs on the lure
    bool sinkingAndRising();  // … then the bottom snag, or resting on the bottom
    bool tension();           // the bar recovers; the line breaks; the cap
    void lyingOnTheFarShore();
    void strain();
    void windUp();            // charging, and overcharging that loses the wind-up
    void flight();
    void splash();

    // Questions about the scene (TrollingSetup.cpp).
    // The bait on the lure (the item in the slot the portion came from), or none.
    Holder baitOnLure() const;
    bool weedLure() const;
    bool overFarShore() const;
    bool atSea() const;

    Game &m_game;
};
