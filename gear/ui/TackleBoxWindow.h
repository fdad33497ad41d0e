#pragma once
#include "core/GameState.h"

#include <QWidget>
#include <array>

class Game;
class ItemPicture;
class QLabel;
class QScrollBar;

// The tackle box `pakki`: a small tool window beside the hub or the trolling screen. Ten slots
// that forward clicks to the rules, and the float's depth bar.
class TackleBoxWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TackleBoxWindow(Game &game, QWidget *parent = nullptr);
    // Follows the game state: visibility, width, slot pictures, depth bar.
    void sync();

    ItemPicture *slot(Slot s) const { return m_slots[size_t(s)]; }
    QScrollBar *depthBar() const { return m_depth; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Game &m_game;
    std::array<ItemPicture *, kSlotCount> m_slots{};
    std::array<QLabel *, 2> m_uses{};   // portions left in p6 and p7
    QScrollBar *m_depth = nullptr;
    int m_frontSeen = 0;
    int m_widthTwips = 0; // as last set
};
