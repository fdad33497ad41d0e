// The comfort file Kuhamo.ini: read strictly, never a stall at the start, never written over when
// it could not be read, and every trouble told once.
#include "common/GameFolder.h"
#include "common/TextFile.h"
#include "common/ui/Comfort.h"
#include "common/ui/View.h"
#include "common/ui/Zoom.h"
#include "support/NoPermissionOverride.h"
#include "support/Obstacles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#define B(literal) QByteArray(literal, sizeof(literal) - 1)

namespace {
const QString kScale = QStringLiteral("view/scale");
const QString kTrolling = QStringLiteral("legend/trolling");
const QString kSpear = QStringLiteral("legend/spear");
// The hub on a 1920 × 1080 screen.
const QSize kHub(11880, 8595);
const QSize kScreen(1920, 1040);

// A game folder whose comfort file is read as at the start, and every trouble told.
struct Folder
{
    Folder()
    {
        Comfort::setTeller([this](const Say &text) { told << text.finnish(); });
    }
    ~Folder()
    {
        Comfort::setTeller({});
        Comfort::setFolder(QString());
    }
    QString path() const { return dir.filePath(Comfort::kFileName); }
    void write(const QByteArray &bytes) const
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void start() { Comfort::setFolder(dir.path()); }

    QTemporaryDir dir;
    QStringList told;
};
} // namespace

class TestComfort : public QObject
{
    Q_OBJECT

private slots:
    // What an earlier version wrote through QSettings reads the same, and is written back in its form.
    void readsAndWritesTheFileItAlwaysHad()
    {
        Folder f;
        f.write("[legend]\nspear=true\ntrolling=false\n\n[view]\nscale=1.3\n\n[muu]\nx=y z\n");
        f.start();
        QVERIFY(Comfort::flag(kSpear));
        QVERIFY(!Comfort::flag(kTrolling, true));
        QCOMPARE(Comfort::number(kScale), std::optional<double>(1.3));
        Comfort::setFlag(kTrolling, true);
        Comfort::setNumber(kScale, 1.45);
        QCOMPARE(f.read(), QByteArray("[legend]\nspear=true\ntrolling=true\n\n[view]\nscale=1.45\n\n[muu]\nx=y z\n"));
        Comfort::remove(kScale);
        f.start();
        QVERIFY(!Comfort::number(kScale));
        QVERIFY(Comfort::flag(kTrolling));
        QVERIFY(f.told.isEmpty());
        // A temporary file renamed over the name, and no lock beside it.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Comfort::kFileName});
    }

    // Each line read strictly: anything but its written form is the default.
    void damagedLinesGiveTheDefault_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected"); // the scale and both legends as read: "1.3 true false"
        const QString none = QStringLiteral("- false false");
        QTest::newRow("all good") << B("[view]\nscale=1.3\n[legend]\ntrolling=true\nspear=false\n") << "1.3 true false";
        QTest::newRow("CR LF") << B("[view]\r\nscale=2\r\n[legend]\r\nspear=true\r\n") << "2 false true";
        const QList<QByteArray> scales = {B("1.3\0garbage"), B("1.3\x01"), B("1.3x"), B("1.3 "), B(" 1.3"),
                                          B("1,3"), B("-1.3"), B("1e1"), B("inf"), B("nan"), B("0x1"), B(""),
                                          B("1.3.1")};
        for (const QByteArray &value : scales)
            QTest::newRow(qPrintable(QStringLiteral("scale ") + QString::fromLatin1(value.toPercentEncoding())))
                << B("[view]\nscale=") + value + "\n" << none;
        const QList<QByteArray> flags = {B("tru"), B("True"), B("TRUE"), B("1"), B("yes"), B("true\0x"), B("true "),
                                         B(" true"), B("truex"), B("")};
        for (const QByteArray &value : flags) {
            const QString name = QString::fromLatin1(value.toPercentEncoding());
            QTest::newRow(qPrintable(QStringLiteral("trolling ") + name)) << B("[legend]\ntrolling=") + value + "\n" << none;
            QTest::newRow(qPrintable(QStringLiteral("spear ") + name)) << B("[legend]\nspear=") + value + "\n" << none;
        }
        QTest::newRow("outside a group") << B("scale=1.3\ntrolling=true\n") << none;
        QTest::newRow("in another group") << B("[View]\nscale=1.3\n[legends]\ntrolling=true\n") << none;
        QTest::newRow("a group cut off") << B("[legend\ntrolling=true\n") << none;
        QTest::newRow("a NUL in the group") << B("[leg\0end]\ntrolling=true\n") << none;
        QTest::newRow("key with blanks") << B("[legend]\ntrolling =true\n") << none;
        QTest::newRow("binary junk") << B("\x00\x01\x02=\x03\n[\n=\n") << none;
    }
    void damagedLinesGiveTheDefault()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        Folder f;
        f.write(bytes);
        f.start();
        const auto scale = Comfort::number(kScale);
        const QString read = (scale ? QString::number(*scale) : QStringLiteral("-")) + QLatin1Char(' ')
                             + QLatin1String(Comfort::flag(kTrolling) ? "true" : "false") + QLatin1Char(' ')
                             + QLatin1String(Comfort::flag(kSpear) ? "true" : "false");
        QCOMPARE(read, expected);
        QVERIFY(f.told.isEmpty());
        // Not understood is not destroyed: a write of another choice leaves every line as it stood.
        Comfort::setFlag(QStringLiteral("muu/nahty"), true);
        const QByteArray eol = bytes.left(bytes.indexOf('\n')).endsWith('\r') ? "\r\n" : "\n";
        QCOMPARE(f.read(), bytes + eol + "[muu]" + eol + "nahty=true" + eol);
    }

    // A damaged choice gives way to the player's own; a new choice joins its group; the rest stays.
    void aChangedChoiceTakesTheDamagedLine()
    {
        Folder f;
        f.write(B("# oma\r\n[view]\r\nscale=1,3\r\nvanha=1\r\n[legend]\r\ntrolling=tru\0e\r\n"));
        f.start();
        Comfort::setNumber(kScale, 1.5);
        Comfort::setFlag(kTrolling, true);
        QCOMPARE(f.read(), B("# oma\r\n[view]\r\nscale=1.5\r\nvanha=1\r\n[legend]\r\ntrolling=tru\0e\r\ntrolling=true\r\n"));
        f.start();
        QCOMPARE(Comfort::number(kScale), std::optional<double>(1.5));
        QVERIFY(Comfort::flag(kTrolling));
    }

    // A kept scale the game could not have written is not a choice: the window fits the screen.
    void aKeptScaleOutOfRangeFitsTheScreen_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("scale");
        const double fitting = View::fittingScale(kHub, kScreen);
        QTest::newRow("kept") << B("1.2") << 1.2;
        QTest::newRow("the smallest") << B("0.6") << 0.6;
        QTest::newRow("larger than the screen: cut") << B("4") << View::largestScale(kHub, kScreen);
        QTest::newRow("zero") << B("0") << fitting;
        QTest::newRow("below the smallest") << B("0.1") << fitting;
        QTest::newRow("past any screen") << B("99") << fitting;
    }
    void aKeptScaleOutOfRangeFitsTheScreen()
    {
        QFETCH(QByteArray, value);
        QFETCH(double, scale);
        Folder f;
        f.write("[view]\nscale=" + value + "\n");
        f.start();
        QCOMPARE(Zoom::startScale(kHub, kScreen), scale);
    }

    // Whatever stands under the name, the start goes on with the defaults at once; a file that is
    // there but was not read is told once and never written over.
    void unreadableFilesAreLeftAlone_data()
    {
        QTest::addColumn<QString>("obstacle");
        Obstacles::add();
    }
    void unreadableFilesAreLeftAlone()
    {
        QFETCH(QString, obstacle);
        Folder f;
        const QByteArray good = "[legend]\ntrolling=true\n[view]\nscale=1.3\n";
        QVERIFY(Obstacles::put(f.path(), obstacle, good, good + "[muu]\nnimi=P\xe4\xe4\n"));
        const QByteArray before = Obstacles::fingerprint(f.path());
        {
            NoPermissionOverride asAPlayer;
            f.start();
            QVERIFY(!Comfort::flag(kTrolling));
            QVERIFY(!Comfort::number(kScale));
            QCOMPARE(f.told.size(), 1);
            QVERIFY2(f.told.first().startsWith(QStringLiteral("Tiedosto Kuhamo.ini jätettiin ennalleen: ")),
                     qPrintable(f.told.first()));
            // The choices of this run hold in it; nothing is written over the file, nothing more said.
            Comfort::setFlag(kTrolling, true);
            Comfort::setNumber(kScale, 1.5);
            QVERIFY(Comfort::flag(kTrolling));
            QCOMPARE(Comfort::number(kScale), std::optional<double>(1.5));
            QCOMPARE(f.told.size(), 1);
        }
        QCOMPARE(Obstacles::fingerprint(f.path()), before);
        // Moved away by the player: the next change keeps the choices.
        QVERIFY(Obstacles::remove(f.path()));
        Comfort::setFlag(kSpear, true);
        QCOMPARE(f.read(), QByteArray("[legend]\nspear=true\ntrolling=true\n\n[view]\nscale=1.5\n"));
        QCOMPARE(f.told.size(), 1);
    }

    // A trouble found before anyone can be told waits for the teller, and is told once.
    void aTroubleAtTheStartWaitsForTheTeller()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(Comfort::kFileName));
        Comfort::setTeller({});
        Comfort::setFolder(dir.path());
        Comfort::setFolder(dir.path()); // the program sets it twice
        QStringList told;
        Comfort::setTeller([&told](const Say &text) { told << text.finnish(); });
        QCOMPARE(told, QStringList{Comfort::kLeftAlone.arg(TextFile::leftAloneReason(TextFile::ReadError::NotAFile))});
        Comfort::setTeller({});
        Comfort::setFolder(QString());
    }

    // A folder the game cannot write to (a full disk alike): told once, the old file whole, tried
    // again at the next change.
    void aFailedWriteIsToldOnceAndTriedAgain()
    {
        Folder f;
        f.start();
        Comfort::setNumber(kScale, 1.2);
        const QByteArray before = f.read();
        const QByteArray folder = QFile::encodeName(f.dir.path());
        {
            NoPermissionOverride asAPlayer;
            QCOMPARE(::chmod(folder.constData(), 0555), 0);
            Comfort::setNumber(kScale, 1.3);
            Comfort::setFlag(kTrolling, true);
            QCOMPARE(f.told, QStringList{Comfort::kWriteFailed});
            QCOMPARE(f.read(), before);
            QCOMPARE(::chmod(folder.constData(), 0755), 0);
        }
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Comfort::kFileName});
        Comfort::setFlag(kSpear, true);
        // The changes that failed are written too, in the order the file already had.
        QCOMPARE(f.read(), QByteArray("[view]\nscale=1.3\n\n[legend]\nspear=true\ntrolling=true\n"));
        QCOMPARE(f.told.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestComfort)
#include "tst_comfort.moc"
