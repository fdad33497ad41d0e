// What a new window size (Ctrl + Plus or Ctrl + Minus on the hub) costs the interface thread: its
// processor time from the key to the hub's next painted frame, and in all until every picture of
// the new size has arrived and is painted.
//
//   zoom_bench [steps] [shop]   steps (default 8) down from the size that fits the screen and back
//                               up, over a fresh cache folder: each size new the first time
//                               ("new size"), then the same steps again ("seen size"); "shop"
//                               with the shop open
//
// Run it under a display as large as the player's (xvfb-run -a -s "-screen 0 1920x1080x24"
// build/bin/zoom_bench 8).
#include "app/GameRoot.h"
#include "bench/BenchPorts.h"
#include "common/GameFolder.h"
#include "common/ui/Sprites.h"
#include "common/ui/View.h"
#include "core/Game.h"
#include "hub/ui/HubWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Notes the interface thread's time at the end of the hub's next paint.
class NextPaint : public QObject
{
public:
    double at = -1;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && at < 0) {
            o->removeEventFilter(this);
            // The paint itself runs after the filters: measure once it is done.
            QTimer::singleShot(0, this, [this] { at = threadMs(); });
        }
        return false;
    }
};

struct Result
{
    std::vector<double> frame, whole;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double most(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int steps = argc > 1 ? std::max(1, atoi(argv[1])) : 8;
    const bool shop = argc > 2 && qstrcmp(argv[2], "shop") == 0;
    QTemporaryDir folder;
    GameFolder::prepare(folder.path());
    GameRoot::prepareApplication(folder.path());
    QuietDialogs dialogs;
    NoSound silent;
    SeededRnd rnd;
    GameRoot root(folder.path(), dialogs, silent, rnd);
    root.start();
    HubWindow *hub = root.hub();
    if (shop)
        root.game().act([&] { root.game().state.shown(HubPanel::Shop) = true; root.game().state.tackleBoxVisible = true; });

    // Waits, the event loop running, until the background work is done and the loop is idle.
    const auto settle = [&] {
        QApplication::processEvents();
        while (Sprites::preparing()) {
            Sprites::finishPreparing();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    while (!hub->isVisible())
        QApplication::processEvents();
    settle();

    Result fresh, seen;
    for (Result *r : {&fresh, &seen}) {
        for (int i = 0; i < 2 * steps; ++i) {
            const int step = i < steps ? -1 : 1;
            const double before = View::scale();
            NextPaint painted;
            hub->installEventFilter(&painted);
            const double start = threadMs();
            hub->zoom(step);
            if (View::scale() == before) {
                hub->removeEventFilter(&painted);
                continue;
            }
            while (painted.at < 0)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            settle();
            r->frame.push_back(painted.at - start);
            r->whole.push_back(threadMs() - start);
        }
    }
    std::printf("a new window size%s, interface thread CPU: key to painted hub median %.1f ms (most %.1f), "
                "until every picture arrived %.1f ms (most %.1f); a size seen before: %.1f ms (most %.1f), "
                "%.1f ms (most %.1f); %d steps; %d pictures rendered on the interface thread\n",
                shop ? " with the shop open" : "", median(fresh.frame), most(fresh.frame), median(fresh.whole),
                most(fresh.whole), median(seen.frame), most(seen.frame), median(seen.whole), most(seen.whole),
                int(fresh.frame.size()), Sprites::renders());
    return 0;
}
