#include "app/GameRoot.h"
#include "app/SelfCheck.h"
#include "app/SelfPlay.h"
#include "app/SingleInstance.h"
#include "common/GameFolder.h"
#include "common/Ports.h"
#include "common/ui/Language.h"
#include "common/ui/QtDialogs.h"
#include "core/Game.h"
#include "hub/Recovery.h"
#include "sound/ProcessLauncher.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The signals that end a game from outside: a logout or shutdown (SIGTERM, SIGHUP), Ctrl+C in a
// terminal (SIGINT). The handler only writes the signal's number into a pipe; the event loop reads
// it and ends the game in order, with no box, since nobody may be there to answer one.
int g_signalPipe[2] = {-1, -1};
int g_endedBy = 0;
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    (void)!::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

// Once the game can be ended in order: from here a signal stops the music, writes the last hub
// state to the recovery file and leaves every event loop, a message box's included.
void endOnSignals(Game &game)
{
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &game);
    QObject::connect(notifier, &QSocketNotifier::activated, &game, [&game, notifier] {
        unsigned char byte = 0;
        while (::read(g_signalPipe[0], &byte, 1) == 1) {
            if (g_endedBy == 0)
                g_endedBy = byte;
        }
        notifier->setEnabled(false);
        game.sound().stopMusic();
        // The stop must reach the player before the game ends with the signal.
        ProcessLauncher::settle(2000);
        Recovery(game).keepAtEnd();
        QCoreApplication::exit(128 + g_endedBy);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kEndingSignals)
        ::sigaction(number, &action, nullptr);
}

// A second copy on the same game folder: the first one's window is brought forward and this one
// ends, having read nothing of the folder but the player's language and view choices, and written
// nothing.
int alreadyRunning(SingleInstance &instance, const QString &folder)
{
    const bool shown = instance.askToShow(20000);
    GameRoot::prepareApplication(folder);
    const Say text = shown ? Say(QT_TRANSLATE_NOOP("Kuhamo", "Kuhamo on jo käynnissä, ja sen ikkuna tuodaan esiin. "
                                                             "Toista peliä samoilla tiedostoilla ei avata, jotta "
                                                             "mitään ei menetetä."))
                           : Say(QT_TRANSLATE_NOOP("Kuhamo", "Kuhamo on jo käynnissä, mutta sen ikkunaa ei voitu "
                                                             "tuoda esiin: etsi se tehtäväpalkista. Toista peliä "
                                                             "samoilla tiedostoilla ei avata, jotta mitään ei "
                                                             "menetetä."));
    std::fprintf(stderr, "kuhamo: %s (%s)\n", Language::shown(text).toLocal8Bit().constData(),
                 QFile::encodeName(folder).constData());
    // A box only where someone can see one.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        QtDialogs dialogs;
        dialogs.message(text);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // A screen scaled by 125 % or 150 % is drawn at that scale, not rounded to a whole one: the
    // artwork is rendered for the screen's own density and stays sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("fi.kuhamo.Kuhamo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kuhamo.svg")));
    const QString folder = GameFolder::standardPath();
    // Before anything in the folder is read or written: one game per folder.
    SingleInstance instance(folder);
    if (instance.claim() == SingleInstance::Claim::Taken)
        return alreadyRunning(instance, folder);
    const bool prepared = GameFolder::prepare(folder);
    GameRoot::prepareApplication(folder);

    int status = 0;
    {
        const std::unique_ptr<Dialogs> dialogs =
            SelfPlay::requested() ? SelfPlay::dialogs() : std::make_unique<QtDialogs>();
        // The career is kept without the flush to the disk holding up a frame.
        Recovery::setWritingInBackground(true);
        ProcessLauncher launcher(folder);
        SeededRnd rnd;
        GameRoot root(folder, *dialogs, launcher, rnd);
        // Before the start, whose offer to continue is a box a logout may come through.
        endOnSignals(root.game());
        root.start();
        instance.listen();
        if (SelfCheck::requested())
            new SelfCheck(root);
        if (SelfPlay::requested() && g_endedBy == 0)
            new SelfPlay(root);
        if (!prepared && g_endedBy == 0)
            dialogs->message(Say(QT_TRANSLATE_NOOP("Kuhamo", "Pelikansiota %1 ei voitu valmistella. Peli toimii, "
                                                             "mutta tallennukset ja ennätykset eivät välttämättä "
                                                             "säily."))
                                 .own(folder));
        // An ending that came during the start leaves no loop to run (exec would start afresh).
        if (g_endedBy == 0)
            status = app.exec();
    }
    // A last "mk 1" (quitting stops the music) is handed over before the program goes.
    ProcessLauncher::settle(2000);
    if (g_endedBy != 0) {
        // Ended as the signal asks, so whoever sent it sees that it did.
        std::signal(g_endedBy, SIG_DFL);
        std::raise(g_endedBy);
    }
    return status;
}
