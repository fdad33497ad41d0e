#include "SettingsWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SettingsWindow window(SettingsWindow::gameFolder());
    window.show();
    return app.exec();
}
