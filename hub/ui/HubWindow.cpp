#include "hub/ui/HubWindow.h"

#include "common/Numbers.h"
#include "common/ui/View.h"
#include "competition/ui/TablesPanel.h"
#include "gear/ui/ShopPanel.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/Game.h"
#include "hub/ui/PhrasePanel.h"
#include "hub/ui/RecordsPanel.h"
#include "hub/ui/SettingsPanel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace {
constexpr double kWidth = 11880;
constexpr double kHeight = 8595;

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
    setWindowTitle(Hub::kTitle);
    setFixedSize(View::size(kWidth, kHeight));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Money: "Rahat :" … value … "Mk".
    auto *rahat = moneyText(QStringLiteral("Rahat :"), Qt::AlignLeft, this);
    View::place(rahat, 3600, 120, 1080, 375);
    auto *mk = moneyText(QStringLiteral("Mk"), Qt::AlignLeft, this);
    View::place(mk, 5595, 120, 660, 375);
    m_money = moneyText(QString(), Qt::AlignHCenter, this);
    m_money->setObjectName(QStringLiteral("raha"));
    m_money->setToolTip(QStringLiteral("Rahatilanteesi"));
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
            (m_game.hub.*action)();
            m_game.notify();
        };
    };
    connect(addMainButton(QStringLiteral("Kauppa"), QStringLiteral("Kalastuskauppa"),
                          QStringLiteral("icon_kauppa"), 120),
            &QToolButton::clicked, this, hubAction(&Hub::pressShop));
    connect(addMainButton(QStringLiteral("Taulukko"), QStringLiteral("Taulukot"),
                          QStringLiteral("icon_taulukko"), 840),
            &QToolButton::clicked, this, hubAction(&Hub::pressTables));
    connect(addMainButton(QStringLiteral("Säädöt"), QStringLiteral("Säädöt ja talletus"),
                          QStringLiteral("icon_saadot"), 1560),
            &QToolButton::clicked, this, hubAction(&Hub::pressSettings));
    connect(addMainButton(QStringLiteral("Ennätykset"), QStringLiteral("Ennätys kalat"),
                          QStringLiteral("icon_ennatykset"), 2280),
            &QToolButton::clicked, this, hubAction(&Hub::pressRecords));
    connect(addMainButton(QStringLiteral("Atrain kisa"), QStringLiteral("Atrain kisa"),
                          QStringLiteral("icon_atrain"), 3000),
            &QToolButton::clicked, this, hubAction(&Hub::pressSpear));
    connect(addMainButton(QStringLiteral("Uisteleen"), QStringLiteral("Uistelu kisa"),
                          QStringLiteral("icon_uistelu"), 3720),
            &QToolButton::clicked, this, hubAction(&Hub::pressTrolling));

    m_quit = new QToolButton(this);
    m_quit->setObjectName(QStringLiteral("lopeta"));
    m_quit->setText(QStringLiteral("Lopeta peli"));
    m_quit->setFont(View::font(8.25, true));
    m_quit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_quit->setIcon(QIcon(View::art(QStringLiteral(":/art/hub/icon_lopeta.svg"), View::size(360, 360))));
    m_quit->setIconSize(View::size(360, 360));
    View::place(m_quit, 6360, 120, 1455, 615);
    connect(m_quit, &QToolButton::clicked, this, [this] {
        if (m_game.hub.pressQuit())
            emit quitRequested();
        else
            m_game.notify();
    });

    // Created from the bottom of the stack to the top, so later ones lie over earlier ones.
    m_tables = new TablesPanel(game, this);
    m_records = new RecordsPanel(game, this);
    m_shop = new ShopPanel(game, this);
    m_settings = new SettingsPanel(game, this);
    m_phrases = new PhrasePanel(game, this);

    m_tackleBox = new TackleBoxWindow(game, this);
}

HubWindow::~HubWindow() = default;

QToolButton *HubWindow::addMainButton(const QString &caption, const QString &tooltip,
                                      const QString &icon, int top)
{
    auto *button = new QToolButton(this);
    button->setText(caption);
    button->setToolTip(tooltip);
    button->setFont(View::font(8.25, true));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QSize iconSize = View::size(300, 300);
    button->setIcon(QIcon(View::art(QStringLiteral(":/art/hub/") + icon + QStringLiteral(".svg"), iconSize)));
    button->setIconSize(iconSize);
    View::place(button, 120, top, 1215, 615);
    m_buttons << button;
    return button;
}

void HubWindow::sync()
{
    // Re-entry happens when a message box opened by the watch lets events through.
    if (m_syncing)
        return;
    m_syncing = true;
    do {
        const GameState &s = m_game.state;
        m_money->setText(numberToText(s.raha));
        m_shop->sync();
        m_settings->sync();
        m_records->sync();
        m_phrases->sync();
        m_tables->sync();
        for (PanelFrame *panel : std::initializer_list<PanelFrame *>{m_tables, m_records, m_shop, m_settings, m_phrases})
            panel->setVisible(s.shown(panel->which()));
        if (s.hubVisible != isVisible())
            setVisible(s.hubVisible);
        m_tackleBox->sync();
    } while (m_game.hub.watch());
    m_syncing = false;
}

void HubWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap background = View::art(QStringLiteral(":/art/hub/background.svg"), size());
    if (background.isNull())
        painter.fillRect(rect(), QColor(0x3b, 0x6e, 0x8f));
    else
        painter.drawPixmap(rect(), background);
}

void HubWindow::closeEvent(QCloseEvent *event)
{
    // The window's close button asks like "Lopeta peli" does.
    event->ignore();
    m_quit->click();
}
