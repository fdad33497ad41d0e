#include "hub/ui/SettingsPanel.h"

#include "common/Numbers.h"
#include "common/ui/Language.h"
#include "common/ui/ListLines.h"
#include "common/ui/View.h"
#include "core/Game.h"
#include "hub/Settings.h"
#include "hub/SaveGames.h"
#include "hub/Hub.h"
#include "hub/ui/PaceQuestion.h"
#include "core/Measured.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace {
constexpr int kDividerX = 2520;
constexpr int kDividerY = 2880;

constexpr int kPreviewRight = 4920;
constexpr double kLabelPoints = 8.25;

void setTextKeepingCursor(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

// A preview value from a file: shown whole in a smaller letter when it is long ("Scandinavian
// Fishingtournament"), cut with "…" only past that, and then whole in its tooltip.
void showFitted(QLabel *label, const QString &text)
{
    const int room = label->contentsRect().width();
    // Fitted again when the window size changed.
    if (label->text() == text && label->property("fittedRoom").toInt() == room)
        return;
    label->setProperty("fittedRoom", room);
    const QFont font = View::fittingFont(text, kLabelPoints, true, room);
    label->setFont(font);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

// The money line of a save: in Finnish as the file has it; in another language a number written
// the reader's way, and anything else as the file has it.
QString shownMoney(const QString &line)
{
    if (Language::speaksOwn())
        return line;
    bool ok = false;
    const double money = textToNumber(line, &ok);
    return ok ? Language::number(money) : line;
}
} // namespace

SettingsPanel::SettingsPanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Settings, QString(), QColor(0xc0, 0xe0, 0xff), QRect(2400, 720, 4980, 3615), parent)
    , m_game(game)
{
    // This panel has no title bar: the name box sits at its top edge.
    titleLabel()->hide();
    const QFont font = View::font(kLabelPoints, true);

    // --- settings, left of the divider ---
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("nimi"));
    m_name->setMaxLength(15);
    m_name->setFont(View::font(9.75, true));
    View::place(m_name, 240, 120, 2055, 285);
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_game.act([&] { Settings(m_game).setName(text); });
    });

    m_sound = new QCheckBox(this);
    m_sound->setFont(font);
    View::place(m_sound, 480, 600, 1575, 255);
    connect(m_sound, &QCheckBox::clicked, this, [this] { m_game.act([this] { Settings(m_game).toggleSound(); }); });

    m_limit = new QCheckBox(this);
    m_limit->setFont(font);
    View::place(m_limit, 480, 960, 1575, 255);
    connect(m_limit, &QCheckBox::clicked, this, [this] { m_game.act([this] { Settings(m_game).toggleLimit(); }); });

    m_music = addButton(QString(), QRect(360, 1320, 1815, 375),
                        [this] { m_game.act([this] { Settings(m_game).pressMusic(); }); });

    m_speedLabel = addLabel(QString(), QRect(120, 1800, 975, 255));
    m_speedName = addLabel(QString(), QRect(1080, 1800, 1335, 255));
    m_speed = new QSlider(Qt::Horizontal, this);
    m_speed->setRange(0, 4);
    m_speed->setPageStep(1);
    m_speed->setTickPosition(QSlider::TicksBelow);
    View::place(m_speed, 120, 2040, 2295, 255);
    connect(m_speed, &QSlider::valueChanged, this, [this](int value) {
        m_game.act([&] { Settings(m_game).setSpeed(value); });
        // The player's own choice: the pace is not asked before the first start, and comes back
        // at the next.
        PaceQuestion::keep(m_game.state.hidas);
    });

    m_info = addButton(QString(), QRect(480, 2400, 1695, 375),
              [this] { m_game.act([this] { Settings(m_game).showInfo(); }); });

    // --- saving and opening, right of the divider ---
    m_files = new QListWidget(this);
    m_files->setFont(font);
    View::place(m_files, 2760, 120, 1935, 990);
    m_files->viewport()->installEventFilter(this);
    // The highlight is the selection, whether a click or an arrow key moved it.
    connect(m_files, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        const QString name = m_files->item(row)->text();
        m_game.act([&] { SaveGames(m_game).select(name); });
    });

    m_saveName = new QLineEdit(this);
    m_saveName->setObjectName(QStringLiteral("savenimi"));
    m_saveName->setMaxLength(SaveGames::kNameLength);
    m_saveName->setFont(font);
    View::place(m_saveName, 2760, 1150, 1455, 330);
    connect(m_saveName, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_game.act([&] { SaveGames(m_game).setSaveName(text); });
    });
    addButton(QStringLiteral("?"), QRect(4320, 1180, 375, 280), [this] { m_game.act([this] { SaveGames(m_game).help(); }); });

    // The preview values reach to the panel's right edge: the last series names are long.
    m_previewNameLabel = addLabel(QString(), QRect(2640, 1560, 600, 255));
    m_previewName = addLabel(QString(), QRect(3240, 1560, kPreviewRight - 3240, 255));
    m_previewMoneyLabel = addLabel(QString(), QRect(2640, 1800, 720, 255));
    m_previewMoney = addLabel(QString(), QRect(3360, 1800, kPreviewRight - 3360, 255));
    m_previewSeriesLabel = addLabel(QString(), QRect(2640, 2040, 600, 255));
    m_previewSeries = addLabel(QString(), QRect(3240, 2040, kPreviewRight - 3240, 255));

    m_open = addButton(QString(), QRect(2640, 2400, 855, 375),
                       [this] { m_game.act([this] { SaveGames(m_game).open(); }); });
    m_save = addButton(QString(), QRect(3840, 2400, 855, 375),
                       [this] { m_game.act([this] { SaveGames(m_game).save(); }); });

    // --- bottom row ---
    m_phrases = addButton(QString(), QRect(240, 3000, 1335, 495),
              [this] { m_game.act([this] { Settings(m_game).openPhrases(); }); });
    m_close = addButton(QString(), QRect(3480, 3000, 1335, 495),
              [this] { m_game.act([this] { Hub(m_game).closeSettings(); }); });

    // The game's language, between them: each named in itself, so a player who cannot read the
    // screen still finds his own. Every open window follows at once.
    m_languageLabel = addLabel(QString(), QRect(1695, 2970, 1665, 255));
    m_languageLabel->setAlignment(Qt::AlignCenter);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("kieli"));
    m_language->setFont(font);
    for (const Languages::Entry &e : Languages::all())
        m_language->addItem(e.name, e.code);
    View::place(m_language, 1695, 3225, 1665, 330);
    m_languageLabel->setBuddy(m_language);
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { Language::choose(m_language->itemData(index).toString()); });

    retranslate();
}

void SettingsPanel::retranslate()
{
    m_name->setToolTip(tr("Nimesi"));
    m_sound->setText(tr("Peli Äänet"));
    m_limit->setText(tr("Kala-Raja"));
    m_speedLabel->setText(tr("Nopeus ="));
    // What the pace does for play, after the slider's old words about slow and fast machines.
    const QString play = tr("Hitaammalla nopeudella kisan kello ja kaikki liike käyvät hitaammin, mutta kelaat yhtä "
                            "nopeasti kuin ennenkin: ehdit kelata enemmän ja tuoda isommankin kalan rantaan. Ohjeiden "
                            "neuvoja seuraavalle aloittelijalle sopii %1.")
                             .arg(Language::shown(Settings::speedName(Measured::proposedPace())));
    m_speedLabel->setToolTip(Language::shown(Settings::kSpeedTooltip) + QStringLiteral("\n\n") + play);
    m_speed->setToolTip(play);
    m_speed->setAccessibleName(tr("Pelin nopeus"));
    m_speed->setAccessibleDescription(play);
    m_info->setText(tr("Tiedot pelistä"));
    m_previewNameLabel->setText(tr("Nimi:"));
    m_previewMoneyLabel->setText(tr("Raha:"));
    m_previewSeriesLabel->setText(tr("Divari:"));
    m_open->setText(tr("Avaa"));
    m_save->setText(tr("Tallenna"));
    m_phrases->setText(tr("Puhe Kuplat"));
    m_close->setText(tr("Sulje"));
    m_languageLabel->setText(tr("Kieli:"));
    m_language->setAccessibleName(tr("Pelin kieli"));
    m_language->setToolTip(tr("Pelin kieli"));
    {
        const QSignalBlocker block(m_language);
        m_language->setCurrentIndex(m_language->findData(Language::current()));
    }
    sync();
}

void SettingsPanel::changeEvent(QEvent *event)
{
    PanelFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QLabel *SettingsPanel::addLabel(const QString &text, QRect twips)
{
    auto *label = new QLabel(text, this);
    label->setFont(View::font(kLabelPoints, true));
    View::place(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

void SettingsPanel::sync()
{
    const GameState &s = m_game.state;
    const SavePanelState &saves = s.savePanel;
    setTextKeepingCursor(m_name, s.nimi);
    {
        const QSignalBlocker block(m_sound);
        m_sound->setChecked(s.aanet);
    }
    m_limit->setChecked(s.rajaValue == 1);
    m_limit->setEnabled(s.rajaEnabled);
    m_music->setText(Language::shown(Hub(m_game).musicCaption()));
    {
        const QSignalBlocker block(m_speed);
        m_speed->setValue(s.hidas);
    }
    m_speedName->setText(Language::shown(Settings::speedName(s.hidas)));

    {
        const QSignalBlocker block(m_files);
        ListLines::show(m_files, saves.files);
        m_files->setCurrentRow(saves.selected.isEmpty() ? -1 : int(saves.files.indexOf(saves.selected)));
    }
    // A name picked from the list may be longer than the box lets the player type.
    m_saveName->setMaxLength(std::max(SaveGames::kNameLength, int(saves.saveName.size())));
    setTextKeepingCursor(m_saveName, saves.saveName);
    showFitted(m_previewName, saves.previewName);
    showFitted(m_previewMoney, shownMoney(saves.previewMoney));
    // The file keeps the series by its Finnish name; a name the game does not know shows as it is.
    showFitted(m_previewSeries, Language::shown(saves.previewSeries));
}

void SettingsPanel::paintEvent(QPaintEvent *event)
{
    PanelFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(View::px(kDividerX), 0, View::px(kDividerX), View::px(kDividerY));
    painter.drawLine(0, View::px(kDividerY), width(), View::px(kDividerY));
}

bool SettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A click in an empty file list still counts as a selection: of nothing.
    if (watched == m_files->viewport() && event->type() == QEvent::MouseButtonRelease
        && m_files->count() == 0) {
        m_game.act([this] { SaveGames(m_game).select(QString()); });
        return true;
    }
    return PanelFrame::eventFilter(watched, event);
}
