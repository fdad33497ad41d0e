#include "competition/ui/TablesPanel.h"

#include "common/ui/Language.h"
#include "common/ui/ListLines.h"
#include "common/ui/View.h"
#include "competition/Placing.h"
#include "competition/Standings.h"
#include "competition/ui/OwnLine.h"
#include "core/Game.h"
#include "core/Ladders.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
const QColor kPanel(0xff, 0xe0, 0xc0);
const QColor kTrollingList(0xff, 0xe0, 0xc0);
const QColor kSpearList(0xff, 0xc0, 0xff);
const QColor kInk(0x3b, 0x24, 0x12);
const QColor kBand(0x8a, 0x4b, 0x1c);
const QColor kTrollingBand(0xff, 0xb8, 0x6a);
const QColor kSpearBand(0xe8, 0x84, 0xe8);

QLabel *text(const QString &caption, QRect twips, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setFont(View::font(9, true));
    View::place(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}
} // namespace

TablesPanel::TablesPanel(Game &game, QWidget *parent)
    : SidePanel(HubPanel::Tables, {kPanel, kBand, kInk}, parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("taulukko"));

    m_location = text(QString(), QRect(120, 480, 1680, 300), this);
    m_location->setObjectName(QStringLiteral("paikka"));
    m_left = text(QString(), QRect(1800, 480, 1200, 300), this);
    m_count = text(QString(), QRect(3000, 480, 375, 300), this);
    m_count->setObjectName(QStringLiteral("kisa"));
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_location->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFont(View::font(8.25, true));
    m_list->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click picks a sabotage victim or says why not; a lasting highlight would suggest a choice.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Eleven rows at every view scale, and under them where the player stands: his line keeps
    // its place at the top, so the place is said in words.
    View::place(m_list, 120, 815, 3135, 2250);
    m_placing = new PlacingLabel(this, QRect(135, 3065, 3120, 235), 8.25, kInk);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = m_list->row(item);
        m_game.act([&] { Standings(m_game).clickLine(row); });
    });

    // Under the final standings of a series just ended, where the running series' place and
    // buttons stand: how the series was weighed.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lopputulosselite"));
    m_note->setFont(View::font(8.25, false));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    View::place(m_note, 135, 3100, 3120, 800);

    m_info = addButton(QString(), QRect(120, 3300, 1530, 495), [this] {
        m_game.act([this] { Standings(m_game).info(); });
    });
    m_table = addButton(QString(), QRect(1725, 3300, 1530, 495), [this] {
        m_game.act([this] { Standings(m_game).switchTable(); });
    });
    m_sabotage = addButton(QString(), QRect(120, 4005, 1530, 495), [this] {
        m_game.act([this] { Standings(m_game).sabotage(); });
    });
    m_close = addButton(QString(), QRect(1725, 4005, 1530, 495), [this] {
        m_game.act([this] { Standings(m_game).close(); });
    });
    retranslate();
}

void TablesPanel::retranslate()
{
    m_location->setToolTip(tr("Seuraava uistelu paikka."));
    m_left->setText(tr("Kisoja Jäljellä"));
    // A longer wording shrinks to read whole.
    m_left->setFont(View::fittingFont(m_left->text(), 9, true, m_left->width()));
    m_left->setToolTip(tr("Kisoja jäljellä"));
    m_count->setToolTip(tr("Kisoja jäljellä"));
    m_info->setText(tr("Info %1mk").arg(Language::number(Standings::kInfoPrice)));
    m_info->setToolTip(tr("Kertoo seuraavan kalastuspaikan informaatiota"));
    m_table->setToolTip(tr("Vaihtaa taulukkoa"));
    m_sabotage->setToolTip(tr("Voit valita taulukosta kilpailijan jonka vieheet sotket!"));
    m_close->setText(tr("Sulje"));
    m_note->setText(tr("Sijoitus kokonaisina kiloina, joilla sarja ratkeaa: tasapeli ei riitä nousuun."));
    m_note->setAccessibleName(m_note->text());
    // Why a total has fewer grams than the competitions' results added up.
    m_list->setToolTip(tr("Aiemmat kisat lasketaan yhteen kokonaisina kiloina, viimeisin kisa grammoineen."));
}

void TablesPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        sync();
    }
    SidePanel::changeEvent(event);
}

void TablesPanel::sync()
{
    const GameState &s = m_game.state;
    const StandingsPanelState &panel = s.competition.standings;
    const FinalStandingsState &kept = s.competition.seriesEnd;
    const bool ended = Standings(m_game).showsFinal();
    const bool spear = ended ? kept.spear : panel.spearTable;

    // In the spear table the spear series covers the trolling one; the final standings are those
    // of the series that ended, whatever the ladder moved on to.
    const int tier = ended ? kept.tier : spear ? s.sarja2Tier : s.sarjaTier;
    const QString series = Language::shown(spear ? Ladders::spearName(tier) : Ladders::trollingName(tier));
    setTitle(ended ? tr("%1 – lopputulokset").arg(series) : series);
    titleLabel()->setToolTip(ended ? tr("Päättyneen sarjan lopputulokset")
                                   : spear ? tr("Sarja jossa uistelet") : tr("Sarja jossa kalastat"));
    titleLabel()->setFont(View::fittingFont(titleLabel()->text(), 10, true, titleLabel()->width() - View::px(120)));
    // The place stands at the top of the final standings, where a message box over the hub's
    // middle leaves it in sight.
    if (ended)
        View::place(m_placing, 120, 480, 3255, 300);
    else
        View::place(m_placing, 135, 3065, 3120, 235);
    m_placing->setAlignment(ended ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_note->setVisible(ended);
    m_left->setVisible(!ended);
    m_count->setVisible(!ended);
    m_info->setVisible(!ended);
    m_table->setVisible(!ended);
    m_sabotage->setVisible(!ended);
    m_location->setVisible(!spear && !ended);
    const QString place = Language::shown(s.paikka);
    m_location->setText(place);
    // The long location names shrink to read whole.
    m_location->setFont(View::fittingFont(place, 9, true, m_location->width()));
    m_count->setText(QString::number(spear ? s.kisa2 : s.kisa));

    // The colour tells the player which table is on. The hub's style sheet reaches this list, so the
    // colour is a style rule too: a palette would not reach the viewport that paints the rows.
    const QString sheet = QStringLiteral("QListWidget { background: %1; color: %2; }")
                              .arg((spear ? kSpearList : kTrollingList).name(), kInk.name());
    if (m_list->styleSheet() != sheet)
        m_list->setStyleSheet(sheet);
    ListLines::show(m_list, Standings(m_game).lines());
    const Placing placing = Placing::shownStandings(m_game);
    OwnLine::mark(m_list, placing.row, spear ? kSpearBand : kTrollingBand);
    m_placing->showPlacing(placing);

    m_table->setText(spear ? tr("Uistelu taulu") : tr("Atrain taulu"));
    m_sabotage->setText(panel.sabotageArmed ? tr("Valitse uhri")
                                            : tr("Sabotoi %1mk").arg(Language::number(Standings::kSabotagePrice)));
    m_sabotage->setEnabled(s.sabotageAvailable);
}
