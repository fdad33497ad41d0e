#include "gear/TackleBox.h"

#include "common/Ports.h"
#include "gear/Catalogue.h"
#include "core/Game.h"
#include "core/Locations.h"

#include <algorithm>

const QString TackleBox::kNoLureForBait = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Ei ole viehettä mihin laittaa tahnaa"));
const QString TackleBox::kBaitAlreadyOn = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Sinulla on jo tahnaa.."));

namespace {
constexpr int kFreshPortions = 2;

// A lure of a colour group gets its size bonus only in water of its kind.
bool waterSuits(WaterGroup group, int degrees)
{
    switch (group) {
    case WaterGroup::Cool: return degrees < 10;
    case WaterGroup::Warm: return degrees > 12;
    case WaterGroup::None: return false;
    }
    return false;
}
} // namespace

int TackleBox::waterTemperature(const QString &location)
{
    return Locations::temperature(location);
}

void TackleBox::bringToFront()
{
    ++m_game.state.box.frontRequests;
}

void TackleBox::pressEmptyButton()
{
    GameState &s = m_game.state;
    s.tackleBoxVisible = true;
    s.box.emptying = true;
    bringToFront();
}

void TackleBox::setDepth(int depth)
{
    m_game.state.box.saato = std::clamp(depth, 0, 5);
}

void TackleBox::click(Slot slot)
{
    TackleBoxState &box = m_game.state.box;
    if (box.emptying) {
        // Only the slot changes: a lure or weight on the line stays there, and a bait slot keeps
        // its count until the next purchase overwrites it.
        box.at(slot).reset();
        box.emptying = false;
        return;
    }
    switch (slot) {
    case Slot::P6:
    case Slot::P7:
        clickBait(slot);
        break;
    case Slot::P8:
    case Slot::P10:
        clickWeight(slot);
        break;
    default:
        clickLure(slot);
        break;
    }
}

void TackleBox::clickLure(Slot slot)
{
    GameState &s = m_game.state;
    Rnd &rnd = m_game.rnd();
    if (rnd.draw(5, 1) == 1)
        m_game.sound().effect(QStringLiteral("tällätulee.wav"));

    // An empty slot takes the lure off; the values below then mean nothing until a lure is chosen.
    const Holder lure = s.box.at(slot);
    s.trolling.viehe = lure;
    const LureValues v = lure ? Catalogue::lure(*lure) : LureValues{};
    int attraction = v.attraction;
    int size = v.sizeClass;
    if (v.attractionSpread > 0)
        attraction += rnd.draw(v.attractionSpread + 1, 0);
    if (v.sizeSpread > 0)
        size += rnd.draw(v.sizeSpread + 1, 0);

    attraction += rnd.draw(10, -5);
    size += rnd.draw(4, -2);

    if (lure && waterSuits(Catalogue::waterGroup(*lure), waterTemperature(s.paikka)))
        size += rnd.draw(2, 0);

    s.trolling.vieheTag = attraction;
    s.trolling.pituusTag = size;
    s.trolling.syvyysTag = v.diving;
}

void TackleBox::clickWeight(Slot slot)
{
    GameState &s = m_game.state;
    const Holder weight = s.box.at(slot);
    if (!weight)
        return;
    s.trolling.painoTag = Catalogue::sinkModifier(*weight);
    if (*weight == Item::Heittokoho)
        s.box.saatoVisible = true;
    if (!s.trolling.paino) {
        s.trolling.paino = weight;
        s.trolling.painoVisible = true;
    } else {
        // Whichever slot it came from, the weight on the line comes off.
        s.trolling.paino.reset();
        s.trolling.painoVisible = false;
        s.trolling.painoTag = 1;
    }
}

void TackleBox::clickBait(Slot slot)
{
    GameState &s = m_game.state;
    Holder &bait = s.box.at(slot);
    if (!bait)
        return;
    int &uses = s.box.uses(slot);
    if (*bait == Item::Savukeaski) {
        --uses;
        s.trolling.rookiVisible = true;
        if (uses < 1)
            bait.reset();
        return;
    }
    if (!s.trolling.viehe) {
        m_game.dialogs().message(kNoLureForBait);
        return;
    }
    if (s.trolling.tahnaVisible && s.trolling.tahnaPortions == kFreshPortions) {
        m_game.dialogs().message(kBaitAlreadyOn);
        return;
    }
    s.trolling.tahnaVisible = true;
    s.trolling.tahnaPortions = kFreshPortions;
    s.trolling.tahnaTag = slot == Slot::P6 ? 6 : 7;
    --uses;
    if (uses < 1)
        bait.reset();
}
