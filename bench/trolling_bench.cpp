// Plays whole trolling competitions headless through the rules with the simulator's steady troller
// and prints how fast the rules tick and what the bot caught.
//
//   trolling_bench [competitions=200] [hidas=2] [location]
//
// Without a location the competitions go round the fifteen locations in turn.
#include "sim/SteadyTroller.h"

#include "common/Ports.h"
#include "core/Game.h"
#include "core/Locations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {
// Counts each message by its Finnish text instead of showing it; the counts are printed after the
// run, so repeated messages appear once with their number.
class QuietDialogs : public Dialogs
{
public:
    void message(const Say &text) override { ++messages[text.finnish()]; }
    // Every question is answered yes, so a headless run never stops to wait for a player.
    bool ask(const Say &, const Say &) override { return true; }
    void beep() override {}
    std::map<QString, int> messages;
};

class NoSound : public Launcher
{
public:
    void start(const QString &) override {}
};

// What a shop run between competitions gives the bot: a reel, a line and four lures.
void restock(GameState &s)
{
    s.vir = 220;
    // A zero tag means the bot has no line; the same test at the end of the loop counts lines
    // lost. Only a missing line is replaced, so a kept line is never reset.
    if (s.siima1Tag == 0) {
        s.siima1Tag = 2;
        s.sale(Item::Kestosiima) = false;
    }
    const Item lures[] = {Item::Kumikala, Item::Viherlusikka, Item::Pitkavaappu, Item::Ahvenruohouistin};
    for (int i = 0; i < 4; ++i) {
        // Fills only empty slots, in order of kLureSlots, so lures that survived the last
        // competition stay where they are; kLureSlots needs at least four entries.
        Holder &slot = s.box.at(kLureSlots[size_t(i)]);
        if (!slot)
            slot = lures[i];
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A non-numeric count converts to 0 and is refused by the check below, as is a location that
    // Locations::find does not know.
    const int competitions = args.size() > 1 ? args[1].toInt() : 200;
    const int hidas = args.size() > 2 ? args[2].toInt() : 2;
    const QString fixedPlace = args.size() > 3 ? args[3] : QString();
    if (competitions < 1 || (!fixedPlace.isEmpty() && !Locations::find(fixedPlace))) {
        std::fprintf(stderr, "usage: trolling_bench [competitions] [hidas 0..4] [location]\n");
        return 2;
    }

    QTemporaryDir dir;
    QuietDialogs dialogs;
    NoSound launcher;
    SeededRnd rnd;
    Game game(dir.path(), dialogs, launcher, rnd);
    GameState &s = game.state;
    s.hidas = hidas;
    s.puhe = QStringList{"Nyt nappaa!", "Hiljaista on", "Missä kalat?"};
    // The competition's end does nothing further here; the loop itself clears the catch list and
    // weight.
    game.trollingOver = [] {};
    SteadyTroller bot(game);

    const TrollingGame::TimerIntervals iv = TrollingGame::timerIntervals(hidas);
    // Integer division: a 100 ms clock over 30 ms animation ticks gives 3; the max keeps it at
    // least 1 when animation ticks are slower than the clock.
    const int ticksPerClock = std::max(1, iv.clockMs / iv.animationMs);

    std::map<QString, int> species;
    double grams = 0;
    int catches = 0;
    int linesLost = 0;
    long long ticks = 0;
    qint64 nanos = 0;

    for (int i = 0; i < competitions; ++i) {
        restock(s);
        // With no fixed place, competition i takes location i % kCount, so the run wraps back to
        // the first location.
        s.paikka = fixedPlace.isEmpty() ? QString::fromUtf8(Locations::all()[size_t(i % Locations::kCount)].name)
                                        : fixedPlace;
        TrollingGame(game).prepareScene();
        QElapsedTimer timer;
        timer.start();
        // Only the bot's play is timed; preparing the scene stays outside the measurement.
        ticks += bot.play();
        nanos += timer.nsecsElapsed();

        // The species is the text before the first " - " of each catch line.
        for (const Say &line : s.trolling.lista)
            ++species[line.finnish().section(QStringLiteral(" - "), 0, 0)];
        catches += int(s.trolling.lista.size());
        grams += s.trolling.kilo;
        if (s.siima1Tag == 0)
            ++linesLost;
        // What the competition's end clears.
        s.trolling.lista.clear();
        s.trolling.kilo = 0;
    }

    const double seconds = nanos / 1e9;
    std::printf("%d competitions at speed %d (%d animation ticks per clock tick)\n", competitions, hidas, ticksPerClock);
    std::printf("%lld animation ticks in %.3f s: %.0f ticks per second, %.1f µs per competition\n", ticks, seconds,
                seconds > 0 ? ticks / seconds : 0.0, seconds * 1e6 / competitions);
    std::printf("casts %d, lures rigged %d (lost about %d), competitions ending without a line %d\n", bot.casts,
                bot.rigs, bot.rigs - competitions, linesLost);
    std::printf("catches %d, %.3f kg in all, %.3f kg per competition\n", catches, grams / 1000,
                grams / 1000 / competitions);
    for (const auto &[name, count] : species)
        std::printf("  %-12s %6d  %5.1f %%\n", name.toUtf8().constData(), count, catches ? 100.0 * count / catches : 0.0);
    for (const auto &[text, count] : dialogs.messages)
        std::printf("  message x%-5d %s\n", count, text.toUtf8().constData());
    return 0;
}
