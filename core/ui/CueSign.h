#pragma once
#include "core/SceneCue.h"

#include <QLabel>
#include <QRect>
#include <QTimer>

class Game;

// The short sign a competition screen shows when something happens that the player must not miss
// ("Kala tarttui!", "Siima kiristyy!", "Viehe jäi pohjaan!" …): shown at once near where it
// happened, with a short sound, and read by a screen reader as the label's text changes. Two cues
// raised together (a lure lost and its line with it) share one sign, a line each, with the sound
// of the later one; a longer sign grows to the right and down from its place. It follows the mark the rules
// leave (CueMark) and is help only: it changes nothing of the game. The player can switch the cues
// off in the help window; the choice is kept with the installation's other view choices.
class CueSign : public QLabel
{
    Q_OBJECT

public:
    // The sign lies at `twips` of `parent` (the scene).
    CueSign(Game &game, QRect twips, QWidget *parent);

    // Shows the latest cue if the mark has moved on since the last look.
    void follow(const CueMark &mark);
    // Takes the mark as it is, showing nothing (a screen opening, a game put back).
    void catchUp(const CueMark &mark);
    // Takes the sign away early if it says `cue`: what it said is over (the fish is landed).
    void withdraw(Cue cue);
    // The cue on show (the later one of two), None when the sign is hidden.
    Cue showing() const { return isVisibleTo(parentWidget()) ? m_current : Cue::None; }

    // The words and the sound of a cue.
    static QString words(Cue cue);
    static QString sound(Cue cue);

    // Whether the cues are on in this installation (they are until the player switches them off).
    static bool enabled();
    static void setEnabled(bool on);
    // How long a sign stays, milliseconds.
    static constexpr int kShownMs = 2200;

protected:
    void changeEvent(QEvent *event) override;

private:
    // `first` (None for no other) shown above `cue`.
    void showCue(Cue first, Cue cue);
    void say();

    Game &m_game;
    QTimer m_hide;
    QRect m_twips;            // the place the sign starts from, and its least size
    int m_seen = 0;
    Cue m_first = Cue::None;
    Cue m_current = Cue::None;
};
