#include "gear/ui/ShopPanel.h"

#include "common/ui/Language.h"
#include "common/ui/Sprites.h"
#include "common/ui/View.h"
#include "gear/Catalogue.h"
#include "gear/ui/ItemPicture.h"
#include "core/Game.h"
#include "gear/TackleBox.h"
#include "gear/Shop.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
struct Place
{
    Item item;
    int left;
    int top;
};

// Where each picture lies on the panel, in twips; each takes the size of its own artwork.
constexpr Place kPlaces[] = {
    // reels down the left edge, lines, net, weights
    {Item::Pilkki, 120, 120}, {Item::Umpikela, 120, 600}, {Item::Hyrrakela, 120, 1080},
    {Item::Avokela, 120, 1560}, {Item::Kestoylahyrra, 120, 1980}, {Item::Kingfisher, 120, 2475},
    {Item::Normaalisiima, 50, 3000}, {Item::Kestosiima, 520, 3000}, {Item::Neonkestosiima, 970, 3000},
    {Item::Haavi, 360, 3480},
    {Item::Kevytpaino, 120, 3840}, {Item::Raskaspaino, 600, 3840}, {Item::Heittokoho, 960, 3840},
    // lures
    {Item::Pikkuvaappu, 1440, 120}, {Item::Ahvenvaappu, 1320, 360}, {Item::Pitkavaappu, 1320, 720},
    {Item::Kayravaappu, 1320, 960}, {Item::Vetovaappu, 1200, 1440}, {Item::Lottolusikka, 1320, 1800},
    {Item::Hopealusikka, 1440, 2160}, {Item::Sinilusikka, 1440, 2400}, {Item::Viherlusikka, 1440, 2640},
    {Item::Punalusikka, 1440, 3000}, {Item::Keltalusikka, 1560, 3360}, {Item::Ahmattilusikka, 1560, 3720},
    {Item::Sinipunaruohouistin, 2280, 240}, {Item::Varikasruohouistin, 2280, 600},
    {Item::Ahvenruohouistin, 2280, 960}, {Item::Ongenkoukku, 2640, 1440},
    {Item::Punainenperho, 2520, 2040}, {Item::Vihreeperho, 2520, 2400}, {Item::Sininenperho, 2520, 2760},
    {Item::Hopeaperho, 2520, 3120},
    {Item::Keltahyrra, 3240, 120}, {Item::Viherhyrra, 3240, 480}, {Item::Punahyrra, 3240, 840},
    {Item::Sinihyrra, 3240, 1200}, {Item::Hyrrakumikala, 3240, 1560}, {Item::Kumikala, 3240, 1920},
    {Item::Kumikala2, 3240, 2280}, {Item::Flyinglure, 3240, 2640}, {Item::Electrolure, 3360, 2880},
    {Item::Vibraxlure, 3240, 3180}, {Item::Catchafish, 4080, 2160},
    // baits and the sign
    {Item::Punatahna, 4080, 120}, {Item::Vihertahna, 4560, 120}, {Item::Sinitahna, 5040, 120},
    {Item::Matopurkki, 4320, 840}, {Item::Toukkapurkki, 4920, 840}, {Item::Savukeaski, 4680, 1440},
    {Item::ShopSign, 4320, 1440},
    // tools, spears, dynamite
    {Item::Lampo, 4200, 2520}, {Item::Kalakortti, 4800, 2640}, {Item::Luotain, 4080, 2880},
    {Item::Pak, 3240, 3480},
    {Item::Yksipiikki, 2280, 3600}, {Item::Kaksipiikki, 2520, 3600}, {Item::Kolmipiikki, 2880, 3600},
    {Item::Tnt, 1560, 4080},
};
static_assert(sizeof(kPlaces) / sizeof(kPlaces[0]) == kItemCount, "every item has its place");

// The panel over the hub, in twips.
constexpr QRect kTwips(2400, 600, 5655, 4815);
const QString kBackground = QStringLiteral(":/art/hub/shop_bg.svg");

// What a picture tells of its item: its tooltip, and its name and price read aloud.
void nameItem(ItemPicture *picture, Item item)
{
    picture->setAccessibleName(Language::shown(Catalogue::shopText(item)));
    // The dynamite's tooltip tells the sticks owned: the panel sets it from the state.
    if (item != Item::Tnt)
        picture->setToolTip(Language::shown(Catalogue::tooltip(item)));
}
} // namespace

std::vector<Sprites::Request> ShopPanel::artAhead()
{
    // What the first opening draws: the shelves at the panel's size, each item at its own size.
    std::vector<Sprites::Request> requests;
    requests.push_back({kBackground, View::edges(kTwips.x(), kTwips.y(), kTwips.width(), kTwips.height()).size()});
    for (const Place &place : kPlaces)
        requests.push_back({Catalogue::artPath(place.item), QSize()});
    return requests;
}

ShopPanel::ShopPanel(Game &game, QWidget *parent)
    : PanelFrame(HubPanel::Shop, QString(), QColor(0xf0, 0xd3, 0xa0), kTwips, parent)
    , m_game(game)
{
    // No title bar: the top row of the shelves starts right at the edge; the shelves make the shop.
    titleLabel()->hide();
    setBackgroundArt(kBackground);
    setMouseTracking(true);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("teksti"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setFont(View::font(12, true));
    m_text->setAutoFillBackground(true);
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xff, 0xc0));
    pal.setColor(QPalette::WindowText, Qt::black);
    m_text->setPalette(pal);
    View::place(m_text, 120, 4320, 4215, 375);
    // The line is no free panel area: reading it must not clear it.
    m_text->setAttribute(Qt::WA_NoMousePropagation);

    m_empty = addButton(QString(), QRect(4320, 3480, 1215, 495), [this] {
        m_game.act([&] { TackleBox(m_game).pressEmptyButton(); });
    });
    m_empty->setObjectName(QStringLiteral("tyhjenna"));
    View::onScale(m_empty, [this] { fitEmptyButton(); });
    m_empty->setMouseTracking(true);
    m_empty->installEventFilter(this);

    m_close = addButton(QString(), QRect(4440, 4200, 1095, 495), [this] {
        m_game.act([&] { Shop(m_game).close(); });
    });
    m_close->setObjectName(QStringLiteral("pois"));
    m_close->setAttribute(Qt::WA_NoMousePropagation);
    retranslate();
}

void ShopPanel::fitEmptyButton()
{
    // The font fits the wider of the two captions, so it does not jump when the mode turns on.
    const QString captions[] = {tr("Tyhjennä Pakkia"), tr("Valitse Uistin")};
    const QFontMetrics metrics(View::font(8.25, true));
    const QString &longer = metrics.horizontalAdvance(captions[1]) > metrics.horizontalAdvance(captions[0])
                                ? captions[1] : captions[0];
    m_empty->setFont(View::fittingFont(longer, 8.25, true, m_empty->width() - View::px(150), 5.25));
}

void ShopPanel::retranslate()
{
    m_close->setText(tr("Pois"));
    m_empty->setToolTip(tr("Voit tyhjentää pakistasi yhden vieheen"));
    fitEmptyButton();
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it)
        nameItem(it.value(), Item(it.key()));
    sync();
}

void ShopPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PanelFrame::changeEvent(event);
}

void ShopPanel::buildPictures()
{
    if (!m_pictures.isEmpty())
        return;
    for (const Place &place : kPlaces) {
        const Item item = place.item;
        auto *picture = new ItemPicture(this);
        picture->setObjectName(QFileInfo(Catalogue::artPath(item)).baseName());
        picture->setCursor(item == Item::ShopSign ? Qt::ArrowCursor : Qt::PointingHandCursor);
        View::onScale(picture, [picture, item, left = place.left, top = place.top] {
            picture->setGeometry(QRect(QPoint(View::px(left), View::px(top)),
                                       View::artSize(Catalogue::artPath(item))));
        });
        picture->setItem(item);
        nameItem(picture, item);
        connect(picture, &ItemPicture::hovered, this, [this, item] {
            m_game.act([&] { Shop(m_game).hover(item); });
        });
        connect(picture, &ItemPicture::clicked, this, [this, item] {
            m_game.act([&] { Shop(m_game).buy(item); });
        });
        m_pictures.insert(int(item), picture);
        // Made after the information line and the buttons, but drawn under them.
        picture->stackUnder(m_text);
    }

    // The hook's bend reaches under the empty corner of the rubber spinner's picture: keep the hook
    // on top so a click there buys the hook.
    m_pictures.value(int(Item::Ongenkoukku))->stackUnder(m_text);
}

ItemPicture *ShopPanel::picture(Item item)
{
    buildPictures();
    return m_pictures.value(int(item));
}

void ShopPanel::showEvent(QShowEvent *event)
{
    // The shelves are filled when the shop first opens, not at start-up.
    buildPictures();
    sync();
    PanelFrame::showEvent(event);
}

void ShopPanel::sync()
{
    const GameState &s = m_game.state;
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it)
        it.value()->setVisible(s.sale(Item(it.key())));
    if (ItemPicture *tnt = m_pictures.value(int(Item::Tnt)))
        tnt->setToolTip(Language::shown(m_game.state.shopInfo.tntTooltip));
    const QString text = Language::shown(m_game.state.shopInfo.text);
    if (text != m_text->text()) {
        // The longest texts (the emptying button's) would be cut at 12 points: shrink just those.
        const int room = m_text->contentsRect().width() - View::px(60);
        m_text->setFont(View::fittingFont(text, 12, true, room, 6.5));
        m_text->setText(text);
    }
    m_empty->setText(s.box.emptying ? tr("Valitse Uistin") : tr("Tyhjennä Pakkia"));
}

void ShopPanel::mouseMoveEvent(QMouseEvent *event)
{
    // Only moves over the free area arrive here: pictures and the buttons keep theirs.
    event->accept();
    m_game.act([&] { Shop(m_game).hoverBackground(); });
}

bool ShopPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_empty && event->type() == QEvent::MouseMove
        && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
        m_game.act([&] { Shop(m_game).hoverEmptyButton(); });
        // Taken here, or the button would pass it on to the panel, which clears the line again.
        return true;
    }
    return PanelFrame::eventFilter(watched, event);
}
