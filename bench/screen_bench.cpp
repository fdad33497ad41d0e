// The two competition screens at a speed setting with a bot playing, built through the game's root
// as the program builds them, the hub hidden behind the screen. Not part of the suite.
//
//   xvfb-run -a build/bin/screen_bench trolling|spear [speed 0..4] [seconds]
//       the real timers: processor time (% of one core) while the bot plays for that long
//   xvfb-run -a valgrind --tool=callgrind --instr-atstart=no build/bin/screen_bench trolling|spear ticks [n]
//       n animation ticks without timers, counted in three parts (one callgrind dump each, read the
//       "totals:" line): "rules" the rule alone; "views" the screen's own tick as its timer runs it
//       (the rule and whatever the screen tells its views), with the screen's frame and paint once
//       every 14 ticks (a frame at "Turbo!"); "hidden" the views told as often with every window
//       hidden. Each part prints its tick count: instructions per tick = totals / n, and the views'
//       own share is views − rules.
#include "app/GameRoot.h"
#include "bench/BenchPorts.h"
#include "competition/Spear.h"
#include "competition/ui/SpearWindow.h"
#include "common/ui/SceneClock.h"
#include "core/Game.h"
#include "core/ui/SceneAids.h"
#include "gear/TackleBox.h"
#include "hub/ui/HubWindow.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <unistd.h>
// The counting runs under callgrind; without valgrind's header the marks do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

namespace {

void press(QWidget *target, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// One of the two screens, opened over a game with the gear it needs, and a bot that plays it.
class Screen
{
public:
    Screen(GameRoot &root, bool spear, int hidas)
        : m_root(root)
        , m_game(root.game())
        , m_spear(spear)
    {
        GameState &s = m_game.state;
        s.hidas = hidas;
        if (spear) {
            s.spearHead = Holder(Item::Kolmipiikki);
            s.tntTag = 3;
            m_game.act([&] { SpearGame(m_game).start(); });
            m_game.act([&] { SpearGame(m_game).playfieldClick(); });
        } else {
            s.vir = 220;
            s.siima1Tag = 3;
            s.luotainTag = 1;
            s.lampoTag = 1;
            s.paikka = QStringLiteral("Kaisla Joki");
            s.trollingVisible = true;
            m_game.act([&] { TrollingGame(m_game).prepareScene(); });
        }
        // As the player's first key or click does.
        (spear ? m_root.spear()->aids() : m_root.trolling()->aids())->hideLegend();
    }

    QWidget *window() const
    {
        return m_spear ? static_cast<QWidget *>(m_root.spear()) : m_root.trolling();
    }
    QWidget *keys() const
    {
        return m_spear ? static_cast<QWidget *>(m_root.spear()->field()) : m_root.trolling()->scene();
    }

    // How the bot's keys reach the game: as key events (the real path), as the actions a key event
    // runs (the rule, the watch and the views told), or to the rule alone.
    enum class Keys { Events, Actions, RulesOnly };

    // What the player does now and then.
    void play(Keys how)
    {
        const bool events = how == Keys::Events;
        const auto act = [&](auto rule) {
            if (how == Keys::RulesOnly)
                rule();
            else
                m_game.act(rule);
        };
        GameState &s = m_game.state;
        ++m_step;
        if (m_spear) {
            SpearState &sp = s.spear;
            sp.aika = 60; // the competition goes on as long as the run
            const int key = m_step % 8 == 0 ? Qt::Key_Control : (m_step / 16) % 2 ? Qt::Key_Left : Qt::Key_Right;
            if (events)
                press(keys(), key);
            else
                act([&] {
                    SpearGame(m_game).key(key == Qt::Key_Control ? SpearKey::Ctrl
                                          : key == Qt::Key_Left  ? SpearKey::Left
                                                                 : SpearKey::Right);
                });
            return;
        }
        TrollingState &t = s.trolling;
        if (!t.viehe) {
            s.box.at(Slot::P1) = Item::Ahvenruohouistin;
            act([&] { TackleBox(m_game).click(Slot::P1); });
        }
        t.aika = 200;
        int key = 0;
        if (!t.lureVisible)
            key = m_step % 12 == 0 ? Qt::Key_Right : Qt::Key_Left;
        else if (!t.flying)
            key = m_step % 2 ? Qt::Key_Left : Qt::Key_Right;
        if (key && events)
            press(keys(), key);
        else if (key)
            act([&] {
                TrollingGame(m_game).key(key == Qt::Key_Left ? TrollingGame::Key::Left : TrollingGame::Key::Right);
            });
    }

    // The screen's clock, held: the benchmark alone moves time, through the clock's own steps (a
    // sync may ask for the timers, a held clock only remembers it).
    SceneClock *clock() const
    {
        return m_spear ? m_root.spear()->clock() : m_root.trolling()->sceneClock();
    }
    void hold() { clock()->setHeld(true); }

    void tick()
    {
        if (m_spear)
            SpearGame(m_game).spearTick();
        else
            TrollingGame(m_game).animationTick();
    }

private:
    GameRoot &m_root;
    Game &m_game;
    bool m_spear;
    int m_step = 0;
};

int timed(Screen &screen, int seconds)
{
    QTimer bot;
    QObject::connect(&bot, &QTimer::timeout, [&] { screen.play(Screen::Keys::Events); });
    bot.start(40);
    QTimer::singleShot(500, [&] {
        // Measured after the start-up's rendering.
        const double cpu0 = cpuSeconds();
        auto *elapsed = new QElapsedTimer;
        elapsed->start();
        QTimer::singleShot(seconds * 1000, [&, cpu0, elapsed] {
            const double wall = elapsed->elapsed() / 1000.0;
            std::printf("CPU %.1f %% of one core over %.1f s\n", 100.0 * (cpuSeconds() - cpu0) / wall, wall);
            delete elapsed;
            QCoreApplication::exit(0);
        });
    });
    return QApplication::exec();
}

void counted(GameRoot &root, Screen &screen, int n)
{
    constexpr int kTicksPerFrame = 14;
    Game &game = root.game();
    // The screen's first paints are no tick's: counting starts once the window system shows it.
    QElapsedTimer waited;
    waited.start();
    const QWindow *window = screen.window()->windowHandle();
    while (!(window && window->isExposed()) && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        window = screen.window()->windowHandle();
    }
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < n; ++i) {
        if (i % 40 == 0)
            screen.play(Screen::Keys::RulesOnly);
        screen.tick();
    }
    CALLGRIND_DUMP_STATS_AT("rules");
    std::printf("rules: %d ticks\n", n);

    // The screen's own ticks and frames, as its timers run them: whatever the screen tells its views
    // after a tick or a frame is counted here.
    SceneClock *clock = screen.clock();
    for (int i = 0; i < n; ++i) {
        if (i % 40 == 0)
            screen.play(Screen::Keys::Actions);
        clock->stepAnimation();
        if (i % kTicksPerFrame == kTicksPerFrame - 1) {
            clock->stepFrame();
            QApplication::processEvents();
        }
    }
    CALLGRIND_DUMP_STATS_AT("views");
    std::printf("views: %d ticks\n", n);

    // Every window hidden, told as often: what a view that is not shown costs.
    GameState &s = game.state;
    s.trollingVisible = s.spearVisible = s.hubVisible = false;
    game.notify();
    QApplication::processEvents();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < n; ++i) {
        if (i % kTicksPerFrame == kTicksPerFrame - 1)
            game.notify();
    }
    CALLGRIND_DUMP_STATS_AT("hidden");
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("hidden: %d ticks\n", n);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool spear = argc > 1 && qstrcmp(argv[1], "spear") == 0;
    const bool ticks = argc > 2 && qstrcmp(argv[2], "ticks") == 0;

    QTemporaryDir dir;
    QuietDialogs dialogs;
    NoSound launcher;
    SeededRnd rnd;
    GameRoot root(dir.path(), dialogs, launcher, rnd);
    root.hub()->hide();
    if (ticks) {
        const int n = argc > 3 ? std::max(14, atoi(argv[3])) : 14000;
        Screen screen(root, spear, 4);
        screen.hold();
        counted(root, screen, n);
        return 0;
    }
    const int hidas = argc > 2 ? std::clamp(atoi(argv[2]), 0, 4) : 4;
    const int seconds = argc > 3 ? std::max(1, atoi(argv[3])) : 10;
    Screen screen(root, spear, hidas);
    return timed(screen, seconds);
}
