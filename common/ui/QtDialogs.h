#pragma once
#include "common/Ports.h"

#include <functional>

class QWidget;

// Modal Finnish message boxes. While one is open, views hold their timers (see isOpen()).
class QtDialogs : public Dialogs
{
public:
    void message(const QString &text) override;
    bool ask(const QString &text, const QString &title) override;
    void beep() override;

    static bool isOpen();

    // Runs before any box opens, so the windows behind it already show the change the message
    // speaks of (the game syncs its views here).
    static void setBeforeShow(std::function<void()> hook);
};
