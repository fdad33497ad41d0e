#pragma once
#include "common/Beat.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

// The time of a competition screen: an animation timer and a clock timer whose intervals come from
// the speed setting, and a frame timer that repaints the scene at most at the display's refresh.
//
// One rules tick per timeout and never more: a timeout that comes late is not caught up. No tick
// runs while a message box of the game is open (a modal box spins a nested event loop, and a tick
// there would run inside a half-finished handler) or while another tick is still running; the
// timers simply carry on when the box closes. Hiding the scene stops the clock. Holding the clock
// (a pause) keeps the part of each timer's period already run: letting go finishes that period
// first, so holding never adds play time nor takes any away.
class SceneClock : public QObject
{
    Q_OBJECT

public:
    SceneClock(QWidget *scene, std::function<void()> animationTick, std::function<void()> clockTick);

    // Starts (or re-times) both timers; does nothing when they already run at these intervals.
    void start(int animationMs, int clockMs);
    void stop();
    bool running() const { return m_animation.isActive(); }

    // Holding stops both timers without the competition knowing: a start or stop while held is
    // remembered, and letting go runs the timers again when the competition still wants them.
    // (The player's pause, the help window read in the middle of a competition.)
    void setHeld(bool held);
    bool held() const { return m_held; }
    // The competition wants its timers to run (whether or not they are held).
    bool wanted() const { return m_wanted; }

    // The scene changed: it is repainted at the next frame, however many ticks come before it.
    void requestFrame();

    // What a frame does; by default the whole scene is repainted. A screen that knows what moved
    // repaints only that, and nothing at all when nothing did.
    void setFrame(std::function<void()> frame) { m_onFrame = std::move(frame); }

    // One animation tick, and the frame asked for if there is one, as the timers would run them but
    // at once; for measurements that count work rather than wait for time.
    void stepAnimation() { tick(m_animationTick); }
    void stepFrame();

    // Frames asked for and painted, and ticks skipped because a box was open; for tests and
    // measurements.
    int framesRequested() const { return m_framesRequested; }
    int skippedTicks() const { return m_skipped; }

    // The milliseconds the clock counts in: a steady clock, or one a test drives by hand. With a
    // hand-driven one the timers still wake, but a tick runs only when that clock says it is due;
    // runDue() runs what is due at once.
    using TimeSource = std::function<qint64()>;
    void setTimeSource(TimeSource now);
    void runDue();
    // Milliseconds to the next second of the competition clock (what was left of it while held).
    qint64 clockWait() const { return m_clockBeat.wait(now()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick(const std::function<void()> &rule);
    void frame();
    int frameInterval() const;
    qint64 now() const { return m_now ? m_now() : m_steady.elapsed(); }
    // A timer woke: its tick runs if its beat is due; a timer that finished a held period goes on
    // with whole periods.
    void wake(QTimer &timer, Beat &beat, bool &resuming, const std::function<void()> &rule);
    void run(QTimer &timer, Beat &beat, bool &resuming, bool fresh);

    QWidget *m_scene;
    std::function<void()> m_animationTick;
    std::function<void()> m_clockTick;
    std::function<void()> m_onFrame;
    QTimer m_animation;
    QTimer m_clock;
    QTimer m_frame;
    Beat m_animationBeat;
    Beat m_clockBeat;
    bool m_animationResuming = false;
    bool m_clockResuming = false;
    QElapsedTimer m_steady;
    TimeSource m_now;
    bool m_ticking = false;
    bool m_held = false;
    bool m_wanted = false;
    int m_animationMs = 0;
    int m_clockMs = 0;
    int m_framesRequested = 0;
    int m_skipped = 0;
};
