#include "hub/Installation.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "core/Game.h"
#include "hub/SaveGames.h"

#include <optional>

const QString Installation::kFileName = QStringLiteral("Tallessa.dat");
const QString Installation::kLeftAlone = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedosto Tallessa.dat jätettiin ennalleen: %1. Dynamiitit, pokaalit, atraimen saalis, "
    "sabotaasi, nopeus ja viimeisin tallennus alkavat nyt kuin ensimmäisellä kerralla, eikä niitä "
    "tallenneta sen päälle. Siirrä tai poista tiedosto, niin ne tallentuvat taas seuraavan "
    "muutoksen jälkeen.");
const QString Installation::kWriteFailed = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedostoon Tallessa.dat ei voitu tallentaa: kansioon ei voi kirjoittaa tai levy on täynnä. "
    "Aiempi tiedosto jäi ennalleen. Dynamiitit, pokaalit, nopeus ja muut ovat yhä tallessa "
    "pelissä, ja ne yritetään tallentaa uudelleen seuraavan muutoksen jälkeen.");

namespace {
// The names of the lines, in the order they are written.
const QString kTnt = QStringLiteral("dynamiitti");
const QString kPokaali1 = QStringLiteral("pokaali1");
const QString kPokaali2 = QStringLiteral("pokaali2");
const QString kD0Tag = QStringLiteral("atrainsaalis");
const QString kList1Tag = QStringLiteral("sabotoitava");
const QString kSabotage = QStringLiteral("sabotaasivapaa");
const QString kHidas = QStringLiteral("nopeus");
const QString kLastSave = QStringLiteral("tallennus");

using TextFile::wholeIn;
} // namespace

QStringList Installation::toLines(const KeptState &k)
{
    const auto line = [](const QString &name, const QString &value) { return name + QLatin1Char('=') + value; };
    return {line(kTnt, QString::number(k.tnt)),
            line(kPokaali1, TextFile::flagLine(k.pokaali1)),
            line(kPokaali2, TextFile::flagLine(k.pokaali2)),
            line(kD0Tag, numberToText(k.d0Tag)),
            line(kList1Tag, QString::number(k.list1Tag)),
            line(kSabotage, TextFile::flagLine(k.sabotageAvailable)),
            line(kHidas, QString::number(k.hidas)),
            line(kLastSave, k.lastSave)};
}

KeptState Installation::fromLines(const QStringList &lines)
{
    KeptState k;
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(QLatin1Char('='));
        // A control character is no part of a value: "nopeus=4<NUL>…" is a damaged line, not 4.
        if (at < 0 || TextFile::hasControl(line))
            continue;
        const QString name = line.left(at).trimmed();
        const QString value = line.mid(at + 1);
        if (name == kTnt) {
            if (const auto n = wholeIn(value, 0, kMostSticks))
                k.tnt = *n;
        } else if (name == kPokaali1) {
            if (const auto flag = TextFile::parseFlagLine(value))
                k.pokaali1 = *flag;
        } else if (name == kPokaali2) {
            if (const auto flag = TextFile::parseFlagLine(value))
                k.pokaali2 = *flag;
        } else if (name == kD0Tag) {
            bool ok = false;
            const double kg = textToNumber(value, &ok);
            if (ok && kg >= 0 && kg < kMostAmount)
                k.d0Tag = kg;
        } else if (name == kList1Tag) {
            if (const auto row = wholeIn(value, 0, 10))
                k.list1Tag = *row;
        } else if (name == kSabotage) {
            if (const auto flag = TextFile::parseFlagLine(value))
                k.sabotageAvailable = *flag;
        } else if (name == kHidas) {
            if (const auto speed = wholeIn(value, 0, 4))
                k.hidas = *speed;
        } else if (name == kLastSave) {
            if (SaveGames::isUsableName(value))
                k.lastSave = value;
        }
    }
    return k;
}

KeptState Installation::current() const
{
    const GameState &s = m_game.state;
    KeptState k;
    k.tnt = s.tntTag;
    k.pokaali1 = s.pokaali1;
    k.pokaali2 = s.pokaali2;
    k.d0Tag = s.d0Tag;
    k.list1Tag = s.list1Tag;
    k.sabotageAvailable = s.sabotageAvailable;
    k.hidas = s.hidas;
    // A name this file cannot hold would stop every later write of it: the one before stays.
    k.lastSave = SaveGames::isUsableName(s.savePanel.lastUsed) ? s.savePanel.lastUsed : s.kept.lastSave;
    return k;
}

void Installation::load()
{
    GameState &s = m_game.state;
    TextFile::ReadError why = TextFile::ReadError::None;
    const auto lines = TextFile::readStrict(TextFile::pathIn(m_game.folder(), kFileName), &why);
    const KeptState k = lines ? fromLines(*lines) : KeptState();
    // A file that is there but was not read holds what the player earned: it is never written
    // over by the first-start values that stand in for it.
    s.keptFile = KeptFileState();
    if (!lines && why != TextFile::ReadError::Missing) {
        s.keptFile.leftAlone = true;
        tell(Say(kLeftAlone).text(TextFile::leftAloneReason(why)));
    }
    s.tntTag = k.tnt;
    s.pokaali1 = k.pokaali1;
    s.pokaali2 = k.pokaali2;
    // Both trophies were won in an earlier run, which showed the champion's message then.
    if (s.pokaali1 && s.pokaali2 && s.hubWatch == HubWatch::Idle)
        s.hubWatch = HubWatch::ChampionShown;
    s.d0Tag = k.d0Tag;
    s.list1Tag = k.list1Tag;
    s.sabotageAvailable = k.sabotageAvailable;
    s.hidas = k.hidas;
    s.savePanel.lastUsed = k.lastSave;
    if (!k.lastSave.isEmpty())
        s.savePanel.saveName = k.lastSave;
    s.kept = current();
}

void Installation::keep()
{
    // Without a folder there is no installation (a relative path would write where we stand).
    if (m_game.folder().isEmpty())
        return;
    GameState &s = m_game.state;
    const KeptState now = current();
    if (now == s.kept)
        return;
    s.kept = now;
    const QString path = TextFile::pathIn(m_game.folder(), kFileName);
    // Whatever stands under the name now and cannot be read is not ours to replace: the file
    // left alone at the start until the player moves it away, and anything put there since.
    TextFile::ReadError why = TextFile::ReadError::None;
    TextFile::readStrict(path, &why);
    if (why == TextFile::ReadError::Missing)
        s.keptFile.leftAlone = false;
    else if (why != TextFile::ReadError::None)
        return tell(Say(kLeftAlone).text(TextFile::leftAloneReason(why)));
    else if (s.keptFile.leftAlone)
        return;
    if (!TextFile::write(path, toLines(now)))
        return tell(kWriteFailed);
    s.keptFile.told.clear();
}

void Installation::tell(const Say &text)
{
    // Known by its Finnish text: the same trouble in another language is still the same.
    QString &told = m_game.state.keptFile.told;
    if (told == text.finnish())
        return;
    told = text.finnish();
    m_game.dialogs().message(text);
}
