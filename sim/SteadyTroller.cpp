/*
 * Plays a trolling competition at a fixed key rhythm. Each animation tick advances the game, and
 * every ticksPerKey-th tick arms one key just after it; act spends that key on a single decision.
 * m_step carries over from one competition to the next, so begin keys at once only when the rhythm
 * falls on the start. Cast lengths come from roll, the player's own dice.
 */
#include "SteadyTroller.h"

#include "gear/TackleBox.h"

#include <limits>

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

void SteadyTroller::begin()
{
    m_nextKey = m_step % ticksPerKey == 0 ? 0 : kNever;
}

void SteadyTroller::animationTick()
{
    TrollingGame(m_game).animationTick();
    ++m_step;
    // The key comes right after the tick (and the clock's tick that falls on it), before the next.
    if (m_step % ticksPerKey == 0)
        m_nextKey = m_now + 0.5;
}

void SteadyTroller::clockTick() { TrollingGame(m_game).clockTick(); }

void SteadyTroller::press(Key k) { TrollingGame(m_game).key(k); }

// The seed is never zero, so xorshift never sticks there; roll(500, 2000) takes the seed mod 1501,
// covering both ends.
int SteadyTroller::roll(int lo, int hi)
{
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    return lo + int(m_seed % std::uint32_t(hi - lo + 1));
}

void SteadyTroller::rig()
{
    GameState &s = m_game.state;
    TrollingGame(m_game).pressPakki();
    // Only the first stocked slot in kLureSlots order is rigged, one per call.
    for (Slot slot : kLureSlots) {
        if (s.box.at(slot)) {
            TackleBox(m_game).click(slot);
            ++rigs;
            return;
        }
    }
}

void SteadyTroller::act()
{
    // Disarmed first, so each act presses at most one key until the rhythm re-arms it.
    m_nextKey = kNever;
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    if (!t.viehe) {
        if (t.pakkiVisible)
            rig();
        return;
    }
    if (!t.lureVisible) {
        // Left starts charging with a fresh target; Right casts once the bar is at or below it.
        if (t.barMode != BarMode::Charging) {
            // A brook's far shore is close: cast gently there.
            m_target = t.farShoreVisible && t.farShoreLeft < 6000 ? roll(1900, 2250)
                     : t.farShoreVisible                            ? roll(1200, 2100)
                                                                    : roll(500, 2000);
            press(Key::Left);
        } else if (t.bar <= m_target) {
            press(Key::Right);
            ++casts;
        }
        return;
    }
    if (t.flying)
        return;
    // Near the boat, Ctrl lifts a shown fish once lureTop is under 1850; otherwise reeling goes
    // on.
    if (t.lureLeft < 1250) {
        if (t.fishVisible && t.lureTop < 1850)
            press(Key::Ctrl);
        else
            press(t.asento == 1 ? Key::Right : Key::Left);
        return;
    }
    // Give the line a moment when it is close to breaking.
    if (t.fishOn && t.bar < 900)
        return;
    press(t.asento == 1 ? Key::Right : Key::Left);
}
