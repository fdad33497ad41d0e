/*
 * Reads and writes the music flag file. musicOn parses the first line as a number. content
 * rebuilds the two fixed lines and carries the rest of the old file over. write checks the path
 * and the old file before replacing it through TextFile::writeBytes.
 */
#include "common/SoundFile.h"

#include <QFile>
#include <QLocale>
#include <sys/stat.h>

namespace SoundFile {

bool musicOn(const QByteArray &content)
{
    const QStringList lines = TextFile::lines(content);
    if (lines.isEmpty())
        return false;
    QString first = lines.first().trimmed();
    // A comma is read as a point, so " 1,0 " is on; "2", an empty line or any text is off.
    first.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(first, &ok);
    return ok && value == 1.0;
}

bool musicOn(const QString &folder, TextFile::ReadError *why)
{
    const auto bytes = TextFile::readBytes(TextFile::pathIn(folder, kFileName), why);
    return bytes && musicOn(*bytes);
}

QByteArray content(bool music, const QByteArray &old)
{
    QList<QByteArray> lines{music ? QByteArray(" 1 ") : QByteArray(" 0 "), QByteArray("Blues.it")};
    const TextFile::Raw before = TextFile::raw(old);
    // The old file's lines from the third on follow the two fixed ones, taken through
    // before.kept().
    for (qsizetype i = 2; i < before.lines.size(); ++i)
        lines << before.kept(i);
    return TextFile::join(lines);
}

WriteResult write(const QString &folder, bool music, TextFile::ReadError *why)
{
    const QString path = TextFile::pathIn(folder, kFileName);
    struct stat st {};
    // lstat does not follow the link, so the path is seen as a link whether its target exists or
    // not.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return WriteResult::Link;
    TextFile::ReadError readError = TextFile::ReadError::None;
    const auto old = TextFile::readBytes(path, &readError);
    if (why)
        *why = readError;
    if (!old && readError != TextFile::ReadError::Missing)
        return WriteResult::LeftAlone;
    // A missing file is written fresh, from empty old bytes.
    if (!TextFile::writeBytes(path, content(music, old.value_or(QByteArray()))))
        return WriteResult::Failed;
    return WriteResult::Written;
}

} // namespace SoundFile
