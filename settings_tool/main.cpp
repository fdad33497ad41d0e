/*
 * Starts the settings tool. It applies the language chosen from the per-user game folder and the
 * system locale before building the window, so the window's first texts are already translated.
 */
#include "SettingsLanguage.h"
#include "SettingsWindow.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("fi.kuhamo.Kuhamo.Asetukset"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kuhamo.svg")));
    const QString folder = SettingsWindow::gameFolder();
    // The game's language for this game folder.
    SettingsLanguage::apply(SettingsLanguage::choose(folder, QLocale::system().name()));
    SettingsWindow window(folder);
    window.show();
    return app.exec();
}
