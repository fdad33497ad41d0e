#include "common/ui/Comfort.h"

#include "common/TextFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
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

// Our files are ASCII; what QSettings once wrote is UTF-8. Anything else is broken bytes.
std::optional<QString> decoded(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

TextFile::ReadError look(const QString &path, QMap<QString, QString> *values = nullptr)
{
    TextFile::ReadError why = TextFile::ReadError::None;
    const auto bytes = TextFile::readBytes(path, &why);
    if (!bytes)
        return why;
    const auto text = decoded(*bytes);
    if (!text)
        return TextFile::ReadError::BadEncoding;
    if (values)
        *values = parse(*text);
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
    if (!TextFile::writeBytes(s.path, toBytes(s.values)))
        return tell(kWriteFailed);
    s.told = Say();
}
} // namespace

void setFolder(const QString &folder)
{
    State &s = state();
    s.values.clear();
    s.leftAlone = false;
    s.pending = Say();
    s.told = Say();
    s.path = folder.isEmpty() ? QString() : TextFile::pathIn(folder, kFileName);
    if (s.path.isEmpty())
        return;
    const TextFile::ReadError why = look(s.path, &s.values);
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

QMap<QString, QString> parse(const QString &text)
{
    static const QRegularExpression groupLine(QStringLiteral("^\\[([A-Za-z0-9_]+)\\]$"));
    static const QRegularExpression keyLine(QStringLiteral("^([A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)*)=(.*)$"));
    QMap<QString, QString> values;
    QString group;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A control character anywhere (a NUL cutting off the rest) makes the line no choice.
        if (TextFile::hasControl(line))
            continue;
        if (const auto g = groupLine.match(line); g.hasMatch()) {
            group = g.captured(1);
            continue;
        }
        if (line.startsWith(QLatin1Char('[')))
            group.clear(); // a group we cannot name: its lines are no choices of ours
        const auto k = keyLine.match(line);
        if (group.isEmpty() || !k.hasMatch())
            continue;
        values.insert(group + QLatin1Char('/') + k.captured(1), k.captured(2));
    }
    return values;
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
