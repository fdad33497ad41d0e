#include "gear/ui/ShopPanel.h"

#include "hub/Game.h"

ShopPanel::ShopPanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Shop, QStringLiteral("Kalastuskauppa"), QColor(0xf3, 0xe2, 0xc0), QRect(2400, 600, 5655, 4815), parent)
    , m_game(game)
{
    addButton(QStringLiteral("Pois"), QRect(4440, 4200, 1095, 495), [this] {
        m_game.hub.closeShop();
        m_game.notify();
    });
}

void ShopPanel::sync()
{
}
