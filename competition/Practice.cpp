/*
 * Runs a practice round by putting the player's game state aside in Game::practiceAside and
 * letting the trolling rules play on the live state, then putting the copy back on leave().
 * running() is true exactly while that copy is held, so start() refuses a second round and leave()
 * does nothing without one. lentGear() reads the copy, since the live state has been filled in.
 * crankRate() and verdict() turn the round's crank count into the message shown after the game is
 * restored.
 */
#include "competition/Practice.h"

#include "common/Ports.h"
#include "common/Say.h"
#include "competition/TrollingCompetition.h"
#include "core/Game.h"
#include "core/Ladders.h"
#include "core/Measured.h"
#include "gear/Catalogue.h"
#include "hub/Phrases.h"
#include "hub/Settings.h"
#include "trolling/TrollingGame.h"

#include <algorithm>
#include <cmath>

namespace {
template <typename Slots>
bool noneIn(const GameState &s, const Slots &which)
{
    // An empty slot list counts as empty, since all_of over nothing is true.
    return std::all_of(which.begin(), which.end(), [&s](Slot slot) { return !s.box.at(slot); });
}

// What a player without gear needs to fish: the starter rig the help's advice buys first.
bool lacksGear(const GameState &s)
{
    // A reel power or line kind of 0 stands for having none. Weights and bait do not decide the
    // loan; they are only lent with it when their slots are empty too.
    return s.siima1Tag == 0 || s.vir == 0 || noneIn(s, kLureSlots);
}

// The starter rig, of which the round gets only what the player lacks.
void lendStarterRig(GameState &s)
{
    if (s.vir == 0)
        s.vir = Catalogue::reelPower(Item::Umpikela);
    if (s.siima1Tag == 0)
        s.siima1Tag = Catalogue::lineKind(Item::Normaalisiima);
    // Lures and weights fill the first two slots of their kind; the bait also gets the uses the
    // catalogue gives it.
    if (noneIn(s, kLureSlots))
        s.box.at(kLureSlots[0]) = s.box.at(kLureSlots[1]) = Item::Vetovaappu;
    if (noneIn(s, kWeightSlots))
        s.box.at(kWeightSlots[0]) = s.box.at(kWeightSlots[1]) = Item::Raskaspaino;
    if (noneIn(s, kBaitSlots)) {
        s.box.at(kBaitSlots[0]) = Item::Punatahna;
        s.box.uses(kBaitSlots[0]) = Catalogue::uses(Item::Punatahna);
    }
}

double tenths(double value)
{
    // Rounds for the message to one decimal, e.g. 3.46 gives 3.5.
    return std::round(value * 10) / 10;
}
} // namespace

bool Practice::running() const
{
    return m_game.practiceAside.has_value();
}

Say Practice::caption(const QString &location)
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "Harjoittelu – %1")).text(location);
}

bool Practice::start(const QString &location)
{
    if (running())
        return false;
    GameState &s = m_game.state;

    // From here on the rules play on a copy; the player's game waits untouched.
    m_game.practiceAside = s;
    if (lacksGear(s))
        lendStarterRig(s);
    if (s.musicOn)
        m_game.sound().music(QStringLiteral("Kalassa.it"));
    s.box.emptying = false;
    s.shown(HubPanel::Tables) = false;
    s.shown(HubPanel::Shop) = false;
    Phrases(m_game).load();
    s.hubVisible = false;
    s.tackleBoxVisible = false;
    s.paikka = Ladders::isLocation(location) ? location : Ladders::locations()[0];
    TrollingGame(m_game).prepareScene();
    s.trolling.practice = true;
    // The count starts from zero, so the verdict covers only this round.
    s.trolling.cranks = CrankCount();
    s.trolling.caption = caption(s.paikka);
    return true;
}

bool Practice::lentGear() const
{
    // The live state already holds the lent rig, so only the copy can still show what was missing.
    return running() && lacksGear(*m_game.practiceAside);
}

double Practice::crankRate(const TrollingState &trolling)
{
    const CrankCount &c = trolling.cranks;
    // With kFewestCranks at 10, nine cranks give 0 and so no verdict.
    if (c.cranks < kFewestCranks)
        return 0;
    // Several cranks within one tick still took some time.
    const double seconds = std::max(c.ticks, 1) * std::max(trolling.animationIntervalMs, 1) / 1000.0;
    // Example: 30 cranks over 50 ticks at 40 ms make 2 seconds, a rate of 15.
    return c.cranks / seconds;
}

std::optional<Say> Practice::verdict(const TrollingState &trolling)
{
    const double rate = crankRate(trolling);
    if (rate <= 0)
        return std::nullopt;
    const Measured::Fit fit = Measured::suitedPace(rate);
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "Kelasit noin %1 kertaa sekunnissa. Sille tahdille sopii nopeus %2: noin %3 "
                                           "kertaa sekunnissa kelaava aloittelija sai sillä keskimäärin %4 kg kisassa. "
                                           "Nopeuden voi vaihtaa Säädöt-paneelista."))
        .number(tenths(rate))
        .text(Settings::speedName(fit.hidas))
        .number(tenths(fit.keysPerSecond))
        .number(tenths(fit.kgPerCompetition));
}

void Practice::leave()
{
    if (!running())
        return;
    // Read before the state is replaced, because the player's own state does not hold this round's
    // cranks.
    const std::optional<Say> told = verdict(m_game.state.trolling);
    GameState own = std::move(*m_game.practiceAside);
    m_game.practiceAside.reset();
    m_game.state = std::move(own);
    if (m_game.state.musicOn)
        m_game.sound().music(QStringLiteral("Blues.it"));
    if (told)
        m_game.dialogs().message(*told);
}
