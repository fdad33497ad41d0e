#include "hub/ui/RecordsPanel.h"

#include "hub/Game.h"

RecordsPanel::RecordsPanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Records, QStringLiteral("Suurimmat ennätyskalat ja saaliit"), QColor(Qt::black), QRect(2280, 600, 5895, 4935), parent)
    , m_game(game)
{
    addButton(QStringLiteral("Sulje"), QRect(4440, 4200, 1215, 495), [this] {
        m_game.state.shown(HubPanel::Records) = false;
        m_game.records.write();
        m_game.notify();
    });
}

void RecordsPanel::sync()
{
}
