#include "common/GameFolder.h"
#include "common/ui/Comfort.h"
#include "common/ui/QtDialogs.h"
#include "common/ui/View.h"
#include "common/ui/Zoom.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "core/Game.h"
#include "hub/Hub.h"
#include "hub/ui/HubWindow.h"
#include "gear/ui/TackleBoxWindow.h"
#include "sound/ProcessLauncher.h"
#include "trolling/ui/TrollingWindow.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kuhamo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("fi.kuhamo.Kuhamo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kuhamo.svg")));

    const QString folder = GameFolder::standardPath();
    const bool prepared = GameFolder::prepare(folder);
    Comfort::setFolder(folder);
    // The window size the player chose in this installation, or the one that fits the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        View::setScale(Zoom::startScale(HubWindow::kTwips, screen->availableGeometry().size()));
    QApplication::setFont(View::font(8.25));

    QtDialogs dialogs;
    ProcessLauncher launcher(folder);
    SeededRnd rnd;
    Game game(folder, dialogs, launcher, rnd);

    QtDialogs::setBeforeShow([&game] { game.notify(); });
    HubWindow hub(game);
    QObject::connect(&game, &Game::changed, &hub, &HubWindow::sync);
    // The trolling screen is made once and only shown and hidden; the tackle box opens beside it.
    TrollingWindow trolling(game);
    trolling.setTackleBox(hub.tackleBox());
    trolling.setHome(&hub);
    QObject::connect(&game, &Game::changed, &trolling, &TrollingWindow::sync);
    // The competition's results lie over the trolling scene.
    auto *results = new ResultsPanel(game, &trolling);
    trolling.setResultsPanel(results);
    QObject::connect(&game, &Game::changed, results, &ResultsPanel::sync);
    // After the hub: its watch may hide the spear screen in the same change.
    SpearWindow spear(game);
    spear.setHome(&hub);
    QObject::connect(&game, &Game::changed, &spear, &SpearWindow::sync);
    QObject::connect(&hub, &HubWindow::spearRequested, &spear,
                     [&game] { game.act([&] { SpearGame(game).start(); }); });
    // Leave the event loop at once: every window goes with the program and nothing is saved.
    // (quit() would first ask each window to close, and the tackle box refuses that.)
    QObject::connect(&hub, &HubWindow::quitRequested, &app, [] { QCoreApplication::exit(0); });

    // The trolling competitions of the series: started from the hub, scored when the clock runs out.
    TrollingCompetition::install(game);
    QObject::connect(&hub, &HubWindow::trollingRequested, &hub, [&game] {
        game.act([&game] { TrollingCompetition(game).start(); });
    });

    Hub(game).startUp();
    hub.sync();
    if (!prepared)
        dialogs.message(QStringLiteral("Pelikansiota ") + folder
                        + QStringLiteral(" ei voitu valmistella. Peli toimii, mutta tallennukset ja "
                                         "ennätykset eivät välttämättä säily."));
    return app.exec();
}
