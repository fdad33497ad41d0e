#pragma once
#include "common/Ports.h"

class QWidget;

// Modal Finnish message boxes. While one is open, views hold their timers (see isOpen()).
class QtDialogs : public Dialogs
{
public:
    void message(const QString &text) override;
    bool ask(const QString &text, const QString &title) override;
    void beep() override;

    static bool isOpen();
};
