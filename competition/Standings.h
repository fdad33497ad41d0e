#pragma once
#include "common/Say.h"

#include <QList>
#include <QString>
#include <QStringList>

class Game;

// The hub's standings panel: the two tables, the location information for sale and the sabotage
// of one trolling opponent. The panel only draws this state and forwards its clicks here.
class Standings
{
public:
    explicit Standings(Game &game) : m_game(game) {}

    static const QString kTooPoorForInfo;
    static const QString kSpearInfo;
    static const QString kClosingTip;
    static const QString kAlreadyArmed;
    static const QString kNotOnSpearTable;
    static const QString kArmFirst;
    static const QString kOneVictim;
    static const QString kCannotAfford;
    static const QString kOwnLures;
    static const QString kTangled;

    static constexpr int kInfoPrice = 5;
    static constexpr int kSabotagePrice = 100;

    // The lines of the table shown.
    QList<Say> lines() const;
    // Whether the panel shows the final standings of the series just ended (frozen, with no
    // information, switch or sabotage) rather than the running series.
    bool showsFinal() const;
    // "Atrain taulu" / "Uistelu taulu".
    void switchTable();
    // "Info 5mk".
    void info();
    // "Sabotoi 100mk" (only while a sabotage may be bought).
    void sabotage();
    // A click on line `row` of the table, 0 being the player's own.
    void clickLine(int row);
    // "Sulje"; the final standings are put away with it.
    void close();

    // What "Info 5mk" tells of a trolling location, in the order it is shown.
    static QStringList locationInfo(const QString &paikka);

private:
    Game &m_game;
};
