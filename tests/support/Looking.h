#pragma once
#include <QAccessible>
#include <QByteArray>
#include <QString>
#include <QWidget>

// What assistive technology reads as a widget's name.
inline QString readAloud(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A picture of the widget for looking at, when KUHAMO_SCREENSHOTS names a folder.
inline void saveShot(QWidget &widget, const QString &name)
{
    const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
    if (!shots.isEmpty())
        widget.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/") + name + QStringLiteral(".png"));
}
