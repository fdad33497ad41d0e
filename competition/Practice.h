#pragma once
#include "common/Say.h"

#include <QString>
#include <optional>

class Game;
struct TrollingState;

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
    // A player without a reel, a line or a lure is lent the starter rig the help advises for the
    // round, only what he lacks of it.
    bool start(const QString &location);
    // Ends the round: the player's game as it was when the round started. Then, when he reeled,
    // he hears how fast he cranked and which pace suits that rate.
    void leave();

    // The round plays with gear lent to it.
    bool lentGear() const;

    // Cranks a second while reeling, as counted in the round; 0 when too few to tell.
    static double crankRate(const TrollingState &trolling);
    // What the player hears about his rate at the end of the round; nothing when he hardly reeled.
    static std::optional<Say> verdict(const TrollingState &trolling);
    // Fewer counted cranks than this tell nothing of a rate.
    static constexpr int kFewestCranks = 10;

    // The window title of a round at `location`.
    static Say caption(const QString &location);

private:
    Game &m_game;
};
