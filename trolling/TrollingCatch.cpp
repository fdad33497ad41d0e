/*
 * Turns a landed catch into game state: a fish class gets its species and a drawn weight, which go
 * onto the catch list, into the running kilo total, into the competition's biggest fish and, where
 * the class has a record row, into the species record. A briefcase class pays money instead of
 * weighing anything.
 */
#include "trolling/TrollingGame.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "core/Game.h"
#include "hub/Records.h"


// A fish landed: its species and weight, the catch list, the competition's biggest fish and the
// species record; a briefcase pays instead.

const QString TrollingGame::kEmptyBriefcase = QString::fromUtf8(QT_TRANSLATE_NOOP("Kuhamo", "Salkku oli tyhjä......"));

Say TrollingGame::briefcaseMoney(int mk)
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "Löysit salkusta %1 mk Rahaa!!")).number(mk);
}

Say TrollingGame::catchLine(const QString &species, double grams)
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "%1 - %2g")).text(species).number(grams);
}


void TrollingGame::recordCatch()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    Rnd &rnd = m_game.rnd();

    t.listaVisible = true;
    t.landingSpecies.clear();
    t.voima = 0;

    if (t.fishClass == TrollingState::kBriefcase) {
        t.landingSpecies = QString::fromUtf8(fishClass(TrollingState::kBriefcase)->species);
        t.voima = 0;
        static const int kMoney[] = {50, 100, 200, 300, 500};
        // A draw of 5 or less picks kMoney[m - 1], so a 3 pays 200 mk; any higher draw finds the
        // briefcase empty.
        const int m = rnd.draw(6, 1);
        if (m <= 5) {
            m_game.dialogs().message(briefcaseMoney(kMoney[m - 1]));
            s.raha = whole(s.raha) + kMoney[m - 1];
        } else {
            m_game.dialogs().message(kEmptyBriefcase);
        }
    } else if (const FishClass *fc = fishClass(t.fishClass)) {
        t.landingSpecies = QString::fromUtf8(fc->species);
        t.voima = fc->baseGrams + rnd.draw(fc->spanGrams, 0);
    }

    // A class that fishClass doesn't know leaves the species empty, so nothing is listed or
    // recorded.
    if (t.landingSpecies.isEmpty())
        return;
    t.lista << catchLine(t.landingSpecies, t.voima);
    t.kilo = whole(t.kilo) + whole(t.voima);

    // Weights are kept in grams, but the biggest fish and the records compare kilograms: 1530 g
    // becomes 1.53.
    const double kg = t.voima / 1000.0;
    if (t.isoinTag < kg) {
        t.isoin = t.landingSpecies;
        t.isoinTag = kg;
    }
    const FishClass *fc = fishClass(t.fishClass);
    if (fc && fc->recordRow >= 0)
        Records(m_game).updateSpecies(fc->recordRow, kg, s.nimi);
}
