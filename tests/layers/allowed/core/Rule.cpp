#include "core/Game.h"
#include "common/Numbers.h"
#include <QString>
#include <vector>
