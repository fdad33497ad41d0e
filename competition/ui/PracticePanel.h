#pragma once
#include "competition/ui/SidePanel.h"

#include <functional>

class Game;
class QLabel;
class QListWidget;
class QPushButton;

// "Harjoittelu" on the hub: the places to practise at, and the start of a practice round at the
// one picked. A panel of the hub's look that only its button opens: it holds nothing of the game,
// and nothing in it costs or changes anything until the round starts.
class PracticePanel : public SidePanel
{
    Q_OBJECT

public:
    PracticePanel(Game &game, QWidget *hub);

    // Opens the panel with the next competition's place picked.
    void open();
    // Asked before a round starts ("Aloita"): false keeps the panel as it is and starts nothing.
    void setGate(std::function<bool()> gate) { m_gate = std::move(gate); }
    void sync() override;

    QListWidget *places() const { return m_places; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *closeButton() const { return m_close; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void startRound();
    // The fixed texts and the places' names, in the player's language.
    void retranslate();

    Game &m_game;
    QLabel *m_about = nullptr;
    QLabel *m_pick = nullptr;
    QListWidget *m_places = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_close = nullptr;
    std::function<bool()> m_gate;
};
