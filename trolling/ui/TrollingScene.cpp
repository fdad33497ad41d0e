#include "trolling/ui/TrollingScene.h"

#include "common/ui/View.h"
#include "core/Game.h"
#include "gear/Catalogue.h"
#include "trolling/TrollingGame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

QString art(const QString &name)
{
    return QStringLiteral(":/art/trolling/") + name + QStringLiteral(".svg");
}

QString shore(int picture)
{
    return art(QStringLiteral("m") + QString::number(picture));
}

QString bush(Bush b)
{
    return b == Bush::Puska2 ? art(QStringLiteral("puska2")) : art(QStringLiteral("puska1"));
}

// A picture's own size in twips.
QSizeF ownTwips(const QString &picture)
{
    return Sprites::ownSize(picture) * 15.0;
}

QRectF twipsToPx(const QRectF &twips)
{
    const double k = View::scale() / 15.0;
    return QRectF(twips.left() * k, twips.top() * k, twips.width() * k, twips.height() * k);
}

// The angler's place and size as drawn.
constexpr double kAnglerLeft = 240, kAnglerTop = 1410, kAnglerWidth = 1020, kAnglerHeight = 1155;
constexpr double kLureWidth = 75, kLureHeight = 45;
// The scene's size as the window gives it, for pictures rendered before it shows.
constexpr double kSceneWidth = 10755, kSceneHeight = 3885;
// Where the artwork draws the near shore's ground and the water's surface.
constexpr double kGround = 2570, kWaterSurface = 2800;

// Where the line leaves each pose, in twips inside the angler's picture: the rod tip in the
// wind-up and crank poses, the end of the short taut line in the strain poses.
constexpr QPointF kLineStart[] = {
    {990, 90},   // u1
    {630, 12},   // u2: rod overhead
    {15, 45},    // u3: rod cocked back
    {990, 90},   // u4
    {1020, 630}, // u5
    {1020, 780}, // u6
    {1020, 960}, // u7
};

// A see-through widget over the fish at the boat: the pointer, the tooltip and the click.
class FishSpot : public QWidget
{
public:
    FishSpot(Game &game, QWidget *parent)
        : QWidget(parent)
        , m_game(game)
    {
        setObjectName(QStringLiteral("fisu"));
        setCursor(Qt::CrossCursor);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton)
            m_game.act([&] { TrollingGame(m_game).clickFish(); });
    }

private:
    Game &m_game;
};

} // namespace

TrollingScene::TrollingScene(Game &game, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("Picture19"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    // The angler passes clicks on to the scene; only his tooltip is his own.
    m_anglerSpot = new QWidget(this);
    m_anglerSpot->setObjectName(QStringLiteral("ukko"));
    m_fishSpot = new FishSpot(game, this);
    m_fishSpot->hide();
    retranslate();
}

void TrollingScene::retranslate()
{
    m_anglerSpot->setToolTip(tr("Kuhamo, karu kalamies"));
    m_fishSpot->setToolTip(tr("Tarkastele kalaa lähemmin"));
}

void TrollingScene::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QSizeF TrollingScene::twips() const
{
    const double k = 15.0 / View::scale();
    return QSizeF(std::round(width() * k / 15) * 15, std::round(height() * k / 15) * 15);
}

std::vector<TrollingScene::Still> TrollingScene::stillLayers() const
{
    const TrollingState &t = m_game.state.trolling;
    const QSizeF scene = twips();
    std::vector<Still> layers;
    // The sky and the water reach the scene's edges; the water's width in the rules only decides
    // where the far shore begins.
    layers.push_back({art(QStringLiteral("taivas")), QRectF(QPointF(0, 0), scene)});
    if (t.backgroundVisible)
        layers.push_back({art(QStringLiteral("tausta")), QRectF(3480, 2130, 2700, 675)});
    layers.push_back({art(t.water == Water::Rapids ? QStringLiteral("v2") : QStringLiteral("v1")),
                      QRectF(0, 2570, scene.width(), scene.height() - 2570)});
    if (t.farShoreVisible && t.farShore > 0)
        layers.push_back({shore(t.farShore), QRectF(QPointF(t.farShoreLeft, 2560), ownTwips(shore(t.farShore))), true});
    if (t.farBush1Visible && t.farBush1 != Bush::None)
        layers.push_back({bush(t.farBush1), QRectF(8400, 2320, 1050, 450)});
    if (t.farBush2Visible && t.farBush2 != Bush::None)
        layers.push_back({bush(t.farBush2), QRectF(9480, 2320, 1050, 450)});
    if (t.leftShoreVisible && t.leftShore > 0)
        layers.push_back({shore(t.leftShore), QRectF(QPointF(0, 2570), ownTwips(shore(t.leftShore)))});
    return layers;
}

QStringList TrollingScene::stillPictures() const
{
    QStringList pictures;
    for (const Still &layer : stillLayers())
        pictures << layer.picture;
    return pictures;
}

TrollingScene::Frame TrollingScene::read() const
{
    const GameState &s = m_game.state;
    const TrollingState &t = s.trolling;
    Frame f;

    f.still = QString::number(width()) + QLatin1Char('x') + QString::number(height()) + QLatin1Char('@')
              + QString::number(View::scale()) + QLatin1Char('/') + QString::number(devicePixelRatioF());
    for (const Still &layer : stillLayers())
        f.still += QLatin1Char('|') + layer.picture + QLatin1Char(' ') + QString::number(layer.twips.left())
                   + QLatin1Char(',') + QString::number(layer.twips.top());

    // The angler's figure: the hidden size names stretch the drawing and move its corner.
    const double scale = t.figureScale > 0 ? t.figureScale : 1.0;
    QPointF corner(kAnglerLeft + t.figureOffsetX, kAnglerTop + t.figureOffsetY);
    // With neither boat nor shore under him he walks on the water: his boots on its surface.
    if (!t.leftShoreVisible && !t.boatVisible)
        corner.ry() += kWaterSurface - kGround;
    const int pose = std::clamp(t.anglerPicture, 1, 7);
    Sprite &angler = f.sprites[Angler];
    angler.picture = art(QStringLiteral("u") + QString::number(pose));
    angler.rect = View::rect(corner.x(), corner.y(), kAnglerWidth * scale, kAnglerHeight * scale);

    if (t.boatVisible && t.boat != BoatPicture::Empty) {
        Sprite &boat = f.sprites[Boat];
        boat.picture = art(t.boat == BoatPicture::Paatti   ? QStringLiteral("paatti")
                           : t.boat == BoatPicture::Puska2 ? QStringLiteral("puska2")
                                                           : QStringLiteral("puska1"));
        const QSizeF own = ownTwips(boat.picture);
        boat.rect = View::rect(0, 2310, own.width(), own.height());
    }

    if (t.lureVisible) {
        Sprite &lure = f.sprites[Lure];
        if (t.batLure)
            lure.picture = art(QStringLiteral("bat"));
        else if (t.viehe)
            lure.picture = Catalogue::artPath(*t.viehe);
        else
            lure.picture = art(QStringLiteral("uistin"));
        // A catalogue picture keeps its shape inside the lure's box.
        QSizeF own = ownTwips(lure.picture);
        if (own.isEmpty())
            own = QSizeF(kLureWidth, kLureHeight);
        own.scale(kLureWidth, kLureHeight, Qt::KeepAspectRatio);
        lure.rect = View::rect(t.lureLeft + (kLureWidth - own.width()) / 2,
                               t.lureTop + (kLureHeight - own.height()) / 2, own.width(), own.height());

        // The line from the rod to the lure's nose; it sags unless a fish pulls it straight.
        const QPointF tip = kLineStart[pose - 1];
        f.lineFrom = twipsToPx(QRectF(corner + tip * scale, QSizeF())).topLeft();
        f.lineTo = twipsToPx(QRectF(t.lureLeft, t.lureTop + kLureHeight / 2, 0, 0)).topLeft();
        const QPointF middle = (f.lineFrom + f.lineTo) / 2;
        const bool taut = t.fishOn || t.fishVisible;
        const double sag = taut ? 0 : std::min(std::abs(f.lineTo.x() - f.lineFrom.x()) * 0.06, 20.0 * View::scale());
        f.lineBend = middle + QPointF(0, sag);
        f.line = true;
        const double xs[] = {f.lineFrom.x(), f.lineBend.x(), f.lineTo.x()};
        const double ys[] = {f.lineFrom.y(), f.lineBend.y(), f.lineTo.y()};
        const auto [x0, x1] = std::minmax_element(std::begin(xs), std::end(xs));
        const auto [y0, y1] = std::minmax_element(std::begin(ys), std::end(ys));
        f.lineRect = QRectF(QPointF(*x0, *y0), QPointF(*x1, *y1)).toAlignedRect().adjusted(-2, -2, 2, 2);
    }

    if (t.fishVisible) {
        QString picture;
        if (t.fishClass == TrollingState::kBriefcase)
            picture = art(QStringLiteral("fl"));
        else if (t.fishClass >= 1 && t.fishClass <= 27)
            picture = art(QStringLiteral("f") + QString::number(t.fishClass));
        if (!picture.isEmpty()) {
            Sprite &fish = f.sprites[Fish];
            fish.picture = picture;
            const QSizeF own = ownTwips(picture) * (t.fishDouble ? 2.0 : 1.0);
            fish.rect = View::rect(t.fishLeft, t.fishTop, own.width(), own.height());
            // Drawn facing right; it hangs on the lure by its mouth, head towards the angler.
            fish.turn = Sprites::Turn::Mirrored;
        }
    }

    if (t.netVisible && t.netPicture) {
        Sprite &net = f.sprites[Net];
        net.picture = art(QStringLiteral("haavi"));
        net.rect = View::rect(720, 2050, 1200, 600);
    }

    if (t.rookiVisible) {
        // In the angler's mouth, whatever his size.
        Sprite &smoke = f.sprites[Cigarette];
        smoke.picture = art(QStringLiteral("rooki"));
        const QPointF at = corner + QPointF(655 - kAnglerLeft, 1770 - kAnglerTop) * scale;
        smoke.rect = View::rect(at.x(), at.y(), 165 * scale, 75 * scale);
    }
    return f;
}

void TrollingScene::compose(const QString &key)
{
    const qreal ratio = devicePixelRatioF();
    QPixmap still(size() * ratio);
    still.setDevicePixelRatio(ratio);
    still.fill(QColor(0xa9, 0xd6, 0xf5));
    QPainter painter(&still);
    for (const Still &layer : stillLayers()) {
        const QRect place = View::rect(layer.twips.left(), layer.twips.top(), layer.twips.width(), layer.twips.height());
        const QPixmap picture = Sprites::get(layer.picture, place.size(), this);
        painter.drawPixmap(place.topLeft(), picture);
        if (layer.continues && place.right() + 1 < width() && !picture.isNull()) {
            // The bank goes on beyond the picture as a column of its pixels near its right edge,
            // inside the outline, which it covers: level ground and the water under it, to the
            // scene's edge.
            const int inset = int(std::ceil(2 * View::scale()));
            const int from = place.right() + 1 - inset;
            const QRect rest(from, place.top(), width() - from, place.height());
            painter.drawPixmap(rest, picture, QRect(std::max(0, picture.width() - 1 - int(std::ceil(inset * ratio))), 0, 1, picture.height()));
        }
    }
    painter.end();
    m_still = still;
    m_stillKey = key;
}

namespace {
// The figure, the rod's end and the net: what every scene draws over its still one, with a boat.
std::vector<Sprites::Request> figures(const TrollingState &t)
{
    const double scale = t.figureScale > 0 ? t.figureScale : 1.0;
    const QSize anglerSize = View::size(kAnglerWidth * scale, kAnglerHeight * scale);
    std::vector<Sprites::Request> requests;
    for (int pose = 1; pose <= 7; ++pose)
        requests.push_back({art(QStringLiteral("u") + QString::number(pose)), anglerSize});
    requests.push_back({art(QStringLiteral("rooki")), View::size(165 * scale, 75 * scale)});
    requests.push_back({art(QStringLiteral("haavi")), View::size(1200, 600)});
    return requests;
}

const char *const kBoats[] = {"paatti", "puska1", "puska2"};
} // namespace

std::vector<Sprites::Request> TrollingScene::artAhead(const GameState &state)
{
    std::vector<Sprites::Request> requests = figures(state.trolling);
    // The boats, and the sky and shores below, at their own size (an empty size asks for that).
    for (const char *boat : kBoats)
        requests.push_back({art(QString::fromLatin1(boat)), QSize()});
    // The still scene's pictures in every variant, at the sizes stillLayers() gives them.
    requests.push_back({art(QStringLiteral("taivas")), View::rect(0, 0, kSceneWidth, kSceneHeight).size()});
    requests.push_back({art(QStringLiteral("tausta")), View::size(2700, 675)});
    for (const char *water : {"v1", "v2"})
        requests.push_back({art(QString::fromLatin1(water)), View::rect(0, 2570, kSceneWidth, kSceneHeight - 2570).size()});
    for (int picture = 1; picture <= 9; ++picture)
        requests.push_back({shore(picture), QSize()});
    for (Bush b : {Bush::Puska1, Bush::Puska2})
        requests.push_back({bush(b), View::size(1050, 450)});
    return requests;
}

void TrollingScene::prepare()
{
    std::vector<Sprites::Request> requests = figures(m_game.state.trolling);
    for (const char *boat : kBoats) {
        const QString picture = art(QString::fromLatin1(boat));
        const QSizeF own = ownTwips(picture);
        requests.push_back({picture, View::size(own.width(), own.height())});
    }
    Sprites::prepare(requests, this);
    // The still scene and the sprites as they stand now.
    follow();
}

bool TrollingScene::follow()
{
    Frame next = read();
    const bool whole = next.still != m_stillKey;
    if (whole)
        compose(next.still);

    QRegion dirty = Sprites::follow(m_frame.sprites.data(), next.sprites.data(), next.sprites.size(), whole, this);
    const bool lineMoved = next.line != m_frame.line
                           || (next.line && (next.lineFrom != m_frame.lineFrom || next.lineTo != m_frame.lineTo
                                             || next.lineBend != m_frame.lineBend));
    if (lineMoved) {
        if (m_frame.line)
            dirty += m_frame.lineRect;
        if (next.line)
            dirty += next.lineRect;
    }
    m_frame = std::move(next);

    const Sprite &angler = m_frame.sprites[Angler];
    if (m_anglerSpot->geometry() != angler.rect)
        m_anglerSpot->setGeometry(angler.rect);
    const Sprite &fish = m_frame.sprites[Fish];
    if (!fish.picture.isEmpty() && m_fishSpot->geometry() != fish.rect)
        m_fishSpot->setGeometry(fish.rect);
    if (m_fishSpot->isVisibleTo(this) == fish.picture.isEmpty())
        m_fishSpot->setVisible(!fish.picture.isEmpty());

    if (whole)
        update();
    else if (!dirty.isEmpty())
        update(dirty);
    return whole || !dirty.isEmpty();
}

void TrollingScene::paintEvent(QPaintEvent *event)
{
    ++m_paints;
    QPainter painter(this);
    const QRegion &region = event->region();
    if (m_still.isNull())
        painter.fillRect(rect(), QColor(0xa9, 0xd6, 0xf5));
    else
        painter.drawPixmap(0, 0, m_still);

    const auto draw = [&](Layer layer) {
        const Sprite &sprite = m_frame.sprites[layer];
        if (!sprite.picture.isEmpty() && region.intersects(sprite.rect))
            painter.drawPixmap(sprite.rect.topLeft(), sprite.pixmap);
    };
    draw(Angler);
    draw(Boat);
    if (m_frame.line && region.intersects(m_frame.lineRect)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x22, 0x22, 0x22, 0xc0), std::max(1.0, 0.8 * View::scale())));
        QPainterPath path(m_frame.lineFrom);
        path.quadTo(m_frame.lineBend, m_frame.lineTo);
        painter.drawPath(path);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    for (Layer layer : {Lure, Fish, Net, Cigarette})
        draw(layer);
}

void TrollingScene::keyPressEvent(QKeyEvent *event)
{
    using Key = TrollingGame::Key;
    Key key = Key::Other;
    switch (event->key()) {
    case Qt::Key_Left: key = Key::Left; break;
    case Qt::Key_Right: key = Key::Right; break;
    case Qt::Key_Up: key = Key::Up; break;
    case Qt::Key_Down: key = Key::Down; break;
    case Qt::Key_Control: key = Key::Ctrl; break;
    default: break;
    }
    unsigned modifiers = TrollingGame::NoModifier;
    if (event->modifiers() & Qt::ControlModifier)
        modifiers |= TrollingGame::CtrlHeld;
    if (event->modifiers() & Qt::ShiftModifier)
        modifiers |= TrollingGame::ShiftHeld;
    event->accept();
    const auto rule = [&] { TrollingGame(m_game).key(key, modifiers); };
    if (m_keyAct)
        m_keyAct(rule);
    else
        m_game.act(rule);
}

void TrollingScene::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    m_game.act([&] { TrollingGame(m_game).clickScene(); });
}
