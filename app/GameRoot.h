#pragma once
#include <QObject>
#include <QString>
#include <memory>

class Dialogs;
class Game;
class HubWindow;
class PracticeGuide;
class PracticePanel;
class Launcher;
class ResultsPanel;
class Rnd;
class SpearWindow;
class TablesPanel;
class TackleBoxWindow;
class TrollingWindow;

// The one place that builds the game: the rules' hooks, every window, panel and screen, and the
// connections between them. The program, the window tests and the benchmarks all build the game
// here, so a test runs it as it ships.
//
// The hub and its tackle box are made at once; the hub's panels when the state first asks for them
// (or when asked for here); the competition screens just after the hub's first frame, or earlier
// when the state or a caller asks for them. Every view follows Game::changed; a rule never runs
// from a view's sync, so the order of the connections does not matter.
class GameRoot : public QObject
{
    Q_OBJECT

public:
    // The game over `folder` and the ports; the root owns it.
    GameRoot(const QString &folder, Dialogs &dialogs, Launcher &launcher, Rnd &rnd);
    // Over a game made elsewhere (a test's fixture), which must outlive the root.
    explicit GameRoot(Game &game);
    ~GameRoot() override;

    // The program's look, set once before the first window: its name, the view scale (the one
    // the player chose in this game folder, or the one that fits the screen), the font.
    static void prepareApplication(const QString &folder);

    // The start-up rule; the hub shows.
    void start();

    Game &game() { return *m_game; }
    HubWindow *hub() const { return m_hub.get(); }
    TackleBoxWindow *tackleBox() const { return m_tackleBox; }
    // The standings, made the first time they are needed.
    TablesPanel *tables();
    // The competition screens, made the first time they are needed (at the latest just after the
    // hub's first frame).
    TrollingWindow *trolling();
    ResultsPanel *results();
    SpearWindow *spear();
    // The practice pond's places over the hub, and the guided round over the trolling scene.
    PracticePanel *practicePanel();
    PracticeGuide *practiceGuide();

private:
    void build();
    // Before a competition or a practice round: the pace asked once in an installation where none
    // was chosen. False when the player closed the question: nothing starts.
    bool paceSettled();
    // After every change: makes a screen the state now shows for the first time.
    void follow();

    std::unique_ptr<Game> m_ownGame;
    Game *m_game;
    std::unique_ptr<HubWindow> m_hub;
    TackleBoxWindow *m_tackleBox = nullptr;
    TablesPanel *m_tables = nullptr;
    std::unique_ptr<TrollingWindow> m_trolling;
    ResultsPanel *m_results = nullptr;
    std::unique_ptr<SpearWindow> m_spear;
    PracticePanel *m_practicePanel = nullptr;
    PracticeGuide *m_practiceGuide = nullptr;
};
