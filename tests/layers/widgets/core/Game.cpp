#include "core/Game.h"
#include <QtWidgets/QWidget>
