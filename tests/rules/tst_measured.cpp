// The figures the game quotes are the simulator's: the committed table is played again with the
// same code and seeds, and any difference fails (regenerate it with
// `build/bin/career_sim --write-measured core/Measured.inc` after a change of rules or bots).
#include "sim/Measure.h"
#include "core/Measured.h"

#include <QFile>
#include <QTest>

class TestMeasured : public QObject
{
    Q_OBJECT

private slots:
    void theCommittedTableIsWhatTheSimulatorPlays()
    {
        QFile file(QStringLiteral(KUHAMO_MEASURED_INC));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QStringList committed = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList played = Measure::table().split(QLatin1Char('\n'));
        QCOMPARE(played.size(), committed.size());
        for (int i = 0; i < played.size(); ++i)
            QCOMPARE(played[i], committed[i]);
    }

    void watersByPlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("waters");
        QTest::newRow("sea") << QStringLiteral("Meri") << int(Measured::Waters::Open);
        QTest::newRow("lake") << QStringLiteral("Hiekka Järvi") << int(Measured::Waters::Open);
        QTest::newRow("bay") << QStringLiteral("Kaisla Poukama") << int(Measured::Waters::Open);
        QTest::newRow("river") << QStringLiteral("Kivi Joki") << int(Measured::Waters::River);
        QTest::newRow("brook at 5100") << QStringLiteral("Kaisla Puro") << int(Measured::Waters::Brook);
        QTest::newRow("brook at 5000") << QStringLiteral("Hiekka Puro") << int(Measured::Waters::Brook);
        QTest::newRow("rapids") << QStringLiteral("Kivi Koski") << int(Measured::Waters::Rapids);
    }
    void watersByPlace()
    {
        QFETCH(QString, place);
        QFETCH(int, waters);
        QCOMPARE(int(Measured::watersOf(place)), waters);
    }

    // A rate between two measured ones takes the nearer; the pace is the best at that rate.
    void suitedPaceTakesTheNearestRate_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("measured");
        QTest::newRow("slower than any") << 1.0 << 3.0;
        QTest::newRow("just below 5") << 4.6 << 5.0;
        QTest::newRow("just above 5") << 5.4 << 5.0;
        QTest::newRow("faster than any") << 12.0 << 7.0;
    }
    void suitedPaceTakesTheNearestRate()
    {
        QFETCH(double, asked);
        QFETCH(double, measured);
        const Measured::Fit fit = Measured::suitedPace(asked);
        QCOMPARE(fit.keysPerSecond, measured);
        QVERIFY(fit.hidas >= 0 && fit.hidas < Measured::kPaces);
    }

    // The player of the usual seven keys a second is told the pace the game proposes.
    void theUsualRateSuitsTheProposedPace()
    {
        QCOMPARE(Measured::suitedPace(7).hidas, Measured::proposedPace());
    }
};

QTEST_GUILESS_MAIN(TestMeasured)
#include "tst_measured.moc"
