#pragma once
#include "core/ui/PanelFrame.h"

class Game;
class Phrases;
class QLineEdit;
class QListWidget;

// The phrase editor: what the angler mumbles in his speech bubble.
class PhrasePanel : public PanelFrame
{
    Q_OBJECT

public:
    PhrasePanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync() override;

    QListWidget *list() const { return m_list; }
    QLineEdit *wordBox() const { return m_word; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The fixed texts in the current language.
    void retranslate();

    Game &m_game;
    QListWidget *m_list = nullptr;
    QLineEdit *m_word = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_close = nullptr;
};
