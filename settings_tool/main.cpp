#include "SettingsWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("fi.kuhamo.Kuhamo.Asetukset"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kuhamo.svg")));
    SettingsWindow window(SettingsWindow::gameFolder());
    window.show();
    return app.exec();
}
