#pragma once
#include "core/GameState.h"
#include "sound/Sound.h"

#include <QObject>
#include <functional>
#include <optional>
#include <utility>

class Dialogs;
class Launcher;
class Rnd;

// The root of the rules: the folder, the ports to the outside, the sound command and the game
// state. The rule modules (Hub, Shop, TrollingGame, …) hold nothing of their own: each is a thin
// object over a Game, made where it is used — `Shop(game).buy(item)` — so a snapshot, a reset or a
// test fixture of the whole game is one assignment of `state`.
class Game : public QObject
{
    Q_OBJECT

public:
    Game(QString folder, Dialogs &dialogs, Launcher &launcher, Rnd &rnd);

    const QString &folder() const { return m_folder; }
    Dialogs &dialogs() { return m_dialogs; }
    Rnd &rnd() { return m_rnd; }
    Sound &sound() { return m_sound; }

    GameState state;

    // The player's own game, put away untouched while a practice round plays on a copy of it in
    // `state` (competition/Practice); put back when the round ends.
    std::optional<GameState> practiceAside;

    // Where the trolling clock hands over when it runs out. The competition installs its results
    // here; left empty, the trolling screen only stops its timers and shows the hub again.
    std::function<void()> trollingOver;

    // What is watched after every action, once the rule is done and before the views are told
    // (the hub installs its watch here: `Hub::install`).
    std::function<void()> afterRule;

    // The one way a view acts: runs a rule and the watch, then tells the views once. An action
    // that runs inside another (a message box's nested event loop) leaves the watch and the telling
    // to the outermost one, but the views are synced before any message box opens, through the
    // dialogs.
    template <typename Rule>
    void act(Rule &&rule)
    {
        run(std::forward<Rule>(rule), true);
    }
    // The same, but the views are not told: a competition screen whose clock runs shows what a
    // player's key changed at its next frame, with the ticks' changes, and tells them then.
    template <typename Rule>
    void actUntold(Rule &&rule)
    {
        run(std::forward<Rule>(rule), false);
    }

    // Tells the views that the state may have changed.
    void notify() { emit changed(); }

signals:
    void changed();

private:
    template <typename Rule>
    void run(Rule &&rule, bool tell)
    {
        ++m_depth;
        struct Leave
        {
            Game &game;
            bool tell;
            ~Leave()
            {
                // Still counted as inside: a box the watch opens nests like a rule's own box.
                if (game.m_depth == 1 && game.afterRule)
                    game.afterRule();
                if (--game.m_depth == 0 && tell)
                    game.notify();
            }
        } leave{*this, tell};
        std::forward<Rule>(rule)();
    }

    // Declared before the state and in the order they are needed: everything a rule reaches
    // through the game exists before the first rule can run.
    QString m_folder;
    Dialogs &m_dialogs;
    Rnd &m_rnd;
    Sound m_sound;
    int m_depth = 0;
};
