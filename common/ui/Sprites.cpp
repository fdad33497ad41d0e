#include "common/ui/Sprites.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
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

QPixmap getKept(const QString &picture, QSize size, const QWidget *widget)
{
    if (size.isEmpty())
        return {};
    const qreal ratio = widget ? widget->devicePixelRatioF() : screenRatio();
    const QString memoryKey = picture + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
                              + QString::number(size.height()) + QLatin1Char('@') + QString::number(ratio)
                              + QStringLiteral("/0");
    auto &pixmaps = cache().pixmaps;
    if (auto it = pixmaps.constFind(memoryKey); it != pixmaps.constEnd())
        return *it;

    const auto file = split(picture).first;
    QFile source(file);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QString kept;
    if (!folder.isEmpty() && source.open(QIODevice::ReadOnly)) {
        QCryptographicHash digest(QCryptographicHash::Sha1);
        digest.addData(source.readAll());
        digest.addData(picture.toUtf8());
        const QByteArray name = digest.result().toHex().left(16);
        kept = folder + QStringLiteral("/art-") + QString::fromLatin1(name) + QLatin1Char('-')
               + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height())
               + QLatin1Char('@') + QString::number(ratio) + QStringLiteral(".argb");
        // Raw pixels: decoding a compressed picture would cost about what rendering it does.
        QFile in(kept);
        const QSize pixels = size * ratio;
        const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
        if (in.open(QIODevice::ReadOnly) && in.size() == bytes) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            if (in.read(reinterpret_cast<char *>(image.bits()), bytes) == bytes) {
                QPixmap pixmap = QPixmap::fromImage(std::move(image));
                pixmap.setDevicePixelRatio(ratio);
                pixmaps.insert(memoryKey, pixmap);
                return pixmap;
            }
        }
    }
    const QPixmap pixmap = get(picture, size, Turn::None, ratio);
    // A cache that cannot be written only costs the next start its time.
    if (!kept.isEmpty() && !pixmap.isNull() && QDir().mkpath(folder)) {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QSaveFile out(kept);
        if (out.open(QIODevice::WriteOnly)
            && out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes()
            && out.commit()) {
            // One size per picture is kept: the player who tries every window size leaves no trail.
            const QString own = QFileInfo(kept).fileName();
            const QString stem = own.left(own.indexOf(QLatin1Char('-'), 4) + 1);
            const QDir dir(folder);
            for (const QString &old : dir.entryList({stem + QLatin1Char('*')}, QDir::Files))
                if (old != own)
                    QFile::remove(dir.filePath(old));
        }
    }
    return pixmap;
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
