#include "competition/TrollingCompetition.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "competition/Practice.h"
#include "competition/Series.h"
#include "core/Game.h"
#include "trolling/TrollingGame.h"
#include "core/Ladders.h"
#include "hub/Phrases.h"
#include "hub/Records.h"
#include "hub/Settings.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

const QString TrollingCompetition::kNoLine = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Sinulla ei ole Siimaa.."));
const QString TrollingCompetition::kNoReel = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Ei sinulla ole edes virveliä!"));
const QString TrollingCompetition::kNoLures = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Kannattaisi ostaa uistimia.."));
const Say TrollingCompetition::kDayCard =
    Say(QT_TRANSLATE_NOOP("Kuhamo", "Sinulla ei ole kalastuskorttia, Jouduit ostamaan kertakortin, %1 mk")).number(kDayCardFee);
const Say TrollingCompetition::kCaught =
    Say(QT_TRANSLATE_NOOP("Kuhamo", "Jäit kiinni Sabotoinnista!!! %1 mk sakkoa ja kisasta diskaaminen!!")).number(kSabotageFine);
const QString TrollingCompetition::kSharedCatch = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Ja niin hän jakoi kalansa"));
const QString TrollingCompetition::kWon = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Sait suurimman kalasaaliin, Voitit kisan!! 100 mk"));
const QString TrollingCompetition::kRecord = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Rikoit ennätyksen suurimmalla saaliilla uistimella!!"));
const QString TrollingCompetition::kBiggestFish = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Sait Kisan Suurimman kalan!! 50 mk"));
const QString TrollingCompetition::kBiggestTitle = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Suurin kala:"));
const QString TrollingCompetition::kBiggestTie = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Tasapeli Suurimman Kalan suhteen"));
const QString TrollingCompetition::kResultsTitle = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Kilpailun lopputulokset"));

namespace {
constexpr std::array<int, Ladders::kTrollingTiers> kPrizePerKg = {5, 7, 10, 12, 15, 17, 20};
}

void TrollingCompetition::install(Game &game)
{
    game.trollingOver = [&game] {
        // A practice round ends with no results: the player's game comes back as it was.
        if (game.state.trolling.practice)
            Practice(game).leave();
        else
            TrollingCompetition(game).end();
    };
}

int TrollingCompetition::prizePerKg(int tier)
{
    return kPrizePerKg[size_t(std::clamp(tier, 1, Ladders::kTrollingTiers) - 1)];
}

QString TrollingCompetition::duelSpecies(int kg, int level)
{
    static const char *const small[] = {
        QT_TRANSLATE_NOOP("Kuhamo", "Ahven"),     QT_TRANSLATE_NOOP("Kuhamo", "Lahna"),
        QT_TRANSLATE_NOOP("Kuhamo", "Taimen"),    QT_TRANSLATE_NOOP("Kuhamo", "Hauki"),
        QT_TRANSLATE_NOOP("Kuhamo", "Taimen"),    QT_TRANSLATE_NOOP("Kuhamo", "Harjus"),
        QT_TRANSLATE_NOOP("Kuhamo", "Made"),      QT_TRANSLATE_NOOP("Kuhamo", "Lohi"),
        QT_TRANSLATE_NOOP("Kuhamo", "Hauki"),     QT_TRANSLATE_NOOP("Kuhamo", "KirjoLohi"),
        QT_TRANSLATE_NOOP("Kuhamo", "Hauki")};
    if (kg <= 12)
        return QString::fromUtf8(small[std::clamp(kg, 2, 12) - 2]);
    // The sea's big ones swim only in the Nordic series and above.
    if (level < 12)
        return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "MeriLohi"));
    switch (kg) {
    case 13: return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "MeriLohi"));
    case 14: return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Rausku"));
    case 15: return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Monni"));
    case 16: return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Hai"));
    default: return QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Miekkakala"));
    }
}

Say TrollingCompetition::endMessage(double kg, int prize)
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "Kisa päättyi,Saalis : %1 Kg, Palkintosi on : %2 mk")).number(kg).number(prize);
}

bool TrollingCompetition::start()
{
    GameState &s = m_game.state;
    // The competition's music starts even when the start is refused; only while the player's
    // music is on, as the hub's music button says.
    if (s.musicOn)
        m_game.sound().music(QStringLiteral("Kalassa.it"));
    s.box.emptying = false;
    s.trolling.isoin.clear();
    s.trolling.isoinTag = 0;

    const auto refuse = [this](const QString &why) {
        m_game.dialogs().message(why);
        return false;
    };
    if (s.siima1Tag == 0)
        return refuse(kNoLine);
    if (s.vir == 0)
        return refuse(kNoReel);
    if (std::all_of(kLureSlots.begin(), kLureSlots.end(), [&s](Slot slot) { return !s.box.at(slot); }))
        return refuse(kNoLures);

    if (s.kalakorttiTag == 0) {
        m_game.dialogs().message(kDayCard);
        s.raha = whole(s.raha) - kDayCardFee;
    }
    s.raha = std::max(0.0, s.raha);
    // Counts as one of the series from here on, also when the sabotage is found out below.
    s.kisa -= 1;
    s.shown(HubPanel::Tables) = false;
    s.shown(HubPanel::Shop) = false;
    Phrases(m_game).load();
    s.hubVisible = false;
    // The tackle box belongs to the screen that is up: here only "Pakki" opens it, beside it.
    s.tackleBoxVisible = false;
    // A location the scene does not know (an edited save) would build a broken scene.
    if (!Ladders::isLocation(s.paikka))
        s.paikka = Ladders::locations()[0];
    TrollingGame(m_game).prepareScene();

    // Someone may have seen the tangled lures; the draw is made on every start.
    if (m_game.rnd().draw(4, 1) == 1 && s.list1Tag != 0) {
        m_game.dialogs().message(kCaught);
        s.trolling.aika = 0;
        s.raha = whole(s.raha) - kSabotageFine;
    }
    s.raha = std::max(0.0, s.raha);
    return true;
}

void TrollingCompetition::end()
{
    GameState &s = m_game.state;
    TrollingResultsState &r = s.competition.results;
    s.trolling.timersRunning = false;
    if (m_game.rnd().draw(3, 1) == 1)
        m_game.sound().effect(QStringLiteral("menee.wav"));

    // Grams to kilograms, and the prize counted in whole grams so no rounding noise can cost a markka.
    const long long grams = std::llround(s.trolling.kilo);
    double kilo = double(grams) / 1000;
    const int prize = int((grams * prizePerKg(s.sarjaTier)) / 1000);
    if (Settings(m_game).walksOnWater()) {
        m_game.dialogs().message(kSharedCatch);
        kilo = whole(kilo) * 10;
    }
    s.trolling.kilo = kilo;
    r.prizeText = endMessage(kilo, prize);
    m_game.dialogs().message(r.prizeText);
    s.trolling.painoTag = 0;
    s.raha = whole(s.raha) + prize;
    r.shown = true;

    const int level = Series(m_game).trollingLevel();
    r.z = Series(m_game).drawTrollingResults(level);
    if (s.list1Tag >= 1 && s.list1Tag <= 10) {
        double &victim = r.z[size_t(s.list1Tag - 1)];
        victim = whole(victim / 2);
    }
    s.list1Tag = 0;
    s.sabotageAvailable = true;

    // Ranked by weight, heaviest first (as text "10,666kg" would stand between 1,678 and 3,555);
    // equal weights keep the player's line above and the opponents in their order.
    std::vector<std::pair<double, Say>> ranked;
    ranked.emplace_back(kilo, Series::resultLine(kilo, s.nimi));
    for (size_t k = 0; k < r.z.size(); ++k)
        ranked.emplace_back(r.z[k], Series::resultLine(r.z[k], s.n[k]));
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    r.list2.clear();
    for (const auto &line : ranked)
        r.list2 << line.second;

    if (std::all_of(r.z.begin(), r.z.end(), [kilo](double z) { return kilo > z; })) {
        m_game.dialogs().message(kWon);
        s.raha = whole(s.raha) + 100;
    } else if (Records(m_game).updateTrollingTotal(kilo, s.nimi)) {
        m_game.dialogs().message(kRecord);
    }

    duel(level);

    for (size_t k = 0; k < r.z.size(); ++k)
        s.b[k] = Series::accumulate(s.b[k], r.z[k]);
    s.pisteet = Series::accumulate(s.pisteet, kilo);
}

std::optional<TrollingCompetition::DuelFish> TrollingCompetition::drawDuelFish(int level)
{
    const auto &z = m_game.state.competition.results.z;
    // Only a result above 2 kg can give a fish of 2 kg; without one the draw would never end.
    if (std::none_of(z.begin(), z.end(), [](double kg) { return kg > 2; }))
        return std::nullopt;
    for (int tries = 0; tries < kDuelDraws; ++tries) {
        const int o = m_game.rnd().draw(10, 1);
        const double grams = whole(z[size_t(o - 1)] * 1000 * m_game.rnd().next());
        const int kg = int(whole(grams * 0.001));
        if (kg >= 2)
            return DuelFish{o, grams / 1000, duelSpecies(kg, level)};
    }
    return std::nullopt;
}

QList<Say> TrollingCompetition::biggestLines(double kg, const QString &species, const QString &holder)
{
    // A line of a lone number or name reads the same in every language, apart from how the number
    // is written; the species is the game's word.
    const QString lone = QStringLiteral("%1");
    return {kBiggestTitle, Say(lone).number(kg), species, Say(lone).own(holder)};
}

void TrollingCompetition::duel(int level)
{
    GameState &s = m_game.state;
    QList<Say> &suurin = s.competition.results.suurin;
    suurin.clear();
    const std::optional<DuelFish> theirs = drawDuelFish(level);
    const double mine = s.trolling.isoinTag;
    if (!theirs) {
        // Nobody else landed a fish worth the name: a fish of the player's own takes it.
        if (mine <= 0)
            return;
    } else if (mine == theirs->kg) {
        suurin << kBiggestTie;
        s.raha = whole(s.raha) + 30;
        return;
    } else if (mine < theirs->kg) {
        suurin = biggestLines(theirs->kg, theirs->species, s.n[size_t(theirs->opponent - 1)]);
        return;
    }
    m_game.dialogs().message(kBiggestFish);
    suurin = biggestLines(mine, s.trolling.isoin, s.nimi);
    s.raha = whole(s.raha) + 50;
}

void TrollingCompetition::close()
{
    GameState &s = m_game.state;
    if (s.musicOn)
        m_game.sound().music(QStringLiteral("Blues.it"));
    s.hubVisible = true;
    // The box opened beside the trolling screen goes with it (the shop was closed at the start).
    s.tackleBoxVisible = false;
    s.competition.results.shown = false;
    s.trolling.lista.clear();
    s.trolling.kilo = 0;
    s.trollingVisible = false;
    s.paikka = Ladders::locations()[size_t(m_game.rnd().draw(Ladders::kLocationCount, 1) - 1)];
    Records(m_game).writeOrTell();
    if (s.kisa < 1)
        Series(m_game).endTrollingSeries();
}
