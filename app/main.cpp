#include "app/GameRoot.h"
#include "app/SelfCheck.h"
#include "common/GameFolder.h"
#include "common/Ports.h"
#include "common/ui/QtDialogs.h"
#include "sound/ProcessLauncher.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // A screen scaled by 125 % or 150 % is drawn at that scale, not rounded to a whole one: the
    // artwork is rendered for the screen's own density and stays sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("fi.kuhamo.Kuhamo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kuhamo.svg")));
    const QString folder = GameFolder::standardPath();
    const bool prepared = GameFolder::prepare(folder);
    GameRoot::prepareApplication(folder);

    QtDialogs dialogs;
    ProcessLauncher launcher(folder);
    SeededRnd rnd;
    GameRoot root(folder, dialogs, launcher, rnd);
    root.start();
    if (SelfCheck::requested())
        new SelfCheck(root);
    if (!prepared)
        dialogs.message(Say(QT_TRANSLATE_NOOP("Kuhamo", "Pelikansiota %1 ei voitu valmistella. Peli toimii, mutta "
                                                        "tallennukset ja ennätykset eivät välttämättä säily."))
                            .own(folder));
    return app.exec();
}
