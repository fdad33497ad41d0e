#include "app/GameRoot.h"
#include "app/SelfCheck.h"
#include "app/SingleInstance.h"
#include "common/GameFolder.h"
#include "common/Ports.h"
#include "common/ui/Language.h"
#include "common/ui/QtDialogs.h"
#include "sound/ProcessLauncher.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstdio>

namespace {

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

    QtDialogs dialogs;
    ProcessLauncher launcher(folder);
    SeededRnd rnd;
    GameRoot root(folder, dialogs, launcher, rnd);
    root.start();
    instance.listen();
    if (SelfCheck::requested())
        new SelfCheck(root);
    if (!prepared)
        dialogs.message(Say(QT_TRANSLATE_NOOP("Kuhamo", "Pelikansiota %1 ei voitu valmistella. Peli toimii, mutta "
                                                        "tallennukset ja ennätykset eivät välttämättä säily."))
                            .own(folder));
    return app.exec();
}
