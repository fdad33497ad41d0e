#include <competition/Series.h>
#include "trolling/TrollingGame.h"
