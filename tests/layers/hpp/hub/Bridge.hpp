#pragma once
// Within competition/Standings.cpp, Series.h is already open and not opened again here.
#include "competition/Series.h"
