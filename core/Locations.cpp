#include "core/Locations.h"

#include <QtGlobal>

namespace Locations {

namespace {
constexpr int W = kWideScene;
constexpr int N = kNarrowScene;
constexpr int F = kFarShoreLeft;

// The name is the Finnish one a save keeps; a view shows it through Language::shown.
// name, °C, left shore, far shore, its Left, scene width, depth, drawn, water, boat
const std::array<Location, kCount> kTable = {{
    {QT_TRANSLATE_NOOP("Kuhamo", "Meri"), 9, 0, 0, F, W, 930, false, Water::Calm, true},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaisla Järvi"), 12, 1, 0, F, W, 810, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Hiekka Järvi"), 15, 3, 0, F, W, 750, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Suo Järvi"), 8, 7, 0, F, W, 810, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kivi Järvi"), 11, 5, 0, F, W, 770, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaisla Joki"), 11, 1, 2, F, W, 800, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Hiekka Joki"), 14, 3, 4, F, W, 700, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kivi Joki"), 10, 5, 6, F, W, 750, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Suo Joki"), 7, 7, 8, F, W, 810, true, Water::Calm, false},
    // Brooks are narrow: the far shore comes close and long casts land on it.
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaisla Puro"), 11, 1, 2, 5100, N, 570, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Hiekka Puro"), 13, 3, 4, 5000, N, 450, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Suo Puro"), 8, 7, 8, 5000, N, 570, true, Water::Calm, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaisla Koski"), 10, 1, 2, F, W, 400, true, Water::Rapids, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kivi Koski"), 8, 5, 6, F, W, 350, true, Water::Rapids, false},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaisla Poukama"), 12, 9, 0, F, W, 810, true, Water::Calm, false},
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
