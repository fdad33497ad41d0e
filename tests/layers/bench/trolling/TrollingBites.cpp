#include "core/Game.h"
#include "bench/career/Bots.h"
