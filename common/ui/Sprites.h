#pragma once
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

// The artwork cache. Each SVG file is parsed once into one renderer; a picture is addressed as
// ":/art/folder/file.svg" for the whole file or ":/art/folder/file.svg#id" for one element of it,
// so several pictures (frames, poses) may share a file. Pixmaps are cached per picture, size,
// orientation and device pixel ratio; those of the last few view scales stay (each screen of the
// game has a scale of its own), older ones are dropped.
namespace Sprites {

enum class Turn { None, Mirrored, UpsideDown };

struct Request
{
    QString picture;
    QSize size;               // logical pixels
    Turn turn = Turn::None;
    double scale = 0;         // the view scale it is drawn for; 0: the one the request is made with
};

// The picture drawn at `size` logical pixels for a device pixel ratio; empty when it does not exist.
QPixmap get(const QString &picture, QSize size, Turn turn = Turn::None, qreal ratio = 1.0);
// Same, for the screen a widget is on.
QPixmap get(const QString &picture, QSize size, const QWidget *widget, Turn turn = Turn::None);

// A picture drawn at a place on a scene, with the pixmap it is drawn from.
struct Placed
{
    QString picture; // empty: not drawn
    QRect rect;
    Turn turn = Turn::None;
    QPixmap pixmap;
    bool sameAs(const Placed &o) const { return picture == o.picture && rect == o.rect && turn == o.turn; }
};
// A scene's next frame of `count` sprites against the one drawn: a sprite that stayed or only moved
// keeps its pixmap, the others get theirs for `widget`. Returns where the scene changed (the old and
// new places of every sprite that differs). `whole`: everything is drawn anew.
QRegion follow(const Placed *drawn, Placed *next, size_t count, bool whole, const QWidget *widget);

// Same, for a large picture that every start shows at once (a window's background): the rendered
// pixels are also kept in the user's cache folder, so the next start reads them instead of
// rendering the artwork again. The file name holds a digest of the artwork, its size and density;
// the last few sizes of each picture are kept.
QPixmap getKept(const QString &picture, QSize size, const QWidget *widget);
// Same, with what `paintOver` draws over the picture (in logical pixels) kept with it: `over` names
// that drawing and is part of the digest, and so are the system's font caches, which change as
// fonts are installed: letters drawn over follow the fonts.
QPixmap getKept(const QString &picture, QSize size, const QWidget *widget, const QString &over,
                const std::function<void(QPainter &)> &paintOver);

// Same, for a picture asked for again at a new size (a new view scale) while the old one is still on
// screen: the picture when it is at hand, else nothing, and it is read from the cache folder or
// rendered (with `paintOver`, which must not touch the interface's state) off the interface thread.
// `arrived` then runs on the interface thread, as long as `receiver` lives; meanwhile the caller
// shows the old picture scaled. A picture that does not exist arrives as a null pixmap.
std::optional<QPixmap> getKeptSoon(const QString &picture, QSize size, const QWidget *widget, const QString &over,
                                   std::function<void(QPainter &)> paintOver, QObject *receiver,
                                   std::function<void()> arrived);

// The picture's own size in logical pixels at view scale 1 (for an element, its bounds).
QSizeF ownSize(const QString &picture);

// Renders everything a screen is about to draw, so its first frames hit the cache.
void prepare(const std::vector<Request> &requests, const QWidget *widget);

// Same, off the interface thread, for a screen that is not shown yet: each picture at its `size`,
// or when that is empty at its own size times `scale` (View::artSize at that scale), for the pixel
// density `ratio`. The pictures enter the cache on the interface thread as they are done; one asked
// for before is rendered there as ever. clear() throws away what was rendered before it; work
// already running is replaced by the new request. A request with its own scale is drawn for that
// one.
void prepareInBackground(const std::vector<Request> &requests, double scale, qreal ratio);
// Whether background work (of prepareInBackground or getKeptSoon) is still running.
bool preparing();
// Waits for the background work and takes in all it has done, the kept pictures of a new size
// handed to those who wait for them (tests, benchmarks, the end).
void finishPreparing();

// The view scale pictures are now drawn for. The pictures of the last three scales stay (the hub
// and the two competition screens each have one); those of older ones are dropped.
void setScale(double scale);
// Forgets every pixmap (the renderers stay).
void clear();

// How many times an SVG file has been parsed (on any thread); for tests and benchmarks.
int parses();
// How many pictures have been rendered on the interface thread; for tests and benchmarks.
int renders();
// Which pictures were rendered there after renders() was `since` (the last 256 at most).
QStringList rendered(int since);

} // namespace Sprites
