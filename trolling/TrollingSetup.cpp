#include "trolling/TrollingGame.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "core/Game.h"
#include "core/Locations.h"
#include "hub/Settings.h"
#include "trolling/SceneGeometry.h"


// The scene set up for a location at every competition start, the three resets the other steps
// share, and the questions about the scene they ask.

using namespace SceneGeometry;

namespace {
constexpr int kClockStart = 200;
} // namespace

Holder TrollingGame::baitOnLure() const
{
    const GameState &s = m_game.state;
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
    const Holder &v = m_game.state.trolling.viehe;
    return v == Item::Ahvenruohouistin || v == Item::Sinipunaruohouistin || v == Item::Varikasruohouistin;
}

bool TrollingGame::overFarShore() const
{
    const TrollingState &t = m_game.state.trolling;
    return t.farShoreVisible && t.lureLeft > t.farShoreLeft + kShoreMargin;
}

bool TrollingGame::atSea() const
{
    return !m_game.state.trolling.leftShoreVisible;
}

void TrollingGame::prepareScene()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    Rnd &rnd = m_game.rnd();

    s.trollingVisible = true;

    const TimerIntervals iv = timerIntervals(s.hidas);
    t.animationIntervalMs = iv.animationMs;
    t.clockIntervalMs = iv.clockMs;
    t.timersRunning = true;

    t.temperatureVisible = s.lampoTag == 1;

    t.caption = s.paikka;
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
    // The cast controls start at rest: a bar or a cast length left by the last competition's fight
    // would throw this competition's first cast short, long, or let every fish of it get away.
    t.bar = kBarAtStart;
    t.castLength = 0;
    t.listaVisible = false;
    t.lista.clear();
    // A fish left at the boat, the net or a word said when the last competition ended belong to
    // that competition, not to this one.
    t.fishVisible = false;
    t.fishDouble = false;
    t.netVisible = false;
    t.bubbleVisible = false;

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
        t.gaugeHeight = l->depthDrawn ? l->depthBase + rnd.draw(100, 1) : l->depthBase;
        t.water = l->water;
        if (l->boat) {
            t.boatVisible = true;
            t.boat = BoatPicture::Paatti;
        }
    }
    if (Settings(m_game).walksOnWater() || t.leftShoreVisible)
        t.boatVisible = false;

    const int a = rnd.draw(4, 1);
    const int b = rnd.draw(3, 1);
    if (t.leftShoreVisible && (a == 1 || a == 2)) {
        t.boatVisible = true;
        t.boat = a == 1 ? BoatPicture::Puska1 : BoatPicture::Puska2;
    }
    if (b == 1)
        t.backgroundVisible = true;
    int c[4];
    for (int &ci : c)
        ci = rnd.draw(2, 1);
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

void TrollingGame::lureLost(Cue why)
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    Rnd &rnd = m_game.rnd();
    t.cue.raise(why);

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
        // The line went too: none owned, all three back on sale. Said at once, not only when the
        // next competition refuses to start; a line lost before has nothing left to lose.
        if (s.siima1Tag != 0)
            t.cue.raise(Cue::LineLost);
        s.sale(Item::Normaalisiima) = true;
        s.sale(Item::Kestosiima) = true;
        s.sale(Item::Neonkestosiima) = true;
        s.siima1Tag = 0;
    }

    t.tahnaVisible = false;

    t.lureLeft = kHomeLeft;
    t.lureTop = kLostTop;
    t.bar = kBarReset;
    t.lureVisible = false;
    t.flying = false;
    t.fishOn = false;
    t.barMode = BarMode::Rest;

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
    if (t.tahnaVisible && t.tahnaPortions == 1)
        t.tahnaVisible = false;
    if (t.tahnaVisible && t.tahnaPortions == 2)
        t.tahnaPortions = 1;
}
