#include "core/Game.h"
#include "../../hub/Hub.h"
