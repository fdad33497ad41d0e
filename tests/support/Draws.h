#pragma once

// The draw of n values a..a+n-1 that comes out as `value`.
inline double drawing(int value, int n, int a)
{
    return (value - a + 0.5) / n;
}
