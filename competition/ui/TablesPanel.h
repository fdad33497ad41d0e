#pragma once
#include "competition/ui/SidePanel.h"

class Game;
class QLabel;
class QListWidget;
class QPushButton;
class PlacingLabel;

// The tables panel: the trolling and spear standings, the location information and the sabotage.
// It draws the state and forwards every click to the rules.
class TablesPanel : public SidePanel
{
    Q_OBJECT

public:
    TablesPanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync() override;

    QListWidget *list() const { return m_list; }
    QLabel *location() const { return m_location; }
    QLabel *count() const { return m_count; }
    // "Kisoja Jäljellä" beside the count.
    QLabel *countCaption() const { return m_left; }
    QPushButton *infoButton() const { return m_info; }
    QPushButton *tableButton() const { return m_table; }
    QPushButton *sabotageButton() const { return m_sabotage; }
    PlacingLabel *placing() const { return m_placing; }
    // Under the final standings of a series just ended: how the series was weighed.
    QLabel *finalNote() const { return m_note; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The fixed captions and tooltips, in the player's language.
    void retranslate();

    Game &m_game;
    QLabel *m_left;
    QPushButton *m_close;
    QLabel *m_location;
    QLabel *m_count;
    QListWidget *m_list;
    QPushButton *m_info;
    QPushButton *m_table;
    QPushButton *m_sabotage;
    PlacingLabel *m_placing;
    QLabel *m_note;
};
