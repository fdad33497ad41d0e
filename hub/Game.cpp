/*
 * Builds the game root: each module gets this game, and the sound gets state.aanet, which is ready
 * because state is declared before every other member.
 */
#include "hub/Game.h"

Game::Game(QString folder, Dialogs &dialogs, Launcher &launcher, Rnd &rnd)
    : hub(*this)
    , records(*this)
    , saves(*this)
    , settings(*this)
    , phrases(*this)
    , shop(*this)
    , tackleBox(*this)
    , m_folder(std::move(folder))
    , m_dialogs(dialogs)
    , m_rnd(rnd)
    , m_sound(launcher, state.aanet)
{
}
