#include "common/ui/View.h"

#include "common/Twips.h"
#include "common/ui/Sprites.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <QWidget>

namespace View {

namespace {
double g_scale = 1.0;

} // namespace

double scale() { return g_scale; }
void setScale(double s)
{
    if (s != g_scale)
        Sprites::clear();
    g_scale = s;
}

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
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace View
