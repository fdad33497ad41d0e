#pragma once
#include "common/Say.h"
#include "core/CompetitionState.h"
#include "core/Item.h"
#include "core/SpearState.h"
#include "core/TrollingState.h"

#include <QString>
#include <QStringList>
#include <array>

// The hub's panels, listed from the top of the stack to the bottom.
enum class HubPanel { Phrases, Settings, Shop, Records, Tables };
constexpr int kPanelCount = 5;

// Tackle-box slots by their names p1..p10.
enum class Slot { P1, P2, P3, P4, P5, P6, P7, P8, P9, P10 };
constexpr int kSlotCount = 10;
// Lure slots in the order they fill; then the weight and bait slots.
constexpr std::array<Slot, 6> kLureSlots = {Slot::P1, Slot::P2, Slot::P3, Slot::P4, Slot::P5, Slot::P9};
constexpr std::array<Slot, 2> kWeightSlots = {Slot::P8, Slot::P10};
constexpr std::array<Slot, 2> kBaitSlots = {Slot::P6, Slot::P7};

constexpr int kSpeciesCount = 18;
extern const std::array<const char *, kSpeciesCount> kSpeciesNames;

struct RecordTable
{
    std::array<double, kSpeciesCount> weight{};  // kg, 0 = no record
    std::array<QString, kSpeciesCount> holder;   // "Ei ennätystä" when none
    double uistimella = 0;                       // best trolling total, kg
    QString uistimellan;
    double atraimella = 0;                       // best spear total, kg
    QString atraimellan;
};

struct TackleBoxState
{
    std::array<Holder, kSlotCount> contents;
    std::array<int, 2> baitUses{}; // uses left in the bait slots p6 and p7
    bool wide = false;        // window width: 3615 twips when wide, else 2775
    bool saatoVisible = false; // float depth scroll bar
    int saato = 0;            // float depth 0..5
    bool emptying = false;    // the next slot clicked is emptied; the shop button asks for a lure

    int frontRequests = 0;    // times the window was asked to come to the front

    Holder &at(Slot s) { return contents[size_t(s)]; }
    const Holder &at(Slot s) const { return contents[size_t(s)]; }
    // Uses left in a bait slot (p6 or p7).
    int &uses(Slot bait) { return baitUses[bait == Slot::P6 ? 0 : 1]; }
    int uses(Slot bait) const { return baitUses[bait == Slot::P6 ? 0 : 1]; }
};

// What the hub's watch is doing: nothing, the champion message has been shown, or the spear
// screen's end asked it to close that screen.
enum class HubWatch { Idle, ChampionShown, CloseSpear };

// The phrase editor: the input box and the row picked in the list (-1 none).
struct PhraseEditorState
{
    QString sana;
    int selected = -1;
};

// The save part of the settings panel: the name box, the file list and the preview.
struct SavePanelState
{
    QString saveName = QStringLiteral("Save.kuh");
    QString lastUsed;         // the save last written or opened in this installation, empty if none
    QStringList files;        // "*.kuh" in any case, sorted
    QString selected;         // the file picked in the list, empty when none
    QString previewName, previewMoney, previewSeries;
    // The game as it stood when it was last saved or opened in this run, in the lines of its save
    // file (at start-up: the new game), and that file's name (empty for the new game). Quitting
    // compares the game with it.
    QStringList savedImage;
    QString savedAs;
};

// The shop's information line and the dynamite's tooltip.
struct ShopInfoState
{
    Say text;           // the information line: the hovered item's name, or the emptying hint
    Say tntTooltip;     // the dynamite's tooltip with the sticks owned at the last hover
};

// What the installation keeps across runs that no save file has room for (hub/Installation): the
// values as its file last got them, so that each change is written once.
struct KeptState
{
    int tnt = 0;
    bool pokaali1 = false;
    bool pokaali2 = false;
    double d0Tag = 0;
    int list1Tag = 0;
    bool sabotageAvailable = true;
    int hidas = 2;
    QString lastSave;

    bool operator==(const KeptState &o) const
    {
        return tnt == o.tnt && pokaali1 == o.pokaali1 && pokaali2 == o.pokaali2 && d0Tag == o.d0Tag
               && list1Tag == o.list1Tag && sabotageAvailable == o.sabotageAvailable && hidas == o.hidas
               && lastSave == o.lastSave;
    }
    bool operator!=(const KeptState &o) const { return !(*this == o); }
};

// How the installation's file stands in this run.
struct KeptFileState
{
    // It was there at the start but could not be read: it is not written over while it is there.
    bool leftAlone = false;
    // The last trouble told the player; the same trouble is not told again until a write succeeds.
    QString told;
    // The values as the file held them when last read or written: a value still equal to its
    // entry here has not been changed by the player, and its line stays as it stands.
    KeptState read;
};

// The career kept as it goes in the game folder's recovery file (hub/Recovery), so a crash, a kill
// or a logout loses nothing the hub had.
struct RecoveryState
{
    // Switched on at start-up, off once the game has ended: nothing is written after that.
    bool keeping = false;
    // A file found at its name that could not be read, was damaged or was a link: not ours to
    // write over or remove while it is there.
    bool leftAlone = false;
    // The last trouble told, so the same one is not told at every change.
    QString told;
    // The save lines of the last hub state, and those the file holds (as last written or read).
    QStringList last;
    QStringList written;
};

// Everything one game in progress knows. Plain fields; the modules of the rules layer change them.
struct GameState
{
    GameState();

    // --- player ---
    double raha = 500;
    QString nimi = QStringLiteral("Kuhamo");

    // --- trolling series ---
    int sarjaTier = 1;        // the trolling series: its tier on the ladder, 1-based
    int kisa = 6;
    int kisaTag = 0;          // level of the trolling series
    QString paikka = QStringLiteral("Meri");
    double pisteet = 0;
    std::array<QString, 10> n; // opponents' names
    std::array<double, 10> b{}; // opponents' totals, kg
    int list1Tag = 0;         // opponent row to sabotage, 0 = none
    bool sabotageAvailable = true;

    // --- spear series ---
    int sarja2Tier = 1;       // the spear series: its tier on the ladder, 1-based
    int kisa2 = 6;
    int kisa2Tag = 0;
    double d0Tag = 0;         // the player's spear total, kg
    std::array<QString, 10> d;
    std::array<double, 10> dTag{};

    // --- records and trophies ---
    RecordTable records;
    bool pokaali1 = false;
    bool pokaali2 = false;

    // --- gear owned ---
    // Shop availability: whether the item's picture is shown (for sale). For reels, lines, spears and
    // tools the one hidden is the one owned.
    std::array<bool, kItemCount> onSale;
    bool &sale(Item i) { return onSale[size_t(i)]; }
    bool sale(Item i) const { return onSale[size_t(i)]; }
    int vir = 0;              // reel power, 0 = no reel
    int siima1Tag = 0;        // owned line: 0 none, 1 normal, 2 strong, 3 neon
    int luotainTag = 0;
    int lampoTag = 0;
    int kalakorttiTag = 0;
    int pakTag = 0;
    int tntTag = 0;
    int rajaValue = 1;
    bool rajaEnabled = false;

    TackleBoxState box;

    // --- settings and hub flags ---
    bool aanet = false;       // sound effects
    int hidas = 2;            // speed 0..4
    bool musicOn = false;     // the music button reads "Musiikki Pois" while true
    HubWatch hubWatch = HubWatch::Idle;
    QStringList puhe;
    KeptState kept;
    KeptFileState keptFile;

    // --- what the hub's panels are editing ---
    PhraseEditorState phraseEditor;
    SavePanelState savePanel;
    RecoveryState recovery;
    ShopInfoState shopInfo;

    // --- what is on screen ---
    std::array<bool, kPanelCount> panels{};
    bool &shown(HubPanel p) { return panels[size_t(p)]; }
    bool shown(HubPanel p) const { return panels[size_t(p)]; }
    bool hubVisible = false;
    bool tackleBoxVisible = false;
    bool trollingVisible = false;
    bool spearVisible = false;

    // --- state of the other screens that the hub changes ---
    TrollingState trolling;
    Holder spearHead;         // the owned spear's head on the spear screen
    SpearState spear;

    // --- the competitions' results panel and the hub's standings panel ---
    CompetitionState competition;
};
