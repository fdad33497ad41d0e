/*
 * Reads the built-in language list once into a function-local static, and answers every lookup
 * from it. own, known, name, forLocale and chosen all go through all(). Because of the fallback
 * entry, all() is never empty, so constFirst() in own() always has an entry to return.
 */
#include "common/Languages.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace Languages {

QList<Entry> parse(const QString &text)
{
    // A code is two or three lowercase letters, then blanks, then a name that starts with a
    // non-blank. For example, "sv  Svenska " gives (sv, Svenska), while "EN English" is dropped.
    static const QRegularExpression line(QStringLiteral("^([a-z]{2,3})\\s+(\\S.*)$"));
    QList<Entry> out;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString trimmed = raw.trimmed();
        // The line is trimmed first, so an indented "#" line is a comment too.
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (const auto m = line.match(trimmed); m.hasMatch())
            out.append({m.captured(1), m.captured(2).trimmed()});
    }
    return out;
}

const QList<Entry> &all()
{
    static const QList<Entry> list = [] {
        QFile file(QStringLiteral(":/languages/languages.txt"));
        QList<Entry> read;
        if (file.open(QIODevice::ReadOnly))
            read = parse(QString::fromUtf8(file.readAll()));
        // Without its list the game still speaks its own language.
        if (read.isEmpty())
            read.append({QStringLiteral("fi"), QStringLiteral("Suomi")});
        return read;
    }();
    return list;
}

QString own()
{
    return all().constFirst().code;
}

bool known(const QString &code)
{
    return !name(code).isEmpty();
}

QString name(const QString &code)
{
    for (const Entry &e : all()) {
        if (e.code == code)
            return e.name;
    }
    return QString();
}

QString forLocale(const QString &localeName)
{
    const QLocale::Language language = QLocale(localeName).language();
    // "C" parses to QLocale::C, which takes the own language rather than being matched against the
    // entries.
    if (language == QLocale::C)
        return own();
    for (const Entry &e : all()) {
        // Only the languages are compared: "fi_FI.UTF-8" and the entry "fi" both give Finnish.
        if (QLocale(e.code).language() == language)
            return e.code;
    }
    return all().size() > 1 ? all().at(1).code : own();
}

QString chosen(const std::optional<QString> &kept, const QString &localeName)
{
    if (kept && known(*kept))
        return *kept;
    return forLocale(localeName);
}

} // namespace Languages
