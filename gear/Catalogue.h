#pragma once
#include "core/Item.h"

#include <QString>
#include <optional>
#include <vector>

// What kind of thing an item is; decides where a purchase goes.
enum class Kind { Lure, Weight, Bait, Reel, Line, Spear, Tool, Consumable, Display };

// The values a lure puts on the line: attraction (bites) and size class (ceiling of the fish size),
// each a base plus a whole number drawn from 0..spread each time the lure is chosen.
struct LureValues
{
    int attraction = 0;
    int attractionSpread = 0;
    int sizeClass = 0;
    int sizeSpread = 0;
    int diving = 0;           // 1 for wobblers: they dive while reeled and rise while idle
};

// Which water a lure's colour suits; such lures may get a size bonus in water of their kind.
enum class WaterGroup { None, Cool, Warm };

namespace Catalogue {

Kind kind(Item item);

// Every item in table order.
const std::vector<Item> &all();

// The item's identifier as the game names it ("kestoylähyrrä", "Picture28").
QString identifier(Item item);
// The item's picture among the artwork, e.g. ":/art/items/kestoylahyrra.svg".
QString artPath(Item item);
// The text the shop shows while the pointer is over the item: its name and price. Like the tooltip,
// a Finnish wording that the views show in the player's language (Language::shown).
QString shopText(Item item);
int price(Item item);
// Empty when the item has none; the dynamite builds its own (see Shop).
QString tooltip(Item item);

// Lures only (all zero for other items).
LureValues lure(Item item);
WaterGroup waterGroup(Item item);
// Weights: extra sink per tick of the weight on the line (4, 6, or 0 for the float).
int sinkModifier(Item item);
// Baits: portions in a fresh tin or pack.
int uses(Item item);
// Reels: casting and reeling power.
int reelPower(Item item);
// Lines: 1 normal, 2 strong, 3 neon strong; 0 for other items.
int lineKind(Item item);
// Spears: which head picture the spear screen shows, 0..2 (one to three prongs); -1 for others.
int spearPicture(Item item);

// Codes of lures (1..31), weights (1..3) and baits (1..6) as save files store them; 0 is empty.
int code(const Holder &holder);
// Puts the item of a code of the given kind into `out` (empty for 0); false, leaving `out` alone,
// when the code is out of range.
bool fromCode(Kind kind, int code, Holder &out);

} // namespace Catalogue
