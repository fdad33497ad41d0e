#pragma once
// A simple player for whole trolling competitions without a window: it charges and casts, reels
// with alternating keys, lets the tension recover, lifts and lands with Ctrl, and rigs a new lure
// from the tackle box when the line is bare. Used by the benchmark and by the test that plays a
// whole competition; its own choices come from its own generator, never from the game's.
#include "core/Game.h"
#include "gear/TackleBox.h"
#include "trolling/TrollingGame.h"

#include <cstdint>

class TrollingBot
{
public:
    explicit TrollingBot(Game &game, std::uint32_t seed = 1) : m_game(game), m_seed(seed ? seed : 1) {}

    // A key now and then, as a quick player would press them.
    int ticksPerKey = 3;

    int casts = 0;
    int rigs = 0;

    // Plays one animation tick: maybe a key first, then the tick; every `ticksPerClock` ticks the
    // clock ticks too. Returns false once the competition's timers have stopped.
    bool step(int ticksPerClock)
    {
        TrollingState &t = m_game.state.trolling;
        if (!t.timersRunning)
            return false;
        if (m_tick % ticksPerKey == 0)
            act();
        TrollingGame(m_game).animationTick();
        ++m_tick;
        if (m_tick % ticksPerClock == 0)
            TrollingGame(m_game).clockTick();
        return t.timersRunning;
    }

    // Plays until the clock stops; returns the animation ticks played.
    long long playCompetition(int ticksPerClock)
    {
        const long long before = m_tick;
        while (step(ticksPerClock)) {
        }
        return m_tick - before;
    }

private:
    using Key = TrollingGame::Key;

    void press(Key k) { TrollingGame(m_game).key(k); }

    // xorshift32: the bot's own dice.
    int roll(int lo, int hi)
    {
        m_seed ^= m_seed << 13;
        m_seed ^= m_seed >> 17;
        m_seed ^= m_seed << 5;
        return lo + int(m_seed % std::uint32_t(hi - lo + 1));
    }

    void rig()
    {
        GameState &s = m_game.state;
        TrollingGame(m_game).pressPakki();
        for (Slot slot : kLureSlots) {
            if (s.box.at(slot)) {
                TackleBox(m_game).click(slot);
                ++rigs;
                return;
            }
        }
    }

    void act()
    {
        GameState &s = m_game.state;
        TrollingState &t = s.trolling;
        if (!t.viehe) {
            if (t.pakkiVisible)
                rig();
            return;
        }
        if (!t.lureVisible) {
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

    Game &m_game;
    std::uint32_t m_seed;
    long long m_tick = 0;
    int m_target = 1500;
};
