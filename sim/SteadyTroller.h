#pragma once
// The simplest troller of the family, for the benchmark and the test that plays a whole competition
// tick by tick: a key every few animation ticks on the tick, no reaction time and no spread. It
// charges and casts, reels with alternating keys, lets the tension recover, lifts and lands with
// Ctrl, and rigs a new lure from the tackle box when the line is bare.
#include "Bot.h"

#include "trolling/TrollingGame.h"

class SteadyTroller : public Bot
{
public:
    explicit SteadyTroller(Game &game, std::uint32_t seed = 1) : Bot(game), m_seed(seed ? seed : 1) {}

    // A key now and then, as a quick player would press them.
    int ticksPerKey = 3;

    int casts = 0;
    int rigs = 0;

private:
    using Key = TrollingGame::Key;

    void begin() override;
    bool running() const override { return m_game.state.trolling.timersRunning; }
    void act() override;
    void animationTick() override;
    void clockTick() override;

    void press(Key k);
    // xorshift32: this player's own dice.
    int roll(int lo, int hi);
    void rig();

    std::uint32_t m_seed;
    // Animation ticks over every competition: the rhythm of the keys goes on from one to the next.
    long long m_step = 0;
    int m_target = 1500;
};
