// The production launcher: the sound player runs detached, without a shell, in the game folder.
#include "support/Waits.h"
#include "sound/ProcessLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <csignal>
#include <sys/types.h>

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// What the stand-in player wrote: its folder, its process id, the game it was told of, its arguments.
struct Report {
    QString folder;
    qint64 pid = 0;
    QString gamePid;
    QStringList arguments;
};

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

    // A stand-in player that reports what it got, one item per line, into its working folder.
    static bool writePlayer(const QString &path)
    {
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write("#!/bin/sh\n"
                     "{ pwd; echo $$; echo \"$KUHAMO_GAME_PID\"; for a in \"$@\"; do echo \"$a\"; done; } > args.tmp\n"
                     "mv args.tmp args.txt\n");
        script.close();
        return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    static bool waitForReport(const QString &folder, Report &report)
    {
        QFile file(QDir(folder).filePath(QStringLiteral("args.txt")));
        if (!QTest::qWaitFor([&] { return file.exists(); }, kEventWait) || !file.open(QIODevice::ReadOnly))
            return false;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (lines.size() < 4)
            return false;
        report.folder = lines[0];
        report.pid = lines[1].toLongLong();
        report.gamePid = lines[2];
        report.arguments = lines.mid(3, lines.size() - 4); // the last line ends with a line break
        return true;
    }

private slots:
    void startsThePlayerBesideTheGameInTheGameFolder()
    {
        // Even a game started with the variable already set names itself.
        const EnvironmentVariable inherited("KUHAMO_GAME_PID", "1");
        QTemporaryDir bin, folder;
        QVERIFY(writePlayer(bin.filePath(QStringLiteral("mk"))));
        ProcessLauncher launcher(folder.path(), {bin.path()});
        launcher.start(QStringLiteral("mk tällätulee.wav -2 -3 -0 -100"));
        Report got;
        QVERIFY2(waitForReport(folder.path(), got), "the player was not started");
        QCOMPARE(got.folder, QDir(folder.path()).canonicalPath());
        QCOMPARE(got.arguments, (QStringList{"tällätulee.wav", "-2", "-3", "-0", "-100"}));
        QCOMPARE(got.gamePid, QString::number(QCoreApplication::applicationPid()));

        // Never waited for, yet collected once it has ended: no zombie is left behind.
        QVERIFY(got.pid > 0);
        const QString proc = QStringLiteral("/proc/%1").arg(got.pid);
        QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(proc), "the ended player is still a process", kEventWait);
    }

    void argumentsNeverReachAShell()
    {
        QTemporaryDir bin, folder;
        QVERIFY(writePlayer(bin.filePath(QStringLiteral("mk"))));
        ProcessLauncher launcher(folder.path(), {bin.path()});
        launcher.start(QStringLiteral("mk $(touch${IFS}pwned);touch${IFS}pwned2 -1"));
        Report got;
        QVERIFY2(waitForReport(folder.path(), got), "the player was not started");
        QCOMPARE(got.arguments, (QStringList{"$(touch${IFS}pwned);touch${IFS}pwned2", "-1"}));
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("pwned2"))));
    }

    void commandsStartInTheOrderGiven()
    {
        // The player tells which command came last by the order it was started in (process ids
        // are handed out in rising order), so commands must never overtake one another.
        QTemporaryDir bin, folder;
        QFile script(bin.filePath(QStringLiteral("mk")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho $$ > $1.tmp && mv $1.tmp $1.txt\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        ProcessLauncher launcher(folder.path(), {bin.path()});
        const int count = 8;
        for (int i = 0; i < count; ++i)
            launcher.start(QStringLiteral("mk %1").arg(i));
        QList<qint64> pids;
        for (int i = 0; i < count; ++i) {
            QFile file(QDir(folder.path()).filePath(QStringLiteral("%1.txt").arg(i)));
            QVERIFY2(QTest::qWaitFor([&] { return file.exists(); }, kEventWait), "a player was not started");
            QVERIFY(file.open(QIODevice::ReadOnly));
            pids << file.readAll().trimmed().toLongLong();
        }
        QList<qint64> sorted = pids;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(pids, sorted);
    }

    // A game that ends right after its last command (a signal, "Lopeta peli") waits until that
    // command has been handed to its player, but never for the player itself.
    void settleWaitsForTheCommandsNotThePlayers()
    {
        QTemporaryDir bin, folder;
        // A name of its own, so that no player of an earlier test is taken for one of these.
        QFile script(bin.filePath(QStringLiteral("settlemk")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 60\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        ProcessLauncher launcher(folder.path(), {bin.path()});
        const int count = 3;
        for (int i = 0; i < count; ++i)
            launcher.start(QStringLiteral("settlemk 1"));
        QVERIFY(ProcessLauncher::settle(int(kEventWait)));
        // Every player is a child of ours by now, still running.
        QList<qint64> players;
        const QString self = QString::number(QCoreApplication::applicationPid());
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QString line = QString::fromLatin1(stat.readAll());
            const QStringList after = line.mid(line.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
            // Ours and alive, as the script or already the program it hands over to.
            if (after.size() > 1 && after[1] == self && after[0] != QLatin1String("Z")
                && (line.contains(QLatin1String("(settlemk)")) || line.contains(QLatin1String("(sleep)"))))
                players << entry.toLongLong();
        }
        for (qint64 pid : players)
            ::kill(pid_t(pid), SIGKILL);
        QCOMPARE(players.size(), count);
    }

    void aMissingPlayerIsIgnored()
    {
        QTemporaryDir bin, folder;
        const EnvironmentVariable path("PATH", bin.path().toLocal8Bit()); // nothing called mk anywhere
        ProcessLauncher launcher(folder.path(), {bin.path()});
        launcher.start(QStringLiteral("mk 1"));
        launcher.start(QStringLiteral("mk 1"));
        launcher.start(QString());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
