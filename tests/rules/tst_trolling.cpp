// A whole trolling competition played tick by tick from the program's fixed seed, by the same bot
// the benchmark uses. The golden figures at the end pin the order of every draw of the screen:
// a change to the rules (or to the bot) that moves them must be deliberate.
#include "bench/TrollingBot.h"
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
        TrollingBot bot(game);
        long long ticks = 0;
        QString broken;
        while (bot.step(ticksPerClock)) {
            ++ticks;
            if (broken.isEmpty())
                broken = brokenInvariant(s);
        }
        ++ticks;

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
        for (const QString &l : t.lista) {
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
        QCOMPARE(t.lista, (QStringList{"Ahven - 863g", "Lahna - 935g", "Hauki - 1196g", "Ahven - 1543g",
                                       "Hauki - 1427g", "Ahven - 529g", "Särki - 241g", "Lahna - 1914g",
                                       "Ahven - 1345g", "Lahna - 306g", "Lahna - 721g", "Lahna - 1384g",
                                       "Särki - 149g", "Ankerias - 2092g", "Lahna - 1826g", "Hauki - 998g"}));
        QCOMPARE(t.kilo, 17469.0);
        QCOMPARE(dialogs.messages.count(TrollingGame::kFishSlipped), 4);
        QCOMPARE(int(launcher.commands.size()), 66);
        // The next draw tells how many the competition took.
        QCOMPARE(rnd.next(), 0.28880207993781004);
    }
};

QTEST_GUILESS_MAIN(TestTrolling)
#include "tst_trolling.moc"
