#pragma once
#include "common/Say.h"
#include "core/Item.h"
#include "core/Locations.h"
#include "core/CrankCount.h"
#include "core/SceneCue.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the power/tension bar is doing: at rest, charging a cast, or a cast has been made (from then
// on the lure's flight speeds change every animation tick).
enum class BarMode { Rest, Charging, Cast };

// A bush picture on the scene: puska1 or puska2.
enum class Bush { None, Puska1, Puska2 };

// What the boat sprite `vene` shows: nothing, the boat at sea, or a bush on a shore.
enum class BoatPicture { Empty, Paatti, Puska1, Puska2 };

// The state of the trolling screen `kala` that lives for the whole run. The tackle box rigs the
// line by writing the fields below; the hub's hidden names change the angler's figure and lure.
// Coordinates are twips inside the scene: Left grows from the angler towards the far shore, Top
// grows downwards.
struct TrollingState
{
    // The fish class picture that stands for a hooked briefcase (`fl`); 1..27 are f1..f27.
    static constexpr int kBriefcase = 28;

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
    bool practice = false;    // a practice round: the clock does not run down, "Pois" leaves at once
    double kilo = 0;          // total caught in this competition, grams while playing
    // Species of the biggest fish of this competition: a marked Finnish wording (the fish table's).
    QString isoin = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Isoin"));
    double isoinTag = 0;      // … and its weight, kg
    QList<Say> lista;         // the catch list: "Hauki - 1234g", a species and grams
    bool listaVisible = false;

    // --- the two timers: intervals taken from the speed setting when the scene is prepared ---
    int animationIntervalMs = 0; // Timer1: motion, one animationTick() per timeout
    int clockIntervalMs = 0;     // Timer2: the competition clock, one clockTick() per timeout

    // --- the window and the scene of the location ---
    // The window title: the location's name (a marked wording, or one with the name in it).
    Say caption = Say(QT_TRANSLATE_NOOP("Kuhamo", "Uistelu Kilpailu"));
    int sceneWidth = Locations::kWideScene;
    Water water = Water::Calm;   // `vesi`
    int leftShore = 0;           // `ranta2`, shore picture m1..m9 under the angler
    bool leftShoreVisible = true; // hidden only at the sea
    int farShore = 0;            // `ranta`, shore picture m1..m9 on the right
    bool farShoreVisible = false;
    int farShoreLeft = Locations::kFarShoreLeft;
    Bush farBush1 = Bush::None;  // `ranta3`, on the far shore
    bool farBush1Visible = false;
    Bush farBush2 = Bush::None;  // `ranta4`
    bool farBush2Visible = false;
    BoatPicture boat = BoatPicture::Empty; // `vene`: the boat at sea or a bush on the left shore
    bool boatVisible = false;
    bool backgroundVisible = false; // `tausta`
    int temperature = 10;        // `lämpö`, °C
    bool temperatureVisible = false; // only with the thermometer owned
    bool pakkiVisible = true;    // the "Pakki" button; hidden from a cast until the lure is back

    // --- the lure and the bar ---
    double lureLeft = 1200;      // `uistin`
    double lureTop = 1920;
    bool lureVisible = false;    // the lure is out: flying, in the water or at the boat
    bool flying = false;         // `uistin` Tag: the lure flies
    double bar = 2280;           // `vihree` Left: smaller is more cast power or more line tension
    BarMode barMode = BarMode::Rest; // `vihree` Tag
    bool fishOn = false;         // `punanen` Tag: a fish or a briefcase is hooked and pulling
    int speedX = 0;              // `x`: the lure's flight speed, twips per tick, forwards
    int speedY = 0;              // `y`: … upwards
    double voima = 0;            // cast power; the weight in grams of the catch being landed
    int castLength = 0;          // `pituus` Caption: length units of the last cast
    int idleTicks = 0;           // `Timer1` Tag: animation ticks since the last cast or reel step

    // --- the angler ---
    int asento = 1;              // pose 1..4: 1–3 wind-up, 1 and 4 the crank positions
    int anglerPicture = 1;       // `ukko`: u1..u4 the poses, u5..u7 straining against a fish

    // --- depth ---
    int depth = 0;               // `syvyys` Top: the lure's depth, 0 = surface (below 0 just above)
    bool depthVisible = false;   // the depth marker, shown only with the sonar owned
    int gaugeHeight = 930;       // `mittari` Height: the water depth of the location
    bool gaugeVisible = false;   // `mittari`: the lure fishes (in the water and nothing hooked)

    // --- the fish ---
    int fishClass = 0;           // `fisu` picture: f1..f27 as 1..27, kBriefcase, 0 none drawn yet
    int fightValue = 0;          // `fisu` Tag: how hard the hooked fish pulls
    bool fishVisible = false;    // the fish has reached the boat
    bool fishDouble = false;     // the fish is shown at double size (a click on it)
    double fishLeft = 1200;
    double fishTop = 2040;
    QString landingSpecies;      // `Text1`: species of the fish being landed (a marked wording)
    bool netVisible = false;     // `haavi`: the landing net, shown at a landing with the net

    // --- the speech bubble ---
    bool bubbleVisible = false;  // `hermo`
    QString sanoo;               // the phrase in the bubble

    // --- what the screen's cues tell the player ---
    CueMark cue;
    // --- how fast the player cranks, counted in a practice round for its verdict ---
    CrankCount cranks;

    // --- pictures the hub puts in place ---
    bool netPicture = false;  // the landing-net picture holds the net once the net is owned
    bool batLure = false;     // the lure sprite is the bat

    // The angler's figure: size relative to the drawing and offset in twips from its place.
    double figureScale = 1.0;
    int figureOffsetX = 0;
    int figureOffsetY = 0;
};
