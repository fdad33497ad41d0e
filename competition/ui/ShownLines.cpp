/*
 * Turns the competitions' lines from the game's own Finnish form into the reader's form: numbers
 * in the local style and game words through Language::shown. Person names are left as they are. In
 * Finnish, and for any line without " - ", each function returns its input unchanged.
 */
#include "competition/ui/ShownLines.h"

#include "common/Numbers.h"
#include "common/ui/Language.h"

namespace {
const QString kDash = QStringLiteral(" - ");
const QString kKg = QStringLiteral("kg");

// The number the rules wrote, the reader's way; anything else as it stands.
QString number(const QString &text)
{
    // Text that textToNumber cannot read comes back unchanged, so a line that is not a number
    // stays readable.
    bool ok = false;
    const double value = textToNumber(text, &ok);
    return ok ? Language::number(value) : text;
}

bool finnish()
{
    return Language::speaksOwn();
}
} // namespace

namespace ShownLines {

QString result(const QString &line)
{
    const qsizetype dash = line.indexOf(kDash);
    if (finnish() || dash < 0)
        return line;
    // For example, "10,597kg - Kalle" has its dash at 8, so weight becomes "10,597kg". The "kg" is
    // chopped off, the number is rewritten, "kg" is put back, and " - Kalle" is kept as is.
    QString weight = line.left(dash);
    const bool kg = weight.endsWith(kKg);
    if (kg)
        weight.chop(kKg.size());
    return number(weight) + (kg ? kKg : QString()) + line.mid(dash);
}

QStringList results(const QStringList &lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString &line : lines)
        out << result(line);
    return out;
}

QString caught(const QString &line)
{
    // The line is split at the last " - ". In "Ahven - 234", the species "Ahven" is translated and
    // "234" becomes a local number.
    const qsizetype dash = line.lastIndexOf(kDash);
    if (finnish() || dash < 0)
        return line;
    return Language::shown(line.left(dash)) + kDash + number(line.mid(dash + kDash.size()));
}

QStringList caught(const QStringList &lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString &line : lines)
        out << caught(line);
    return out;
}

QStringList biggest(const QStringList &lines)
{
    if (finnish())
        return lines;
    QStringList out = lines;
    // The title (or the tie) and the species are the game's words; the holder is a person.
    if (!out.isEmpty())
        out[0] = Language::shown(out[0]);
    // A tie has only one line, so only its first line is translated. The fourth line, the holder,
    // is a person's name and is never changed.
    if (out.size() >= 3) {
        out[1] = number(out[1]);
        out[2] = Language::shown(out[2]);
    }
    return out;
}

} // namespace ShownLines
