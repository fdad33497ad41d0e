#include "competition/ui/TablesPanel.h"

#include "core/Game.h"
#include "hub/Hub.h"

TablesPanel::TablesPanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Tables, QStringLiteral("Kylä Sarja"), QColor(0xff, 0xe0, 0xc0), QRect(3000, 600, 3495, 4695), parent)
    , m_game(game)
{
    addButton(QStringLiteral("Sulje"), QRect(1800, 4080, 1455, 495), [this] {
        m_game.act([this] { Hub(m_game).closeTables(); });
    });
}

void TablesPanel::sync()
{
}
