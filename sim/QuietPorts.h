#pragma once
// The ports a headless game is given: messages that answer yes and only count themselves, and a
// sound player that plays nothing.
#include "common/Ports.h"

class QuietDialogs : public Dialogs
{
public:
    void message(const Say &) override { ++messages; }
    bool ask(const Say &, const Say &) override { return true; }
    void beep() override {}
    int messages = 0;
};

class NoSound : public Launcher
{
public:
    void start(const QString &) override {}
};
