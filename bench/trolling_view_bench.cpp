// How much the trolling screen paints and how much processor it takes at a speed setting, with a
// bot that keeps casting and reeling. Not part of the suite; run it on a display (or xvfb-run):
//   xvfb-run -a build/bin/trolling_view_bench 4 10     # speed 0..4 ("Turbo!" is 4), seconds
#include "app/GameRoot.h"
#include "bench/BenchPorts.h"
#include "common/ui/SceneClock.h"
#include "core/Game.h"
#include "gear/TackleBox.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

void press(QWidget *scene, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(scene, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int hidas = argc > 1 ? std::clamp(atoi(argv[1]), 0, 4) : 4;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;

    QTemporaryDir dir;
    QuietDialogs dialogs;
    NoSound launcher;
    SeededRnd rnd;
    GameRoot root(dir.path(), dialogs, launcher, rnd);
    Game &game = root.game();
    TrollingWindow &window = *root.trolling();

    GameState &s = game.state;
    s.vir = 220;
    s.siima1Tag = 3;
    s.luotainTag = 1;
    s.lampoTag = 1;
    s.hidas = hidas;
    s.paikka = QStringLiteral("Kaisla Joki");
    game.act([&] { TrollingGame(game).prepareScene(); });

    // The bot: a lure back on the line whenever one is lost, a wind-up and a cast, then reeling.
    int step = 0;
    QTimer bot;
    QObject::connect(&bot, &QTimer::timeout, [&] {
        TrollingState &t = game.state.trolling;
        if (!t.viehe) {
            game.state.box.at(Slot::P1) = Item::Ahvenruohouistin;
            game.act([&] { TackleBox(game).click(Slot::P1); });
        }
        t.aika = 200; // the competition goes on as long as the run
        QWidget *scene = window.scene();
        if (!t.lureVisible) {
            press(scene, ++step % 12 == 0 ? Qt::Key_Right : Qt::Key_Left);
        } else if (!t.flying) {
            press(scene, step++ % 2 ? Qt::Key_Left : Qt::Key_Right);
            if (t.fishVisible)
                press(scene, Qt::Key_Control);
        }
    });
    bot.start(40);

    QTimer::singleShot(500, [&] {
        // Measured after the start-up's rendering.
        const int paints0 = window.scene()->paints();
        const int ticks0 = window.animationTicks();
        const int changed0 = window.framesPainted(), idle0 = window.framesIdle();
        const double cpu0 = cpuSeconds();
        auto *elapsed = new QElapsedTimer;
        elapsed->start();
        QTimer::singleShot(seconds * 1000, [&, paints0, ticks0, changed0, idle0, cpu0, elapsed] {
            const double wall = elapsed->elapsed() / 1000.0;
            const double cpu = cpuSeconds() - cpu0;
            std::printf("speed %d: %.0f ticks/s, %.1f scene paints/s, %.1f frames/s with changes, "
                        "%.1f without, CPU %.1f %% of one core\n",
                        hidas, (window.animationTicks() - ticks0) / wall,
                        (window.scene()->paints() - paints0) / wall, (window.framesPainted() - changed0) / wall,
                        (window.framesIdle() - idle0) / wall, 100.0 * cpu / wall);
            delete elapsed;
            QCoreApplication::exit(0);
        });
    });
    return app.exec();
}
