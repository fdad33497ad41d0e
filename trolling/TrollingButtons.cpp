#include "trolling/TrollingGame.h"

#include "core/Game.h"
#include "gear/TackleBox.h"


// The buttons and clicks of the screen.

void TrollingGame::pressPakki()
{
    GameState &s = m_game.state;
    if (!s.trolling.pakkiVisible)
        return;
    s.tackleBoxVisible = true;
    TackleBox(m_game).bringToFront();
}

void TrollingGame::pressSaalis()
{
    m_game.state.trolling.listaVisible = true;
}

void TrollingGame::pressPois()
{
    TrollingState &t = m_game.state.trolling;
    // A practice round has no results to wait for: it ends at once.
    if (t.practice && t.timersRunning) {
        endCompetition();
        return;
    }
    // After the end it would only change the clock the results are shown beside.
    if (t.timersRunning)
        t.aika = 1;
}

void TrollingGame::clickScene()
{
    GameState &s = m_game.state;
    s.trolling.listaVisible = false;
    s.box.saatoVisible = false;
}

void TrollingGame::clickFish()
{
    TrollingState &t = m_game.state.trolling;
    t.fishDouble = !t.fishDouble;
}
