#include "competition/Series.h"
#include "hub/Bridge.hpp"
