#pragma once
#include <cmath>

// Layout is given in twips; 15 twips make one pixel at view scale 1.
inline int twipsToPixels(double twips, double scale = 1.0)
{
    return int(std::lround(twips / 15.0 * scale));
}
