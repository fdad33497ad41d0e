#include "common/ui/View.h"

#include "common/Twips.h"
#include "common/ui/Sprites.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace View {

namespace {
double g_scale = 1.0;

// What a widget was laid out with, kept on the widget so a new scale can lay it out again.
constexpr const char *kTwipsRect = "kuhamo.twips";
constexpr const char *kTwipsSize = "kuhamo.fixedTwips";
constexpr const char *kPoints = "kuhamo.points";
constexpr const char *kPointsPixels = "kuhamo.pointsPixels";
// On a window: the scale it was last laid out at; that it is a main screen; where its twips begin.
constexpr const char *kLaidAt = "kuhamo.laidAt";
constexpr const char *kScreen = "kuhamo.screen";
constexpr const char *kOrigin = "kuhamo.origin";

// The points behind the pixel sizes font() gave, per scale, so a font set on a widget can be drawn
// again at a new scale without rounding creeping in.
QHash<int, double> &pointsOfPixels(double scale)
{
    static QHash<qint64, QHash<int, double>> maps;
    return maps[qint64(std::llround(scale * 1000))];
}

int pixelsOf(double points, double scale)
{
    // Rounded down: a box that holds a text at one scale holds it at every scale.
    return std::max(1, int(std::floor(points * 96.0 / 72.0 * scale + 1e-6)));
}

double pointsOf(const QFont &font, const QWidget *widget, double scale)
{
    const int pixels = font.pixelSize();
    if (widget && widget->property(kPointsPixels).toInt() == pixels)
        return widget->property(kPoints).toDouble();
    const QHash<int, double> &known = pointsOfPixels(scale);
    if (const auto it = known.constFind(pixels); it != known.constEnd())
        return *it;
    if (pixels > 0)
        return (pixels + 0.5) * 72.0 / 96.0 / scale;
    return font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
}

QFont rescaled(QFont font, double points)
{
    font.setPixelSize(pixelsOf(points, g_scale));
    return font;
}

double steps(double scale)
{
    // Twentieths: fine enough to fit any screen, coarse enough that the player's steps stay round.
    return std::floor(scale * 20 + 1e-6) / 20;
}

double laidAt(const QWidget *window)
{
    const QVariant at = window->property(kLaidAt);
    return at.isValid() ? at.toDouble() : g_scale;
}

// What a view sizes itself at each scale (onScale), and the scale it last did it at.
struct Hook
{
    QPointer<QObject> context;
    std::function<void()> apply;
    double at;
};
std::vector<Hook> &hooks()
{
    static std::vector<Hook> all;
    return all;
}

// The hooks that are due: those of windows laid out at the scale (or of no window).
void runHooks()
{
    auto &all = hooks();
    all.erase(std::remove_if(all.begin(), all.end(), [](const Hook &h) { return !h.context; }), all.end());
    // A hook may add hooks: by index, and only those there now.
    const size_t count = all.size();
    for (size_t i = 0; i < count && i < all.size(); ++i) {
        if (!all[i].context || all[i].at == g_scale)
            continue;
        const auto *widget = qobject_cast<const QWidget *>(all[i].context.data());
        if (widget && laidAt(widget->window()) != g_scale)
            continue;
        all[i].at = g_scale;
        const std::function<void()> apply = all[i].apply;
        apply();
    }
}

QRect placed(const QWidget *widget, const QRectF &r)
{
    QRect at = edges(r.x(), r.y(), r.width(), r.height());
    const QWidget *parent = widget->parentWidget();
    if (parent && parent->isWindow())
        at.translate(origin(parent));
    return at;
}

// Lays out one window and the widgets it holds (not the windows it owns) at the scale.
void layOut(QWidget *window)
{
    const double from = laidAt(window);
    window->setProperty(kLaidAt, g_scale);
    QWidgetList widgets{window};
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (w->window() == window)
            widgets << w;
    }
    // Fonts first: the points each widget's font stands for, read before anything changes.
    struct Refont
    {
        QWidget *widget;
        double points;
    };
    std::vector<Refont> refonts;
    for (QWidget *w : std::as_const(widgets)) {
        // Only the game's own fonts, sized in pixels; Qt's own widgets keep theirs.
        if (w->testAttribute(Qt::WA_SetFont) && w->font().pixelSize() > 0)
            refonts.push_back({w, pointsOf(w->font(), w, from)});
    }
    for (QWidget *w : std::as_const(widgets)) {
        const QVariant size = w->property(kTwipsSize);
        if (size.isValid())
            w->setFixedSize(View::size(size.toSizeF().width(), size.toSizeF().height()));
        const QVariant twips = w->property(kTwipsRect);
        if (twips.isValid())
            w->setGeometry(placed(w, twips.toRectF()));
    }
    for (const Refont &r : refonts) {
        const QFont f = rescaled(r.widget->font(), r.points);
        r.widget->setProperty(kPoints, r.points);
        r.widget->setProperty(kPointsPixels, f.pixelSize());
        r.widget->setFont(f);
    }
}

// A window shown at another scale than it was laid out at catches up before it is drawn.
class CatchUp : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && laidAt(w) != g_scale) {
                layOut(w);
                runHooks();
                emit scaleSignal()->changed();
            }
        }
        return false;
    }
};

void watchShows()
{
    static QPointer<CatchUp> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new CatchUp(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace

ScaleSignal *scaleSignal()
{
    static ScaleSignal *signal = new ScaleSignal;
    return signal;
}

double scale() { return g_scale; }

void setScale(double s)
{
    setScale(s, nullptr);
}

void setScale(double s, QWidget *screen)
{
    if (!(s > 0))
        return;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (s == g_scale) {
        // The scale stays, but the screen coming up may have been laid out at another.
        if (screen && laidAt(screen) != g_scale) {
            layOut(screen);
            runHooks();
            emit scaleSignal()->changed();
        }
        return;
    }
    const double before = g_scale;
    if (!app) {
        g_scale = s;
        Sprites::setScale(s);
        return;
    }
    watchShows();
    // Every window remembers the scale it has now; then the scale changes.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (!w->property(kLaidAt).isValid())
            w->setProperty(kLaidAt, before);
    }
    const double appPoints = pointsOf(QApplication::font(), nullptr, before);
    g_scale = s;
    Sprites::setScale(s);
    QApplication::setFont(rescaled(QApplication::font(), appPoints));
    for (QWidget *w : windows) {
        const bool otherScreen = screen && w != screen && w->property(kScreen).toBool();
        if (w == screen || (w->isVisible() && !otherScreen))
            layOut(w);
    }
    runHooks();
    emit scaleSignal()->changed();
}

void markScreen(QWidget *window)
{
    window->setProperty(kScreen, true);
}

void setOrigin(QWidget *window, QPoint at)
{
    if (origin(window) == at)
        return;
    window->setProperty(kOrigin, at);
    const QList<QWidget *> children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        const QVariant twips = w->property(kTwipsRect);
        if (twips.isValid() && !w->isWindow())
            w->setGeometry(placed(w, twips.toRectF()));
    }
}

QPoint origin(const QWidget *window)
{
    return window->property(kOrigin).toPoint();
}

double exchangeScale(double s)
{
    return std::exchange(g_scale, s);
}

double largestScale(QSize windowTwips, QSize available)
{
    if (windowTwips.isEmpty() || available.isEmpty())
        return 1.0;
    const double across = available.width() / (windowTwips.width() / 15.0);
    const double down = available.height() / (windowTwips.height() / 15.0);
    // A little room for the window's frame and title.
    return std::max(kSmallestScale, steps(std::min(across, down) * 0.95));
}

double fittingScale(QSize windowTwips, QSize available)
{
    if (windowTwips.isEmpty() || available.isEmpty())
        return 1.0;
    const double across = available.width() / (windowTwips.width() / 15.0);
    const double down = available.height() / (windowTwips.height() / 15.0);
    const double fitting = steps(std::min(across, down) * 0.8);
    if (fitting >= 1)
        return fitting;
    // A small screen: the design size while it fits, else as large as fits.
    return std::min(1.0, largestScale(windowTwips, available));
}

int px(double twips) { return twipsToPixels(twips, g_scale); }

QRect rect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QRect edges(double left, double top, double width, double height)
{
    const int x = px(left), y = px(top);
    return QRect(x, y, px(left + width) - x, px(top + height) - y);
}

QSize size(double width, double height) { return QSize(px(width), px(height)); }

QFont font(double points, bool bold, const QString &family)
{
    QFont f(family);
    const int pixels = pixelsOf(points, g_scale);
    f.setPixelSize(pixels);
    f.setBold(bold);
    pointsOfPixels(g_scale).insert(pixels, points);
    return f;
}

QFont fittingFont(const QString &text, double points, bool bold, int room, double smallest)
{
    QFont f = font(points, bold);
    const int width = QFontMetrics(f).horizontalAdvance(text);
    if (width <= room)
        return f;
    // Text widths grow about linearly with the size: start a little above the estimate and step
    // down in quarter points, rather than trying every size from the top.
    const double estimate = points * room / std::max(1, width);
    double p = std::min(points - 0.25, std::floor((estimate + 0.5) * 4) / 4);
    for (; p >= smallest; p -= 0.25) {
        f = font(p, bold);
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            return f;
    }
    return font(smallest, bold);
}

QPixmap art(const QString &path, QSize size, const QWidget *widget)
{
    return Sprites::get(path, size, widget);
}

QSize artSize(const QString &path)
{
    const QSizeF own = Sprites::ownSize(path);
    return QSize(int(std::lround(own.width() * g_scale)), int(std::lround(own.height() * g_scale)));
}

QPixmap artFit(const QString &path, QSize box, const QWidget *widget)
{
    QSize own = artSize(path);
    if (own.isEmpty())
        return {};
    own.scale(box, Qt::KeepAspectRatio);
    return art(path, own, widget);
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setProperty(kTwipsRect, QRectF(left, top, width, height));
    widget->setGeometry(placed(widget, QRectF(left, top, width, height)));
}

void setFixedTwips(QWidget *widget, double width, double height)
{
    widget->setProperty(kTwipsSize, QSizeF(width, height));
    widget->setFixedSize(size(width, height));
}

void unfix(QWidget *widget)
{
    widget->setProperty(kTwipsSize, QVariant());
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void onScale(QObject *context, std::function<void()> apply)
{
    apply();
    hooks().push_back({context, std::move(apply), g_scale});
}

QSize frameSize(const QWidget *window, const QWidget *like)
{
    const QSize own = window->frameGeometry().size();
    if (own != window->size() || !like)
        return own;
    return window->size() + like->frameGeometry().size() - like->size();
}

QPoint centredOn(QSize frame, QRect over, QRect screen)
{
    QPoint at(over.left() + (over.width() - frame.width()) / 2, over.top() + (over.height() - frame.height()) / 2);
    if (screen.isEmpty())
        return at;
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - frame.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - frame.height())));
    return at;
}

QPoint beside(QSize frame, QRect of, QRect screen, int gap)
{
    const QPoint places[] = {
        {of.right() + 1 + gap, of.top()},
        {of.left() - gap - frame.width(), of.top()},
        {of.right() + 1 - frame.width(), of.bottom() + 1 + gap},
        {of.right() + 1 - frame.width(), of.top() - gap - frame.height()},
    };
    if (screen.isEmpty())
        return places[0];
    for (const QPoint &p : places)
        if (screen.contains(QRect(p, frame)))
            return p;
    QPoint at = places[0];
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - frame.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - frame.height())));
    return at;
}

} // namespace View
