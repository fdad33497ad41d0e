#include "core/Game.h"
#include "core/ui/Frame.h"
