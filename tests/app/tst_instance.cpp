// The game as a player starts it, more than once: a second copy on the same game folder ends
// without touching it, a killed copy never stops the next start, and nothing at the lock's name
// stops one either.

#include "support/Waits.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QStringList kDefaults{"Sound.dat", "Enkat.dat", "Sanat.dat"};
const QString kShown = QStringLiteral("Kuhamo on jo käynnissä, ja sen ikkuna tuodaan esiin.");
const QString kNotShown = QStringLiteral("Kuhamo on jo käynnissä, mutta sen ikkunaa ei voitu tuoda esiin");

// Every entry of a folder with what it holds and when it was last changed.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        QByteArray what = QByteArray::number(qlonglong(st.st_ino)) + ' ' + QByteArray::number(st.st_mode) + ' '
                          + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
                          + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + '\n';
        QFile f(path);
        if (S_ISREG(st.st_mode) && f.open(QIODevice::ReadOnly))
            what += f.readAll();
        files.insert(it.fileName(), what);
    }
    return files;
}

QStringList sockets(const QString &runtime)
{
    return QDir(runtime).entryList({QStringLiteral("kuhamo-*.socket")}, QDir::System | QDir::Files);
}

// Which file a name holds: its inode and when it was made (an inode number may come back).
QByteArray identity(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + '.'
           + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
}

bool running(const QProcess *p)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(p->processId()));
    if (p->processId() <= 0 || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = f.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

} // namespace

class TestInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondCopyEndsAndTouchesNothing_data();
    void secondCopyEndsAndTouchesNothing();
    void killedCopyNeverStopsTheNextStart();
    void nothingAtTheLocksNameStopsAStart_data();
    void nothingAtTheLocksNameStopsAStart();

private:
    // The game over the data folder `data` (XDG_DATA_HOME); it lives until cleanup() at the latest.
    QProcess *start(const QString &data);
    // Waits until a copy started on `data` has its folder (and, with a runtime folder of our own,
    // its socket) ready.
    void waitReady(const QProcess *game, const QString &data, int socketsExpected);
    // A copy that must end at once, telling that the game runs.
    void expectTold(QProcess *second, const QString &told);
    QString folderOf(const QString &data) const { return data + QStringLiteral("/kuhamo"); }
    QString runtime() const { return m_dir->filePath(QStringLiteral("run")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_games;
};

void TestInstance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(runtime()));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("home"))));
    QCOMPARE(::chmod(QFile::encodeName(runtime()).constData(), 0700), 0);
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("HOME"), m_dir->filePath(QStringLiteral("home")));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("home/.config")));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir->filePath(QStringLiteral("home/.cache")));
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_env.remove(QStringLiteral("KUHAMO_SELF_CHECK"));
}

void TestInstance::cleanup()
{
    for (auto &game : m_games) {
        if (game->state() != QProcess::NotRunning) {
            game->terminate();
            if (!game->waitForFinished(kEventWait)) {
                game->kill();
                game->waitForFinished(kEventWait);
            }
        }
    }
    m_games.clear();
    // The music of each game ends with it; only then may the folders go.
    const QString mine = QFileInfo(m_dir->path()).canonicalFilePath();
    const auto playersHere = [&mine] {
        int found = 0;
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget();
            if (!cwd.isEmpty() && (cwd == mine || cwd.startsWith(mine + QLatin1Char('/'))))
                ++found;
        }
        return found;
    };
    QTRY_COMPARE_WITH_TIMEOUT(playersHere(), 0, kEventWait);
}

QProcess *TestInstance::start(const QString &data)
{
    m_games.push_back(std::make_unique<QProcess>());
    QProcess *game = m_games.back().get();
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    game->setProcessEnvironment(env);
    game->setWorkingDirectory(m_dir->path());
    game->start(QStringLiteral(KUHAMO_PROGRAM), {});
    return game;
}

void TestInstance::waitReady(const QProcess *game, const QString &data, int socketsExpected)
{
    for (const QString &name : kDefaults)
        QTRY_VERIFY_WITH_TIMEOUT(!running(game) || QFileInfo::exists(QDir(folderOf(data)).filePath(name)), kEventWait);
    QTRY_VERIFY_WITH_TIMEOUT(!running(game) || sockets(runtime()).size() >= socketsExpected, kEventWait);
    QVERIFY2(running(game), "the game ended by itself");
}

void TestInstance::expectTold(QProcess *second, const QString &told)
{
    QVERIFY(second->waitForFinished(kEventWait));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    const QString err = QString::fromUtf8(second->readAllStandardError());
    QVERIFY2(err.contains(told), qPrintable(err));
}

void TestInstance::secondCopyEndsAndTouchesNothing_data()
{
    // How the second copy reaches a folder: "same" path, "link" (its data folder a link to the
    // first's), or an "other" folder of its own; whether the runtime folder is ours alone.
    QTest::addColumn<QString>("reach");
    QTest::addColumn<bool>("privateRuntime");
    QTest::newRow("same folder") << "same" << true;
    QTest::newRow("same folder through a link") << "link" << true;
    QTest::newRow("same folder, runtime folder open to others") << "same" << false;
    QTest::newRow("another folder") << "other" << true;
}

void TestInstance::secondCopyEndsAndTouchesNothing()
{
    QFETCH(QString, reach);
    QFETCH(bool, privateRuntime);
    if (!privateRuntime)
        QCOMPARE(::chmod(QFile::encodeName(runtime()).constData(), 0755), 0);
    const QString data = m_dir->filePath(QStringLiteral("data"));
    QProcess *first = start(data);
    waitReady(first, data, privateRuntime ? 1 : 0);
    if (!privateRuntime) // the music then keeps its record in the game folder: settled before the look
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(QDir(folderOf(data)).filePath(".kuhamo-mk.pid")).size() > 0, kEventWait);

    QString secondData = data;
    if (reach == "link") {
        secondData = m_dir->filePath(QStringLiteral("linked"));
        QVERIFY(QFile::link(data, secondData));
    } else if (reach == "other") {
        secondData = m_dir->filePath(QStringLiteral("other"));
    }
    // A default file gone: a second copy that prepared the folder would put it back.
    QVERIFY(QFile::remove(QDir(folderOf(data)).filePath(QStringLiteral("Sanat.dat"))));
    const QMap<QString, QByteArray> before = snapshot(folderOf(data));
    QProcess *second = start(secondData);

    if (reach == "other") {
        waitReady(second, secondData, 2);
        QVERIFY(running(first));
    } else {
        expectTold(second, privateRuntime ? kShown : kNotShown);
        QVERIFY(running(first));
        QCOMPARE(snapshot(folderOf(data)).keys(), before.keys());
        QVERIFY2(snapshot(folderOf(data)) == before, "the second copy changed the first one's folder");
    }
}

// A copy killed outright leaves its lock file and its socket; neither stops the next start, and
// that one is the copy a third finds running.
void TestInstance::killedCopyNeverStopsTheNextStart()
{
    const QString data = m_dir->filePath(QStringLiteral("data"));
    QProcess *first = start(data);
    waitReady(first, data, 1);
    const QString socket = QDir(runtime()).filePath(sockets(runtime()).constFirst());
    const QByteArray left = identity(socket);
    first->kill();
    QVERIFY(first->waitForFinished(kEventWait));
    QVERIFY(QFileInfo::exists(QDir(folderOf(data)).filePath(QStringLiteral(".kuhamo.lock"))));
    QCOMPARE(identity(socket), left);

    QProcess *next = start(data);
    QTRY_VERIFY_WITH_TIMEOUT(!running(next) || (!identity(socket).isEmpty() && identity(socket) != left), kEventWait);
    QVERIFY2(running(next), "a killed copy stopped the next start");

    expectTold(start(data), kShown);
    QVERIFY(running(next));
}

void TestInstance::nothingAtTheLocksNameStopsAStart_data()
{
    QTest::addColumn<QString>("thing");
    QTest::addColumn<bool>("guarded"); // whether a second copy is still turned away
    QTest::newRow("pipe") << "pipe" << true;
    QTest::newRow("link out of the folder") << "link out" << true;
    QTest::newRow("dangling link") << "dangling link" << true;
    QTest::newRow("empty folder") << "empty folder" << true;
    QTest::newRow("file nobody may open") << "unreadable file" << true;
    QTest::newRow("file of another user") << "file of another user" << true;
    // Not ours to remove: the game starts without the guard.
    QTest::newRow("folder with something in it") << "full folder" << false;
}

// Whatever lies at the lock's name, the game starts, and nothing is written through a link.
void TestInstance::nothingAtTheLocksNameStopsAStart()
{
    QFETCH(QString, thing);
    QFETCH(bool, guarded);
    if (thing == "file of another user" && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const QString data = m_dir->filePath(QStringLiteral("data"));
    const QString lock = QDir(folderOf(data)).filePath(QStringLiteral(".kuhamo.lock"));
    const QByteArray path = QFile::encodeName(lock);
    QVERIFY(QDir().mkpath(folderOf(data)));
    const QString outside = m_dir->filePath(QStringLiteral("victim.txt"));
    const QByteArray victim = "the player's own text\n";
    QFile out(outside);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(victim);
    out.close();
    if (thing == "pipe") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (thing == "link out") {
        QVERIFY(QFile::link(outside, lock));
    } else if (thing == "dangling link") {
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), lock));
    } else if (thing.endsWith("folder")) {
        QVERIFY(QDir().mkdir(lock));
        if (thing == "full folder") {
            QFile inside(lock + QStringLiteral("/kept"));
            QVERIFY(inside.open(QIODevice::WriteOnly));
        }
    } else {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(::chmod(path.constData(), 0), 0);
        if (thing == "file of another user")
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
    }

    QProcess *first = start(data);
    waitReady(first, data, guarded ? 1 : 0);
    if (guarded)
        expectTold(start(data), kShown);
    else
        QVERIFY2(QFileInfo::exists(lock + QStringLiteral("/kept")), "a folder with something in it is left alone");
    QVERIFY(running(first));
    QFile check(outside);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), victim);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("nowhere"))));
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
