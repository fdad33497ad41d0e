#pragma once
#include "common/Say.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class Game;

// The two series ladders: the opponents' results, the season totals, the standings lines and what
// happens when a series has been fished to its end.
class Series
{
public:
    explicit Series(Game &game) : m_game(game) {}

    static const QString kPromotedTrolling;
    static const QString kPromotedSpear;
    static const QString kNotPromoted;
    static const QString kCompleted;
    static const QString kSpearChampion;
    // Competitions of the spear champion's series.
    static constexpr int kChampionSeries = 20;

    // One opponent's result of one competition, kg with gram resolution. Position 1 is the
    // strongest; each call draws one random number.
    double drawTrolling(int level, int position);
    double drawSpear(int level, int position);
    // All ten, in position order.
    std::array<double, 10> drawTrollingResults(int level);
    std::array<double, 10> drawSpearResults(int level);

    // A season total after one more result: the old total loses its fraction, the new keeps grams.
    static double accumulate(double total, double result);

    // The tier of the current series; a tier off the ladder counts as the nearest one.
    int trollingTier() const;
    int spearTier() const;
    // The opponents' level. Levels are not saved, so they come from the series tier: a game opened
    // in a fresh run plays its series as strong as it was. The pass through the village series
    // after the ladder is completed is known by its world roster.
    int trollingLevel() const;
    int spearLevel() const;
    // The spear screen's pike and trout: there once the series has reached their tier.
    bool pikeShown() const;
    bool troutShown() const;

    // The standings, the player first, then the opponents in position order.
    QList<Say> trollingLines() const;
    QList<Say> spearLines() const;

    // A line of a results list or of the spear standings: "10,597kg - Kalle".
    static Say resultLine(double kg, const QString &name);
    // A line of the trolling standings: "4 - Kalle".
    static Say pointsLine(double total, const QString &name);

    // Run when the results of a series' last competition are closed. Before anything is reset the
    // final standings are kept and the standings panel opens on them, so they are on screen when
    // the message of promotion or repeat comes.
    void endTrollingSeries();
    void endSpearSeries();

private:
    enum class SeriesEnd { Repeated, Risen, Top };
    void keepFinalStandings(bool spear);
    // What both ladders do at a series' end: the standings kept, the totals cleared, the message,
    // the bonus and the step to the next tier. The caller adds its ladder's own rewards.
    SeriesEnd endSeries(bool spear);

    Game &m_game;
};
