#pragma once
#include "hub/ui/PanelFrame.h"

class Game;

// The phrase editor: what the angler mumbles in his speech bubble.
class PhrasePanel : public PanelFrame
{
    Q_OBJECT

public:
    PhrasePanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync();

private:
    Game &m_game;
};
