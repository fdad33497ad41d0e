// The sound player as the game uses it: started with a command line in the game folder, never
// waited for. SDL's disk driver stands in for a sound card, so what mk plays lands in a file.

#include "support/Waits.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <libopenmpt/libopenmpt.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace {

const QStringList kEffectArgs{"-2", "-3", "-0", "-100"};
const QStringList kMusicArgs{"-1", "-1", "-1", "-100"};

// Largest absolute sample of the disk driver's output (16-bit stereo).
int peak(const QString &rawFile)
{
    QFile f(rawFile);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    const auto *s = reinterpret_cast<const qint16 *>(bytes.constData());
    int top = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        top = std::max(top, std::abs(int(s[i])));
    return top;
}

// 16-bit mono 22050 Hz; by default 0.2 s
QByteArray silentWav(quint32 samples = 4410)
{
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    wav.append(QByteArray(samples * 2, '\0'));
    return wav;
}

// "start time" field of /proc/<pid>/stat
QByteArray startTime(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = f.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(19);
}

// Alive and not a zombie waiting to be reaped (QProcess::state() lags until events run).
bool running(const QProcess *p)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(p->processId()));
    if (p->processId() <= 0 || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = f.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

// The same for a process that is not ours to wait for.
bool running(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = f.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

} // namespace

class TestMk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void effectPlaysOnce_data();
    void effectPlaysOnce();
    void gameFolderComesFirst_data();
    void gameFolderComesFirst();
    void failsAtOnceWithOneLine_data();
    void failsAtOnceWithOneLine();
    void oversizedFileIsRefusedUnread_data();
    void oversizedFileIsRefusedUnread();
    void oneMusicAtATimeAndStop();
    void staleRecordNeverStopsAnotherProcess();
    void recordOnlyWhereNobodyElseWrites_data();
    void recordOnlyWhereNobodyElseWrites();
    void nothingAtTheRecordsNameKeepsTheMusicOn_data();
    void nothingAtTheRecordsNameKeepsTheMusicOn();
    void commandStartedLaterWins_data();
    void commandStartedLaterWins();
    void stopRightAfterMusicIsNeverLost_data();
    void stopRightAfterMusicIsNeverLost();
    void volumeSignIgnored_data();
    void volumeSignIgnored();
    void musicEndsWithItsGame_data();
    void musicEndsWithItsGame();
    void modulesAreLongLoopingImpulseTracker_data();
    void modulesAreLongLoopingImpulseTracker();

private:
    // Plays music and stops it with "mk 1" as the game does: the stop must end it.
    void playAndStop(const QProcessEnvironment &env, const std::function<void()> &whilePlaying = {});
    QProcessEnvironment environment(const QString &rawFile, bool fast) const;
    // Starts mk in the game folder; the process lives until cleanup() at the latest.
    QProcess *start(const QStringList &args, const QProcessEnvironment &env);
    QString gameFolder() const { return m_dir->filePath(QStringLiteral("game")); }
    QString runtimeFolder() const { return m_dir->filePath(QStringLiteral("run")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TestMk::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(gameFolder()));
    QVERIFY(QDir().mkpath(runtimeFolder()));
    // A runtime folder of our own keeps the test's music apart from the user's.
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestMk::cleanup()
{
    // Never leave music playing behind, whatever failed.
    QFile record(QDir(runtimeFolder()).filePath(QStringLiteral("kuhamo-mk.pid")));
    if (record.open(QIODevice::ReadOnly) && !record.readAll().trimmed().isEmpty()) {
        QProcess stop;
        stop.setProcessEnvironment(environment(m_dir->filePath("stop.raw"), true));
        stop.setWorkingDirectory(gameFolder());
        stop.start(QStringLiteral(MK_PROGRAM), {QStringLiteral("1")});
        stop.waitForFinished(kEventWait);
    }
    for (auto &p : m_processes) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(kEventWait);
        }
    }
    m_processes.clear();
}

QProcessEnvironment TestMk::environment(const QString &rawFile, bool fast) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), rawFile);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    if (fast) // the disk driver then writes as fast as it can instead of in real time
        env.insert(QStringLiteral("SDL_DISKAUDIODELAY"), QStringLiteral("0"));
    else
        env.remove(QStringLiteral("SDL_DISKAUDIODELAY"));
    return env;
}

QProcess *TestMk::start(const QStringList &args, const QProcessEnvironment &env)
{
    m_processes.push_back(std::make_unique<QProcess>());
    QProcess *p = m_processes.back().get();
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(gameFolder());
    p->start(QStringLiteral(MK_PROGRAM), args);
    return p;
}

void TestMk::effectPlaysOnce_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"heitto.wav", "vittu.wav", "blumps.wav", "jäähä.wav", "vittujee.wav", "tupakin.wav",
                             "terva.wav", "yskä.wav", "meinaakko.wav", "kalevi.wav", "pieru.wav", "simona.wav",
                             "kalasoppa.wav", "peräkärry.wav", "menee.wav", "tällätulee.wav",
                             // the screens' cues
                             "tarppi.wav", "veneella.wav", "kiristys.wav", "karkasi.wav", "katkesi.wav", "osui.wav",
                             "rannalle.wav", "pohjaan.wav", "viehemeni.wav", "siimameni.wav", "salkku.wav"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestMk::effectPlaysOnce()
{
    QFETCH(QString, name);
    const QString raw = m_dir->filePath(QStringLiteral("out.raw"));
    QProcess *mk = start(QStringList{name} + kEffectArgs, environment(raw, true));
    QVERIFY(mk->waitForFinished(kEventWait));
    QCOMPARE(mk->readAllStandardError(), QByteArray());
    QCOMPARE(mk->exitStatus(), QProcess::NormalExit);
    QCOMPARE(mk->exitCode(), 0);
    QVERIFY2(peak(raw) > 3000, "the effect should be clearly audible");
}

void TestMk::gameFolderComesFirst_data()
{
    QTest::addColumn<QString>("ownFile");  // written silent into the game folder ("" = none)
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("audible");
    QTest::newRow("own file replaces the shipped one") << "heitto.wav" << "heitto.wav" << false;
    QTest::newRow("own file in other letter case") << "Heitto.WAV" << "heitto.wav" << false;
    QTest::newRow("shipped file, name in other case") << "" << "HEITTO.WAV" << true;
    QTest::newRow("own extra file") << "oma.wav" << "oma.wav" << false;
}

void TestMk::gameFolderComesFirst()
{
    QFETCH(QString, ownFile);
    QFETCH(QString, argument);
    QFETCH(bool, audible);
    if (!ownFile.isEmpty()) {
        QFile f(QDir(gameFolder()).filePath(ownFile));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(silentWav());
    }
    const QString raw = m_dir->filePath(QStringLiteral("out.raw"));
    QProcess *mk = start(QStringList{argument} + kEffectArgs, environment(raw, true));
    QVERIFY(mk->waitForFinished(kEventWait));
    QCOMPARE(mk->exitCode(), 0);
    if (audible)
        QVERIFY(peak(raw) > 3000);
    else
        QCOMPARE(peak(raw), 0);
}

void TestMk::failsAtOnceWithOneLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("driver");
    QTest::newRow("missing effect") << (QStringList{"eiole.wav"} + kEffectArgs) << "disk";
    QTest::newRow("missing module") << (QStringList{"Eiole.it"} + kMusicArgs) << "disk";
    QTest::newRow("effect that is no sound") << (QStringList{"roska.wav"} + kEffectArgs) << "disk";
    QTest::newRow("module that is no music") << (QStringList{"roska.it"} + kMusicArgs) << "disk";
    QTest::newRow("effect that is only a header") << (QStringList{"tyhjä.wav"} + kEffectArgs) << "disk";
    QTest::newRow("music that is only a header") << (QStringList{"tyhjä.wav"} + kMusicArgs) << "disk";
    QTest::newRow("no audio device, effect") << (QStringList{"blumps.wav"} + kEffectArgs) << "eiolemassa";
    QTest::newRow("no audio device, music") << (QStringList{"Blues.it"} + kMusicArgs) << "eiolemassa";
    // ALSA without a usable configuration fails on any machine, and talks about it on stderr
    QTest::newRow("ALSA cannot open, effect") << (QStringList{"blumps.wav"} + kEffectArgs) << "alsa";
    QTest::newRow("ALSA cannot open, music") << (QStringList{"Blues.it"} + kMusicArgs) << "alsa";
    QTest::newRow("no arguments") << QStringList{} << "disk";
}

void TestMk::failsAtOnceWithOneLine()
{
    QFETCH(QStringList, args);
    QFETCH(QString, driver);
    for (const char *junk : {"roska.wav", "roska.it"}) {
        QFile f(QDir(gameFolder()).filePath(QString::fromLatin1(junk)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF\x10\0\0\0WAVEjunk and more junk, this is not a sound\r\n", 50);
    }
    QFile header(QDir(gameFolder()).filePath(QString::fromUtf8("tyhjä.wav")));
    QVERIFY(header.open(QIODevice::WriteOnly));
    header.write(silentWav(0));
    header.close();
    QProcessEnvironment env = environment(m_dir->filePath(QStringLiteral("out.raw")), true);
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), driver);
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), m_dir->filePath(QStringLiteral("no-alsa.conf")));
    QProcess *mk = start(args, env);
    QVERIFY(mk->waitForFinished(kEventWait));
    QCOMPARE(mk->exitStatus(), QProcess::NormalExit);
    QVERIFY(mk->exitCode() != 0);
    const QByteArray err = mk->readAllStandardError();
    QVERIFY2(err.startsWith("mk: ") && err.endsWith('\n') && err.count('\n') == 1, err.constData());

    // A music command that failed leaves nothing recorded as playing.
    QFile record(QDir(runtimeFolder()).filePath(QStringLiteral("kuhamo-mk.pid")));
    if (record.open(QIODevice::ReadOnly))
        QCOMPARE(record.readAll(), QByteArray());
}

void TestMk::oversizedFileIsRefusedUnread_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("refused");
    const qint64 mb = 1024 * 1024;
    QTest::newRow("100 MB named like a module") << "iso.it" << kMusicArgs << 100 * mb << true;
    QTest::newRow("100 MB named like an effect") << "iso.wav" << kEffectArgs << 100 * mb << true;
    QTest::newRow("one byte over sixteen megabytes") << "iso.it" << kMusicArgs << 16 * mb + 1 << true;
    // At the limit the file is read, and refused only for what it holds.
    QTest::newRow("sixteen megabytes of nothing") << "iso.it" << kMusicArgs << 16 * mb << false;
}

// A file far bigger than any sound is refused by its size, before a byte of it is read.
void TestMk::oversizedFileIsRefusedUnread()
{
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    QFETCH(qint64, bytes);
    QFETCH(bool, refused);
    QFile big(QDir(gameFolder()).filePath(name));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(bytes)); // sparse: no disk is spent on it
    big.close();
    QProcess *mk = start(QStringList{name} + args, environment(m_dir->filePath(QStringLiteral("out.raw")), true));
    QVERIFY(mk->waitForFinished(kEventWait));
    QCOMPARE(mk->exitStatus(), QProcess::NormalExit);
    QCOMPARE(mk->exitCode(), 1);
    const QByteArray err = mk->readAllStandardError();
    QVERIFY2(err.startsWith("mk: ") && err.count('\n') == 1, err.constData());
    QCOMPARE(err.contains("too big"), refused);
}

void TestMk::oneMusicAtATimeAndStop()
{
    const QString blues = m_dir->filePath(QStringLiteral("blues.raw"));
    const QString fishing = m_dir->filePath(QStringLiteral("kalassa.raw"));

    QProcess *first = start(QStringList{"Blues.it"} + kMusicArgs, environment(blues, false));
    QVERIFY(first->waitForStarted(kEventWait));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(blues).size() > 64 * 1024, kEventWait);
    QVERIFY(running(first)); // music goes on until told

    // New music replaces the old: the first player ends by itself.
    QProcess *second = start(QStringList{"Kalassa.it"} + kMusicArgs, environment(fishing, false));
    QVERIFY(first->waitForFinished(kEventWait));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(fishing).size() > 64 * 1024, kEventWait);
    QVERIFY(running(second));

    // An effect plays alongside and leaves the music alone.
    QProcess *effect = start(QStringList{"blumps.wav"} + kEffectArgs, environment(m_dir->filePath("fx.raw"), true));
    QVERIFY(effect->waitForFinished(kEventWait));
    QCOMPARE(effect->exitCode(), 0);
    QVERIFY(running(second));

    QProcess *stop = start({QStringLiteral("1")}, environment(m_dir->filePath("stop.raw"), true));
    QVERIFY(stop->waitForFinished(kEventWait));
    QCOMPARE(stop->exitCode(), 0);
    QVERIFY(second->waitForFinished(kEventWait));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);

    // Stopping when nothing plays is fine too.
    QProcess *again = start({QStringLiteral("1")}, environment(m_dir->filePath("stop.raw"), true));
    QVERIFY(again->waitForFinished(kEventWait));
    QCOMPARE(again->exitCode(), 0);

    QVERIFY2(peak(blues) > 3000, "Blues.it should be heard");
    QVERIFY2(peak(fishing) > 3000, "Kalassa.it should be heard");
}

void TestMk::staleRecordNeverStopsAnotherProcess()
{
    // A music player that died without clearing its record, its pid since taken by another
    // process of the user: the record even carries that process's own start time.
    m_processes.push_back(std::make_unique<QProcess>());
    QProcess *stranger = m_processes.back().get();
    stranger->start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(stranger->waitForStarted(kEventWait));
    QFile record(QDir(runtimeFolder()).filePath(QStringLiteral("kuhamo-mk.pid")));
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write(QByteArray::number(stranger->processId()) + ' ' + startTime(stranger->processId()) + '\n');
    record.close();

    QProcess *stop = start({QStringLiteral("1")}, environment(m_dir->filePath("stop.raw"), true));
    QVERIFY(stop->waitForFinished(kEventWait));
    QCOMPARE(stop->exitCode(), 0);

    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write(QByteArray::number(stranger->processId()) + ' ' + startTime(stranger->processId()) + '\n');
    record.close();
    const QString raw = m_dir->filePath(QStringLiteral("music.raw"));
    QProcess *music = start(QStringList{"Kalassa.it"} + kMusicArgs, environment(raw, false));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(raw).size() > 0, kEventWait);
    QVERIFY(running(music));
    QVERIFY(running(stranger));
}

void TestMk::playAndStop(const QProcessEnvironment &env, const std::function<void()> &whilePlaying)
{
    const QString raw = env.value(QStringLiteral("SDL_DISKAUDIOFILE"));
    QProcess *music = start(QStringList{"Blues.it"} + kMusicArgs, env);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(raw).size() > 0, kEventWait);
    QVERIFY(running(music));
    if (whilePlaying)
        whilePlaying();
    QProcess *stop = start({QStringLiteral("1")}, env);
    QVERIFY(stop->waitForFinished(kEventWait));
    QCOMPARE(stop->readAllStandardError(), QByteArray());
    QCOMPARE(stop->exitCode(), 0);
    QVERIFY2(music->waitForFinished(kEventWait), "the music plays on after \"mk 1\"");
    QCOMPARE(music->exitStatus(), QProcess::NormalExit);
    QCOMPARE(music->exitCode(), 0);
}

void TestMk::recordOnlyWhereNobodyElseWrites_data()
{
    // The runtime folder as the environment gives it, the game folder's mode, and where the
    // record must be ("" = nowhere: the music plays unguarded, and "mk 1" finds it all the same).
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<int>("gameMode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("runtime folder of our own") << "private" << 0755 << "run/kuhamo-mk.pid";
    QTest::newRow("no runtime folder") << "unset" << 0755 << "game/.kuhamo-mk.pid";
    QTest::newRow("runtime folder open to others") << "open" << 0755 << "game/.kuhamo-mk.pid";
    QTest::newRow("runtime folder that is a file") << "file" << 0755 << "game/.kuhamo-mk.pid";
    QTest::newRow("runtime folder of another user") << "foreign" << 0755 << "game/.kuhamo-mk.pid";
    QTest::newRow("nowhere of our own") << "unset" << 0777 << "";
}

// A folder another user can write in (the shared /tmp above all) never holds the record: there
// he could take its name first, and "mk 1" would stop nothing.
void TestMk::recordOnlyWhereNobodyElseWrites()
{
    QFETCH(QString, runtime);
    QFETCH(int, gameMode);
    QFETCH(QString, expected);
    QProcessEnvironment env = environment(m_dir->filePath(QStringLiteral("music.raw")), false);
    if (runtime == "unset") {
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    } else if (runtime == "open") {
        QCOMPARE(::chmod(QFile::encodeName(runtimeFolder()).constData(), 0755), 0);
    } else if (runtime == "file") {
        QFile file(m_dir->filePath(QStringLiteral("runfile")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), file.fileName());
    } else if (runtime == "foreign") {
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QCOMPARE(::chown(QFile::encodeName(runtimeFolder()).constData(), 65534, 65534), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(gameFolder()).constData(), mode_t(gameMode)), 0);
    const QStringList places{"run/kuhamo-mk.pid", "game/.kuhamo-mk.pid"};

    playAndStop(env, [&] {
        for (const QString &place : places) {
            QFile record(m_dir->filePath(place));
            if (place == expected) {
                QVERIFY2(record.open(QIODevice::ReadOnly), qPrintable(place));
                struct stat st;
                QCOMPARE(::stat(QFile::encodeName(record.fileName()).constData(), &st), 0);
                QVERIFY2((st.st_mode & 077) == 0 && st.st_uid == ::geteuid(), "the record is the user's alone");
                QVERIFY(!record.readAll().trimmed().isEmpty()); // the music is recorded there
            } else {
                QVERIFY2(!record.exists(), qPrintable(place));
            }
        }
    });
}

void TestMk::nothingAtTheRecordsNameKeepsTheMusicOn_data()
{
    // What lies at the record's name, and whether it is put there before the music starts or
    // while it plays (the record of the music playing lost).
    QTest::addColumn<QString>("thing");
    QTest::addColumn<bool>("whilePlaying");
    for (const char *thing : {"pipe", "link out", "dangling link", "empty folder", "full folder",
                              "unreadable file", "file of another user"}) {
        QTest::addRow("%s", thing) << QString::fromLatin1(thing) << false;
        QTest::addRow("%s, while music plays", thing) << QString::fromLatin1(thing) << true;
    }
}

// Whatever someone put at the record's name, "mk 1" stops the music, and nothing is written
// through a link or into what is not the record.
void TestMk::nothingAtTheRecordsNameKeepsTheMusicOn()
{
    QFETCH(QString, thing);
    QFETCH(bool, whilePlaying);
    if (thing == "file of another user" && ::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    const QString record = QDir(runtimeFolder()).filePath(QStringLiteral("kuhamo-mk.pid"));
    // Made beside the record, then renamed over it: at once, even under music that plays.
    const QString made = record + QStringLiteral(".new");
    const QString outside = m_dir->filePath(QStringLiteral("victim.txt"));
    const QByteArray victim = "the player's own text\n";
    QFile out(outside);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(victim);
    out.close();
    const auto put = [&] {
        const QByteArray path = QFile::encodeName(made);
        if (thing == "pipe") {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (thing == "link out") {
            QVERIFY(QFile::link(outside, made));
        } else if (thing == "dangling link") {
            QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), made));
        } else if (thing.endsWith("folder")) {
            QVERIFY(QDir().mkdir(made));
            if (thing == "full folder") {
                QFile inside(made + QStringLiteral("/kept"));
                QVERIFY(inside.open(QIODevice::WriteOnly));
            }
        } else {
            QFile file(made);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("12345 678\n");
            file.close();
            QCOMPARE(::chmod(path.constData(), 0), 0);
            if (thing == "file of another user")
                QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        }
        if (QFileInfo(made).isDir())
            QFile::remove(record); // a folder is not renamed over a file
        QCOMPARE(::rename(path.constData(), QFile::encodeName(record).constData()), 0);
    };
    if (!whilePlaying)
        put();
    playAndStop(environment(m_dir->filePath(QStringLiteral("music.raw")), false),
                whilePlaying ? std::function<void()>(put) : nullptr);

    QCOMPARE(QFileInfo(outside).size(), qint64(victim.size()));
    QFile check(outside);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), victim);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("nowhere"))));
    if (thing == "full folder")
        QVERIFY2(QFileInfo::exists(record + QStringLiteral("/kept")), "a folder with something in it is left alone");
}

void TestMk::commandStartedLaterWins_data()
{
    QTest::addColumn<QStringList>("earlier");
    QTest::newRow("stop, then music") << QStringList{"1"};
    QTest::newRow("music, then other music") << (QStringList{"Blues.it"} + kMusicArgs);
}

// Two commands sent within moments may reach the record in either order; the one the game
// sent last must decide. Holding the record's lock, the test lets the later music be recorded
// first and only then lets the earlier command in.
void TestMk::commandStartedLaterWins()
{
    QFETCH(QStringList, earlier);
    const QString recordPath = QDir(runtimeFolder()).filePath(QStringLiteral("kuhamo-mk.pid"));
    const int fd = ::open(QFile::encodeName(recordPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX), 0);

    QProcess *first = start(earlier, environment(m_dir->filePath(QStringLiteral("first.raw")), false));
    QVERIFY(first->waitForStarted(kEventWait));
    // The later music, kept apart from the lock, then entered in the record as it would enter itself.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("run2"))));
    QProcessEnvironment env = environment(m_dir->filePath(QStringLiteral("later.raw")), false);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->filePath(QStringLiteral("run2")));
    QProcess *later = start(QStringList{"Kalassa.it"} + kMusicArgs, env);
    QVERIFY(later->waitForStarted(kEventWait));
    const QByteArray record = QByteArray::number(later->processId()) + ' ' + startTime(later->processId()) + '\n';
    QCOMPARE(::pwrite(fd, record.constData(), size_t(record.size()), 0), ssize_t(record.size()));
    ::close(fd); // lets the earlier command go on

    QVERIFY(first->waitForFinished(kEventWait));
    QCOMPARE(first->exitCode(), 0);
    QVERIFY(running(later));
    later->kill();
    later->waitForFinished(kEventWait);
}

void TestMk::stopRightAfterMusicIsNeverLost_data()
{
    QTest::addColumn<bool>("musicFirst");
    QTest::addColumn<int>("gapMs");
    QTest::newRow("music, then stop at once") << true << 0;
    QTest::newRow("music, then stop 5 ms later") << true << 5;
    QTest::newRow("music, then stop 20 ms later") << true << 20;
    QTest::newRow("stop, then music at once") << false << 0;
}

// The new music is still loading when the stop reaches the record, so there is nothing yet to
// stop; whichever of the two was asked for last must decide all the same.
void TestMk::stopRightAfterMusicIsNeverLost()
{
    QFETCH(bool, musicFirst);
    QFETCH(int, gapMs);
    const QString raw = m_dir->filePath(QStringLiteral("music.raw"));
    const QStringList music = QStringList{"Kalassa.it"} + kMusicArgs;
    const QStringList stop{QStringLiteral("1")};
    QProcess *first = start(musicFirst ? music : stop, environment(raw, false));
    QThread::msleep(static_cast<unsigned long>(gapMs));
    QProcess *second = start(musicFirst ? stop : music, environment(raw, false));
    QProcess *player = musicFirst ? first : second;
    QProcess *stopper = musicFirst ? second : first;

    QVERIFY(stopper->waitForFinished(kEventWait));
    QCOMPARE(stopper->exitCode(), 0);
    if (musicFirst) {
        QVERIFY2(player->waitForFinished(kEventWait), "the stop was lost: the music plays on");
        QCOMPARE(player->exitStatus(), QProcess::NormalExit);
        QCOMPARE(player->exitCode(), 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(raw).size() > 64 * 1024, kEventWait);
        QVERIFY(running(player));
    }
}

void TestMk::volumeSignIgnored_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("percent");
    QTest::newRow("-50") << "-50" << 50;
    QTest::newRow("50") << "50" << 50;
    QTest::newRow("-0") << "-0" << 0;
    QTest::newRow("beyond 100") << "-250" << 100;
    QTest::newRow("most negative long") << "-9223372036854775808" << 100;
    QTest::newRow("too long for a long") << "-99999999999999999999" << 100;
}

void TestMk::volumeSignIgnored()
{
    QFETCH(QString, volume);
    QFETCH(int, percent);
    const QString full = m_dir->filePath(QStringLiteral("full.raw"));
    const QString raw = m_dir->filePath(QStringLiteral("out.raw"));
    QProcess *reference = start({"blumps.wav", "-2", "-3", "-0", "-100"}, environment(full, true));
    QVERIFY(reference->waitForFinished(kEventWait));
    QProcess *mk = start({"blumps.wav", "-2", "-3", "-0", volume}, environment(raw, true));
    QVERIFY(mk->waitForFinished(kEventWait));
    QCOMPARE(mk->readAllStandardError(), QByteArray());
    QCOMPARE(mk->exitCode(), 0);
    const int top = peak(full);
    QVERIFY(top > 3000);
    QVERIFY2(std::abs(peak(raw) - top * percent / 100) <= top / 50,
             qPrintable(QStringLiteral("peak %1 of %2").arg(peak(raw)).arg(top)));
}

void TestMk::musicEndsWithItsGame_data()
{
    // How the stand-in game sets KUHAMO_GAME_PID for the music it starts: "own" names itself,
    // "none" leaves it out (mk started by hand), "gone" names a process that has already ended.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<bool>("endsWithGame");
    QTest::newRow("game killed") << "own" << true << true;
    QTest::newRow("started by hand") << "none" << true << false;
    QTest::newRow("not a process id") << "kuhamo" << true << false;
    QTest::newRow("game gone before the music starts") << "gone" << false << true;
}

// A game that is killed never sends "mk 1"; its music must not loop on for ever.
void TestMk::musicEndsWithItsGame()
{
    QFETCH(QString, variable);
    QFETCH(bool, plays);
    QFETCH(bool, endsWithGame);
    const QString raw = m_dir->filePath(QStringLiteral("music.raw"));
    m_processes.push_back(std::make_unique<QProcess>());
    QProcess *game = m_processes.back().get();
    game->setProcessEnvironment(environment(raw, false));
    game->setWorkingDirectory(gameFolder());
    const QString script = QStringLiteral(
        "case $1 in own) export KUHAMO_GAME_PID=$$ ;; none) unset KUHAMO_GAME_PID ;;"
        " gone) sh -c : & export KUHAMO_GAME_PID=$!; wait ;; *) export KUHAMO_GAME_PID=$1 ;; esac\n"
        "\"$0\" Blues.it -1 -1 -1 -100 & echo $!\n"
        "exec sleep 30\n");
    game->start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral(MK_PROGRAM), variable});
    QVERIFY(game->waitForReadyRead(kEventWait));
    const qint64 music = game->readLine().trimmed().toLongLong();
    QVERIFY(music > 0);

    if (plays) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(raw).size() > 0, kEventWait);
        QVERIFY(running(music));
    }
    game->kill();
    QVERIFY(game->waitForFinished(kEventWait));
    if (endsWithGame) {
        QTRY_VERIFY2_WITH_TIMEOUT(!running(music), "the music outlived its game", kEventWait);
    } else {
        QTest::qWait(1000);
        QVERIFY2(running(music), "music without a game of its own should play on until stopped");
    }
    if (!plays)
        QCOMPARE(QFileInfo(raw).size(), 0);
}

void TestMk::modulesAreLongLoopingImpulseTracker_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("hub") << "Blues.it";
    QTest::newRow("fishing") << "Kalassa.it";
}

void TestMk::modulesAreLongLoopingImpulseTracker()
{
    QFETCH(QString, name);
    QFile file(QDir(QStringLiteral(KUHAMO_SOUNDS_DIR)).filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::ostringstream log;
    openmpt::module module(bytes.constData(), size_t(bytes.size()), log);
    QCOMPARE(module.get_metadata("type"), std::string("it"));
    const double seconds = module.get_duration_seconds();
    QVERIFY2(seconds >= 20.0, qPrintable(QString::number(seconds)));

    // Played as music it goes round: the end runs on into the start without a gap.
    module.set_repeat_count(-1);
    module.set_position_seconds(seconds - 1.0);
    const size_t frames = 3 * 44100;
    std::vector<float> out(frames * 2);
    QCOMPARE(module.read_interleaved_stereo(44100, frames, out.data()), frames);
    double energy = 0;
    for (size_t i = 44100 * 2; i < out.size(); ++i) // the two seconds after the loop point
        energy += double(out[i]) * out[i];
    QVERIFY(std::sqrt(energy / (out.size() - 44100 * 2)) > 0.02);
}

QTEST_GUILESS_MAIN(TestMk)
#include "tst_mk.moc"
