// A whole trolling competition played tick by tick from the program's fixed seed, by the same bot
// the benchmark uses. The golden figures at the end pin the order of every draw of the screen:
// a change to the rules (or to the bot) that moves them must be deliberate.
#include "sim/SteadyTroller.h"
#include "support/Fakes.h"

#include <QRegularExpression>
#include <QTest>

namespace {
// What a running scene must never show, whatever the keys and draws (the states of one cast).
QString brokenInvariant(const GameState &s)
{
    const TrollingState &t = s.trolling;
    if (t.fishOn && t.fishVisible)
        return QStringLiteral("a fish both on the line and at the boat");
    if (t.gaugeVisible && (!t.lureVisible || t.fishOn || t.flying))
        return QStringLiteral("the depth gauge shown while the lure does not fish");
    if (t.flying && (!t.lureVisible || t.barMode != BarMode::Cast || t.pakkiVisible))
        return QStringLiteral("a flight outside the cast state");
    if (t.fishOn && t.bar > 2400)
        return QStringLiteral("tension above its cap");
    if (t.fishVisible && !t.lureVisible)
        return QStringLiteral("a fish at the boat without the lure");
    if (t.asento < 1 || t.asento > 4 || t.anglerPicture < 1 || t.anglerPicture > 7)
        return QStringLiteral("a pose without a picture");
    return QString();
}
} // namespace

class TestTrolling : public QObject
{
    Q_OBJECT

private slots:
    void wholeCompetitionFromTheFixedSeed()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeLauncher launcher;
        SeededRnd rnd;
        Game game(dir.path(), dialogs, launcher, rnd);
        GameState &s = game.state;
        s.aanet = true;
        s.vir = 220;
        s.siima1Tag = 2;
        s.sale(Item::Kestosiima) = false;
        s.paikka = QStringLiteral("Kaisla Joki");
        s.puhe = QStringList{"Nyt nappaa!", "Hiljaista on"};
        s.box.at(Slot::P1) = Item::Kumikala;
        s.box.at(Slot::P2) = Item::Viherlusikka;
        s.box.at(Slot::P3) = Item::Ahvenruohouistin;
        s.box.at(Slot::P4) = Item::Pitkavaappu;
        s.box.at(Slot::P6) = Item::Savukeaski;
        s.box.uses(Slot::P6) = 20;
        int handedOver = 0;
        game.trollingOver = [&] { ++handedOver; };

        TrollingGame(game).prepareScene();
        const TrollingGame::TimerIntervals iv = TrollingGame::timerIntervals(s.hidas);
        const int ticksPerClock = iv.clockMs / iv.animationMs;
        SteadyTroller bot(game);
        QString broken;
        bot.onTick = [&] {
            if (broken.isEmpty())
                broken = brokenInvariant(s);
        };
        const long long ticks = bot.play();

        QCOMPARE(broken, QString());
        // 200 clock ticks: the 200th ends it.
        QCOMPARE(ticks, 200LL * ticksPerClock);
        QCOMPARE(handedOver, 1);
        QVERIFY(!s.trolling.timersRunning);

        // The catch list, the total and the biggest fish agree.
        const TrollingState &t = s.trolling;
        const QRegularExpression line(QStringLiteral("^(\\S+) - (\\d+)g$"));
        double grams = 0;
        double biggest = 0;
        QString biggestSpecies = QStringLiteral("Isoin");
        for (const QString &l : finnish(t.lista)) {
            const QRegularExpressionMatch m = line.match(l);
            QVERIFY2(m.hasMatch(), qPrintable(l));
            const double g = m.captured(2).toDouble();
            grams += g;
            if (g / 1000 > biggest) {
                biggest = g / 1000;
                biggestSpecies = m.captured(1);
            }
        }
        QCOMPARE(t.kilo, grams);
        QCOMPARE(t.isoin, biggestSpecies);
        QCOMPARE(t.isoinTag, biggest);

        // Golden figures of this seed.
        QCOMPARE(bot.casts, 45);
        QCOMPARE(finnish(t.lista), (QStringList{"Lahna - 772g", "Ahven - 724g", "Lahna - 1344g", "Hauki - 764g",
                                       "Hauki - 961g", "Hauki - 889g", "Hauki - 2709g", "Harjus - 1484g",
                                       "Hauki - 2187g", "Ahven - 1108g", "Ahven - 289g", "Ankerias - 1461g",
                                       "Särki - 92g", "Lahna - 632g", "Ahven - 757g", "Ankerias - 2115g",
                                       "Ahven - 861g", "Ahven - 439g", "Siika - 528g", "Hauki - 2052g",
                                       "Siika - 515g", "Ahven - 1049g"}));
        QCOMPARE(t.kilo, 23732.0);
        QCOMPARE(dialogs.messages.count(TrollingGame::kFishSlipped), 1);
        QCOMPARE(int(launcher.commands.size()), 67);
        // The next draw tells how many the competition took.
        QCOMPARE(rnd.next(), 0.019196348773201755);
    }
};

QTEST_GUILESS_MAIN(TestTrolling)
#include "tst_trolling.moc"
