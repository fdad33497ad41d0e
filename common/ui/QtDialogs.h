#pragma once
#include "common/Ports.h"

#include <functional>

class QWidget;

// Modal Finnish message boxes. While one is open, views hold their timers (see isOpen()). Each box
// opens over the window in front that is shown, and stays until it is answered.
class QtDialogs : public Dialogs
{
public:
    QtDialogs();

    void message(const Say &text) override;
    bool ask(const Say &text, const Say &title) override;
    void beep() override;

    static bool isOpen();

    // Runs before any box opens, so the windows behind it already show the change the message
    // speaks of (the game syncs its views here).
    static void setBeforeShow(std::function<void()> hook);

    // The window the next box would open over (after the sync), or none when no window is shown.
    static QWidget *parentForBox();
};
