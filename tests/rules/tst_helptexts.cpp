// The help says what the rules do: the speeds, the lures that dive, the prizes and the fee.
#include "competition/TrollingCompetition.h"
#include "core/HelpTexts.h"
#include "core/Measured.h"
#include "trolling/TrollingGame.h"
#include "core/Ladders.h"
#include "core/Measured.h"
#include "core/Speed.h"
#include "gear/Catalogue.h"
#include "hub/SaveGames.h"
#include "hub/Settings.h"
#include "support/Fakes.h"
#include "common/Numbers.h"

#include <QTest>

namespace {

// lineOf finds a help entry by its section title and its keys and returns the Finnish text of the
// first match. It returns an empty string when either the section or the key is absent, and the
// tests treat that as a missing line.
QString lineOf(const QString &section, const QString &keys)
{
    for (const HelpTexts::Section &s : HelpTexts::sections()) {
        if (s.title != section)
            continue;
        for (const HelpTexts::Entry &line : s.lines) {
            if (line.keys == keys)
                return line.text.finnish();
        }
    }
    return {};
}

} // namespace

class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void speedsAreTheSettingsOwn()
    {
        // hidas runs over the five settings 0 to 4. Each speed's line must quote the animation
        // interval in ms and the clock interval in seconds; for example, a clockMs of 1500 must
        // appear as numberToText(1.5) followed by " s".
        for (int hidas = 0; hidas <= 4; ++hidas) {
            const Speed::Intervals i = Speed::intervals(hidas);
            const QString text = lineOf(QStringLiteral("Nopeus"), Settings::speedName(hidas));
            QVERIFY2(!text.isEmpty(), qPrintable(Settings::speedName(hidas)));
            QVERIFY2(text.contains(QString::number(i.animationMs) + QStringLiteral(" ms")), qPrintable(text));
            QVERIFY2(text.contains(numberToText(i.clockMs / 1000.0) + QStringLiteral(" s")), qPrintable(text));
        }
    }

    // Each pace's line quotes what the simulator measured there.
    void thePacesFiguresAreTheMeasuredOnes()
    {
        // Only the first Measured::kPaces settings are checked here. For each one, the line must
        // quote the kg per competition and the percentage at which the first series was won, both
        // taken from the measured table at the same index.
        for (int hidas = 0; hidas < Measured::kPaces; ++hidas) {
            const Measured::Pace &pace = Measured::paces()[size_t(hidas)];
            const QString text = lineOf(QStringLiteral("Nopeus"), Settings::speedName(hidas));
            QVERIFY2(text.contains(QStringLiteral(" sai %1 kg kisassa").arg(numberToText(pace.kgPerCompetition))),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral(" sarjan %1 %:ssa").arg(pace.firstSeriesWonPercent)), qPrintable(text));
        }
    }

    // Every lure's shop text contains "-Vaappu" exactly when its diving value is 1. The help must
    // name each such wobbler, and the catalogue must hold exactly five of them.
    void theWobblersNamedAreTheLuresThatDive()
    {
        const QString help = HelpTexts::plainText();
        int diving = 0;
        for (Item item : Catalogue::all()) {
            if (Catalogue::kind(item) != Kind::Lure)
                continue;
            const QString shop = Catalogue::shopText(item);
            const bool wobbler = shop.contains(QStringLiteral("-Vaappu"));
            QCOMPARE(Catalogue::lure(item).diving == 1, wobbler);
            if (wobbler) {
                ++diving;
                // section(…, 0, 0) keeps the text before the first hyphen, so a shop text starting
                // "Veto-Vaappu" has to appear in the help as "Veto-".
                QVERIFY2(help.contains(shop.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-')), qPrintable(shop));
            }
        }
        QCOMPARE(diving, 5);
    }

    // The advice names the shop's own items at their prices, a sum that fits the starting money,
    // and the weight's dive and rise, all as the rules have them.
    void theAdviceIsTheShopsAndTheRulesOwn()
    {
        const QString buy = lineOf(QStringLiteral("Neuvoja aloittelijalle"), QStringLiteral("Osta ensin"));
        const QString rig = lineOf(QStringLiteral("Neuvoja aloittelijalle"), QStringLiteral("Siimaan"));
        QVERIFY(!buy.isEmpty() && !rig.isEmpty());
        // The sum prices one reel, one line, two wobblers, two heavy weights and one bait. The buy
        // line must quote it in mk, and it may not exceed 500, the money a fresh game starts with.
        int sum = 0;
        for (const auto &[item, count] : std::initializer_list<std::pair<Item, int>>{{Item::Umpikela, 1},
                                                                                    {Item::Normaalisiima, 1},
                                                                                    {Item::Vetovaappu, 2},
                                                                                    {Item::Raskaspaino, 2},
                                                                                    {Item::Punatahna, 1}})
            sum += count * Catalogue::price(item);
        QVERIFY2(buy.contains(QStringLiteral("%1 mk").arg(sum)), qPrintable(buy));
        QVERIFY(sum <= 500);
        // Each shop text must start with the name the advice uses, trailing space included, so the
        // name has to end exactly there and not merely be a prefix of a longer word.
        for (const auto &[item, name] : std::initializer_list<std::pair<Item, const char *>>{
                 {Item::Umpikela, "Umpi-Kela "},
                 {Item::Normaalisiima, "Normaali Siima "},
                 {Item::Vetovaappu, "Veto-Vaappu "},
                 {Item::Raskaspaino, "Raskas paino "},
                 {Item::Punatahna, "Punainen Kalatahna "},
                 {Item::Haavi, "Haavi "}})
            QVERIFY2(Catalogue::shopText(item).startsWith(QString::fromUtf8(name)), name);
        // The buy line must name the four first purchases, and the rig line the three things put
        // on the line. The net is named only in the buy line, at its catalogue price.
        for (const char *name : {"Umpi-Kela", "Normaali Siima", "Veto-Vaappu", "Punainen Kalatahna"})
            QVERIFY2(buy.contains(QString::fromUtf8(name)), name);
        for (const char *name : {"Veto-Vaappu", "Raskas paino", "Punainen Kalatahna"})
            QVERIFY2(rig.contains(QString::fromUtf8(name)), name);
        QVERIFY(buy.contains(QStringLiteral("Haavi (%1 mk)").arg(Catalogue::price(Item::Haavi))));

        // The net only with the next competition's fee still in hand.
        QVERIFY2(buy.contains(QStringLiteral("jää vielä %1 mk seuraavan kisan maksuun").arg(TrollingCompetition::kDayCardFee)),
                 qPrintable(buy));

        // advice() supplies the advised speed index and the kg caught with the net. The speed line
        // must open with that setting's name, and the kg must appear somewhere in the help.
        const HelpTexts::Advice advice = HelpTexts::advice();
        const QString speed = lineOf(QStringLiteral("Neuvoja aloittelijalle"), QStringLiteral("Nopeus"));
        QVERIFY2(speed.startsWith(QStringLiteral("Uistele %1-nopeudella").arg(Settings::speedName(advice.speed))),
                 qPrintable(speed));
        QVERIFY(HelpTexts::plainText().contains(numberToText(advice.kgWithNet) + QStringLiteral(" kg")));
    }

    // Each kind of water has its line, in seconds at the advised pace and in steps, with the
    // simulator's plan and catch.
    void everyWaterHasItsPlan()
    {
        // Seconds come from ticks at the advised pace's animation interval. For example, 40 ticks
        // at 50 ms give 40 * 50 / 1000 = 2 s, quoted beside the raw count of 40.
        const int pace = HelpTexts::advice().speed;
        const int ms = Speed::intervals(pace).animationMs;
        // The names are matched to Measured::plans() by index, so they must stay in the plans'
        // order, and kWaters must not exceed these four.
        const char *const waters[] = {"Meri, järvet ja Poukama", "Joet", "Purot", "Kosket"};
        for (int w = 0; w < Measured::kWaters; ++w) {
            const Measured::Plan &plan = Measured::plans()[size_t(w)];
            const QString line = lineOf(QStringLiteral("Neuvoja aloittelijalle"), QString::fromUtf8(waters[w]));
            QVERIFY2(line.contains(QStringLiteral("noin %1 s (%2 liikeaskelta)")
                                       .arg(numberToText(plan.chargeTicks * ms / 1000.0))
                                       .arg(plan.chargeTicks)),
                     qPrintable(line));
            // Each line must also quote the quick cranks, the hold interval (converted the same
            // way as the charge time) and the plan's kg per competition.
            QVERIFY2(line.contains(QStringLiteral("kelaa heti %1 kertaa").arg(plan.quickCranks)), qPrintable(line));
            QVERIFY2(line.contains(QStringLiteral("noin %1 sekunnin välein (%2 liikeaskelta)")
                                       .arg(numberToText(plan.holdTicks * ms / 1000.0))
                                       .arg(plan.holdTicks)),
                     qPrintable(line));
            QVERIFY2(line.contains(numberToText(plan.kgPerCompetition) + QStringLiteral(" kg")), qPrintable(line));
        }
    }

    // The lift count the help gives is what the rules take: a fish at the boat on the advised reel
    // comes out of the water after that many presses of either arrow, one after another, not before.
    void liftingTakesThePressesTheHelpSays_data()
    {
        QTest::addColumn<int>("arrow");
        QTest::newRow("left only") << int(TrollingGame::Key::Left);
        QTest::newRow("right only") << int(TrollingGame::Key::Right);
    }
    void liftingTakesThePressesTheHelpSays()
    {
        QFETCH(int, arrow);
        // The state is a fish already at the boat: the Umpikela's reel power, a Vetovaappu on,
        // timers running, the lure visible and not in flight, the bar in Cast mode at 1200,2860,
        // and the fish visible with fight value 20.
        GameFixture f;
        GameState &s = f.game->state;
        TrollingState &t = s.trolling;
        s.vir = Catalogue::reelPower(Item::Umpikela);
        t.viehe = Item::Vetovaappu;
        t.timersRunning = true;
        t.lureVisible = true;
        t.flying = false;
        t.barMode = BarMode::Cast;
        t.lureLeft = 1200;
        t.lureTop = 2860;
        t.fishVisible = true;
        t.fightValue = 20;
        int presses = 0;
        // Presses of one arrow are counted until lureTop falls below 1850. The cap of 100 ends the
        // loop if the lure never rises, and that count then fails the comparison.
        while (t.lureTop >= 1850 && presses < 100) {
            // A fresh TrollingGame is built over the same game for each press, so any progress of
            // the lift must live in the state.
            TrollingGame(*f.game).key(TrollingGame::Key(arrow));
            ++presses;
        }
        QCOMPARE(presses, Measured::liftPresses());
        const QString lift = lineOf(QStringLiteral("Neuvoja aloittelijalle"), QStringLiteral("Nosto"));
        // The help gives the count twice, in two grammatical forms, and both must carry the
        // measured number.
        QVERIFY2(lift.contains(QStringLiteral("noin %1 painalluksen").arg(presses)), qPrintable(lift));
        QVERIFY(HelpTexts::plainText().contains(QStringLiteral("noin %1 painallusta").arg(presses)));
    }

    void prizesAndFeeAreTheCompetitionsOwn()
    {
        const QString help = HelpTexts::plainText();
        // The quoted prize range runs from the per-kg prize at tier 1 to the one at the top
        // trolling tier, joined by an en dash.
        const int low = TrollingCompetition::prizePerKg(1);
        const int high = TrollingCompetition::prizePerKg(Ladders::kTrollingTiers);
        QVERIFY(help.contains(QStringLiteral("%1–%2 mk").arg(low).arg(high)));
        QVERIFY(help.contains(QStringLiteral("maksaa %1 mk").arg(TrollingCompetition::kDayCardFee)));
    }

    void savingTellsTheNameRuleOfTheSave()
    {
        const QString help = HelpTexts::plainText();
        // The limit counts the extension: "Peli.kuh" has 8 characters and saves, while "Pelii.kuh"
        // has 9 and is refused, with kTooLong as the last message.
        QVERIFY(help.contains(QStringLiteral("enintään 8 merkkiä pääte mukaan lukien")));
        GameFixture f;
        f.game->state.savePanel.saveName = QStringLiteral("Peli.kuh");
        QVERIFY(SaveGames(*f.game).save());
        f.game->state.savePanel.saveName = QStringLiteral("Pelii.kuh");
        QVERIFY(!SaveGames(*f.game).save());
        QCOMPARE(f.dialogs.messages.last(), SaveGames::kTooLong);
    }
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
