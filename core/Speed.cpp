/*
 * Maps the speed setting to fixed timer intervals by a clamped table lookup.
 */
#include "core/Speed.h"

#include <algorithm>

namespace Speed {

Intervals intervals(int hidas)
{
    static constexpr Intervals kTable[] = {{100, 1100}, {50, 1050}, {20, 1000}, {10, 900}, {1, 700}};
    return kTable[std::clamp(hidas, 0, 4)];
}

} // namespace Speed
