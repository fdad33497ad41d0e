/*
 * Carries out the settings panel's actions on the shared game state: the name, sound, fish limit,
 * music, speed, and the info and phrase buttons. Setting a name runs the hidden names once, which
 * change the state or show a message, while the const testers at the end read the current name on
 * each call, so their effects last only while the name holds. The figure names go through
 * changeFigure, which keeps the angler's scale between kFigureMin and kFigureMax. The music choice
 * is written through SoundFile, and each outcome other than a written file shows its own message.
 */
#include "hub/Settings.h"

#include "common/Ports.h"
#include "common/SoundFile.h"
#include "common/TextFile.h"
#include "core/Game.h"
#include "hub/About.h"
#include "hub/Phrases.h"

#include <algorithm>
#include <initializer_list>

const QString Settings::kSoundWarning = QT_TRANSLATE_NOOP("Kuhamo", 
    "Huom!!! Kuhamo soittaa äänet mk-ohjelmalla, joka on asennettu kuhamon viereen. Jos ääniä ei "
    "kuulu tai peli sammuu kesken, poista seuraavalla kerralla äänet...");

const QString Settings::kMusicNotKept = QT_TRANSLATE_NOOP("Kuhamo", 
    "Musiikin valintaa ei voitu tallentaa tiedostoon Sound.dat: se on voimassa vain tämän pelin ajan.");

const QString Settings::kMusicLeftAlone = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedosto Sound.dat jätettiin ennalleen: %1. Musiikin valinta on voimassa vain tämän pelin "
    "ajan; siirrä tai poista tiedosto, niin valinta tallentuu, kun seuraavan kerran painat "
    "musiikkinappia.");

namespace {
const QString kIsALink = QT_TRANSLATE_NOOP("Kuhamo", 
    "se on linkki, eikä peli kirjoita linkin läpi eikä sen tilalle");
}

const QString Settings::kSpeedTooltip = QT_TRANSLATE_NOOP("Kuhamo", 
    "Sairaan Hidas,Hidas,Normaali,Nopea,Sairaan Nopee! (Tehty Hitaille ja nopeille koneille säädöksi.)");

namespace {
const QString kCigarettes = QT_TRANSLATE_NOOP("Kuhamo", "Ikuiset nortit valittuna, Savurenkaat on aina savurenkaat");
const QString kWater = QT_TRANSLATE_NOOP("Kuhamo", "Ja niin hän kävelee nokian kumisaappailla vetten päällä");
const QString kStrong = QT_TRANSLATE_NOOP("Kuhamo", "Heitto ja kelaus vahvistettu Jaloviinan voimalla");
const QString kBat = QT_TRANSLATE_NOOP("Kuhamo", "Lepakko uistin valittuna");
const QString kGiant = QT_TRANSLATE_NOOP("Kuhamo", "Kasvuhormoonit käytettynä");
const QString kSmall = QT_TRANSLATE_NOOP("Kuhamo", "Pikku Kuhamo käytössä");

// Compares exactly, case included, against each literal decoded as UTF-8; an empty list gives
// false.
bool isOneOf(const QString &name, std::initializer_list<const char *> names)
{
    for (const char *n : names) {
        if (name == QString::fromUtf8(n))
            return true;
    }
    return false;
}
} // namespace

void Settings::setName(const QString &name)
{
    GameState &s = m_game.state;
    // Returning here means that putting in the same name again gives no second money or figure
    // step.
    if (name == s.nimi)
        return;
    s.nimi = name;
    hiddenNames();
}

void Settings::hiddenNames()
{
    GameState &s = m_game.state;
    const QString &name = s.nimi;
    Dialogs &dialogs = m_game.dialogs();
    // Tested top to bottom; a name belongs to one row only.
    if (name == QLatin1String("Vorsuhan")) {
        s.rajaEnabled = true;
        s.shown(HubPanel::Shop) = true;
        s.sale(Item::Kingfisher) = true;
        s.sale(Item::Catchafish) = true;
    } else if (name == QLatin1String("Pontelo")) {
        s.rajaEnabled = true;
    } else if (isOneOf(name, {"Kuppiloi", "Hirvelä"})) {
        // The money is set to 10000, not added, so whatever the player had is replaced.
        s.raha = 10000;
    } else if (isOneOf(name, {"Savurenkaat", "Tuhkakuppia"})) {
        dialogs.message(kCigarettes);
    } else if (name == QLatin1String("Lumpeiko")) {
        dialogs.message(kWater);
    } else if (isOneOf(name, {"Valkovaha", "Rautasuli"})) {
        dialogs.message(kStrong);
    } else if (name == QLatin1String("Siipiveikko")) {
        dialogs.message(kBat);
        s.trolling.batLure = true;
    } else if (isOneOf(name, {"Jättilä", "Mahtavuus"})) {
        // At the size limit the name changes nothing, and no message promises a change.
        if (changeFigure(1.4, -300, -450))
            dialogs.message(kGiant);
    } else if (isOneOf(name, {"Nappulasi", "Tenavasti"})) {
        // Shrinking uses the same limit check as growing; the offsets move the opposite way so the
        // feet stay in place.
        if (changeFigure(0.6, 300, 470))
            dialogs.message(kSmall);
    }
}

bool Settings::changeFigure(double factor, int dx, int dy)
{
    TrollingState &t = m_game.state.trolling;
    // Example: from 1.0, two giant names give 1.4 and then 1.96; a third would give 2.744, which
    // is past kFigureMax, so nothing changes. One giant name and then one small name give 1.4 ×
    // 0.6 = 0.84.
    const double scale = t.figureScale * factor;
    // Past the limits the angler would fill the boat or vanish; the name then leaves him as he is,
    // place included, so his feet stay where the last allowed change put them.
    constexpr double slack = 1e-9;
    // The slack lets a product such as 1.4 × 1.4, which may land a hair above 1.96 in floating
    // point, still count as the limit itself.
    if (scale > kFigureMax + slack || scale < kFigureMin - slack)
        return false;
    t.figureScale = scale;
    t.figureOffsetX += dx;
    t.figureOffsetY += dy;
    return true;
}

void Settings::toggleSound()
{
    m_game.state.aanet = !m_game.state.aanet;
    m_game.dialogs().message(kSoundWarning);
}

void Settings::toggleLimit()
{
    GameState &s = m_game.state;
    // The limit can only change after a hidden name has enabled it; any nonzero value becomes 0,
    // and 0 becomes 1.
    if (s.rajaEnabled)
        s.rajaValue = s.rajaValue ? 0 : 1;
}

void Settings::pressMusic()
{
    GameState &s = m_game.state;
    // The state and the music change before the write, so the choice holds for this run even when
    // writing fails.
    if (s.musicOn) {
        s.musicOn = false;
        m_game.sound().stopMusic();
    } else {
        s.musicOn = true;
        m_game.sound().music(QStringLiteral("Blues.it"));
    }
    // Kept for the next start in the settings tool's file, through the tool's own writer, so the
    // choice and the tool agree. Without a folder there is nothing to keep it in.
    if (m_game.folder().isEmpty())
        return;
    TextFile::ReadError why = TextFile::ReadError::None;
    // LeftAlone fills %1 with TextFile's reason, Link fills it with kIsALink, and Failed shows
    // kMusicNotKept.
    switch (SoundFile::write(m_game.folder(), s.musicOn, &why)) {
    case SoundFile::WriteResult::Written:
        break;
    case SoundFile::WriteResult::LeftAlone:
        m_game.dialogs().message(Say(kMusicLeftAlone).text(TextFile::leftAloneReason(why)));
        break;
    case SoundFile::WriteResult::Link:
        m_game.dialogs().message(Say(kMusicLeftAlone).text(kIsALink));
        break;
    case SoundFile::WriteResult::Failed:
        m_game.dialogs().message(kMusicNotKept);
        break;
    }
}

void Settings::setSpeed(int hidas)
{
    // Example: 7 is held at 4 and -2 at 0.
    m_game.state.hidas = std::clamp(hidas, 0, 4);
}

QString Settings::speedName(int hidas)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("Kuhamo", "Etana"), QT_TRANSLATE_NOOP("Kuhamo", "Hidas"),
                                         QT_TRANSLATE_NOOP("Kuhamo", "Normaali"), QT_TRANSLATE_NOOP("Kuhamo", "Nopea"),
                                         QT_TRANSLATE_NOOP("Kuhamo", "Turbo!")};
    // The same clamp keeps the index inside the five names: speedName(9) gives "Turbo!".
    return QString::fromUtf8(names[std::clamp(hidas, 0, 4)]);
}

void Settings::showInfo()
{
    m_game.dialogs().message(About::credits());
}

void Settings::openPhrases()
{
    Phrases(m_game).open();
}

bool Settings::eternalCigarettes() const
{
    // Read anew on each call, so renaming the player ends the effect at once.
    return isOneOf(m_game.state.nimi, {"Savurenkaat", "Tuhkakuppia"});
}

bool Settings::walksOnWater() const
{
    return m_game.state.nimi == QLatin1String("Lumpeiko");
}

bool Settings::strongArms() const
{
    return isOneOf(m_game.state.nimi, {"Valkovaha", "Rautasuli"});
}

bool Settings::playful() const
{
    // This name has no row in hiddenNames: it does nothing when set and is only tested here.
    return isOneOf(m_game.state.nimi, {"Leikkisä"});
}
