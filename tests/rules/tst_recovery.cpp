// The career kept as it goes in the game folder's recovery file: when it is written and when not,
// what the next start offers, and what it does with a file it cannot trust.
#include "common/TextFile.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "core/Game.h"
#include "gear/Shop.h"
#include "hub/Hub.h"
#include "hub/Recovery.h"
#include "hub/SaveGames.h"
#include "hub/Settings.h"
#include "support/Fakes.h"
#include "support/NoPermissionOverride.h"
#include "support/Obstacles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// One run of the program over a game folder, with the hub's watch as the program has it.
struct Run
{
    explicit Run(const QString &folder, std::initializer_list<bool> answers = {})
        : game(folder, dialogs, launcher, rnd)
    {
        dialogs.answers.assign(answers.begin(), answers.end());
        Hub::install(game);
        TrollingCompetition::install(game);
        game.act([this] { Hub(game).startUp(); });
    }
    QStringList lines() const { return SaveGames(const_cast<Game &>(game)).toLines(); }
    FakeDialogs dialogs;
    FakeLauncher launcher;
    SeededRnd rnd;
    Game game;
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void rig(Game &game)
{
    for (Item item : {Item::Umpikela, Item::Normaalisiima, Item::Pikkuvaappu, Item::Kalakortti, Item::Yksipiikki})
        game.act([&game, item] { Shop(game).buy(item); });
}
} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // The program writes in the background: the newest hub state reaches the file, one changed
    // back before its turn included, counts as written only once the writer is done, and the
    // game's ending waits for it.
    void keptInTheBackgroundAsAtOnce()
    {
        Recovery::setWritingInBackground(true);
        struct AtOnceAgain
        {
            ~AtOnceAgain() { Recovery::setWritingInBackground(false); }
        } atOnceAgain;
        Run run(m_dir->path());
        rig(run.game);
        const QStringList rigged = run.lines();
        run.game.act([&] { Settings(run.game).setName(QStringLiteral("Ville")); });
        run.game.act([&] { Settings(run.game).setName(QStringLiteral("Kuhamo")); });
        QVERIFY(Recovery::settle(60000));
        QCOMPARE(bytesOf(file()), *TextFile::encode(rigged));
        // Taken in at the next action, as written.
        run.game.act([&] { Hub(run.game).pressTables(); });
        QCOMPARE(run.game.state.recovery.written, rigged);
        // An ending right after a change leaves that change in the file.
        run.game.act([&] { Settings(run.game).setName(QStringLiteral("Ville")); });
        Recovery(run.game).keepAtEnd();
        QCOMPARE(bytesOf(file()), *TextFile::encode(run.lines()));
        QVERIFY(run.dialogs.messages.isEmpty());
    }

    void keptAtTheHubOnlyWhenTheSaveLinesChange()
    {
        Run run(m_dir->path());
        // A new game has nothing to lose: no file until something changes.
        QVERIFY(!QFile::exists(file()));
        rig(run.game);
        QCOMPARE(bytesOf(file()), *TextFile::encode(run.lines()));
        QVERIFY(run.dialogs.messages.isEmpty());
        // An action that changes no save line writes nothing: a file taken away stays away.
        QFile::remove(file());
        run.game.act([&] { Hub(run.game).pressTables(); });
        run.game.act([&] { Hub(run.game).pressTables(); });
        QVERIFY(!QFile::exists(file()));
        run.game.act([&] { Settings(run.game).setName(QStringLiteral("Ville")); });
        QCOMPARE(bytesOf(file()), *TextFile::encode(run.lines()));
        // Not in the save list.
        run.game.act([&] { Hub(run.game).pressSettings(); });
        QVERIFY(run.game.state.savePanel.files.isEmpty());
    }

    void aRunningCompetitionIsNeverWritten()
    {
        Run run(m_dir->path());
        rig(run.game);
        const QByteArray atHub = bytesOf(file());
        const int kisa = run.game.state.kisa;
        QVERIFY(run.game.state.raha > 0);
        run.game.act([&] { QVERIFY(TrollingCompetition(run.game).start()); });
        QCOMPARE(run.game.state.kisa, kisa - 1);
        QCOMPARE(bytesOf(file()), atHub);
        run.game.act([&] { TrollingCompetition(run.game).end(); });
        QCOMPARE(bytesOf(file()), atHub);
        // A signal now keeps the hub as it was before the start, not the results.
        Recovery(run.game).keepAtEnd();
        QCOMPARE(bytesOf(file()), atHub);
        // And nothing after it: the ending's unwinding cannot reach the file.
        run.game.act([&] { TrollingCompetition(run.game).close(); });
        QCOMPARE(bytesOf(file()), atHub);
    }

    void backAtTheHubAfterACompetitionIsWritten()
    {
        Run run(m_dir->path());
        rig(run.game);
        run.game.act([&] { QVERIFY(SpearGame(run.game).start()); });
        run.game.act([&] { SpearGame(run.game).quit(); });
        run.game.act([&] { SpearGame(run.game).closeResults(); });
        QVERIFY(!run.game.state.spearVisible);
        QCOMPARE(bytesOf(file()), *TextFile::encode(run.lines()));
    }

    void yesContinuesExactlyThatCareer()
    {
        QStringList before;
        {
            Run first(m_dir->path());
            // A hidden name that hands out money: the money of the file counts, not the name's.
            first.game.act([&] { Settings(first.game).setName(QStringLiteral("Kuppiloi")); });
            rig(first.game);
            before = first.lines();
            QCOMPARE(bytesOf(file()), *TextFile::encode(before));
        }
        Run next(m_dir->path(), {true});
        QCOMPARE(next.dialogs.questions.size(), 1);
        QCOMPARE(next.dialogs.questions.first(),
                 QStringLiteral("Jatketaanko peliä?|Edellinen peli päättyi ennen kuin se lopetettiin. Tallessa on "
                                "pelaaja Kuppiloi, rahaa %1 mk, uistelusarja Kylä Sarja ja atrainsarja Paikallinen "
                                "Sarja. Jatketaanko siitä? Ei aloittaa uuden pelin, ja edellinen jää tallennukseksi.")
                     .arg(before[0]));
        QCOMPARE(next.lines(), before);
        // Not a saved game: quitting offers a save.
        QVERIFY(SaveGames(next.game).changedSinceSaved());
        // A save made now is the very file.
        next.game.state.savePanel.saveName = QStringLiteral("Heti.kuh");
        next.game.act([&] { QVERIFY(SaveGames(next.game).save()); });
        QCOMPARE(bytesOf(m_dir->filePath(QStringLiteral("Heti.kuh"))), bytesOf(file()));
    }

    void noStartsFreshAndKeepsItAsASave()
    {
        {
            Run first(m_dir->path());
            rig(first.game);
        }
        const QByteArray kept = bytesOf(file());
        // Names taken in any case are never replaced.
        for (const char *taken : {"Vara.kuh", "VAR2.KUH"})
            QVERIFY(QFile(m_dir->filePath(QString::fromLatin1(taken))).open(QIODevice::WriteOnly));
        Run next(m_dir->path(), {false});
        QCOMPARE(next.lines(), Run(QTemporaryDir().path()).lines());
        QVERIFY(!QFile::exists(file()));
        QCOMPARE(bytesOf(m_dir->filePath(QStringLiteral("Var3.kuh"))), kept);
        QVERIFY(bytesOf(m_dir->filePath(QStringLiteral("Vara.kuh"))).isEmpty());
        QCOMPARE(next.dialogs.messages.last(),
                 QStringLiteral("Uusi peli alkaa. Edellinen on tallessa tiedostossa Var3.kuh: voit avata sen Säädöistä."));
        next.game.act([&] { Hub(next.game).pressSettings(); });
        QVERIFY(next.game.state.savePanel.files.contains(QStringLiteral("Var3.kuh")));
    }

    void spareNamesFitTheSaveNames_data()
    {
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << "Vara.kuh";
        QTest::newRow("one") << 1 << "Var2.kuh";
        QTest::newRow("nine") << 9 << "Va10.kuh";
        QTest::newRow("ninety-nine") << 99 << "V100.kuh";
    }

    void spareNamesFitTheSaveNames()
    {
        QFETCH(int, taken);
        QFETCH(QString, expected);
        for (int i = 0; i < taken; ++i) {
            const QString name = Recovery::spareName(m_dir->path());
            QVERIFY(name.size() <= 8);
            QVERIFY(QFile(m_dir->filePath(name)).open(QIODevice::WriteOnly));
        }
        QCOMPARE(Recovery::spareName(m_dir->path()), expected);
    }

    void aFileItCannotTrustIsLeftAloneAndTold_data()
    {
        QTest::addColumn<QString>("kind");
        Obstacles::add();
        QTest::newRow("damaged") << QStringLiteral("damaged");
        QTest::newRow("a link") << QStringLiteral("link");
    }

    void aFileItCannotTrustIsLeftAloneAndTold()
    {
        QFETCH(QString, kind);
        const QString path = file();
        if (kind == QLatin1String("damaged")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("1000\r\nKuhamo\r\n") > 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile(m_dir->filePath(QStringLiteral("Oma.kuh"))).open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(QStringLiteral("Oma.kuh"), path));
        } else {
            QVERIFY(Obstacles::put(path, kind, QByteArray("500\r\n"), QByteArray("\x81\xff")));
        }
        const QByteArray was = Obstacles::fingerprint(path);
        {
            NoPermissionOverride asPlayer;
            Run run(m_dir->path(), {true, false});
            QVERIFY(run.dialogs.questions.isEmpty());
            const auto told = [&run] {
                return run.dialogs.messages.filter(QStringLiteral("Tiedosto Jatko.dat jätettiin ennalleen: ")).size();
            };
            QCOMPARE(told(), 1);
            rig(run.game);
            run.game.act([&] { Settings(run.game).setName(QStringLiteral("Ville")); });
            // Told once, and quitting does not take it away either.
            QCOMPARE(told(), 1);
            run.game.act([&] { QVERIFY(Hub(run.game).pressQuit()); });
        }
        QCOMPARE(Obstacles::fingerprint(path), was);
    }

    void quittingRemovesItAndWritesNoMore_data()
    {
        QTest::addColumn<bool>("saveFirst");
        QTest::newRow("save declined") << false;
        QTest::newRow("saved into its file") << true;
    }

    void quittingRemovesItAndWritesNoMore()
    {
        QFETCH(bool, saveFirst);
        Run run(m_dir->path());
        if (saveFirst) {
            run.game.state.savePanel.saveName = QStringLiteral("Oma.kuh");
            run.game.act([&] { SaveGames(run.game).save(); });
        }
        rig(run.game);
        QVERIFY(QFile::exists(file()));
        run.dialogs.answers = std::deque<bool>{true, saveFirst};
        run.game.act([&] { QVERIFY(Hub(run.game).pressQuit()); });
        QVERIFY(!QFile::exists(file()));
        run.game.act([&] { Settings(run.game).setName(QStringLiteral("Ville")); });
        QVERIFY(!QFile::exists(file()));
    }

private:
    QString file() const { return m_dir->filePath(Recovery::kFileName); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
