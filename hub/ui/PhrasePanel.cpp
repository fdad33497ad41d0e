#include "hub/ui/PhrasePanel.h"

#include "hub/Game.h"

PhrasePanel::PhrasePanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Phrases, QStringLiteral("Puhekuplan kalajutut"), QColor(0xe8, 0xe8, 0xe8), QRect(2640, 1200, 3015, 3135), parent)
    , m_game(game)
{
    addButton(QStringLiteral("Sulje"), QRect(2160, 2640, 735, 375), [this] {
        m_game.state.shown(HubPanel::Phrases) = false;
        m_game.notify();
    });
}

void PhrasePanel::sync()
{
}
