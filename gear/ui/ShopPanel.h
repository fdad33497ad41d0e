#pragma once
#include "hub/ui/PanelFrame.h"

class Game;

// The shop panel: every item for sale, its text on hover, purchases by click.
class ShopPanel : public PanelFrame
{
    Q_OBJECT

public:
    ShopPanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync();

private:
    Game &m_game;
};
