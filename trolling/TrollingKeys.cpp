#include "trolling/TrollingGame.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "core/Game.h"
#include "hub/Settings.h"
#include "trolling/SceneGeometry.h"

#include <algorithm>


// The keys of the scene: charging and casting, reeling, lifting at the boat and landing.

using namespace SceneGeometry;

const QString TrollingGame::kNoLure = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Laita ensin uistin perustimeen!"));
const QString TrollingGame::kFishSlipped = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Kala lipesi otteestasi vahingossa!!"));

namespace {
constexpr double kOvercharged = 480;
constexpr int kCigaretteBonus = 30;   // a smoking angler reels a longer step
constexpr int kStrongBonus = 100;     // the strength names' reel and cast bonus
constexpr int kSmokeCastBonus = 20;
} // namespace

void TrollingGame::key(Key key, unsigned modifiers)
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    // Once the clock has run out the results lie over the scene and play is over.
    if (!t.timersRunning)
        return;

    t.netVisible = false;
    t.fishDouble = false;
    s.tackleBoxVisible = false;
    t.listaVisible = false;
    if (!t.painoVisible)
        t.painoTag = 0;
    if (!t.viehe) {
        m_game.dialogs().message(kNoLure);
        return;
    }

    const bool inWater = t.lureVisible && !t.flying;
    if (!inWater) {
        if (t.lureLeft > kCastBlocked)
            return;
        if (key == Key::Left) {
            t.idleTicks = 0;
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
            if (t.bar < kOvercharged) {
                // Wound up too far: a short, high lob, whatever the reel or the angler.
                t.voima = whole(t.bar + 1700);
                t.speedY = toInt(t.voima * 0.05);
                t.speedX = toInt(t.voima * 0.03);
            } else {
                t.voima = whole(2280 - whole(t.bar)) + 5 * s.vir;
                if (t.rookiVisible)
                    t.voima = whole(t.voima) + kSmokeCastBonus;
                if (Settings(m_game).strongArms())
                    t.voima = whole(t.voima) + kStrongBonus;
                t.speedY = toInt(t.voima * 0.04);
                t.speedX = toInt(t.voima * 0.1);
            }
            t.bar = kBarReset;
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

    if (t.lureLeft < kNearBoat) {
        t.gaugeVisible = false;
        boatBranch(key);
        return;
    }
    const bool crank = (key == Key::Left && t.asento == 4) || (key == Key::Right && t.asento == 1);
    if (!crank) {
        boatBranch(key);
        return;
    }
    t.lureLeft = whole(t.lureLeft) - s.vir - bonus;
    t.asento = key == Key::Left ? 1 : 4;
    t.anglerPicture = t.asento;
    // A practice round tells the player afterwards how fast he cranked.
    if (t.practice)
        t.cranks.crank(1000 / std::max(1, t.animationIntervalMs));

    // Over the far shore the lure only slides back.
    if (overFarShore())
        return;
    if (t.fishOn) {
        const double before = t.bar;
        t.bar = t.bar - t.fightValue * 2.2;
        // The tension came near the line's breaking point: the player had better let it rest.
        const double warning = breakingPoint(s.siima1Tag) + kStrainWarning;
        if (before >= warning && t.bar < warning)
            t.cue.raise(Cue::LineStrained);
    }
    if (t.gaugeVisible) {
        if (t.syvyysTag != 1 && t.depth > 0)
            t.depth = t.depth - 25 + t.painoTag;
        else if (t.syvyysTag == 1 && t.depth < 860)
            t.depth = t.depth + 25 + t.painoTag;
    }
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

    if ((key == Key::Left || key == Key::Right) && nearBoat && t.lureTop > kInWater) {
        t.lureTop = t.lureTop - 0.4 * s.vir;
        t.asento = key == Key::Left ? 1 : 4;
        t.anglerPicture = t.asento;
        t.gaugeVisible = false;
        t.depth = 0;
        t.lureLeft = kHomeLeft;
    }
    const bool lifted = t.lureTop < kLifted && t.lureLeft < kNearBoat;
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
    const bool net = !s.sale(Item::Haavi);
    if (net)
        t.netVisible = true;
    int r = m_game.rnd().draw(4, 1);
    if (net)
        r += 3;
    // With the net a landing never fails; bare-handed one fish in four slips away.
    if (!net && r == 4) {
        m_game.dialogs().message(kFishSlipped);
        t.flying = false;
        t.barMode = BarMode::Rest;
        t.lureVisible = false;
        t.fishVisible = false;
        return;
    }
    retrieveEnd();
}
