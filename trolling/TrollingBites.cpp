/*
 * Turns the lure's state into a bite chance and a fish size each time a draw runs. reelStepDraw
 * and floatDraw each build a score s and a class number c from the same kinds of input: a random
 * base, the lure tag, the bait on the lure, depth through depthHelp, and where the lure is. Both
 * then hand s and c to settleDraw. settleDraw alone hooks the fish, when the score falls below 1.
 * It also caps the class by the fish limit and stores that class and its fight value, looked up
 * through fishClass. floatDraw also sets the float's depth itself before it decides whether to
 * draw.
 */
#include "trolling/TrollingGame.h"

#include "common/Ports.h"
#include "core/Game.h"
#include "trolling/SceneGeometry.h"

#include <algorithm>
#include <limits>


// The fish table and the bite draws: the score and size class drawn on every reel step, and on the
// clock while float fishing.

using namespace SceneGeometry;

namespace {
// The species as the catch list and the results write them (marked wordings, shown translated).
const TrollingGame::FishClass kFish[] = {
    {5, QT_TRANSLATE_NOOP("Kuhamo", "Särki"), 10, 300, 0},
    {8, QT_TRANSLATE_NOOP("Kuhamo", "Ahven"), 50, 400, 2},
    {10, QT_TRANSLATE_NOOP("Kuhamo", "Siika"), 100, 500, 1},
    {15, QT_TRANSLATE_NOOP("Kuhamo", "Ahven"), 200, 600, 2},
    {20, QT_TRANSLATE_NOOP("Kuhamo", "Lahna"), 300, 800, 3},
    {25, QT_TRANSLATE_NOOP("Kuhamo", "Hauki"), 500, 1000, 9},
    {30, QT_TRANSLATE_NOOP("Kuhamo", "Harjus"), 700, 1200, 4},
    {35, QT_TRANSLATE_NOOP("Kuhamo", "Ahven"), 600, 1000, 2},
    {40, QT_TRANSLATE_NOOP("Kuhamo", "Lahna"), 900, 1400, 3},
    {45, QT_TRANSLATE_NOOP("Kuhamo", "Ankerias"), 900, 1600, 5},
    {50, QT_TRANSLATE_NOOP("Kuhamo", "Hauki"), 1200, 1700, 9},
    {52, QT_TRANSLATE_NOOP("Kuhamo", "Taimen"), 1500, 2000, 6},
    {55, QT_TRANSLATE_NOOP("Kuhamo", "Hauki"), 2000, 3000, 9},
    {58, QT_TRANSLATE_NOOP("Kuhamo", "JärviTaimen"), 3000, 4000, 7},
    {60, QT_TRANSLATE_NOOP("Kuhamo", "Made"), 4000, 5000, 8},
    {63, QT_TRANSLATE_NOOP("Kuhamo", "Hauki"), 5000, 6000, 9},
    {66, QT_TRANSLATE_NOOP("Kuhamo", "KirjoLohi"), 6000, 7000, 10},
    {70, QT_TRANSLATE_NOOP("Kuhamo", "Hauki"), 7000, 9000, 9},
    {73, QT_TRANSLATE_NOOP("Kuhamo", "MeriLohi"), 8000, 10000, 11},
    {76, QT_TRANSLATE_NOOP("Kuhamo", "MeriLohi"), 10000, 12000, 11},
    {79, QT_TRANSLATE_NOOP("Kuhamo", "Rausku"), 12000, 14000, 12},
    {81, QT_TRANSLATE_NOOP("Kuhamo", "Monni"), 15000, 17000, 13},
    {83, QT_TRANSLATE_NOOP("Kuhamo", "Barracuda"), 17000, 20000, 14},
    {85, QT_TRANSLATE_NOOP("Kuhamo", "MiekkaKala"), 20000, 25000, 15},
    {87, QT_TRANSLATE_NOOP("Kuhamo", "TonniKala"), 25000, 30000, 16},
    {87, QT_TRANSLATE_NOOP("Kuhamo", "Hai"), 30000, 35000, 17},
    {87, QT_TRANSLATE_NOOP("Kuhamo", "KänniKala"), 70000, 60000, -1},
};
// fishClass returns this entry only for TrollingState::kBriefcase, and it checks that value before
// the range check.
const TrollingGame::FishClass kBriefcaseClass = {5, QT_TRANSLATE_NOOP("Kuhamo", "Salkku"), 0, 0, -1};
// Class numbers are 1-based: class c is kFish[c - 1], so the valid range runs from 1 to 27.
constexpr int kClassCount = int(sizeof kFish / sizeof kFish[0]);
constexpr int kLimitedCap = 20;

// A bite comes easier the deeper the lure: the score drawn falls by every step whose band holds
// the depth (twips; `from` included, `below` not). A reeled lure and a float climb the same
// ladder but for its last step, which a reeled lure has only between 750 and 799 (a float hangs at
// 770 at most, so in play the two ladders never part).
struct DepthStep
{
    int from;
    int below;
    int reeled;
    int floated;
};
constexpr int kNoEnd = std::numeric_limits<int>::max();
constexpr DepthStep kDepthSteps[] = {
    // from                          below   reeled  floated
    {std::numeric_limits<int>::min(), 150,   120,    120},
    {150,                             kNoEnd, 100,   100},
    {300,                             kNoEnd, 80,    80},
    {450,                             kNoEnd, 40,    40},
    {600,                             kNoEnd, 20,    20},
    {750,                             800,    10,    0},
    {750,                             kNoEnd, 0,     10},
};

// Sums the help of every step whose band holds the depth. For example, a reeled lure at 500 meets
// the 150, 300 and 450 steps, for 100 + 80 + 40 = 220. At 800 the 750–799 step no longer matches,
// so a reeled lure gets 240 and a float gets 250.
int depthHelp(int depth, bool floated)
{
    int help = 0;
    for (const DepthStep &step : kDepthSteps) {
        if (depth >= step.from && depth < step.below)
            help += floated ? step.floated : step.reeled;
    }
    return help;
}
} // namespace

// Returns null for any number outside 1..kClassCount other than the briefcase, so callers must
// check the result.
const TrollingGame::FishClass *TrollingGame::fishClass(int c)
{
    if (c == TrollingState::kBriefcase)
        return &kBriefcaseClass;
    if (c < 1 || c > kClassCount)
        return nullptr;
    return &kFish[c - 1];
}

// The class is stored whether or not the score bites, so fishClass and fightValue follow the
// latest draw. A c that ends below 1 leaves the previous class in place, because fishClass returns
// null for it.
void TrollingGame::settleDraw(int score, int c)
{
    TrollingState &t = m_game.state.trolling;
    if (score < 1) {
        t.fishOn = true;
        t.gaugeVisible = false;
        t.cue.raise(Cue::Bite);
    }
    // Past the table the fish is the biggest allowed one, the fish limit's 20 or the table's end.
    const int cap = m_game.state.rajaValue ? kLimitedCap : kClassCount;
    // For example, with the limit on, a drawn 25 becomes 20.
    c = std::min(c, cap);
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

    // A lower score is better. Each bait, diving at sea and depth subtract from it, while a
    // Heittokoho weight adds 2000 and a lure nearer than kCloseWater adds 100.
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
    s -= depthHelp(d, false);
    if (t.lureLeft < kCloseWater)
        s += 100;
    // The score is built before this check, so when a fish is already on or showing, nothing is
    // stored.
    if (t.fishOn || t.fishVisible)
        return;

    // c starts in proportion to pituusTag, then climbs with the bait, the far shore and each depth
    // threshold. At 800 twips the depth alone adds two fixed steps plus four random ones.
    int c = toInt(t.pituusTag * rnd.next()) + 1;
    if (bait == Item::Punatahna)
        c += 2;
    else if (bait == Item::Sinitahna || bait == Item::Toukkapurkki)
        c += 1;
    if (t.farShoreVisible && t.lureLeft > t.farShoreLeft)
        c += 1;
    // Diving at sea can pull c below 1, in which case settleDraw keeps the old class.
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

    settleDraw(s, c);
}

void TrollingGame::floatDraw()
{
    GameState &gs = m_game.state;
    TrollingState &t = gs.trolling;
    Rnd &rnd = m_game.rnd();

    const int setting = gs.box.saato;
    // The depth is set even when no draw follows. For example, setting 3 gives 450 plus the random
    // term minus 20, and setting 0 gives a depth of 0.
    t.depth = setting == 0 ? 0 : 150 * setting + rnd.draw(40, 0) - 20;

    // A float closer than kBiteFree or over the far shore never bites. idleTicks is reset only
    // once a draw goes ahead.
    if (t.fishOn || t.fishVisible || t.lureLeft < kBiteFree || overFarShore())
        return;
    t.idleTicks = 0;

    const Holder bait = baitOnLure();
    const int d = t.depth;
    int s = rnd.draw(5500, 0) - 3 * t.vieheTag;
    if (t.viehe == Item::Ongenkoukku)
        s -= 300;
    // At sea a float's score is 1000 higher, which makes a bite less likely there.
    if (atSea())
        s += 1000;
    s -= depthHelp(d, true);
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
    // On rapids an extra random term widens the spread of classes.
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

    settleDraw(s, c);
}
