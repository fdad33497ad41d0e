#pragma once
#include "common/Ports.h"
#include "core/Game.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

// Texts of the game as they read in Finnish, one per line (a list of the state's Says).
inline QStringList finnish(const QList<Say> &says)
{
    QStringList lines;
    for (const Say &say : says)
        lines << say.finnish();
    return lines;
}

// Records every message and question; answers questions from a script (default: Kyllä).
class FakeDialogs : public Dialogs
{
public:
    void message(const Say &text) override { messages << text.finnish(); }
    bool ask(const Say &text, const Say &title) override;
    void beep() override { ++beeps; }

    QStringList messages;
    QStringList questions;       // "title|text"
    std::deque<bool> answers;    // next answers; empty means Kyllä
    int beeps = 0;
};

class FakeLauncher : public Launcher
{
public:
    void start(const QString &commandLine) override { commands << commandLine; }
    QStringList commands;
};

// Scripted random numbers; running out fails the test.
class FakeRnd : public Rnd
{
public:
    double next() override;
    void push(std::initializer_list<double> values) { queue.insert(queue.end(), values); }
    std::deque<double> queue;
    int drawn = 0;
};

// Scripts the draws a trolling scene makes when it is set up at `paikka` (the sea for a name that
// is not a location): its depth and its decorations, all at their middle.
void pushSceneDraws(FakeRnd &rnd, const QString &paikka);

// A game over a fresh temporary folder with fake ports.
// Every draw comes out lowest: a reel step out in the water always bites, every landing holds.
class LowRnd : public Rnd
{
public:
    double next() override { return 0.0; }
};

struct GameFixture
{
    GameFixture();
    QString path(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeLauncher launcher;
    FakeRnd rnd;
    std::unique_ptr<Game> game;
};
