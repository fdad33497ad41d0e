#include "core/Game.h"
#include "trolling/TrollingGame.h"
