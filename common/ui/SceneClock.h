#pragma once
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
// timers simply carry on when the box closes. Hiding the scene stops the clock.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick(const std::function<void()> &rule);
    void frame();
    int frameInterval() const;

    QWidget *m_scene;
    std::function<void()> m_animationTick;
    std::function<void()> m_clockTick;
    std::function<void()> m_onFrame;
    QTimer m_animation;
    QTimer m_clock;
    QTimer m_frame;
    bool m_ticking = false;
    bool m_held = false;
    bool m_wanted = false;
    int m_animationMs = 0;
    int m_clockMs = 0;
    int m_framesRequested = 0;
    int m_skipped = 0;
};
