#include "competition/ui/PracticePanel.h"

#include "common/ui/Language.h"
#include "common/ui/View.h"
#include "competition/Practice.h"
#include "core/Game.h"
#include "core/Ladders.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {
// Calm lake water: the panel is about going fishing, not about money or tables.
const QColor kPanel(0xd6, 0xee, 0xe6);
const QColor kInk(0x14, 0x32, 0x4e);
const QColor kBand(0x1f, 0x5a, 0x4a);
} // namespace

PracticePanel::PracticePanel(Game &game, QWidget *hub)
    // Not one of the hub's stacked panels: its own button shows it, and it lies over them all.
    : SidePanel({kPanel, kBand, kInk}, hub)
    , m_game(game)
{
    setObjectName(QStringLiteral("harjoittelu"));

    auto *about = new QLabel(this);
    m_about = about;
    about->setObjectName(QStringLiteral("harjoitteluOhje"));
    about->setWordWrap(true);
    about->setFont(View::font(8.25, true));
    View::place(about, 120, 420, 3255, 600);

    auto *pick = new QLabel(this);
    m_pick = pick;
    pick->setFont(View::font(9, true));
    View::place(pick, 120, 1035, 3255, 270);

    m_places = new QListWidget(this);
    m_places->setObjectName(QStringLiteral("paikat"));
    // All fifteen in sight at once.
    m_places->setFont(View::font(7.5, true));
    m_places->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_places->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_places->setStyleSheet(QStringLiteral("QListWidget { background: #f2fbf7; color: #14324e; }"
                                           "QListWidget::item:selected { background: #1f5a4a; color: #fff3d6; }"));
    // Each row keeps the place's own name, which the rules know it by.
    for (const QString &place : Ladders::locations()) {
        auto *item = new QListWidgetItem(m_places);
        item->setData(Qt::UserRole, place);
    }
    View::place(m_places, 120, 1320, 3255, 2775);
    connect(m_places, &QListWidget::itemDoubleClicked, this, [this] { startRound(); });

    m_start = addButton(QString(), QRect(240, 4200, 1335, 375), [this] { startRound(); });
    m_start->setObjectName(QStringLiteral("harjoitteluAloita"));
    m_close = addButton(QString(), QRect(1920, 4200, 1335, 375), [this] { hide(); });
    m_close->setObjectName(QStringLiteral("harjoitteluSulje"));
    retranslate();
}

void PracticePanel::retranslate()
{
    setTitle(tr("Harjoittelu"));
    m_about->setText(tr("Harjoittele omilla välineilläsi: ei maksua, ei kelloa, ei tuloksia. Kun lähdet, kaikki on "
                        "kuten ennen."));
    m_pick->setText(tr("Valitse paikka:"));
    m_places->setAccessibleName(tr("Harjoittelupaikka"));
    for (int i = 0; i < m_places->count(); ++i) {
        QListWidgetItem *item = m_places->item(i);
        item->setText(Language::shown(item->data(Qt::UserRole).toString()));
    }
    m_start->setText(tr("Aloita"));
    m_close->setText(tr("Sulje"));
}

void PracticePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    SidePanel::changeEvent(event);
}

void PracticePanel::open()
{
    // The next competition's place, to start with.
    const auto &places = Ladders::locations();
    const auto at = std::find(places.begin(), places.end(), m_game.state.paikka);
    m_places->setCurrentRow(at == places.end() ? 0 : int(at - places.begin()));
    raise();
    show();
    m_places->setFocus();
}

void PracticePanel::sync()
{
    // The hub hidden by the round takes the panel with it; it is not needed again after it.
    if (!m_game.state.hubVisible)
        hide();
}

void PracticePanel::startRound()
{
    QListWidgetItem *item = m_places->currentItem();
    if (!item)
        return;
    const QString place = item->data(Qt::UserRole).toString();
    if (m_gate && !m_gate())
        return;
    bool started = false;
    m_game.act([&] { started = Practice(m_game).start(place); });
    if (started)
        hide();
}
