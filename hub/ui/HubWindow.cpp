#include "hub/ui/HubWindow.h"

#include "common/ui/Language.h"
#include "common/ui/Look.h"
#include "common/ui/ScreenScale.h"
#include "common/ui/Sprites.h"
#include "common/ui/View.h"
#include "common/ui/Zoom.h"
#include "gear/ui/ShopPanel.h"
#include "gear/ui/TackleBoxWindow.h"
#include "core/Game.h"
#include "core/ui/HelpWindow.h"
#include "hub/About.h"
#include "hub/Hub.h"
#include "hub/ui/PhrasePanel.h"
#include "hub/ui/RecordsPanel.h"
#include "hub/ui/SettingsPanel.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

namespace {

// The main buttons' captions and tooltips, top down.
struct MainCaption
{
    const char *caption;
    const char *tooltip;
};
constexpr MainCaption kMainCaptions[] = {
    {QT_TRANSLATE_NOOP("HubWindow", "Kauppa"), QT_TRANSLATE_NOOP("HubWindow", "Kalastuskauppa")},
    {QT_TRANSLATE_NOOP("HubWindow", "Taulukko"), QT_TRANSLATE_NOOP("HubWindow", "Taulukot")},
    {QT_TRANSLATE_NOOP("HubWindow", "Säädöt"), QT_TRANSLATE_NOOP("HubWindow", "Säädöt ja talletus")},
    {QT_TRANSLATE_NOOP("HubWindow", "Ennätykset"), QT_TRANSLATE_NOOP("HubWindow", "Ennätys kalat")},
    {QT_TRANSLATE_NOOP("HubWindow", "Atrain kisa"), QT_TRANSLATE_NOOP("HubWindow", "Atrain kisa")},
    {QT_TRANSLATE_NOOP("HubWindow", "Uisteleen"), QT_TRANSLATE_NOOP("HubWindow", "Uistelu kisa")},
    {QT_TRANSLATE_NOOP("HubWindow", "Harjoittelu"), QT_TRANSLATE_NOOP("HubWindow", "Harjoittele uistelua ilman kisaa")},
};

QLabel *moneyText(const QString &text, Qt::Alignment align, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(View::font(12, true));
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}
} // namespace

HubWindow::HubWindow(Game &game)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
    , m_game(game)
{
    // Buttons look like painted wooden boards rather than grey office buttons.
    setStyleSheet(Look::woodenButtons({QStringLiteral("QToolButton"), QStringLiteral("QPushButton")}));
    View::setFixedTwips(this, kTwips.width(), kTwips.height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(View::centredOn(size(), screen->availableGeometry(), screen->availableGeometry()));

    // Money: "Rahat :" … value … "Mk".
    auto *rahat = m_rahat = moneyText(QString(), Qt::AlignLeft, this);
    View::place(rahat, 3600, 120, 1080, 375);
    auto *mk = m_mk = moneyText(QString(), Qt::AlignLeft, this);
    View::place(mk, 5595, 120, 660, 375);
    m_money = moneyText(QString(), Qt::AlignHCenter, this);
    m_money->setObjectName(QStringLiteral("raha"));
    m_money->setAutoFillBackground(true);
    m_money->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette pal = m_money->palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xf6, 0xd5));
    m_money->setPalette(pal);
    View::place(m_money, 4680, 120, 855, 375);
    for (QLabel *label : {rahat, mk}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(0xff, 0xf8, 0xe0));
        label->setPalette(p);
    }

    const auto hubAction = [this](void (Hub::*action)()) {
        return [this, action] {
            m_game.act([&] { (Hub(m_game).*action)(); });
        };
    };
    connect(addMainButton(QStringLiteral("icon_kauppa"), 120),
            &QToolButton::clicked, this, hubAction(&Hub::pressShop));
    connect(addMainButton(QStringLiteral("icon_taulukko"), 840),
            &QToolButton::clicked, this, hubAction(&Hub::pressTables));
    connect(addMainButton(QStringLiteral("icon_saadot"), 1560),
            &QToolButton::clicked, this, hubAction(&Hub::pressSettings));
    connect(addMainButton(QStringLiteral("icon_ennatykset"), 2280),
            &QToolButton::clicked, this, hubAction(&Hub::pressRecords));
    connect(addMainButton(QStringLiteral("icon_atrain"), 3000),
            &QToolButton::clicked, this, &HubWindow::spearRequested);
    connect(addMainButton(QStringLiteral("icon_uistelu"), 3720),
            &QToolButton::clicked, this, &HubWindow::trollingRequested);
    // Our own practice pond, under the column of the game's buttons where nothing of the hub stands.
    m_practice = addMainButton(QStringLiteral("icon_harjoittelu"), 4440);
    m_practice->setObjectName(QStringLiteral("harjoittelu"));
    connect(m_practice, &QToolButton::clicked, this, &HubWindow::practiceRequested);

    m_quit = new QToolButton(this);
    m_quit->setObjectName(QStringLiteral("lopeta"));
    m_quit->setFont(View::font(8.25, true));
    m_quit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    View::onScale(m_quit, [this] { showIcon(m_quit, QStringLiteral(":/art/hub/icon_lopeta.svg"), View::size(360, 360)); });
    View::place(m_quit, 6360, 120, 1455, 615);
    connect(m_quit, &QToolButton::clicked, this, [this] {
        bool leave = false;
        m_game.act([&] { leave = Hub(m_game).pressQuit(); });
        if (leave) {
            m_leaving = true;
            emit quitRequested();
        }
    });

    // Our own help, in the evening sky of the top right corner where nothing of the hub stands.
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("ohjeet"));
    m_help->setFont(View::font(8.25, true));
    m_help->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    View::onScale(m_help, [this] { showIcon(m_help, QStringLiteral(":/art/hub/icon_ohjeet.svg"), View::size(300, 300)); });
    View::place(m_help, 10665, 120, 1095, 615);
    connect(m_help, &QToolButton::clicked, this, [this] { HelpWindow::open(this); });
    HelpWindow::watchF1();

    // From the top of the stack down: where two overlap, the earlier one lies over the later.
    m_panels.push_back({HubPanel::Phrases, [&game](QWidget *hub) { return new PhrasePanel(game, hub); }});
    m_panels.push_back({HubPanel::Settings, [&game](QWidget *hub) { return new SettingsPanel(game, hub); }});
    m_panels.push_back({HubPanel::Shop, [&game](QWidget *hub) { return new ShopPanel(game, hub); }});
    m_panels.push_back({HubPanel::Records, [&game](QWidget *hub) { return new RecordsPanel(game, hub); }});

    m_tackleBox = new TackleBoxWindow(game, this);
    addArt(&ShopPanel::artAhead);

    // The window size: Ctrl + Plus, Ctrl + Minus and Ctrl + 0 (on the hub only: on the competition
    // screens Ctrl is a game key).
    const auto zoomKeys = [this](std::initializer_list<QKeySequence> keys, int step) {
        for (const QKeySequence &key : keys) {
            auto *shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, step] { zoom(step); });
        }
    };
    // (The keypad's keys match these too.)
    zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
    zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);
    zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);
    // The competition screens have sizes of their own; coming back, the hub takes its own again.
    m_screenScale = new ScreenScale(this);
    retranslate();
}

void HubWindow::retranslate()
{
    setWindowTitle(Language::shown(About::title()));
    m_rahat->setText(tr("Rahat :"));
    m_mk->setText(tr("Mk"));
    m_money->setToolTip(tr("Rahatilanteesi"));
    for (int i = 0; i < m_buttons.size() && i < int(std::size(kMainCaptions)); ++i) {
        m_buttons[i]->setText(tr(kMainCaptions[i].caption));
        m_buttons[i]->setToolTip(tr(kMainCaptions[i].tooltip));
    }
    m_quit->setText(tr("Lopeta peli"));
    m_help->setText(tr("Ohjeet"));
    m_help->setToolTip(tr("Ohjeet (F1)"));
}

void HubWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The money is a number written the reader's way.
        if (isVisible())
            sync();
    }
}

QRect HubWindow::availableScreen() const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void HubWindow::zoom(int step)
{
    const QRect free = availableScreen();
    const double now = View::scale();
    const double next = step > 0   ? Zoom::larger(now, kTwips, free.size())
                        : step < 0 ? Zoom::smaller(now, kTwips, free.size())
                                   : Zoom::fitting(kTwips, free.size());
    if (next == now)
        return;
    const QRect before = frameGeometry();
    View::setScale(next);
    m_game.notify();
    // The hub stays where it stood, whole on the screen; the box goes to its place on it.
    const QSize frame = frameGeometry().size();
    move(View::centredOn(frame, before, free));
    if (m_tackleBox->isVisible())
        m_tackleBox->move(tackleBoxPlace());
}

QPoint HubWindow::tackleBoxPlace() const
{
    // Over the hub's right side, beside the shop, where no element of the hub stands.
    const QPoint inside = mapToGlobal(QPoint(View::px(kTackleBoxPlace.x()), View::px(kTackleBoxPlace.y())));
    const QRect free = availableScreen();
    const QSize box = m_tackleBox->frameGeometry().size();
    return View::centredOn(box, QRect(inside, box), free);
}

HubWindow::~HubWindow() = default;

QToolButton *HubWindow::addMainButton(const QString &icon, int top)
{
    auto *button = new QToolButton(this);
    button->setFont(View::font(8.25, true));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    View::onScale(button, [this, button, icon] {
        showIcon(button, QStringLiteral(":/art/hub/") + icon + QStringLiteral(".svg"), View::size(300, 300));
    });
    View::place(button, 120, top, 1215, 615);
    m_buttons << button;
    return button;
}

void HubWindow::showIcon(QToolButton *button, const QString &picture, QSize size)
{
    button->setIconSize(size);
    // The first frame shows every icon: kept rendered, read at once.
    if (button->icon().isNull()) {
        button->setIcon(QIcon(Sprites::getKept(picture, size, this)));
        return;
    }
    // At a new window size: the old icon scaled until the new one arrives from the worker.
    const auto now = Sprites::getKeptSoon(picture, size, this, QString(), {}, button, [this, button, picture, size] {
        if (button->iconSize() == size)
            showIcon(button, picture, size);
    });
    if (now) {
        button->setIcon(QIcon(*now));
        return;
    }
    const QList<QSize> had = button->icon().availableSizes();
    if (had.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    QPixmap scaled = button->icon().pixmap(had.first()).scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio);
    button->setIcon(QIcon(scaled));
}

void HubWindow::addPanel(HubPanel which, PanelMaker make)
{
    m_panels.push_back({which, std::move(make)});
}

PanelFrame *HubWindow::panel(HubPanel which)
{
    PanelFrame *above = nullptr; // the nearest panel already made that lies over this one
    for (PanelPlace &place : m_panels) {
        if (place.which != which) {
            if (place.made)
                above = place.made;
            continue;
        }
        if (!place.made) {
            place.made = place.make(this);
            place.made->hide();
            // Made late, it would lie over everything: put it back in its place in the stack.
            if (above)
                place.made->stackUnder(above);
            else
                place.made->raise();
        }
        return place.made;
    }
    return nullptr;
}

ShopPanel *HubWindow::shopPanel() { return static_cast<ShopPanel *>(panel(HubPanel::Shop)); }
SettingsPanel *HubWindow::settingsPanel() { return static_cast<SettingsPanel *>(panel(HubPanel::Settings)); }
RecordsPanel *HubWindow::recordsPanel() { return static_cast<RecordsPanel *>(panel(HubPanel::Records)); }
PhrasePanel *HubWindow::phrasePanel() { return static_cast<PhrasePanel *>(panel(HubPanel::Phrases)); }

void HubWindow::sync()
{
    const GameState &s = m_game.state;
    // Hidden, the hub does nothing: it reads everything again as it is shown.
    if (!s.hubVisible && !isVisible())
        return;
    if (s.hubVisible && !isVisible())
        m_screenScale->enter();
    m_money->setText(Language::number(s.raha));
    for (const PanelPlace &place : m_panels) {
        const bool shown = s.shown(place.which);
        // A panel never shown is not made: the first frame has none.
        PanelFrame *frame = shown ? panel(place.which) : place.made;
        if (!frame)
            continue;
        frame->setVisible(shown);
        if (shown)
            frame->sync();
    }
    if (s.hubVisible != isVisible())
        setVisible(s.hubVisible);
    // Opened from the hub, the box opens at the hub's place for it; the trolling screen places
    // the box it opens itself.
    if (s.tackleBoxVisible && !m_tackleBox->isVisible() && s.hubVisible && !s.trollingVisible
        && !s.spearVisible)
        m_tackleBox->move(tackleBoxPlace());
}

void HubWindow::prepareArt()
{
    // At the hub's scale, whichever screen is up; a source for another screen gives its own.
    const double scale = m_screenScale->scale();
    std::vector<Sprites::Request> requests;
    for (const ArtSource &source : m_art) {
        const std::vector<Sprites::Request> more = View::atScale(scale, source);
        requests.insert(requests.end(), more.begin(), more.end());
    }
    Sprites::prepareInBackground(requests, scale, devicePixelRatioF());
}

void HubWindow::paintEvent(QPaintEvent *)
{
    if (!m_painted) {
        m_painted = true;
        // Once the first frame is out, the pictures later clicks want are rendered on a worker
        // thread, and again for each new window size (after every window has taken the new size).
        QTimer::singleShot(0, this, [this] {
            prepareArt();
            connect(View::scaleSignal(), &View::ScaleSignal::changed, this,
                    [this] { QTimer::singleShot(0, this, [this] { prepareArt(); }); });
            emit firstFrameShown();
        });
    }
    QPainter painter(this);
    // The name and the version are kept drawn with the background: the first frame needs neither
    // their letters' fonts nor their outlines. The title is measured here, drawn wherever the
    // background is rendered.
    const QString picture = QStringLiteral(":/art/hub/background.svg");
    const QString over = QStringLiteral("Kuhamo ") + About::kVersion;
    const Title title = titleLook();
    const auto paintOver = [title](QPainter &p) { paintTitle(p, title); };
    if (m_background.isNull()) {
        m_background = Sprites::getKept(picture, size(), this, over, paintOver);
    } else if (m_background.deviceIndependentSize() != QSizeF(size())) {
        // A new window size: the old background scaled until the new one arrives from the worker.
        if (const auto now = Sprites::getKeptSoon(picture, size(), this, over, paintOver, this, [this] { update(); }))
            m_background = *now;
    }
    if (m_background.isNull()) {
        painter.fillRect(rect(), QColor(0x3b, 0x6e, 0x8f));
        paintTitle(painter, title);
    } else {
        painter.drawPixmap(rect(), m_background);
    }
}

HubWindow::Title HubWindow::titleLook()
{
    return {View::font(26, true), QPointF(View::px(8250), View::px(780)), View::scale() * 3, View::font(9, true),
            QPointF(View::px(10680), View::px(1020))};
}

void HubWindow::paintTitle(QPainter &painter, const Title &title)
{
    // The game's name over the evening sky.
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addText(title.nameAt, title.name, QStringLiteral("Kuhamo"));
    painter.setPen(QPen(QColor(0x3b, 0x24, 0x12), title.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.fillPath(path, QColor(0xff, 0xd8, 0x4a));
    painter.setFont(title.version);
    painter.setPen(QColor(0x3b, 0x24, 0x12));
    painter.drawText(title.versionAt, About::kVersion);
}

void HubWindow::closeEvent(QCloseEvent *event)
{
    // Closing the program closes every window: let it through once the player has confirmed.
    if (m_leaving) {
        event->accept();
        return;
    }
    // The window's close button asks like "Lopeta peli" does.
    event->ignore();
    m_quit->click();
}
