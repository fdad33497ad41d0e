#include "trolling/TrollingGame.h"

#include "common/Numbers.h"
#include "core/Game.h"
#include "trolling/SceneGeometry.h"

// The animation tick: everything that moves between key presses. Each tick is one pass through
// the steps in order; a step that loses the lure or lets the fish go ends the tick.

using namespace SceneGeometry;

namespace {
constexpr double kTensionCap = 2400;
} // namespace

// Where the line gives: the bar's Left below this, by the owned line; no line never breaks.
double TrollingGame::breakingPoint(int siima1Tag)
{
    switch (siima1Tag) {
    case 3: return 1;
    case 2: return 300;
    case 1: return 500;
    default: return -1e300;
    }
}

void TrollingGame::animationTick()
{
    TrollingState &t = m_game.state.trolling;
    if (!t.timersRunning)
        return;
    if (t.practice)
        t.cranks.tick(t.lureVisible && !t.flying);

    poseFromTheBar();
    flightSpeeds();
    if (farShoreSnag())
        return;
    if (fishPull())
        return;
    if (sinkingAndRising())
        return;
    if (tension())
        return;
    lyingOnTheFarShore();
    strain();
    ++t.idleTicks;
    windUp();
    flight();
    splash();
}

void TrollingGame::poseFromTheBar()
{
    TrollingState &t = m_game.state.trolling;
    if (t.lureTop < kAirLine && !t.fishVisible) {
        if (t.bar > 1999)
            t.asento = 1;
        if (t.bar > 1000 && t.bar < 2000)
            t.asento = 2;
        if (t.bar > 0 && t.bar < 1000)
            t.asento = 3;
    }
    t.anglerPicture = t.asento;
}

void TrollingGame::flightSpeeds()
{
    TrollingState &t = m_game.state.trolling;
    if (t.barMode == BarMode::Cast) {
        t.speedY -= 4;
        if (t.speedX > 0)
            t.speedX -= 2;
        if (t.speedX < 1)
            t.speedY -= 11;
    }
}

bool TrollingGame::farShoreSnag()
{
    const TrollingState &t = m_game.state.trolling;
    if (t.lureTop > kSnagHeight && overFarShore() && !weedLure()) {
        lureLost(Cue::FarBank);
        return true;
    }
    return false;
}

bool TrollingGame::fishPull()
{
    TrollingState &t = m_game.state.trolling;
    if (t.fishOn)
        t.lureLeft = whole(t.lureLeft) + t.fightValue;
    if (t.fishOn && t.lureLeft > 1000.0 * t.castLength) {
        // It got away with a bite of the bait.
        t.fishOn = false;
        t.fightValue = 0;
        baitWear();
        t.gaugeVisible = true;
        t.cue.raise(Cue::Escaped);
        return true;
    }
    // It reached the boat, and hangs on the lure there.
    if (t.fishOn && t.lureLeft < kFishArrives) {
        t.fishOn = false;
        t.fishVisible = true;
        t.cue.raise(Cue::AtBoat);
    }
    if (t.fishVisible) {
        t.fishTop = t.lureTop + 10;
        t.fishLeft = t.lureLeft;
    }
    return false;
}

bool TrollingGame::sinkingAndRising()
{
    TrollingState &t = m_game.state.trolling;
    if (t.gaugeVisible && !t.fishOn && t.syvyysTag != 1 && t.paino != Item::Heittokoho)
        t.depth = t.depth + 10 + t.painoTag;
    if (t.syvyysTag == 1 && !t.fishOn && t.depth > 0 && t.gaugeVisible)
        t.depth = t.depth - (10 - t.painoTag);
    // Snagged on the bottom, or resting on it.
    if (t.depth > t.gaugeHeight && t.gaugeVisible && !t.fishOn && !weedLure()) {
        lureLost(Cue::Snagged);
        return true;
    }
    if (t.idleTicks == 0 && t.depth > t.gaugeHeight)
        t.depth = t.gaugeHeight;
    return false;
}

bool TrollingGame::tension()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    // The bar recovers by the fish's pull, until the line breaks or the bar reaches its cap.
    if (t.fishOn)
        t.bar = whole(t.bar) + t.fightValue;
    if (t.fishOn && t.bar < breakingPoint(s.siima1Tag)) {
        t.fishOn = false;
        lureLost(Cue::LineBroke);
        return true;
    }
    if (t.fishOn && t.bar > kTensionCap)
        t.bar = kTensionCap;
    return false;
}

void TrollingGame::lyingOnTheFarShore()
{
    // A lure on the far shore lies on land, at the surface, but only the tick right after a cast
    // or a splash (idle count 0) puts it there; later ticks let it sink as in the water.
    TrollingState &t = m_game.state.trolling;
    if (overFarShore() && t.idleTicks == 0)
        t.depth = 0;
}

void TrollingGame::strain()
{
    TrollingState &t = m_game.state.trolling;
    if (t.fishOn)
        t.anglerPicture = t.fightValue < 40 ? 5 : t.fightValue < 60 ? 6 : 7;
}

void TrollingGame::windUp()
{
    TrollingState &t = m_game.state.trolling;
    if (t.barMode == BarMode::Charging)
        t.bar -= 150;
    if (t.bar < 0 && t.asento == 3) {
        // Wound up past the end: the wind-up is lost.
        t.bar = kBarReset;
        t.barMode = BarMode::Rest;
    }
}

void TrollingGame::flight()
{
    TrollingState &t = m_game.state.trolling;
    if (t.barMode == BarMode::Cast && t.flying) {
        t.lureLeft += t.speedX;
        t.lureTop -= t.speedY;
    }
}

void TrollingGame::splash()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    if (t.lureTop > kWaterLine) {
        t.lureTop = kWaterLine;
        t.flying = false;
        t.castLength = toInt((t.lureLeft - 1080) * 0.0015);
        t.idleTicks = 0;
        t.gaugeVisible = true;
        t.depthVisible = s.luotainTag == 1;
        if (!overFarShore())
            m_game.sound().effect(QStringLiteral("blumps.wav"));
    }
}
