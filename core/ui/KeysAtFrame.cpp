/*
 * Builds the KeyAct. It keeps `game` and `changed` by reference, so both must outlive it, and it
 * uses `clock` without a check.
 */
#include "core/ui/KeysAtFrame.h"

#include "common/ui/SceneClock.h"
#include "core/Game.h"

KeyAct keysAtFrame(Game &game, SceneClock *clock, bool &changed)
{
    return [&game, clock, &changed](const std::function<void()> &rule) {
        if (!clock->running()) {
            game.act(rule);
            return;
        }
        game.actUntold(rule);
        changed = true;
        clock->requestFrame();
    };
}
