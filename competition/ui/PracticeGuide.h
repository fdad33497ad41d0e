#pragma once
#include <QFrame>
#include <QStringList>

class Game;
class QLabel;
class TrollingScene;

// The guided first round of a practice: one step at a time over the trolling scene — rig a lure,
// charge, cast, reel, lift the fish, land it — each step giving way to the next as the player does
// it, then free practice. It only reads the game: what the player has done shows in the state.
// It lies where it hides neither the lure nor the angler: low at the right, low at the left, or
// up in the sky, whichever is free, moving only when the lure comes under it.
class PracticeGuide : public QFrame
{
    Q_OBJECT

public:
    // Lies over the trolling scene `scene`.
    PracticeGuide(Game &game, TrollingScene *scene);

    // The steps in order, and what shows once they are done.
    static QStringList steps();
    static QString doneText();

    // The step shown now: 0 .. steps().size() - 1, or steps().size() once done; -1 when no round
    // is played.
    int step() const { return m_step; }
    QLabel *stepLabel() const { return m_text; }
    // "The gear is lent", shown while the round plays with the starter rig lent to it.
    QLabel *lentLabel() const { return m_lent; }
    // How to leave: names the trolling screen's button.
    QLabel *footerLabel() const { return m_footer; }

    void sync();

protected:
    void changeEvent(QEvent *event) override;

private:
    int nextStep();
    void showStep(int step);
    void retranslate();
    // Where the guide lies now: the first free of its places, or the one it has while still free.
    void findPlace();
    QRect placeTwips(int place) const;

    Game &m_game;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QLabel *m_footer = nullptr;
    QLabel *m_lent = nullptr;
    TrollingScene *m_scene = nullptr;
    int m_place = 0;
    int m_step = -1;
    bool m_lifted = false; // a fish at the boat has been lifted out: Ctrl lands it
    bool m_done = false;
};
