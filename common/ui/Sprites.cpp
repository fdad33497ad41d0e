#include "common/ui/Sprites.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace Sprites {

namespace {
std::atomic<int> g_parses{0};
int g_renders = 0;
QStringList g_rendered; // the last pictures rendered on the interface thread

void noteRender(const QString &picture)
{
    ++g_renders;
    g_rendered << picture;
    if (g_rendered.size() > 256)
        g_rendered.removeFirst();
}

using Renderers = std::unordered_map<QString, std::unique_ptr<QSvgRenderer>>;

struct Entry
{
    QPixmap pixmap;
    double scale;            // the view scale it was drawn for
};

struct Cache
{
    Renderers renderers;
    QHash<QString, Entry> pixmaps;
    QHash<QString, QSizeF> ownSizes; // the same at every scale
    double scale = 1;                // the view scale now
    std::vector<double> kept{1};     // the scales whose pictures stay, the latest first
};


Cache &cache()
{
    static Cache c;
    return c;
}

constexpr size_t kKeptScales = 3;

bool keptScale(double scale)
{
    const auto &kept = cache().kept;
    return std::find(kept.begin(), kept.end(), scale) != kept.end();
}

// Splits ":/art/a.svg#id" into the file and the element.
std::pair<QString, QString> split(const QString &picture)
{
    const int hash = picture.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return {picture, QString()};
    return {picture.left(hash), picture.mid(hash + 1)};
}

// The file's renderer in `renderers`, parsed on first use; null when the file is no picture.
QSvgRenderer *parsed(Renderers &renderers, const QString &file)
{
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

QString keyOf(const QString &picture, QSize size, qreal ratio, Turn turn)
{
    return picture + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
           + QString::number(size.height()) + QLatin1Char('@') + QString::number(ratio)
           + QLatin1Char('/') + QString::number(int(turn));
}

QSizeF ownSizeOf(QSvgRenderer *svg, const QString &element)
{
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

QSize scaled(QSizeF own, double scale)
{
    return QSize(int(std::lround(own.width() * scale)), int(std::lround(own.height() * scale)));
}

// The picture drawn into an image (any thread); null when it does not exist.
QImage render(QSvgRenderer *svg, const QString &element, QSize size, qreal ratio, Turn turn)
{
    if (!svg || (!element.isEmpty() && !svg->elementExists(element)))
        return {};
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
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
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap toPixmap(QImage image)
{
    if (image.isNull())
        return {};
    // Already in the screen's format; the pixels need no second look.
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

// --- pictures rendered off the interface thread ---

struct Done
{
    QString picture;
    QSizeF own;
    QString key;
    QImage image;
    double scale;
    int generation;
};

struct Background
{
    QMutex mutex;                 // guards done, renderers and posted
    std::vector<Done> done;
    std::vector<std::pair<QString, std::unique_ptr<QSvgRenderer>>> renderers;
    bool posted = false;          // a call to take them in is on its way
    std::atomic<bool> waiting{false}; // something in done or renderers
    std::atomic<bool> stop{false};
    std::atomic<int> generation{0}; // clear() makes earlier renderings useless
    QThread *thread = nullptr;    // touched on the interface thread only
};

Background &background()
{
    static Background b;
    return b;
}

// On the interface thread: the finished pictures enter the cache, the parsed files the renderers.
void takeIn()
{
    Background &bg = background();
    if (!bg.waiting.load())
        return;
    std::vector<Done> done;
    std::vector<std::pair<QString, std::unique_ptr<QSvgRenderer>>> renderers;
    {
        QMutexLocker lock(&bg.mutex);
        done.swap(bg.done);
        renderers.swap(bg.renderers);
        bg.posted = false;
        bg.waiting = false;
    }
    Cache &c = cache();
    for (Done &d : done) {
        c.ownSizes.insert(d.picture, d.own);
        // Thrown away by clear(), or meanwhile rendered here. (A scale no screen has been drawn at
        // yet is kept: it was asked for because a screen is about to be; the next new scale drops
        // it unless it is one of the last ones.)
        if (d.generation != bg.generation.load() || c.pixmaps.contains(d.key))
            continue;
        c.pixmaps.insert(d.key, {toPixmap(std::move(d.image)), d.scale});
    }
    for (auto &[file, svg] : renderers)
        c.renderers.try_emplace(file, std::move(svg));
}

void work(const std::vector<Request> &requests, double scale, qreal ratio, int generation)
{
    Background &bg = background();
    QThread *home = QCoreApplication::instance()->thread();
    Renderers mine;
    const auto handOver = [&bg](Done &&d) {
        QMutexLocker lock(&bg.mutex);
        bg.done.push_back(std::move(d));
        bg.waiting = true;
        if (!bg.posted) {
            bg.posted = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), takeIn, Qt::QueuedConnection);
        }
    };
    for (const Request &r : requests) {
        if (bg.stop.load() || bg.generation.load() != generation)
            break;
        const auto [file, element] = split(r.picture);
        QSvgRenderer *svg = parsed(mine, file);
        const QSizeF own = ownSizeOf(svg, element);
        const double at = r.scale > 0 ? r.scale : scale;
        const QSize size = r.size.isEmpty() ? scaled(own, at) : r.size;
        if (size.isEmpty())
            continue;
        handOver({r.picture, own, keyOf(r.picture, size, ratio, r.turn), render(svg, element, size, ratio, r.turn),
                  at, generation});
    }
    // The parsed files go to the interface thread too: it need not parse them again.
    QMutexLocker lock(&bg.mutex);
    for (auto &[file, svg] : mine) {
        if (svg)
            svg->moveToThread(home);
        bg.renderers.emplace_back(file, std::move(svg));
    }
    bg.waiting = true;
    if (!bg.posted) {
        bg.posted = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), takeIn, Qt::QueuedConnection);
    }
}

// Ends the background work: at once (`stop`) or when it is done.
void join(bool stop)
{
    Background &bg = background();
    if (!bg.thread)
        return;
    bg.stop = stop;
    bg.thread->wait();
    delete bg.thread;
    bg.thread = nullptr;
    bg.stop = false;
}

QSvgRenderer *renderer(const QString &file)
{
    return parsed(cache().renderers, file);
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
    takeIn();
    const QString key = keyOf(picture, size, ratio, turn);
    auto &pixmaps = cache().pixmaps;
    auto it = pixmaps.constFind(key);
    if (it != pixmaps.constEnd())
        return it->pixmap;

    const auto [file, element] = split(picture);
    noteRender(picture);
    const QPixmap pixmap = toPixmap(render(renderer(file), element, size, ratio, turn));
    pixmaps.insert(key, {pixmap, cache().scale});
    return pixmap;
}

QPixmap get(const QString &picture, QSize size, const QWidget *widget, Turn turn)
{
    return get(picture, size, turn, widget ? widget->devicePixelRatioF() : screenRatio());
}

QRegion follow(const Placed *drawn, Placed *next, size_t count, bool whole, const QWidget *widget)
{
    QRegion dirty;
    for (size_t i = 0; i < count; ++i) {
        Placed &now = next[i];
        const Placed &before = drawn[i];
        const bool drawable = !whole && !before.pixmap.isNull();
        if (drawable && now.sameAs(before)) {
            now.pixmap = before.pixmap;
            continue;
        }
        if (!before.picture.isEmpty())
            dirty += before.rect;
        if (!now.picture.isEmpty()) {
            // A sprite that only moved is the same picture somewhere else.
            const bool moved = drawable && now.picture == before.picture && now.turn == before.turn
                               && now.rect.size() == before.rect.size();
            now.pixmap = moved ? before.pixmap : get(now.picture, now.rect.size(), widget, now.turn);
            dirty += now.rect;
        }
    }
    return dirty;
}

namespace {
// How many sizes of each kept picture the cache folder holds: going back to a size the player had
// a moment ago reads it instead of rendering it.
constexpr int kKeptSizes = 4;

// Where a kept picture lies in the cache folder, without its suffix; empty when there is no folder
// or no such artwork. Any thread.
QString keptStem(const QString &folder, const QString &picture, QSize size, qreal ratio, bool drawnOver,
                 const QString &over)
{
    QFile source(split(picture).first);
    if (folder.isEmpty() || !source.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(source.readAll());
    digest.addData(picture.toUtf8());
    const QByteArray name = digest.result().toHex().left(16);
    QString kept = folder + QStringLiteral("/art-") + QString::fromLatin1(name) + QLatin1Char('-');
    if (drawnOver) {
        QCryptographicHash drawn(QCryptographicHash::Sha1);
        drawn.addData(over.toUtf8());
        const QString fontCaches[] = {
            QStringLiteral("/var/cache/fontconfig"),
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/fontconfig")};
        for (const QString &fonts : fontCaches)
            drawn.addData(QByteArray::number(QFileInfo(fonts).lastModified().toMSecsSinceEpoch()));
        kept += QString::fromLatin1(drawn.result().toHex().left(8)) + QLatin1Char('-');
    }
    return kept + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height())
           + QLatin1Char('@') + QString::number(ratio);
}

// The raw pixels kept under `stem`, or nothing. Decoding a compressed picture would cost about
// what rendering it does; an opaque picture is kept as such, so it is drawn without blending.
QImage readKept(const QString &stem, QSize pixels, qreal ratio)
{
    if (stem.isEmpty())
        return {};
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    for (const auto &[suffix, format] : {std::pair{".rgb", QImage::Format_RGB32},
                                         std::pair{".argb", QImage::Format_ARGB32_Premultiplied}}) {
        QFile in(stem + QLatin1String(suffix));
        if (!in.open(QIODevice::ReadOnly) || in.size() != bytes)
            continue;
        QImage image(pixels, format);
        if (in.read(reinterpret_cast<char *>(image.bits()), bytes) == bytes) {
            image.setDevicePixelRatio(ratio);
            return image;
        }
    }
    return {};
}

// The rendered picture made ready to keep: opaque pictures as RGB32, the drawing over it added.
QImage finishKept(QImage image, const std::function<void(QPainter &)> &paintOver, bool *opaque)
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    bool solid = true;
    for (int y = 0; solid && y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            solid = solid && qAlpha(line[x]) == 255;
    }
    // An opaque premultiplied pixel is stored as RGB32 stores it.
    if (solid)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    if (paintOver) {
        QPainter painter(&image);
        paintOver(painter);
    }
    *opaque = solid;
    return image;
}

// Keeps the pixels in the cache folder; a cache that cannot be written only costs the next start
// its time. Any thread.
void writeKept(const QString &folder, QString stem, const QImage &image, bool opaque)
{
    if (stem.isEmpty() || !QDir().mkpath(folder))
        return;
    stem += QLatin1String(opaque ? ".rgb" : ".argb");
    QSaveFile out(stem);
    if (!out.open(QIODevice::WriteOnly)
        || out.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()
        || !out.commit())
        return;
    // A few sizes (and drawings over it) per picture are kept, the newest: the player who tries
    // every window size leaves no trail.
    const QString own = QFileInfo(stem).fileName();
    const QString prefix = own.left(own.indexOf(QLatin1Char('-'), 4) + 1);
    const QDir dir(folder);
    const QFileInfoList kept = dir.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Time);
    for (qsizetype i = kKeptSizes; i < kept.size(); ++i) {
        if (kept[i].fileName() != own)
            QFile::remove(kept[i].filePath());
    }
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString memoryKeyOf(const QString &picture, QSize size, qreal ratio, bool drawnOver, const QString &over)
{
    QString key = keyOf(picture, size, ratio, Turn::None);
    if (drawnOver)
        key += QLatin1Char('|') + over;
    return key;
}

// --- kept pictures read or rendered off the interface thread ---

struct Waiting
{
    QPointer<QObject> receiver;
    std::function<void()> arrived;
};

struct Soon
{
    QHash<QString, std::vector<Waiting>> inFlight; // interface thread only
    QThreadPool pool;
    Soon() { pool.setMaxThreadCount(1); }
};

Soon &soon()
{
    static Soon s;
    return s;
}
} // namespace

QPixmap getKept(const QString &picture, QSize size, const QWidget *widget)
{
    return getKept(picture, size, widget, QString(), {});
}

QPixmap getKept(const QString &picture, QSize size, const QWidget *widget, const QString &over,
                const std::function<void(QPainter &)> &paintOver)
{
    if (size.isEmpty())
        return {};
    takeIn();
    const qreal ratio = widget ? widget->devicePixelRatioF() : screenRatio();
    const QString memoryKey = memoryKeyOf(picture, size, ratio, bool(paintOver), over);
    auto &pixmaps = cache().pixmaps;
    if (auto it = pixmaps.constFind(memoryKey); it != pixmaps.constEnd())
        return it->pixmap;

    const QString folder = cacheFolder();
    const QString stem = keptStem(folder, picture, size, ratio, bool(paintOver), over);
    QImage image = readKept(stem, size * ratio, ratio);
    if (image.isNull()) {
        const auto [file, element] = split(picture);
        noteRender(picture);
        image = render(renderer(file), element, size, ratio, Turn::None);
        if (image.isNull())
            return {};
        bool opaque = false;
        image = finishKept(std::move(image), paintOver, &opaque);
        writeKept(folder, stem, image, opaque);
    }
    const QPixmap pixmap = toPixmap(std::move(image));
    pixmaps.insert(memoryKey, {pixmap, cache().scale});
    return pixmap;
}

std::optional<QPixmap> getKeptSoon(const QString &picture, QSize size, const QWidget *widget, const QString &over,
                                   std::function<void(QPainter &)> paintOver, QObject *receiver,
                                   std::function<void()> arrived)
{
    if (size.isEmpty())
        return QPixmap();
    takeIn();
    const qreal ratio = widget ? widget->devicePixelRatioF() : screenRatio();
    const QString memoryKey = memoryKeyOf(picture, size, ratio, bool(paintOver), over);
    const auto &pixmaps = cache().pixmaps;
    if (auto it = pixmaps.constFind(memoryKey); it != pixmaps.constEnd())
        return it->pixmap;

    Soon &s = soon();
    auto waiting = s.inFlight.find(memoryKey);
    const bool started = waiting != s.inFlight.end();
    if (!started)
        waiting = s.inFlight.insert(memoryKey, {});
    waiting->push_back({receiver, std::move(arrived)});
    if (started)
        return std::nullopt;

    static const bool cleanup = [] {
        // The program ends: the work stops before the application it reports to goes.
        qAddPostRoutine([] { soon().pool.waitForDone(); });
        return true;
    }();
    Q_UNUSED(cleanup);
    const int generation = background().generation.load();
    const double scale = cache().scale;
    const QString folder = cacheFolder();
    s.pool.start([=, paintOver = std::move(paintOver)] {
        const QString stem = keptStem(folder, picture, size, ratio, bool(paintOver), over);
        QImage image = readKept(stem, size * ratio, ratio);
        if (image.isNull()) {
            const auto [file, element] = split(picture);
            // A parse of its own: a renderer belongs to one thread.
            ++g_parses;
            QSvgRenderer svg(file);
            image = render(svg.isValid() ? &svg : nullptr, element, size, ratio, Turn::None);
            if (!image.isNull()) {
                bool opaque = false;
                image = finishKept(std::move(image), paintOver, &opaque);
                writeKept(folder, stem, image, opaque);
            }
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [memoryKey, generation, scale, image = std::move(image)]() mutable {
                // Rendered for a scale no longer shown: whoever waits asks again at the new one.
                if (generation == background().generation.load() && keptScale(scale))
                    cache().pixmaps.insert(memoryKey, {toPixmap(std::move(image)), scale});
                const std::vector<Waiting> waiting = soon().inFlight.take(memoryKey);
                for (const Waiting &w : waiting) {
                    if (w.receiver && w.arrived)
                        w.arrived();
                }
            },
            Qt::QueuedConnection);
    });
    return std::nullopt;
}

QSizeF ownSize(const QString &picture)
{
    takeIn();
    Cache &c = cache();
    if (auto it = c.ownSizes.constFind(picture); it != c.ownSizes.constEnd())
        return *it;
    const auto [file, element] = split(picture);
    const QSizeF own = ownSizeOf(renderer(file), element);
    c.ownSizes.insert(picture, own);
    return own;
}

void prepare(const std::vector<Request> &requests, const QWidget *widget)
{
    for (const Request &r : requests)
        get(r.picture, r.size, widget, r.turn);
}

void prepareInBackground(const std::vector<Request> &requests, double scale, qreal ratio)
{
    if (!QCoreApplication::instance())
        return;
    join(true);
    takeIn();
    // Only what is not in the cache yet.
    const Cache &c = cache();
    std::vector<Request> missing;
    for (const Request &r : requests) {
        QSize size = r.size;
        if (size.isEmpty()) {
            const auto own = c.ownSizes.constFind(r.picture);
            if (own != c.ownSizes.constEnd())
                size = scaled(*own, r.scale > 0 ? r.scale : scale);
        }
        if (size.isEmpty() || !c.pixmaps.contains(keyOf(r.picture, size, ratio, r.turn)))
            missing.push_back(r);
    }
    if (missing.empty())
        return;
    static const bool cleanup = [] {
        // The program ends: the worker stops before the application it reports to goes.
        qAddPostRoutine([] { join(true); });
        return true;
    }();
    Q_UNUSED(cleanup);
    Background &bg = background();
    bg.thread = QThread::create(work, std::move(missing), scale, ratio, bg.generation.load());
    bg.thread->start(QThread::LowPriority);
}

bool preparing()
{
    const Background &bg = background();
    return (bg.thread && !bg.thread->isFinished()) || bg.waiting.load() || !soon().inFlight.isEmpty();
}

void finishPreparing()
{
    join(false);
    takeIn();
    // The kept pictures of a new size too, and whatever waited for them.
    soon().pool.waitForDone();
    if (QCoreApplication *app = QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
}

void setScale(double scale)
{
    Cache &c = cache();
    c.scale = scale;
    auto &kept = c.kept;
    kept.erase(std::remove(kept.begin(), kept.end(), scale), kept.end());
    kept.insert(kept.begin(), scale);
    if (kept.size() > kKeptScales)
        kept.resize(kKeptScales);
    for (auto it = c.pixmaps.begin(); it != c.pixmaps.end();) {
        if (keptScale(it->scale))
            ++it;
        else
            it = c.pixmaps.erase(it);
    }
}

void clear()
{
    ++background().generation;
    cache().pixmaps.clear();
}

int parses()
{
    return g_parses.load();
}

int renders()
{
    return g_renders;
}

QStringList rendered(int since)
{
    return g_rendered.mid(std::max<qsizetype>(0, g_rendered.size() - (g_renders - since)));
}

} // namespace Sprites
