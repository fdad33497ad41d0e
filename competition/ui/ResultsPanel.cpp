/*
 * Shows the results of a trolling competition over the scene. The constructor builds the title,
 * two read-only lists (the results and the biggest fish), the prize label, the placing label and
 * "Sulje". After that, sync reads everything from the state's competition results, so the panel
 * keeps no results of its own. "Sulje" only acts on the game through TrollingCompetition::close. A
 * language change refills the fixed texts and then syncs again, because the lists' wording also
 * depends on the language.
 */
#include "competition/ui/ResultsPanel.h"

#include "common/ui/Language.h"
#include "common/ui/ListLines.h"
#include "common/ui/View.h"
#include "competition/Placing.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/OwnLine.h"
#include "core/Game.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {
// The warm band behind the player's own row in the results list.
const QColor kOwnBand(0xff, 0xd2, 0x6e);

// These lists take no selection and no focus, so the only highlight a row can have is OwnLine's
// band.
QListWidget *readOnlyList(const QString &name, QRect twips, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(View::font(9, true));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral(
        "QListWidget { background: rgba(255, 250, 232, 225); color: #1d2b3a;"
        " border: 2px solid #5a3a1c; border-radius: 6px; padding: 4px; }"));
    View::place(list, twips.x(), twips.y(), twips.width(), twips.height());
    return list;
}
} // namespace

ResultsPanel::ResultsPanel(Game &game, QWidget *parent)
    : QFrame(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("tulos"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    View::place(this, kTwips.x(), kTwips.y(), kTwips.width(), kTwips.height());

    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(View::font(12, true));
    m_title->setAutoFillBackground(true);
    QPalette pal = m_title->palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xf3, 0xd6));
    pal.setColor(QPalette::WindowText, QColor(0x3b, 0x24, 0x12));
    m_title->setPalette(pal);
    View::place(m_title, 0, 0, kTwips.width(), 420);

    m_results = readOnlyList(QStringLiteral("List2"), QRect(180, 600, 3300, 2880), this);
    m_biggest = readOnlyList(QStringLiteral("suurin"), QRect(3660, 600, 2280, 1260), this);

    m_prize = new QLabel(this);
    m_prize->setObjectName(QStringLiteral("palkinto"));
    m_prize->setWordWrap(true);
    m_prize->setFont(View::font(8.25, true));
    m_prize->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_prize->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(255, 250, 232, 200); color: #1d2b3a;"
        " border: 2px solid #5a3a1c; border-radius: 6px; padding: 4px; }"));
    View::place(m_prize, 3660, 1980, 2280, 900);

    m_close = new QPushButton(this);
    m_close->setFont(View::font(9, true));
    m_close->setStyleSheet(QStringLiteral(
        "QPushButton { color: #3b2412; border: 2px solid #5a3a1c; border-radius: 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff3d6, stop:0.5 #f0d9a8, stop:1 #d9b77a); }"
        "QPushButton:pressed { background: #d9b77a; }"));
    View::place(m_close, 4200, 3060, 1215, 495);
    // Where the player finished, on the water under the results.
    m_placing = new PlacingLabel(this, QRect(240, 3510, 3240, 300), 9, QColor(0xff, 0xf3, 0xd6));
    // The panel does not hide itself here: it goes away on a later sync, once the state no longer
    // says the results are shown.
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_game.act([this] { TrollingCompetition(m_game).close(); });
    });
    hide();
    retranslate();
}

void ResultsPanel::retranslate()
{
    m_title->setText(Language::shown(TrollingCompetition::kResultsTitle));
    m_results->setToolTip(tr("Kilpailun tulokset"));
    m_biggest->setToolTip(tr("Kisan suurin kala"));
    m_close->setText(tr("Sulje"));
}

void ResultsPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The lists and the prize are the state's: shown again in the new language.
        sync();
    }
    QFrame::changeEvent(event);
}

void ResultsPanel::sync()
{
    const TrollingResultsState &r = m_game.state.competition.results;
    // Put away, it reads the lists again as it comes up.
    if (!r.shown && isHidden())
        return;
    ListLines::show(m_results, r.list2);
    const Placing placing = Placing::trollingResults(m_game);
    // While the results are being put away, -1 takes the band off every row, so the band of the
    // last competition does not stay in the list.
    OwnLine::mark(m_results, r.shown ? placing.row : -1, kOwnBand);
    m_placing->showPlacing(placing);
    ListLines::show(m_biggest, r.suurin);
    m_prize->setText(Language::shown(r.prizeText));
    // Visibility changes only when it differs from the state. Raising the panel when it appears
    // puts it above the scene's other children.
    if (r.shown != isVisible()) {
        setVisible(r.shown);
        if (r.shown)
            raise();
    }
}

void ResultsPanel::paintEvent(QPaintEvent *event)
{
    // The water and sky behind the results, darkened a little so the lists read.
    QPainter painter(this);
    // The art is sized for 10695×3855 twips. It is drawn shifted left by the panel's own x (1920
    // twips), so the part seen through the panel lines up with where the panel lies on the screen.
    const QPixmap water = View::art(QStringLiteral(":/art/trolling/taivas.svg"), View::size(10695, 3855));
    if (water.isNull())
        painter.fillRect(rect(), QColor(0x3b, 0x6e, 0x8f));
    else
        painter.drawPixmap(-View::px(kTwips.x()), 0, water);
    // The translucent dark wash goes over the picture or the fallback fill. QFrame paints last, so
    // the border lies on top.
    painter.fillRect(rect(), QColor(10, 30, 60, 70));
    QFrame::paintEvent(event);
}
