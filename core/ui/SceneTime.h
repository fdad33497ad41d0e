#pragma once
#include "core/ui/KeysAtFrame.h"

#include <QObject>
#include <functional>

class Game;
class QWidget;
class SceneClock;

// A competition screen's time, tied to the game the same way on both screens: each animation tick
// runs its rule alone (at the fastest speed a thousand times a second) and the views are told once
// at the next frame; the clock's second, which may end the competition with its boxes and results,
// is a whole action; keys go through keysAtFrame. A frame after a clock tick or a click finds the
// views told already and does nothing.
class SceneTime : public QObject
{
public:
    SceneTime(Game &game, QWidget *scene, std::function<void()> animationRule, std::function<void()> clockRule);

    SceneClock *clock() const { return m_clock; }
    // How the player's keys act on the scene.
    KeyAct keyAct();
    // Runs after a frame has told the views what the ticks and keys changed.
    void setAfterFrame(std::function<void()> afterFrame) { m_afterFrame = std::move(afterFrame); }
    // Animation ticks the timer has run; for measurements.
    int animationTicks() const { return m_animationTicks; }

private:
    void frame();

    Game &m_game;
    SceneClock *m_clock = nullptr;
    std::function<void()> m_afterFrame;
    bool m_changed = false; // ticks or keys changed the state since the last frame
    int m_animationTicks = 0;
};
