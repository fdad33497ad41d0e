#pragma once
#include "hub/ui/PanelFrame.h"

class Game;

// The settings panel: name, sound, fish limit, music, speed, and saving and opening games.
class SettingsPanel : public PanelFrame
{
    Q_OBJECT

public:
    SettingsPanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync();

private:
    Game &m_game;
};
