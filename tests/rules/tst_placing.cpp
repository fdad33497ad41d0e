// Where the player stands: the place among eleven weights, shared on a tie, and the player's line
// in the lists the screens show.
#include "common/Numbers.h"
#include "competition/Placing.h"
#include "competition/TrollingCompetition.h"
#include "core/Rosters.h"
#include "support/Fakes.h"

#include <QTest>

namespace {

using Weights = std::vector<double>;

// The random number that makes an opponent's trolling result `kg` at level 0.
double resultDraw(double kg, int position)
{
    // Worked number: 3.555 kg for opponent 7 gives (3555 + 0.5) / 8000 = 0.4444375. Half a gram is
    // added so that the draw falls inside the gram rather than on its edge.
    return (kg * 1000 + 0.5) / (1000.0 * (15 - position));
}

} // namespace

// Registering the type lets a QTest column hold std::vector<double>.
Q_DECLARE_METATYPE(std::vector<double>)

class TestPlacing : public QObject
{
    Q_OBJECT

private slots:
    // The place is one plus the count of weights strictly ahead, out of the others plus the
    // player, and "(jaettu)" marks any equal weight. In "shared in the middle", 12.5, 10.666 and
    // 9.8 are ahead, giving place 4, and two others share 3.555.
    void place_data()
    {
        QTest::addColumn<double>("own");
        QTest::addColumn<Weights>("others");
        QTest::addColumn<QString>("text");

        QTest::newRow("alone first") << 9.1 << Weights{8, 0, 0.5, 3, 7.999, 1, 1, 1, 1, 1}
                                     << "Sijoituksesi: 1./11";
        QTest::newRow("last") << 0.0 << Weights{8, 0.001, 0.5, 3, 7, 1, 1, 1, 1, 1} << "Sijoituksesi: 11./11";
        // Compared as text, "12.4" would sort below "9.1".
        QTest::newRow("as numbers, not as text") << 9.1 << Weights{12.4, 8, 0, 0, 0, 0, 0, 0, 0, 0}
                                                 << "Sijoituksesi: 2./11";
        QTest::newRow("fractions count") << 10.9 << Weights{10.2, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                         << "Sijoituksesi: 1./11";
        QTest::newRow("shared first") << 10.0 << Weights{10, 2, 0, 0, 0, 0, 0, 0, 0, 0}
                                      << "Sijoituksesi: 1./11 (jaettu)";
        QTest::newRow("shared in the middle, the next counts all ahead")
            << 3.555 << Weights{12.5, 10.666, 1.678, 9.8, 0, 2, 3.555, 0.5, 3.555, 0}
            << "Sijoituksesi: 4./11 (jaettu)";
        QTest::newRow("shared last") << 0.0 << Weights{8, 0, 0.5, 3, 7, 1, 1, 1, 1, 1}
                                     << "Sijoituksesi: 10./11 (jaettu)";
        QTest::newRow("season start, all nothing") << 0.0 << Weights(10, 0.0) << "Sijoituksesi: 1./11 (jaettu)";
        // Totals that read the same are the same, however the sums came about.
        QTest::newRow("equal to the gram") << 3 + 0.123 << Weights{2 + 1.123, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                           << "Sijoituksesi: 1./11 (jaettu)";
        QTest::newRow("a gram apart") << 3.122 << Weights{3.123, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                      << "Sijoituksesi: 2./11";
        // The field size follows the list: two others make 3.
        QTest::newRow("fewer in the field") << 1.0 << Weights{2, 0.5} << "Sijoituksesi: 2./3";
    }
    void place()
    {
        QFETCH(double, own);
        QFETCH(Weights, others);
        QFETCH(QString, text);
        QCOMPARE(Placing::of(own, others).text().finnish(), text);
    }

    void trollingResultsMarkTheLineWhereThePlayerStands_data()
    {
        QTest::addColumn<int>("grams");
        QTest::addColumn<QList<double>>("z");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");

        QTest::newRow("won") << 9100 << QList<double>{8, 0, 0.5, 3, 7.999, 1, 1, 1, 1, 1} << 0
                             << "Sijoituksesi: 1./11";
        QTest::newRow("second") << 9100 << QList<double>{12.4, 8, 0, 0, 0, 0, 0, 0, 0, 0} << 1
                                << "Sijoituksesi: 2./11";
        QTest::newRow("tied with one") << 3555 << QList<double>{12.5, 10.666, 1.678, 9.8, 0, 2, 3.555, 0.5, 0, 0}
                                       << 3 << "Sijoituksesi: 4./11 (jaettu)";
        QTest::newRow("last") << 0 << QList<double>{8, 0.5, 0.5, 3, 7, 1, 1, 1, 1, 1} << 10
                              << "Sijoituksesi: 11./11";
        QTest::newRow("nobody caught anything") << 0 << QList<double>(10, 0.0) << 0
                                                << "Sijoituksesi: 1./11 (jaettu)";
    }
    void trollingResultsMarkTheLineWhereThePlayerStands()
    {
        QFETCH(int, grams);
        QFETCH(QList<double>, z);
        QFETCH(int, row);
        QFETCH(QString, text);
        GameFixture f;
        GameState &s = f.game->state;
        s.n = Rosters::village();
        s.trolling.kilo = grams;
        f.rnd.push({0.9});
        // Opponent k gets the draw that makes its weight z[k-1].
        for (int k = 1; k <= 10; ++k)
            f.rnd.push({resultDraw(z[k - 1], k)});
        if (z[0] > 2)
            f.rnd.push({0.0, 0.5}); // the duel: the first opponent's fish
        TrollingCompetition(*f.game).end();

        // The row is the index of the player's line in list2. On a tie the player's line comes
        // before the tied opponent, so row 3 goes with place 4.
        const Placing placing = Placing::trollingResults(*f.game);
        QCOMPARE(placing.text().finnish(), text);
        QCOMPARE(placing.row, row);
        // The player's line shows the caught grams in kilograms, followed by "kg - Kuhamo".
        QCOMPARE(s.competition.results.list2.at(placing.row).finnish(),
                 numberToText(grams / 1000.0) + QStringLiteral("kg - Kuhamo"));
    }

    void spearResultsListThePlayerFirst()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.spear.kilo = 4.2;
        s.spear.z = {7.5, 3.5, 0, 0, 4.2, 0, 0, 0, 0.7, 6.993};
        // Two opponents are ahead (7.5 and 6.993) and one shares 4.2, giving a shared 3rd. The row
        // is still 0, because this list puts the player first.
        const Placing placing = Placing::spearResults(*f.game);
        QCOMPARE(placing.text().finnish(), QStringLiteral("Sijoituksesi: 3./11 (jaettu)"));
        QCOMPARE(placing.row, 0);
    }

    void standingsFollowTheTableShown()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.pisteet = 12.345;
        // pisteet is the player's total against b: 19.5 is ahead and 12.345 ties, giving a shared
        // 2nd.
        s.b = {19.5, 0, 0, 7.25, 0, 0, 0, 0, 0, 12.345};
        s.d0Tag = 0;
        s.dTag[1] = 3.5;
        QCOMPARE(Placing::shownStandings(*f.game).text().finnish(), QStringLiteral("Sijoituksesi: 2./11 (jaettu)"));
        QCOMPARE(Placing::shownStandings(*f.game).row, 0);
        // In the spear table d0Tag is compared with dTag: at first dTag[1] = 3.5 is ahead and the
        // rest tie at 0. Clearing it leaves everyone at 0, and 0.001 puts the player first alone.
        s.competition.standings.spearTable = true;
        QCOMPARE(Placing::shownStandings(*f.game).text().finnish(), QStringLiteral("Sijoituksesi: 2./11 (jaettu)"));
        s.dTag[1] = 0;
        QCOMPARE(Placing::shownStandings(*f.game).text().finnish(), QStringLiteral("Sijoituksesi: 1./11 (jaettu)"));
        s.d0Tag = 0.001;
        QCOMPARE(Placing::shownStandings(*f.game).text().finnish(), QStringLiteral("Sijoituksesi: 1./11"));
        QCOMPARE(Placing::shownStandings(*f.game).row, 0);
    }
};

QTEST_GUILESS_MAIN(TestPlacing)
#include "tst_placing.moc"
