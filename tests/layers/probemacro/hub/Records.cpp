/*
 * Defines seriesThere only when __has_include finds competition/Series.h, which is named only
 * through the SERIES macro.
 */
#include "core/Game.h"
#define SERIES <competition/Series.h>
#if __has_include(SERIES)
int seriesThere = 1;
#endif
