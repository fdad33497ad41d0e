#include "common/ui/View.h"

#include "common/Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

namespace View {

namespace {
double g_scale = 1.0;

qreal deviceRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
} // namespace

double scale() { return g_scale; }
void setScale(double s) { g_scale = s; }

double fittingScale(QSize windowTwips, QSize available)
{
    if (windowTwips.isEmpty() || available.isEmpty())
        return 1.0;
    const double across = available.width() / (windowTwips.width() / 15.0);
    const double down = available.height() / (windowTwips.height() / 15.0);
    return std::max(1.0, std::floor(std::min(across, down) * 0.8));
}

int px(double twips) { return twipsToPixels(twips, g_scale); }

QRect rect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QSize size(double width, double height) { return QSize(px(width), px(height)); }

QFont font(double points, bool bold, const QString &family)
{
    QFont f(family);
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0 * g_scale))));
    f.setBold(bold);
    return f;
}

QFont fittingFont(const QString &text, double points, bool bold, int room, double smallest)
{
    QFont f = font(points, bold);
    for (double p = points; p >= smallest; p -= 0.25) {
        f = font(p, bold);
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            break;
    }
    return f;
}

QPixmap art(const QString &path, QSize size)
{
    static QHash<QString, QPixmap> cache;
    if (size.isEmpty())
        return {};
    const qreal ratio = deviceRatio();
    const QString key = path + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x')
                        + QString::number(size.height()) + QLatin1Char('x') + QString::number(ratio);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QSvgRenderer renderer(path);
    QPixmap pixmap;
    if (renderer.isValid()) {
        pixmap = QPixmap(size * ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(ratio);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

QSize artSize(const QString &path)
{
    static QHash<QString, QSize> sizes;
    auto it = sizes.constFind(path);
    if (it == sizes.constEnd()) {
        QSvgRenderer renderer(path);
        it = sizes.insert(path, renderer.isValid() ? renderer.defaultSize() : QSize());
    }
    return QSize(int(std::lround(it->width() * g_scale)), int(std::lround(it->height() * g_scale)));
}

QPixmap artFit(const QString &path, QSize box)
{
    QSize own = artSize(path);
    if (own.isEmpty())
        return {};
    own.scale(box, Qt::KeepAspectRatio);
    return art(path, own);
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace View
