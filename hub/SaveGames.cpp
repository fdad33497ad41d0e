#include "hub/SaveGames.h"

#include "common/GameFolder.h"
#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "gear/Catalogue.h"
#include "core/Game.h"
#include "core/Ladders.h"
#include "core/Locations.h"
#include "hub/Settings.h"

#include <QDir>
#include <algorithm>
#include <cmath>

const QString SaveGames::kHelp = QT_TRANSLATE_NOOP("Kuhamo", 
    "Muista käyttää aina nimen perässä .kuh loppua eikä nimi saa ylittää 8 merkkiä!. Lisäksi, jos "
    "olet juuri hakenut uusimman päivityksen Kuhamosta, vanhemman version tilanteesi eivät toimi "
    "välttämättä täysin uudessa versiossa avatessa");
const QString SaveGames::kTooLong =
    QT_TRANSLATE_NOOP("Kuhamo", "Nimessä ei saa olla yli 8 merkkiä ja .kuh on oltava lauseen lopussa!");
const QString SaveGames::kSaved = QT_TRANSLATE_NOOP("Kuhamo", "Tilanne tallennettu");
const QString SaveGames::kOpened = QT_TRANSLATE_NOOP("Kuhamo", "Tilanne avattu");
const QString SaveGames::kSelectFirst = QT_TRANSLATE_NOOP("Kuhamo", "Valitse ensin avattava kohde");

namespace {

const QString kNoName = QT_TRANSLATE_NOOP("Kuhamo", "Kirjoita ensin tallennuksen nimi, esimerkiksi Save.kuh");
const QString kBadName = QT_TRANSLATE_NOOP("Kuhamo", 
    "Nimessä ei saa olla kauttaviivaa, kahta pistettä peräkkäin eikä pistettä alussa: tallennukset "
    "pysyvät aina pelin omassa kansiossa.");
const QString kOddLetters = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tilannetta ei tallennettu: nimessäsi on merkki, jota tallennustiedosto ei osaa pitää. Vaihda "
    "nimeä Säädöissä ja yritä uudelleen.");
const QString kWriteFailed = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tilannetta ei voitu tallentaa tiedostoon %1: kansioon ei voi kirjoittaa tai levy on täynnä. "
    "Aiempi samanniminen tallennus jäi ennalleen.");
const QString kNotOverwritten = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tilannetta ei tallennettu: tiedosto %1 jätettiin ennalleen, koska %2. Valitse tallennukselle "
    "toinen nimi, tai siirrä tai poista tiedosto.");
const QString kMissing = QT_TRANSLATE_NOOP("Kuhamo", "Tiedostoa %1 ei löydy, joten mitään ei avattu.");
const QString kNotAFile = QT_TRANSLATE_NOOP("Kuhamo", "%1 ei ole tallennustiedosto, joten mitään ei avattu.");
const QString kTooBig = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedosto %1 on aivan liian suuri ollakseen tallennus, joten mitään ei avattu.");
const QString kUnreadable = QT_TRANSLATE_NOOP("Kuhamo", "Tiedostoa %1 ei voitu lukea, joten mitään ei avattu.");
const QString kLinkOutSave = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tilannetta ei tallennettu: %1 on linkki pelin kansion ulkopuolelle, eikä peli kirjoita sen "
    "läpi. Valitse tallennukselle toinen nimi.");
const QString kLinkOutOpen = QT_TRANSLATE_NOOP("Kuhamo", 
    "%1 on linkki pelin kansion ulkopuolelle, joten mitään ei avattu.");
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

// Names are used as typed, with no extension added, but they never reach outside the game
// folder: "../x.kuh" is short enough for the length rule, so separators and dots are tested too.
// A control character, or a bidirectional mark that shows the name other than it is, is refused
// with them.
namespace {
bool staysInFolder(const QString &name)
{
    const bool badChar = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || TextFile::isControl(c);
    });
    return !badChar && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1String(".."));
}
} // namespace

std::optional<QString> SaveGames::nameProblem() const
{
    const QString &name = panel().saveName;
    if (name.isEmpty())
        return kNoName;
    if (!staysInFolder(name))
        return kBadName;
    return std::nullopt;
}

bool SaveGames::isUsableName(const QString &name)
{
    // A file name is at most 255 bytes; the length keeps the kept line short as well.
    return !name.isEmpty() && name.size() <= 255 && staysInFolder(name) && TextFile::encode({name});
}

QString SaveGames::path() const
{
    return TextFile::pathIn(m_game.folder(), panel().saveName);
}

void SaveGames::setSaveName(const QString &name)
{
    panel().saveName = name.left(std::max(kNameLength, int(panel().saveName.size())));
    // A typed name is no longer the file picked in the list.
    if (panel().saveName != panel().selected)
        panel().selected.clear();
}

void SaveGames::refreshList()
{
    QStringList files;
    const QStringList entries = QDir(m_game.folder()).entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1String(".kuh"), Qt::CaseInsensitive))
            files << entry;
    }
    files.sort(Qt::CaseInsensitive);
    panel().files = files;
    if (!files.contains(panel().selected))
        panel().selected.clear();
}

void SaveGames::select(const QString &name)
{
    panel().saveName = name;
    panel().selected = name;
    if (name.isEmpty()) {
        m_game.dialogs().message(kSelectFirst);
        return;
    }
    panel().previewName.clear();
    panel().previewMoney.clear();
    panel().previewSeries.clear();
    if (nameProblem() || GameFolder::leadsOutside(m_game.folder(), path()))
        return;
    const auto lines = TextFile::read(path());
    if (!lines)
        return;
    // A short file shows what it has.
    if (lines->size() > 0)
        panel().previewMoney = lines->at(0);
    if (lines->size() > 1)
        panel().previewName = lines->at(1);
    if (lines->size() > 2)
        panel().previewSeries = lines->at(2);
}

void SaveGames::help()
{
    m_game.dialogs().message(kHelp);
}

SavePanelState &SaveGames::panel()
{
    return m_game.state.savePanel;
}

const SavePanelState &SaveGames::panel() const
{
    return m_game.state.savePanel;
}

bool SaveGames::save()
{
    Dialogs &dialogs = m_game.dialogs();
    if (panel().saveName.size() >= 9) {
        dialogs.message(kTooLong);
        return false;
    }
    if (const auto why = nameProblem()) {
        dialogs.message(*why);
        return false;
    }
    const QStringList lines = toLines();
    // A line break inside a name would shift every later line of the file, and Open refuses any
    // control character: what is saved must open again.
    const bool controls = std::any_of(lines.begin(), lines.end(), TextFile::hasControl);
    if (controls || !TextFile::encode(lines)) {
        dialogs.message(kOddLetters);
        return false;
    }
    // Writing replaces a link rather than following it, but a link out of the folder is most
    // likely a trap or a mistake: say so and leave it.
    if (GameFolder::leadsOutside(m_game.folder(), path())) {
        dialogs.message(Say(kLinkOutSave).own(panel().saveName));
        return false;
    }
    // What stands under the name and cannot be read ("Avaa" refuses it too) is not the player's
    // save to replace: a pipe, a folder, a file far too large or one without permission to read.
    TextFile::ReadError readError = TextFile::ReadError::None;
    TextFile::readBytes(path(), &readError);
    if (readError != TextFile::ReadError::None && readError != TextFile::ReadError::Missing) {
        dialogs.message(Say(kNotOverwritten).own(panel().saveName).text(TextFile::leftAloneReason(readError)));
        return false;
    }
    if (!TextFile::write(path(), lines)) {
        dialogs.message(Say(kWriteFailed).own(panel().saveName));
        return false;
    }
    m_game.state.shown(HubPanel::Shop) = false;
    panel().lastUsed = panel().saveName;
    markSaved(panel().saveName);
    refreshList();
    dialogs.message(kSaved);
    return true;
}

bool SaveGames::open()
{
    Dialogs &dialogs = m_game.dialogs();
    if (const auto why = nameProblem()) {
        dialogs.message(*why);
        return false;
    }
    if (GameFolder::leadsOutside(m_game.folder(), path())) {
        dialogs.message(Say(kLinkOutOpen).own(panel().saveName));
        return false;
    }
    TextFile::ReadError readError = TextFile::ReadError::None;
    const auto lines = TextFile::read(path(), &readError);
    if (!lines) {
        const QString &why = readError == TextFile::ReadError::Missing    ? kMissing
                             : readError == TextFile::ReadError::NotAFile ? kNotAFile
                             : readError == TextFile::ReadError::TooBig   ? kTooBig
                                                                          : kUnreadable;
        dialogs.message(Say(why).own(panel().saveName));
        return false;
    }
    // The whole file is checked before anything of the game changes.
    if (const auto why = problem(*lines)) {
        dialogs.message(*why);
        return false;
    }
    apply(*lines);
    panel().lastUsed = panel().saveName;
    // The game as it came out of the file: a hidden name may have changed it on the way in.
    markSaved(panel().saveName);
    dialogs.message(kOpened);
    return true;
}

void SaveGames::restore(const QStringList &lines)
{
    apply(lines);
    // The name is in place now, so the second pass changes nothing but what the name did.
    apply(lines);
}

void SaveGames::markSaved(const QString &name)
{
    panel().savedImage = toLines();
    panel().savedAs = name;
}

bool SaveGames::changedSinceSaved() const
{
    return toLines() != panel().savedImage;
}
