/*
 * Implements the players' dice and the event loop that advances virtual time for every bot.
 */
#include "Bot.h"

#include "core/Speed.h"

#include <algorithm>

double BotDice::uniform()
{
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    // The top 53 bits of the product become a double in [0, 1).
    return double((m_state * 0x2545F4914F6CDD1Dull) >> 11) / double(1ull << 53);
}

double BotDice::normal()
{
    // Keeping u above zero keeps the logarithm finite.
    const double u = std::max(uniform(), 1e-12);
    return std::sqrt(-2 * std::log(u)) * std::cos(6.283185307179586 * uniform());
}

long long Bot::play()
{
    const Speed::Intervals iv = Speed::intervals(m_game.state.hidas);
    m_ms = iv.animationMs;
    const double clockMs = iv.clockMs;
    m_now = 0;
    m_nextKey = 0;
    begin();
    double nextTick = m_ms, nextClock = clockMs;
    long long tick = 0;
    while (running()) {
        // The earliest of the three; on a tie the timers go first.
        if (m_nextKey < nextTick && m_nextKey < nextClock) {
            m_now = m_nextKey;
            act();
            continue;
        }
        // When the two timers tie, the animation tick goes first, because of the <=.
        if (nextTick <= nextClock) {
            m_now = nextTick;
            nextTick += m_ms;
            animationTick();
            ++tick;
        } else {
            m_now = nextClock;
            nextClock += clockMs;
            clockTick();
        }
        if (onTick)
            onTick();
    }
    // ticks accumulates over every play call, while the return value counts only this competition.
    ticks += tick;
    return tick;
}
