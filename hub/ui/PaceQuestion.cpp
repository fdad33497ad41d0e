/*
 * Asks the player, once per installation, which of the game's paces to play at, and keeps the
 * answer as a number under one comfort key. The static kept, keep and due read and write that key;
 * ask builds the dialog, runs it modally and hands back whatever a pace button recorded. The
 * constructor lays out a title, an intro, one button per pace with the proposed one as default, a
 * footer and a Back button, all left blank. retranslate fills every text and runs again on each
 * language change.
 */
#include "hub/ui/PaceQuestion.h"

#include "common/ui/Comfort.h"
#include "common/ui/Language.h"
#include "common/ui/Look.h"
#include "common/ui/View.h"
#include "core/Measured.h"
#include "hub/Settings.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
const QString kKey = QStringLiteral("pace/hidas");

// The help's paper and its brown title bar: a word from the game, not a system box.
const QColor kPaper(0xff, 0xe0, 0xc0);
const QColor kInk(0x3b, 0x24, 0x12);
} // namespace

std::optional<int> PaceQuestion::kept()
{
    // Any stored value that is missing, not whole, negative or not below kPaces counts as never
    // chosen: 2.5 fails the floor test and -1 fails the sign test, so a bad value makes due() ask
    // again.
    const std::optional<double> value = Comfort::number(kKey);
    if (!value || *value != std::floor(*value) || *value < 0 || *value >= Measured::kPaces)
        return std::nullopt;
    return int(*value);
}

void PaceQuestion::keep(int hidas)
{
    // Stores without a range check; kept() does the filtering when the value is read back.
    Comfort::setNumber(kKey, hidas);
}

bool PaceQuestion::due()
{
    // When Comfort is not active, nothing is remembered, so the question is never due.
    return Comfort::active() && !kept();
}

std::optional<int> PaceQuestion::ask(QWidget *parent)
{
    PaceQuestion question(parent);
    // exec blocks until accept or reject. Only a pace button sets m_answer before accepting, so
    // Back or the close box leaves it empty.
    question.exec();
    return question.answer();
}

QString PaceQuestion::buttonText(int hidas)
{
    // hidas indexes paces() directly, so it must lie in 0..kPaces-1.
    const Measured::Pace &pace = Measured::paces()[size_t(hidas)];
    const QString name = Language::shown(Settings::speedName(hidas));
    // The first line is the name, with a suffix only on the proposed pace; the second line holds
    // the two figures. The accessible name later joins these lines.
    return (hidas == Measured::proposedPace() ? tr("%1 (suositus)").arg(name) : name) + QLatin1Char('\n')
           + tr("%1 kg kisassa, ensimmäisen sarjan voittoja %2 %")
                 .arg(Language::number(pace.kgPerCompetition), Language::number(pace.firstSeriesWonPercent));
}

PaceQuestion::PaceQuestion(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("nopeuskysymys"));
    setWindowModality(Qt::ApplicationModal);
    // Without auto fill, the Window colour set in the palette would not be painted behind the
    // dialog.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPaper);
    pal.setColor(QPalette::WindowText, kInk);
    setPalette(pal);
    // The title rule matches the object name given to m_title below, so both names must change
    // together.
    setStyleSheet(Look::woodenButtons()
                  + QStringLiteral("QPushButton { text-align: left; padding: 4px 12px; }"
                                   "QPushButton:default, QPushButton:focus { border: 3px solid #1f5a4a; }"
                                   "QLabel#nopeusOtsikko { background: #8a4b1c; color: #fff3d6; padding: 6px; }"));

    auto *layout = new QVBoxLayout(this);
    // Only a bottom margin is set, so the title bar runs the full width and touches the top.
    layout->setContentsMargins(0, 0, 0, View::px(180));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("nopeusOtsikko"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(View::font(11.25, true));
    layout->addWidget(m_title);

    auto *body = new QVBoxLayout;
    const int margin = View::px(240);
    body->setContentsMargins(margin, View::px(90), margin, 0);
    body->setSpacing(View::px(90));
    layout->addLayout(body);

    m_intro = new QLabel(this);
    m_intro->setWordWrap(true);
    m_intro->setFont(View::font(9, true));
    body->addWidget(m_intro);

    const int proposed = Measured::proposedPace();
    for (int hidas = 0; hidas < Measured::kPaces; ++hidas) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("nopeus%1").arg(hidas));
        button->setFont(View::font(9.75, true));
        button->setAutoDefault(true);
        button->setMinimumHeight(View::px(600));
        // hidas is captured by value, so each button records its own index.
        connect(button, &QPushButton::clicked, this, [this, hidas] {
            m_answer = hidas;
            accept();
        });
        body->addWidget(button);
        m_paces[size_t(hidas)] = button;
    }
    // Enter takes the proposal, wherever the player has not moved the focus.
    m_paces[size_t(proposed)]->setDefault(true);
    m_paces[size_t(proposed)]->setFocus();

    m_footer = new QLabel(this);
    m_footer->setWordWrap(true);
    m_footer->setFont(View::font(8.25));
    body->addWidget(m_footer);

    auto *row = new QHBoxLayout;
    row->addStretch();
    m_back = new QPushButton(this);
    m_back->setObjectName(QStringLiteral("nopeusTakaisin"));
    m_back->setAutoDefault(false);
    m_back->setFont(View::font(8.25, true));
    m_back->setStyleSheet(QStringLiteral("QPushButton { text-align: center; }"));
    connect(m_back, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(m_back);
    body->addLayout(row);

    // The width is fixed; the height follows the layout.
    setFixedWidth(View::px(6600));
    retranslate();
}

void PaceQuestion::retranslate()
{
    setWindowTitle(tr("Pelin nopeus"));
    m_title->setText(tr("Valitse pelin nopeus"));
    m_intro->setText(tr("Nopeus määrää, kuinka nopeasti kisan kello ja kaikki liike käyvät. Kelaat näppäimillä omaan "
                        "tahtiisi, joten hitaalla nopeudella ehdit kelata enemmän. Näin pärjäsi kylän sarjassa "
                        "aloittelija, joka teki kuten Ohjeet neuvovat:"));
    for (int hidas = 0; hidas < Measured::kPaces; ++hidas) {
        QPushButton *button = m_paces[size_t(hidas)];
        const QString text = buttonText(hidas);
        button->setText(text);
        // Read as one line, the figures with the name.
        button->setAccessibleName(QString(text).replace(QLatin1Char('\n'), QStringLiteral(": ")));
        const Measured::Pace &pace = Measured::paces()[size_t(hidas)];
        button->setAccessibleDescription(
            tr("Aloittelija sai %1-nopeudella keskimäärin %2 kg kisassa ja voitti ensimmäisen sarjan %3 %:ssa "
               "yrityksistä.")
                .arg(Language::shown(Settings::speedName(hidas)), Language::number(pace.kgPerCompetition),
                     Language::number(pace.firstSeriesWonPercent)));
    }
    m_footer->setText(tr("Enter valitsee suosituksen. Nopeutta voi vaihtaa myöhemmin Säädöt-paneelista; tätä ei "
                         "kysytä uudelleen."));
    m_back->setText(tr("Takaisin"));
    m_back->setAccessibleDescription(tr("Ei kisaa nyt; kysytään uudelleen seuraavalla kerralla."));
}

void PaceQuestion::changeEvent(QEvent *event)
{
    // The texts are refreshed before the base class sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
