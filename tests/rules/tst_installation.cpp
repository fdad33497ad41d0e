// What a run earns that no save holds, kept with the installation: across a restart, beside "Avaa",
// and over a missing or damaged file.
#include "common/TextFile.h"
#include "hub/Hub.h"
#include "hub/Installation.h"
#include "hub/SaveGames.h"
#include "support/Fakes.h"
#include "support/NoPermissionOverride.h"
#include "support/Obstacles.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

// A line of bytes, NULs included.
#define B(literal) QByteArray(literal, sizeof(literal) - 1)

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

    // Written when a value changes, once; a write that failed is told once and tried at the next
    // change.
    void writtenOnceForEachChange()
    {
        GameFixture f;
        Hub(*f.game).startUp();
        Hub(*f.game).watch();
        QVERIFY(!QFile::exists(f.path(Installation::kFileName))); // nothing earned, nothing written

        QVERIFY(QDir(f.dir.path()).mkdir(Installation::kFileName));
        f.game->state.tntTag = 1;
        Hub(*f.game).watch();
        f.game->state.tntTag = 2;
        Hub(*f.game).watch();
        QCOMPARE(f.dialogs.messages,
                 QStringList{Installation::kLeftAlone.arg(TextFile::leftAloneReason(TextFile::ReadError::NotAFile))});
        QVERIFY(QDir(f.path(Installation::kFileName)).removeRecursively());
        Hub(*f.game).watch();
        QVERIFY(!QFile::exists(f.path(Installation::kFileName))); // not at every tick
        f.game->state.tntTag = 3;
        Hub(*f.game).watch();
        QCOMPARE(Restart(f.dir.path()).game.state.tntTag, 3);
    }

    // A folder the game cannot write to (a full disk alike): told once however many changes fail,
    // the old file stays whole, and the next change after the trouble is gone writes it.
    void aFailedWriteIsToldOnceAndTriedAgain()
    {
        GameFixture f;
        Hub(*f.game).startUp();
        f.game->state.tntTag = 1;
        Hub(*f.game).watch();
        const QByteArray before = f.readFile(Installation::kFileName);
        const QByteArray folder = QFile::encodeName(f.dir.path());
        {
            NoPermissionOverride asAPlayer;
            QCOMPARE(::chmod(folder.constData(), 0555), 0);
            f.game->state.tntTag = 2;
            Hub(*f.game).watch();
            f.game->state.hidas = 4;
            Hub(*f.game).watch();
            QCOMPARE(f.dialogs.messages, QStringList{Installation::kWriteFailed});
            QCOMPARE(f.readFile(Installation::kFileName), before);
            QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Installation::kFileName});
            QCOMPARE(::chmod(folder.constData(), 0755), 0);
        }
        f.game->state.tntTag = 3;
        Hub(*f.game).watch();
        const GameState &next = Restart(f.dir.path()).game.state;
        QCOMPARE(next.tntTag, 3);
        QCOMPARE(next.hidas, 4);
        QCOMPARE(f.dialogs.messages.size(), 1);
        // A trouble after a write that succeeded is news again.
        {
            NoPermissionOverride asAPlayer;
            QCOMPARE(::chmod(folder.constData(), 0555), 0);
            f.game->state.tntTag = 4;
            Hub(*f.game).watch();
            QCOMPARE(::chmod(folder.constData(), 0755), 0);
        }
        QCOMPARE(f.dialogs.messages, QStringList({Installation::kWriteFailed, Installation::kWriteFailed}));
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
        // Line ends an editor or a transfer may leave: the value is the line's.
        QTest::newRow("tab-terminated") << QByteArray("nopeus=4\t\r\n") << with("nopeus=4");
        QTest::newRow("CR CR LF") << QByteArray("dynamiitti=7\r\r\nnopeus=4\r\r\n") << with("dynamiitti=7").replace("nopeus=2", "nopeus=4");
        QTest::newRow("LF CR") << QByteArray("dynamiitti=7\n\rnopeus=4\n\r") << with("dynamiitti=7").replace("nopeus=2", "nopeus=4");
        // The first line of a name with a good value counts; a doubled line changes nothing.
        QTest::newRow("damaged, then good") << QByteArray("nopeus=x\r\nnopeus=4\r\n") << with("nopeus=4");
        QTest::newRow("good twice") << QByteArray("nopeus=4\r\nnopeus=0\r\n") << with("nopeus=4");

        // Each key with its good value, then damaged: cut off by a NUL, a control character,
        // trailing text, out of range, a flag in any form but its two written ones.
        const QList<std::pair<QByteArray, QList<QByteArray>>> keys = {
            {B("dynamiitti=7"), {B("dynamiitti=7\0 9"), B("dynamiitti=7\x01"), B("dynamiitti=\x85" "7"), B("dynamiitti=7 kpl"),
                              B("dynamiitti=7,5"), B("dynamiitti=-7"), B("dynamiitti=1000001")}},
            {B("pokaali1=True"), {B("pokaali1=True\0x"), B("pokaali1=true"), B("pokaali1=TRUE"), B("pokaali1= True"),
                               B("pokaali1=True "), B("pokaali1=1"), B("pokaali1=Tru"), B("pokaali1=Truex")}},
            {B("pokaali2=True"), {B("pokaali2=True\0"), B("pokaali2=tru"), B("pokaali2=Kyll\xe4")}},
            {B("atrainsaalis=12,5"), {B("atrainsaalis=12,5\0" "9"), B("atrainsaalis=12,5\tkg"), B("atrainsaalis=12,5 kg"),
                                   B("atrainsaalis=-12,5"), B("atrainsaalis=1000000000000"), B("atrainsaalis=nan")}},
            {B("sabotoitava=4"), {B("sabotoitava=4\0garbage"), B("sabotoitava=4x"), B("sabotoitava=4 4"), B("sabotoitava=11"),
                               B("sabotoitava=-1")}},
            {B("sabotaasivapaa=False"), {B("sabotaasivapaa=False\0"), B("sabotaasivapaa=false"), B("sabotaasivapaa=0"),
                                      B("sabotaasivapaa=Fals")}},
            {B("nopeus=4"), {B("nopeus=4\0garbage"), B("nopeus=4\x7f"), B("nopeus=4!"), B("nopeus=5"), B("nopeus=-1"),
                          B("nopeus=4,0")}},
            {B("tallennus=P\xe4\xe4.kuh"), {B("tallennus=P\xe4\xe4.kuh\0x"), B("tallennus=P\xe4\xe4.kuh\x7f"),
                                          B("tallennus=../P\xe4\xe4.kuh")}},
        };
        for (const auto &[good, damaged] : keys) {
            const QString name = QString::fromLatin1(good.left(good.indexOf('=')));
            QTest::newRow(qPrintable(name + QStringLiteral(" good"))) << good + "\r\n" << with(TextFile::decode(good));
            for (const QByteArray &line : damaged)
                QTest::newRow(qPrintable(name + QStringLiteral(" damaged: ") + QString::fromLatin1(line.toPercentEncoding("=,")) ))
                    << line + "\r\n" << fresh;
        }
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

    // A file that is there but cannot be read holds what the player earned: the game starts with
    // first-start values, says once which file it left alone, and never writes them over it.
    // What the game did not understand is not lost to a write: a damaged line goes back byte for
    // byte while the player leaves its value alone (here he buys a stick of dynamite), and a line
    // of another name stays where it stood; once he changes that value, his value takes the line.
    void damagedLinesSurviveWrites_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QByteArray>("changed"); // the line once the player changes that value
        QTest::newRow("a flag misspelt") << B("pokaali1=Trve") << B("pokaali1=True");
        QTest::newRow("a NUL after the speed") << B("nopeus=3\0") << B("nopeus=4");
        QTest::newRow("a weight with a letter") << B("atrainsaalis=2,0x7") << B("atrainsaalis=3,5");
        QTest::newRow("a save name out of the folder") << B("tallennus=../x.kuh") << B("tallennus=Uusi.kuh");
        QTest::newRow("sabotage in another word") << B("sabotaasivapaa=Kyll\xe4") << B("sabotaasivapaa=False");
    }
    void damagedLinesSurviveWrites()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(QByteArray, changed);
        const QByteArray before = "dynamiitti=5\r\n" + damaged + "\r\nkalastaja=Vorsuhan\r\nno name at all\r\n";
        GameFixture f;
        f.writeFile(Installation::kFileName, before);
        Hub(*f.game).startUp();
        f.game->state.tntTag += 1;
        Hub(*f.game).watch();
        const QByteArray after = f.readFile(Installation::kFileName);
        QVERIFY2(after.startsWith("dynamiitti=6\r\n" + damaged + "\r\nkalastaja=Vorsuhan\r\nno name at all\r\n"),
                 after.toPercentEncoding().constData());
        QCOMPARE(Restart(f.dir.path()).game.state.tntTag, 6);
        QVERIFY(f.dialogs.messages.isEmpty());

        // The player's own value replaces the damaged line, in its place.
        GameState &s = f.game->state;
        s.pokaali1 = true;
        s.hidas = 4;
        s.d0Tag = 3.5;
        s.savePanel.lastUsed = QStringLiteral("Uusi.kuh");
        s.sabotageAvailable = false;
        Hub(*f.game).watch();
        const QByteArray last = f.readFile(Installation::kFileName);
        QVERIFY2(last.startsWith("dynamiitti=6\r\n" + changed + "\r\nkalastaja=Vorsuhan\r\n"), last.toPercentEncoding().constData());
        QVERIFY(!last.contains(damaged));
        const GameState &next = Restart(f.dir.path()).game.state;
        QCOMPARE(next.hidas, 4);
        QVERIFY(next.pokaali1);
        QCOMPARE(next.kept.lastSave, QStringLiteral("Uusi.kuh"));
    }

    void unreadableFilesAreLeftAlone_data()
    {
        QTest::addColumn<QString>("obstacle");
        Obstacles::add();
        QTest::newRow("not Windows-1252") << QStringLiteral("broken");
        QTest::newRow("broken UTF-8") << QStringLiteral("broken utf-8");
    }
    void unreadableFilesAreLeftAlone()
    {
        QFETCH(QString, obstacle);
        GameFixture f;
        const QString path = f.path(Installation::kFileName);
        const QByteArray good = "dynamiitti=7\r\npokaali1=True\r\natrainsaalis=31,5\r\nnopeus=0\r\n";
        const QByteArray broken = obstacle == QLatin1String("broken utf-8")
                                      ? QByteArray("\xef\xbb\xbf") + good + "tallennus=\xc3(.kuh\r\n"
                                      : good + "tallennus=\x81.kuh\r\n";
        QVERIFY(Obstacles::put(path, obstacle.section(QLatin1Char(' '), 0, 0), good, broken));
        const QByteArray before = Obstacles::fingerprint(path);
        {
            NoPermissionOverride asAPlayer;
            Hub(*f.game).startUp();
            QCOMPARE(Installation(*f.game).current(), KeptState());
            QCOMPARE(f.game->state.hidas, 2);
            QCOMPARE(f.dialogs.messages.size(), 1);
            QVERIFY2(f.dialogs.messages.first().startsWith(QStringLiteral("Tiedosto Tallessa.dat jätettiin ennalleen: ")),
                     qPrintable(f.dialogs.messages.first()));
            // The player buys dynamite and sets the speed: nothing is written over the file, and
            // nothing more is said.
            f.game->state.tntTag = 1;
            Hub(*f.game).watch();
            f.game->state.hidas = 4;
            Hub(*f.game).watch();
            QCOMPARE(f.dialogs.messages.size(), 1);
        }
        QCOMPARE(Obstacles::fingerprint(path), before);
        // Moved away by the player: the next change keeps what this run has.
        QVERIFY(Obstacles::remove(path));
        f.game->state.tntTag = 2;
        Hub(*f.game).watch();
        const GameState &next = Restart(f.dir.path()).game.state;
        QCOMPARE(next.tntTag, 2);
        QCOMPARE(next.hidas, 4);
        QCOMPARE(f.dialogs.messages.size(), 1);
    }

    void aMissingFileIsAFirstStart()
    {
        GameFixture f;
        QVERIFY(QFile::link(QStringLiteral("ei-ole"), f.path(Installation::kFileName))); // leads nowhere
        Hub(*f.game).startUp();
        QCOMPARE(Installation(*f.game).current(), KeptState());
        QVERIFY(f.dialogs.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
