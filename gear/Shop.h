#pragma once

class Game;

// The shop: item texts on hover and the purchase rules.
class Shop
{
public:
    explicit Shop(Game &game) : m_game(game) {}

private:
    [[maybe_unused]] Game &m_game;
};
