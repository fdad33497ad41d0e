#pragma once
#include "Bot.h"

// Plays a spear competition from the hub's start to the clock's end: waits above the fish's way,
// thrusts when a fish will meet the head, pulls back with what it caught or at the bottom, and
// drops a stick of dynamite when several fish swim in the middle.
class SpearPlayer : public Bot
{
public:
    SpearPlayer(Game &game, const Skill &skill, std::uint64_t seed) : Bot(game), m_skill(skill), m_dice(seed) {}

    bool useDynamite = true;
    int sticksUsed = 0;

private:
    double interval() { return 1000.0 / m_skill.keysPerSecond; }
    void pressed() { m_nextKey = m_now + std::max(double(m_ms) * 0.5, interval() + m_dice.normal() * m_skill.spreadMs); }

    void begin() override;
    bool running() const override { return m_game.state.spear.timersRunning; }
    void act() override;
    // False when there is nothing to do before the next tick.
    bool decide();
    void animationTick() override;
    void clockTick() override;

    Skill m_skill;
    BotDice m_dice;
    int m_target = -1;
    double m_targetSince = 0;
    double m_aimError = 0;
};
