#include "gear/Catalogue.h"

namespace {
struct Range
{
    Item first;
    Item last;
};
constexpr Range kLures{Item::Ongenkoukku, Item::Hopeaperho};
constexpr Range kWeights{Item::Kevytpaino, Item::Heittokoho};
constexpr Range kBaits{Item::Punatahna, Item::Savukeaski};
constexpr Range kReels{Item::Pilkki, Item::Kingfisher};
constexpr Range kLines{Item::Normaalisiima, Item::Neonkestosiima};
constexpr Range kSpears{Item::Yksipiikki, Item::Kolmipiikki};
constexpr Range kTools{Item::Kalakortti, Item::Pak};

bool in(Item item, Range r)
{
    return int(item) >= int(r.first) && int(item) <= int(r.last);
}

std::optional<Range> codedRange(Kind kind)
{
    switch (kind) {
    case Kind::Lure: return kLures;
    case Kind::Weight: return kWeights;
    case Kind::Bait: return kBaits;
    default: return std::nullopt;
    }
}
} // namespace

namespace Catalogue {

Kind kind(Item item)
{
    if (in(item, kLures)) return Kind::Lure;
    if (in(item, kWeights)) return Kind::Weight;
    if (in(item, kBaits)) return Kind::Bait;
    if (in(item, kReels)) return Kind::Reel;
    if (in(item, kLines)) return Kind::Line;
    if (in(item, kSpears)) return Kind::Spear;
    if (in(item, kTools)) return Kind::Tool;
    if (item == Item::Tnt) return Kind::Consumable;
    return Kind::Display;
}

int code(const Holder &holder)
{
    if (!holder)
        return 0;
    const auto range = codedRange(kind(*holder));
    return range ? int(*holder) - int(range->first) + 1 : 0;
}

bool fromCode(Kind kind, int code, Holder &out)
{
    const auto range = codedRange(kind);
    if (!range)
        return false;
    const int count = int(range->last) - int(range->first) + 1;
    if (code < 0 || code > count)
        return false;
    out = code == 0 ? Holder{} : Holder{Item(int(range->first) + code - 1)};
    return true;
}

} // namespace Catalogue
