#include "hub/ui/SettingsPanel.h"

#include "hub/Game.h"

SettingsPanel::SettingsPanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Settings, QStringLiteral("Säädöt ja talletus"), QColor(0xc0, 0xe0, 0xff), QRect(2400, 720, 4980, 3615), parent)
    , m_game(game)
{
    addButton(QStringLiteral("Sulje"), QRect(3480, 3000, 1335, 495), [this] {
        m_game.hub.closeSettings();
        m_game.notify();
    });
}

void SettingsPanel::sync()
{
}
