/*
 * Shows the record table: one row per species with its weight and holder, the trolling and spear
 * totals with their holders, and two trophy buttons. All labels start empty. retranslate sets the
 * fixed texts and then calls sync, which fills the numbers and holders from the game state and
 * shows a trophy only when its flag is set. The clear, close and trophy buttons each run a Records
 * action inside m_game.act. Positions are given in twips and placed through View.
 */
#include "hub/ui/RecordsPanel.h"

#include "common/ui/Language.h"
#include "common/ui/View.h"
#include "core/Game.h"
#include "hub/Records.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
// Row n starts at 480 + n*240, so row 2 is at 960. Rows are 255 tall, so neighbours overlap by 15.
constexpr int kFirstRow = 480;
constexpr int kRowStep = 240;
constexpr int kRowHeight = 255;
const QColor kText(Qt::white);

// A holder as the panel shows him: a name is his own; no holder at all is said in the game's words.
QString shownHolder(const QString &holder)
{
    // Only the exact no-record marker is passed through Language::shown; any real name is shown
    // unchanged.
    return holder == Records::kNoRecord ? Language::shown(Records::kNoRecord) : holder;
}
}

RecordsPanel::RecordsPanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Records, QString(), QColor(Qt::black), QRect(2280, 600, 5895, 4935), parent)
    , m_game(game)
{
    setBackgroundArt(QStringLiteral(":/art/hub/records_bg.svg"));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, kText);
    setPalette(pal);

    // The species names: a read-only column lined up with the weights and holders.
    auto *species = m_speciesColumn = new QWidget(this);
    // The column itself starts at kFirstRow, so its child names use row*kRowStep alone and still
    // line up with the weights placed on the panel at top.
    View::place(species, 0, kFirstRow, 1335, 4330);
    for (int row = 0; row < kSpeciesCount; ++row) {
        const int top = kFirstRow + row * kRowStep;
        auto *name = m_species[size_t(row)] = addText(QString(), QRect(120, row * kRowStep, 1215, kRowHeight), species);
        // Mouse events pass through the name to the column beneath, whose tooltip is set in
        // retranslate.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_weight[size_t(row)] = addText(QString(), QRect(1440, top, 735, kRowHeight));
        m_weight[size_t(row)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_holder[size_t(row)] = addText(QString(), QRect(2160, top, 1455, kRowHeight));
        QLabel *holder = m_holder[size_t(row)];
        // The indent is in pixels, so it is set again whenever the view's scale changes.
        View::onScale(holder, [holder] { holder->setIndent(View::px(90)); });
    }

    // The totals box and its two rows.
    auto *box = new QLabel(this);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #8fb4e8; background: rgba(10, 25, 60, 150); }"));
    // 480 + 1470 reaches 1950, just below the spear holder row, which ends at 1680 + 255 = 1935.
    View::place(box, 3720, 480, 1335, 1215 + 255);
    m_trollingCaption = addText(QString(), QRect(3720, 480, 1335, 480));
    m_spearCaption = addText(QString(), QRect(3720, 1200, 1335, 480));
    for (QLabel *caption : {m_trollingCaption, m_spearCaption}) {
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
    }

    // The trophies are created after the captions and before the totals, so the later-created
    // totals stack above them.
    m_trophy1 = addTrophy(1, 5160, 480);
    m_trophy2 = addTrophy(2, 5280, 1320);

    // The totals lie over the trophies so a won trophy never hides a number.
    m_trollingHolder = addText(QString(), QRect(3720, 960, 1335, kRowHeight));
    m_trolling = addText(QString(), QRect(5040, 960, 810, kRowHeight));
    m_spearHolder = addText(QString(), QRect(3720, 1680, 1335, kRowHeight));
    m_spear = addText(QString(), QRect(5040, 1680, 810, kRowHeight));
    for (QLabel *holder : {m_trollingHolder, m_spearHolder})
        holder->setAlignment(Qt::AlignCenter);
    for (QLabel *total : {m_trolling, m_spear}) {
        total->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 130); }"));
        View::onScale(total, [total] { total->setIndent(View::px(60)); });
    }

    m_clear = addButton(QString(), QRect(3840, 2040, 1695, 615), [this] {
        m_game.act([&] { Records(m_game).clear(); });
    });
    m_close = addButton(QString(), QRect(4440, 4200, 1215, 495), [this] {
        m_game.act([&] { Records(m_game).close(); });
    });
    // retranslate ends with sync, so the constructor needs no separate sync.
    retranslate();
}

void RecordsPanel::retranslate()
{
    setTitle(tr("Suurimmat ennätyskalat ja saaliit"));
    m_speciesColumn->setToolTip(tr("Kalalajit"));
    for (int row = 0; row < kSpeciesCount; ++row)
        m_species[size_t(row)]->setText(Language::shown(QString::fromUtf8(kSpeciesNames[size_t(row)])));
    m_trollingCaption->setText(tr("Yhteis saaliit\nUistimella"));
    m_spearCaption->setText(tr("Yhteis saaliit\nAtraimella"));
    m_clear->setText(tr("Poista ennätykset!"));
    m_clear->setToolTip(tr("Et voi olla tosissaan!!"));
    m_close->setText(tr("Sulje"));
    // The numbers are redrawn so they follow the new language's number format.
    sync();
}

void RecordsPanel::changeEvent(QEvent *event)
{
    PanelFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QLabel *RecordsPanel::addText(const QString &text, QRect twips, QWidget *parent)
{
    // Without a parent the label goes on the panel; the species names pass the column instead.
    auto *label = new QLabel(text, parent ? parent : this);
    label->setFont(View::font(8.25, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kText);
    label->setPalette(pal);
    View::place(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

QToolButton *RecordsPanel::addTrophy(int which, int left, int top)
{
    // Any value other than 2 gets the first trophy's art.
    const QString art = which == 2 ? QStringLiteral(":/art/hub/trophy2.svg") : QStringLiteral(":/art/hub/trophy1.svg");
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    // The art's size is already in pixels, so only left and top go through View::px; the whole
    // set-up runs again on each scale change.
    View::onScale(button, [button, art, left, top] {
        const QSize size = View::artSize(art);
        button->setIcon(QIcon(View::art(art, size, button)));
        button->setIconSize(size);
        button->setGeometry(View::px(left), View::px(top), size.width(), size.height());
    });
    // Hidden here; only sync shows it, from pokaali1 or pokaali2.
    button->hide();
    connect(button, &QToolButton::clicked, this, [this, which] {
        m_game.act([&] { Records(m_game).trophyClicked(which); });
    });
    return button;
}

void RecordsPanel::sync()
{
    const GameState &s = m_game.state;
    const RecordTable &t = s.records;
    for (int row = 0; row < kSpeciesCount; ++row) {
        // The same row index addresses the weight, holder and species arrays, so the three must
        // keep the same order.
        m_weight[size_t(row)]->setText(Language::number(t.weight[size_t(row)]));
        m_holder[size_t(row)]->setText(shownHolder(t.holder[size_t(row)]));
    }
    m_trolling->setText(Language::number(t.uistimella));
    m_trollingHolder->setText(shownHolder(t.uistimellan));
    m_spear->setText(Language::number(t.atraimella));
    m_spearHolder->setText(shownHolder(t.atraimellan));
    m_trophy1->setVisible(s.pokaali1);
    m_trophy2->setVisible(s.pokaali2);
}
