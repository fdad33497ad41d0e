// The real program playing a career by itself (KUHAMO_SELF_PLAY), ended from outside: killed at
// random moments, and by the SIGTERM a logout sends during a competition and during a message box.
// Each next start must offer the career the file holds and go on from exactly that, and the file
// must hold the last hub state the game had: the one it was writing when it died, or the one
// before that.

#include "support/Waits.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const QString kRecovery = QStringLiteral("Jatko.dat");
const QByteArray kOffer = "ask Edellinen peli päättyi ennen kuin se lopetettiin.";

QByteArray digestOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
}

// What one run printed, line by line.
struct Run
{
    QList<QByteArray> lines;
    QByteArray value(const QByteArray &word) const
    {
        for (const QByteArray &line : lines) {
            if (line.startsWith(word + ' '))
                return line.mid(word.size() + 1);
        }
        return {};
    }
    bool has(const QByteArray &line) const { return lines.contains(line); }
    // The file digests the run may have left: the last write begun (its rename may have
    // happened), and the one before it (or `before`, when the run began no write at all), unless
    // the last write was seen to finish.
    QList<QByteArray> mayHaveLeft(const QByteArray &before) const
    {
        QList<QByteArray> writes;
        bool finished = false;
        for (const QByteArray &line : lines) {
            if (line.startsWith("writing ")) {
                writes << line.mid(8);
                finished = false;
            } else if (line.startsWith("written ")) {
                finished = !writes.isEmpty() && line.mid(8) == writes.last();
            }
        }
        if (writes.isEmpty())
            return {before};
        if (finished)
            return {writes.last()};
        return {writes.last(), writes.size() > 1 ? writes[writes.size() - 2] : before};
    }
};

} // namespace

class TestAbuse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void killedAtRandomGoesOnFromTheLastHub();
    void signalEndsInOrder_data();
    void signalEndsInOrder();

private:
    QProcess *start(int seed, const QByteArray &hold = {});
    // Output until a line that starts with `prefix` came, or the program ended.
    bool waitFor(QProcess *game, Run &run, const QByteArray &prefix, int lines = 1);
    void finishReading(QProcess *game, Run &run);
    QString file() const { return m_dir->filePath(QStringLiteral("data/kuhamo/") + kRecovery); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcessEnvironment m_env;
    std::unique_ptr<QProcess> m_game;
};

void TestAbuse::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString run = m_dir->filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(run));
    QVERIFY(QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("HOME"), m_dir->path());
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->filePath(QStringLiteral("data")));
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir->filePath(QStringLiteral("cache")));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_env.remove(QStringLiteral("KUHAMO_SELF_CHECK"));
}

void TestAbuse::cleanup()
{
    if (m_game && m_game->state() != QProcess::NotRunning) {
        m_game->kill();
        m_game->waitForFinished(kEventWait);
    }
    m_game.reset();
}

QProcess *TestAbuse::start(int seed, const QByteArray &hold)
{
    cleanup();
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("KUHAMO_SELF_PLAY"), QString::number(seed));
    if (!hold.isEmpty())
        env.insert(QStringLiteral("KUHAMO_SELF_PLAY_HOLD"), QString::fromLatin1(hold));
    m_game = std::make_unique<QProcess>();
    m_game->setProcessEnvironment(env);
    m_game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_game->start(QStringLiteral(KUHAMO_PROGRAM), QStringList());
    return m_game.get();
}

bool TestAbuse::waitFor(QProcess *game, Run &run, const QByteArray &prefix, int lines)
{
    int seen = 0;
    for (;;) {
        while (game->canReadLine()) {
            run.lines << game->readLine().trimmed();
            if (run.lines.last().startsWith(prefix) && ++seen >= lines)
                return true;
        }
        if (game->state() == QProcess::NotRunning || !game->waitForReadyRead(kEventWait))
            return false;
    }
}

void TestAbuse::finishReading(QProcess *game, Run &run)
{
    game->waitForFinished(kEventWait);
    for (const QByteArray &line : game->readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            run.lines << line.trimmed();
    }
}

void TestAbuse::killedAtRandomGoesOnFromTheLastHub()
{
    QRandomGenerator random(36);
    QByteArray before; // the file's digest before the run; empty while there is none
    int restored = 0;
    for (int round = 0; round < 110; ++round) {
        QProcess *game = start(round);
        Run run;
        // Now and then at once, else after a few steps of play: wherever the program then is.
        const int wait = int(random.bounded(12));
        if (wait > 0)
            QVERIFY2(waitFor(game, run, "", wait + 1), qPrintable(QStringLiteral("round %1 ended early").arg(round)));
        game->kill();
        finishReading(game, run);

        const QByteArray start = run.value("start");
        if (!start.isEmpty() && !before.isEmpty()) {
            // The offer came, was answered Yes, and the career came back exactly as the file had it.
            QVERIFY2(run.lines.first().startsWith(kOffer), run.lines.first().constData());
            QCOMPARE(start, before);
            ++restored;
        }
        const QByteArray now = digestOf(file());
        if (now.isEmpty()) {
            QVERIFY2(before.isEmpty(), qPrintable(QStringLiteral("round %1 lost the file").arg(round)));
            continue;
        }
        const QList<QByteArray> allowed = run.mayHaveLeft(before);
        QVERIFY2(allowed.contains(now), qPrintable(QStringLiteral("round %1: the file holds %2, the last hub states "
                                                                  "were %3")
                                                       .arg(round)
                                                       .arg(QString::fromLatin1(now))
                                                       .arg(QString::fromLatin1(allowed.join(' ')))));
        before = now;
    }
    // Most rounds got far enough to offer the career, and never a save of it appeared in the list.
    QVERIFY2(restored >= 80, qPrintable(QString::number(restored)));
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("data/kuhamo"))).entryList({QStringLiteral("*.kuh")}).isEmpty());
}

void TestAbuse::signalEndsInOrder_data()
{
    QTest::addColumn<QByteArray>("hold");
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM in a competition") << QByteArray("competition") << int(SIGTERM);
    QTest::newRow("SIGTERM under a message box") << QByteArray("box") << int(SIGTERM);
    QTest::newRow("SIGHUP in a competition") << QByteArray("competition") << int(SIGHUP);
    QTest::newRow("SIGINT under a message box") << QByteArray("box") << int(SIGINT);
}

void TestAbuse::signalEndsInOrder()
{
    QFETCH(QByteArray, hold);
    QFETCH(int, signal);
    QProcess *game = start(5, hold);
    Run run;
    QVERIFY(waitFor(game, run, "held " + hold));
    ::kill(pid_t(game->processId()), signal);
    finishReading(game, run);
    // Ended by the signal, as the sender asked.
    QCOMPARE(game->exitStatus(), QProcess::CrashExit);
    QCOMPARE(game->exitCode(), signal);
    // The file holds the last hub state: before the competition started, or before the action
    // whose message was open. The game's ending waits for the write of it that may still be under
    // way in the background, so the last write begun is the one the file holds.
    const QList<QByteArray> writes = [&run] {
        QList<QByteArray> w;
        for (const QByteArray &line : run.lines) {
            if (line.startsWith("writing "))
                w << line.mid(8);
        }
        return w;
    }();
    QVERIFY(!writes.isEmpty());
    QCOMPARE(digestOf(file()), writes.last());

    // The next start offers it and goes on from there.
    game = start(6);
    Run next;
    QVERIFY(waitFor(game, next, "start"));
    QVERIFY(next.lines.first().startsWith(kOffer));
    QCOMPARE(next.value("start"), writes.last());
}

QTEST_GUILESS_MAIN(TestAbuse)
#include "tst_abuse.moc"
