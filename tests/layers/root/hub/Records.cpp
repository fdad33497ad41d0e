#include "core/Game.h"
#include "Bridge.h"
