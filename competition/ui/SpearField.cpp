/*
 * Paints the spear-fishing playfield from the game state as a fixed stack of sprites over a
 * background scaled to the widget. read() turns the state into a Frame of placed sprites, and
 * take() swaps that frame in, rendering the background again when the size, scale or pixel ratio
 * changes. follow() then asks for repaints only where Sprites::follow reports a change, minus any
 * visible covers. Clicks and keys go to SpearGame through Game::act or the key act set from
 * outside. artAhead() lists every picture variant for rendering ahead, and prepare() renders the
 * part this competition uses.
 */
#include "competition/ui/SpearField.h"

#include "common/ui/View.h"
#include "competition/Spear.h"
#include "core/Game.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

using Sprites::Turn;

namespace {

const QString kBackground = QStringLiteral(":/art/spear/tausta.svg");
const QString kShaft = QStringLiteral(":/art/spear/varsi.svg");
const QString kCharge = QStringLiteral(":/art/spear/pommi.svg");
const QString kBlast = QStringLiteral(":/art/spear/paine.svg");
const QString kHeads[3] = {QStringLiteral(":/art/spear/tera0.svg"), QStringLiteral(":/art/spear/tera1.svg"),
                           QStringLiteral(":/art/spear/tera2.svg")};
const QString kFishArt[6] = {QStringLiteral(":/art/spear/ahven.svg"), QStringLiteral(":/art/spear/hauki.svg"),
                             QStringLiteral(":/art/spear/lahna.svg"), QStringLiteral(":/art/spear/sarki.svg"),
                             QStringLiteral(":/art/spear/taimen.svg"), QStringLiteral(":/art/spear/siika.svg")};
const QString kSalmonArt = QStringLiteral(":/art/spear/lohi.svg");

constexpr int kChargeWidth = 180, kChargeHeight = 420;
constexpr int kBlastSize = 1200, kBlastLeft = -510, kBlastTop = -390;

QString fishArt(const GameState &s, int index)
{
    // Slot 3 shows the salmon art when the state says this competition has one; any other index
    // must be 0–5 to stay inside kFishArt.
    return index == 3 && s.spear.salmon ? kSalmonArt : kFishArt[index];
}

Turn fishTurn(int index, const SpearFish &fish)
{
    // A stunned fish is drawn upside down whatever its direction; otherwise the art is mirrored
    // for fish that do not swim to the right.
    if (fish.state == FishState::Stunned)
        return Turn::UpsideDown;
    return SpearGame::fish(index).toRight ? Turn::None : Turn::Mirrored;
}

} // namespace

SpearField::SpearField(Game &game, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("tausta"));
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole rect with either the background pixmap or a fill colour, so
    // nothing behind the widget needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    View::place(this, 0, 0, SpearGame::kWidth, SpearGame::kHeight);
}

SpearField::Key SpearField::backgroundKey() const
{
    // Any change of widget size, view scale or device pixel ratio gives a different key, which
    // take() treats as a full redraw.
    return {size(), View::scale(), devicePixelRatioF()};
}

SpearField::Frame SpearField::read() const
{
    const GameState &s = m_game.state;
    const SpearState &sp = s.spear;
    Frame f;
    // Positions and sizes are in twips; place turns them into pixels at the current view scale.
    // Layers left unplaced keep an empty picture, and paintEvent skips them.
    const auto place = [](Sprite &sprite, const QString &picture, int left, int top, int width, int height,
                          Turn turn = Turn::None) {
        sprite.picture = picture;
        sprite.rect = QRect(QPoint(View::px(left), View::px(top)), View::size(width, height));
        sprite.turn = turn;
    };

    const SpearGame rules(m_game);
    for (int i = 0; i < 6; ++i) {
        if (!rules.shown(i))
            continue;
        const SpearFish &fish = sp.fish[size_t(i)];
        const SpearGame::Fish &kind = rules.current(i);
        place(f[size_t(Fish1 + i)], fishArt(s, i), fish.left, fish.top, kind.width, kind.height, fishTurn(i, fish));
    }
    if (sp.chargeVisible) {
        // The blast is larger than the charge and shifted up and left of it: with chargeTop 1000
        // it sits at kChargeLeft - 510 across and 610 down, 1200 twips square.
        if (sp.exploding)
            place(f[Charge], kBlast, SpearGame::kChargeLeft + kBlastLeft, sp.chargeTop + kBlastTop, kBlastSize,
                  kBlastSize);
        else
            place(f[Charge], kCharge, SpearGame::kChargeLeft, sp.chargeTop, kChargeWidth, kChargeHeight);
    }
    place(f[Shaft], kShaft, sp.shaftLeft, sp.shaftTop, SpearGame::kShaftWidth, SpearGame::kShaftHeight);
    // A negative picture index means the spear shows no head this frame.
    const int head = rules.headPicture();
    if (head >= 0) {
        const QSize headSize = SpearGame::headSize(head);
        place(f[Head], kHeads[head], sp.headLeft, sp.headTop, headSize.width(), headSize.height());
    }
    return f;
}

QRegion SpearField::take()
{
    Frame next = read();
    const Key key = backgroundKey();
    // m_key starts with a zero scale and ratio, so the first call takes the whole path.
    const bool whole = key != m_key;
    if (whole) {
        m_key = key;
        m_background = Sprites::get(kBackground, size(), this);
    }

    // The old and new frames go to Sprites::follow, and its region is clipped to the widget; when
    // whole is set, the full rect is returned instead.
    const QRegion dirty = Sprites::follow(m_sprites.data(), next.data(), next.size(), whole, this);
    m_sprites = std::move(next);
    return whole ? QRegion(rect()) : dirty & rect();
}

bool SpearField::follow()
{
    // This must be judged before take(), because take() updates m_key and the change would no
    // longer show.
    const bool whole = m_key != backgroundKey();
    QRegion dirty = take();
    if (whole) {
        update();
        return true;
    }
    // Under a widget that hides the water nothing shows: neither the field nor the widget needs
    // painting there (the clock, the catch list and the results lie where the spear and the fish
    // pass).
    for (const QWidget *cover : std::as_const(m_covers)) {
        // Cover geometry is in the parent's coordinates; translating by -pos() brings it into the
        // field's own.
        if (cover->isVisible())
            dirty -= cover->geometry().translated(-pos());
    }
    // Returning false tells the caller there is nothing to paint this frame.
    if (dirty.isEmpty())
        return false;
    update(dirty);
    return true;
}

void SpearField::paintEvent(QPaintEvent *event)
{
    // Resized or moved to another screen before the state was read again: the pictures as they
    // are now.
    if (backgroundKey() != m_key)
        take();
    QPainter painter(this);
    const QRegion &region = event->region();
    // A null background, whether not yet rendered or failed to render, falls back to a plain water
    // colour.
    if (m_background.isNull())
        painter.fillRect(rect(), QColor(0x1d, 0x5e, 0x7a));
    else
        painter.drawPixmap(0, 0, m_background);
    for (const Sprite &sprite : m_sprites) {
        // Only sprites with a picture, a rendered pixmap and a rect that meets the repaint region
        // are drawn, back to front in layer order.
        if (!sprite.picture.isEmpty() && !sprite.pixmap.isNull() && region.intersects(sprite.rect))
            painter.drawPixmap(sprite.rect.topLeft(), sprite.pixmap);
    }
}

void SpearField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_game.act([&] { SpearGame(m_game).playfieldClick(); });
    // Focus is taken back on every press, so the arrow keys and Ctrl keep reaching the field.
    setFocus();
}

void SpearField::keyPressEvent(QKeyEvent *event)
{
    // Keys other than Left, Right and Ctrl still reach the rules, as Other.
    SpearKey key = SpearKey::Other;
    switch (event->key()) {
    case Qt::Key_Left: key = SpearKey::Left; break;
    case Qt::Key_Right: key = SpearKey::Right; break;
    case Qt::Key_Control: key = SpearKey::Ctrl; break;
    default: break;
    }
    // A held Ctrl would thrust and pull back over and over.
    if (key == SpearKey::Ctrl && event->isAutoRepeat())
        return;
    const auto rule = [&] { SpearGame(m_game).key(key); };
    // When a key act is set, it decides when the rule runs; otherwise the rule runs at once
    // through Game::act.
    if (m_keyAct)
        m_keyAct(rule);
    else
        m_game.act(rule);
}

std::vector<Sprites::Request> SpearField::artAhead()
{
    std::vector<Sprites::Request> requests;
    requests.push_back({kBackground, View::size(SpearGame::kWidth, SpearGame::kHeight), Turn::None});
    for (int i = 0; i < 6; ++i) {
        // Fish 3 is a salmon in some competitions.
        for (bool salmon : {false, true}) {
            // Only index 3 has a salmon variant, so there are seven fish kinds, each in two turns:
            // 14 fish requests, and 21 requests in all.
            if (salmon && i != 3)
                continue;
            const SpearGame::Fish &kind = salmon ? SpearGame::salmon() : SpearGame::fish(i);
            const QString picture = salmon ? kSalmonArt : kFishArt[i];
            const QSize size = View::size(kind.width, kind.height);
            // Each kind gets its swimming turn and the stunned upside-down turn, the two turns
            // fishTurn can return for it.
            requests.push_back({picture, size, kind.toRight ? Turn::None : Turn::Mirrored});
            requests.push_back({picture, size, Turn::UpsideDown});
        }
    }
    requests.push_back({kShaft, View::size(SpearGame::kShaftWidth, SpearGame::kShaftHeight), Turn::None});
    for (int head = 0; head < 3; ++head) {
        const QSize size = SpearGame::headSize(head);
        requests.push_back({kHeads[head], View::size(size.width(), size.height()), Turn::None});
    }
    requests.push_back({kCharge, View::size(kChargeWidth, kChargeHeight), Turn::None});
    requests.push_back({kBlast, View::size(kBlastSize, kBlastSize), Turn::None});
    return requests;
}

void SpearField::prepare()
{
    // What this competition draws (one head, the salmon or not): whatever was not rendered ahead.
    const GameState &s = m_game.state;
    const int head = SpearGame(m_game).headPicture();
    std::vector<Sprites::Request> requests;
    for (const Sprites::Request &r : artAhead()) {
        // A head request is kept only when it is the head this competition shows; with head < 0,
        // every head is dropped.
        const bool otherHead = r.picture.startsWith(QLatin1String(":/art/spear/tera")) && (head < 0 || r.picture != kHeads[head]);
        // With a salmon, the ordinary fish 3 art is skipped; without one, the salmon art is
        // skipped.
        const bool otherFish = s.spear.salmon ? r.picture == kFishArt[3] : r.picture == kSalmonArt;
        if (!otherHead && !otherFish)
            requests.push_back(r);
    }
    Sprites::prepare(requests, this);
}

QString SpearField::chargeArt()
{
    return kCharge;
}

QSize SpearField::chargeTwips()
{
    // These are the same twips as the charge sprite, so the dynamite button's icon can be scaled
    // from them.
    return {kChargeWidth, kChargeHeight};
}
