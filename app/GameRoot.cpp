#include "app/GameRoot.h"

#include "common/ui/Comfort.h"
#include "common/ui/Language.h"
#include "common/ui/QtDialogs.h"
#include "common/ui/ScreenScale.h"
#include "common/ui/View.h"
#include "common/ui/Zoom.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/PracticeGuide.h"
#include "competition/ui/PracticePanel.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "competition/ui/TablesPanel.h"
#include "core/Game.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/Hub.h"
#include "hub/Settings.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PaceQuestion.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {
// A competition screen's pictures at the scale it will be drawn at: its own once it is made, else
// the one its kept choice gives.
std::vector<Sprites::Request> atScreenScale(const ScreenScale *made, const char *key, QSize twips,
                                            const std::function<std::vector<Sprites::Request>()> &art)
{
    const double scale = made ? made->scale() : ScreenScale::chosen(QString::fromLatin1(key), twips);
    std::vector<Sprites::Request> requests = View::atScale(scale, art);
    for (Sprites::Request &r : requests)
        r.scale = scale;
    return requests;
}
} // namespace

GameRoot::GameRoot(const QString &folder, Dialogs &dialogs, Launcher &launcher, Rnd &rnd)
    : m_ownGame(std::make_unique<Game>(folder, dialogs, launcher, rnd))
    , m_game(m_ownGame.get())
{
    build();
}

GameRoot::GameRoot(Game &game)
    : m_game(&game)
{
    build();
}

GameRoot::~GameRoot()
{
    QtDialogs::setBeforeShow({});
    Comfort::setTeller({});
    ScreenScale::setActive(false);
    Comfort::setFolder(QString());
    // The screens first: the trolling screen lets go of the hub's tackle box.
    m_spear.reset();
    m_trolling.reset();
    m_hub.reset();
}

void GameRoot::prepareApplication(const QString &folder)
{
    QApplication::setApplicationName(QStringLiteral("kuhamo"));
    Comfort::setFolder(folder);
    // The player's language: his own choice, else the system's.
    Language::start();
    // The window size the player chose in this installation, or the one that fits the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        View::setScale(Zoom::startScale(HubWindow::kTwips, screen->availableGeometry().size()));
    QApplication::setFont(View::font(8.25));
}

void GameRoot::build()
{
    Game &game = *m_game;
    Comfort::setFolder(game.folder());
    // A trouble with the comfort file is told as the saves' and records' are, once the event loop
    // runs: it may be found in the middle of a key or a window's showing.
    Comfort::setTeller([&game](const Say &text) {
        QTimer::singleShot(0, &game, [&game, text] { game.dialogs().message(text); });
    });
    // Each main screen is drawn at its own size.
    ScreenScale::setActive(true);
    // A message speaks over windows that already show the change it is about.
    QtDialogs::setBeforeShow([&game] { game.notify(); });
    // The rules' own hooks: the hub's watch after every action, the competition's results when the
    // trolling clock runs out.
    Hub::install(game);
    TrollingCompetition::install(game);

    m_hub = std::make_unique<HubWindow>(game);
    // The tackle box is a tool window of the hub; the trolling screen borrows it.
    m_tackleBox = m_hub->tackleBox();
    m_hub->addPanel(HubPanel::Tables, [this, &game](QWidget *hub) {
        m_tables = new TablesPanel(game, hub);
        return m_tables;
    });
    // The competition screens are made on the click that starts them; their pictures are rendered
    // ahead, after the shop's, so that click need not wait for them.
    m_hub->addArt([this] {
        return atScreenScale(m_spear ? m_spear->screenScale() : nullptr, SpearWindow::kSizeKey,
                             QSize(SpearGame::kWidth, SpearGame::kHeight), &SpearWindow::artAhead);
    });
    m_hub->addArt([this, &game] {
        return atScreenScale(m_trolling ? m_trolling->screenScale() : nullptr, TrollingWindow::kSizeKey,
                             TrollingWindow::kTwips, [&game] { return TrollingWindow::artAhead(game.state); });
    });
    // And the screens themselves are made while the player looks at the hub, one per pass of the
    // event loop, so neither the start nor the click waits for them.
    connect(m_hub.get(), &HubWindow::firstFrameShown, this, [this] {
        QTimer::singleShot(0, this, [this] {
            trolling();
            QTimer::singleShot(0, this, [this] { spear(); });
        });
    });
    connect(&game, &Game::changed, m_hub.get(), &HubWindow::sync);
    connect(&game, &Game::changed, m_tackleBox, &TackleBoxWindow::sync);
    connect(&game, &Game::changed, this, &GameRoot::follow);

    connect(m_hub.get(), &HubWindow::trollingRequested, this, [this, &game] {
        if (paceSettled())
            game.act([&game] { TrollingCompetition(game).start(); });
    });
    connect(m_hub.get(), &HubWindow::spearRequested, this, [this, &game] {
        if (paceSettled())
            game.act([&game] { SpearGame(game).start(); });
    });
    connect(m_hub.get(), &HubWindow::practiceRequested, this, [this] { practicePanel()->open(); });
    // Leave the event loop at once: every window goes with the program and nothing is saved.
    // (quit() would first ask each window to close, and the tackle box refuses that.) Without a
    // running loop (a test) there is nothing to leave.
    connect(m_hub.get(), &HubWindow::quitRequested, this, [] {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    });
}

void GameRoot::start()
{
    m_game->act([this] {
        Hub(*m_game).startUp();
    });
    // The speed itself is kept with the installation's other values (Tallessa.dat). One other than
    // the first start's was chosen on the slider before the game asked: never ask that player.
    if (PaceQuestion::due() && m_game->state.hidas != GameState().hidas)
        PaceQuestion::keep(m_game->state.hidas);
}

bool GameRoot::paceSettled()
{
    if (!PaceQuestion::due())
        return true;
    const std::optional<int> pace = PaceQuestion::ask(m_hub.get());
    if (!pace)
        return false;
    m_game->act([this, &pace] { Settings(*m_game).setSpeed(*pace); });
    PaceQuestion::keep(*pace);
    return true;
}

TablesPanel *GameRoot::tables()
{
    m_hub->panel(HubPanel::Tables);
    return m_tables;
}

TrollingWindow *GameRoot::trolling()
{
    if (!m_trolling) {
        m_trolling = std::make_unique<TrollingWindow>(*m_game);
        m_trolling->setTackleBox(m_tackleBox);
        m_trolling->setHome(m_hub.get());
        // The competition's results lie over the trolling scene.
        m_results = new ResultsPanel(*m_game, m_trolling.get());
        m_trolling->setResultsPanel(m_results);
        m_practiceGuide = new PracticeGuide(*m_game, m_trolling->scene());
        connect(m_game, &Game::changed, m_trolling.get(), &TrollingWindow::sync);
        connect(m_game, &Game::changed, m_results, &ResultsPanel::sync);
        connect(m_game, &Game::changed, m_practiceGuide, &PracticeGuide::sync);
        m_trolling->sync();
        m_results->sync();
        m_practiceGuide->sync();
    }
    return m_trolling.get();
}

ResultsPanel *GameRoot::results()
{
    trolling();
    return m_results;
}

PracticePanel *GameRoot::practicePanel()
{
    if (!m_practicePanel) {
        m_practicePanel = new PracticePanel(*m_game, m_hub.get());
        m_practicePanel->setGate([this] { return paceSettled(); });
        connect(m_game, &Game::changed, m_practicePanel, &PracticePanel::sync);
    }
    return m_practicePanel;
}

PracticeGuide *GameRoot::practiceGuide()
{
    trolling();
    return m_practiceGuide;
}

SpearWindow *GameRoot::spear()
{
    if (!m_spear) {
        m_spear = std::make_unique<SpearWindow>(*m_game);
        m_spear->setHome(m_hub.get());
        connect(m_game, &Game::changed, m_spear.get(), &SpearWindow::sync);
        m_spear->sync();
    }
    return m_spear.get();
}

void GameRoot::follow()
{
    // A screen made now missed this change: making it syncs it.
    const GameState &s = m_game->state;
    if (s.trollingVisible && !m_trolling)
        trolling();
    if (s.spearVisible && !m_spear)
        spear();
}
