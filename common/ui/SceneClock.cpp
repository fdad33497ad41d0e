/*
 * Drives a competition screen's ticks. Two repeating QTimers wake the animation and clock rules,
 * each Beat decides whether a wake is really due, and a single-shot frame timer folds repaints
 * into one. start and stop set what the competition wants. setHeld pauses without changing that.
 * On release, each timer first fires once for what was left of its period, and wake then turns it
 * back into a repeating one. tick refuses to run inside another tick or while a box is open, and
 * asks for a frame after each rule.
 */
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
    // Single-shot, so requestFrame can read isActive as "a frame is already pending".
    m_frame.setSingleShot(true);
    m_steady.start();
    connect(&m_animation, &QTimer::timeout, this,
            [this] { wake(m_animation, m_animationBeat, m_animationResuming, m_animationTick); });
    connect(&m_clock, &QTimer::timeout, this, [this] { wake(m_clock, m_clockBeat, m_clockResuming, m_clockTick); });
    connect(&m_frame, &QTimer::timeout, this, &SceneClock::frame);
    scene->installEventFilter(this);
}

void SceneClock::start(int animationMs, int clockMs)
{
    // A sync that repeats the same call must not restart the beats from the present moment.
    if (m_wanted && m_animationMs == animationMs && m_clockMs == clockMs)
        return;
    m_wanted = true;
    m_animationMs = animationMs;
    m_clockMs = clockMs;
    const qint64 at = now();
    m_animationBeat.start(animationMs, at);
    m_clockBeat.start(clockMs, at);
    // The timers stay stopped; the beats are held at once, so the release runs from the period's
    // start.
    if (m_held) {
        // Started while held: whole periods wait for the release.
        m_animationBeat.hold(at);
        m_clockBeat.hold(at);
        return;
    }
    run(m_animation, m_animationBeat, m_animationResuming, true);
    run(m_clock, m_clockBeat, m_clockResuming, true);
}

void SceneClock::stop()
{
    m_wanted = false;
    m_animation.stop();
    m_clock.stop();
    m_animationBeat.stop();
    m_clockBeat.stop();
}

void SceneClock::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (!m_wanted)
        return;
    const qint64 at = now();
    if (held) {
        m_animation.stop();
        m_clock.stop();
        m_animationBeat.hold(at);
        m_clockBeat.hold(at);
    } else {
        // The part of the second the player paused in is finished first, then whole ones follow.
        m_animationBeat.release(at);
        m_clockBeat.release(at);
        run(m_animation, m_animationBeat, m_animationResuming, false);
        run(m_clock, m_clockBeat, m_clockResuming, false);
    }
}

void SceneClock::run(QTimer &timer, Beat &beat, bool &resuming, bool fresh)
{
    // A fresh start runs a repeating timer at the whole period; otherwise the timer fires once,
    // after what the beat says is left of the held period.
    resuming = !fresh;
    timer.setSingleShot(resuming);
    timer.start(resuming ? int(beat.wait(now())) : beat.period());
}

void SceneClock::wake(QTimer &timer, Beat &beat, bool &resuming, const std::function<void()> &rule)
{
    // The first wake after a release makes the timer repeat at the whole period before the due
    // check, so the wakes after it are evenly spaced.
    if (resuming) {
        resuming = false;
        timer.setSingleShot(false);
        timer.start(beat.period());
    }
    const qint64 at = now();
    // A wake the beat does not find due (a hand-driven time source that has not moved) runs
    // nothing.
    if (!beat.due(at))
        return;
    beat.take(at);
    tick(rule);
}

void SceneClock::setTimeSource(TimeSource now)
{
    m_now = std::move(now);
}

void SceneClock::runDue()
{
    const qint64 at = now();
    if (m_animationBeat.due(at)) {
        m_animationBeat.take(at);
        tick(m_animationTick);
    }
    if (m_clockBeat.due(at)) {
        // The clock beat is taken at a fresh now(), after the animation tick has run.
        m_clockBeat.take(now());
        tick(m_clockTick);
    }
}

void SceneClock::tick(const std::function<void()> &rule)
{
    // The beat has already been taken, so a skipped tick is lost, not run later; it is only
    // counted.
    if (m_ticking || QtDialogs::isOpen()) {
        ++m_skipped;
        return;
    }
    m_ticking = true;
    rule();
    m_ticking = false;
    // Every tick that runs asks for a frame; many ticks before the frame still give one repaint.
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
    // The refresh rate becomes a period: 60 Hz gives 17 ms and 144 Hz gives 7 ms. A rate of 1 or
    // less counts as 60, and no period is shorter than 4 ms.
    return std::max(4, int(std::lround(1000.0 / (hz > 1 ? hz : 60.0))));
}

void SceneClock::requestFrame()
{
    // A pending frame already covers this change, so later ticks do not push it back.
    if (m_frame.isActive())
        return;
    ++m_framesRequested;
    m_frame.start(frameInterval());
}

bool SceneClock::eventFilter(QObject *watched, QEvent *event)
{
    // Hiding stops the timers rather than holding them, so wanted turns false and letting go of a
    // hold later does not restart them; the event still passes on.
    if (watched == m_scene && event->type() == QEvent::Hide)
        stop();
    return QObject::eventFilter(watched, event);
}
