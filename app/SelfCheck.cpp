/*
 * Drives the built game through a fixed script of steps, each registered by when() as a condition
 * plus a continuation. A 25 ms timer calls poll(), which first answers any pace question or
 * message box that is up, then runs the pending continuation once its condition holds, or fails
 * the check once the step's limit has passed. Only one step waits at a time: each continuation
 * registers the next one. The trolling steps end by calling startSpear(), and the spear steps end
 * with finish(0). Every observation goes to standard output through say(), and finish() stops the
 * timer and leaves the event loop with its status, once only.
 */
#include "app/SelfCheck.h"

#include "app/GameRoot.h"
#include "common/ui/ScreenScale.h"
#include "common/ui/View.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "core/Game.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PaceQuestion.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>

namespace {
// How often the check looks, and how long it waits for one step at most.
constexpr int kPollMs = 25;
// 60 * 1000 / 25 = 2400 polls, so a step whose condition never holds fails after about a minute.
constexpr int kStepPolls = 60 * 1000 / kPollMs;

QString sizeOf(const QWidget *w)
{
    return QStringLiteral("%1x%2").arg(w->width()).arg(w->height());
}
} // namespace

bool SelfCheck::requested()
{
    // Any non-empty value turns the check on; an unset or empty variable leaves it off.
    return !qEnvironmentVariableIsEmpty("KUHAMO_SELF_CHECK");
}

// Parented to the root, so the check and its timer go when the root does.
SelfCheck::SelfCheck(GameRoot &root)
    : QObject(&root)
    , m_root(root)
{
    // The timer runs from construction until finish() stops it, and every pass goes through
    // poll().
    m_timer = new QTimer(this);
    m_timer->setInterval(kPollMs);
    connect(m_timer, &QTimer::timeout, this, &SelfCheck::poll);
    m_timer->start();
    say(QStringLiteral("platform %1").arg(QGuiApplication::platformName()));
    // The first step waits for the hub's native window to be exposed, then writes the gear
    // straight into the state and calls notify() before the trolling script starts.
    when(QStringLiteral("the hub"), [this] { return exposed(m_root.hub()); }, [this] {
        say(QStringLiteral("hub %1").arg(sizeOf(m_root.hub())));
        // The gear of both competitions, in memory only.
        GameState &s = m_root.game().state;
        s.siima1Tag = 1;
        s.vir = 20;
        s.kalakorttiTag = 1;
        s.spearHead = Item::Yksipiikki;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        m_root.game().notify();
        startTrolling();
    });
}

void SelfCheck::say(const QString &line)
{
    // Flushed after each line so a reader of a pipe sees every step at once, even when the program
    // ends right after.
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void SelfCheck::fail(const QString &why)
{
    say(QStringLiteral("FAIL: ") + why);
    finish(1);
}

// m_done makes only the first outcome count: a fail() or finish() after it does nothing.
void SelfCheck::finish(int status)
{
    if (m_done)
        return;
    m_done = true;
    m_timer->stop();
    if (status == 0)
        say(QStringLiteral("ok"));
    // The exit is queued on the application rather than called here, so the current poll or
    // continuation returns first.
    QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
}

bool SelfCheck::exposed(const QWidget *window) const
{
    // Being visible is not enough: the native window must exist and the window system must report
    // it exposed.
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// Replaces any pending step and resets its poll count, so each step gets its own full wait.
void SelfCheck::when(const QString &what, Condition condition, std::function<void()> then)
{
    m_waitingFor = what;
    m_condition = std::move(condition);
    m_then = std::move(then);
    m_waitedPolls = 0;
}

void SelfCheck::poll()
{
    if (m_done)
        return;
    // Boxes are answered before the condition is checked, so an owner noted in this pass can
    // satisfy the condition at once.
    answerBoxes();
    if (!m_condition)
        return;
    if (m_condition()) {
        // Condition and continuation are cleared and moved to a local before running, because the
        // continuation usually calls when() for the next step; that registration must survive and
        // must not destroy the function still running.
        m_condition = {};
        const auto then = std::move(m_then);
        m_then = {};
        then();
        return;
    }
    // Counts only the passes whose condition was false.
    if (++m_waitedPolls > kStepPolls)
        fail(QStringLiteral("waited in vain for ") + m_waitingFor);
}

void SelfCheck::answerBoxes()
{
    // For each exposed message box, the owner is the top-level window whose native window is the
    // box's transient parent. It is named by its object name, or by its class name when it has
    // none, and is "nothing" when there is no parent.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // The pace asked before an installation's first start: Enter, the proposal, as a player.
        if (auto *pace = qobject_cast<PaceQuestion *>(w); pace && exposed(pace)) {
            say(QStringLiteral("pace question"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(pace, &enter);
            continue;
        }
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !exposed(box))
            continue;
        const QWindow *parent = box->windowHandle()->transientParent();
        QString owner = QStringLiteral("nothing");
        for (QWidget *other : windows) {
            if (parent && other->windowHandle() == parent)
                owner = other->objectName().isEmpty() ? QString::fromLatin1(other->metaObject()->className())
                                                      : other->objectName();
        }
        say(QStringLiteral("message \"%1\" over %2").arg(box->text().section(QLatin1Char('\n'), 0, 0), owner));
        // The trolling script waits for "kala" to appear in this list.
        m_boxOwners << owner;
        // Answered as a player would: the first button (OK, or Yes to a question).
        if (!box->buttons().isEmpty())
            box->buttons().constFirst()->click();
        else
            box->done(0);
    }
}

// The chain runs as follows: the trolling screen shows, its tackle box opens and must belong to
// it, an Up key raises a message over it, the clock must move, the pois button leads to the
// results, the competition is closed through the rules, and the hub returns.
void SelfCheck::startTrolling()
{
    // Clicked from an event of its own: the pace question it may open waits in its own loop, where
    // the check's timer (not re-entered while it runs) answers it.
    QTimer::singleShot(0, this, [this] { m_root.hub()->button(5)->click(); }); // "Uisteleen"
    // Made now if not made yet, so the pointer captured by the later steps is valid.
    TrollingWindow *kala = m_root.trolling();
    when(QStringLiteral("the trolling screen"), [this, kala] { return exposed(kala); }, [this, kala] {
        say(QStringLiteral("kala %1 at scale %2").arg(sizeOf(kala)).arg(View::scale()));
        kala->pakkiButton()->click();
        TackleBoxWindow *box = m_root.tackleBox();
        when(QStringLiteral("the tackle box"), [this, box] { return exposed(box); }, [this, kala, box] {
            if (box->windowHandle()->transientParent() != kala->windowHandle())
                return fail(QStringLiteral("the tackle box does not belong to the trolling screen"));
            say(QStringLiteral("pakki %1 with kala").arg(sizeOf(box)));
            // A key with no lure on the line: the game says so in a message box.
            QCoreApplication::postEvent(kala->scene(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
            when(QStringLiteral("a message over the trolling screen"),
                 [this] { return m_boxOwners.contains(QStringLiteral("kala")); }, [this, kala] {
                     // The clock value is taken once the message has been seen; any later smaller
                     // value shows that the competition is running.
                     const int before = m_root.game().state.trolling.aika;
                     when(QStringLiteral("the trolling clock"),
                          [this, before] { return m_root.game().state.trolling.aika < before; }, [this, kala] {
                              say(QStringLiteral("kala plays"));
                              kala->poisButton()->click();
                              when(QStringLiteral("the trolling results"),
                                   [this] { return m_root.results()->isVisible(); }, [this] {
                                       Game &game = m_root.game();
                                       // Closed through the rules rather than through a button of
                                       // the results panel.
                                       game.act([&game] { TrollingCompetition(game).close(); });
                                       when(QStringLiteral("the hub after trolling"),
                                            [this] { return exposed(m_root.hub()) && !m_root.trolling()->isVisible(); },
                                            [this] { startSpear(); });
                                   });
                          });
                 });
        });
    });
}

void SelfCheck::startSpear()
{
    m_root.hub()->button(4)->click(); // "Atrain kisa"
    SpearWindow *atrain = m_root.spear();
    when(QStringLiteral("the spear screen"), [this, atrain] { return exposed(atrain); }, [this, atrain] {
        say(QStringLiteral("atrain %1 at scale %2").arg(sizeOf(atrain)).arg(View::scale()));
        // A click on the water as the player's: it takes the first key legend away and starts play.
        const QPointF at(20, 200);
        // A press and a release at the same point, with the global position mapped from the
        // field's own.
        QCoreApplication::postEvent(atrain->field(), new QMouseEvent(QEvent::MouseButtonPress, at, atrain->field()->mapToGlobal(at),
                                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(atrain->field(), new QMouseEvent(QEvent::MouseButtonRelease, at, atrain->field()->mapToGlobal(at),
                                                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        when(QStringLiteral("the spear clock"), [this] { return m_root.game().state.spear.aika < 60; }, [this, atrain] {
            say(QStringLiteral("atrain plays"));
            // The quit button, the results panel and its close button follow, each awaited in
            // turn; the hub's return ends the check with status 0.
            atrain->quitButton()->click();
            when(QStringLiteral("the spear results"), [atrain] { return atrain->resultsPanel()->isVisible(); }, [this, atrain] {
                atrain->closeResultsButton()->click();
                when(QStringLiteral("the hub after the spear"),
                     [this, atrain] { return exposed(m_root.hub()) && !atrain->isVisible(); }, [this] {
                         say(QStringLiteral("hub %1 again").arg(sizeOf(m_root.hub())));
                         finish(0);
                     });
            });
        });
    });
}
