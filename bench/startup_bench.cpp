// Start-up to the first painted frame: the game's hub against an empty window of the same size.
//
//   startup_bench [runs]              runs all three, interleaved, each in a fresh process; medians
//   startup_bench hub|music|empty     one run; prints the milliseconds to the first paint and CPU
//
// Run it under a display (xvfb-run -a build/bin/startup_bench 40). The hub is built by the game's
// own root, over a temporary game folder: "hub" with a launcher that starts nothing, "music" with
// the real one, which starts the sound player beside this program for the start-up music.
#include "app/GameRoot.h"
#include "common/GameFolder.h"
#include "common/Ports.h"
#include "common/ui/QtDialogs.h"
#include "hub/ui/HubWindow.h"
#include "sound/ProcessLauncher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
QElapsedTimer g_since;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Let the paint finish, then report.
            QTimer::singleShot(0, [] {
                std::printf("%.2f %.2f\n", g_since.nsecsElapsed() / 1e6, cpuMs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

class Silent : public Launcher
{
public:
    void start(const QString &) override {}
};

int one(int argc, char *argv[], bool hub, bool music)
{
    g_since.start();
    QApplication app(argc, argv);
    FirstPaint watch;
    if (!hub) {
        QWidget empty;
        empty.setFixedSize(792, 573);
        empty.installEventFilter(&watch);
        empty.show();
        return app.exec();
    }
    QTemporaryDir dir;
    GameFolder::prepare(dir.path());
    GameRoot::prepareApplication(dir.path());
    QtDialogs dialogs;
    Silent silent;
    ProcessLauncher real(dir.path());
    Launcher &launcher = music ? static_cast<Launcher &>(real) : silent;
    SeededRnd rnd;
    GameRoot root(dir.path(), dialogs, launcher, rnd);
    root.hub()->installEventFilter(&watch);
    root.start();
    return app.exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && (qstrcmp(argv[1], "hub") == 0 || qstrcmp(argv[1], "music") == 0 || qstrcmp(argv[1], "empty") == 0))
        return one(argc, argv, qstrcmp(argv[1], "empty") != 0, qstrcmp(argv[1], "music") == 0);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    std::vector<double> wall[3], cpu[3];
    const char *modes[3] = {"empty", "hub", "music"};
    for (int i = 0; i < runs; ++i) {
        for (int m = 0; m < 3; ++m) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(modes[m])});
            p.waitForFinished(30000);
            const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
            if (parts.size() == 2) {
                wall[m].push_back(parts[0].toDouble());
                cpu[m].push_back(parts[1].toDouble());
            }
        }
    }
    std::printf("first paint, median of %d: empty window %.1f ms (CPU %.1f ms), hub %.1f ms (CPU %.1f ms)\n",
                runs, median(wall[0]), median(cpu[0]), median(wall[1]), median(cpu[1]));
    std::printf("with the start-up music started: hub %.1f ms (CPU %.1f ms)\n", median(wall[2]), median(cpu[2]));
    std::printf("ratio hub / empty: %.2f (CPU %.2f); with music %.2f\n", median(wall[1]) / median(wall[0]),
                median(cpu[1]) / median(cpu[0]), median(wall[2]) / median(wall[0]));
    return 0;
}
