#pragma once
#include <QStringList>

// Looks the game's windows share.
namespace Look {

// The wooden boards the game's buttons are: a style sheet for the buttons `selectors` name (every
// push button under the widget it is set on, unless told otherwise) in each of their states.
QString woodenButtons(const QStringList &selectors = {QStringLiteral("QPushButton")});

} // namespace Look
