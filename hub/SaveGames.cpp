#include "hub/SaveGames.h"

#include "common/GameFolder.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "core/Game.h"

#include <QDir>
#include <algorithm>

// The save panel's actions: the name box, the file list and its preview, "Tallenna" and "Avaa",
// and whether the game has changed since it was last saved. The file's lines are SaveFile.cpp's.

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

// Names are used as typed, with no extension added, but they never reach outside the game
// folder: "../x.kuh" is short enough for the length rule, so separators and dots are tested too.
// A control character, or a bidirectional mark that shows the name other than it is, is refused
// with them.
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

void SaveGames::markSaved(const QString &name)
{
    panel().savedImage = toLines();
    panel().savedAs = name;
}

bool SaveGames::changedSinceSaved() const
{
    return toLines() != panel().savedImage;
}
