#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class GameRoot;
class QTimer;
class QWidget;

// A run of the installed game that plays itself, for the test of an installation under another
// window system (a headless Wayland compositor): with KUHAMO_SELF_CHECK set in the environment the
// program gives the player the gear of both competitions in memory, opens the trolling screen with
// its tackle box and a message box, lets its clock run, ends it, does the same with the spear
// screen, and ends with status 0 when every window showed where it belongs. Each step is written to
// standard output. Nothing is saved, and without the variable none of it exists.
class SelfCheck : public QObject
{
    Q_OBJECT

public:
    // Starts the check over the game the root built; the program ends when it is done.
    static bool requested();
    explicit SelfCheck(GameRoot &root);

private:
    using Condition = std::function<bool()>;
    // Runs `then` once `condition` holds (checked on every pass of a short timer); fails the check
    // with `what` if it never does.
    void when(const QString &what, Condition condition, std::function<void()> then);
    void poll();
    void say(const QString &line);
    void fail(const QString &why);
    void finish(int status);
    bool exposed(const QWidget *window) const;
    // A message box that is up: noted with the window it belongs to, then answered.
    void answerBoxes();

    void startTrolling();
    void startSpear();

    GameRoot &m_root;
    QTimer *m_timer = nullptr;
    QString m_waitingFor;
    Condition m_condition;
    std::function<void()> m_then;
    int m_waitedPolls = 0;
    QStringList m_boxOwners;
    bool m_done = false;
};
