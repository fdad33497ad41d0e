#include "app/GameRoot.h"
#include "competition/ui/SpearWindow.h"
