#include "competition/Series.h"
