// The record table: clearing, writing on close, reading again on open, updates and trophies.
#include "hub/SaveGames.h"
#include "hub/Records.h"
#include "hub/Hub.h"
#include "common/TextFile.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
QByteArray sampleFile()
{
    QStringList lines;
    for (int i = 0; i < kSpeciesCount; ++i)
        lines << QStringLiteral("%1,5").arg(i + 1);
    for (int i = 0; i < kSpeciesCount; ++i)
        lines << QStringLiteral("Kalastaja %1").arg(i + 1);
    lines << QStringLiteral("40,25") << QStringLiteral("Uistelija") << QStringLiteral("12")
          << QStringLiteral("Sukeltaja");
    return *TextFile::encode(lines);
}
} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void clearThenCloseWritesEmptyRecords()
    {
        GameFixture f;
        f.writeFile(QStringLiteral("Enkat.dat"), sampleFile());
        Hub(*f.game).pressRecords();
        QCOMPARE(f.game->state.records.holder[0], QStringLiteral("Kalastaja 1"));
        Records(*f.game).clear();
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Tyjennä ennätyslista|Menetät kaikki ennätykset, oletko ihan varma?"});
        QCOMPARE(f.readFile(QStringLiteral("Enkat.dat")), sampleFile()); // not written yet
        Records(*f.game).close();
        QVERIFY(!f.game->state.shown(HubPanel::Records));
        QByteArray expected = QByteArray("0\r\n").repeated(kSpeciesCount)
                              + QByteArray("Ei enn\xe4tyst\xe4\r\n").repeated(kSpeciesCount);
        expected += "0\r\nEi enn\xe4tyst\xe4\r\n0\r\nEi enn\xe4tyst\xe4\r\n";
        QCOMPARE(f.readFile(QStringLiteral("Enkat.dat")), expected);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void clearAnsweredNoKeepsEverything()
    {
        GameFixture f;
        f.writeFile(QStringLiteral("Enkat.dat"), sampleFile());
        Records(*f.game).open();
        const QStringList before = Records::toLines(f.game->state.records);
        f.dialogs.answers = {false};
        Records(*f.game).clear();
        QCOMPARE(Records::toLines(f.game->state.records), before);
    }

    void reopeningBeforeCloseBringsTheFileBack()
    {
        GameFixture f;
        f.writeFile(QStringLiteral("enkat.dat"), sampleFile()); // any case is the records file
        Records(*f.game).open();
        Records(*f.game).clear();
        Hub(*f.game).pressRecords();
        QCOMPARE(f.game->state.records.weight[17], 18.5);
        QCOMPARE(f.game->state.records.atraimellan, QStringLiteral("Sukeltaja"));
    }

    void failedWriteOnCloseSaysSoAndKeepsMemory()
    {
        GameFixture f;
        Records(*f.game).open();
        Records(*f.game).updateSpecies(0, 9, QStringLiteral("Kuhamo"));
        QDir(f.dir.path()).mkdir(QStringLiteral("Enkat.dat")); // the name is taken by a folder
        Records(*f.game).close();
        QCOMPARE(f.dialogs.messages, QStringList{Records::kWriteFailed});
        QCOMPARE(f.game->state.records.weight[0], 9.0);
        QVERIFY(!f.game->state.shown(HubPanel::Records));
    }

    void onlyStrictlyHeavierIsARecord_data()
    {
        QTest::addColumn<double>("kg");
        QTest::addColumn<bool>("taken");
        QTest::newRow("lighter") << 1.2 << false;
        QTest::newRow("equal") << 1.5 << false;
        QTest::newRow("a gram heavier") << 1.501 << true;
    }
    void onlyStrictlyHeavierIsARecord()
    {
        QFETCH(double, kg);
        QFETCH(bool, taken);
        GameFixture f;
        Records r(*f.game);
        RecordTable &t = f.game->state.records;
        t.weight[4] = 1.5;
        t.holder[4] = QStringLiteral("Vanha");
        t.uistimella = 1.5;
        t.uistimellan = QStringLiteral("Vanha");
        t.atraimella = 1.5;
        t.atraimellan = QStringLiteral("Vanha");
        const QString holder = taken ? QStringLiteral("Uusi") : QStringLiteral("Vanha");
        QCOMPARE(r.updateSpecies(4, kg, QStringLiteral("Uusi")), taken);
        QCOMPARE(t.holder[4], holder);
        QCOMPARE(r.updateTrollingTotal(kg, QStringLiteral("Uusi")), taken);
        QCOMPARE(t.uistimellan, holder);
        QCOMPARE(r.updateSpearTotal(kg, QStringLiteral("Uusi")), taken);
        QCOMPARE(t.atraimellan, holder);
        QCOMPARE(t.weight[4], taken ? kg : 1.5);
        QVERIFY(!r.updateSpecies(18, 99, QStringLiteral("Uusi")));
    }

    void trophies()
    {
        GameFixture f;
        Records(*f.game).showTrophy(2);
        QVERIFY(f.game->state.pokaali2);
        QVERIFY(!f.game->state.pokaali1);
        Records(*f.game).trophyClicked(1);
        Records(*f.game).trophyClicked(2);
        QCOMPARE(f.dialogs.messages, (QStringList{"Uistelun maailmanmestaruus pokaali",
                                                   "Atraimen maailmanmestaruus pokaali"}));
    }

    void openingASaveKeepsRecordsAndTrophies()
    {
        GameFixture f;
        QVERIFY(SaveGames(*f.game).save());
        f.game->state.records.weight[2] = 4.25;
        f.game->state.pokaali1 = true;
        QVERIFY(SaveGames(*f.game).open());
        QCOMPARE(f.game->state.records.weight[2], 4.25);
        QVERIFY(f.game->state.pokaali1);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
