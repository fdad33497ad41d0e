#include "trolling/ui/TrollingWindow.h"

#include "common/ui/Language.h"
#include "common/ui/ListLines.h"
#include "common/ui/Look.h"
#include "common/ui/SceneClock.h"
#include "common/ui/ScreenScale.h"
#include "common/ui/Sprites.h"
#include "common/ui/View.h"
#include "core/Game.h"
#include "core/Glossary.h"
#include "core/HelpTexts.h"
#include "core/ui/CueSign.h"
#include "core/ui/SceneAids.h"
#include "core/ui/SceneTime.h"
#include "gear/ui/ItemPicture.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingBar.h"
#include "trolling/ui/TrollingGauge.h"
#include "trolling/ui/TrollingScene.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace {

// What a screen reader hears of the clock: the number with the words painted around it.
QString clockName(const QString &seconds)
{
    return TrollingWindow::tr("Aika %1 Sek").arg(seconds);
}

QString art(const char *name)
{
    return QStringLiteral(":/art/trolling/") + QString::fromLatin1(name) + QStringLiteral(".svg");
}

// Between the screen and the tackle box beside it, pixels.
constexpr int kBoxGap = 8;

QLabel *label(const QString &text, QWidget *parent, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(View::font(10, true));
    if (name)
        l->setObjectName(QString::fromUtf8(name));
    return l;
}

} // namespace

namespace {
// Where the power and tension bar lies on the scene, twips.
constexpr QRect kBar(2040, 120, 2415, 410);
} // namespace

using TrollingParts::Bar;
using TrollingParts::Gauge;

TrollingWindow::TrollingWindow(Game &game)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::MSWindowsFixedSizeDialogHint)
    , m_game(game)
{
    setObjectName(QStringLiteral("kala"));
    View::setFixedTwips(this, kTwips.width(), kTwips.height());
    // The buttons are wooden boards like the hub's.
    setStyleSheet(Look::woodenButtons() + QStringLiteral(
        "QLabel#aika, QLabel#pituus { background: rgba(255, 250, 235, 200); border: 1px solid #5a3a1c;"
        "  border-radius: 4px; color: #1b1b1b; }"
        "QLabel#Label2, QLabel#Label2Sek { color: #14324e; }"
        "QLabel#lampo, QLabel#lampo2 { background: black; color: #00ff00; }"
        "QLabel#tahna { background: #ffe600; color: #1b1b1b; border: 1px solid #1b1b1b; }"
        "QListWidget#Lista { background: #ffc0cb; color: #1b1b1b; border: 2px solid #8a4a5a; }"));

    // The scene fills the window, whatever the water's width at this place.
    m_scene = new TrollingScene(game, this);
    View::place(m_scene, 0, 0, kTwips.width(), kTwips.height());
    QWidget *scene = m_scene;

    // The top row: gauge, clock, bar, cast length, temperature, weight and lure.
    m_gauge = new Gauge(scene);
    View::onScale(m_gauge, [this] { m_gauge->move(View::px(120), View::px(120)); });
    m_gauge->set(930, 0, false);
    m_gauge->hide();

    m_aikaText = label(QString(), scene, "Label2");
    View::place(m_aikaText, 480, 120, 480, 300);
    m_aika = label(QStringLiteral("200"), scene, "aika");
    m_aika->setAlignment(Qt::AlignCenter);
    View::place(m_aika, 960, 120, 420, 300);
    m_sek = label(QString(), scene, "Label2Sek");
    View::place(m_sek, 1440, 120, 480, 300);

    m_bar = new Bar(scene);
    View::place(m_bar, kBar.x(), kBar.y(), kBar.width(), kBar.height());

    m_pituus = label(QStringLiteral("0"), scene, "pituus");
    m_pituus->setAlignment(Qt::AlignCenter);
    View::place(m_pituus, 4560, 120, 600, 300);

    m_lampo2 = label(QString(), scene, "lampo2");
    View::place(m_lampo2, 5400, 120, 840, 300);
    m_lampo = label(QStringLiteral("10"), scene, "lampo");
    m_lampo->setAlignment(Qt::AlignCenter);
    View::place(m_lampo, 5640, 120, 330, 300);
    m_lampo2->hide();
    m_lampo->hide();

    const auto display = [&](const char *name, double left) {
        auto *picture = new ItemPicture(scene);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setAutoFillBackground(true);
        QPalette pal = picture->palette();
        pal.setColor(QPalette::Window, QColor(0xff, 0xe8, 0xc8));
        picture->setPalette(pal);
        View::place(picture, left, 120, 495, 495);
        picture->setItem(Holder{});
        return picture;
    };
    m_paino = display("paino", 6360);
    m_paino->hide();
    m_viehe = display("viehe", 6840);
    m_tahna = label(QStringLiteral("**"), m_viehe, "tahna");
    m_tahna->setFont(View::font(9, true));
    m_tahna->setAlignment(Qt::AlignCenter);
    View::place(m_tahna, 255, 300, 225, 180);
    m_tahna->hide();

    // The speech bubble over the angler's head.
    m_hermo = new QLabel(scene);
    m_hermo->setObjectName(QStringLiteral("hermo"));
    View::place(m_hermo, 240, 840, 1155, 600);
    View::onScale(m_hermo, [this] { m_hermo->setPixmap(Sprites::get(art("hermo"), m_hermo->size(), this)); });
    m_sanoo = label(QString(), m_hermo, "sanoo");
    m_sanoo->setAlignment(Qt::AlignCenter);
    m_sanoo->setWordWrap(true);
    View::place(m_sanoo, 60, 30, 1035, 390);
    // A phrase on show is fitted again to the bubble's new size.
    View::onScale(m_sanoo, [this] {
        if (!m_sanoo->text().isEmpty())
            showPhrase(m_sanoo->text());
    });
    m_hermo->hide();

    // The buttons at the bottom left, under the angler.
    const auto button = [&](const QString &text, double top, void (TrollingGame::*press)()) {
        auto *b = new QPushButton(text, scene);
        b->setFont(View::font(9, true));
        b->setFocusPolicy(Qt::NoFocus); // the keys belong to the scene
        View::place(b, 120, top, 975, 330);
        connect(b, &QPushButton::clicked, this, [this, press] {
            m_game.act([&] { (TrollingGame(m_game).*press)(); });
        });
        return b;
    };
    m_pakki = button(QString(), 2760, &TrollingGame::pressPakki);
    m_pakki->setObjectName(QStringLiteral("Command8"));
    m_saalis = button(QString(), 3120, &TrollingGame::pressSaalis);
    m_saalis->setObjectName(QStringLiteral("Command9"));
    m_pois = button(QString(), 3480, &TrollingGame::pressPois);
    m_pois->setObjectName(QStringLiteral("Command7"));

    m_lista = new QListWidget(scene);
    m_lista->setObjectName(QStringLiteral("Lista"));
    m_lista->setFocusPolicy(Qt::NoFocus);
    m_lista->setFont(View::font(9, true));
    View::place(m_lista, 2160, 720, 2415, 1740);
    m_lista->hide();

    // Right of the angler, over the rod's tip.
    m_cue = new CueSign(game, QRect(1440, 1080, 2280, 420), scene);

    // Once a second the clock's tick moves the clock and the bubble, and may end the competition
    // with its results.
    m_time = new SceneTime(
        m_game, m_scene, [this] { TrollingGame(m_game).animationTick(); },
        [this] { TrollingGame(m_game).clockTick(); });
    m_time->setAfterFrame([this] {
        if (m_lastFollowChanged)
            ++m_framesChanged;
        else
            ++m_framesIdle;
    });
    m_clock = m_time->clock();
    m_scene->setKeyAct(m_time->keyAct());
    // The legend lies in the sky on the right, clear of the angler, the bars and the catch list.
    m_aids = new SceneAids(this, m_scene, m_clock, QStringLiteral("legend/trolling"),
                           &HelpTexts::trollingLegend, QRect(5400, 660, 5100, 2040),
                           Qt::AlignTop | Qt::AlignRight);
    // Its own size (Plus, Minus, 0, F11): made after the aids, so their keys come to it first.
    m_screenScale = new ScreenScale(this, kTwips, QString::fromLatin1(kSizeKey));
    m_screenScale->setAfterResize([this] { m_game.notify(); });
    retranslate();
}

void TrollingWindow::retranslate()
{
    m_aikaText->setText(tr("Aika"));
    m_sek->setText(tr("Sek"));
    m_aika->setAccessibleName(clockName(m_aika->text()));
    m_bar->setToolTip(tr("Heiton voima tai siiman katkeamispiste"));
    m_bar->setAccessibleName(m_bar->toolTip());
    m_gauge->setToolTip(tr("Syvyys mittari"));
    m_gauge->setAccessibleName(m_gauge->toolTip());
    m_pituus->setToolTip(tr("Heiton pituus"));
    // The degrees' frame: the number lies over the gap.
    m_lampo2->setText(tr(" +       'c"));
    // Named as the help and the practice guide name them.
    m_pakki->setText(Language::shown(Glossary::kTackleBox));
    m_saalis->setText(Language::shown(Glossary::kCatch));
    m_pois->setText(Language::shown(Glossary::kLeave));
    m_lista->setToolTip(tr("Kokonais saalis"));
    // The title, the clock's number and the catch list come from the state.
    setWindowTitle(Language::shown(m_game.state.trolling.caption));
    sync();
}

void TrollingWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

std::vector<Sprites::Request> TrollingWindow::artAhead(const GameState &state)
{
    std::vector<Sprites::Request> requests = TrollingScene::artAhead(state);
    const QSize bar = View::edges(kBar.x(), kBar.y(), kBar.width(), kBar.height()).size();
    requests.push_back({art("punanen"), bar});
    requests.push_back({art("vihree"), bar});
    return requests;
}

TrollingWindow::~TrollingWindow()
{
    if (m_tackleBox)
        m_tackleBox->removeEventFilter(this);
}

QWidget *TrollingWindow::bar() const { return m_bar; }
QWidget *TrollingWindow::gauge() const { return m_gauge; }
QWidget *TrollingWindow::depthMarker() const { return m_gauge->marker(); }
int TrollingWindow::animationTicks() const { return m_time->animationTicks(); }

void TrollingWindow::setHome(QWidget *home)
{
    m_home = home;
}

void TrollingWindow::setTackleBox(QWidget *box)
{
    if (m_tackleBox)
        m_tackleBox->removeEventFilter(this);
    m_tackleBox = box;
    if (box)
        box->installEventFilter(this);
    m_aids->alsoFreeze(box);
}

void TrollingWindow::setResultsPanel(QWidget *panel)
{
    m_results = panel;
    if (!panel)
        return;
    panel->setParent(this);
    panel->move(View::px(1920), 0);
    panel->raise();
}

// --- time -----------------------------------------------------------------------------------------

void TrollingWindow::followTimers()
{
    const GameState &s = m_game.state;
    const TrollingState &t = s.trolling;
    const bool on = t.timersRunning && s.trollingVisible;
    if (on == m_timersOn && t.animationIntervalMs == m_animationMs && t.clockIntervalMs == m_clockMs)
        return;
    m_timersOn = on;
    m_animationMs = t.animationIntervalMs;
    m_clockMs = t.clockIntervalMs;
    if (on && t.animationIntervalMs > 0 && t.clockIntervalMs > 0)
        m_clock->start(t.animationIntervalMs, t.clockIntervalMs);
    else
        m_clock->stop();
}

// --- following the state --------------------------------------------------------------------------

void TrollingWindow::sync()
{
    const GameState &s = m_game.state;
    const TrollingState &t = s.trolling;
    // Hidden, the screen does nothing while the hub or the other screen is played: it reads
    // everything again as it is shown. Only the tackle box's comings and goings are noted, so that
    // the box opening with this screen is placed beside it.
    if (!s.trollingVisible && !isVisible()) {
        placeTackleBox();
        return;
    }

    if (s.trollingVisible && !isVisible())
        m_screenScale->enter();
    const QString title = Language::shown(t.caption);
    if (windowTitle() != title)
        setWindowTitle(title);

    const QString seconds = Language::number(t.aika);
    if (m_aika->text() != seconds) {
        m_aika->setText(seconds);
        m_aika->setAccessibleName(clockName(seconds));
    }
    m_bar->setValue(t.bar);
    m_gauge->set(t.gaugeHeight, t.depth, t.depthVisible);
    m_gauge->setVisible(t.gaugeVisible);
    m_pituus->setText(Language::number(t.castLength));
    m_lampo->setText(Language::number(t.temperature));
    m_lampo->setVisible(t.temperatureVisible);
    m_lampo2->setVisible(t.temperatureVisible);
    m_paino->setItem(t.paino);
    m_paino->setVisible(t.painoVisible);
    m_viehe->setItem(t.viehe);
    m_tahna->setText(QString(std::max(0, t.tahnaPortions), QLatin1Char('*')));
    m_tahna->setVisible(t.tahnaVisible);
    if (m_sanoo->text() != t.sanoo)
        showPhrase(t.sanoo);
    m_hermo->setVisible(t.bubbleVisible);
    m_pakki->setVisible(t.pakkiVisible);
    QStringList lines;
    lines.reserve(t.lista.size());
    for (const Say &line : t.lista)
        lines << Language::shown(line);
    ListLines::show(m_lista, lines, ListLines::Scroll::ToEnd);
    m_lista->setVisible(t.listaVisible);

    m_lastFollowChanged = m_scene->follow();

    const bool opening = s.trollingVisible && !isVisible();
    if (opening) {
        placeOnScreen();
        m_scene->prepare();
        show();
        activateWindow();
        m_scene->setFocus(Qt::OtherFocusReason);
    } else if (!s.trollingVisible && isVisible()) {
        hide();
    }
    // A screen opening starts with no cue of another competition's.
    if (opening)
        m_cue->catchUp(t.cue);
    else
        m_cue->follow(t.cue);
    // A sign about a fish that is no longer there goes with it.
    if (!t.fishVisible)
        m_cue->withdraw(Cue::AtBoat);
    if (!t.fishOn)
        m_cue->withdraw(Cue::LineStrained);
    followTimers();
    placeTackleBox();
}

void TrollingWindow::showPhrase(const QString &text)
{
    // A long phrase gets a smaller font rather than losing its end.
    const QRect room = m_sanoo->contentsRect();
    QFont font = View::font(9, true);
    for (double points = 9; points >= 5.5; points -= 0.5) {
        font = View::font(points, true);
        const QRect need = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.height() <= room.height() && need.width() <= room.width())
            break;
    }
    m_sanoo->setFont(font);
    m_sanoo->setText(text);
}

// --- placing the windows ------------------------------------------------------------------------

void TrollingWindow::placeOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    // Where the hub stood, so the player's eyes need not look for it.
    const QRect over = m_home ? m_home->frameGeometry() : free;
    move(View::centredOn(View::frameSize(this, m_home), over, free));
}

void TrollingWindow::placeTackleBox()
{
    if (!m_tackleBox)
        return;
    if (!m_game.state.trollingVisible) {
        m_boxShown = m_tackleBox->isVisible();
        return;
    }
    // Placed while hidden and as it opens; once open, the player may move it where he likes.
    const bool shown = m_tackleBox->isVisible();
    const bool opening = shown && !m_boxShown;
    m_boxShown = shown;
    if (shown && !opening)
        return;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Beside the screen, then under it, then over it: wherever it is whole on the screen. Failing
    // all, over the screen's top right corner, where the rigging displays are, not the water.
    const QPoint at = View::beside(m_tackleBox->frameGeometry().size(), frameGeometry(),
                                   screen ? screen->availableGeometry() : QRect(), kBoxGap);
    if (m_tackleBox->pos() != at)
        m_tackleBox->move(at);
}

// --- events ---------------------------------------------------------------------------------------

void TrollingWindow::paintEvent(QPaintEvent *)
{
    // Beside a narrow brook's scene: the dark of the woods.
    QPainter painter(this);
    QLinearGradient wood(0, 0, 0, height());
    wood.setColorAt(0, QColor(0x24, 0x3a, 0x22));
    wood.setColorAt(1, QColor(0x12, 0x1e, 0x12));
    painter.fillRect(rect(), wood);
}

void TrollingWindow::closeEvent(QCloseEvent *event)
{
    // No close box: "Pois" and the clock end the competition, the results close the screen.
    event->ignore();
}

bool TrollingWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The box belongs to the window that opened it: where the window system places the windows
    // itself (Wayland), it puts the box by that one. Set as it shows, before the window system
    // sees it.
    if (watched == m_tackleBox && event->type() == QEvent::Show && m_tackleBox->windowHandle()) {
        QWidget *owner = isVisible() ? this : m_tackleBox->parentWidget();
        if (owner && owner->window()->windowHandle())
            m_tackleBox->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    // Keys pressed while the tackle box has the focus are the scene's keys, as if it had kept it.
    if (watched == m_tackleBox && event->type() == QEvent::KeyPress && m_game.state.trollingVisible
        && isVisible()) {
        QApplication::sendEvent(m_scene, event);
        if (!m_tackleBox->isVisible()) {
            activateWindow();
            m_scene->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
