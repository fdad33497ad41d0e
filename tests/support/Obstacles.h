#pragma once
#include "common/TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>
#include <sys/stat.h>

// Things that may stand under the name of a file the game reads at the start, each of which must
// leave the game starting with first-start values and the thing itself as it was:
//   folder, fifo (a pipe nobody writes to), device (a link to /dev/null), loop (a link to itself),
//   big (a file over TextFile::kMaxBytes), unreadable (mode 000: read it under
//   NoPermissionOverride), broken (bytes that are no text of the file's encoding: `broken`).
namespace Obstacles {

inline void add()
{
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a pipe") << QStringLiteral("fifo");
    QTest::newRow("a device") << QStringLiteral("device");
    QTest::newRow("a link loop") << QStringLiteral("loop");
    QTest::newRow("over a megabyte") << QStringLiteral("big");
    QTest::newRow("no permission") << QStringLiteral("unreadable");
    QTest::newRow("broken bytes") << QStringLiteral("broken");
}

// `good` is what the file would hold but for the obstacle; `broken` bytes the encoding refuses.
inline bool put(const QString &path, const QString &kind, const QByteArray &good, const QByteArray &broken)
{
    const QByteArray native = QFile::encodeName(path);
    const auto write = [&](const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(native.constData(), 0644) == 0;
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/null"), path);
    if (kind == QLatin1String("loop"))
        return QFile::link(QFileInfo(path).fileName(), path);
    if (kind == QLatin1String("big"))
        return write(good + QByteArray(TextFile::kMaxBytes, '\n'));
    if (kind == QLatin1String("unreadable"))
        return write(good) && ::chmod(native.constData(), 0) == 0;
    if (kind == QLatin1String("broken"))
        return write(broken);
    return false;
}

// What stands under the name, to compare before and after: its kind and, for a file, its bytes.
// (Read with root's permission override where there is one.)
inline QByteArray fingerprint(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "missing";
    QByteArray print = QByteArray::number(uint(st.st_mode));
    if (S_ISLNK(st.st_mode))
        print += " -> " + QFile::encodeName(QFileInfo(path).symLinkTarget());
    if (S_ISREG(st.st_mode)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            print += ' ' + f.readAll().toHex();
        else
            print += " unreadable";
    }
    return print;
}

// Takes the obstacle away (for a file of mode 000 too).
inline bool remove(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace Obstacles
