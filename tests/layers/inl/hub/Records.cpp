#include "core/Game.h"
#include "hub/Bridge.inl"
