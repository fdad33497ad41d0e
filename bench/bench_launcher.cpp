// What a sound command costs the interface thread.
//
//   bench_launcher [commands=100] [game-size-MB=40]
//
// Each "click" is a queued call delivered by the event loop, as an input event would be. One kind
// of click starts the sound player through the game's launcher, the other reaches a launcher that
// only takes the command line apart. The player is a stand-in (a copy of /bin/true) so that only
// the starting is measured. The program first grows to about the size of a running game, because
// copying a process costs in proportion to its memory.
#include "sound/ProcessLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class SilentLauncher : public Launcher
{
public:
    void start(const QString &commandLine) override { words += commandLine.split(QLatin1Char(' ')).size(); }
    qsizetype words = 0;
};

const QString kCommands[] = {
    QStringLiteral("mk heitto.wav -2 -3 -0 -100"),
    QStringLiteral("mk Blues.it -1 -1 -1 -100"),
    QStringLiteral("mk 1"),
    QStringLiteral("mk blumps.wav -2 -3 -0 -100"),
};

// Nanoseconds per click: `clicks` queued calls, each handled by one start() on `launcher`.
double clicks(Launcher &launcher, int count)
{
    QObject target;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        QMetaObject::invokeMethod(&target, [&launcher, i] { launcher.start(kCommands[i % 4]); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / count;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int sizeMb = argc > 2 ? std::max(0, std::atoi(argv[2])) : 40;

    // Memory the way a game holds it: many pages, all touched.
    std::vector<std::unique_ptr<char[]>> ballast;
    for (int i = 0; i < sizeMb; ++i) {
        ballast.emplace_back(new char[1 << 20]);
        std::memset(ballast.back().get(), i + 1, 1 << 20);
    }

    QTemporaryDir bin, folder;
    if (!bin.isValid() || !folder.isValid() || !QFile::copy(QStringLiteral("/bin/true"), bin.filePath(QStringLiteral("mk")))) {
        std::fprintf(stderr, "bench_launcher: cannot prepare the stand-in player\n");
        return 1;
    }
    QFile::setPermissions(bin.filePath(QStringLiteral("mk")), QFile::ReadOwner | QFile::ExeOwner);

    ProcessLauncher real(folder.path(), {bin.path()});
    SilentLauncher silent;
    clicks(real, 5); // warm up: first lookups, the first start of any helper
    clicks(silent, 5);

    const double nothing = clicks(silent, count);
    const double command = clicks(real, count);
    std::printf("%d commands, game of about %d MB\n", count, sizeMb);
    std::printf("click that launches nothing: %8.1f us\n", nothing / 1000);
    std::printf("click with a sound command:  %8.1f us\n", command / 1000);
    std::printf("a sound command costs %.1f us on the interface thread, %.0f times a bare click\n",
                (command - nothing) / 1000, command / nothing);
    return 0;
}
