#pragma once
#include "core/Item.h"

#include <QLabel>

// A picture of a catalogue item (or nothing) that reports the pointer moving over it and clicks.
class ItemPicture : public QLabel
{
    Q_OBJECT

public:
    explicit ItemPicture(QWidget *parent = nullptr);

    // Shows the item's artwork fitted into the widget, keeping its aspect; nothing when empty.
    void setItem(const Holder &item);
    const Holder &item() const { return m_item; }

signals:
    void hovered();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void redraw();

    Holder m_item;
    bool m_shown = false;
    bool m_pressed = false;
    bool m_stale = false;     // the picture changed while hidden
};
