#pragma once
// Players for the two competition screens that act like people at the keys: a limited number of keys
// a second, a reaction time before they answer what happens on the screen, and a timing spread on
// every press. Time is counted in the screen's own ticks at the speed setting, so the same player is
// quick at "Etana" and slow at "Turbo!". Their choices come from their own dice, never from the
// game's generator, so a career draws from the game exactly what the rules draw.
#include "core/Game.h"
#include "core/Measured.h"
#include "core/Speed.h"
#include "gear/TackleBox.h"
#include "trolling/TrollingGame.h"
#include "competition/Spear.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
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
    bool careful = true;      // lets the line rest when it is close to breaking
};

// What a troller hangs on the line and how he fishes it.
struct Rig
{
    // Lures in the order the player likes them; the first of these in the box goes on the line.
    std::vector<Item> lures;
    Holder weight;            // hung on the line whenever the box has one
    Holder bait;              // put on the lure whenever the box has some
    bool smoke = false;       // lights a cigarette from a pack in the box when none burns
    // How long the cast is charged, in animation ticks (the bar moves 150 a tick): the player
    // watches the bar and lets go, give or take his timing.
    int chargeTicks = 6;
    // … at a brook, whose far shore is near; below 0 the same as elsewhere.
    int brookChargeTicks = -1;
    // The depth the lure is fished at: a sinking lure is let down to it and held there, a diving
    // lure is reeled down to it; never deeper than the water, which the gauge shows.
    int depth = 900;
    // A newcomer fishes without reading the lure's depth (the sonar's marker) or the fish's fight
    // value: by kind of water he charges, cranks quickly after the splash and then keeps a rhythm,
    // and he judges the fight from the tension bar's length in a few bands.
    bool newcomer = false;
    struct WaterPlan
    {
        int chargeTicks = 6;
        int quickCranks = 20;
        int holdTicks = 8;    // one crank every so many animation ticks once the quick cranks are done
    };
    std::array<WaterPlan, Measured::kWaters> plans{};
};

// Plays a trolling competition from prepared scene to the clock's end. The rules' two timers and
// the player's keys share one clock of virtual milliseconds: ticks come at the timers' intervals,
// keys at the player's own pace between them, so a player of 7 keys a second presses 7 keys a
// second at any speed setting.
class TrollingPlayer
{
public:
    TrollingPlayer(Game &game, const Skill &skill, std::uint64_t seed) : m_game(game), m_skill(skill), m_dice(seed) {}

    Rig rig;

    int casts = 0;
    int keys = 0;
    int givenUp = 0;          // fish let go because they could not be landed
    int snags = 0, breaks = 0; // lures lost on the bottom or the shore, and with a broken line
    long long ticks = 0;

    // Plays until the competition's timers stop; returns the animation ticks played.
    long long play()
    {
        const Speed::Intervals iv = Speed::intervals(m_game.state.hidas);
        m_ms = iv.animationMs;
        const double clockMs = iv.clockMs;
        m_now = 0;
        m_nextKey = 0;
        m_fishSince = m_boatSince = m_liftedSince = -1;
        m_charging = m_resting = m_giveUp = false;
        m_judged = false;
        m_awaitSplash = false;
        double nextTick = m_ms, nextClock = clockMs;
        TrollingState &t = m_game.state.trolling;
        long long tick = 0;
        while (t.timersRunning) {
            // The earliest of the three; on a tie the timers go first.
            if (m_nextKey < nextTick && m_nextKey < nextClock) {
                m_now = m_nextKey;
                act();
                continue;
            }
            if (nextTick <= nextClock) {
                m_now = nextTick;
                nextTick += m_ms;
                const bool hooked = t.fishOn, out = t.lureVisible;
                TrollingGame(m_game).animationTick();
                ++tick;
                if (out && !t.lureVisible && !t.viehe)
                    ++(hooked ? breaks : snags);
                observe();
            } else {
                m_now = nextClock;
                nextClock += clockMs;
                TrollingGame(m_game).clockTick();
            }
        }
        ticks += tick;
        return tick;
    }

    // What a reel of `step` twips a crank can do against a fish of fight value `fight` at the
    // setting's tick interval, for a player of this many keys a second: reeled in only while the
    // cranks outrun the pull between them, and landed in the long run only while the rests the
    // tension needs leave some of that.
    static bool reelsIn(int fight, int step, double keysPerSecond, int animationMs)
    {
        return fight * 1000.0 / animationMs < keysPerSecond * step;
    }
    static bool landsInTheLongRun(int fight, int step, double keysPerSecond, int animationMs)
    {
        const double ticksPerSecond = 1000.0 / animationMs;
        // Tension rises 2.2 × fight a crank and falls by the fight a tick: a steady fight spends
        // at least 2.2 ticks of pull on each crank, resting when the cranks outpace the recovery.
        const double pullPerCrank = std::max(2.2, ticksPerSecond / keysPerSecond) * fight;
        return reelsIn(fight, step, keysPerSecond, animationMs) && pullPerCrank < step;
    }

private:
    using Key = TrollingGame::Key;

    double interval() const { return 1000.0 / m_skill.keysPerSecond; }
    // The next press may come one interval later, give or take the player's timing.
    void pressed(double extra = 0)
    {
        ++keys;
        m_nextKey = m_now + std::max(interval() * 0.5, interval() + extra + m_dice.normal() * m_skill.spreadMs);
    }
    void press(Key k)
    {
        TrollingGame(m_game).key(k);
        pressed();
    }
    // Nothing to do now: look again just after the next tick.
    void waitForTick() { m_nextKey = (std::floor(m_now / m_ms) + 1) * m_ms + 0.5; }
    void waitUntil(double when) { m_nextKey = std::max(when, m_now + 0.5); }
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
        track(t.fishOn, m_fishSince);
        track(t.fishVisible, m_boatSince);
        track(t.fishVisible && t.lureTop < 1850, m_liftedSince);
        if (!t.fishOn) {
            m_judged = m_giveUp = m_resting = false;
        }
        if (m_awaitSplash && t.lureVisible && !t.flying) {
            m_awaitSplash = false;
            // A cast that ended on the far shore teaches the player to cast more gently here.
            if (t.farShoreVisible && t.lureLeft > t.farShoreLeft + 450)
                m_gentler[m_game.state.paikka] += 2;
        }
        if (m_awaitSplash && !t.lureVisible)
            m_awaitSplash = false;
    }

    std::optional<Slot> slotWith(Item item, const std::vector<Slot> &within) const
    {
        for (Slot slot : within)
            if (m_game.state.box.at(slot) == item)
                return slot;
        return std::nullopt;
    }
    std::optional<Slot> lureSlot() const
    {
        const std::vector<Slot> lureSlots(kLureSlots.begin(), kLureSlots.end());
        for (Item want : rig.lures)
            if (auto slot = slotWith(want, lureSlots))
                return slot;
        for (Slot slot : kLureSlots)
            if (m_game.state.box.at(slot))
                return slot;
        return std::nullopt;
    }

    // Between casts, with the "Pakki" button up: what the rig lacks goes on if the box has it.
    // True when the player opened the box.
    bool rigLine()
    {
        GameState &s = m_game.state;
        TrollingState &t = s.trolling;
        const std::vector<Slot> weights(kWeightSlots.begin(), kWeightSlots.end());
        const std::vector<Slot> baits(kBaitSlots.begin(), kBaitSlots.end());
        std::optional<Slot> lure, weight, bait, pack;
        if (!t.viehe)
            lure = lureSlot();
        if (rig.weight && !t.paino)
            weight = slotWith(*rig.weight, weights);
        if (rig.bait && !t.tahnaVisible && (t.viehe || lure))
            bait = slotWith(*rig.bait, baits);
        if (rig.smoke && !t.rookiVisible)
            pack = slotWith(Item::Savukeaski, baits);
        if (!lure && !weight && !bait && !pack)
            return false;
        TrollingGame(m_game).pressPakki();
        // Opening the box takes a moment, and each click another.
        double busy = 1000;
        for (const std::optional<Slot> &slot : {lure, weight, bait, pack})
            if (slot) {
                TackleBox(m_game).click(*slot);
                busy += 400;
            }
        waitUntil(m_now + busy + std::abs(m_dice.normal()) * m_skill.spreadMs);
        return true;
    }

    int reelStep() const
    {
        const GameState &s = m_game.state;
        return s.vir + (s.trolling.rookiVisible ? 30 : 0);
    }

    static double breakingPoint(int siima1Tag)
    {
        switch (siima1Tag) {
        case 3: return 1;
        case 2: return 300;
        case 1: return 500;
        default: return -1e9;
        }
    }
    // Where the player stops cranking to let the line rest: what the bar loses while he reacts,
    // and a crank more, above the breaking point.
    double restBelow(int fight) const
    {
        const double k = m_skill.keysPerSecond, perSecond = 1000.0 / m_ms;
        const double falling = std::max(0.0, (2.2 * k - perSecond) * fight);
        return breakingPoint(m_game.state.siima1Tag) + falling * (m_skill.reactionMs + 2 * m_skill.spreadMs) / 1000.0
               + 2.2 * fight * 2;
    }

    // The player plays the fight through in his head: cranking at his pace, resting when the bar is
    // low, until the fish is at the boat, gets away, breaks the line or the clock runs out.
    bool canLand() const
    {
        const GameState &s = m_game.state;
        const TrollingState &t = s.trolling;
        const int f = t.fightValue;
        const double step = reelStep();
        const double escape = 1000.0 * t.castLength;
        const double broken = breakingPoint(s.siima1Tag);
        const double rest = restBelow(f);
        const double perTick = m_skill.keysPerSecond * m_ms / 1000.0;
        const long long ticksLeft = (long long)t.aika * (Speed::intervals(s.hidas).clockMs / m_ms);
        double left = t.lureLeft, bar = t.bar, due = 0;
        bool resting = false;
        for (long long i = 0; i < ticksLeft; ++i) {
            if (!resting) {
                due += perTick;
                for (; due >= 1; due -= 1) {
                    left -= step;
                    bar -= 2.2 * f;
                    if (left < 1260)
                        return true;
                    if (m_skill.careful && bar < rest)
                        resting = true;
                    if (bar < broken)
                        return false;
                }
            }
            left += f;
            bar = std::min(2400.0, bar + f);
            if (left > escape)
                return false;
            if (left < 1260)
                return true;
            if (resting && (bar >= 2400 - f || left + f * 8 > escape))
                resting = false;
        }
        return false;
    }

    // The crank that is next: Right in pose 1, Left in pose 4.
    Key crank() const { return m_game.state.trolling.asento == 1 ? Key::Right : Key::Left; }

    // Whether a crank now keeps the lure to the depth plan; false lets it sink or rise a while.
    bool crankForDepth() const
    {
        const TrollingState &t = m_game.state.trolling;
        if (!t.gaugeVisible)
            return true;
        const int bottom = t.gaugeHeight;
        const int w = t.painoVisible ? t.painoTag : 0;
        if (t.syvyysTag == 1) {
            // A wobbler dives a crank's worth while under 860 and rises while left alone.
            if (t.depth >= 860)
                return true;
            return t.depth + 25 + w <= std::min(bottom, std::max(rig.depth, 0) + 25 + w);
        }
        // A sinking lure sinks every tick; a crank lifts it. Held at the plan's depth with room
        // for what it sinks between two of the player's presses.
        const double sinkBetween = (10 + w) * std::ceil(interval() / m_ms + 1);
        const double hold = std::min(double(rig.depth), bottom - sinkBetween);
        return t.depth >= hold;
    }

    void act()
    {
        GameState &s = m_game.state;
        TrollingState &t = s.trolling;
        const bool ready = !t.lureVisible;
        if (ready && !m_charging && t.pakkiVisible && rigLine())
            return;
        if (rig.newcomer && !s.luotainTag) {
            actBlind();
            return;
        }
        if (!t.viehe) {
            waitUntil(m_now + 1000);
            return;
        }
        if (ready) {
            if (t.barMode != BarMode::Charging || !m_charging) {
                const bool brook = t.farShoreVisible && t.farShoreLeft < Locations::kFarShoreLeft;
                const int planned = brook && rig.brookChargeTicks >= 0 ? rig.brookChargeTicks : rig.chargeTicks;
                const int charge = std::max(0, planned - m_gentler[s.paikka]);
                press(Key::Left);
                m_charging = true;
                waitUntil(m_now + charge * m_ms + m_dice.normal() * m_skill.spreadMs);
            } else {
                press(Key::Right);
                ++casts;
                m_charging = false;
                m_awaitSplash = true;
            }
            return;
        }
        m_charging = false;
        if (t.flying) {
            waitForTick();
            return;
        }
        // At the boat: lift with the arrows, land with Ctrl once the fish is out of the water.
        if (t.lureLeft < 1250) {
            if (t.fishVisible && t.lureTop < 1850) {
                if (m_liftedSince < 0) {
                    // Lifted by the last key; the screen shows it at the next tick.
                    waitForTick();
                    return;
                }
                if (!seen(m_liftedSince)) {
                    waitUntil(m_liftedSince + m_skill.reactionMs);
                    return;
                }
                press(Key::Ctrl);
            } else {
                press(crank());
            }
            return;
        }
        if (t.fishOn) {
            if (!seen(m_fishSince)) {
                // Not noticed yet: the player goes on as he was.
                if (crankForDepth())
                    press(crank());
                else
                    waitForTick();
                return;
            }
            if (!m_judged) {
                m_judged = true;
                m_giveUp = !canLand();
                givenUp += m_giveUp;
            }
            if (m_giveUp) {
                // No cranking against a fish that cannot be landed: it pulls itself free.
                waitUntil(m_now + 200);
                return;
            }
            if (m_skill.careful) {
                if (!m_resting && t.bar < restBelow(t.fightValue))
                    m_resting = true;
                if (m_resting && (t.bar >= 2400 - t.fightValue || t.lureLeft + t.fightValue * 8 > 1000.0 * t.castLength))
                    m_resting = false;
                if (m_resting) {
                    waitForTick();
                    return;
                }
            }
            press(crank());
            return;
        }
        // Fishing: bites come only with cranks, so the player cranks as often as the depth plan
        // allows, near the shore too, where nothing bites but the bottom still snags.
        if (crankForDepth())
            press(crank());
        else
            waitForTick();
    }

    // The bar as the eye sees it: its red part (left of the green) in quarters, 0 nearly broken to 3
    // nearly slack.
    static int barBand(double bar) { return std::clamp(int(bar / 600), 0, 3); }

    // The newcomer's play, with the depth marker out of sight.
    void actBlind()
    {
        GameState &s = m_game.state;
        TrollingState &t = s.trolling;
        const Rig::WaterPlan &plan = rig.plans[size_t(Measured::watersOf(s.paikka))];
        if (!t.viehe) {
            waitUntil(m_now + 1000);
            return;
        }
        if (!t.lureVisible) {
            if (t.barMode != BarMode::Charging || !m_charging) {
                press(Key::Left);
                m_charging = true;
                waitUntil(m_now + plan.chargeTicks * m_ms + m_dice.normal() * m_skill.spreadMs);
            } else {
                press(Key::Right);
                ++casts;
                m_charging = false;
                m_awaitSplash = true;
                m_splashSince = -1;
                m_quickLeft = -1;
            }
            return;
        }
        m_charging = false;
        if (t.flying) {
            waitForTick();
            return;
        }
        // At the boat or the shore: lift with the arrows as fast as they go, land with Ctrl once the
        // fish is out of the water.
        if (t.lureLeft < 1250) {
            if (t.fishVisible && t.lureTop < 1850) {
                if (m_liftedSince < 0) {
                    waitForTick();
                    return;
                }
                if (!seen(m_liftedSince)) {
                    waitUntil(m_liftedSince + m_skill.reactionMs);
                    return;
                }
                press(Key::Ctrl);
            } else {
                press(crank());
            }
            return;
        }
        if (t.fishOn && seen(m_fishSince)) {
            if (!m_judged) {
                m_judged = true;
                m_watchLeft = t.lureLeft;
                m_watchSince = m_now;
            }
            if (m_giveUp) {
                waitUntil(m_now + 200);
                return;
            }
            // Rest when less than a quarter of the bar is red, crank again once half of it is.
            const int band = barBand(t.bar);
            if (!m_resting && band == 0)
                m_resting = true;
            if (m_resting && band >= 2)
                m_resting = false;
            if (m_resting) {
                waitForTick();
                m_watchLeft = -1;
                return;
            }
            // A fish that takes the lure further out for a whole second of cranking is let go.
            if (m_watchLeft < 0 || m_now - m_watchSince > 1000) {
                if (m_watchLeft >= 0 && t.lureLeft > m_watchLeft + 50) {
                    m_giveUp = true;
                    ++givenUp;
                    waitUntil(m_now + 200);
                    return;
                }
                m_watchLeft = t.lureLeft;
                m_watchSince = m_now;
            }
            press(crank());
            return;
        }
        // Fishing: after the splash (seen, then the reaction) the quick cranks, then the rhythm.
        if (m_splashSince < 0)
            m_splashSince = m_now;
        if (m_quickLeft < 0) {
            if (!seen(m_splashSince)) {
                waitUntil(m_splashSince + m_skill.reactionMs);
                return;
            }
            m_quickLeft = plan.quickCranks;
        }
        if (m_quickLeft > 0) {
            --m_quickLeft;
            press(crank());
            return;
        }
        TrollingGame(m_game).key(crank());
        pressed(plan.holdTicks * m_ms - interval());
    }

    Game &m_game;
    Skill m_skill;
    BotDice m_dice;
    int m_ms = 20;
    double m_now = 0;
    double m_nextKey = 0;
    double m_splashSince = -1;
    int m_quickLeft = -1;
    double m_watchLeft = -1, m_watchSince = 0;
    double m_fishSince = -1, m_boatSince = -1, m_liftedSince = -1;
    bool m_charging = false;
    bool m_resting = false;
    bool m_judged = false;
    bool m_giveUp = false;
    bool m_awaitSplash = false;
    std::map<QString, int> m_gentler; // ticks less charge, by location, learnt from casts on the far shore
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
        m_ms = iv.animationMs;
        m_now = 0;
        m_nextKey = 0;
        SpearGame spear(m_game);
        spear.playfieldClick();
        SpearState &sp = m_game.state.spear;
        long long tick = 0;
        // One clock of virtual milliseconds for the timers and the keys, as on the trolling screen.
        double nextTick = m_ms, nextClock = iv.clockMs;
        while (sp.timersRunning) {
            if (m_nextKey < nextTick && m_nextKey < nextClock) {
                m_now = m_nextKey;
                if (!act())
                    m_nextKey = (std::floor(m_now / m_ms) + 1) * m_ms + 0.5;
                continue;
            }
            if (nextTick <= nextClock) {
                m_now = nextTick;
                nextTick += m_ms;
                spear.spearTick();
                ++tick;
            } else {
                m_now = nextClock;
                nextClock += iv.clockMs;
                spear.clockTick();
            }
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
