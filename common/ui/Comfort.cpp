#include "common/ui/Comfort.h"

#include "common/TextFile.h"

#include <QDir>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Comfort {

const QString kLeftAlone = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedosto Kuhamo.ini jätettiin ennalleen: %1. Ikkunoiden koko ja nähdyt näppäinohjeet alkavat "
    "kuin ensimmäisellä kerralla, eikä niitä tallenneta sen päälle. Siirrä tai poista tiedosto, "
    "niin valinnat tallentuvat taas seuraavan muutoksen jälkeen.");
const QString kWriteFailed = QT_TRANSLATE_NOOP("Kuhamo", 
    "Tiedostoon Kuhamo.ini ei voitu tallentaa: kansioon ei voi kirjoittaa tai levy on täynnä. "
    "Aiempi tiedosto jäi ennalleen. Ikkunoiden koko ja nähdyt näppäinohjeet pysyvät tämän "
    "pelikerran, ja ne yritetään tallentaa uudelleen seuraavan muutoksen jälkeen.");

namespace {
struct State
{
    QString path;                  // empty: no folder, nothing kept
    QMap<QString, QString> values; // "group/key" → value as written
    QByteArray bytes;              // the file as last read or written
    QMap<QString, QString> read;   // its values then: a value still equal is not the player's change
    bool leftAlone = false;        // there at the start, not read: not written over while there
    Say pending;                   // a trouble found before there was anyone to tell
    Say told;                      // the trouble told last
    std::function<void(const Say &)> teller;
};

State &state()
{
    static State s;
    return s;
}

void tell(const Say &text)
{
    State &s = state();
    if (s.told == text || s.pending == text)
        return;
    if (!s.teller) {
        s.pending = text;
        return;
    }
    s.told = text;
    s.teller(text);
}

TextFile::ReadError look(const QString &path, QMap<QString, QString> *values = nullptr)
{
    TextFile::ReadError why = TextFile::ReadError::None;
    const auto bytes = TextFile::readBytes(path, &why);
    if (!bytes)
        return why;
    // Our files are ASCII; what QSettings once wrote is UTF-8. Anything else is broken bytes.
    const auto text = TextFile::decodeUtf8(*bytes);
    if (!text)
        return TextFile::ReadError::BadEncoding;
    if (values) {
        *values = parse(*text);
        state().bytes = *bytes;
    }
    return TextFile::ReadError::None;
}

void write()
{
    State &s = state();
    if (s.path.isEmpty())
        return;
    // Whatever stands under the name now and cannot be read is not ours to replace: the file left
    // alone at the start until the player moves it away, and anything put there since.
    const TextFile::ReadError why = look(s.path);
    if (why == TextFile::ReadError::Missing)
        s.leftAlone = false;
    else if (why != TextFile::ReadError::None)
        return tell(Say(kLeftAlone).text(TextFile::leftAloneReason(why)));
    else if (s.leftAlone)
        return;
    // A temporary file renamed over the name: a kill leaves the old file whole, and the next start
    // removes the temporary one (GameFolder::removeLeftovers). No lock file is needed for that.
    const QByteArray bytes = merged(s.bytes, s.read, s.values);
    if (!TextFile::writeBytes(s.path, bytes))
        return tell(kWriteFailed);
    s.bytes = bytes;
    s.read = s.values;
    s.told = Say();
}
} // namespace

void setFolder(const QString &folder)
{
    State &s = state();
    s.values.clear();
    s.bytes.clear();
    s.leftAlone = false;
    s.pending = Say();
    s.told = Say();
    s.path = folder.isEmpty() ? QString() : TextFile::pathIn(folder, kFileName);
    if (s.path.isEmpty())
        return;
    const TextFile::ReadError why = look(s.path, &s.values);
    s.read = s.values;
    if (why != TextFile::ReadError::None && why != TextFile::ReadError::Missing) {
        s.leftAlone = true;
        tell(Say(kLeftAlone).text(TextFile::leftAloneReason(why)));
    }
}

bool active()
{
    return !state().path.isEmpty();
}

void setTeller(std::function<void(const Say &)> teller)
{
    State &s = state();
    s.teller = std::move(teller);
    if (s.teller && !s.pending.isEmpty()) {
        const Say waiting = s.pending;
        s.pending = Say();
        tell(waiting);
    }
}

bool flag(const QString &key, bool fallback)
{
    const QString value = state().values.value(key);
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    return fallback;
}

std::optional<double> number(const QString &key)
{
    static const QRegularExpression plain(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})?$"));
    const QString value = state().values.value(key);
    if (!plain.match(value).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double n = value.toDouble(&ok);
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

std::optional<QString> word(const QString &key)
{
    static const QRegularExpression letters(QStringLiteral("^[a-z]{1,16}$"));
    const QString value = state().values.value(key);
    if (!letters.match(value).hasMatch())
        return std::nullopt;
    return value;
}

void setWord(const QString &key, const QString &value)
{
    static const QRegularExpression letters(QStringLiteral("^[a-z]{1,16}$"));
    State &s = state();
    if (!active() || !letters.match(value).hasMatch() || s.values.value(key) == value)
        return;
    s.values.insert(key, value);
    write();
}

void setFlag(const QString &key, bool value)
{
    const QString text = value ? QStringLiteral("true") : QStringLiteral("false");
    State &s = state();
    if (!active() || s.values.value(key) == text)
        return;
    s.values.insert(key, text);
    write();
}

void setNumber(const QString &key, double value)
{
    State &s = state();
    if (!active() || !std::isfinite(value) || value < 0)
        return;
    const QString text = QString::number(value, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    if (s.values.value(key) == text)
        return;
    s.values.insert(key, text);
    write();
}

void remove(const QString &key)
{
    State &s = state();
    if (!active() || !s.values.contains(key))
        return;
    s.values.remove(key);
    write();
}

namespace {
// What one line of the file is, read in the order of the file: a choice ("group/key" with its
// value), or nothing of ours. `group` follows the "[group]" lines.
struct Line
{
    QString key; // empty: not a choice
    QString value;
    bool groupLine = false; // a "[group]" line we can name
};

Line scan(QString line, QString &group)
{
    static const QRegularExpression groupLine(QStringLiteral("^\\[([A-Za-z0-9_]+)\\]$"));
    static const QRegularExpression keyLine(QStringLiteral("^([A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)*)=(.*)$"));
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // A control character anywhere (a NUL cutting off the rest) makes the line no choice.
    if (TextFile::hasControl(line))
        return {};
    if (const auto g = groupLine.match(line); g.hasMatch()) {
        group = g.captured(1);
        return {QString(), QString(), true};
    }
    if (line.startsWith(QLatin1Char('[')))
        group.clear(); // a group we cannot name: its lines are no choices of ours
    const auto k = keyLine.match(line);
    if (group.isEmpty() || !k.hasMatch())
        return {};
    return {group + QLatin1Char('/') + k.captured(1), k.captured(2), false};
}
} // namespace

QMap<QString, QString> parse(const QString &text)
{
    QMap<QString, QString> values;
    QString group;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const Line l = scan(line, group);
        if (!l.key.isEmpty())
            values.insert(l.key, l.value);
    }
    return values;
}

QByteArray merged(const QByteArray &old, const QMap<QString, QString> &read, const QMap<QString, QString> &values)
{
    // The file as it stands, line for line and byte for byte, with the choices changed since it was
    // read put in place: a choice in the line that gave it (the last of its key), a forgotten one
    // taken out, a new one at the end of its group or in a group of its own at the end. Lines that
    // are no choices of ours (damaged, of another version, comments) stay where they are.
    QList<QByteArray> lines = old.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList keys;
    QStringList groups;
    QString group;
    for (const QByteArray &raw : lines) {
        const auto text = TextFile::decodeUtf8(raw);
        const Line l = text ? scan(*text, group) : Line{};
        keys << l.key;
        groups << (raw.trimmed().isEmpty() ? QString() : group); // where the group's section ends
    }
    // New lines end as the file's do (an editor's CR LF stays CR LF).
    const QByteArray cr = !lines.isEmpty() && lines.first().endsWith('\r') ? QByteArray("\r") : QByteArray();
    QList<QByteArray> out;
    QMap<QString, qsizetype> groupEnd; // group → index in `out` after its last line
    QSet<QString> placed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &key = keys.at(i);
        const bool last = !key.isEmpty() && keys.lastIndexOf(key) == i;
        if (!key.isEmpty() && !values.contains(key))
            continue; // forgotten: every line of it, or an earlier one would count again
        if (last && values.value(key) != read.value(key, QString()) ) {
            out << key.section(QLatin1Char('/'), 1).toUtf8() + '=' + values.value(key).toUtf8() + cr;
        } else {
            out << lines.at(i);
        }
        if (last)
            placed.insert(key);
        if (!groups.at(i).isEmpty())
            groupEnd[groups.at(i)] = out.size();
    }
    // New choices: grouped, each group after its own last line or, new, at the end.
    QMap<QString, QList<QByteArray>> added;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!placed.contains(it.key()))
            added[it.key().section(QLatin1Char('/'), 0, 0)] << it.key().section(QLatin1Char('/'), 1).toUtf8() + '=' + it.value().toUtf8() + cr;
    }
    QList<QByteArray> tail;
    // From the last place in the file backwards, so earlier places stay where they were.
    QList<std::pair<qsizetype, QString>> into;
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        if (groupEnd.contains(it.key())) {
            into.append({groupEnd.value(it.key()), it.key()});
        } else {
            if (!out.isEmpty() || !tail.isEmpty())
                tail << cr;
            tail << '[' + it.key().toUtf8() + ']' + cr;
            tail << it.value();
        }
    }
    std::sort(into.begin(), into.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[at, name] : into) {
        const QList<QByteArray> &more = added.value(name);
        for (qsizetype j = more.size() - 1; j >= 0; --j)
            out.insert(at, more.at(j));
    }
    out << tail;
    QByteArray bytes;
    for (const QByteArray &line : out)
        bytes += line + '\n';
    return bytes;
}

QByteArray toBytes(const QMap<QString, QString> &values)
{
    QByteArray out;
    QString group;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString here = it.key().section(QLatin1Char('/'), 0, 0);
        if (here != group) {
            if (!out.isEmpty())
                out += '\n';
            out += '[' + here.toUtf8() + "]\n";
            group = here;
        }
        out += it.key().section(QLatin1Char('/'), 1).toUtf8() + '=' + it.value().toUtf8() + '\n';
    }
    return out;
}

} // namespace Comfort
