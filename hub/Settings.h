#pragma once

class Game;

// The settings panel: the player's name with its hidden names, sound, fish limit, music, speed.
class Settings
{
public:
    explicit Settings(Game &game) : m_game(game) {}

private:
    [[maybe_unused]] Game &m_game;
};
