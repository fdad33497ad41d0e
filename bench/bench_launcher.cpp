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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <thread>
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

struct Cost {
    double mean = 0, median = 0; // microseconds per click
};

// `count` queued calls, each handled by one start() on `launcher`. Clicks come a little apart, as
// a player's do, so that one stand-in has ended before the next starts: on a machine with few
// cores, players still starting would otherwise be measured as the game's cost.
Cost clicks(Launcher &launcher, int count)
{
    QObject target;
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(&target, [&launcher, i] { launcher.start(kCommands[i % 4]); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QCoreApplication::processEvents();
    }
    Cost cost;
    cost.mean = std::accumulate(times.begin(), times.end(), 0.0) / count;
    std::sort(times.begin(), times.end());
    cost.median = times[times.size() / 2];
    return cost;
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
    clicks(real, 3); // warm up: first lookups, the first start of any helper
    clicks(silent, 3);

    const Cost nothing = clicks(silent, count);
    const Cost command = clicks(real, count);
    std::printf("%d commands, game of about %d MB; per click, mean and median\n", count, sizeMb);
    std::printf("click that launches nothing: %8.1f us %8.1f us\n", nothing.mean, nothing.median);
    std::printf("click with a sound command:  %8.1f us %8.1f us\n", command.mean, command.median);
    std::printf("a sound command costs %.1f us on the interface thread (median), %.0f times a bare click\n",
                command.median - nothing.median, command.median / nothing.median);
    return 0;
}
