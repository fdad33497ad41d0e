/*
 * Includes core/Game.h, then competition/Series.h named only through the SERIES macro.
 */
#include "core/Game.h"
#define SERIES "competition/Series.h"
#include SERIES
