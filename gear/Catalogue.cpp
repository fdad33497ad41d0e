/*
 * Holds the shop's items in one compile-time table, indexed directly by Item, and answers per-item
 * questions from it. Each kind is a contiguous run of Item values, so kind() is a chain of
 * inclusive range checks. Each kind-specific getter reads the shared `value` field only for its
 * own kind. Lures, weights and baits also have numeric codes, counted from 1 within their run with
 * 0 for an empty holder, and code() and fromCode() convert between the two. A static_assert keeps
 * the rows in Item order, which the direct indexing depends on.
 */
#include "gear/Catalogue.h"

#include <array>

namespace {

// One row of the catalogue. `value` means, by kind: sink modifier (weight), uses (bait), power
// (reel), line kind (line) or head picture (spear).
struct Row
{
    // Must equal this row's index in kRows; rowsInItemOrder checks it at compile time.
    Item item;
    // Read by identifier() and, with ä and ö undotted, used as the artwork's file name; stored as
    // UTF-8.
    const char *id;
    // The shop caption as written, marked by QT_TRANSLATE_NOOP for extraction under the context
    // "Kuhamo".
    const char *text;
    // What price() returns; the figure inside the caption is only text and is never read.
    int price;
    const char *tip;          // nullptr: no tooltip
    // kNoLure on every row that is not a lure.
    LureValues lure;
    // Zero on rows where the kind gives it no meaning; the getters below never read it for another
    // kind.
    int value;
};

// All five fields zero; used by every non-lure row.
constexpr LureValues kNoLure{};
// Fills the first, third and fifth fields from a, s and d and leaves the second and fourth zero,
// so L(35, 6, 1) gives {35, 0, 6, 0, 1}. The two rows that need the other fields spell all five
// out.
constexpr LureValues L(int a, int s, int d = 0) { return {a, 0, s, 0, d}; }

// clang-format off
constexpr std::array<Row, kItemCount> kRows = {{
    // lures, codes 1..31
    {Item::Ongenkoukku, "ongenkoukku", QT_TRANSLATE_NOOP("Kuhamo", "OngenKoukku 5mk"), 5, QT_TRANSLATE_NOOP("Kuhamo", "Koukku heittokohon kanssa mahdollistaa onkimisen, hyvä syönti mutta ei isoja kaloja"), L(40, 5), 0},
    {Item::Pikkuvaappu, "pikkuvaappu", QT_TRANSLATE_NOOP("Kuhamo", "Pikku-Vaappu 10 mk"), 10, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee paljon pikkukaloja"), L(35, 6, 1), 0},
    {Item::Ahvenvaappu, "ahvenvaappu", QT_TRANSLATE_NOOP("Kuhamo", "Ahven-Vaappu 15 mk"), 15, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee pikkukaloista isompiin ahveniin"), L(30, 7, 1), 0},
    {Item::Pitkavaappu, "pitkävaappu", QT_TRANSLATE_NOOP("Kuhamo", "Pitkä-Vaappu 20 mk"), 20, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee Pikkukaloista keskikokoisiin kaloihin"), L(25, 9, 1), 0},
    {Item::Kayravaappu, "käyrävaappu", QT_TRANSLATE_NOOP("Kuhamo", "Käyrä-Vaappu 25 mk"), 25, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee pikkukaloista haukiin"), L(20, 11, 1), 0},
    {Item::Vetovaappu, "vetovaappu", QT_TRANSLATE_NOOP("Kuhamo", "Veto-Vaappu 35mk"), 35, QT_TRANSLATE_NOOP("Kuhamo", "Isompien kalojen vaappu"), L(10, 13, 1), 0},
    {Item::Lottolusikka, "lottolusikka", QT_TRANSLATE_NOOP("Kuhamo", "Lotto-Lusikka 30 mk"), 30, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee Kaikenlaisia kaloja"), L(28, 12), 0},
    {Item::Hopealusikka, "hopealusikka", QT_TRANSLATE_NOOP("Kuhamo", "Hopea-Lusikka 25 mk"), 25, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee isoihin kaloihin asti, vaihteleva"), {30, 0, 10, 1, 0}, 0},
    {Item::Sinilusikka, "sinilusikka", QT_TRANSLATE_NOOP("Kuhamo", "Sini-Lusikka 25 mk"), 25, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee kaikenlaisia ja vähän isompiakin kaloja"), L(32, 10), 0},
    {Item::Viherlusikka, "viherlusikka", QT_TRANSLATE_NOOP("Kuhamo", "Viher-Lusikka 30 mk"), 30, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee hyvin kaikenlaisia kaloja"), L(29, 11), 0},
    {Item::Punalusikka, "punalusikka", QT_TRANSLATE_NOOP("Kuhamo", "Puna-Lusikka 27mk"), 27, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee vähän isompia kaloja"), L(20, 12), 0},
    {Item::Ahmattilusikka, "ahmattilusikka", QT_TRANSLATE_NOOP("Kuhamo", "Ahmatti-Lusikka 23mk"), 23, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee hyvin keskikokoisia kaloja"), L(35, 10), 0},
    {Item::Keltalusikka, "keltalusikka", QT_TRANSLATE_NOOP("Kuhamo", "Kelta-Lusikka 20mk"), 20, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee hyvin keskikokoisia kaloja"), L(37, 8), 0},
    {Item::Sinipunaruohouistin, "sinipunaruohouistin", QT_TRANSLATE_NOOP("Kuhamo", "SiniPuna-RuohoUistin 30mk"), 30, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee keskikastin kaloja"), L(15, 11), 0},
    {Item::Varikasruohouistin, "värikäsruohouistin", QT_TRANSLATE_NOOP("Kuhamo", "Värikäs-Ruohouistin 35mk"), 35, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee suurempiakin kaloja"), L(17, 10), 0},
    {Item::Ahvenruohouistin, "ahvenruohouistin", QT_TRANSLATE_NOOP("Kuhamo", "Ahven-Ruohouistin 20 mk"), 20, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee hyvin keskikokoisia kaloja, ei jää kiinni"), L(20, 9), 0},
    {Item::Keltahyrra, "keltahyrrä", QT_TRANSLATE_NOOP("Kuhamo", "Kelta-Hyrrä 20 mk"), 20, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee keskikokoisiin kaloihin"), L(36, 9), 0},
    {Item::Viherhyrra, "viherhyrrä", QT_TRANSLATE_NOOP("Kuhamo", "Viher-Hyrrä 25 mk"), 25, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee hyvin keskikokoisiin kaloihin"), L(40, 7), 0},
    {Item::Punahyrra, "punahyrrä", QT_TRANSLATE_NOOP("Kuhamo", "Puna-Hyrrä 20 mk"), 20, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee vähän suurempiakin kaloja  kaloihin"), L(30, 10), 0},
    {Item::Sinihyrra, "sinihyrrä", QT_TRANSLATE_NOOP("Kuhamo", "Sini-Hyrrä 30mk"), 30, nullptr, L(34, 8), 0},
    {Item::Kumikala, "kumikala", QT_TRANSLATE_NOOP("Kuhamo", "Kumi-Kala 15 mk"), 15, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee huonosti.mutta tehty isommille kaloille "), L(23, 11), 0},
    {Item::Kumikala2, "kumikala2", QT_TRANSLATE_NOOP("Kuhamo", "Kumi-Kala2 15 mk"), 15, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee huonosti, mutta tarkoitettu isoille kaloille"), L(18, 12), 0},
    {Item::Hyrrakumikala, "hyrräkumikala", QT_TRANSLATE_NOOP("Kuhamo", "Hyrrä-Kumikala 25mk"), 25, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee hyvin isompiakin kaloja"), L(25, 10), 0},
    {Item::Flyinglure, "flyinglure", QT_TRANSLATE_NOOP("Kuhamo", "Flying-Lure 35 mk"), 35, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee huonosti,mutta tärppää isoihin kaloihin"), L(15, 13), 0},
    {Item::Electrolure, "electrolure", QT_TRANSLATE_NOOP("Kuhamo", "Electro-Lure 45 mk"), 45, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee huonosti,mutta tärppää isoihin kaloihin"), L(10, 14), 0},
    {Item::Catchafish, "catchafish", QT_TRANSLATE_NOOP("Kuhamo", "Catch a Fish Viehe 1000mk"), 1000, QT_TRANSLATE_NOOP("Kuhamo", "TV-Shop:in Catch a Fish super viehe, koko 30cm X 20 cm, tehty kännikaloille"), L(50, 20), 0},
    {Item::Vibraxlure, "vibraxlure", QT_TRANSLATE_NOOP("Kuhamo", "Vibrax-Lure 40 mk"), 40, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee huonosti, mutta tärppää isoihin kaloihin, kelluva viehe"), L(13, 12), 0},
    {Item::Punainenperho, "punainenperho", QT_TRANSLATE_NOOP("Kuhamo", "Punainen HeittoPerho 40mk"), 40, QT_TRANSLATE_NOOP("Kuhamo", "Isoille kaloille"), L(20, 14), 0},
    {Item::Vihreeperho, "vihreeperho", QT_TRANSLATE_NOOP("Kuhamo", "Vihree HeittoPerho 30mk"), 30, QT_TRANSLATE_NOOP("Kuhamo", "Houkuttelee hyvin"), L(40, 11), 0},
    {Item::Sininenperho, "sininenperho", QT_TRANSLATE_NOOP("Kuhamo", "Sininen HeittoPerho 35mk"), 35, QT_TRANSLATE_NOOP("Kuhamo", "Melko isoille kaloille"), L(30, 12), 0},
    {Item::Hopeaperho, "hopeaperho", QT_TRANSLATE_NOOP("Kuhamo", "Hopea HeittoPerho 37mk"), 37, QT_TRANSLATE_NOOP("Kuhamo", "Vaihteleva perho"), {30, 4, 11, 1, 0}, 0},
    // weights, codes 1..3; value = sink modifier. The float's text says 10mk but it costs 15.
    {Item::Kevytpaino, "kevytpaino", QT_TRANSLATE_NOOP("Kuhamo", "Kevyt Paino 5mk"), 5, QT_TRANSLATE_NOOP("Kuhamo", "Mahdollistaa nopeamman kelauksen"), kNoLure, 4},
    {Item::Raskaspaino, "raskaspaino", QT_TRANSLATE_NOOP("Kuhamo", "Raskas paino 10mk"), 10, QT_TRANSLATE_NOOP("Kuhamo", "Mahdollistaa nopeimman kelauksen"), kNoLure, 6},
    {Item::Heittokoho, "heittokoho", QT_TRANSLATE_NOOP("Kuhamo", "HeittoKoho 10mk"), 15, QT_TRANSLATE_NOOP("Kuhamo", "Ei tarvitse kelata koko aikaa, mahdollistaa myös kohon syvyydensäädön"), kNoLure, 0},
    // baits, codes 1..6; value = uses
    {Item::Punatahna, "punatahna", QT_TRANSLATE_NOOP("Kuhamo", "Punainen Kalatahna 70mk"), 70, QT_TRANSLATE_NOOP("Kuhamo", "Kalatahnaa : Isoille kaloille"), kNoLure, 10},
    {Item::Vihertahna, "vihertahna", QT_TRANSLATE_NOOP("Kuhamo", "Vihreä Kalatahna 50mk"), 50, QT_TRANSLATE_NOOP("Kuhamo", "Kalatahnaa : Houkuttelee kaloja"), kNoLure, 10},
    {Item::Sinitahna, "sinitahna", QT_TRANSLATE_NOOP("Kuhamo", "Sininen Kalatahna 100mk"), 100, QT_TRANSLATE_NOOP("Kuhamo", "Sininen Kalatahna : Punaisen ja vihreän välimuoto"), kNoLure, 10},
    {Item::Matopurkki, "matopurkki", QT_TRANSLATE_NOOP("Kuhamo", "Mato Purkki 20mk"), 20, QT_TRANSLATE_NOOP("Kuhamo", "Madot : Koukulle tai perhoille, syö todella hyvin, tehoaa pienemmistä keskikokoisiin kaloihin"), kNoLure, 10},
    {Item::Toukkapurkki, "toukkapurkki", QT_TRANSLATE_NOOP("Kuhamo", "Toukka Purkki 60mk"), 60, QT_TRANSLATE_NOOP("Kuhamo", "Toukat : Koukulle tai perhoille, syönti kohtalaisesti tehoaa varsinkin isoille kaloille"), kNoLure, 10},
    {Item::Savukeaski, "savukeaski", QT_TRANSLATE_NOOP("Kuhamo", "L&M SavukeAski 21mk"), 21, QT_TRANSLATE_NOOP("Kuhamo", "Rööki suussa Kuhamokin jaksaa väsyttää kalaa paremmin, eikä mutise koko aikaa"), kNoLure, 20},
    // reels; value = power
    {Item::Pilkki, "pilkki", QT_TRANSLATE_NOOP("Kuhamo", "Pilkki 50 mk"), 50, QT_TRANSLATE_NOOP("Kuhamo", "Halpahallin lastenosaston leikki-pilkki, Surkeat heitot ja aivan susi kelata!!"), kNoLure, 130},
    {Item::Umpikela, "umpikela", QT_TRANSLATE_NOOP("Kuhamo", "Umpi-Kela 200 mk"), 200, QT_TRANSLATE_NOOP("Kuhamo", "Umpikela : Raskas kelata, lyhyet heitot"), kNoLure, 160},
    {Item::Hyrrakela, "hyrräkela", QT_TRANSLATE_NOOP("Kuhamo", "Hyrrä-Kela 500 mk"), 500, QT_TRANSLATE_NOOP("Kuhamo", "Ylähyrrä : Kelaa hyvin, heittää pitkälle"), kNoLure, 190},
    {Item::Avokela, "avokela", QT_TRANSLATE_NOOP("Kuhamo", "Avo-Kela 1000 mk"), 1000, QT_TRANSLATE_NOOP("Kuhamo", "Avokela : Kelaa nopeasti, Pitkät heitot"), kNoLure, 220},
    {Item::Kestoylahyrra, "kestoylähyrrä", QT_TRANSLATE_NOOP("Kuhamo", "Kesto Ylä-Hyrrä 2000mk"), 2000, QT_TRANSLATE_NOOP("Kuhamo", "Kesto-Ylähyrrä : Pitkät heitot ja tosi nopea kelata"), kNoLure, 250},
    {Item::Kingfisher, "kingfisher", QT_TRANSLATE_NOOP("Kuhamo", "KingFisher Hyrrä 6000mk"), 6000, QT_TRANSLATE_NOOP("Kuhamo", "Aivan älytön kela! Nostaa vaikka kunnon kännikalan!!!"), kNoLure, 290},
    // lines; value = line kind
    {Item::Normaalisiima, "normaalisiima", QT_TRANSLATE_NOOP("Kuhamo", "Normaali Siima 10mk"), 10, QT_TRANSLATE_NOOP("Kuhamo", "5 Kg Takuu Siimaa"), kNoLure, 1},
    {Item::Kestosiima, "kestosiima", QT_TRANSLATE_NOOP("Kuhamo", "Kesto siimaa 50mk"), 50, QT_TRANSLATE_NOOP("Kuhamo", "10 Kg Takuu siimaa"), kNoLure, 2},
    {Item::Neonkestosiima, "neonkestosiima", QT_TRANSLATE_NOOP("Kuhamo", "Neon-KestoSiima 100mk"), 100, QT_TRANSLATE_NOOP("Kuhamo", "20 Kg Takuu Siimaa"), kNoLure, 3},
    // spears; value = head picture on the spear screen
    {Item::Yksipiikki, "yksipiikki", QT_TRANSLATE_NOOP("Kuhamo", "1-terä atrain 100mk"), 100, nullptr, kNoLure, 0},
    {Item::Kaksipiikki, "kaksipiikki", QT_TRANSLATE_NOOP("Kuhamo", "2-terä atrain 200mk"), 200, nullptr, kNoLure, 1},
    {Item::Kolmipiikki, "kolmipiikki", QT_TRANSLATE_NOOP("Kuhamo", "3-terä atrain 400mk"), 400, nullptr, kNoLure, 2},
    // tools
    {Item::Kalakortti, "kalakortti", QT_TRANSLATE_NOOP("Kuhamo", "Kausikortti 100mk"), 100, QT_TRANSLATE_NOOP("Kuhamo", "Kausikortti poistaa 20mk per kisa maksun."), kNoLure, 0},
    {Item::Haavi, "haavi", QT_TRANSLATE_NOOP("Kuhamo", "Haavi 200mk"), 200, QT_TRANSLATE_NOOP("Kuhamo", "Haavilla ei kala lipsu otteesta rannalle ottaessa"), kNoLure, 0},
    {Item::Luotain, "luotain", QT_TRANSLATE_NOOP("Kuhamo", "Luotain 500 mk"), 500, QT_TRANSLATE_NOOP("Kuhamo", "Luotain, näet vieheen syvyyden (PELIN TÄRKEIN VEMPAIN)"), kNoLure, 0},
    {Item::Lampo, "lämpö", QT_TRANSLATE_NOOP("Kuhamo", "Lämpömittari 100mk"), 100, QT_TRANSLATE_NOOP("Kuhamo", "Pystyt valikoimaan oikeat uistimet oikeisiin lämpötiloihin"), kNoLure, 0},
    {Item::Pak, "pak", QT_TRANSLATE_NOOP("Kuhamo", "Isompi pakki 200 mk"), 200, QT_TRANSLATE_NOOP("Kuhamo", "Uutuus laajapakki"), kNoLure, 0},
    // dynamite: its tooltip tells the sticks owned and is built on hover
    {Item::Tnt, "tnt", QT_TRANSLATE_NOOP("Kuhamo", "T.N.T:tä 100mk/kpl"), 100, nullptr, kNoLure, 0},
    // the sign that is never for sale
    {Item::ShopSign, "Picture28", QT_TRANSLATE_NOOP("Kuhamo", "Off - Ei myynnissä.."), 0, QT_TRANSLATE_NOOP("Kuhamo", "???"), kNoLure, 0},
}};
// clang-format on

constexpr bool rowsInItemOrder()
{
    // Row i must hold the Item whose value is i. Rows missing from the initialiser are
    // value-initialised with item Item(0), so a short list also fails this check.
    for (size_t i = 0; i < kRows.size(); ++i)
        if (size_t(kRows[i].item) != i)
            return false;
    return true;
}
// A row moved or left out stops the build instead of shifting every lookup by one.
static_assert(rowsInItemOrder(), "the catalogue rows must follow the order of Item");

const Row &row(Item item)
{
    // Indexes without a bounds check; valid only for the kItemCount items, each of which the
    // static_assert ties to its own row.
    return kRows[size_t(item)];
}

// An inclusive run of consecutive Item values; it works only because each kind's items are
// adjacent in Item.
struct Range
{
    // Both ends belong to the range.
    Item first;
    Item last;
};
// Each range names the first and last row of its section in kRows. Moving a row across a boundary
// changes its kind, and inside a coded range it changes every later item's code.
constexpr Range kLures{Item::Ongenkoukku, Item::Hopeaperho};
constexpr Range kWeights{Item::Kevytpaino, Item::Heittokoho};
constexpr Range kBaits{Item::Punatahna, Item::Savukeaski};
constexpr Range kReels{Item::Pilkki, Item::Kingfisher};
constexpr Range kLines{Item::Normaalisiima, Item::Neonkestosiima};
constexpr Range kSpears{Item::Yksipiikki, Item::Kolmipiikki};
// Tnt and ShopSign lie outside every range; kind() picks them out afterwards.
constexpr Range kTools{Item::Kalakortti, Item::Pak};

bool in(Item item, Range r)
{
    // Compared as ints, inclusive at both ends.
    return int(item) >= int(r.first) && int(item) <= int(r.last);
}

std::optional<Range> codedRange(Kind kind)
{
    // Only these three kinds have codes; for the others code() gives 0 and fromCode() fails.
    switch (kind) {
    case Kind::Lure: return kLures;
    case Kind::Weight: return kWeights;
    case Kind::Bait: return kBaits;
    default: return std::nullopt;
    }
}
} // namespace

namespace Catalogue {

// The ranges do not overlap, so the first match is the only one.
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
    // Only ShopSign reaches this, as every other item lies in a range or is Tnt.
    return Kind::Display;
}

const std::vector<Item> &all()
{
    // Built once on the first call, in row order, which is Item order; later calls return the same
    // vector.
    static const std::vector<Item> items = [] {
        std::vector<Item> v;
        for (const Row &r : kRows)
            v.push_back(r.item);
        return v;
    }();
    return items;
}

QString identifier(Item item)
{
    // fromUtf8 because some ids carry ä or ö.
    return QString::fromUtf8(row(item).id);
}

QString artPath(Item item)
{
    // The artwork's file names spell ä and ö without their dots.
    QString name = identifier(item);
    // So "kestoylähyrrä" becomes ":/art/items/kestoylahyrra.svg", and ShopSign's id gives
    // ":/art/items/Picture28.svg".
    name.replace(QChar(0xe4), QLatin1Char('a')).replace(QChar(0xf6), QLatin1Char('o'));
    return QStringLiteral(":/art/items/") + name + QStringLiteral(".svg");
}

QString shopText(Item item)
{
    // The caption as written in the row; QT_TRANSLATE_NOOP left the literal unchanged, so nothing
    // is translated here.
    return QString::fromUtf8(row(item).text);
}

int price(Item item)
{
    return row(item).price;
}

QString tooltip(Item item)
{
    // Rows with no tip (Sinihyrra, the spears, Tnt) give a null QString, not the row's text.
    const char *tip = row(item).tip;
    return tip ? QString::fromUtf8(tip) : QString();
}

LureValues lure(Item item)
{
    // Non-lure rows give kNoLure, all fields zero.
    return row(item).lure;
}

WaterGroup waterGroup(Item item)
{
    // Bluish and lilac lures belong to cool water, reddish and orange ones to warm water.
    switch (item) {
    // Only lures are listed here.
    case Item::Sininenperho: case Item::Hyrrakumikala: case Item::Vetovaappu: case Item::Sinilusikka:
    case Item::Sinipunaruohouistin: case Item::Sinihyrra: case Item::Vibraxlure:
        return WaterGroup::Cool;
    case Item::Kayravaappu: case Item::Lottolusikka: case Item::Punalusikka: case Item::Punainenperho:
    case Item::Punahyrra: case Item::Kumikala2:
        return WaterGroup::Warm;
    // Every unlisted item, including all non-lures, has no water group.
    default:
        return WaterGroup::None;
    }
}

int sinkModifier(Item item)
{
    // The shared value is read only for weights, so a reel's power never comes back as a sink
    // modifier; Heittokoho gives 0, the same as a non-weight.
    return kind(item) == Kind::Weight ? row(item).value : 0;
}

int uses(Item item)
{
    // Baits only; every bait row holds 10 except Savukeaski's 20.
    return kind(item) == Kind::Bait ? row(item).value : 0;
}

int reelPower(Item item)
{
    // Reels only, from 130 (Pilkki) up to 290 (Kingfisher).
    return kind(item) == Kind::Reel ? row(item).value : 0;
}

int lineKind(Item item)
{
    // Lines only, 1 to 3 in row order; 0 means the item is not a line.
    return kind(item) == Kind::Line ? row(item).value : 0;
}

int spearPicture(Item item)
{
    // Gives -1 for a non-spear, since 0 is a real picture (Yksipiikki's).
    return kind(item) == Kind::Spear ? row(item).value : -1;
}

int code(const Holder &holder)
{
    // An empty holder has code 0.
    if (!holder)
        return 0;
    const auto range = codedRange(kind(*holder));
    // Offset in the kind's range plus one: Ahvenvaappu, value 2 in a range starting at 0, gives 3,
    // and Raskaspaino (32, range from 31) gives 2. Items of uncoded kinds give 0, the same as an
    // empty holder.
    return range ? int(*holder) - int(range->first) + 1 : 0;
}

bool fromCode(Kind kind, int code, Holder &out)
{
    const auto range = codedRange(kind);
    // Kinds without codes are refused and `out` is left as it was.
    if (!range)
        return false;
    // Codes run from 0 to count; weights have a count of 3, so 0 to 3 are accepted.
    const int count = int(range->last) - int(range->first) + 1;
    // Codes out of range fail and leave `out` untouched.
    if (code < 0 || code > count)
        return false;
    // 0 empties the holder. Code c picks the c-th item of the range, so Weight with 2 gives
    // Item(31 + 1), which is Raskaspaino.
    out = code == 0 ? Holder{} : Holder{Item(int(range->first) + code - 1)};
    return true;
}

} // namespace Catalogue
