#pragma once
#include <QWidget>

class Game;

// The tackle box `pakki`: a small tool window beside the hub or the trolling screen.
class TackleBoxWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TackleBoxWindow(Game &game, QWidget *parent = nullptr);
    // Follows the game state: visibility, width, slot pictures.
    void sync();

private:
    Game &m_game;
};
