#include "common/ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
int g_open = 0;
std::function<void()> g_beforeShow;

struct OpenGuard
{
    OpenGuard()
    {
        if (g_beforeShow && g_open == 0)
            g_beforeShow();
        ++g_open;
    }
    ~OpenGuard() { --g_open; }
};

QWidget *parentWindow()
{
    QWidget *w = QApplication::activeWindow();
    return w ? w : QApplication::activeModalWidget();
}
} // namespace

bool QtDialogs::isOpen() { return g_open > 0; }

void QtDialogs::setBeforeShow(std::function<void()> hook) { g_beforeShow = std::move(hook); }

void QtDialogs::message(const QString &text)
{
    OpenGuard guard;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kuhamo"), text, QMessageBox::NoButton,
                    parentWindow());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool QtDialogs::ask(const QString &text, const QString &title)
{
    OpenGuard guard;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parentWindow());
    QPushButton *yes = box.addButton(QStringLiteral("Kyllä"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Ei"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void QtDialogs::beep()
{
    QApplication::beep();
}
