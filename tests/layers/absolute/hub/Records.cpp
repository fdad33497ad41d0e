#include "core/Game.h"
#include "@TREE@/competition/Series.h"
