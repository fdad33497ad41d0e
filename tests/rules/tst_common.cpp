// Numbers as text, the text-file module and the twips helper.
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "common/Twips.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    void numberToText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("money") << 500.0 << "500";
        QTest::newRow("grams to kg three times") << 1204 * 0.001 * 3 << "3,612";
        QTest::newRow("grams to kg") << 29782 * 0.001 << "29,782";
        QTest::newRow("float noise") << 0.1 + 0.2 << "0,3";
        QTest::newRow("two decimals") << 8.92 << "8,92";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -12.5 << "-12,5";
        QTest::newRow("no thousands separator") << 1234567.0 << "1234567";
        QTest::newRow("large whole") << 1e16 << "10000000000000000";
        QTest::newRow("tiny") << 0.0000001 << "0,0000001";
    }
    void numberToText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(::numberToText(value), text);
    }

    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("blanks around") << "  12 " << 12.0 << true;
        QTest::newRow("decimal comma") << "8,92" << 8.92 << true;
        QTest::newRow("decimal point") << "8.92" << 8.92 << true;
        QTest::newRow("negative") << " -3 " << -3.0 << true;
        QTest::newRow("word") << "kala" << 0.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("two separators") << "1,2,3" << 0.0 << false;
        QTest::newRow("infinity") << "inf" << 0.0 << false;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, ok);
        bool good = !ok;
        QCOMPARE(::textToNumber(text, &good), value);
        QCOMPARE(good, ok);
    }

    void roundTripOfShownNumbers()
    {
        for (double v : {0.001, 12.345, 19.5, 10000.0, 3.612})
            QCOMPARE(::textToNumber(::numberToText(v)), v);
    }

    void wholeIsFloor()
    {
        QCOMPARE(whole(10.9), 10.0);
        QCOMPARE(whole(-0.5), -1.0);
    }

    void windows1252RoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Järvitaimen") << QStringLiteral("Järvitaimen") << QByteArray("J\xe4rvitaimen\r\n");
        QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80\r\n");
        QTest::newRow("Ei ennätystä") << QStringLiteral("Ei ennätystä") << QByteArray("Ei enn\xe4tyst\xe4\r\n");
    }
    void windows1252RoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.dat"));
        QVERIFY(TextFile::write(path, {text}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QCOMPARE(TextFile::read(path).value(), QStringList{text});
    }

    void unrepresentableTextIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.dat"));
        QVERIFY(TextFile::write(path, {QStringLiteral("old")}));
        QVERIFY(!TextFile::write(path, {QStringLiteral("kala ☃")}));
        QCOMPARE(TextFile::read(path).value(), QStringList{QStringLiteral("old")});
    }

    void readAcceptsLfAndKeepsEmptyLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a\nb\r\n\r\nc");
        file.close();
        QCOMPARE(TextFile::read(path).value(), (QStringList{"a", "b", "", "c"}));
        QVERIFY(!TextFile::read(dir.filePath(QStringLiteral("missing.dat"))).has_value());
    }

    void failedWriteLeavesTheOldFile()
    {
        // A name at the length limit leaves no room for the temporary file beside it, so the
        // write fails before touching the file - even for root, whom permissions do not stop.
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(250, QLatin1Char('k')) + QStringLiteral(".dat"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("vanha\r\n");
        old.close();
        QString error;
        QVERIFY(!TextFile::write(path, {QStringLiteral("uusi")}, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(TextFile::read(path).value(), QStringList{QStringLiteral("vanha")});
    }

    void writeIntoMissingFolderFails()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("no/such/x.dat")), {QStringLiteral("a")}, &error));
        QVERIFY(!error.isEmpty());
    }

    void namesMatchWithoutCase()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("enkat.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(TextFile::pathIn(dir.path(), QStringLiteral("Enkat.dat")), dir.filePath(QStringLiteral("enkat.dat")));
        QCOMPARE(TextFile::pathIn(dir.path(), QStringLiteral("Uusi.kuh")), dir.filePath(QStringLiteral("Uusi.kuh")));
    }

    void lineKinds()
    {
        QCOMPARE(TextFile::numberLine(12), QStringLiteral(" 12 "));
        QCOMPARE(TextFile::flagLine(true), QStringLiteral("True"));
        QCOMPARE(TextFile::flagLine(false), QStringLiteral("False"));
        QCOMPARE(TextFile::parseNumberLine(QStringLiteral("  7 ")), std::optional<int>(7));
        QVERIFY(!TextFile::parseNumberLine(QStringLiteral("7,5")));
        QVERIFY(!TextFile::parseFlagLine(QStringLiteral("true")));
    }

    void twips()
    {
        QCOMPARE(twipsToPixels(11880), 792);
        QCOMPARE(twipsToPixels(8595), 573);
        QCOMPARE(twipsToPixels(615, 2.0), 82);
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
