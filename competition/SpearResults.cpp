#include "competition/Spear.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "competition/Series.h"
#include "core/Game.h"
#include "hub/Records.h"

#include <algorithm>

// The end of a competition: the prize, the rivals' catches, the win, the record and the series'
// totals; the results panel and its closing, which may end the series.

const QString SpearGame::kWin = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Sait suurimman kalasaaliin, Voitit kisan!! 50 mk"));
const QString SpearGame::kRecord = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Rikoit kilomäärä ennätyksen atraimella!!"));
const QString SpearGame::kResultsTitle = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Kisan Lopputulokset"));

namespace {
constexpr int kResultsClock = 200;
constexpr double kMarkPerKg = 3;
constexpr double kWinBonus = 50;
} // namespace

void SpearGame::end()
{
    GameState &s = m_game.state;
    SpearState &sp = s.spear;
    sp.timersRunning = false;
    sp.over = true;
    sp.saalis.clear();
    sp.saalisVisible = false;

    const double grams = sp.kilo;
    const double prize = grams * 0.001 * kMarkPerKg;
    // Divided, not multiplied by 0.001: the kilograms are then the same number as the text "1,204"
    // read back from the records file, so comparing them compares grams.
    sp.kilo = grams / 1000.0;
    // The message names what is paid: the whole markkas of the prize.
    const double paid = whole(prize);
    m_game.dialogs().message(Say(QT_TRANSLATE_NOOP("Kuhamo", "Kisan voittosumma : %1 Mk")).number(paid));
    s.raha = whole(s.raha) + paid;

    sp.aika = kResultsClock;
    sp.resultsVisible = true;

    sp.z = Series(m_game).drawSpearResults(Series(m_game).spearLevel());

    if (std::all_of(sp.z.begin(), sp.z.end(), [&](double z) { return sp.kilo > z; })) {
        m_game.dialogs().message(kWin);
        s.raha += kWinBonus;
    }
    if (Records(m_game).updateSpearTotal(sp.kilo, s.nimi))
        m_game.dialogs().message(kRecord);

    sp.list2.clear();
    sp.list2 << Series::resultLine(sp.kilo, s.nimi);
    for (size_t k = 0; k < 10; ++k)
        sp.list2 << Series::resultLine(sp.z[k], s.d[k]);

    for (size_t k = 0; k < 10; ++k)
        s.dTag[k] = Series::accumulate(s.dTag[k], sp.z[k]);
    s.d0Tag = Series::accumulate(s.d0Tag, sp.kilo);
}

void SpearGame::closeResults()
{
    GameState &s = m_game.state;
    if (!s.spear.resultsVisible)
        return;
    s.spear.resultsVisible = false;
    s.kisa2 -= 1;
    s.hubVisible = true;
    s.hubWatch = HubWatch::CloseSpear;
    Records(m_game).writeOrTell();
    if (s.kisa2 < 1)
        Series(m_game).endSpearSeries();
}
