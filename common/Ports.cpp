#include "common/Ports.h"

#include <cmath>

int Rnd::draw(int n, int a)
{
    return int(std::floor(n * next())) + a;
}

SeededRnd::SeededRnd(quint32 seed)
    : m_state(seed)
{
}

double SeededRnd::next()
{
    // splitmix64: small, fast and good enough for a game; 53 bits make the double.
    m_state += 0x9E3779B97F4A7C15ull;
    quint64 z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}
