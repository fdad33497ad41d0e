#pragma once
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QWidget;

// Helpers every window shares: the view scale, twips to pixels, fonts and the artwork cache.
namespace View {

// 1 for now; the whole game can be drawn larger without touching a rule. A new scale drops the
// cached pictures.
double scale();
void setScale(double scale);

// The largest whole scale at which a window of `windowTwips` takes at most four fifths of the
// available screen area in each direction; never less than 1. Big screens get a bigger game.
double fittingScale(QSize windowTwips, QSize available);

int px(double twips);
QRect rect(double left, double top, double width, double height);
QSize size(double width, double height);

// A font of the given point size at the view scale, sized in pixels so that it looks the same
// whatever the screen's dots per inch.
QFont font(double points, bool bold = false, const QString &family = QStringLiteral("Comic Sans MS"));

// The largest font, from `points` down in quarter points to no less than `smallest`, in which
// `text` fits `room` pixels; the smallest one when nothing fits.
QFont fittingFont(const QString &text, double points, bool bold, int room, double smallest = 6);

// An SVG of the resources (":/art/…", or ":/art/…svg#id" for one element) drawn at the given size
// in logical pixels, sharp on the widget's screen (the primary screen's density without one);
// cached (see Sprites). Empty when the picture does not exist.
QPixmap art(const QString &path, QSize size, const QWidget *widget = nullptr);
// Same, keeping the picture's aspect ratio inside the box.
QPixmap artFit(const QString &path, QSize box, const QWidget *widget = nullptr);
// The picture's own size in logical pixels at the view scale.
QSize artSize(const QString &path);

// Places a widget by twips inside its parent.
void place(QWidget *widget, double left, double top, double width, double height);

} // namespace View
