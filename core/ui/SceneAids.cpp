#include "core/ui/SceneAids.h"

#include "common/ui/Comfort.h"
#include "common/ui/Language.h"
#include "common/ui/SceneClock.h"
#include "common/ui/View.h"
#include "core/ui/HelpWindow.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The dark veil of a paused screen; it takes the clicks so that nothing under it is pressed.
class PauseVeil : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x0c, 0x1a, 0x24, 0x90));
    }
};

bool isPauseKey(int key)
{
    return key == Qt::Key_P || key == Qt::Key_Pause;
}

} // namespace

SceneAids::SceneAids(QWidget *window, QWidget *scene, SceneClock *clock, const QString &seenKey,
                     QList<HelpTexts::Line> legend, QRect legendArea, Qt::Alignment align)
    : SceneAids(window, scene, clock, seenKey, [lines = std::move(legend)] { return lines; }, legendArea, align)
{
}

SceneAids::SceneAids(QWidget *window, QWidget *scene, SceneClock *clock, const QString &seenKey,
                     std::function<QList<HelpTexts::Line>()> legend, QRect legendArea, Qt::Alignment align)
    : QObject(window)
    , m_window(window)
    , m_scene(scene)
    , m_clock(clock)
    , m_seenKey(seenKey)
    , m_lines(std::move(legend))
    , m_area(legendArea)
    , m_align(align)
{
    m_legend = new QFrame(scene);
    m_legend->setObjectName(QStringLiteral("legend"));
    // Clicks go through to the scene, which they may start (and which hides the legend).
    m_legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_legend->hide();

    m_pause = new PauseVeil(window);
    m_pause->setObjectName(QStringLiteral("tauko"));
    m_pause->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(m_pause);
    m_pauseTitle = new QLabel(m_pause);
    m_pauseTitle->setObjectName(QStringLiteral("taukoTitle"));
    m_pauseHint = new QLabel(m_pause);
    for (QLabel *label : {m_pauseTitle, m_pauseHint}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("QLabel { color: #fff3d6; background: transparent; }"));
    }
    layout->addStretch();
    layout->addWidget(m_pauseTitle);
    layout->addWidget(m_pauseHint);
    layout->addStretch();
    m_pause->hide();
    retranslate();

    // One filter on the application sees the scene's keys (also those the tackle box passes on),
    // the window's showing and hiding, and the clicks on this screen and on the windows it freezes.
    qApp->installEventFilter(this);
    HelpWindow::watchF1();
    HelpWindow *help = HelpWindow::instance();
    connect(help, &HelpWindow::requested, this, [this](QWidget *from) {
        if (from == m_window && m_window->isVisible())
            showLegend();
    });
    connect(help, &HelpWindow::shownChanged, this, [this](bool shown) {
        m_helpOpen = shown;
        follow();
    });
    m_helpOpen = help->isVisible();
    // A screen is made before it first opens: the legend that opening shows is made with it.
    if (Comfort::active() && !Comfort::flag(m_seenKey))
        buildLegend();
    // A screen sized anew while the legend or the pause is on shows them at the new size.
    View::onScale(m_pause, [this] {
        if (m_legend->isVisible())
            buildLegend();
        if (m_pause->isVisible())
            buildPauseSign();
    });
}

void SceneAids::retranslate()
{
    m_legend->setAccessibleName(Language::shown(HelpTexts::legendTitle()));
    m_pause->setAccessibleName(Language::shown(HelpTexts::pauseTitle()));
    m_pauseTitle->setText(Language::shown(HelpTexts::pauseTitle()));
    m_pauseHint->setText(Language::shown(HelpTexts::pauseHint()));
    // A legend already made is made again in the new words (and, on show, at once).
    if (m_legendScale != 0) {
        m_legendScale = 0;
        buildLegend();
    }
}

void SceneAids::alsoFreeze(QWidget *window)
{
    if (window)
        m_frozen << window;
}

bool SceneAids::held() const
{
    return m_paused || (m_helpOpen && m_window->isVisible());
}

void SceneAids::setPaused(bool paused)
{
    m_paused = paused;
    follow();
}

void SceneAids::follow()
{
    const bool hold = held();
    // The clock also stands while the first opening's key legend lies over the scene: the player
    // reads before he plays. His first key or click takes the legend away and lets the clock go.
    m_clock->setHeld(hold || (m_firstLegend && m_legend->isVisibleTo(m_window)));
    if (hold == m_pause->isVisible())
        return;
    if (hold) {
        buildPauseSign();
        m_pause->setGeometry(m_window->rect());
        m_pause->raise();
        m_pause->show();
    } else {
        m_pause->hide();
    }
}

void SceneAids::buildPauseSign()
{
    m_pauseTitle->setFont(View::font(36, true));
    m_pauseHint->setFont(View::font(12, true));
}

void SceneAids::buildLegend()
{
    // Made again only at a new view scale.
    if (m_legendScale == View::scale())
        return;
    m_legendScale = View::scale();
    // Made hidden, so that its new labels show with it.
    const bool shown = m_legend->isVisible();
    m_legend->hide();
    delete m_legend->layout();
    qDeleteAll(m_legend->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    m_legend->setStyleSheet(QStringLiteral(
        "QFrame#legend { background: rgba(255, 246, 230, 235); border: 2px solid #8a4b1c; border-radius: 8px; }"
        "QLabel { color: #3b2412; background: transparent; }"
        "QLabel#legendTitle { color: #8a4b1c; }"
        "QLabel[role=\"key\"] { color: #14324e; }"));
    auto *grid = new QGridLayout(m_legend);
    const int pad = View::px(90);
    grid->setContentsMargins(pad, pad / 2, pad, pad / 2);
    grid->setHorizontalSpacing(View::px(120));
    grid->setVerticalSpacing(0);
    auto *title = new QLabel(Language::shown(HelpTexts::legendTitle()), m_legend);
    title->setObjectName(QStringLiteral("legendTitle"));
    title->setFont(View::font(9.75, true));
    grid->addWidget(title, 0, 0, 1, 2);
    int row = 1;
    for (const HelpTexts::Line &line : m_lines()) {
        const QString shownKeys = Language::shown(line.keys);
        const QString shownText = Language::shown(line.text);
        auto *keys = new QLabel(shownKeys, m_legend);
        keys->setProperty("role", QStringLiteral("key"));
        keys->setFont(View::font(8.25, true));
        auto *text = new QLabel(shownText, m_legend);
        text->setFont(View::font(8.25));
        // Read as one line: "Ctrl: nostaa kalan ylös".
        keys->setAccessibleName(shownKeys + QStringLiteral(": ") + shownText);
        grid->addWidget(keys, row, 0);
        grid->addWidget(text, row, 1);
        ++row;
    }
    auto *footer = new QLabel(Language::shown(HelpTexts::legendFooter()), m_legend);
    footer->setFont(View::font(6.75));
    footer->setWordWrap(true);
    grid->addWidget(footer, row, 0, 1, 2);

    const QRect area = View::rect(m_area.x(), m_area.y(), m_area.width(), m_area.height());
    footer->setMaximumWidth(area.width() - 2 * pad);
    // As wide as the key lines need, as high as that width needs for the wrapped footer.
    const int width = std::min(m_legend->sizeHint().width(), area.width());
    const QSize size(width, std::min(grid->totalHeightForWidth(width), area.height()));
    const int x = (m_align & Qt::AlignRight) ? area.right() + 1 - size.width() : area.left();
    const int y = (m_align & Qt::AlignBottom) ? area.bottom() + 1 - size.height() : area.top();
    m_legend->setGeometry(QRect(QPoint(x, y), size));
    m_legend->setVisible(shown);
}

void SceneAids::showLegend()
{
    buildLegend();
    m_legend->raise();
    m_legend->show();
    follow();
}

void SceneAids::hideLegend()
{
    if (m_legend->isHidden())
        return;
    m_legend->hide();
    m_firstLegend = false;
    follow();
}

bool SceneAids::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == m_scene) {
            auto *key = static_cast<QKeyEvent *>(event);
            hideLegend();
            if (isPauseKey(key->key())) {
                // Only a running competition pauses; either way the key is no game key.
                if (!key->isAutoRepeat() && (m_paused || m_clock->wanted()))
                    setPaused(!m_paused);
                return true;
            }
            return held();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (auto *widget = qobject_cast<QWidget *>(watched)) {
            QWidget *window = widget->window();
            if (window == m_window)
                hideLegend();
            if (held() && (window == m_window || m_frozen.contains(window)))
                return true;
        }
        break;
    case QEvent::Show:
        if (watched == m_window && !event->spontaneous()) {
            // The first opening in this installation shows the keys.
            if (Comfort::active() && !Comfort::flag(m_seenKey)) {
                Comfort::setFlag(m_seenKey, true);
                m_firstLegend = true;
                showLegend();
            }
            follow();
        }
        break;
    case QEvent::Hide:
        if (watched == m_window && !event->spontaneous()) {
            hideLegend();
            m_paused = false;
            follow();
        }
        break;
    case QEvent::LanguageChange:
        if (watched == m_window)
            retranslate();
        break;
    case QEvent::Resize:
        if (watched == m_window && m_pause->isVisible())
            m_pause->setGeometry(m_window->rect());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
