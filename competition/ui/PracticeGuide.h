#pragma once
#include <QFrame>
#include <QStringList>

class Game;
class QLabel;

// The guided first round of a practice: one step at a time over the trolling scene — rig a lure,
// charge, cast, reel, lift the fish, land it — each step giving way to the next as the player does
// it, then free practice. It only reads the game: what the player has done shows in the state.
class PracticeGuide : public QFrame
{
    Q_OBJECT

public:
    // Lies over the trolling scene `scene`.
    PracticeGuide(Game &game, QWidget *scene);

    // The steps in order, and what shows once they are done.
    static QStringList steps();
    static QString doneText();

    // The step shown now: 0 .. steps().size() - 1, or steps().size() once done; -1 when no round
    // is played.
    int step() const { return m_step; }
    QLabel *stepLabel() const { return m_text; }

    void sync();

protected:
    void changeEvent(QEvent *event) override;

private:
    int nextStep();
    void showStep(int step);

    Game &m_game;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_footer = nullptr;
    int m_step = -1;
    bool m_lifted = false; // a fish at the boat has been lifted out: Ctrl lands it
    bool m_done = false;
};
