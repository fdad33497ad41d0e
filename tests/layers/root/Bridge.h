#pragma once
#include "competition/Series.h"
