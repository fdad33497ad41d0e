#include "hub/Hub.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/SoundFile.h"
#include "common/TextFile.h"
#include "core/Rosters.h"
#include "core/Game.h"
#include "hub/About.h"
#include "hub/Installation.h"
#include "hub/Records.h"
#include "hub/Recovery.h"
#include "hub/SaveGames.h"
#include "hub/Settings.h"

const QString Hub::kChampion = QT_TRANSLATE_NOOP("Kuhamo", 
    "Olet todellinen Kuhamo, selvittämällä Atrain kalastuksen maailmanmestaruuden sekä Uistelun "
    "maailmanmestaruuden! Selvittämällä pelin voit kokeilla vaihtaa nimesi tilalle "
    "esim:Valkovaha,Jättilä,Tenavasti,Lumpeiko,Vorsuhan,Siipiveikko,Kuppiloi,ja muita sopivia nimiä "
    "saat Catch a Fish vieheen, jolla voit nostaa järvestä vaikka kunnon kännikalan!!!");

const QString Hub::kSaveFirstTo = QT_TRANSLATE_NOOP("Kuhamo", 
    "Pelitilanne on muuttunut sen jälkeen, kun viimeksi tallensit tai avasit sen. Tallennetaanko se "
    "ensin tiedostoon %1? Ei lopettaa tallentamatta.");
const QString Hub::kSaveFirst = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tätä pelitilannetta ei ole tallennettu. Tallennetaanko se ensin? Kyllä avaa Säädöt, joissa "
    "tallennat Tallenna-napilla; Ei lopettaa tallentamatta.");

namespace {
const QString kQuitQuestion = QT_TRANSLATE_NOOP("Kuhamo", "Pelaaminen ei kiinnosta, oletko varma?");
const QString kQuitTitle = QT_TRANSLATE_NOOP("Kuhamo", "Lopeta Kuhamo");
const QString kMusicOffCaption = QT_TRANSLATE_NOOP("Kuhamo", "Musiikki Päälle");
const QString kMusicOnCaption = QT_TRANSLATE_NOOP("Kuhamo", "Musiikki Pois");
}

bool Hub::musicWanted(const QString &folder)
{
    return SoundFile::musicOn(folder);
}

void Hub::startUp()
{
    GameState &s = m_game.state;
    if (musicWanted(m_game.folder())) {
        m_game.sound().music(QStringLiteral("Blues.it"));
        s.musicOn = true;
    } else {
        s.musicOn = false;
    }
    s.hubVisible = true;
    s.box.wide = false;
    s.sarjaTier = 1;
    s.n = Rosters::village();
    s.d = Rosters::spearLocal();
    Records(m_game).load();
    Installation(m_game).load();
    // Nothing to lose yet: the new game is what quitting compares with.
    SaveGames(m_game).markSaved(QString());
    // A career the last run left behind is offered before anything else is kept.
    Recovery(m_game).start();
}

void Hub::pressShop()
{
    GameState &s = m_game.state;
    s.shown(HubPanel::Shop) = true;
    s.shown(HubPanel::Settings) = false;
    s.tackleBoxVisible = true;
}

void Hub::pressTables()
{
    GameState &s = m_game.state;
    s.shown(HubPanel::Shop) = false;
    if (Settings(m_game).playful())
        s.pisteet = whole(s.pisteet) + 100;
    s.shown(HubPanel::Tables) = !s.shown(HubPanel::Tables);
    // A series' final standings, kept at its end, are put away: the panel opens on the running one.
    s.competition.seriesEnd.shown = false;
    // The panel always opens on the trolling table.
    if (s.shown(HubPanel::Tables))
        s.competition.standings.spearTable = false;
}

void Hub::pressSettings()
{
    GameState &s = m_game.state;
    s.shown(HubPanel::Shop) = false;
    s.shown(HubPanel::Tables) = false;
    s.shown(HubPanel::Settings) = true;
    SaveGames(m_game).refreshList();
}

void Hub::pressRecords()
{
    Records(m_game).open();
}

bool Hub::pressQuit()
{
    if (!m_game.dialogs().ask(kQuitQuestion, kQuitTitle))
        return false;
    if (!saveBeforeQuitting())
        return false;
    m_game.sound().stopMusic();
    // Ended as the player chose: nothing is left to continue.
    Recovery(m_game).clear();
    m_game.dialogs().message(About::credits());
    return true;
}

bool Hub::saveBeforeQuitting()
{
    SaveGames saves(m_game);
    if (!saves.changedSinceSaved())
        return true;
    const QString file = m_game.state.savePanel.savedAs;
    if (!m_game.dialogs().ask(file.isEmpty() ? Say(kSaveFirst) : Say(kSaveFirstTo).own(file), kQuitTitle))
        return true;
    if (!file.isEmpty()) {
        m_game.state.savePanel.saveName = file;
        if (saves.save())
            return true;
    }
    // A new game, or a save that failed and said why: the player picks the name himself.
    pressSettings();
    return false;
}

void Hub::closeSettings()
{
    m_game.state.shown(HubPanel::Settings) = false;
}

QString Hub::musicCaption() const
{
    return m_game.state.musicOn ? kMusicOnCaption : kMusicOffCaption;
}

void Hub::install(Game &game)
{
    // Like the timer it stands for, it looks again until nothing is left to do: closing the spear
    // screen may bring the champion's message at once.
    game.afterRule = [&game] {
        while (Hub(game).watch()) {
        }
        // Once the hub has closed what the action ended: the career as the hub now has it.
        Recovery(game).keep();
    };
}

bool Hub::watch()
{
    GameState &s = m_game.state;
    // Kept before the champion's message opens: what was won is on disk while the player reads.
    Installation(m_game).keep();
    bool changed = false;
    if (s.pokaali1 && s.pokaali2 && s.hubWatch == HubWatch::Idle) {
        // Set first: the message box is modal, and a test or a later action may run the watch
        // again while it is open.
        s.hubWatch = HubWatch::ChampionShown;
        m_game.dialogs().message(kChampion);
        changed = true;
    }
    if (s.hubWatch == HubWatch::CloseSpear && s.spearVisible) {
        s.spearVisible = false;
        s.hubWatch = HubWatch::Idle;
        // The tackle box comes back with the shop the competition left open.
        s.tackleBoxVisible = s.shown(HubPanel::Shop);
        changed = true;
    }
    return changed;
}
