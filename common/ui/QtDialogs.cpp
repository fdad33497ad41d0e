#include "common/ui/QtDialogs.h"

#include "common/ui/Language.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace {
int g_open = 0;
std::function<void()> g_beforeShow;
// The game's windows in the order they were last activated, the latest last.
QList<QPointer<QWidget>> g_activated;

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

bool isShownWindow(const QWidget *w)
{
    return w && w->isWindow() && w->isVisible() && !w->isMinimized()
           && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip);
}

void remember(QWindow *window)
{
    if (!window)
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->windowHandle() == window) {
            g_activated.removeAll(w);
            g_activated.removeAll(nullptr);
            g_activated.append(w);
            return;
        }
    }
}

// The window a box opens over: the one in front that the player can see. The sync before a box may
// just have hidden the window that was active (a competition screen giving way to the hub), and the
// window system has not yet activated the one shown instead; a box over a hidden window would not
// be seen. So: a box already open, the active window, the window active last, then any shown one.
QWidget *frontWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget(); isShownWindow(modal))
        return modal;
    if (QWidget *active = QApplication::activeWindow(); isShownWindow(active))
        return active;
    for (auto it = g_activated.crbegin(); it != g_activated.crend(); ++it) {
        if (isShownWindow(*it))
            return *it;
    }
    // Never activated (no window manager yet): a shown main window before a tool window.
    QWidget *tool = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (!isShownWindow(w) || qobject_cast<QMessageBox *>(w))
            continue;
        if (w->windowType() != Qt::Tool)
            return w;
        tool = tool ? tool : w;
    }
    return tool;
}

// Every box in one look: the game's title, its Finnish buttons, centred over the window in front,
// and modal for the whole game until answered.
void prepare(QMessageBox &box)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
}
} // namespace

QtDialogs::QtDialogs()
{
    // Watched from the first box port made, which the program makes before its windows.
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &remember);
}

bool QtDialogs::isOpen() { return g_open > 0; }

void QtDialogs::setBeforeShow(std::function<void()> hook) { g_beforeShow = std::move(hook); }

QWidget *QtDialogs::parentForBox()
{
    return frontWindow();
}

void QtDialogs::message(const Say &text)
{
    OpenGuard guard;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kuhamo"), Language::shown(text), QMessageBox::NoButton,
                    frontWindow());
    prepare(box);
    box.addButton(QCoreApplication::translate("QtDialogs", "OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool QtDialogs::ask(const Say &text, const Say &title)
{
    OpenGuard guard;
    QMessageBox box(QMessageBox::Question, Language::shown(title), Language::shown(text), QMessageBox::NoButton,
                    frontWindow());
    prepare(box);
    QPushButton *yes = box.addButton(QCoreApplication::translate("QtDialogs", "Kyllä"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QCoreApplication::translate("QtDialogs", "Ei"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void QtDialogs::beep()
{
    QApplication::beep();
}
