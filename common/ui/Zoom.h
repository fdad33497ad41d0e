#pragma once
#include <QSize>

// The size the player chose for the game's windows: Ctrl + Plus and Ctrl + Minus on the hub step
// it, Ctrl + 0 goes back to the size that fits the screen. The choice is kept in the installation
// (Comfort) and holds for every window; it is never larger than lets the hub lie whole on the screen.
namespace Zoom {

constexpr double kStep = 0.1;

// The scale to start at: the kept choice, else the one that fits the screen.
double startScale(QSize hubTwips, QSize available);
// One step larger or smaller than `scale`, within what the screen allows. Kept.
double larger(double scale, QSize hubTwips, QSize available);
double smaller(double scale, QSize hubTwips, QSize available);
// Back to fitting the screen; the kept choice is forgotten.
double fitting(QSize hubTwips, QSize available);

} // namespace Zoom
