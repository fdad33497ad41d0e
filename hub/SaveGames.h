#pragma once

class Game;

// Save games: writing and opening .kuh files.
class SaveGames
{
public:
    explicit SaveGames(Game &game) : m_game(game) {}

private:
    [[maybe_unused]] Game &m_game;
};
