#pragma once
#include "core/ui/PanelFrame.h"

#include <array>

class Game;
class QLabel;
class QToolButton;

// The records panel: the record fish, the best totals and the trophies.
class RecordsPanel : public PanelFrame
{
    Q_OBJECT

public:
    RecordsPanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync() override;

    QLabel *weightLabel(int row) const { return m_weight[size_t(row)]; }
    QLabel *holderLabel(int row) const { return m_holder[size_t(row)]; }
    QLabel *trollingTotal() const { return m_trolling; }
    QLabel *trollingHolder() const { return m_trollingHolder; }
    QLabel *spearTotal() const { return m_spear; }
    QLabel *spearHolder() const { return m_spearHolder; }
    QToolButton *trophy(int which) const { return which == 2 ? m_trophy2 : m_trophy1; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *closeButton() const { return m_close; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *addText(const QString &text, QRect twips, QWidget *parent = nullptr);
    QToolButton *addTrophy(int which, int left, int top);

    // The fixed texts in the current language, then what the state shows.
    void retranslate();

    Game &m_game;
    QWidget *m_speciesColumn = nullptr;
    std::array<QLabel *, kSpeciesCount> m_species{};
    QLabel *m_trollingCaption = nullptr;
    QLabel *m_spearCaption = nullptr;
    std::array<QLabel *, kSpeciesCount> m_weight{};
    std::array<QLabel *, kSpeciesCount> m_holder{};
    QLabel *m_trolling = nullptr;
    QLabel *m_trollingHolder = nullptr;
    QLabel *m_spear = nullptr;
    QLabel *m_spearHolder = nullptr;
    QToolButton *m_trophy1 = nullptr;
    QToolButton *m_trophy2 = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_close = nullptr;
};
