#pragma once
#include "core/GameState.h"

#include <QString>

class Game;

// The tackle box: slot clicks that rig the line, the emptying mode and the float's depth.
class TackleBox
{
public:
    explicit TackleBox(Game &game) : m_game(game) {}

    static const QString kNoLureForBait;
    static const QString kBaitAlreadyOn;

    // A click on a slot: empties it in emptying mode, otherwise uses what it holds.
    void click(Slot slot);
    // The shop's emptying button: shows the box in front and arms the emptying mode (the button's
    // caption follows `emptying`).
    void pressEmptyButton();
    // The depth scroll bar: where the float holds the lure, 0..5.
    void setDepth(int depth);

    // Asks the window to come to the front; the window compares the count with the last one it saw.
    void bringToFront();

    // Water temperature of a trolling location in whole degrees; 10 for a name not in the table.
    static int waterTemperature(const QString &location);

private:
    void clickLure(Slot slot);
    void clickWeight(Slot slot);
    void clickBait(Slot slot);

    Game &m_game;
};
