#pragma once
#include <optional>

// Every catalogue item, in the order of the shop's tables: lures (codes 1..31 in this order),
// weights (1..3), baits (1..6), reels, lines, spears, tools, dynamite and the display-only sign.
enum class Item {
    // lures
    Ongenkoukku, Pikkuvaappu, Ahvenvaappu, Pitkavaappu, Kayravaappu, Vetovaappu, Lottolusikka,
    Hopealusikka, Sinilusikka, Viherlusikka, Punalusikka, Ahmattilusikka, Keltalusikka,
    Sinipunaruohouistin, Varikasruohouistin, Ahvenruohouistin, Keltahyrra, Viherhyrra, Punahyrra,
    Sinihyrra, Kumikala, Kumikala2, Hyrrakumikala, Flyinglure, Electrolure, Catchafish, Vibraxlure,
    Punainenperho, Vihreeperho, Sininenperho, Hopeaperho,
    // weights
    Kevytpaino, Raskaspaino, Heittokoho,
    // baits
    Punatahna, Vihertahna, Sinitahna, Matopurkki, Toukkapurkki, Savukeaski,
    // reels
    Pilkki, Umpikela, Hyrrakela, Avokela, Kestoylahyrra, Kingfisher,
    // lines
    Normaalisiima, Kestosiima, Neonkestosiima,
    // spears
    Yksipiikki, Kaksipiikki, Kolmipiikki,
    // tools
    Kalakortti, Haavi, Luotain, Lampo, Pak,
    // consumable and display only
    Tnt, ShopSign,
};

constexpr int kItemCount = int(Item::ShopSign) + 1;

// A tackle-box slot, a rigging field or the owned spear: one item or none.
using Holder = std::optional<Item>;
