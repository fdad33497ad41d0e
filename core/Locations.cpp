#include "core/Locations.h"

namespace Locations {

namespace {
constexpr int W = kWideScene;
constexpr int N = kNarrowScene;
constexpr int F = kFarShoreLeft;

// name, °C, left shore, far shore, its Left, scene width, depth, drawn, water, boat
const std::array<Location, kCount> kTable = {{
    {"Meri", 9, 0, 0, F, W, 930, false, Water::Calm, true},
    {"Kaisla Järvi", 12, 1, 0, F, W, 810, true, Water::Calm, false},
    {"Hiekka Järvi", 15, 3, 0, F, W, 750, true, Water::Calm, false},
    {"Suo Järvi", 8, 7, 0, F, W, 810, true, Water::Calm, false},
    {"Kivi Järvi", 11, 5, 0, F, W, 770, true, Water::Calm, false},
    {"Kaisla Joki", 11, 1, 2, F, W, 800, true, Water::Calm, false},
    {"Hiekka Joki", 14, 3, 4, F, W, 700, true, Water::Calm, false},
    {"Kivi Joki", 10, 5, 6, F, W, 750, true, Water::Calm, false},
    {"Suo Joki", 7, 7, 8, F, W, 810, true, Water::Calm, false},
    // Brooks are narrow: the far shore comes close and long casts land on it.
    {"Kaisla Puro", 11, 1, 2, 5100, N, 570, true, Water::Calm, false},
    {"Hiekka Puro", 13, 3, 4, 5000, N, 450, true, Water::Calm, false},
    {"Suo Puro", 8, 7, 8, 5000, N, 570, true, Water::Calm, false},
    {"Kaisla Koski", 10, 1, 2, F, W, 400, true, Water::Rapids, false},
    {"Kivi Koski", 8, 5, 6, F, W, 350, true, Water::Rapids, false},
    {"Kaisla Poukama", 12, 9, 0, F, W, 810, true, Water::Calm, false},
}};
} // namespace

const std::array<Location, kCount> &all()
{
    return kTable;
}

const Location *find(const QString &name)
{
    for (const Location &l : kTable) {
        if (name == QString::fromUtf8(l.name))
            return &l;
    }
    return nullptr;
}

int temperature(const QString &name)
{
    const Location *l = find(name);
    return l ? l->temperature : 10;
}

} // namespace Locations
