#pragma once
// The family of players that play the two competition screens headless, through the rules alone.
// Every one of them lives on one clock of virtual milliseconds shared with the screen's two timers:
// animation ticks and clock ticks come at the speed setting's intervals, the player's keys at his
// own pace between them. Their choices come from their own dice, never from the game's generator,
// so a player draws from the game exactly what the rules draw.
#include "core/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

// The players' dice: a small generator of their own (xorshift64*).
class BotDice
{
public:
    explicit BotDice(std::uint64_t seed) : m_state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double uniform();
    int between(int lo, int hi) { return lo + int(uniform() * (hi - lo + 1)); }
    // A normal deviate (Box-Muller), for timing errors.
    double normal();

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

class Bot
{
public:
    virtual ~Bot() = default;

    // Animation ticks played, over every competition this player has played.
    long long ticks = 0;
    // Called after each tick of either timer, for a test that watches the screen's state as it goes.
    std::function<void()> onTick;

    // Plays from the prepared screen until the competition's timers stop; returns the animation
    // ticks played.
    long long play();

protected:
    explicit Bot(Game &game) : m_game(game) {}

    // Before the first event, with the interval known and the clock at 0.
    virtual void begin() {}
    virtual bool running() const = 0;
    // The player's turn at m_now == m_nextKey; it must move m_nextKey on.
    virtual void act() = 0;
    virtual void animationTick() = 0;
    virtual void clockTick() = 0;

    // Nothing to do now: look again just after the next tick.
    void waitForTick() { m_nextKey = (std::floor(m_now / m_ms) + 1) * m_ms + 0.5; }
    void waitUntil(double when) { m_nextKey = std::max(when, m_now + 0.5); }

    Game &m_game;
    int m_ms = 20;            // the animation interval at the speed setting
    double m_now = 0;
    double m_nextKey = 0;
};
