#include "competition/Practice.h"

#include "common/Ports.h"
#include "common/Say.h"
#include "competition/TrollingCompetition.h"
#include "core/Game.h"
#include "core/Ladders.h"
#include "hub/Phrases.h"
#include "trolling/TrollingGame.h"

#include <algorithm>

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
    // Without these the round could not be played; the player hears why as at a competition.
    const auto refuse = [this](const QString &why) {
        m_game.dialogs().message(why);
        return false;
    };
    if (s.siima1Tag == 0)
        return refuse(TrollingCompetition::kNoLine);
    if (s.vir == 0)
        return refuse(TrollingCompetition::kNoReel);
    if (std::all_of(kLureSlots.begin(), kLureSlots.end(), [&s](Slot slot) { return !s.box.at(slot); }))
        return refuse(TrollingCompetition::kNoLures);

    // From here on the rules play on a copy; the player's game waits untouched.
    m_game.practiceAside = s;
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
    s.trolling.caption = caption(s.paikka);
    return true;
}

void Practice::leave()
{
    if (!running())
        return;
    GameState own = std::move(*m_game.practiceAside);
    m_game.practiceAside.reset();
    m_game.state = std::move(own);
    if (m_game.state.musicOn)
        m_game.sound().music(QStringLiteral("Blues.it"));
}
