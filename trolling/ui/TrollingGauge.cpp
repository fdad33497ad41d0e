/*
 * Draws a depth gauge: a fixed-width column cut to the water's depth, with a sandy bottom at its
 * foot and a marker label placed at the lure's depth; set() only resizes, re-renders or moves when
 * a value differs.
 */
#include "trolling/ui/TrollingGauge.h"

#include "common/ui/Sprites.h"
#include "common/ui/View.h"

#include <QLabel>
#include <QPainter>

namespace TrollingParts {

Gauge::Gauge(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mittari"));
    m_marker = new QLabel(this);
    m_marker->setObjectName(QStringLiteral("syvyys"));
    // Clicks and hovers pass through the marker to the gauge, so the gauge's own tooltip still
    // shows over it.
    m_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_marker->hide();
}

void Gauge::set(int heightTwips, int depthTwips, bool marker)
{
    const QSize size = View::size(255, heightTwips);
    if (size != this->size()) {
        setFixedSize(size);
        update();
    }
    const QSize markerSize = View::size(255, 90);
    if (m_marker->size() != markerSize) {
        m_marker->resize(markerSize);
        m_marker->setPixmap(Sprites::get(QStringLiteral(":/art/trolling/syvyys.svg"), markerSize, this));
    }
    const QPoint at(0, View::px(depthTwips));
    if (m_marker->pos() != at)
        m_marker->move(at);
    // isVisibleTo checks against the gauge itself, so this holds even while the gauge is hidden.
    if (m_marker->isVisibleTo(this) != marker)
        m_marker->setVisible(marker);
}

QWidget *Gauge::marker() const
{
    return m_marker;
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the top of the column: a shallow place is a short gauge, not a squeezed one.
    const QPixmap column = Sprites::get(QStringLiteral(":/art/trolling/mittari.svg"), View::size(255, 930), this);
    const qreal ratio = column.devicePixelRatio();
    // The source rect is in device pixels: at ratio 2 and height 100, the top 200 pixel rows are
    // used.
    painter.drawPixmap(QRectF(0, 0, width(), height()), column,
                       QRectF(0, 0, width() * ratio, height() * ratio));
    const QSize bottom = View::size(255, 60);
    // The bottom covers the column's last 60 twips.
    painter.drawPixmap(0, height() - bottom.height(),
                       Sprites::get(QStringLiteral(":/art/trolling/mittari_pohja.svg"), bottom, this));
}

} // namespace TrollingParts
