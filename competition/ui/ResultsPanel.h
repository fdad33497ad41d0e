#pragma once
#include <QFrame>

class Game;
class QLabel;
class QListWidget;
class QPushButton;
class PlacingLabel;

// The results panel `tulos` of a trolling competition. The trolling screen hosts it over its scene
// at (1920, 0); it is shown while the state says the results are out, and its "Sulje" closes them.
class ResultsPanel : public QFrame
{
    Q_OBJECT

public:
    // Size and place on the trolling screen, in twips.
    static constexpr QRect kTwips{1920, 0, 6120, 3840};

    ResultsPanel(Game &game, QWidget *parent);
    // Re-reads what the panel shows from the game state.
    void sync();

    QLabel *title() const { return m_title; }
    QListWidget *results() const { return m_results; }
    QListWidget *biggest() const { return m_biggest; }
    QLabel *prize() const { return m_prize; }
    QPushButton *closeButton() const { return m_close; }
    PlacingLabel *placing() const { return m_placing; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The fixed captions and tooltips, in the player's language.
    void retranslate();

    Game &m_game;
    QLabel *m_title;
    QListWidget *m_results;
    QListWidget *m_biggest;
    QLabel *m_prize;
    QPushButton *m_close;
    PlacingLabel *m_placing;
};
