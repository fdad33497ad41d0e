#pragma once
#include "gear/Item.h"

#include <optional>

// What kind of thing an item is; decides where a purchase goes.
enum class Kind { Lure, Weight, Bait, Reel, Line, Spear, Tool, Consumable, Display };

namespace Catalogue {

Kind kind(Item item);

// Codes of lures (1..31), weights (1..3) and baits (1..6) as save files store them; 0 is empty.
int code(const Holder &holder);
// Puts the item of a code of the given kind into `out` (empty for 0); false, leaving `out` alone,
// when the code is out of range.
bool fromCode(Kind kind, int code, Holder &out);

} // namespace Catalogue
