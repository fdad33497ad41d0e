#pragma once
#include "hub/ui/PanelFrame.h"

class Game;

// The records panel: the record fish, the best totals and the trophies.
class RecordsPanel : public PanelFrame
{
    Q_OBJECT

public:
    RecordsPanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync();

private:
    Game &m_game;
};
