#pragma once
#include "common/Say.h"

#include <QString>

// The only ways the rules reach the outside world; production and test versions plug in here.

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // A modal message with one "OK" button, in the player's language.
    virtual void message(const Say &text) = 0;
    // A modal question with "Kyllä" and "Ei"; true on Kyllä.
    virtual bool ask(const Say &text, const Say &title) = 0;
    virtual void beep() = 0;
};

class Launcher
{
public:
    virtual ~Launcher() = default;
    // Starts the sound player with a command line such as "mk 1"; never waits for it.
    virtual void start(const QString &commandLine) = 0;
};

class Rnd
{
public:
    virtual ~Rnd() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
    // A whole number from a to a + n - 1: whole(n * R) + a.
    int draw(int n, int a);
};

// The program's one generator: a fixed seed, so every run draws the same sequence.
class SeededRnd : public Rnd
{
public:
    explicit SeededRnd(quint32 seed = 327680);
    double next() override;

private:
    quint64 m_state;
};
