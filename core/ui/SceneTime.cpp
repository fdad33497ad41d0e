/*
 * Owns the screen's SceneClock, made on the scene. Animation ticks mark `m_changed` and are
 * counted, and clock ticks run through Game::act. Each frame notifies once when marked, then runs
 * the after-frame hook.
 */
#include "core/ui/SceneTime.h"

#include "common/ui/SceneClock.h"
#include "core/Game.h"

#include <QWidget>

SceneTime::SceneTime(Game &game, QWidget *scene, std::function<void()> animationRule,
                     std::function<void()> clockRule)
    : QObject(scene)
    , m_game(game)
{
    m_clock = new SceneClock(
        scene,
        [this, rule = std::move(animationRule)] {
            rule();
            m_changed = true;
            ++m_animationTicks;
        },
        [this, rule = std::move(clockRule)] { m_game.act(rule); });
    m_clock->setFrame([this] { frame(); });
}

KeyAct SceneTime::keyAct()
{
    return keysAtFrame(m_game, m_clock, m_changed);
}

void SceneTime::frame()
{
    // Nothing new since the last frame, so the views are not told twice.
    if (!m_changed)
        return;
    m_changed = false;
    m_game.notify();
    if (m_afterFrame)
        m_afterFrame();
}
