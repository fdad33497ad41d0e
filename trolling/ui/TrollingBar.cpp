/*
 * Draws the red bar with the green one over it, shifted right by the value in pixels; setValue
 * converts twips to pixels and asks for a repaint only when that pixel offset changes.
 */
#include "trolling/ui/TrollingBar.h"

#include "common/ui/Sprites.h"
#include "common/ui/View.h"

#include <QPainter>

namespace TrollingParts {

Bar::Bar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("punanen"));
}

void Bar::setValue(double twips)
{
    const int left = View::px(twips);
    // Changes too small to move the green bar by a whole pixel leave the picture as it is, so no
    // repaint is scheduled.
    if (left == m_left)
        return;
    m_left = left;
    update();
}

void Bar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Sprites::get(QStringLiteral(":/art/trolling/punanen.svg"), size(), this));
    painter.setClipRect(rect());
    painter.drawPixmap(m_left, 0, Sprites::get(QStringLiteral(":/art/trolling/vihree.svg"), size(), this));
}

} // namespace TrollingParts
