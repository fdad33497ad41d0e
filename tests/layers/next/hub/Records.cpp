#include "core/Game.h"
#include_next <competition/Series.h>
