#include "competition/Spear.h"

#include "core/Game.h"

// The competition clock: a minute of spearing, and "Lopeta" that cuts it short.

void SpearGame::clockTick()
{
    SpearState &sp = m_game.state.spear;
    if (!sp.timersRunning)
        return;
    sp.saalisVisible = false;
    sp.aika -= 1;
    if (sp.aika < 1)
        end();
}

void SpearGame::quit()
{
    SpearState &sp = m_game.state.spear;
    if (sp.over)
        return;
    if (!sp.started) {
        end();
        return;
    }
    sp.aika = 1;
}
