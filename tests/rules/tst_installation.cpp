// What a run earns that no save holds, kept with the installation: across a restart, beside "Avaa",
// and over a missing or damaged file.
#include "common/TextFile.h"
#include "hub/Hub.h"
#include "hub/Installation.h"
#include "hub/SaveGames.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// A second run of the program over the first one's game folder.
struct Restart
{
    explicit Restart(const QString &folder) : game(folder, dialogs, launcher, rnd) { Hub(game).startUp(); }
    FakeDialogs dialogs;
    FakeLauncher launcher;
    FakeRnd rnd;
    Game game;
};

// What one run earned: sticks, a trophy, a spear total, a paid sabotage, a slow speed.
void earn(GameState &s)
{
    s.tntTag = 3;
    s.pokaali1 = true;
    s.d0Tag = 12.345;
    s.list1Tag = 4;
    s.sabotageAvailable = false;
    s.hidas = 0;
}

KeptState earned()
{
    GameState s;
    earn(s);
    KeptState k;
    k.tnt = s.tntTag;
    k.pokaali1 = s.pokaali1;
    k.d0Tag = s.d0Tag;
    k.list1Tag = s.list1Tag;
    k.sabotageAvailable = s.sabotageAvailable;
    k.hidas = s.hidas;
    return k;
}
} // namespace

class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void whatARunEarnedSurvivesARestart()
    {
        GameFixture f;
        Hub(*f.game).startUp();
        earn(f.game->state);
        Hub(*f.game).watch(); // runs after every change
        QCOMPARE(f.readFile(Installation::kFileName),
                 QByteArray("dynamiitti=3\r\npokaali1=True\r\npokaali2=False\r\natrainsaalis=12,345\r\n"
                            "sabotoitava=4\r\nsabotaasivapaa=False\r\nnopeus=0\r\ntallennus=\r\n"));

        Restart next(f.dir.path());
        const GameState &s = next.game.state;
        QCOMPARE(s.tntTag, 3);
        QVERIFY(s.pokaali1);
        QVERIFY(!s.pokaali2);
        QCOMPARE(s.d0Tag, 12.345);
        QCOMPARE(s.list1Tag, 4);
        QVERIFY(!s.sabotageAvailable);
        QCOMPARE(s.hidas, 0);
        // Everything a save holds starts as in any new run.
        QCOMPARE(s.raha, 500.0);
        QCOMPARE(s.savePanel.saveName, QStringLiteral("Save.kuh"));
        QVERIFY(next.dialogs.messages.isEmpty());
    }

    // "Avaa" of a save written before anything was earned keeps what the run has, and the save
    // itself does not change by a byte for what the installation keeps.
    void openingAnOlderSaveKeepsThem()
    {
        GameFixture f;
        Hub(*f.game).startUp();
        f.game->state.savePanel.saveName = QStringLiteral("Van.kuh");
        QVERIFY(SaveGames(*f.game).save());
        const QByteArray before = f.readFile(QStringLiteral("Van.kuh"));
        earn(f.game->state);
        Hub(*f.game).watch();

        Restart next(f.dir.path());
        QCOMPARE(next.game.state.savePanel.saveName, QStringLiteral("Van.kuh"));
        QVERIFY(SaveGames(next.game).open());
        KeptState kept = earned();
        kept.lastSave = QStringLiteral("Van.kuh");
        QCOMPARE(Installation(next.game).current(), kept);
        QVERIFY(SaveGames(next.game).save());
        QCOMPARE(f.readFile(QStringLiteral("Van.kuh")), before);
    }

    // The name box starts with the save last written or opened in this installation.
    void theNameBoxStartsWithTheLastSaveUsed()
    {
        GameFixture f;
        Hub(*f.game).startUp();
        SavePanelState &panel = f.game->state.savePanel;
        panel.saveName = QStringLiteral("Eka.kuh");
        QVERIFY(SaveGames(*f.game).save());
        panel.saveName = QStringLiteral("Toka.kuh");
        QVERIFY(SaveGames(*f.game).save());
        panel.saveName = QStringLiteral("Eka.kuh");
        QVERIFY(SaveGames(*f.game).open());
        panel.saveName = QStringLiteral("Eiole.kuh"); // typed, never used: not kept
        QVERIFY(!SaveGames(*f.game).open());
        Hub(*f.game).watch();
        QCOMPARE(Restart(f.dir.path()).game.state.savePanel.saveName, QStringLiteral("Eka.kuh"));

        // A name the file cannot hold is not kept; the one before it stays.
        panel.saveName = QStringLiteral("Łódź.kuh");
        QVERIFY(SaveGames(*f.game).save());
        Hub(*f.game).watch();
        QCOMPARE(Restart(f.dir.path()).game.state.savePanel.saveName, QStringLiteral("Eka.kuh"));
    }

    // Written when a value changes, once; a write that failed is tried at the next change.
    void writtenOnceForEachChange()
    {
        GameFixture f;
        Hub(*f.game).startUp();
        Hub(*f.game).watch();
        QVERIFY(!QFile::exists(f.path(Installation::kFileName))); // nothing earned, nothing written

        QVERIFY(QDir(f.dir.path()).mkdir(Installation::kFileName));
        f.game->state.tntTag = 1;
        Hub(*f.game).watch();
        QVERIFY(f.dialogs.messages.isEmpty()); // nothing for the player to act on mid-game
        QVERIFY(QDir(f.path(Installation::kFileName)).removeRecursively());
        Hub(*f.game).watch();
        QVERIFY(!QFile::exists(f.path(Installation::kFileName))); // not at every tick
        f.game->state.tntTag = 2;
        Hub(*f.game).watch();
        QCOMPARE(Restart(f.dir.path()).game.state.tntTag, 2);
    }

    // Both trophies from an earlier run: that run showed the champion's message.
    void bothTrophiesKeptDoNotRepeatTheChampionMessage()
    {
        GameFixture f;
        f.writeFile(Installation::kFileName, "pokaali1=True\r\npokaali2=True\r\n");
        Hub(*f.game).startUp();
        QVERIFY(f.game->state.pokaali1 && f.game->state.pokaali2);
        Hub(*f.game).watch();
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // Whatever the file holds, the game starts, each value it cannot use is the first-start one,
    // and what was read can be written back.
    void damagedFilesStartFromTheFirstValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kept"); // the values read, as the file would hold them
        const QString fresh = Installation::toLines(KeptState()).join(QLatin1Char('|'));
        const auto with = [&](const QString &line) {
            QStringList lines = Installation::toLines(KeptState());
            const QString name = line.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
            for (QString &l : lines) {
                if (l.startsWith(name))
                    l = line;
            }
            return lines.join(QLatin1Char('|'));
        };
        QTest::newRow("empty") << QByteArray() << fresh;
        QTest::newRow("no such names") << QByteArray("raha=99999\r\nkuka=min\xe4\r\n") << fresh;
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe=\x01\r\n=\n\n", 10) << fresh;
        QTest::newRow("sticks negative") << QByteArray("dynamiitti=-1\r\n") << fresh;
        QTest::newRow("sticks a word") << QByteArray("dynamiitti=kolme\r\n") << fresh;
        QTest::newRow("sticks beyond any run") << QByteArray("dynamiitti=1000001\r\n") << fresh;
        QTest::newRow("sticks past an int") << QByteArray("dynamiitti=99999999999\r\n") << fresh;
        QTest::newRow("trophy not a flag") << QByteArray("pokaali1=kyll\xe4\r\n") << fresh;
        QTest::newRow("spear total past any weight") << QByteArray("atrainsaalis=1e263\r\n") << fresh;
        QTest::newRow("spear total negative") << QByteArray("atrainsaalis=-5\r\n") << fresh;
        QTest::newRow("spear total not finite") << QByteArray("atrainsaalis=inf\r\n") << fresh;
        QTest::newRow("victim past the table") << QByteArray("sabotoitava=11\r\n") << fresh;
        QTest::newRow("speed past Turbo") << QByteArray("nopeus=5\r\n") << fresh;
        QTest::newRow("save out of the folder") << QByteArray("tallennus=../x.kuh\r\n") << fresh;
        QTest::newRow("save with a control") << QByteArray("tallennus=a\tb.kuh\r\n") << fresh;
        // Good values in odd dress are taken.
        QTest::newRow("blanks around numbers") << QByteArray("dynamiitti= 7 \r\n") << with("dynamiitti=7");
        QTest::newRow("an editor's UTF-8") << QByteArray("\xef\xbb\xbftallennus=P\xc3\xa4\xc3\xa4.kuh\n")
                                           << with("tallennus=Pää.kuh");
        QTest::newRow("UTF-8 name the file cannot hold")
            << QByteArray("\xef\xbb\xbftallennus=\xc5\x81\xc3\xb3" "d\xc5\xba.kuh\n") << fresh;
        QTest::newRow("decimal point") << QByteArray("atrainsaalis=1.5\r\n") << with("atrainsaalis=1,5");
    }
    void damagedFilesStartFromTheFirstValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kept);
        GameFixture f;
        f.writeFile(Installation::kFileName, bytes);
        Hub(*f.game).startUp();
        QCOMPARE(Installation::toLines(Installation(*f.game).current()).join(QLatin1Char('|')), kept);
        QVERIFY(f.dialogs.messages.isEmpty());
        QVERIFY(TextFile::encode(Installation::toLines(Installation(*f.game).current())));
        f.game->state.tntTag += 1;
        Hub(*f.game).watch();
        QCOMPARE(Restart(f.dir.path()).game.state.tntTag, f.game->state.tntTag);
    }

    void unreadableFilesStartFromTheFirstValues_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("missing") << "";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("over a megabyte") << "big";
    }
    void unreadableFilesStartFromTheFirstValues()
    {
        QFETCH(QString, obstacle);
        GameFixture f;
        if (obstacle == QLatin1String("folder"))
            QDir(f.dir.path()).mkdir(Installation::kFileName);
        else if (obstacle == QLatin1String("big"))
            f.writeFile(Installation::kFileName, "dynamiitti=5\r\n" + QByteArray(TextFile::kMaxBytes, '\n'));
        Hub(*f.game).startUp();
        QCOMPARE(Installation(*f.game).current(), KeptState());
        QCOMPARE(f.game->state.hidas, 2);
        QVERIFY(f.dialogs.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
