#include "common/ui/SceneClock.h"

#include "common/ui/QtDialogs.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>

SceneClock::SceneClock(QWidget *scene, std::function<void()> animationTick, std::function<void()> clockTick)
    : QObject(scene)
    , m_scene(scene)
    , m_animationTick(std::move(animationTick))
    , m_clockTick(std::move(clockTick))
{
    // A 1 ms animation needs the precise timer; the coarse one would round it up to 5 %.
    m_animation.setTimerType(Qt::PreciseTimer);
    m_clock.setTimerType(Qt::PreciseTimer);
    m_frame.setSingleShot(true);
    connect(&m_animation, &QTimer::timeout, this, [this] { tick(m_animationTick); });
    connect(&m_clock, &QTimer::timeout, this, [this] { tick(m_clockTick); });
    connect(&m_frame, &QTimer::timeout, this, &SceneClock::frame);
    scene->installEventFilter(this);
}

void SceneClock::start(int animationMs, int clockMs)
{
    m_wanted = true;
    m_animationMs = animationMs;
    m_clockMs = clockMs;
    if (m_held)
        return;
    if (m_animation.isActive() && m_animation.interval() == animationMs && m_clock.interval() == clockMs)
        return;
    m_animation.start(animationMs);
    m_clock.start(clockMs);
}

void SceneClock::stop()
{
    m_wanted = false;
    m_animation.stop();
    m_clock.stop();
}

void SceneClock::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (held) {
        m_animation.stop();
        m_clock.stop();
    } else if (m_wanted) {
        // A fresh second: the clock does not owe the player the part of one he paused in.
        m_animation.start(m_animationMs);
        m_clock.start(m_clockMs);
    }
}

void SceneClock::tick(const std::function<void()> &rule)
{
    if (m_ticking || QtDialogs::isOpen()) {
        ++m_skipped;
        return;
    }
    m_ticking = true;
    rule();
    m_ticking = false;
    requestFrame();
}

void SceneClock::frame()
{
    if (m_onFrame)
        m_onFrame();
    else
        m_scene->update();
}

void SceneClock::stepFrame()
{
    if (!m_frame.isActive())
        return;
    m_frame.stop();
    frame();
}

int SceneClock::frameInterval() const
{
    const QScreen *screen = m_scene->screen();
    const double hz = screen ? screen->refreshRate() : 60.0;
    return std::max(4, int(std::lround(1000.0 / (hz > 1 ? hz : 60.0))));
}

void SceneClock::requestFrame()
{
    if (m_frame.isActive())
        return;
    ++m_framesRequested;
    m_frame.start(frameInterval());
}

bool SceneClock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scene && event->type() == QEvent::Hide)
        stop();
    return QObject::eventFilter(watched, event);
}
