#pragma once
#include "common/ui/Sprites.h"
#include "core/Item.h"
#include "core/ui/PanelFrame.h"

#include <QHash>
#include <vector>

class Game;
class ItemPicture;
class QLabel;
class QPushButton;

// The shop panel: every item for sale as a picture at its place, its text on hover, purchases by
// click. The panel only forwards; the shop decides.
class ShopPanel : public PanelFrame
{
    Q_OBJECT

public:
    ShopPanel(Game &game, QWidget *parent);
    // The shop's artwork as its first opening draws it at the view scale: rendered off the
    // interface thread after the hub's first frame, so the opening finds it ready.
    static std::vector<Sprites::Request> artAhead();
    // Re-reads what the panel shows from the game state.
    void sync() override;

    ItemPicture *picture(Item item);
    QLabel *textLine() const { return m_text; }
    QPushButton *emptyButton() const { return m_empty; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildPictures();
    // The fixed texts in the player's language, and the state's again.
    void retranslate();
    // The emptying button's font: its longer caption must fit the narrow button.
    void fitEmptyButton();

    Game &m_game;
    QHash<int, ItemPicture *> m_pictures;
    QLabel *m_text = nullptr;
    QPushButton *m_empty = nullptr;
    QPushButton *m_close = nullptr;
};
