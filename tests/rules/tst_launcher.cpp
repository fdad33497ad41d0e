// The production launcher: the sound player runs detached, without a shell, in the game folder.
#include "sound/ProcessLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLauncher : public QObject
{
    Q_OBJECT

    // A stand-in player that writes its working folder and arguments, one per line.
    static void writePlayer(const QString &path)
    {
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > args.tmp && mv args.tmp args.txt\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }

    static QStringList waitForArgs(const QString &folder)
    {
        QFile file(QDir(folder).filePath(QStringLiteral("args.txt")));
        if (!QTest::qWaitFor([&] { return file.exists(); }, 5000))
            return {};
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void startsThePlayerBesideTheGameInTheGameFolder()
    {
        QTemporaryDir bin, folder;
        writePlayer(bin.filePath(QStringLiteral("mk")));
        ProcessLauncher launcher(folder.path(), {bin.path()});
        launcher.start(QStringLiteral("mk tällätulee.wav -2 -3 -0 -100"));
        const QStringList got = waitForArgs(folder.path());
        QCOMPARE(got, (QStringList{QDir(folder.path()).canonicalPath(), "tällätulee.wav", "-2", "-3", "-0", "-100"}));
    }

    void argumentsNeverReachAShell()
    {
        QTemporaryDir bin, folder;
        writePlayer(bin.filePath(QStringLiteral("mk")));
        ProcessLauncher launcher(folder.path(), {bin.path()});
        launcher.start(QStringLiteral("mk $(touch${IFS}pwned);touch${IFS}pwned2 -1"));
        const QStringList got = waitForArgs(folder.path());
        QCOMPARE(got.value(1), QStringLiteral("$(touch${IFS}pwned);touch${IFS}pwned2"));
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QStringLiteral("pwned2"))));
    }

    void aMissingPlayerIsIgnored()
    {
        QTemporaryDir bin, folder;
        qputenv("PATH", bin.path().toLocal8Bit()); // nothing called mk anywhere
        ProcessLauncher launcher(folder.path(), {bin.path()});
        launcher.start(QStringLiteral("mk 1"));
        launcher.start(QStringLiteral("mk 1"));
        launcher.start(QString());
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
