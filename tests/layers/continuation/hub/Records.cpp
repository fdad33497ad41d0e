#include "core/Game.h"
#inc\
lude "competition/Series.h"
