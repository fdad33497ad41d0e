#pragma once

class Game;

// The speech-bubble phrases and their editor.
class Phrases
{
public:
    explicit Phrases(Game &game) : m_game(game) {}

private:
    [[maybe_unused]] Game &m_game;
};
