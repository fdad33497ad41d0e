/*
 * Builds the game root; its sound reads state.aanet each time it asks.
 */
#include "core/Game.h"

Game::Game(QString folder, Dialogs &dialogs, Launcher &launcher, Rnd &rnd)
    : m_folder(std::move(folder))
    , m_dialogs(dialogs)
    , m_rnd(rnd)
    , m_sound(launcher, [this] { return state.aanet; })
{
}
