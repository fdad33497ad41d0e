/*
 * Keeps a game window at its scale. A competition screen takes its scale from the kept zoom choice
 * or, in full screen, from what fills the whole screen. The hub keeps the shared View scale it
 * last had while it was visible. enter puts the scale, origin and window state into effect; apply
 * does the same, re-centres the window and calls the after hook. Only a screen made with twips
 * installs the application-wide filter that handles +, -, 0 and F11 and paints the black bars.
 * Nothing is entered while the flag that every instance shares is false.
 */
#include "common/ui/ScreenScale.h"

#include "common/ui/Comfort.h"
#include "common/ui/View.h"
#include "common/ui/Zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
// While false, enter does nothing and the filter lets every event pass.
bool g_active = false;

QString scaleKey(const QString &key)
{
    return key + QStringLiteral("/scale");
}

QString fullScreenKey(const QString &key)
{
    return key + QStringLiteral("/fullScreen");
}

const QScreen *screenOf(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The largest scale, in twentieths, at which `twips` lies whole on `whole`.
double fillingScale(QSize twips, QSize whole)
{
    // An empty size gives a scale of 1.
    if (twips.isEmpty() || whole.isEmpty())
        return 1.0;
    // Twips are divided by 15 to give pixels at scale 1. For example, 9600×7200 twips is 640×480,
    // and on a 1920×1080 screen the ratios are 3 and 2.25, so the scale is 2.25. The small epsilon
    // keeps an exact ratio from dropping a twentieth through rounding.
    const double across = whole.width() / (twips.width() / 15.0);
    const double down = whole.height() / (twips.height() / 15.0);
    // The result is never below View::kSmallestScale, even when the scene then does not fit.
    return std::max(View::kSmallestScale, std::floor(std::min(across, down) * 20 + 1e-6) / 20);
}
} // namespace

ScreenScale::ScreenScale(QWidget *window, QSize twips, const QString &key)
    : QObject(window)
    , m_window(window)
    , m_twips(twips)
    , m_key(key)
{
    View::markScreen(window);
    m_fullScreen = Comfort::flag(fullScreenKey(key));
    // The filter is set on the whole application, so it sees the key presses of the window's child
    // widgets as well as the window's own paint events.
    qApp->installEventFilter(this);
}

ScreenScale::ScreenScale(QWidget *hub)
    : QObject(hub)
    , m_window(hub)
    , m_hub(true)
    , m_scale(View::scale())
{
    View::markScreen(hub);
    // Whatever sets the scale while the hub is up (its keys, a test) sets the hub's.
    connect(View::scaleSignal(), &View::ScaleSignal::changed, this, [this] {
        if (m_window && m_window->isVisible())
            m_scale = View::scale();
    });
}

void ScreenScale::setActive(bool active)
{
    g_active = active;
}

bool ScreenScale::active()
{
    return g_active;
}

double ScreenScale::chosen(const QString &key, QSize twips, const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return View::scale();
    // Full screen measures the whole screen geometry, and windowed mode the available one, as
    // scale() does.
    if (Comfort::flag(fullScreenKey(key)))
        return fillingScale(twips, screen->geometry().size());
    return Zoom::startScale(twips, screen->availableGeometry().size(), scaleKey(key));
}

QRect ScreenScale::available() const
{
    const QScreen *screen = screenOf(m_window);
    return screen ? screen->availableGeometry() : QRect();
}

QRect ScreenScale::whole() const
{
    const QScreen *screen = screenOf(m_window);
    return screen ? screen->geometry() : QRect();
}

double ScreenScale::fullScreenScale() const
{
    return fillingScale(m_twips, whole().size());
}

double ScreenScale::scale() const
{
    if (m_hub)
        return m_scale;
    if (m_fullScreen)
        return fullScreenScale();
    return Zoom::startScale(m_twips, available().size(), scaleKey(m_key));
}

QRect ScreenScale::stage() const
{
    if (!m_window)
        return {};
    return QRect(View::origin(m_window), View::size(m_twips.width(), m_twips.height()));
}

void ScreenScale::enter()
{
    if (!g_active || !m_window)
        return;
    if (m_hub) {
        View::setScale(m_scale, m_window);
        return;
    }
    View::setScale(scale(), m_window);
    if (m_fullScreen) {
        // The window takes the whole screen; the scene lies in its middle.
        View::unfix(m_window);
        const QSize stage = View::size(m_twips.width(), m_twips.height());
        const QSize screen = whole().size();
        // The window is unfixed and the scene is centred: a 1280×960 stage on a 1920×1080 screen
        // lies at (320, 60).
        View::setOrigin(m_window, QPoint((screen.width() - stage.width()) / 2, (screen.height() - stage.height()) / 2));
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    } else {
        View::setOrigin(m_window, QPoint());
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
        // Windowed, the window is fixed to the stage size at origin zero, so no bars remain.
        View::setFixedTwips(m_window, m_twips.width(), m_twips.height());
    }
}

void ScreenScale::apply(double scale)
{
    // enter reads the scale afresh through scale(), so the argument is not needed.
    Q_UNUSED(scale);
    if (!m_window)
        return;
    const QRect before = m_window->frameGeometry();
    const bool wasFull = m_window->isFullScreen();
    enter();
    if (m_window->isVisible()) {
        // Only a window that was and stays windowed is re-centred on its old frame, so a zoom
        // grows or shrinks it about its middle.
        if (!m_fullScreen && !wasFull)
            m_window->move(View::centredOn(View::frameSize(m_window), before, available()));
        m_window->update();
    }
    if (m_after)
        m_after();
}

void ScreenScale::larger()
{
    if (m_hub || m_fullScreen)
        return;
    const double now = scale();
    // Zoom returns the new scale and keeps it under the key; apply runs only when that differs
    // from the current one, and reads it again through scale().
    if (Zoom::larger(now, m_twips, available().size(), scaleKey(m_key)) != now)
        apply(scale());
}

void ScreenScale::smaller()
{
    if (m_hub || m_fullScreen)
        return;
    const double now = scale();
    if (Zoom::smaller(now, m_twips, available().size(), scaleKey(m_key)) != now)
        apply(scale());
}

void ScreenScale::fitting()
{
    if (m_hub || m_fullScreen)
        return;
    const double now = scale();
    if (Zoom::fitting(m_twips, available().size(), scaleKey(m_key)) != now)
        apply(scale());
}

void ScreenScale::setFullScreen(bool on)
{
    if (m_hub || on == m_fullScreen)
        return;
    m_fullScreen = on;
    // Only "on" is written; "off" removes the key, so the default false of flag holds again.
    if (on)
        Comfort::setFlag(fullScreenKey(m_key), true);
    else
        Comfort::remove(fullScreenKey(m_key));
    apply(scale());
}

bool ScreenScale::eventFilter(QObject *watched, QEvent *event)
{
    if (!g_active || !m_window || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // The window's own paint is taken over: everything outside stage() is filled black, and the
    // event is swallowed, so the window's paintEvent does not run.
    if (event->type() == QEvent::Paint && widget == m_window) {
        // Around the scene of a screen larger than it: black, as around a film.
        QPainter painter(m_window);
        const QRegion bars = QRegion(m_window->rect()) - stage();
        for (const QRect &r : bars)
            painter.fillRect(r, Qt::black);
        return true;
    }
    if (event->type() != QEvent::KeyPress || widget->window() != m_window || !m_window->isVisible())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Control, Alt or Meta let the key pass; Shift does not, so a plus typed with Shift still
    // counts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        larger();
        return true;
    case Qt::Key_Minus:
        smaller();
        return true;
    case Qt::Key_0:
        fitting();
        return true;
    case Qt::Key_F11:
        // An auto-repeated F11 is swallowed without toggling, so holding the key does not flip the
        // screen back and forth.
        if (!key->isAutoRepeat())
            setFullScreen(!m_fullScreen);
        return true;
    default:
        return false;
    }
}
