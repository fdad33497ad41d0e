/*
 * Turns music, stop and effect requests into command lines for the mk player and hands each
 * straight to the launcher; the public methods only wrap the static builders.
 */
#include "sound/Sound.h"

#include "common/Ports.h"

Sound::Sound(Launcher &launcher, std::function<bool()> effectsOn)
    : m_launcher(launcher)
    , m_effectsOn(std::move(effectsOn))
{
}

QString Sound::musicCommand(const QString &module)
{
    return QStringLiteral("mk ") + module + QStringLiteral(" -1 -1 -1 -100");
}

QString Sound::stopCommand()
{
    return QStringLiteral("mk 1");
}

QString Sound::effectCommand(const QString &file)
{
    return QStringLiteral("mk ") + file + QStringLiteral(" -2 -3 -0 -100");
}

void Sound::music(const QString &module)
{
    m_launcher.start(musicCommand(module));
}

void Sound::stopMusic()
{
    m_launcher.start(stopCommand());
}

void Sound::effect(const QString &file)
{
    // The callback is asked anew for every effect, so a change to the setting holds from the next
    // effect on.
    if (m_effectsOn())
        m_launcher.start(effectCommand(file));
}
