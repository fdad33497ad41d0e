#pragma once
#include <QString>

#include <functional>

class Launcher;

// Builds the sound player's command lines and hands them to the launcher. Effects play only while
// the game's sound effects are switched on; music never asks.
class Sound
{
public:
    // `effectsOn` answers whether the sound effects are switched on at the moment.
    Sound(Launcher &launcher, std::function<bool()> effectsOn);

    // "mk <module> -1 -1 -1 -100": a new module replaces any music playing.
    void music(const QString &module);
    // "mk 1"
    void stopMusic();
    // "mk <file> -2 -3 -0 -100", once, alongside the music; nothing while effects are off.
    void effect(const QString &file);

    static QString musicCommand(const QString &module);
    static QString stopCommand();
    static QString effectCommand(const QString &file);

private:
    Launcher &m_launcher;
    std::function<bool()> m_effectsOn;
};
