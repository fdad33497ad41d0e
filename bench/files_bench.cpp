// How long the game's text files take to read: splitting into lines must stay linear in the
// number of line breaks, and a file far too big to be one of ours is refused before it is read.
//
//   files_bench [megabytes=16]
#include "common/TextFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// What reading did before: every CR LF replaced, then a split; a second pass and a second copy.
QStringList replaceThenSplit(const QByteArray &bytes)
{
    QString text = TextFile::decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

template <typename Split>
double millis(Split split, const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList lines = split(bytes);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (lines.isEmpty())
        std::printf("(no lines)\n");
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 16;

    std::printf("empty lines (CR LF)   one pass      replace, then split\n");
    for (int mb = 1; mb <= megabytes; mb *= 2) {
        const QByteArray bytes = QByteArray("\r\n").repeated(mb * 512 * 1024);
        const double linear = millis(TextFile::lines, bytes);
        // The old way only for the smaller sizes: the point is the comparison, not the wait.
        const bool oldToo = mb <= 4;
        const double old = oldToo ? millis(replaceThenSplit, bytes) : 0;
        if (oldToo)
            std::printf("%4d MB             %9.1f ms   %9.1f ms\n", mb, linear, old);
        else
            std::printf("%4d MB             %9.1f ms   (skipped)\n", mb, linear);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Enkat.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QByteArray("\r\n").repeated(megabytes * 512 * 1024));
    file.close();
    QElapsedTimer timer;
    timer.start();
    TextFile::ReadError why = TextFile::ReadError::None;
    const bool read = TextFile::read(path, &why).has_value();
    std::printf("%d MB Enkat.dat: %s in %.3f ms\n", megabytes,
                read ? "read" : why == TextFile::ReadError::TooBig ? "refused as too big" : "refused",
                double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
