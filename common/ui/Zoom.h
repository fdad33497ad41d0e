#pragma once
#include <QSize>
#include <QString>

// The size the player chose for one of the game's screens: Ctrl + Plus and Ctrl + Minus on the hub
// step the hub's (and its tool windows'), Plus, Minus and 0 on a competition screen that screen's;
// Ctrl + 0 or 0 goes back to the size that fits the screen. Each choice is kept in the installation
// (Comfort) under its own key, the hub's by default; it is never larger than lets the window lie
// whole on the screen.
namespace Zoom {

constexpr double kStep = 0.1;
// Where the hub's choice is kept.
inline const QString kHubKey = QStringLiteral("view/scale");

// The scale to start at: the kept choice, else the one that fits the screen.
double startScale(QSize twips, QSize available, const QString &key = kHubKey);
// One step larger or smaller than `scale`, within what the screen allows. Kept.
double larger(double scale, QSize twips, QSize available, const QString &key = kHubKey);
double smaller(double scale, QSize twips, QSize available, const QString &key = kHubKey);
// Back to fitting the screen; the kept choice is forgotten.
double fitting(QSize twips, QSize available, const QString &key = kHubKey);

} // namespace Zoom
