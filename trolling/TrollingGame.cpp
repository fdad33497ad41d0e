/*
 * Runs the trolling competition scene. prepareScene lays out the location and resets the round.
 * key() turns Left, Right and Ctrl presses into winding up, casting, cranking the reel, lifting
 * and landing, while animationTick flies, sinks and pulls the lure and any hooked fish. clockTick
 * counts the time down and brings random events. Every step reads and writes the shared
 * TrollingState in m_game.state, and keys and ticks do nothing once timersRunning is cleared, so
 * prepareScene must run first. Bites come from reelStepDraw while reeling and from floatDraw while
 * a float waits; both pick a fish class, which recordCatch turns into a weighed catch on landing.
 */
#include "trolling/TrollingGame.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "core/Game.h"
#include "core/Locations.h"
#include "gear/TackleBox.h"
#include "hub/Records.h"
#include "hub/Settings.h"

#include <algorithm>
#include <cmath>

const QString TrollingGame::kNoLure = QStringLiteral("Laita ensin uistin perustimeen!");
const QString TrollingGame::kFishSlipped = QStringLiteral("Kala lipesi otteestasi vahingossa!!");
const QString TrollingGame::kEmptyBriefcase = QStringLiteral("Salkku oli tyhjä......");

namespace {
// Where things are on the scene, in twips.
constexpr double kHomeLeft = 1200;
constexpr double kHomeTop = 1920;
constexpr double kLostTop = 1900;     // where a lost lure waits
constexpr double kCastTop = 1500;     // the lure leaves the rod here
constexpr double kAirLine = 2640;     // above it the angler's pose follows the bar
constexpr double kSnagHeight = 2750;  // below it a lure over the far shore is stuck
constexpr double kWaterLine = 2860;
constexpr double kNearBoat = 1250;    // reeling stops; lifting and landing happen
// A hooked fish pulled closer than this becomes a visible fish at the boat.
constexpr double kFishArrives = 1260;
// Bites are only drawn while the lure is at least this far out.
constexpr double kBiteFree = 1800;
// Inside this distance a reel step's bite draw is made 100 harder.
constexpr double kCloseWater = 2000;
// Once a lure not yet in the water is out past this, keys wait until it lands.
constexpr double kCastBlocked = 1230;
// With lureTop above this near the boat, the lure is lifted: it can come out, or its fish can be
// landed.
constexpr double kLifted = 1850;
// Lifting only moves a lure that is still below this height.
constexpr double kInWater = 1800;
// Below this, a fish at the boat shows the angler in picture 5.
constexpr double kStrainDepth = 1860;
// How far past the far shore's left edge the lure must be to count as over land.
constexpr double kShoreMargin = 450;
// The cast bar's resting value; winding up lowers it from here by 150 a tick.
constexpr double kBarReset = 2300;
// A fighting fish can raise the bar no higher than this.
constexpr double kTensionCap = 2400;
// A cast from a bar below this is overcharged.
constexpr double kOvercharged = 480;
// Clock ticks that a competition lasts.
constexpr int kClockStart = 200;
constexpr int kCigaretteBonus = 30;   // a smoking angler reels a longer step
constexpr int kStrongBonus = 100;     // the strength names' reel and cast bonus
constexpr int kSmokeCastBonus = 20;

// fishClass maps class c to row c - 1, so these 27 rows are classes 1 to 27; when the fish limit
// is set, writeClass caps classes at 20.
const TrollingGame::FishClass kFish[] = {
    {5, "Särki", 10, 300, 0},
    {8, "Ahven", 50, 400, 2},
    {10, "Siika", 100, 500, 1},
    {15, "Ahven", 200, 600, 2},
    {20, "Lahna", 300, 800, 3},
    {25, "Hauki", 500, 1000, 9},
    {30, "Harjus", 700, 1200, 4},
    {35, "Ahven", 600, 1000, 2},
    {40, "Lahna", 900, 1400, 3},
    {45, "Ankerias", 900, 1600, 5},
    {50, "Hauki", 1200, 1700, 9},
    {52, "Taimen", 1500, 2000, 6},
    {55, "Hauki", 2000, 3000, 9},
    {58, "JärviTaimen", 3000, 4000, 7},
    {60, "Made", 4000, 5000, 8},
    {63, "Hauki", 5000, 6000, 9},
    {66, "KirjoLohi", 6000, 7000, 10},
    {70, "Hauki", 7000, 9000, 9},
    {73, "MeriLohi", 8000, 10000, 11},
    {76, "MeriLohi", 10000, 12000, 11},
    {79, "Rausku", 12000, 14000, 12},
    {81, "Monni", 15000, 17000, 13},
    {83, "Barracuda", 17000, 20000, 14},
    {85, "MiekkaKala", 20000, 25000, 15},
    {87, "TonniKala", 25000, 30000, 16},
    {87, "Hai", 30000, 35000, 17},
    {87, "KänniKala", 70000, 60000, -1},
};
// Reached only through TrollingState::kBriefcase, which fishClass checks before the table range.
const TrollingGame::FishClass kBriefcaseClass = {5, "Salkku", 0, 0, -1};
constexpr int kClassCount = int(sizeof kFish / sizeof kFish[0]);
constexpr int kLimitedCap = 20;

// Where the line gives: the bar's Left below this, by the owned line; no line never breaks.
double breakingPoint(int siima1Tag)
{
    // Cranking lowers the bar by 2.2 times the fight value, and the line gives once the bar falls
    // below the returned value: tag 1 breaks below 500, tag 3 only below 1.
    switch (siima1Tag) {
    case 3: return 1;
    case 2: return 300;
    case 1: return 500;
    default: return -1e300;
    }
}

// Rounds toward negative infinity, so -0.5 becomes -1, not 0.
int toInt(double v)
{
    return int(std::floor(v));
}
} // namespace

QString TrollingGame::briefcaseMoney(int mk)
{
    return QStringLiteral("Löysit salkusta %1 mk Rahaa!!").arg(mk);
}


// Returns null for every class outside 1 to kClassCount other than the briefcase number; callers
// skip such classes.
const TrollingGame::FishClass *TrollingGame::fishClass(int c)
{
    if (c == TrollingState::kBriefcase)
        return &kBriefcaseClass;
    if (c < 1 || c > kClassCount)
        return nullptr;
    return &kFish[c - 1];
}

// --- shared questions about the scene -------------------------------------------------------

Holder TrollingGame::baitOnLure() const
{
    const GameState &s = m_game.state;
    // Bait counts only while the paste is shown; tahnaTag 6 or 7 names the box slot it came from,
    // and any other tag means no bait.
    if (!s.trolling.tahnaVisible)
        return std::nullopt;
    if (s.trolling.tahnaTag == 6)
        return s.box.at(Slot::P6);
    if (s.trolling.tahnaTag == 7)
        return s.box.at(Slot::P7);
    return std::nullopt;
}

bool TrollingGame::weedLure() const
{
    // These lures are the ones that neither snag over the far shore nor get lost below the gauge
    // height in animationTick.
    const Holder &v = m_game.state.trolling.viehe;
    return v == Item::Ahvenruohouistin || v == Item::Sinipunaruohouistin || v == Item::Varikasruohouistin;
}

bool TrollingGame::overFarShore() const
{
    const TrollingState &t = m_game.state.trolling;
    // With farShoreLeft at 6000, for example, the lure is over land once it is past 6450.
    return t.farShoreVisible && t.lureLeft > t.farShoreLeft + kShoreMargin;
}

bool TrollingGame::atSea() const
{
    // A scene with no left shore counts as open sea, which shifts both bite draws.
    return !m_game.state.trolling.leftShoreVisible;
}

// --- the scene and its three resets ---------------------------------------------------------

void TrollingGame::prepareScene()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    Rnd &rnd = m_game.rnd();

    s.trollingVisible = true;

    // The intervals depend on the hidas setting; timersRunning gates the keys and both ticks.
    const TimerIntervals iv = timerIntervals(s.hidas);
    t.animationIntervalMs = iv.animationMs;
    t.clockIntervalMs = iv.clockMs;
    t.timersRunning = true;

    t.temperatureVisible = s.lampoTag == 1;

    t.caption = s.paikka;
    // Remaining clock ticks; clockTick ends the competition when this drops below 1.
    t.aika = kClockStart;
    t.pakkiVisible = true;

    t.painoTag = 0;
    t.lureLeft = kHomeLeft;
    t.lureTop = kHomeTop;
    t.lureVisible = false;
    t.flying = false;
    t.fishOn = false;
    t.barMode = BarMode::Rest;
    t.gaugeVisible = false;
    t.depth = 0;
    t.idleTicks = 0;
    t.listaVisible = false;
    t.lista.clear();
    // A fish left at the boat, the net or a word said when the last competition ended belong to
    // that competition, not to this one.
    t.fishVisible = false;
    t.fishDouble = false;
    t.netVisible = false;
    t.bubbleVisible = false;

    // These are the defaults for a place Locations::find doesn't know: left shore shown, no far
    // shore, wide scene.
    t.leftShoreVisible = true;
    t.boatVisible = false;
    t.boat = BoatPicture::Empty;
    t.sceneWidth = Locations::kWideScene;
    t.farShoreLeft = Locations::kFarShoreLeft;
    t.syvyysTag = 0;
    t.backgroundVisible = false;
    t.farBush1Visible = false;
    t.farBush2Visible = false;
    t.farShoreVisible = false;
    // The player chooses a lure (and a weight) from the box again.
    t.paino.reset();
    t.viehe.reset();
    t.water = Water::Calm;

    t.temperature = Locations::temperature(s.paikka);
    if (const Location *l = Locations::find(s.paikka)) {
        t.leftShore = l->leftShore;
        t.leftShoreVisible = l->leftShore != 0;
        if (l->farShore != 0) {
            t.farShore = l->farShore;
            t.farShoreVisible = true;
            t.farShoreLeft = l->farShoreLeft;
        }
        t.sceneWidth = l->sceneWidth;
        // The depth at which a sinking lure is lost; places with depthDrawn add draw(100, 1) to
        // their base.
        t.gaugeHeight = l->depthDrawn ? l->depthBase + rnd.draw(100, 1) : l->depthBase;
        t.water = l->water;
        if (l->boat) {
            t.boatVisible = true;
            t.boat = BoatPicture::Paatti;
        }
    }
    // A visible left shore, or the walks-on-water setting, hides the location's boat.
    if (Settings(m_game).walksOnWater() || t.leftShoreVisible)
        t.boatVisible = false;

    const int a = rnd.draw(4, 1);
    const int b = rnd.draw(3, 1);
    // On a shore, an a of 1 or 2 shows a bush in the boat's picture slot instead.
    if (t.leftShoreVisible && (a == 1 || a == 2)) {
        t.boatVisible = true;
        t.boat = a == 1 ? BoatPicture::Puska1 : BoatPicture::Puska2;
    }
    if (b == 1)
        t.backgroundVisible = true;
    int c[4];
    for (int &ci : c)
        ci = rnd.draw(2, 1);
    // Later draws win: c[1] overrides c[0]'s bush picture, and c[3] overrides c[2]'s.
    if (t.farShoreVisible) {
        if (c[0] == 1) {
            t.farBush1Visible = true;
            t.farBush1 = Bush::Puska1;
        }
        if (c[1] == 1) {
            t.farBush1Visible = true;
            t.farBush1 = Bush::Puska2;
        }
        if (c[2] == 1) {
            t.farBush2Visible = true;
            t.farBush2 = Bush::Puska1;
        }
        if (c[3] == 1) {
            t.farBush2Visible = true;
            t.farBush2 = Bush::Puska2;
        }
    }
}

void TrollingGame::lureLost()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    Rnd &rnd = m_game.rnd();

    m_game.sound().effect(rnd.draw(2, 1) == 1 ? QStringLiteral("jäähä.wav") : QStringLiteral("vittujee.wav"));
    t.pakkiVisible = true;

    // The weight goes with the lure, and out of the first weight slot that holds its kind.
    for (Slot w : kWeightSlots) {
        if (t.paino && s.box.at(w) == t.paino) {
            t.painoTag = 0;
            t.paino.reset();
            t.painoVisible = false;
            s.box.at(w).reset();
        }
    }

    t.depth = 0;
    t.gaugeVisible = false;

    if (rnd.draw(2, 1) == 1) {
        // The line went too: none owned, all three back on sale.
        s.sale(Item::Normaalisiima) = true;
        s.sale(Item::Kestosiima) = true;
        s.sale(Item::Neonkestosiima) = true;
        s.siima1Tag = 0;
    }

    t.tahnaVisible = false;

    // The lost lure waits just above its usual home height, with the cast bar reset for a new
    // wind-up.
    t.lureLeft = kHomeLeft;
    t.lureTop = kLostTop;
    t.bar = kBarReset;
    t.lureVisible = false;
    t.flying = false;
    t.fishOn = false;
    t.barMode = BarMode::Rest;

    // Only the first slot holding the lure's kind is emptied, because t.viehe is reset on that
    // match.
    for (Slot l : kLureSlots) {
        if (t.viehe && s.box.at(l) == t.viehe) {
            s.box.at(l).reset();
            t.viehe.reset();
        }
    }
}

void TrollingGame::retrieveEnd()
{
    TrollingState &t = m_game.state.trolling;
    t.pakkiVisible = true;
    t.bar = kBarReset;
    // The bait wears before the catch is recorded, so every retrieve costs a portion whether or
    // not a fish came with it.
    baitWear();
    if (t.fishVisible)
        recordCatch();
    t.flying = false;
    t.barMode = BarMode::Rest;
    t.lureVisible = false;
    t.fishVisible = false;
}

void TrollingGame::baitWear()
{
    TrollingState &t = m_game.state.trolling;
    // Checking one portion before two makes each call take a single portion: 2 becomes 1, and only
    // a later call hides the paste.
    if (t.tahnaVisible && t.tahnaPortions == 1)
        t.tahnaVisible = false;
    if (t.tahnaVisible && t.tahnaPortions == 2)
        t.tahnaPortions = 1;
}

// --- keys -----------------------------------------------------------------------------------

void TrollingGame::key(Key key, unsigned modifiers)
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    // Once the clock has run out the results lie over the scene and play is over.
    if (!t.timersRunning)
        return;

    // Every key clears the net, the doubled fish, the box and the catch list.
    t.netVisible = false;
    t.fishDouble = false;
    s.tackleBoxVisible = false;
    t.listaVisible = false;
    // A weight that isn't shown adds nothing to sinking or diving.
    if (!t.painoVisible)
        t.painoTag = 0;
    if (!t.viehe) {
        m_game.dialogs().message(kNoLure);
        return;
    }

    // Only a landed lure is reeled; a lure at the rod or in the air goes through the cast keys.
    const bool inWater = t.lureVisible && !t.flying;
    if (!inWater) {
        if (t.lureLeft > kCastBlocked)
            return;
        if (key == Key::Left) {
            t.idleTicks = 0;
            // Left puts the bar into Charging, and animationTick then lowers it by 150 each tick.
            t.barMode = BarMode::Charging;
        }
        if (key == Key::Right) {
            t.asento = 1;
            t.idleTicks = 0;
            t.barMode = BarMode::Cast;
            t.lureVisible = true;
            t.flying = true;
            t.pakkiVisible = false;
            if (t.bar > kOvercharged - 1)
                m_game.sound().effect(QStringLiteral("heitto.wav"));
            if (t.bar < kOvercharged)
                m_game.sound().effect(QStringLiteral("vittu.wav"));
            // For example, a bar of 330 gives voima 2030, speedY 101 and speedX 60.
            if (t.bar < kOvercharged) {
                // Wound up too far: a short, high lob, whatever the reel or the angler.
                t.voima = whole(t.bar + 1700);
                t.speedY = toInt(t.voima * 0.05);
                t.speedX = toInt(t.voima * 0.03);
            } else {
                // A lower bar and a stronger reel throw further: a bar of 800 with vir 10 gives
                // voima 1530, speedY 61 and speedX 153.
                t.voima = whole(2280 - whole(t.bar)) + 5 * s.vir;
                if (t.rookiVisible)
                    t.voima = whole(t.voima) + kSmokeCastBonus;
                if (Settings(m_game).strongArms())
                    t.voima = whole(t.voima) + kStrongBonus;
                t.speedY = toInt(t.voima * 0.04);
                t.speedX = toInt(t.voima * 0.1);
            }
            t.bar = kBarReset;
            // The flight starts at rod-tip height; animationTick then moves the lure by the two
            // speeds each tick.
            t.lureTop = kCastTop;
            return;
        }
        if (key == Key::Ctrl || (modifiers & CtrlHeld))
            m_game.dialogs().beep();
        // A lure still at the rod right after the cast goes on to the reel: Left now takes it back.
        if (!t.lureVisible)
            return;
    }
    reelBranch(key);
}

void TrollingGame::reelBranch(Key key)
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;

    // The bonus lengthens each crank: a smoking angler and the strength names wind faster.
    int bonus = t.rookiVisible ? kCigaretteBonus : 0;
    if (Settings(m_game).strongArms())
        bonus += kStrongBonus;

    // Near the boat, keys lift the lure instead of cranking it.
    if (t.lureLeft < kNearBoat) {
        t.gaugeVisible = false;
        boatBranch(key);
        return;
    }
    // Cranking needs Left and Right in turn: Right counts after a cast or a Left crank (asento 1),
    // and Left after a Right crank (asento 4). A repeated key goes to boatBranch.
    const bool crank = (key == Key::Left && t.asento == 4) || (key == Key::Right && t.asento == 1);
    if (!crank) {
        boatBranch(key);
        return;
    }
    // With vir 10 and a smoking angler, for example, each crank brings the lure 40 closer.
    t.lureLeft = whole(t.lureLeft) - s.vir - bonus;
    t.asento = key == Key::Left ? 1 : 4;
    t.anglerPicture = t.asento;

    // Over the far shore the lure only slides back.
    if (overFarShore())
        return;
    // Each animation tick the fight adds its fight value back to the bar, so cranking too fast
    // drives the bar under the line's breaking point.
    if (t.fishOn)
        t.bar = t.bar - t.fightValue * 2.2;
    if (t.gaugeVisible) {
        // Normally a crank lifts the lure by 25 less the weight's tag; with syvyysTag 1 it dives
        // by 25 plus the tag instead, and dives no further once the depth reaches 860.
        if (t.syvyysTag != 1 && t.depth > 0)
            t.depth = t.depth - 25 + t.painoTag;
        else if (t.syvyysTag == 1 && t.depth < 860)
            t.depth = t.depth + 25 + t.painoTag;
    }
    // Close in, no bite is drawn and idleTicks keeps counting.
    if (t.lureLeft < kBiteFree)
        return;
    t.idleTicks = 0;
    reelStepDraw();
}

void TrollingGame::boatBranch(Key key)
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    const bool nearBoat = t.lureLeft < kNearBoat;

    // Each press lifts the lure by 0.4 * vir (4 at vir 10) and pins it to the home column with the
    // gauge off.
    if ((key == Key::Left || key == Key::Right) && nearBoat && t.lureTop > kInWater) {
        t.lureTop = t.lureTop - 0.4 * s.vir;
        t.asento = key == Key::Left ? 1 : 4;
        t.anglerPicture = t.asento;
        t.gaugeVisible = false;
        t.depth = 0;
        t.lureLeft = kHomeLeft;
    }
    const bool lifted = t.lureTop < kLifted && t.lureLeft < kNearBoat;
    // A lifted lure with nothing on ends the retrieve; with a fish on, Ctrl lands it.
    if (!t.fishVisible && lifted) {
        retrieveEnd();
        return;
    }
    if (key == Key::Ctrl && lifted) {
        land();
        return;
    }
    if (t.lureLeft < kNearBoat && t.lureTop > kStrainDepth && t.fishVisible && t.fightValue > 0)
        t.anglerPicture = 5;
}

void TrollingGame::land()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    // The net counts as owned once it is no longer on sale.
    const bool net = !s.sale(Item::Haavi);
    if (net)
        t.netVisible = true;
    int r = m_game.rnd().draw(4, 1);
    if (net)
        r += 3;
    // With the net a landing never fails; bare-handed one fish in four slips away.
    if (!net && r == 4) {
        m_game.dialogs().message(kFishSlipped);
        // Unlike retrieveEnd, this path neither wears the bait nor records a catch, and it leaves
        // pakkiVisible and the bar as they were.
        t.flying = false;
        t.barMode = BarMode::Rest;
        t.lureVisible = false;
        t.fishVisible = false;
        return;
    }
    retrieveEnd();
}

// --- the catch ------------------------------------------------------------------------------

void TrollingGame::recordCatch()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    Rnd &rnd = m_game.rnd();

    t.listaVisible = true;
    t.landingSpecies.clear();
    t.voima = 0;

    if (t.fishClass == TrollingState::kBriefcase) {
        t.landingSpecies = QString::fromUtf8(kBriefcaseClass.species);
        t.voima = 0;
        static const int kMoney[] = {50, 100, 200, 300, 500};
        // Only draws of 1 to 5 have a prize; a 5 pays 500 mk.
        const int m = rnd.draw(6, 1);
        if (m <= 5) {
            m_game.dialogs().message(briefcaseMoney(kMoney[m - 1]));
            s.raha = whole(s.raha) + kMoney[m - 1];
        } else {
            m_game.dialogs().message(kEmptyBriefcase);
        }
    } else if (const FishClass *fc = fishClass(t.fishClass)) {
        t.landingSpecies = QString::fromUtf8(fc->species);
        t.voima = fc->baseGrams + rnd.draw(fc->spanGrams, 0);
    }

    if (t.landingSpecies.isEmpty())
        return;
    // For example, the line reads "Hauki - 1530g".
    t.lista << t.landingSpecies + QStringLiteral(" - ") + numberToText(t.voima) + QStringLiteral("g");
    t.kilo = whole(t.kilo) + whole(t.voima);

    const double kg = t.voima / 1000.0;
    // Only a strictly heavier fish replaces the biggest one, so on a tie the earlier catch keeps
    // the title.
    if (t.isoinTag < kg) {
        t.isoin = t.landingSpecies;
        t.isoinTag = kg;
    }
    const FishClass *fc = fishClass(t.fishClass);
    if (fc && fc->recordRow >= 0)
        Records(m_game).updateSpecies(fc->recordRow, kg, s.nimi);
}

// --- bites ----------------------------------------------------------------------------------

void TrollingGame::writeClass(int c)
{
    TrollingState &t = m_game.state.trolling;
    // Past the table the fish is the biggest allowed one, the fish limit's 20 or the table's end.
    const int cap = m_game.state.rajaValue ? kLimitedCap : kClassCount;
    c = std::min(c, cap);
    // A class below 1 matches no row and leaves the previous class and fight value in place.
    if (const FishClass *fc = fishClass(c)) {
        t.fishClass = c;
        t.fightValue = fc->fightValue;
    }
}

void TrollingGame::reelStepDraw()
{
    TrollingState &t = m_game.state.trolling;
    Rnd &rnd = m_game.rnd();
    const Holder bait = baitOnLure();
    const bool divingAtSea = t.syvyysTag == 1 && atSea();
    const int d = t.depth;

    // A bite needs s below 1. The base draw loses 3 per vieheTag, is raised by a float or close
    // water, and is lowered by bait, depth and diving at sea.
    int s = rnd.draw(9000, 0) - 3 * t.vieheTag;
    if (t.paino == Item::Heittokoho)
        s += 2000;
    if (bait == Item::Vihertahna)
        s -= 40;
    else if (bait == Item::Sinitahna)
        s -= 25;
    else if (bait == Item::Matopurkki)
        s -= 30;
    else if (bait == Item::Toukkapurkki)
        s -= 20;
    if (divingAtSea)
        s -= 100;
    // The depth steps add up: a depth of 500 takes off 100 + 80 + 40 = 220.
    if (d < 150)
        s -= 120;
    if (d > 149)
        s -= 100;
    if (d > 299)
        s -= 80;
    if (d > 449)
        s -= 40;
    if (d > 599)
        s -= 20;
    if (d >= 750 && d < 800)
        s -= 10;
    if (t.lureLeft < kCloseWater)
        s += 100;
    // A fish already hooked or at the boat stops the draw before any class is chosen.
    if (t.fishOn || t.fishVisible)
        return;

    // The class starts at floor(pituusTag * rnd.next()) + 1 and grows with bait, far water and
    // depth, so deep lures reach higher classes.
    int c = toInt(t.pituusTag * rnd.next()) + 1;
    if (bait == Item::Punatahna)
        c += 2;
    else if (bait == Item::Sinitahna || bait == Item::Toukkapurkki)
        c += 1;
    if (t.farShoreVisible && t.lureLeft > t.farShoreLeft)
        c += 1;
    if (divingAtSea)
        c -= rnd.draw(2, 0);
    if (d > 299)
        c += rnd.draw(2, 0);
    if (d > 449)
        c += 1 + rnd.draw(2, 0);
    if (d > 599)
        c += rnd.draw(3, 0);
    if (d > 749)
        c += 1 + rnd.draw(3, 0);

    // writeClass runs whether or not s made a bite, so the class always follows the latest draw.
    if (s < 1) {
        t.fishOn = true;
        t.gaugeVisible = false;
    }
    writeClass(c);
}

void TrollingGame::floatDraw()
{
    GameState &gs = m_game.state;
    TrollingState &t = gs.trolling;
    Rnd &rnd = m_game.rnd();

    const int setting = gs.box.saato;
    // A saato of 3 sets about 450, spread by draw(40, 0) - 20; a saato of 0 keeps the float at the
    // surface.
    t.depth = setting == 0 ? 0 : 150 * setting + rnd.draw(40, 0) - 20;

    // The depth is set even when no bite can be drawn, so the gauge always follows the saato
    // setting.
    if (t.fishOn || t.fishVisible || t.lureLeft < kBiteFree || overFarShore())
        return;
    t.idleTicks = 0;

    const Holder bait = baitOnLure();
    const int d = t.depth;
    // The base here is 5500 against a reel step's 9000, so bites below 1 come more easily than
    // when reeling; open sea adds 1000.
    int s = rnd.draw(5500, 0) - 3 * t.vieheTag;
    if (t.viehe == Item::Ongenkoukku)
        s -= 300;
    if (atSea())
        s += 1000;
    if (d < 150)
        s -= 120;
    if (d > 149)
        s -= 100;
    if (d > 299)
        s -= 80;
    if (d > 449)
        s -= 40;
    if (d > 599)
        s -= 20;
    if (d > 749)
        s -= 10;
    if (bait == Item::Vihertahna)
        s -= 50;
    else if (bait == Item::Sinitahna)
        s -= 35;
    else if (bait == Item::Matopurkki)
        s = s - 40 + rnd.draw(15, 0);
    else if (bait == Item::Toukkapurkki)
        s = s - 20 + rnd.draw(15, 0);

    int c = toInt(t.pituusTag * rnd.next()) + 1;
    if (bait == Item::Punatahna)
        c += 2;
    else if (bait == Item::Sinitahna)
        c += 1;
    else if (bait == Item::Toukkapurkki)
        c += 1 + rnd.draw(2, 0);
    if (t.farShoreVisible && t.lureLeft > t.farShoreLeft)
        c += 1;
    // Rapids add draw(4, 0) classes.
    if (t.water == Water::Rapids)
        c += rnd.draw(4, 0);
    if (d > 299)
        c += rnd.draw(2, 0);
    if (d > 449)
        c += rnd.draw(3, 0);
    if (d > 599)
        c += 1 + rnd.draw(2, 0);
    if (d > 749)
        c += 1 + rnd.draw(3, 0);

    if (s < 1) {
        t.fishOn = true;
        t.gaugeVisible = false;
    }
    writeClass(c);
}

// --- the clock ------------------------------------------------------------------------------

void TrollingGame::clockTick()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    if (!t.timersRunning)
        return;
    Rnd &rnd = m_game.rnd();

    --t.aika;
    if (t.aika < 1) {
        endCompetition();
        return;
    }
    // Each tick, r leads to at most one of three things: speech, a cigarette, or the hide, grumble
    // and briefcase checks.
    int r = rnd.draw(160, 1);
    if (Settings(m_game).eternalCigarettes())
        t.rookiVisible = true;

    if (r < 7 && !t.rookiVisible) {
        t.sanoo.clear();
        const int i = rnd.draw(int(s.puhe.size()), 0);
        // The index is checked against the list size, so an empty phrase list gives no speech.
        if (i < s.puhe.size()) {
            s.phraseEditor.selected = i;
            t.sanoo = s.puhe[i];
        }
        if (!t.sanoo.isEmpty())
            t.bubbleVisible = true;
        return;
    }

    bool lit = false;
    if (r >= 6 && r <= 9 && s.box.at(Slot::P6) == Item::Savukeaski) {
        lightCigarette(6);
        lit = true;
    } else if (r >= 10 && r <= 14 && s.box.at(Slot::P7) == Item::Savukeaski) {
        lightCigarette(7);
        lit = true;
    }
    if (!lit) {
        // A bubble stays up until a tick draws r above 30.
        if (r > 30)
            t.bubbleVisible = false;
        if (r > 150)
            t.rookiVisible = false;
        if (r > 158)
            grumble();
        // The briefcase bites on r == 100 only while a lure waits in the water with nothing
        // hooked.
        if (r == 100 && t.gaugeVisible && !t.fishOn) {
            // Something heavy and square on the hook.
            t.fishOn = true;
            t.gaugeVisible = false;
            t.fightValue = kBriefcaseClass.fightValue;
            t.fishClass = TrollingState::kBriefcase;
        }
    }

    // A float redraws its depth and bite on the clock tick rather than on reel steps.
    if (t.gaugeVisible && t.paino == Item::Heittokoho)
        floatDraw();
}

void TrollingGame::lightCigarette(int slot)
{
    TackleBoxState &box = m_game.state.box;
    const Slot p = slot == 6 ? Slot::P6 : Slot::P7;
    m_game.state.trolling.rookiVisible = true;
    // The last cigarette empties the pack, as when the player takes one from the box.
    if (--box.uses(p) < 1)
        box.at(p).reset();
    grumble();
}

void TrollingGame::grumble()
{
    const GameState &s = m_game.state;
    if (!s.aanet)
        return;
    Rnd &rnd = m_game.rnd();
    Sound &sound = m_game.sound();
    // g picks one of six clips; a g of 5 then chooses among three more.
    const int g = rnd.draw(6, 1);
    const int h = rnd.draw(3, 1);
    if (s.trolling.rookiVisible && h == 1)
        sound.effect(QStringLiteral("tupakin.wav"));
    switch (g) {
    case 1: sound.effect(QStringLiteral("terva.wav")); break;
    case 2: sound.effect(QStringLiteral("yskä.wav")); break;
    case 3: sound.effect(QStringLiteral("meinaakko.wav")); break;
    case 4: sound.effect(QStringLiteral("kalevi.wav")); break;
    case 5: {
        static const char *const kFive[] = {"pieru.wav", "kalasoppa.wav", "peräkärry.wav"};
        sound.effect(QString::fromUtf8(kFive[rnd.draw(3, 1) - 1]));
        break;
    }
    default: sound.effect(QStringLiteral("simona.wav")); break;
    }
}

void TrollingGame::endCompetition()
{
    GameState &s = m_game.state;
    s.trolling.timersRunning = false;
    // When trollingOver is set, it takes over the switch to the next screen.
    if (m_game.trollingOver) {
        m_game.trollingOver();
        return;
    }
    s.hubVisible = true;
    s.trollingVisible = false;
    s.tackleBoxVisible = false;
}

// --- the animation timer --------------------------------------------------------------------

void TrollingGame::animationTick()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    if (!t.timersRunning)
        return;

    // In the air or at the rod, the angler's pose follows the cast bar: above 1999 is pose 1, 1001
    // to 1999 is pose 2, and 1 to 999 is pose 3.
    if (t.lureTop < kAirLine && !t.fishVisible) {
        if (t.bar > 1999)
            t.asento = 1;
        if (t.bar > 1000 && t.bar < 2000)
            t.asento = 2;
        if (t.bar > 0 && t.bar < 1000)
            t.asento = 3;
    }
    t.anglerPicture = t.asento;

    // speedY falls by 4 each tick, and by 11 more once speedX has run out, so every cast arcs down
    // toward the water line.
    if (t.barMode == BarMode::Cast) {
        t.speedY -= 4;
        if (t.speedX > 0)
            t.speedX -= 2;
        if (t.speedX < 1)
            t.speedY -= 11;
    }

    // A lure low enough over the far shore snags unless it is a weed lure.
    if (t.lureTop > kSnagHeight && overFarShore() && !weedLure()) {
        lureLost();
        return;
    }
    // A hooked fish pulls the lure out by its fight value each tick.
    if (t.fishOn)
        t.lureLeft = whole(t.lureLeft) + t.fightValue;
    // castLength is counted in thousands, so a castLength of 6 frees the fish once the lure is
    // past 6000.
    if (t.fishOn && t.lureLeft > 1000.0 * t.castLength) {
        // It got away with a bite of the bait.
        t.fishOn = false;
        t.fightValue = 0;
        baitWear();
        t.gaugeVisible = true;
        return;
    }
    // Once pulled inside 1260, the fish shows at the boat and then follows the lure 10 below it.
    if (t.fishOn && t.lureLeft < kFishArrives) {
        t.fishOn = false;
        t.fishVisible = true;
    }
    if (t.fishVisible) {
        t.fishTop = t.lureTop + 10;
        t.fishLeft = t.lureLeft;
    }

    // An untended lure sinks 10 plus the weight's tag each tick; with syvyysTag 1 it rises 10 less
    // the tag instead, and a float's depth comes from floatDraw.
    if (t.gaugeVisible && !t.fishOn && t.syvyysTag != 1 && t.paino != Item::Heittokoho)
        t.depth = t.depth + 10 + t.painoTag;
    if (t.syvyysTag == 1 && !t.fishOn && t.depth > 0 && t.gaugeVisible)
        t.depth = t.depth - (10 - t.painoTag);
    // Sinking past the gauge height loses the lure, except for weed lures.
    if (t.depth > t.gaugeHeight && t.gaugeVisible && !t.fishOn && !weedLure()) {
        lureLost();
        return;
    }
    // Right after a key resets idleTicks, a depth past the bottom is pulled back up to it.
    if (t.idleTicks == 0 && t.depth > t.gaugeHeight)
        t.depth = t.gaugeHeight;

    // The fight raises the bar by its fight value each tick, while cranks lower it.
    if (t.fishOn)
        t.bar = whole(t.bar) + t.fightValue;
    // A bar below the line's breaking point means the line snapped, taking the lure with it.
    if (t.fishOn && t.bar < breakingPoint(s.siima1Tag)) {
        t.fishOn = false;
        lureLost();
        return;
    }
    if (t.fishOn && t.bar > kTensionCap)
        t.bar = kTensionCap;

    // A lure on the far shore lies on land: whatever it sank this tick, it is at the surface.
    if (overFarShore())
        t.depth = 0;
    // The strain picture grows with the fight: below 40 shows 5, 40 to 59 shows 6, and 60 or more
    // shows 7.
    if (t.fishOn)
        t.anglerPicture = t.fightValue < 40 ? 5 : t.fightValue < 60 ? 6 : 7;

    ++t.idleTicks;

    if (t.barMode == BarMode::Charging)
        t.bar -= 150;
    // Charging on in pose 3 pushes the bar below 0, which drops the wind-up, so Left must start
    // again.
    if (t.bar < 0 && t.asento == 3) {
        // Wound up past the end: the wind-up is lost.
        t.bar = kBarReset;
        t.barMode = BarMode::Rest;
    }
    if (t.barMode == BarMode::Cast && t.flying) {
        t.lureLeft += t.speedX;
        t.lureTop -= t.speedY;
    }
    // At splashdown the lure stops at the water line and castLength records the throw: lureLeft
    // 5080 gives floor(4000 * 0.0015) = 6.
    if (t.lureTop > kWaterLine) {
        t.lureTop = kWaterLine;
        t.flying = false;
        t.castLength = toInt((t.lureLeft - 1080) * 0.0015);
        t.idleTicks = 0;
        t.gaugeVisible = true;
        // The depth readout shows only with luotainTag 1.
        t.depthVisible = s.luotainTag == 1;
        // A lure landing over the far shore makes no splash sound.
        if (!overFarShore())
            m_game.sound().effect(QStringLiteral("blumps.wav"));
    }
}

// --- buttons and clicks ---------------------------------------------------------------------

void TrollingGame::pressPakki()
{
    GameState &s = m_game.state;
    // The box opens only while the pakki button is shown; casting hides it until the lure is back
    // or lost.
    if (!s.trolling.pakkiVisible)
        return;
    s.tackleBoxVisible = true;
    TackleBox(m_game).bringToFront();
}

void TrollingGame::pressSaalis()
{
    m_game.state.trolling.listaVisible = true;
}

void TrollingGame::pressPois()
{
    TrollingState &t = m_game.state.trolling;
    // After the end it would only change the clock the results are shown beside.
    if (t.timersRunning)
        t.aika = 1;
}

void TrollingGame::clickScene()
{
    GameState &s = m_game.state;
    s.trolling.listaVisible = false;
    // A click anywhere on the scene closes the catch list and clears box.saatoVisible.
    s.box.saatoVisible = false;
}

void TrollingGame::clickFish()
{
    TrollingState &t = m_game.state.trolling;
    // Each click flips the doubled fish; any key clears it again.
    t.fishDouble = !t.fishDouble;
}
