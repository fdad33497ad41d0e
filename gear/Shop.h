#pragma once
#include "core/Item.h"
#include "core/GameState.h"

#include <QString>
#include <optional>

class Game;

// The shop: the information line on hover and the purchase rules.
class Shop
{
public:
    explicit Shop(Game &game) : m_game(game) {}

    static const QString kNoMoney;          // lures, weights, baits, reels, lines, spears, dynamite
    static const QString kNoMoneyTool;      // tools and the bigger box
    static const QString kFourLures;
    static const QString kSixLures;
    static const QString kWeightsFull;
    static const QString kBaitsFull;
    static const QString kSonarBought;
    static const QString kThermometerBought;
    static const QString kEmptyButtonText;

    // The pointer moves over an item's picture: the information line shows its shop text.
    // Hidden items cannot be hovered.
    void hover(Item item);
    // The pointer moves over the free panel area: the line clears and the tackle box shows.
    void hoverBackground();
    // The pointer moves over the button that empties a slot.
    void hoverEmptyButton();

    // A click on an item's picture. True when the purchase went through.
    bool buy(Item item);

    // The shop's "Pois": hides the panel and the tackle box and ends the emptying mode.
    void close();

private:
    bool pay(Item item, const QString &noMoney);
    // Pays and puts the item into `slot`; refuses with the money message or, with no slot, `full`.
    bool buyIntoBox(Item item, std::optional<Slot> slot, const QString &full);
    bool buyLure(Item item);
    bool buyWeight(Item item);
    bool buyBait(Item item);
    void buyTool(Item item);

    Game &m_game;
};
