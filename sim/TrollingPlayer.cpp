#include "TrollingPlayer.h"

#include "core/Locations.h"
#include "core/Speed.h"
#include "gear/TackleBox.h"

#include <algorithm>
#include <cmath>

void TrollingPlayer::begin()
{
    m_fishSince = m_boatSince = m_liftedSince = -1;
    m_charging = m_resting = m_giveUp = false;
    m_judged = false;
    m_awaitSplash = false;
}

void TrollingPlayer::animationTick()
{
    const TrollingState &t = m_game.state.trolling;
    const bool hooked = t.fishOn, out = t.lureVisible;
    TrollingGame(m_game).animationTick();
    if (out && !t.lureVisible && !t.viehe)
        ++(hooked ? breaks : snags);
    observe();
}

void TrollingPlayer::clockTick() { TrollingGame(m_game).clockTick(); }

bool TrollingPlayer::reelsIn(int fight, int step, double keysPerSecond, int animationMs)
{
    return fight * 1000.0 / animationMs < keysPerSecond * step;
}

bool TrollingPlayer::landsInTheLongRun(int fight, int step, double keysPerSecond, int animationMs)
{
    const double ticksPerSecond = 1000.0 / animationMs;
    // Tension rises 2.2 × fight a crank and falls by the fight a tick: a steady fight spends
    // at least 2.2 ticks of pull on each crank, resting when the cranks outpace the recovery.
    const double pullPerCrank = std::max(2.2, ticksPerSecond / keysPerSecond) * fight;
    return reelsIn(fight, step, keysPerSecond, animationMs) && pullPerCrank < step;
}

void TrollingPlayer::pressed(double extra)
{
    ++keys;
    m_nextKey = m_now + std::max(interval() * 0.5, interval() + extra + m_dice.normal() * m_skill.spreadMs);
}

void TrollingPlayer::press(Key k)
{
    TrollingGame(m_game).key(k);
    pressed();
}

void TrollingPlayer::observe()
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

std::optional<Slot> TrollingPlayer::slotWith(Item item, const std::vector<Slot> &within) const
{
    for (Slot slot : within)
        if (m_game.state.box.at(slot) == item)
            return slot;
    return std::nullopt;
}

std::optional<Slot> TrollingPlayer::lureSlot() const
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

bool TrollingPlayer::rigLine()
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

int TrollingPlayer::reelStep() const
{
    const GameState &s = m_game.state;
    return s.vir + (s.trolling.rookiVisible ? 30 : 0);
}

double TrollingPlayer::breakingPoint(int siima1Tag)
{
    switch (siima1Tag) {
    case 3: return 1;
    case 2: return 300;
    case 1: return 500;
    default: return -1e9;
    }
}

double TrollingPlayer::restBelow(int fight) const
{
    const double k = m_skill.keysPerSecond, perSecond = 1000.0 / m_ms;
    const double falling = std::max(0.0, (2.2 * k - perSecond) * fight);
    return breakingPoint(m_game.state.siima1Tag) + falling * (m_skill.reactionMs + 2 * m_skill.spreadMs) / 1000.0
           + 2.2 * fight * 2;
}

bool TrollingPlayer::canLand() const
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

bool TrollingPlayer::crankForDepth() const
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

void TrollingPlayer::act()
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

void TrollingPlayer::actBlind()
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
