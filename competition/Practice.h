#pragma once
#include "common/Say.h"

#include <QString>

class Game;

// The practice pond: the trolling screen at a place the player picks, with his own gear rigged
// from his own tackle box, and nothing at stake — no fee, no fishing card, no clock running down,
// no results. The real rules play on a copy of the game: the player's own is put away as it is
// when the round starts and put back when it ends, so nothing of the round (a lost lure, a catch, a
// record, money from a briefcase) reaches his game.
class Practice
{
public:
    explicit Practice(Game &game) : m_game(game) {}

    // A round is being played.
    bool running() const;
    // Starts a round at `location` (one of the trolling places; another name takes the first).
    // Refused, with the competition's own words, without a line, a reel or a lure to rig.
    bool start(const QString &location);
    // Ends the round: the player's game as it was when the round started.
    void leave();

    // The window title of a round at `location`.
    static Say caption(const QString &location);

private:
    Game &m_game;
};
