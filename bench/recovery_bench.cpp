// What keeping the career costs the interface thread: each change at the hub writes the 82 save
// lines to the recovery file atomically (a temporary file, its flush to the disk, the rename).
//
//   recovery_bench [writes=200] [folder] [atonce]   (the folder defaults to a temporary one in $TMPDIR)
//
// As the program does it, the flush to the disk is left to the writer's thread; "atonce" measures the
// write done on the interface thread itself, as the rules' tests do it.
#include "BenchPorts.h"

#include "common/Ports.h"
#include "core/Game.h"
#include "hub/Hub.h"
#include "hub/Recovery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int writes = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    const bool atOnce = argc > 3 && QByteArray(argv[3]) == "atonce";
    Recovery::setWritingInBackground(!atOnce);
    QuietDialogs dialogs;
    NoSound sound;
    SeededRnd rnd;
    Game game(folder, dialogs, sound, rnd);
    game.act([&] { Hub(game).startUp(); });

    std::vector<double> ms;
    ms.reserve(size_t(writes));
    for (int i = 0; i < writes; ++i) {
        // A purchase's worth of change: one of the save lines differs.
        game.state.raha += 1;
        QElapsedTimer timer;
        timer.start();
        Recovery(game).keep();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        // A click or two later: the writer has had its time.
        Recovery::settle(10000);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s, %d writes of %s: median %.2f ms, 90th %.2f ms, most %.2f ms (a frame is 16.7 ms)\n",
                atOnce ? "at once" : "in the background", writes,
                qPrintable(Recovery::kFileName), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    return 0;
}
