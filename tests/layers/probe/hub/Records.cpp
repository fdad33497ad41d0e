/*
 * Includes core/Game.h and defines seriesThere only when __has_include finds competition/Series.h.
 */
#include "core/Game.h"
#if __has_include("competition/Series.h")
int seriesThere = 1;
#endif
