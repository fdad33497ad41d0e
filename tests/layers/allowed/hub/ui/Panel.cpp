#include "hub/ui/Panel.h"
#include "gear/Shop.h"
#include <QWidget>
#include <QtWidgets/QLabel>
