// The artwork cache: one parse per file, pictures addressed by element, turned variants, scale.
#include "common/ui/Sprites.h"
#include "common/ui/View.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {
// Two frames in one file: a red square on the left half, a blue one on the right.
const QByteArray kFrames =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
    "<rect id='red' x='0' y='0' width='20' height='20' fill='#ff0000'/>"
    "<g id='blue'><rect x='20' y='0' width='10' height='20' fill='#0000ff'/>"
    "<rect x='30' y='0' width='10' height='20' fill='#00ff00'/></g></svg>";
} // namespace

class TestSprites : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

private slots:
    void initTestCase()
    {
        m_file = m_dir.filePath(QStringLiteral("frames.svg"));
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kFrames);
    }

    void oneParsePerFileWhateverIsDrawn()
    {
        const int before = Sprites::parses();
        Sprites::get(m_file + QStringLiteral("#red"), QSize(10, 10));
        Sprites::get(m_file + QStringLiteral("#blue"), QSize(10, 10));
        Sprites::get(m_file, QSize(40, 20));
        Sprites::get(m_file + QStringLiteral("#red"), QSize(30, 30), Sprites::Turn::Mirrored);
        QCOMPARE(Sprites::parses() - before, 1);
    }

    void elementsAreAddressedById()
    {
        const QImage red = Sprites::get(m_file + QStringLiteral("#red"), QSize(10, 10)).toImage();
        QCOMPARE(red.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(Sprites::ownSize(m_file + QStringLiteral("#blue")), QSizeF(20, 20));
        QVERIFY(Sprites::get(m_file + QStringLiteral("#none"), QSize(10, 10)).isNull());
        QVERIFY(Sprites::get(QStringLiteral(":/art/no/such.svg"), QSize(10, 10)).isNull());
    }

    void turnedVariants()
    {
        // The blue frame is blue on its left half and green on its right.
        const QImage plain = Sprites::get(m_file + QStringLiteral("#blue"), QSize(20, 20)).toImage();
        const QImage mirrored = Sprites::get(m_file + QStringLiteral("#blue"), QSize(20, 20), Sprites::Turn::Mirrored).toImage();
        QCOMPARE(plain.pixelColor(2, 10), QColor(Qt::blue));
        QCOMPARE(mirrored.pixelColor(2, 10), QColor(Qt::green));
        QCOMPARE(mirrored.pixelColor(17, 10), QColor(Qt::blue));
    }

    void sharpForTheWidgetsDensity()
    {
        const QPixmap dense = Sprites::get(m_file, QSize(40, 20), Sprites::Turn::None, 2.0);
        QCOMPARE(dense.size(), QSize(80, 40));
        QCOMPARE(dense.deviceIndependentSize(), QSizeF(40, 20));
        QWidget w;
        QCOMPARE(Sprites::get(m_file, QSize(40, 20), &w).devicePixelRatio(), w.devicePixelRatioF());
    }

    void keptPicturesComeBackFromTheCacheFolderAlike()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir(folder).removeRecursively();
        Sprites::clear();
        const QImage rendered = Sprites::getKept(m_file, QSize(40, 20), nullptr).toImage();
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);

        Sprites::clear();
        const int parses = Sprites::parses();
        const QImage read = Sprites::getKept(m_file, QSize(40, 20), nullptr).toImage();
        QCOMPARE(Sprites::parses(), parses);
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), rendered.convertToFormat(QImage::Format_ARGB32));

        // A damaged cache file is rendered again, not shown.
        const QString kept = QDir(folder).entryInfoList(QDir::Files).first().filePath();
        QFile damaged(kept);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("xx");
        damaged.close();
        Sprites::clear();
        QCOMPARE(Sprites::getKept(m_file, QSize(40, 20), nullptr).toImage().pixelColor(5, 5), QColor(Qt::red));
        QDir(folder).removeRecursively();
    }

    // What is drawn over a kept picture (the hub's name and version over its background) is kept
    // with it: read back alike without drawing it again, and drawn anew when it changes.
    void keptWithWhatIsDrawnOverIt_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::newRow("opaque") << kFrames;
        QTest::newRow("with transparent parts")
            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                          "<circle cx='10' cy='10' r='8' fill='#ff0000'/></svg>");
    }
    void keptWithWhatIsDrawnOverIt()
    {
        QFETCH(QByteArray, svg);
        const QString file = m_dir.filePath(QStringLiteral("over-%1.svg").arg(QTest::currentDataTag()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(svg);
        f.close();
        QStandardPaths::setTestModeEnabled(true);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir(folder).removeRecursively();
        Sprites::clear();

        int drawn = 0;
        const auto dot = [&drawn](QColor colour) {
            return [&drawn, colour](QPainter &painter) {
                ++drawn;
                painter.fillRect(QRect(30, 2, 4, 4), colour);
            };
        };
        const QImage first = Sprites::getKept(file, QSize(40, 20), nullptr, QStringLiteral("v1"), dot(Qt::yellow)).toImage();
        QCOMPARE(drawn, 1);
        QCOMPARE(first.pixelColor(31, 3), QColor(Qt::yellow));

        // The next start reads it, dot and all.
        Sprites::clear();
        const QImage read = Sprites::getKept(file, QSize(40, 20), nullptr, QStringLiteral("v1"), dot(Qt::yellow)).toImage();
        QCOMPARE(drawn, 1);
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), first.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(read.hasAlphaChannel(), QTest::currentDataTag() != QByteArray("opaque"));

        // A new drawing over it is drawn, and kept beside the old one.
        Sprites::clear();
        const QImage next = Sprites::getKept(file, QSize(40, 20), nullptr, QStringLiteral("v2"), dot(Qt::cyan)).toImage();
        QCOMPARE(drawn, 2);
        QCOMPARE(next.pixelColor(31, 3), QColor(Qt::cyan));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        // The picture alone has no dot.
        QVERIFY(Sprites::getKept(file, QSize(40, 20), nullptr).toImage().pixelColor(31, 3) != QColor(Qt::cyan));
        QDir(folder).removeRecursively();
    }

    // The last few sizes of a picture stay in the folder, so going back to one is a read; the
    // oldest go, so trying every size leaves no trail.
    void aFewSizesAreKept()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir(folder).removeRecursively();
        Sprites::clear();
        for (int width = 10; width <= 60; width += 10) {
            Sprites::getKept(m_file, QSize(width, 20), nullptr);
            // Each older than the next, however fast the machine.
            for (const QFileInfo &kept : QDir(folder).entryInfoList(QDir::Files)) {
                QFile f(kept.filePath());
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.setFileTime(kept.lastModified().addSecs(-60), QFileDevice::FileModificationTime));
            }
        }
        QStringList kept = QDir(folder).entryList(QDir::Files);
        QCOMPARE(kept.size(), 4);
        for (const char *width : {"-30x20", "-40x20", "-50x20", "-60x20"})
            QVERIFY2(!kept.filter(QLatin1String(width)).isEmpty(), width);
        Sprites::clear();
        const int renders = Sprites::renders();
        Sprites::getKept(m_file, QSize(30, 20), nullptr);
        QCOMPARE(Sprites::renders(), renders);
        QDir(folder).removeRecursively();
    }

    // A new size asked for soon is read or rendered off the interface thread; whoever waits is
    // told once it is at hand, and a receiver that is gone is not.
    void aNewSizeArrivesFromTheWorker()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir(folder).removeRecursively();
        Sprites::clear();
        const int renders = Sprites::renders();
        QObject waiter;
        int arrived = 0;
        auto gone = std::make_unique<QObject>();
        bool goneTold = false;
        const auto over = [](QPainter &painter) { painter.fillRect(QRect(30, 2, 4, 4), Qt::yellow); };
        QVERIFY(!Sprites::getKeptSoon(m_file, QSize(40, 20), nullptr, QStringLiteral("v"), over, &waiter, [&] { ++arrived; }));
        QVERIFY(!Sprites::getKeptSoon(m_file, QSize(40, 20), nullptr, QStringLiteral("v"), over, gone.get(),
                                      [&] { goneTold = true; }));
        gone.reset();
        QVERIFY(Sprites::preparing());
        Sprites::finishPreparing();
        QCOMPARE(arrived, 1);
        QVERIFY(!goneTold);
        QCOMPARE(Sprites::renders(), renders);
        const auto now = Sprites::getKeptSoon(m_file, QSize(40, 20), nullptr, QStringLiteral("v"), over, &waiter, [&] { ++arrived; });
        QVERIFY(now);
        QCOMPARE(now->toImage().pixelColor(31, 3), QColor(Qt::yellow));
        QCOMPARE(now->toImage().pixelColor(5, 5), QColor(Qt::red));
        // Kept in the folder like any kept picture: the next start reads it.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        // What does not exist arrives as nothing.
        QVERIFY(!Sprites::getKeptSoon(QStringLiteral(":/art/ei-ole.svg"), QSize(40, 20), nullptr, {}, {}, &waiter, [&] { ++arrived; }));
        Sprites::finishPreparing();
        QCOMPARE(arrived, 2);
        const auto none = Sprites::getKeptSoon(QStringLiteral(":/art/ei-ole.svg"), QSize(40, 20), nullptr, {}, {}, &waiter, {});
        QVERIFY(none && none->isNull());
        QDir(folder).removeRecursively();
    }

    // Each screen has its own scale: going from one to another and back finds the pictures drawn,
    // but a scale three others have followed is dropped. The parse stays.
    void pixmapsOfTheLastScalesStay()
    {
        const QPixmap first = Sprites::get(m_file, QSize(40, 20));
        QCOMPARE(Sprites::get(m_file, QSize(40, 20)).cacheKey(), first.cacheKey());
        const int parses = Sprites::parses();
        View::setScale(2);
        View::setScale(3);
        View::setScale(1);
        QCOMPARE(Sprites::get(m_file, QSize(40, 20)).cacheKey(), first.cacheKey());
        for (double scale : {2.0, 3.0, 4.0, 1.0})
            View::setScale(scale);
        QVERIFY(Sprites::get(m_file, QSize(40, 20)).cacheKey() != first.cacheKey());
        QCOMPARE(Sprites::parses(), parses);
    }
};

QTEST_MAIN(TestSprites)
#include "tst_sprites.moc"
