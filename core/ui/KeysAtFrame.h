#pragma once
#include <functional>

class Game;
class SceneClock;

// How the player's keys act on a competition screen.
using KeyAct = std::function<void(const std::function<void()> &rule)>;

// A key's rule (and the hub's watch) runs at once; while the screen's clock runs, what it changed
// shows at the next frame with the ticks' changes (`changed` is the screen's mark for that frame),
// so keys, however fast, paint no more often than the display. With the clock stopped a key is a
// whole action.
KeyAct keysAtFrame(Game &game, SceneClock *clock, bool &changed);
