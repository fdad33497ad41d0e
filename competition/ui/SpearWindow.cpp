#include "competition/ui/SpearWindow.h"

#include "common/ui/Language.h"
#include "common/ui/ListLines.h"
#include "common/ui/Look.h"
#include "common/ui/SceneClock.h"
#include "common/ui/ScreenScale.h"
#include "common/ui/Sprites.h"
#include "common/ui/View.h"
#include "competition/Placing.h"
#include "competition/Spear.h"
#include "competition/ui/OwnLine.h"
#include "competition/ui/SpearField.h"
#include "core/Game.h"
#include "core/Glossary.h"
#include "core/HelpTexts.h"
#include "core/ui/CueSign.h"
#include "core/ui/SceneAids.h"
#include "core/ui/SceneTime.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Where the screen's controls lie on the playfield, in twips.
constexpr QRect kQuit(120, 120, 975, 375);
constexpr QRect kDynamite(SpearGame::kDynamiteLeft, SpearGame::kDynamiteTop, 420, 420);
constexpr QRect kCatchList(5760, 240, 1455, 2940);
constexpr QRect kClockBack(3960, 120, 1680, 375);
constexpr QRect kClock(4560, 120, 480, 375);
constexpr QRect kResults(1665, 570, 3975, 2415);
constexpr QRect kPrompt(1875, 1500, 3555, 560);

const QColor kLightGreen(0xc0, 0xff, 0xc0);

constexpr int kResultRows = 11;

// Gives `list` the largest bold font, from `points` down, in which `rows` rows lie in sight at once.
void fitRows(QListWidget *list, int rows, double points)
{
    list->ensurePolished();
    list->addItem(QStringLiteral("10,597kg - Kalle Atrain"));
    const int room = list->height() - 2 * list->frameWidth();
    for (double p = points; p >= 5; p -= 0.25) {
        list->setFont(View::font(p, true));
        if (list->sizeHintForRow(0) * rows <= room)
            break;
    }
    list->clear();
}

void placed(QWidget *widget, QRect twips)
{
    View::place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

SpearWindow::SpearWindow(Game &game)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_game(game)
{
    setObjectName(QStringLiteral("atrain"));
    View::setFixedTwips(this, SpearGame::kWidth, SpearGame::kHeight);

    m_field = new SpearField(game, this);
    // A tick only moves the spear, the charge and the fish and fills the catch list; it opens no
    // message box and touches nothing the hub's watch looks at (the clock's second and the buttons
    // end the competition), so telling the views at the next frame is all it needs.
    m_time = new SceneTime(
        m_game, m_field, [this] { SpearGame(m_game).spearTick(); }, [this] { SpearGame(m_game).clockTick(); });
    m_clock = m_time->clock();
    m_field->setKeyAct(m_time->keyAct());

    m_lopeta = new QPushButton(this);
    m_lopeta->setFont(View::font(9.75, true));
    m_lopeta->setStyleSheet(Look::woodenButtons());
    m_lopeta->setFocusPolicy(Qt::NoFocus);
    placed(m_lopeta, kQuit);
    connect(m_lopeta, &QPushButton::clicked, this, [this] {
        m_game.act([&] { SpearGame(m_game).quit(); });
        m_field->setFocus();
    });

    // "Aika  60  Sek": the seconds sit between the two words of the label behind them.
    auto *clockBack = new QLabel(this);
    m_clockBack = clockBack;
    clockBack->setFont(View::font(12, true));
    clockBack->setAlignment(Qt::AlignCenter);
    clockBack->setAutoFillBackground(true);
    clockBack->setFrameStyle(QFrame::Panel | QFrame::Raised);
    clockBack->setStyleSheet(QStringLiteral("QLabel { background: #fff6d5; color: #3b2412; }"));
    placed(clockBack, kClockBack);
    m_aika = new QLabel(this);
    m_aika->setObjectName(QStringLiteral("aika"));
    m_aika->setFont(View::font(12, true));
    m_aika->setAlignment(Qt::AlignCenter);
    m_aika->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    placed(m_aika, kClock);

    // Until the first click the screen stands still; this says what starts it. Clicks pass through
    // to the water below.
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("aloitus"));
    m_prompt->setFont(View::font(12, true));
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_prompt->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(255, 246, 213, 225); color: #3b2412; border: 2px solid #5a3a1c;"
        " border-radius: 8px; }"));
    m_prompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    placed(m_prompt, kPrompt);
    m_prompt->hide();

    m_tnt = new QToolButton(this);
    m_tnt->setObjectName(QStringLiteral("tnt"));
    m_tnt->setFocusPolicy(Qt::NoFocus);
    m_tnt->setAutoRaise(true);
    placed(m_tnt, kDynamite);
    View::onScale(m_tnt, [this] {
        const QSize charge = SpearField::chargeTwips();
        const QSize icon = View::size(charge.width() * 0.9, charge.height() * 0.9);
        m_tnt->setIcon(QIcon(View::art(SpearField::chargeArt(), icon, this)));
        m_tnt->setIconSize(icon);
    });
    m_tnt->hide();
    connect(m_tnt, &QToolButton::clicked, this, [this] {
        m_game.act([&] { SpearGame(m_game).dynamiteClick(); });
        m_field->setFocus();
    });

    m_saalis = new QListWidget(this);
    m_saalis->setObjectName(QStringLiteral("saalis"));
    m_saalis->setFont(View::font(8.25, true));
    m_saalis->setFocusPolicy(Qt::NoFocus);
    m_saalis->setStyleSheet(QStringLiteral("QListWidget { background: #ffc0e0; color: #3b2412; }"));
    placed(m_saalis, kCatchList);
    m_saalis->viewport()->installEventFilter(this);
    m_saalis->hide();

    // The results panel `tulos`.
    m_results = new QFrame(this);
    m_results->setObjectName(QStringLiteral("tulos"));
    m_results->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_results->setLineWidth(3);
    m_results->setAutoFillBackground(true);
    QPalette pal = m_results->palette();
    pal.setColor(QPalette::Window, kLightGreen);
    pal.setColor(QPalette::WindowText, QColor(0x1e, 0x3a, 0x1e));
    m_results->setPalette(pal);
    placed(m_results, kResults);
    auto *title = new QLabel(m_results);
    m_resultsTitle = title;
    title->setFont(View::font(11, true));
    title->setAlignment(Qt::AlignCenter);
    View::place(title, 120, 30, 3735, 285);
    // The player and the ten opponents, all in sight at once: the panel is small, so the list takes
    // every twip between the title and "Sulje" and the largest font whose eleven rows fit.
    m_list2 = new QListWidget(m_results);
    m_list2->setObjectName(QStringLiteral("List2"));
    m_list2->setFocusPolicy(Qt::NoFocus);
    m_list2->setSelectionMode(QAbstractItemView::NoSelection);
    m_list2->setStyleSheet(QStringLiteral(
        "QListWidget { background: #f4fff0; border: 1px solid #5a7a4a; }"
        "QListWidget::item { padding: 0px; margin: 0px; }"));
    m_list2->setUniformItemSizes(true);
    m_list2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    View::place(m_list2, 180, 315, 3615, 1740);
    fitRows(m_list2, kResultRows, 7.5);
    m_sulje = new QPushButton(m_results);
    m_sulje->setFont(View::font(9.75, true));
    m_sulje->setStyleSheet(Look::woodenButtons());
    m_sulje->setFocusPolicy(Qt::NoFocus);
    // The player's place in words on the left, "Sulje" on the right.
    m_placing = new PlacingLabel(m_results, QRect(180, 2085, 2280, 300), 8.25, QColor(0x1e, 0x3a, 0x1e));
    View::place(m_sulje, 2580, 2085, 1215, 300);
    connect(m_sulje, &QPushButton::clicked, this, [this] {
        m_game.act([&] { SpearGame(m_game).closeResults(); });
    });
    m_results->hide();

    // The legend lies low on the left, under the start prompt and clear of the clock and the catch list.
    m_aids = new SceneAids(this, m_field, m_clock, QStringLiteral("legend/spear"), HelpTexts::spearLegend(),
                           QRect(120, 2090, 3600, 1450), Qt::AlignBottom | Qt::AlignLeft);
    // Its own size (Plus, Minus, 0, F11): made after the aids, so their keys come to it first.
    m_screenScale = new ScreenScale(this, QSize(SpearGame::kWidth, SpearGame::kHeight), QString::fromLatin1(kSizeKey));
    m_screenScale->setAfterResize([this] { m_game.notify(); });

    // The cue of a hit, high on the left under "Lopeta", clear of the spear's usual way down.
    m_cue = new CueSign(game, QRect(240, 720, 1800, 420), this);

    // The clock's board, the catch list and the results hide the water under them.
    m_field->setCovers({clockBack, m_saalis, m_results});
    m_field->setFocus();
    retranslate();
}

void SpearWindow::retranslate()
{
    setWindowTitle(Language::shown(SpearGame::kTitle));
    m_lopeta->setText(Language::shown(Glossary::kQuit));
    // The seconds stand in the gap between the words.
    m_clockBack->setText(tr("Aika          Sek"));
    m_prompt->setText(Language::shown(SpearGame::kStartPrompt));
    m_tnt->setAccessibleName(Language::shown(Glossary::kDynamite));
    m_saalis->setAccessibleName(Language::shown(Glossary::kCatch));
    m_resultsTitle->setText(Language::shown(SpearGame::kResultsTitle));
    m_list2->setAccessibleName(Language::shown(SpearGame::kResultsTitle));
    m_sulje->setText(tr("Sulje"));
    // The texts that come from the state follow at once, also while the screen is hidden.
    m_aika->clear();
    m_tnt->setToolTip(QString());
    ListLines::show(m_saalis, m_game.state.spear.saalis, ListLines::Scroll::ToEnd);
    ListLines::show(m_list2, m_game.state.spear.list2);
}

void SpearWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        sync();
    }
    QWidget::changeEvent(event);
}

SpearWindow::~SpearWindow() = default;

std::vector<Sprites::Request> SpearWindow::artAhead()
{
    std::vector<Sprites::Request> requests = SpearField::artAhead();
    // The dynamite button's icon: the screen has a size of its own, so it is drawn anew as it opens.
    const QSize charge = SpearField::chargeTwips();
    requests.push_back({SpearField::chargeArt(), View::size(charge.width() * 0.9, charge.height() * 0.9)});
    return requests;
}

void SpearWindow::sync()
{
    const GameState &s = m_game.state;
    const SpearState &sp = s.spear;
    // Hidden, the screen does nothing while the other screen or the hub is played: it reads
    // everything again as it is shown.
    if (!s.spearVisible && !isVisible())
        return;
    if (s.spearVisible && !isVisible())
        m_screenScale->enter();

    if (sp.timersRunning)
        m_clock->start(sp.animationMs, sp.clockMs);
    else
        m_clock->stop();

    const QString seconds = QString::number(sp.aika);
    if (m_aika->text() != seconds) {
        m_aika->setText(seconds);
        // The painted words around the number are another label; a screen reader hears all three.
        m_aika->setAccessibleName(tr("Aika %1 Sek").arg(seconds));
    }
    m_prompt->setVisible(SpearGame(m_game).waitingForStart());
    m_tnt->setVisible(sp.tntVisible);
    const QString tip = Language::shown(SpearGame(m_game).dynamiteTooltip());
    if (m_tnt->toolTip() != tip)
        m_tnt->setToolTip(tip);

    ListLines::show(m_saalis, sp.saalis, ListLines::Scroll::ToEnd);
    m_saalis->setVisible(sp.saalisVisible);

    ListLines::show(m_list2, sp.list2);
    const Placing placing = Placing::spearResults(m_game);
    OwnLine::mark(m_list2, sp.resultsVisible ? placing.row : -1, QColor(0xb8, 0xf0, 0x8c));
    m_placing->showPlacing(placing);
    m_results->setVisible(sp.resultsVisible);

    const bool opening = s.spearVisible && !isVisible();
    if (opening) {
        // Where the hub stood, so the player's eyes need not look for it.
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const QRect free = screen ? screen->availableGeometry() : QRect();
        move(View::centredOn(View::frameSize(this, m_home), m_home ? m_home->frameGeometry() : free, free));
        m_field->prepare();
        show();
        raise();
        activateWindow();
        m_field->setFocus();
    } else if (!s.spearVisible && isVisible()) {
        hide();
    }
    if (opening)
        m_cue->catchUp(sp.cue);
    else
        m_cue->follow(sp.cue);
    // After the pictures were prepared for a screen just opened.
    m_field->follow();
}

bool SpearWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_saalis->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_game.act([&] { SpearGame(m_game).catchListClick(); });
        m_field->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SpearWindow::closeEvent(QCloseEvent *event)
{
    // No way out but the clock or "Lopeta" and the results.
    event->ignore();
}
