#pragma once
#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

// Helpers every window shares: the view scale, twips to pixels, fonts and the artwork cache.
namespace View {

// How large the game is drawn: 1 is one pixel per 15 twips. Chosen at start to fit the screen and
// changed by the player at run time. A new scale drops the cached pictures and re-lays out every
// window: widgets placed with place() or sized with setFixedTwips() move and resize, fonts set with
// font() follow, and the callbacks given to onScale() run.
double scale();
void setScale(double scale);
// The same, as `screen` comes up: each main screen of the game (see markScreen) has a scale of its
// own, and only one is up at a time. `screen` and the other windows shown are laid out at once; a
// screen that is not the one coming up, and every hidden window, are laid out as they next show.
void setScale(double scale, QWidget *screen);
// Marks a main screen (the hub, a competition screen): a new scale lays it out only when it is the
// one coming up.
void markScreen(QWidget *window);
// Where a window's twips begin, in pixels from its top left corner: a screen drawn in the middle of
// a larger window (the whole screen) lays out its own widgets from there.
void setOrigin(QWidget *window, QPoint origin);
QPoint origin(const QWidget *window);
// Runs `compute` as if the view scale were `scale`, laying nothing out: sizes for a screen that is
// not up.
double exchangeScale(double scale);
template <typename F>
auto atScale(double scale, F compute) -> decltype(compute())
{
    struct Restore
    {
        double before;
        ~Restore() { exchangeScale(before); }
    } restore{exchangeScale(scale)};
    return compute();
}

// The scale at which a window of `windowTwips` takes about four fifths of the available screen in
// the direction that binds, in steps of 0.05. Never smaller than the design size (1) while the
// window fits the screen whole at it; a screen too small for the design shrinks the game instead.
double fittingScale(QSize windowTwips, QSize available);
// The largest scale at which the window still fits the available screen whole.
double largestScale(QSize windowTwips, QSize available);
// The smallest scale the player can choose.
constexpr double kSmallestScale = 0.6;

int px(double twips);
// A rectangle with its place and its size rounded each: a sprite keeps its size wherever it stands.
QRect rect(double left, double top, double width, double height);
// The rectangle a widget placed at these twips covers: its edges are rounded, so widgets that touch
// in twips touch on the screen at any scale.
QRect edges(double left, double top, double width, double height);
QSize size(double width, double height);

// A font of the given point size at the view scale, sized in pixels so that it looks the same
// whatever the screen's dots per inch. Rounded down, so text measured to fit a box at one scale
// fits it at every scale.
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

// Places a widget by twips inside its parent, again at each new scale.
void place(QWidget *widget, double left, double top, double width, double height);
// Fixes a window's (or widget's) size in twips, again at each new scale.
void setFixedTwips(QWidget *widget, double width, double height);
// Lets a window's size go free again (a screen given the whole screen).
void unfix(QWidget *widget);
// Runs `apply` now and again after each new scale, for as long as `context` lives: for what a view
// sizes in pixels itself (icons, margins, pictures on labels). For a widget of a window that is not
// shown, it runs as that window next shows.
void onScale(QObject *context, std::function<void()> apply);

// The size a window will have with its frame: its own frame's once shown, else its size with the
// frame of `like` (a window of the game already on the screen), as the window system adds it only
// when the window first shows.
QSize frameSize(const QWidget *window, const QWidget *like = nullptr);
// Where a window of `frame` size opens centred on `over`, moved as little as needed to lie whole on
// `screen` (its top left corner on the screen when it is larger).
QPoint centredOn(QSize frame, QRect over, QRect screen);
// Where a window of `frame` size opens beside `of` with `gap` pixels between: right of it, else
// left of it, else under it, else over it — the first place where it lies whole on `screen`;
// failing all, the right side moved onto the screen.
QPoint beside(QSize frame, QRect of, QRect screen, int gap);

// Announces a new scale after every window has been re-laid out.
class ScaleSignal : public QObject
{
    Q_OBJECT
signals:
    void changed();
};
ScaleSignal *scaleSignal();

} // namespace View
