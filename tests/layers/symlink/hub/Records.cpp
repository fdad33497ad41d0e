#include "core/Game.h"
// hub/near is made a link to competition/ by the test
#include "hub/near/Series.h"
