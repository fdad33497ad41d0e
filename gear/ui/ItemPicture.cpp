#include "gear/ui/ItemPicture.h"

#include "common/ui/View.h"
#include "gear/Catalogue.h"

#include <QMouseEvent>

ItemPicture::ItemPicture(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
}

void ItemPicture::setItem(const Holder &item)
{
    if (m_shown && item == m_item)
        return;
    m_item = item;
    m_shown = true;
    // A picture nobody sees yet is rendered when it first shows: start-up draws only the first frame.
    if (isVisible())
        redraw();
    else
        m_stale = true;
}

void ItemPicture::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (m_stale)
        redraw();
}

void ItemPicture::redraw()
{
    m_stale = false;
    if (!m_item) {
        clear();
        return;
    }
    const QRect box = contentsRect();
    setPixmap(View::artFit(Catalogue::artPath(*m_item), box.size(), this));
}

void ItemPicture::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_shown && isVisible())
        redraw();
    else if (m_shown)
        m_stale = true;
}

void ItemPicture::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit hovered();
}

void ItemPicture::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ItemPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is part of the same gesture: one purchase, one rigging.
    m_pressed = false;
    event->accept();
}

void ItemPicture::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release on the same picture.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
