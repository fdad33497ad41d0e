#include "common/ui/Sprites.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>
#include <unordered_map>

namespace Sprites {

namespace {
int g_parses = 0;

struct Cache
{
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    QHash<QString, QPixmap> pixmaps;
};

Cache &cache()
{
    static Cache c;
    return c;
}

// Splits ":/art/a.svg#id" into the file and the element.
std::pair<QString, QString> split(const QString &picture)
{
    const int hash = picture.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return {picture, QString()};
    return {picture.left(hash), picture.mid(hash + 1)};
}

QSvgRenderer *renderer(const QString &file)
{
    auto &renderers = cache().renderers;
    auto it = renderers.find(file);
    if (it == renderers.end()) {
        ++g_parses;
        auto r = std::make_unique<QSvgRenderer>(file);
        if (!r->isValid())
            r.reset();
        it = renderers.emplace(file, std::move(r)).first;
    }
    return it->second.get();
}

qreal screenRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
} // namespace

QPixmap get(const QString &picture, QSize size, Turn turn, qreal ratio)
{
    if (size.isEmpty())
        return {};
    const QString key = picture + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
                        + QString::number(size.height()) + QLatin1Char('@') + QString::number(ratio)
                        + QLatin1Char('/') + QString::number(int(turn));
    auto &pixmaps = cache().pixmaps;
    auto it = pixmaps.constFind(key);
    if (it != pixmaps.constEnd())
        return *it;

    const auto [file, element] = split(picture);
    QSvgRenderer *svg = renderer(file);
    QPixmap pixmap;
    if (svg && (element.isEmpty() || svg->elementExists(element))) {
        pixmap = QPixmap(size * ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF whole(QPointF(0, 0), QSizeF(size * ratio));
        if (turn == Turn::Mirrored)
            painter.setTransform(QTransform(-1, 0, 0, 1, whole.width(), 0));
        else if (turn == Turn::UpsideDown)
            painter.setTransform(QTransform(1, 0, 0, -1, 0, whole.height()));
        if (element.isEmpty())
            svg->render(&painter, whole);
        else
            svg->render(&painter, element, whole);
        painter.end();
        pixmap.setDevicePixelRatio(ratio);
    }
    pixmaps.insert(key, pixmap);
    return pixmap;
}

QPixmap get(const QString &picture, QSize size, const QWidget *widget, Turn turn)
{
    return get(picture, size, turn, widget ? widget->devicePixelRatioF() : screenRatio());
}

QSizeF ownSize(const QString &picture)
{
    const auto [file, element] = split(picture);
    QSvgRenderer *svg = renderer(file);
    if (!svg)
        return {};
    if (element.isEmpty())
        return svg->defaultSize();
    if (!svg->elementExists(element))
        return {};
    // Element bounds are in the file's user units; scale them to its default size.
    const QRectF box = svg->boundsOnElement(element);
    const QRectF view = svg->viewBoxF();
    const QSize whole = svg->defaultSize();
    if (view.isEmpty())
        return box.size();
    return QSizeF(box.width() * whole.width() / view.width(), box.height() * whole.height() / view.height());
}

void prepare(const std::vector<Request> &requests, const QWidget *widget)
{
    for (const Request &r : requests)
        get(r.picture, r.size, widget, r.turn);
}

void clear()
{
    cache().pixmaps.clear();
}

int parses()
{
    return g_parses;
}

} // namespace Sprites
