#include "hub/Installation.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "core/Game.h"
#include "hub/SaveGames.h"

#include <algorithm>
#include <array>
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

namespace {
// The index of the line's name in the order they are written, or -1 for a line that names none of
// ours (no "=", or a name of another version).
int nameIndex(const QString &line)
{
    static const QStringList names{kTnt, kPokaali1, kPokaali2, kD0Tag, kList1Tag, kSabotage, kHidas, kLastSave};
    const qsizetype at = line.indexOf(QLatin1Char('='));
    return at < 0 ? -1 : int(names.indexOf(line.left(at).trimmed()));
}

// Puts the value of the line into `k`; false when the line is damaged and gives nothing.
bool take(KeptState &k, const QString &line)
{
    // A control character is no part of a value: "nopeus=4<NUL>…" is a damaged line, not 4.
    if (TextFile::hasControl(line))
        return false;
    const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1);
    switch (nameIndex(line)) {
    case 0:
        if (const auto n = wholeIn(value, 0, Installation::kMostSticks))
            return k.tnt = *n, true;
        return false;
    case 1:
        if (const auto flag = TextFile::parseFlagLine(value))
            return k.pokaali1 = *flag, true;
        return false;
    case 2:
        if (const auto flag = TextFile::parseFlagLine(value))
            return k.pokaali2 = *flag, true;
        return false;
    case 3: {
        bool ok = false;
        const double kg = textToNumber(value, &ok);
        if (ok && kg >= 0 && kg < kMostAmount)
            return k.d0Tag = kg, true;
        return false;
    }
    case 4:
        if (const auto row = wholeIn(value, 0, 10))
            return k.list1Tag = *row, true;
        return false;
    case 5:
        if (const auto flag = TextFile::parseFlagLine(value))
            return k.sabotageAvailable = *flag, true;
        return false;
    case 6:
        if (const auto speed = wholeIn(value, 0, 4))
            return k.hidas = *speed, true;
        return false;
    case 7:
        if (SaveGames::isUsableName(value))
            return k.lastSave = value, true;
        return false;
    }
    return false;
}
} // namespace

KeptState Installation::fromLines(const QStringList &lines)
{
    // The first line of a name that holds a value of its kind gives it; later ones are left as
    // they stand (see merged()).
    KeptState k;
    std::array<bool, 8> found{};
    for (const QString &line : lines) {
        const int at = nameIndex(line);
        if (at >= 0 && !found[size_t(at)])
            found[size_t(at)] = take(k, line);
    }
    return k;
}

QByteArray Installation::merged(const QByteArray &old, const KeptState &read, const KeptState &now)
{
    // The file as it stands, with each value the player changed since it was read put in its
    // place: the first line of its name that held a value, else its first damaged line. Any other
    // line (a damaged value the player has not changed, a name of another version, a line with no
    // name) goes back byte for byte; a value without any line is added at the end.
    const TextFile::Raw before = TextFile::raw(old);
    const QStringList was = toLines(read);
    const QStringList is = toLines(now);
    std::array<qsizetype, 8> target;
    target.fill(-1);
    std::array<bool, 8> valid{};
    for (qsizetype i = 0; i < before.lines.size(); ++i) {
        const QString line = before.text(i);
        const int at = nameIndex(line);
        if (at < 0 || valid[size_t(at)])
            continue;
        KeptState scratch;
        const bool ok = !before.hasUndefined(i) && take(scratch, line);
        if (ok || target[size_t(at)] < 0)
            target[size_t(at)] = i;
        valid[size_t(at)] = ok;
    }
    QList<QByteArray> out;
    for (qsizetype i = 0; i < before.lines.size(); ++i) {
        const auto at = std::find(target.begin(), target.end(), i);
        const size_t name = size_t(at - target.begin());
        if (at == target.end() || was[qsizetype(name)] == is[qsizetype(name)])
            out << before.kept(i);
        else
            out << *TextFile::encodeLine(is[qsizetype(name)]);
    }
    for (size_t name = 0; name < target.size(); ++name) {
        if (target[name] < 0)
            out << *TextFile::encodeLine(is[qsizetype(name)]);
    }
    return TextFile::join(out);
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
    s.keptFile.read = k;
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
    // What is not ours to understand stays as it stands: a damaged value is replaced only once the
    // player changes it.
    const auto old = why == TextFile::ReadError::None ? TextFile::readBytes(path) : std::nullopt;
    const auto fresh = TextFile::encode(toLines(now));
    if (!fresh || !TextFile::writeBytes(path, old ? merged(*old, s.keptFile.read, now) : *fresh))
        return tell(kWriteFailed);
    s.keptFile.read = now;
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
