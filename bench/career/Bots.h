#pragma once
// Players for the two competition screens that act like people at the keys: a limited number of keys
// a second, a reaction time before they answer what happens on the screen, and a timing spread on
// every press. Time is counted in the screen's own ticks at the speed setting, so the same player is
// quick at "Etana" and slow at "Turbo!". Their choices come from their own dice, never from the
// game's generator, so a career draws from the game exactly what the rules draw.
#include "core/Game.h"
#include "core/Speed.h"
#include "gear/TackleBox.h"
#include "trolling/TrollingGame.h"
#include "competition/Spear.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The bots' dice: a small generator of their own (xorshift64*).
class BotDice
{
public:
    explicit BotDice(std::uint64_t seed) : m_state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double uniform()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return double((m_state * 0x2545F4914F6CDD1Dull) >> 11) / double(1ull << 53);
    }
    int between(int lo, int hi) { return lo + int(uniform() * (hi - lo + 1)); }
    // A normal deviate (Box-Muller), for timing errors.
    double normal()
    {
        const double u = std::max(uniform(), 1e-12);
        return std::sqrt(-2 * std::log(u)) * std::cos(6.283185307179586 * uniform());
    }

private:
    std::uint64_t m_state;
};

// How a player handles the keys.
struct Skill
{
    double keysPerSecond = 7;
    int reactionMs = 250;     // from something happening on the screen to the key that answers it
    int spreadMs = 60;        // standard deviation of each press's timing
    // How far the power bar is charged before the cast, as bar positions (2280 is no charge, 480
    // the last one before an overcharged lob). A cast aims at a position drawn between the two.
    int chargeFrom = 900;
    int chargeTo = 1900;
    bool careful = true;      // lets the line rest when it is close to breaking
};

// Plays a trolling competition from prepared scene to the clock's end.
class TrollingPlayer
{
public:
    TrollingPlayer(Game &game, const Skill &skill, std::uint64_t seed) : m_game(game), m_skill(skill), m_dice(seed) {}

    // Lures in the order the player likes them; the first of these in the box goes on the line.
    std::vector<Item> preferred;

    int casts = 0;
    int keys = 0;
    long long ticks = 0;

    // Plays until the competition's timers stop; returns the animation ticks played.
    long long play()
    {
        const Speed::Intervals iv = Speed::intervals(m_game.state.hidas);
        const int ticksPerClock = std::max(1, iv.clockMs / iv.animationMs);
        m_ms = iv.animationMs;
        m_now = 0;
        m_nextKey = 0;
        m_fishSince = m_tightSince = m_slackSince = -1;
        m_gentler = 0;
        m_castOut = false;
        const long long before = ticks;
        TrollingState &t = m_game.state.trolling;
        long long tick = 0;
        while (t.timersRunning) {
            observe();
            for (int presses = 0; presses < 4 && m_now >= m_nextKey && t.timersRunning; ++presses)
                if (!act())
                    break;
            TrollingGame(m_game).animationTick();
            ++tick;
            m_now += m_ms;
            if (tick % ticksPerClock == 0 && t.timersRunning)
                TrollingGame(m_game).clockTick();
        }
        ticks += tick;
        return ticks - before;
    }

private:
    using Key = TrollingGame::Key;

    double interval() { return 1000.0 / m_skill.keysPerSecond; }
    // The next press may come one interval later, give or take the player's timing.
    void pressed(double extra = 0)
    {
        ++keys;
        m_nextKey = m_now + std::max(double(m_ms) * 0.5, interval() + extra + m_dice.normal() * m_skill.spreadMs);
    }
    void press(Key k)
    {
        TrollingGame(m_game).key(k);
        pressed();
    }
    // The player has seen a condition for at least the reaction time.
    bool seen(double since) const { return since >= 0 && m_now - since >= m_skill.reactionMs; }

    void observe()
    {
        const TrollingState &t = m_game.state.trolling;
        const auto track = [this](bool on, double &since) {
            if (!on)
                since = -1;
            else if (since < 0)
                since = m_now;
        };
        track(t.fishVisible && t.lureTop < 1850, m_fishSince);
        track(t.fishOn && t.bar < 900, m_tightSince);
        track(!t.fishOn || t.bar > 1500, m_slackSince);
    }

    void rig()
    {
        GameState &s = m_game.state;
        TrollingGame(m_game).pressPakki();
        Slot chosen = Slot::P1;
        bool found = false;
        for (Item want : preferred) {
            for (Slot slot : kLureSlots)
                if (s.box.at(slot) == want) {
                    chosen = slot;
                    found = true;
                    break;
                }
            if (found)
                break;
        }
        if (!found)
            for (Slot slot : kLureSlots)
                if (s.box.at(slot)) {
                    chosen = slot;
                    found = true;
                    break;
                }
        if (found)
            TackleBox(m_game).click(chosen);
        // Opening the box and picking a lure takes a while.
        m_nextKey = m_now + 1500 + m_dice.normal() * m_skill.spreadMs;
    }

    // One decision; false when the player waits for something.
    bool act()
    {
        GameState &s = m_game.state;
        TrollingState &t = s.trolling;
        if (m_castOut && !t.viehe) {
            m_gentler += 400;
            m_castOut = false;
        }
        if (t.lureVisible && !t.flying && t.lureLeft < 1250)
            m_castOut = false;
        if (!t.viehe) {
            if (t.pakkiVisible && std::any_of(kLureSlots.begin(), kLureSlots.end(), [&s](Slot sl) { return bool(s.box.at(sl)); }))
                rig();
            else
                m_nextKey = m_now + 1000;
            return false;
        }
        if (!t.lureVisible) {
            if (t.barMode != BarMode::Charging) {
                // A cast that ended on the far shore teaches the player to cast more gently here.
                const int target = std::min(2280, m_dice.between(m_skill.chargeFrom, m_skill.chargeTo) + m_gentler);
                // The bar moves 150 a tick: the player lets go after as many ticks as it needs,
                // timed by feel.
                const double hold = std::max(0.0, (t.bar - target) / 150.0) * m_ms;
                press(Key::Left);
                m_nextKey = m_now + std::max(0.0, hold + m_dice.normal() * m_skill.spreadMs);
                m_charging = true;
            } else if (m_charging) {
                press(Key::Right);
                ++casts;
                m_charging = false;
                m_castOut = true;
                // The player watches the lure fly before reeling.
                m_nextKey = m_now + m_skill.reactionMs + std::abs(m_dice.normal()) * m_skill.spreadMs;
            } else {
                press(Key::Right);
            }
            return true;
        }
        if (t.flying)
            return false;
        if (t.lureLeft < 1250) {
            if (t.fishVisible && t.lureTop < 1850) {
                if (!seen(m_fishSince))
                    return false;
                press(Key::Ctrl);
            } else {
                press(t.asento == 1 ? Key::Right : Key::Left);
            }
            return true;
        }
        if (m_skill.careful && t.fishOn) {
            if (seen(m_tightSince))
                m_resting = true;
            if (m_resting) {
                if (!seen(m_slackSince))
                    return false;
                m_resting = false;
            }
        }
        // With the sonar the player sees a wobbler near the bottom and lets it rise before it snags.
        if (s.luotainTag == 1 && t.syvyysTag == 1 && !t.fishOn && t.gaugeVisible && t.depth > t.gaugeHeight - 120)
            return false;
        press(t.asento == 1 ? Key::Right : Key::Left);
        return true;
    }

    Game &m_game;
    Skill m_skill;
    BotDice m_dice;
    int m_ms = 20;
    double m_now = 0;
    double m_nextKey = 0;
    double m_fishSince = -1, m_tightSince = -1, m_slackSince = -1;
    bool m_charging = false;
    bool m_resting = false;
    bool m_castOut = false;   // a cast is out and has not come back near the boat yet
    int m_gentler = 0;        // how much less the player charges at this location
};

// Plays a spear competition from the hub's start to the clock's end: waits above the fish's way,
// thrusts when a fish will meet the head, pulls back with what it caught or at the bottom, and
// drops a stick of dynamite when several fish swim in the middle.
class SpearPlayer
{
public:
    SpearPlayer(Game &game, const Skill &skill, std::uint64_t seed) : m_game(game), m_skill(skill), m_dice(seed) {}

    bool useDynamite = true;
    int sticksUsed = 0;
    long long ticks = 0;

    long long play()
    {
        const Speed::Intervals iv = Speed::intervals(m_game.state.hidas);
        const int ticksPerClock = std::max(1, iv.clockMs / iv.animationMs);
        m_ms = iv.animationMs;
        m_now = 0;
        m_nextKey = 0;
        SpearGame spear(m_game);
        spear.playfieldClick();
        SpearState &sp = m_game.state.spear;
        long long tick = 0;
        while (sp.timersRunning) {
            for (int presses = 0; presses < 4 && m_now >= m_nextKey; ++presses)
                if (!act())
                    break;
            spear.spearTick();
            ++tick;
            m_now += m_ms;
            if (tick % ticksPerClock == 0)
                spear.clockTick();
        }
        ticks += tick;
        return tick;
    }

private:
    double interval() { return 1000.0 / m_skill.keysPerSecond; }
    void pressed() { m_nextKey = m_now + std::max(double(m_ms) * 0.5, interval() + m_dice.normal() * m_skill.spreadMs); }

    bool act()
    {
        SpearGame spear(m_game);
        SpearState &sp = m_game.state.spear;
        const QSize head = spear.headSize();
        // A hidden fish can hang on the spear too, and never comes up: only the shown ones count.
        bool onSpear = false;
        for (int i = 0; i < 6; ++i)
            onSpear = onSpear || (spear.shown(i) && sp.fish[size_t(i)].state == FishState::OnSpear);
        if (sp.motion != SpearMotion::Up) {
            // Pull back with a catch, or once the thrust has reached the bottom.
            if (onSpear || sp.shaftTop >= -700) {
                spear.key(SpearKey::Ctrl);
                pressed();
                return true;
            }
            return false;
        }
        if (sp.shaftTop > -2700 || onSpear)
            return false; // still rising with its catch

        // Dynamite when three fish or more swim in the blast's reach.
        if (useDynamite && sp.tntVisible && !sp.chargeVisible) {
            int inReach = 0;
            for (int i = 0; i < 6; ++i)
                if (spear.shown(i) && sp.fish[size_t(i)].left > 1500 && sp.fish[size_t(i)].left < 5800
                    && sp.fish[size_t(i)].state == FishState::Swimming)
                    ++inReach;
            if (inReach >= 3) {
                spear.dynamiteClick();
                ++sticksUsed;
                pressed();
                return true;
            }
        }

        // The fish to aim at: the one the spear can meet soonest. The spear moves 200 a key; a fish
        // swimming away faster than that is let go.
        const double headMid = sp.headLeft + head.width() / 2.0;
        const double spearSpeed = 200 * m_skill.keysPerSecond * m_ms / 1000.0;
        int best = -1;
        double bestTime = 1e18;
        for (int i = 0; i < 6; ++i) {
            const SpearFish &f = sp.fish[size_t(i)];
            if (!spear.shown(i) || f.state == FishState::OnSpear)
                continue;
            const SpearGame::Fish &kind = spear.current(i);
            const double gap = f.left + kind.width / 2.0 - headMid;
            double time;
            if (f.state == FishState::Stunned) {
                if (f.left < 0 || f.left > SpearGame::kWidth)
                    continue;
                time = std::abs(gap) / spearSpeed;
            } else {
                const double dir = kind.toRight ? 1 : -1;
                if (dir * gap < 0)
                    time = std::abs(gap) / kind.step; // coming this way
                else if (spearSpeed > kind.step)
                    time = std::abs(gap) / (spearSpeed - kind.step);
                else
                    continue;
            }
            if (time < bestTime) {
                bestTime = time;
                best = i;
            }
        }
        if (best != m_target) {
            // A new target takes a reaction time to see, and each aim its own timing error.
            m_target = best;
            m_targetSince = m_now;
            m_aimError = m_dice.normal() * m_skill.spreadMs / m_ms;
        }
        if (best < 0 || m_now - m_targetSince < m_skill.reactionMs)
            return false;
        const SpearFish &f = sp.fish[size_t(best)];
        const SpearGame::Fish &kind = spear.current(best);
        const double centre = f.left + kind.width / 2.0;
        if (f.state == FishState::Stunned) {
            if (std::abs(centre - headMid) < kind.width / 3.0) {
                spear.key(SpearKey::Ctrl);
            } else {
                spear.key(centre < headMid ? SpearKey::Left : SpearKey::Right);
            }
            pressed();
            return true;
        }
        const double dir = kind.toRight ? 1 : -1;
        const double descent = std::max(1.0, (f.top - sp.headTop) / 300.0 + 1);
        const double at = centre + dir * kind.step * (descent + m_aimError);
        const bool inSight = f.left > -kind.width && f.left < SpearGame::kWidth;
        if (inSight && std::abs(at - headMid) < kind.width / 2.0) {
            spear.key(SpearKey::Ctrl);
            pressed();
            m_target = -1;
            return true;
        }
        const bool coming = dir * (centre - headMid) < 0;
        // Wait for a fish that comes this way soon enough; otherwise go to meet it.
        if (coming && bestTime < descent + 25)
            return false;
        spear.key(centre < headMid ? SpearKey::Left : SpearKey::Right);
        pressed();
        return true;
    }

    Game &m_game;
    Skill m_skill;
    BotDice m_dice;
    int m_ms = 20;
    double m_now = 0;
    double m_nextKey = 0;
    int m_target = -1;
    double m_targetSince = 0;
    double m_aimError = 0;
};
