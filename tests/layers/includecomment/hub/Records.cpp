#include "core/Game.h"
#include/**/"competition/Series.h"
