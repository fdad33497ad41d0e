// Start-up to the first painted frame: the game's hub against an empty window of the same size;
// and the first opening of the shop and of both competition screens, as the interface thread's time
// from the click to the painted panel or screen.
//
//   startup_bench [runs]     runs every mode, interleaved, each in a fresh process; medians
//   startup_bench <mode>     one run: "empty", "text", "hub" or "music" print the milliseconds to
//                            the first paint and the processor time; "shop" and "shopnow" the
//                            milliseconds from the click on Kauppa to the painted shop and the
//                            interface thread's processor time in them; "trolling" and "spear"
//                            the same for the hub's two competition buttons
//
// Run it under a display (xvfb-run -a build/bin/startup_bench 40). The hub is built by the game's
// own root, over a temporary game folder: "hub" with a launcher that starts nothing, "music" with
// the real one, which starts the sound player beside this program for the start-up music. "text"
// is the empty window with one line of text: the least a window that shows a letter costs (the
// font database). "shop" opens the shop once the pictures prepared after the first paint are
// done, as a player who looks at the hub a moment; "shopnow" opens it at the first paint, before
// any of that has started. "trolling" and "spear" click their button as "shop" clicks Kauppa, with
// gear enough to start; a fresh game folder, so the screen's key legend shows too.
#include "app/GameRoot.h"
#include "hub/ui/PaceQuestion.h"
#include "common/GameFolder.h"
#include "bench/BenchPorts.h"
#include "common/ui/QtDialogs.h"
#include "common/ui/Sprites.h"
#include "competition/ui/SpearWindow.h"
#include "core/Game.h"
#include "gear/ui/ShopPanel.h"
#include "hub/ui/HubWindow.h"
#include "sound/ProcessLauncher.h"
#include "trolling/ui/TrollingWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {
QElapsedTimer g_since;

double cpuMs(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Runs `then` once, after the first paint of a watched object (or of any object `match` accepts)
// has finished.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> then, std::function<bool(QObject *)> match = {})
        : m_then(std::move(then))
        , m_match(std::move(match))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done && (!m_match || m_match(watched))) {
            m_done = true;
            // Let the paint finish, then report.
            QTimer::singleShot(0, m_then);
        }
        return false;
    }

private:
    std::function<void()> m_then;
    std::function<bool(QObject *)> m_match;
    bool m_done = false;
};

void reportStartUp()
{
    std::printf("%.2f %.2f\n", g_since.nsecsElapsed() / 1e6, cpuMs());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

enum class Mode { Empty, Text, Hub, Music, Shop, ShopNow, Trolling, Spear };

// Clicks a button of the hub (Kauppa unless told) and reports when what it opens has been painted.
void openShop(HubWindow *hub, FirstPaint *shopPainted, int button = 0)
{
    qApp->installEventFilter(shopPainted);
    const double wall = g_since.nsecsElapsed() / 1e6;
    const double cpu = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    // The report runs after the paint; it reads these.
    shopPainted->setProperty("wall", wall);
    shopPainted->setProperty("cpu", cpu);
    const int before = Sprites::renders();
    hub->button(button)->click();
    // Pictures the click had to render itself: none when everything was prepared ahead.
    if (Sprites::renders() != before)
        std::fprintf(stderr, "%d pictures rendered on the click\n", Sprites::renders() - before);
}

int one(int argc, char *argv[], Mode mode)
{
    g_since.start();
    QApplication app(argc, argv);
    if (mode == Mode::Empty || mode == Mode::Text) {
        FirstPaint watch(reportStartUp);
        QWidget empty;
        empty.setFixedSize(792, 573);
        if (mode == Mode::Text)
            new QLabel(QStringLiteral("Kuhamo"), &empty);
        empty.installEventFilter(&watch);
        empty.show();
        return app.exec();
    }
    // The runner's game folder, prepared once as an installation's is after its first start (the
    // competition modes take a fresh one: their first opening shows the key legend).
    QTemporaryDir fresh;
    const QString kept = qEnvironmentVariable("KUHAMO_BENCH_FOLDER");
    const QString folder = kept.isEmpty() || mode == Mode::Trolling || mode == Mode::Spear ? fresh.path() : kept;
    GameFolder::prepare(folder);
    GameRoot::prepareApplication(folder);
    QtDialogs dialogs;
    NoSound silent;
    ProcessLauncher real(folder);
    Launcher &launcher = mode == Mode::Music ? static_cast<Launcher &>(real) : silent;
    SeededRnd rnd;
    GameRoot root(folder, dialogs, launcher, rnd);
    // The pace was chosen: the question before an installation's first start would wait for a player.
    PaceQuestion::keep(2);

    FirstPaint *shopPainted = nullptr;
    shopPainted = new FirstPaint(
        [&shopPainted] {
            std::printf("%.2f %.2f\n", g_since.nsecsElapsed() / 1e6 - shopPainted->property("wall").toDouble(),
                        cpuMs(CLOCK_THREAD_CPUTIME_ID) - shopPainted->property("cpu").toDouble());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        [mode](QObject *o) {
            if (mode == Mode::Trolling || mode == Mode::Spear) {
                const auto *w = qobject_cast<QWidget *>(o);
                return w && (mode == Mode::Spear ? qobject_cast<SpearWindow *>(w->window()) != nullptr
                                                 : qobject_cast<TrollingWindow *>(w->window()) != nullptr);
            }
            return qobject_cast<ShopPanel *>(o) != nullptr;
        });
    std::function<void()> afterHub = reportStartUp;
    if (mode == Mode::ShopNow) {
        afterHub = [&] { openShop(root.hub(), shopPainted); };
    } else if (mode == Mode::Shop || mode == Mode::Trolling || mode == Mode::Spear) {
        // The player looks at the hub a moment: the pictures prepared after the first paint are
        // done (or two seconds have passed), and the interface thread is idle.
        afterHub = [&] {
            auto *poll = new QTimer(&app);
            QElapsedTimer waited;
            waited.start();
            QObject::connect(poll, &QTimer::timeout, [&, poll, waited] {
                if (Sprites::preparing() && waited.elapsed() < 2000)
                    return;
                poll->stop();
                GameState &s = root.game().state;
                // Gear enough for either competition.
                s.siima1Tag = 1;
                s.vir = 20;
                s.kalakorttiTag = 1;
                s.spearHead = Item::Yksipiikki;
                s.box.at(Slot::P1) = Item::Pikkuvaappu;
                const int button = mode == Mode::Trolling ? 5 : mode == Mode::Spear ? 4 : 0;
                QTimer::singleShot(50, [&, button] { openShop(root.hub(), shopPainted, button); });
            });
            poll->start(5);
        };
    }
    FirstPaint watch(afterHub);
    root.hub()->installEventFilter(&watch);
    root.start();
    const int code = app.exec();
    delete shopPainted;
    return code;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    const char *modes[] = {"empty", "text", "hub", "music", "shop", "shopnow", "trolling", "spear"};
    constexpr int kModes = sizeof(modes) / sizeof(modes[0]);
    for (int m = 0; m < kModes; ++m)
        if (argc > 1 && qstrcmp(argv[1], modes[m]) == 0)
            return one(argc, argv, Mode(m));

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    std::vector<double> wall[kModes], cpu[kModes];
    // A start as every start after an installation's first: its game folder prepared, the pictures
    // kept rendered in the cache (the first run of each mode fills it).
    QTemporaryDir installation;
    GameFolder::prepare(installation.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KUHAMO_BENCH_FOLDER"), installation.path());
    for (int i = 0; i < runs; ++i) {
        for (int m = 0; m < kModes; ++m) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(modes[m])});
            p.waitForFinished(30000);
            const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
            if (parts.size() == 2) {
                wall[m].push_back(parts[0].toDouble());
                cpu[m].push_back(parts[1].toDouble());
            }
        }
    }
    const auto w = [&](Mode m) { return median(wall[int(m)]); };
    const auto c = [&](Mode m) { return median(cpu[int(m)]); };
    std::printf("first paint, median of %d: empty window %.1f ms (CPU %.1f ms), hub %.1f ms (CPU %.1f ms)\n",
                runs, w(Mode::Empty), c(Mode::Empty), w(Mode::Hub), c(Mode::Hub));
    std::printf("with the start-up music started: hub %.1f ms (CPU %.1f ms)\n", w(Mode::Music), c(Mode::Music));
    std::printf("ratio hub / empty: %.2f (CPU %.2f); with music %.2f\n", w(Mode::Hub) / w(Mode::Empty),
                c(Mode::Hub) / c(Mode::Empty), w(Mode::Music) / w(Mode::Empty));
    std::printf("the empty window with one line of text: %.1f ms (CPU %.1f ms); hub / that: %.2f (CPU %.2f)\n",
                w(Mode::Text), c(Mode::Text), w(Mode::Hub) / w(Mode::Text), c(Mode::Hub) / c(Mode::Text));
    std::printf("the shop's first opening, click to painted shop: %.1f ms, interface thread CPU %.1f ms "
                "(opened at the first paint, before anything was prepared: %.1f ms, CPU %.1f ms)\n",
                w(Mode::Shop), c(Mode::Shop), w(Mode::ShopNow), c(Mode::ShopNow));
    std::printf("a competition's first opening, click to painted screen (its key legend included): trolling "
                "%.1f ms, interface thread CPU %.1f ms; spear %.1f ms, CPU %.1f ms\n",
                w(Mode::Trolling), c(Mode::Trolling), w(Mode::Spear), c(Mode::Spear));
    return 0;
}
