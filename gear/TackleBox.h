#pragma once

class Game;

// The tackle box: slot clicks that rig the line, and the emptying mode.
class TackleBox
{
public:
    explicit TackleBox(Game &game) : m_game(game) {}

private:
    [[maybe_unused]] Game &m_game;
};
