/*
 * Standings carries out the hub's standings panel on shared game state. It picks the lines the
 * panel shows: either the frozen lines of a series just ended or the running spear or trolling
 * table. It also sells location tips and runs a two-step sabotage. sabotage() arms it, then
 * clickLine() picks an opponent row, stores it in list1Tag and clears sabotageAvailable.
 * TrollingCompetition::end later halves that opponent's result, resets list1Tag to 0 and makes
 * sabotage available again. While seriesEnd.shown is set, the table switch, sabotage and line
 * clicks do nothing; close() clears that flag.
 */
#include "competition/Standings.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "competition/Series.h"
#include "core/Game.h"
#include "core/Ladders.h"

#include <array>

const QString Standings::kTooPoorForInfo = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Täytyy olla melko köyhä ettei infoon ole varaa!!"));
const QString Standings::kSpearInfo = QStringLiteral(QT_TRANSLATE_NOOP(
    "Kuhamo", "Atraimella pyydystäessä ei ole erityistä taktiikkaa, kunhan olet vain tarkka ja nopea.Dynamiitillä "
    "saat lähes kaikki näkyvät kalat jähmettymään noukkimista varten."));
const QString Standings::kClosingTip = QStringLiteral(QT_TRANSLATE_NOOP(
    "Kuhamo", "Muista myös tarkkailla vieheenvalintaa veden lämpötilan mukaan. Punaiset ja oranssit ovat "
    "lämpimille vesille, kun taas Sinertävät ja lilat ovat kylmille vesille."));
const QString Standings::kAlreadyArmed =
    QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Valitse yllä olevasta listasta kenen vastustajan vieheet sotket."));
const QString Standings::kNotOnSpearTable =
    QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Atrain kisaan et voi sabotoida toisen atrainta, valitse uhri uistelutaulukosta.."));
const QString Standings::kArmFirst =
    QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Valitse ensin sabotointi, niin voit valita kenen vieheet sotket seuraavaan kisaan."));
const QString Standings::kOneVictim =
    QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Et voi valita kuin yhden uhrin kisaa kohti,sabotoi ennen seuraavaa kilpailua lisää.."));
const QString Standings::kCannotAfford = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Ei sinulla ole varaa"));
const QString Standings::kOwnLures = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Kuka idiootti nyt sotkisi omat vieheensä??"));
const QString Standings::kTangled = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Vieheitten sotkeminen suoritettu"));

namespace {

// Each location's description and the group whose tip follows it, in the order of the locations.
struct Place
{
    const char *description;
    int group;
};
// Entries pair up by index with Ladders::locations(), so the two must stay in the same order;
// group is 1 to 5 and picks the tip in kGroupTips.
const std::array<Place, Ladders::kLocationCount> kPlaces = {{
    {QT_TRANSLATE_NOOP("Kuhamo", "Meri on viileä ja erittäin syvä vetouistelupaikka, jossa vaaput ovat kovaa huutoa.Lusikat hyrrät "
     "ja vieheet ovat huonoja ja perhot surkeita!"), 1},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaislajärvi on melko lämmin ja syvä viehepaikka jossa kaikilla tulee"), 2},
    {QT_TRANSLATE_NOOP("Kuhamo", "Hiekkajärvi on lämmin ja melko syvä viehepaikka jossa kaikilla tulee"), 2},
    {QT_TRANSLATE_NOOP("Kuhamo", "Suojärvi on viileä ja melko syvä viehepaikka jossa kaikilla tulee"), 2},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kivijärvi on viileä ja melko syvä viehepaikka jossa kaikilla tulee"), 2},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaislajoki on melko lämmin ja keskisyvä viehepaikka jossa perhoillakin syö"), 3},
    {QT_TRANSLATE_NOOP("Kuhamo", "Hiekkajoki on lämmin ja keskisyvä viehepaikka jossa perhoillakin syö"), 3},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kivijoki on melko viileä ja keskisyvä viehepaikka jossa perhoillakin syö"), 3},
    {QT_TRANSLATE_NOOP("Kuhamo", "Suojoki on viileä ja melko keskisyvä viehepaikka jossa on perhoillakin syö"), 3},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaislapuro on lämmin ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. "
     "Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä."), 4},
    {QT_TRANSLATE_NOOP("Kuhamo", "Hiekkapuro on kuuma ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. "
     "Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä."), 4},
    {QT_TRANSLATE_NOOP("Kuhamo", "Suopuro on melko viileä ja matala uistelupaikka jossa perhot ja ruohouistimet ovat hyödyllisiä. "
     "Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä."), 4},
    // The rapids of "Kaisla Koski" are told of as a brook, as they always have been.
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaislapuro on lämmin ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä. "
     "Puroissa on hyvä olla luotain tarkkaillakseen uistimen syvyyttä vedessä."), 4},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kivikoski on viileä ja erittäin matala uistelupaikka jossa erityisesti perhot ovat hyviä.Koskissa "
     "on hyvä olla luotain tarkkaillakseen perhon syvyyttä vedessä."), 5},
    {QT_TRANSLATE_NOOP("Kuhamo", "Kaislapoukama on melko lämmin ja syvä viehepaikka jossa perhoillakin tulee"), 5},
}};

const std::array<const char *, 5> kGroupTips = {
    QT_TRANSLATE_NOOP("Kuhamo", "Pikkuvaapulla madolla tai vihertahnalla saat paljon pientä kalaa,kun isolla vaapulla ja "
    "toukilla/Punatahnalla vähemmän suurikokoisia vonkaleita,lusikatkin käytännöllisiä"),
    QT_TRANSLATE_NOOP("Kuhamo", "Valitse vieheen väri oikein:Punaiset Vihreät uistimet vaikuttavat syöntiin,Punaiset isoihin "
    "kaloihin,siniset ovat välimuotoja ja loput vaihtelevia, käytä lusikoissa mielummin tahnoja."),
    QT_TRANSLATE_NOOP("Kuhamo", "Lusikat,kumikalat,hyrrät ym vieheet hyviä, lisää paino mukaan niin saat kalastukseen lisää nopeutta."),
    QT_TRANSLATE_NOOP("Kuhamo", "Perho lisättynä heittokohoon syöttin kanssa ovat hyviä,Isot kalat ovat syvällä ja pienet "
    "kalaparvet pinnalla.Vastaranta on lähellä joten kannattaa ottaa yksi ruohouistin matkaan"),
    QT_TRANSLATE_NOOP("Kuhamo", "Perho lisättynä heittokohoon syöttin kanssa ovat parhaita,mutta muista varoa ettet säädä "
    "heittokohoa liian matalalle."),
};

} // namespace

// Returns three texts: the location's description, its group's tip and the closing tip.
QStringList Standings::locationInfo(const QString &paikka)
{
    // A location that is none of them is fished at sea (the start says so too).
    size_t at = 0;
    // The scan has no early exit, so if a name appeared twice the last match would win; with no
    // match, at stays 0 and the first entry is used.
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        if (Ladders::locations()[i] == paikka)
            at = i;
    }
    const Place &place = kPlaces[at];
    // group − 1 turns groups 1–5 into tip indices 0–4: "Kivikoski", entry 13, has group 5 and gets
    // kGroupTips[4].
    return {QString::fromUtf8(place.description), QString::fromUtf8(kGroupTips[size_t(place.group - 1)]),
            kClosingTip};
}

QList<Say> Standings::lines() const
{
    if (showsFinal())
        return m_game.state.competition.seriesEnd.lines;
    // spearTable is the flag switchTable() flips; false shows the trolling table.
    return m_game.state.competition.standings.spearTable ? Series(m_game).spearLines()
                                                         : Series(m_game).trollingLines();
}

bool Standings::showsFinal() const
{
    return m_game.state.competition.seriesEnd.shown;
}

void Standings::switchTable()
{
    // The final standings cannot be switched away from; only close() puts them away.
    if (showsFinal())
        return;
    bool &spear = m_game.state.competition.standings.spearTable;
    spear = !spear;
}

void Standings::close()
{
    m_game.state.shown(HubPanel::Tables) = false;
    // Cleared here so the next opening shows the running series instead of the old final lines.
    m_game.state.competition.seriesEnd.shown = false;
}

void Standings::info()
{
    GameState &s = m_game.state;
    // A balance of exactly kInfoPrice (5) is enough; anything below it only gets the refusal and
    // costs nothing.
    if (s.raha < kInfoPrice) {
        m_game.dialogs().message(kTooPoorForInfo);
        return;
    }
    // The price is taken from whole(raha), not from the raw balance.
    s.raha = whole(s.raha) - kInfoPrice;
    // The spear table gets one fixed text; the trolling table gets all three texts for the current
    // location, each as its own message.
    if (s.competition.standings.spearTable) {
        m_game.dialogs().message(kSpearInfo);
        return;
    }
    for (const QString &text : locationInfo(s.paikka))
        m_game.dialogs().message(text);
}

void Standings::sabotage()
{
    GameState &s = m_game.state;
    if (!s.sabotageAvailable || showsFinal())
        return;
    bool &armed = s.competition.standings.sabotageArmed;
    // Pressing again while armed only reminds the player to pick a victim; the panel stays armed.
    if (armed)
        m_game.dialogs().message(kAlreadyArmed);
    armed = true;
}

void Standings::clickLine(int row)
{
    GameState &s = m_game.state;
    StandingsPanelState &panel = s.competition.standings;
    // The series those lines belong to is over: nobody in it can be sabotaged any more.
    if (row < 0 || row > 10 || showsFinal())
        return;
    if (panel.spearTable) {
        m_game.dialogs().message(kNotOnSpearTable);
        return;
    }
    if (!panel.sabotageArmed) {
        // When not armed, sabotageAvailable tells the two cases apart: if it is still set, the
        // player only has to arm first; if it is cleared, this series' one victim has already been
        // picked.
        m_game.dialogs().message(s.sabotageAvailable ? kArmFirst : kOneVictim);
        return;
    }
    // Unlike the info price, a balance of exactly kSabotagePrice (100) is refused. This check
    // comes before the row 0 check, so a player short of money who clicks their own line hears
    // about the money.
    if (s.raha <= kSabotagePrice) {
        m_game.dialogs().message(kCannotAfford);
        return;
    }
    if (row == 0) {
        m_game.dialogs().message(kOwnLures);
        return;
    }
    s.raha = whole(s.raha) - kSabotagePrice;
    // Row 1 to 10 is stored as is; TrollingCompetition::end maps it to r.z[row − 1] and halves
    // that opponent's result.
    s.list1Tag = row;
    m_game.dialogs().message(kTangled);
    // Both flags are cleared, so further clicks get kOneVictim until end() sets sabotageAvailable
    // again.
    panel.sabotageArmed = false;
    s.sabotageAvailable = false;
}
