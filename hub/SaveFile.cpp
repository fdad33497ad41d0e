#include "hub/SaveGames.h"

#include "common/Numbers.h"
#include "common/TextFile.h"
#include "core/Game.h"
#include "core/Ladders.h"
#include "core/Locations.h"
#include "gear/Catalogue.h"
#include "hub/Settings.h"

#include <algorithm>

// The save file's format: the game as 82 lines, the check that every line of a file is of its
// kind, and the game put back from them.

namespace {

const QString kShort = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedosto on vajaa: siinä on %1 riviä, tallennuksessa pitää olla 82. Mitään ei avattu.");
const QString kBadLine = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedosto on rikki: rivi %1 ei ole sitä mitä pitäisi (%2). Mitään ei avattu.");

constexpr int kMaxPlayerName = 15;
// The longest series of each ladder: the top tier of trolling, and the spear champion's series of
// 20, longer than any tier's.
constexpr int kMaxKisa2 = 20;

int longestTrollingSeries()
{
    int most = 0;
    for (const Ladders::Tier &tier : Ladders::trolling())
        most = std::max(most, tier.competitions);
    return most;
}

// The flags of lines 8 to 22, in file order.
constexpr std::array<Item, 15> kFlagItems = {
    Item::Yksipiikki, Item::Kaksipiikki, Item::Kolmipiikki, Item::Haavi,
    Item::Normaalisiima, Item::Neonkestosiima, Item::Kestosiima, Item::Luotain, Item::Lampo,
    Item::Pilkki, Item::Umpikela, Item::Hyrrakela, Item::Avokela, Item::Kestoylahyrra, Item::Kingfisher};

// Line numbers (1-based) of the file, so the format reads like its table.
constexpr int kRaha = 1, kNimi = 2, kSarja = 3, kSarja2 = 4, kPaikka = 5, kKisa = 6, kKisa2 = 7;
constexpr int kFlags = 8, kRajaEnabled = 23, kRajaValue = 24;
constexpr int kN = 25, kB = 35, kD = 45, kDTag = 55;
constexpr int kLureCodes = 65, kWeightCodes = 71, kBaitCodes = 73;
constexpr int kSiima1Tag = 75, kVir = 76, kP6Tag = 77, kP7Tag = 78, kLuotainTag = 79;
constexpr int kKalakorttiTag = 80, kPisteet = 81, kPakTag = 82;

using TextFile::wholeIn;

// A weight or an amount of markka as the game writes it: a number from 0 up to the trillion
// itself, which a game that got there wrote and must be able to open again (and a 309-digit sum
// would not fit on the hub).
bool isAmount(const QString &line)
{
    bool ok = false;
    const double value = textToNumber(line, &ok);
    return ok && value >= 0 && value <= kMostAmount;
}

bool isWholeAmount(const QString &line)
{
    return isAmount(line) && textToNumber(line) == whole(textToNumber(line));
}

// Uses left in a bait slot: a game that never bought bait leaves the line empty.
std::optional<int> baitUses(const QString &line)
{
    if (line.trimmed().isEmpty())
        return 0;
    return TextFile::parseNumberLine(line);
}

bool isReelPower(int power)
{
    if (power == 0)
        return true;
    const auto &items = Catalogue::all();
    return std::any_of(items.begin(), items.end(), [power](Item item) {
        return Catalogue::kind(item) == Kind::Reel && Catalogue::reelPower(item) == power;
    });
}

// The most a bait slot can hold: what a purchase of its bait gives; an emptied slot keeps the
// count of what was in it, so it may hold up to the biggest pack.
int mostUses(const Holder &bait)
{
    if (bait)
        return Catalogue::uses(*bait);
    int most = 0;
    for (Item item : Catalogue::all()) {
        if (Catalogue::kind(item) == Kind::Bait)
            most = std::max(most, Catalogue::uses(item));
    }
    return most;
}

int intAt(const QStringList &lines, int lineNo)
{
    return *TextFile::parseNumberLine(lines[lineNo - 1]);
}

double numberAt(const QStringList &lines, int lineNo)
{
    return textToNumber(lines[lineNo - 1]);
}

} // namespace

QStringList SaveGames::toLines() const
{
    const GameState &s = m_game.state;
    QStringList l;
    // The series by their Finnish names, whatever the language.
    l << numberToText(s.raha) << s.nimi << Ladders::trollingName(s.sarjaTier) << Ladders::spearName(s.sarja2Tier)
      << s.paikka << QString::number(s.kisa) << QString::number(s.kisa2);
    for (Item item : kFlagItems)
        l << TextFile::flagLine(s.sale(item));
    l << TextFile::flagLine(s.rajaEnabled) << TextFile::numberLine(s.rajaValue);
    for (const QString &name : s.n)
        l << name;
    for (double kg : s.b)
        l << numberToText(kg);
    for (const QString &name : s.d)
        l << name;
    for (double kg : s.dTag)
        l << numberToText(kg);
    for (Slot slot : kLureSlots)
        l << TextFile::numberLine(Catalogue::code(s.box.at(slot)));
    for (Slot slot : kWeightSlots)
        l << TextFile::numberLine(Catalogue::code(s.box.at(slot)));
    for (Slot slot : kBaitSlots)
        l << TextFile::numberLine(Catalogue::code(s.box.at(slot)));
    l << QString::number(s.siima1Tag) << QString::number(s.vir) << QString::number(s.box.baitUses[0])
      << QString::number(s.box.baitUses[1]) << QString::number(s.luotainTag)
      << QString::number(s.kalakorttiTag) << numberToText(s.pisteet) << QString::number(s.pakTag);
    return l;
}

std::optional<Say> SaveGames::problem(const QStringList &lines)
{
    if (lines.size() < kLines)
        return Say(kShort).number(double(lines.size()));
    const auto bad = [&](int lineNo, const char *what) {
        return std::optional<Say>(Say(kBadLine).number(lineNo).text(Say(what)));
    };
    const auto line = [&](int lineNo) -> const QString & { return lines[lineNo - 1]; };

    // The game writes no control character into any line; one inside a name would stop every
    // later save.
    for (int no = 1; no <= kLines; ++no) {
        if (TextFile::hasControl(line(no)))
            return bad(no, QT_TRANSLATE_NOOP("Kuhamo", "rivillä on ohjausmerkki, jota peli ei koskaan kirjoita"));
        // Only from a file saved elsewhere as UTF-8: the game could not save it again.
        if (!TextFile::encode({line(no)}))
            return bad(no, QT_TRANSLATE_NOOP("Kuhamo", "rivillä on merkki, jota tallennustiedosto ei osaa pitää"));
    }
    if (!isWholeAmount(line(kRaha)))
        return bad(kRaha, QT_TRANSLATE_NOOP("Kuhamo", "rahan pitää olla kokonainen markkamäärä nollasta biljoonaan"));
    if (line(kNimi).size() > kMaxPlayerName)
        return bad(kNimi, QT_TRANSLATE_NOOP("Kuhamo", "pelaajan nimessä saa olla enintään 15 merkkiä"));
    if (!Ladders::isTrollingTier(line(kSarja)))
        return bad(kSarja, QT_TRANSLATE_NOOP("Kuhamo", "uistelusarjaa ei ole olemassa"));
    if (!Ladders::isSpearTier(line(kSarja2)))
        return bad(kSarja2, QT_TRANSLATE_NOOP("Kuhamo", "atrainsarjaa ei ole olemassa"));
    if (!Locations::find(line(kPaikka)))
        return bad(kPaikka, QT_TRANSLATE_NOOP("Kuhamo", "kisapaikkaa ei ole olemassa"));
    if (!wholeIn(line(kKisa), 0, longestTrollingSeries()))
        return bad(kKisa, QT_TRANSLATE_NOOP("Kuhamo", "kisoja voi olla jäljellä enintään pisimmän sarjan verran"));
    if (!wholeIn(line(kKisa2), 0, kMaxKisa2))
        return bad(kKisa2, QT_TRANSLATE_NOOP("Kuhamo", "atrainkisoja voi olla jäljellä enintään 20"));
    for (int no = kFlags; no <= kRajaEnabled; ++no) {
        if (!TextFile::parseFlagLine(line(no)))
            return bad(no, QT_TRANSLATE_NOOP("Kuhamo", "pitää olla True tai False"));
    }
    // In a group of alternatives the one off sale is the one owned: one at most. The second one
    // owned is the line named.
    const auto secondOwned = [&](int first, int count) {
        int owned = 0;
        for (int no = first; no < first + count; ++no) {
            if (!*TextFile::parseFlagLine(line(no)) && ++owned == 2)
                return no;
        }
        return 0;
    };
    if (const int no = secondOwned(kFlags, 3))
        return bad(no, QT_TRANSLATE_NOOP("Kuhamo", "atraimia voi olla vain yksi"));
    if (const int no = secondOwned(kFlags + 4, 3))
        return bad(no, QT_TRANSLATE_NOOP("Kuhamo", "siimoja voi olla vain yksi"));
    if (!wholeIn(line(kRajaValue), 0, 1))
        return bad(kRajaValue, QT_TRANSLATE_NOOP("Kuhamo", "kalarajan pitää olla 0 tai 1"));
    for (int no : {kB, kDTag}) {
        for (int i = 0; i < 10; ++i) {
            if (!isAmount(line(no + i)))
                return bad(no + i, QT_TRANSLATE_NOOP("Kuhamo", "saaliin pitää olla luku, ei alle nollan"));
        }
    }
    const auto codeOk = [&](Kind kind, int no) {
        const auto code = TextFile::parseNumberLine(line(no));
        Holder into;
        return code && Catalogue::fromCode(kind, *code, into);
    };
    for (int i = 0; i < int(kLureSlots.size()); ++i) {
        if (!codeOk(Kind::Lure, kLureCodes + i))
            return bad(kLureCodes + i, QT_TRANSLATE_NOOP("Kuhamo", "tuntematon vieheen koodi"));
    }
    for (int i = 0; i < int(kWeightSlots.size()); ++i) {
        if (!codeOk(Kind::Weight, kWeightCodes + i))
            return bad(kWeightCodes + i, QT_TRANSLATE_NOOP("Kuhamo", "tuntematon painon koodi"));
    }
    for (int i = 0; i < int(kBaitSlots.size()); ++i) {
        if (!codeOk(Kind::Bait, kBaitCodes + i))
            return bad(kBaitCodes + i, QT_TRANSLATE_NOOP("Kuhamo", "tuntematon syötin koodi"));
    }
    if (!wholeIn(line(kSiima1Tag), 0, 3))
        return bad(kSiima1Tag, QT_TRANSLATE_NOOP("Kuhamo", "siiman pitää olla 0, 1, 2 tai 3"));
    const auto vir = TextFile::parseNumberLine(line(kVir));
    if (!vir || !isReelPower(*vir))
        return bad(kVir, QT_TRANSLATE_NOOP("Kuhamo", "millään kelalla ei ole sellaista voimaa"));
    for (int i = 0; i < 2; ++i) {
        Holder bait;
        Catalogue::fromCode(Kind::Bait, intAt(lines, kBaitCodes + i), bait);
        const auto uses = baitUses(line(kP6Tag + i));
        if (!uses || *uses < 0 || *uses > mostUses(bait))
            return bad(kP6Tag + i, QT_TRANSLATE_NOOP("Kuhamo", "syöttejä ei voi olla enempää kuin yhdestä ostoksesta saa"));
    }
    for (int no : {kLuotainTag, kKalakorttiTag, kPakTag}) {
        if (!wholeIn(line(no), 0, 1))
            return bad(no, QT_TRANSLATE_NOOP("Kuhamo", "pitää olla 0 tai 1"));
    }
    if (!isAmount(line(kPisteet)))
        return bad(kPisteet, QT_TRANSLATE_NOOP("Kuhamo", "pisteiden pitää olla luku, ei alle nollan"));
    return std::nullopt;
}

void SaveGames::apply(const QStringList &lines)
{
    GameState &s = m_game.state;
    const auto line = [&](int lineNo) -> const QString & { return lines[lineNo - 1]; };

    s.raha = numberAt(lines, kRaha);
    // A change of the name: a hidden name works again here, after the money is in.
    Settings(m_game).setName(line(kNimi));
    // Checked above: both names are tiers of their ladders.
    s.sarjaTier = Ladders::trollingTier(line(kSarja));
    s.sarja2Tier = Ladders::spearTier(line(kSarja2));
    s.paikka = line(kPaikka);
    s.kisa = intAt(lines, kKisa);
    s.kisa2 = intAt(lines, kKisa2);
    for (int i = 0; i < int(kFlagItems.size()); ++i)
        s.sale(kFlagItems[size_t(i)]) = *TextFile::parseFlagLine(line(kFlags + i));
    s.pisteet = numberAt(lines, kPisteet);
    s.rajaEnabled = *TextFile::parseFlagLine(line(kRajaEnabled));
    s.rajaValue = intAt(lines, kRajaValue);
    for (int i = 0; i < 10; ++i) {
        s.n[size_t(i)] = line(kN + i);
        s.b[size_t(i)] = numberAt(lines, kB + i);
        s.d[size_t(i)] = line(kD + i);
        s.dTag[size_t(i)] = numberAt(lines, kDTag + i);
    }
    s.siima1Tag = intAt(lines, kSiima1Tag);
    s.vir = intAt(lines, kVir);
    s.box.baitUses[0] = *baitUses(line(kP6Tag));
    s.box.baitUses[1] = *baitUses(line(kP7Tag));
    s.luotainTag = intAt(lines, kLuotainTag);
    s.kalakorttiTag = intAt(lines, kKalakorttiTag);
    s.pakTag = intAt(lines, kPakTag);

    for (int i = 0; i < int(kLureSlots.size()); ++i)
        Catalogue::fromCode(Kind::Lure, intAt(lines, kLureCodes + i), s.box.at(kLureSlots[size_t(i)]));
    for (int i = 0; i < int(kWeightSlots.size()); ++i)
        Catalogue::fromCode(Kind::Weight, intAt(lines, kWeightCodes + i), s.box.at(kWeightSlots[size_t(i)]));
    for (int i = 0; i < int(kBaitSlots.size()); ++i)
        Catalogue::fromCode(Kind::Bait, intAt(lines, kBaitCodes + i), s.box.at(kBaitSlots[size_t(i)]));

    // The other screens follow what was read; these only switch things on, so what the current run
    // already set there stays.
    if (!s.sale(Item::Haavi))
        s.trolling.netPicture = true;
    if (s.pakTag == 1) {
        s.box.wide = true;
        s.sale(Item::Pak) = false;
    }
    if (!s.sale(Item::Lampo))
        s.lampoTag = 1;
    if (s.kalakorttiTag == 1)
        s.sale(Item::Kalakortti) = false;
    for (Item spear : {Item::Yksipiikki, Item::Kaksipiikki, Item::Kolmipiikki}) {
        if (!s.sale(spear))
            s.spearHead = spear;
    }
}

void SaveGames::restore(const QStringList &lines)
{
    apply(lines);
    // The name is in place now, so the second pass changes nothing but what the name did.
    apply(lines);
}
