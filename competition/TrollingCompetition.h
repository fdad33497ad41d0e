#pragma once
#include "common/Say.h"

#include <QList>
#include <QString>
#include <optional>

class Game;

// A trolling competition of the series: the start from the hub, the scoring when the clock runs
// out, and the results panel's "Sulje" back to the hub.
class TrollingCompetition
{
public:
    explicit TrollingCompetition(Game &game) : m_game(game) {}

    // Hands the end of every trolling competition to this module: the trolling clock calls
    // game.trollingOver when it runs out.
    static void install(Game &game);

    // "Uisteleen". True when the competition runs (false: refused, the player was told why).
    bool start();
    // The clock fell below 1: score the competition and show the results.
    void end();
    // The results panel's "Sulje".
    void close();

    static const QString kNoLine;
    static const QString kNoReel;
    static const QString kNoLures;
    static const Say kDayCard;
    static const Say kCaught;
    static const QString kSharedCatch;
    static const QString kWon;
    static const QString kRecord;
    static const QString kBiggestFish;
    static const QString kBiggestTitle;
    static const QString kBiggestTie;
    // The biggest-fish lines of a duel won: the title, the kilograms, the species and the holder.
    static QList<Say> biggestLines(double kg, const QString &species, const QString &holder);
    static const QString kResultsTitle;

    static constexpr int kDayCardFee = 20;
    static constexpr int kSabotageFine = 500;
    // Draws of the biggest-fish duel before it gives up on the opponents.
    static constexpr int kDuelDraws = 1000;

    // Prize per kilogram of the series tier; a tier off the ladder pays as the nearest one.
    static int prizePerKg(int tier);
    // The opponent's duel fish by its whole kilograms and the series level.
    static QString duelSpecies(int kg, int level);
    // The end message.
    static Say endMessage(double kg, int prize);

    struct DuelFish
    {
        int opponent;         // position 1..10
        double kg;
        QString species;
    };
    // The opponents' biggest fish of the competition just scored: nothing when no opponent's
    // result could give a fish of 2 kg or more.
    std::optional<DuelFish> drawDuelFish(int level);

private:
    // The duel for the biggest fish of the competition: fills the panel's "Suurin kala" list and
    // pays its bonus.
    void duel(int level);

    Game &m_game;
};
