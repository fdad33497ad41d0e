/*
 * Handles shop purchases and the shop panel's information line, all by changing the shared game
 * state. buy refuses items that are off sale, then dispatches on the item's catalogue kind. Lures,
 * weights and baits go through buyIntoBox, which checks money first, then room, then pays and
 * fills the first empty slot. Reels, lines, spears, tools and the consumable pay first, then set
 * their state field and adjust the sale flags. Refusals and tool notes appear as dialog messages.
 */
#include "gear/Shop.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "gear/Catalogue.h"
#include "gear/TackleBox.h"
#include "core/Game.h"

// Finnish source texts marked for translation in the "Kuhamo" context; the dialogs show them.
const QString Shop::kNoMoney = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Ei ole varaa"));
const QString Shop::kNoMoneyTool = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Ei ole varaa..."));
const QString Shop::kFourLures = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Pakissasi on jo 4 uistinta"));
const QString Shop::kSixLures = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Pakissasi on jo 6 uistinta"));
const QString Shop::kWeightsFull = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Pakin pikkulokeroissa on jo painoja.."));
const QString Shop::kBaitsFull = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Pakissasi ei ole tilaa.."));
const QString Shop::kSonarBought = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo",
    "Nyt voit tarkkailla vieheesi syvyyttä sitä vedettäessä tai onkiessa ja sinun on helpompi "
    "säilyttää oikea syvyys"));
const QString Shop::kThermometerBought = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo",
    "Nyt voit tarkkailla viehevalintaasi seuraavassa kisassa. Sinertävät ja lilat vieheet ovat "
    "enemmän viileiden vesien vieheitä (yli 11'c), kun taas punertavat ja oranssiset vieheet "
    "lämpimien vesien (ali 10'c)."));
const QString Shop::kEmptyButtonText = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Tyhjentää pakistasi yhden uistimen kerrallaan"));

namespace {
// Each group of alternatives: buying one puts the others back on sale.
constexpr Item kReelsBackOnSale[] = {Item::Pilkki, Item::Umpikela, Item::Hyrrakela, Item::Avokela,
                                     Item::Kestoylahyrra};
// Passed to ownOneOf, so owning one line or spear puts the other two back on sale.
constexpr Item kLines[] = {Item::Normaalisiima, Item::Kestosiima, Item::Neonkestosiima};
constexpr Item kSpears[] = {Item::Yksipiikki, Item::Kaksipiikki, Item::Kolmipiikki};

// The first empty slot among the first `count` of `order`, in that order.
template <size_t N>
std::optional<Slot> firstEmpty(const TackleBoxState &box, const std::array<Slot, N> &order, size_t count = N)
{
    // Stops at whichever comes first, `count` or N, so a count above the array size cannot read
    // past it.
    for (size_t i = 0; i < count && i < N; ++i)
        if (!box.at(order[i]))
            return order[i];
    // No room: buyIntoBox then shows the caller's "full" message.
    return std::nullopt;
}

// Every member of the group goes on sale first, then the bought one comes off. For example, buying
// Kestosiima leaves Normaalisiima and Neonkestosiima on sale.
template <size_t N>
void ownOneOf(GameState &s, const Item (&group)[N], Item bought)
{
    for (Item i : group)
        s.sale(i) = true;
    s.sale(bought) = false;
}
} // namespace

void Shop::hover(Item item)
{
    const GameState &s = m_game.state;
    // Off-sale items leave the information line as it was.
    if (!s.sale(item))
        return;
    // The dynamite's tooltip is rebuilt on each hover so that it shows the current tntTag count.
    if (item == Item::Tnt)
        m_game.state.shopInfo.tntTooltip = Say(QT_TRANSLATE_NOOP("Kuhamo", "Atrain kalastukseen. Sinulla :%1 tnt:tä"))
                                               .number(s.tntTag);
    m_game.state.shopInfo.text = Catalogue::shopText(item);
}

void Shop::close()
{
    GameState &s = m_game.state;
    s.shown(HubPanel::Shop) = false;
    s.tackleBoxVisible = false;
    s.box.emptying = false;
}

void Shop::hoverBackground()
{
    m_game.state.shopInfo.text = Say();
    m_game.state.tackleBoxVisible = true;
}

void Shop::hoverEmptyButton()
{
    m_game.state.shopInfo.text = kEmptyButtonText;
    m_game.state.tackleBoxVisible = true;
}

bool Shop::pay(Item item, const QString &noMoney)
{
    GameState &s = m_game.state;
    const int price = Catalogue::price(item);
    // A refusal shows the caller's message and leaves the money untouched.
    if (s.raha < price) {
        m_game.dialogs().message(noMoney);
        return false;
    }
    s.raha = whole(s.raha) - price;
    return true;
}

bool Shop::buy(Item item)
{
    GameState &s = m_game.state;
    // Off-sale items are refused silently, with no message.
    if (!s.sale(item))
        return false;
    switch (Catalogue::kind(item)) {
    case Kind::Lure:
        return buyLure(item);
    case Kind::Weight:
        return buyWeight(item);
    case Kind::Bait:
        return buyBait(item);
    case Kind::Reel:
        if (!pay(item, kNoMoney))
            return false;
        // The new reel's power replaces the old one rather than adding to it.
        s.vir = Catalogue::reelPower(item);
        // The unlockable reel is not put back on sale when another replaces it.
        for (Item i : kReelsBackOnSale)
            s.sale(i) = true;
        s.sale(item) = false;
        return true;
    case Kind::Line:
        if (!pay(item, kNoMoney))
            return false;
        ownOneOf(s, kLines, item);
        // Records the line kind: 1 normal, 2 strong, 3 neon strong.
        s.siima1Tag = Catalogue::lineKind(item);
        return true;
    case Kind::Spear:
        if (!pay(item, kNoMoney))
            return false;
        s.spearHead = item;
        ownOneOf(s, kSpears, item);
        return true;
    case Kind::Tool:
        if (!pay(item, kNoMoneyTool))
            return false;
        buyTool(item);
        return true;
    case Kind::Consumable:
        if (!pay(item, kNoMoney))
            return false;
        // Each purchase adds one to the count that the hover tooltip reports.
        ++s.tntTag;
        return true;
    case Kind::Display:
        // Display items can be hovered but never bought.
        return false;
    }
    return false;
}

bool Shop::buyIntoBox(Item item, std::optional<Slot> slot, const QString &full)
{
    GameState &s = m_game.state;
    // Money is checked before room, so a poor player hears about the money first.
    if (s.raha < Catalogue::price(item)) {
        m_game.dialogs().message(kNoMoney);
        return false;
    }
    if (!slot) {
        m_game.dialogs().message(full);
        return false;
    }
    // pay cannot refuse here because the price was checked above, so its result is not needed.
    pay(item, kNoMoney);
    s.box.at(*slot) = item;
    return true;
}

bool Shop::buyLure(Item item)
{
    GameState &s = m_game.state;
    // The box size follows what was bought, never the window's width.
    const bool wide = s.pakTag >= 1;
    if (!buyIntoBox(item, firstEmpty(s.box, kLureSlots, wide ? 6 : 4), wide ? kSixLures : kFourLures))
        return false;
    // Catchafish can be bought only once; other lures stay on sale after a purchase.
    if (item == Item::Catchafish)
        s.sale(item) = false;
    return true;
}

bool Shop::buyWeight(Item item)
{
    return buyIntoBox(item, firstEmpty(m_game.state.box, kWeightSlots), kWeightsFull);
}

bool Shop::buyBait(Item item)
{
    GameState &s = m_game.state;
    const std::optional<Slot> slot = firstEmpty(s.box, kBaitSlots);
    if (!buyIntoBox(item, slot, kBaitsFull))
        return false;
    // The slot is known to be set here, because buyIntoBox refuses when it is empty. The portion
    // count is reset to a fresh pack's, overwriting any count left over from an emptied slot.
    s.box.uses(*slot) = Catalogue::uses(item);
    // A fresh pack now and then gets a word from the angler.
    if (item == Item::Savukeaski && s.aanet && m_game.rnd().draw(3, 1) == 1)
        m_game.sound().effect(QStringLiteral("tupakin.wav"));
    return true;
}

void Shop::buyTool(Item item)
{
    GameState &s = m_game.state;
    // Every tool comes off sale, including kinds with no case below, so each tool can be bought
    // once.
    s.sale(item) = false;
    switch (item) {
    case Item::Kalakortti:
        s.kalakorttiTag = 1;
        break;
    case Item::Haavi:
        s.trolling.netPicture = true;
        break;
    case Item::Luotain:
        s.luotainTag = 1;
        m_game.dialogs().message(kSonarBought);
        break;
    case Item::Lampo:
        s.lampoTag = 1;
        m_game.dialogs().message(kThermometerBought);
        break;
    case Item::Pak:
        // Widens the box and raises pakTag, so later lure purchases search six slots. The box is
        // then shown and brought to the front.
        s.box.wide = true;
        s.pakTag += 1;
        s.tackleBoxVisible = true;
        TackleBox(m_game).bringToFront();
        break;
    default:
        break;
    }
}
