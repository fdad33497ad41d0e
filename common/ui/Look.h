#pragma once
#include <QString>

// Looks the game's windows share.
namespace Look {

// The wooden boards the game's push buttons are: a style sheet for `selector` ("QPushButton" for
// every push button under the widget it is set on) in each of its states.
QString woodenButtons(const QString &selector = QStringLiteral("QPushButton"));

} // namespace Look
