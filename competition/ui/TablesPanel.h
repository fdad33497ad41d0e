#pragma once
#include "hub/ui/PanelFrame.h"

class Game;

// The tables panel: the trolling and spear standings.
class TablesPanel : public PanelFrame
{
    Q_OBJECT

public:
    TablesPanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync();

private:
    Game &m_game;
};
