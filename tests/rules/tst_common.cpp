// Numbers as text, the text-file module, the game folder, the generator and the twips helper.
#include "common/GameFolder.h"
#include "common/Numbers.h"
#include "common/Ports.h"
#include "common/TextFile.h"
#include "common/Twips.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// QVERIFY returns only from this helper when the open fails; the test that called it goes on and
// fails later on the missing content.
void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    // Text uses a decimal comma, no thousands separator, no exponent, and the shortest form that
    // gives back the value; 1204 * 0.001 * 3 carries binary noise yet prints as 3,612.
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
        // Negative zero prints without its sign.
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

    // Parsing trims blanks and takes either a comma or a point; anything that is not one finite
    // number fails and returns 0.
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
        // good starts as the opposite of the expected flag, so the row fails unless textToNumber
        // writes it.
        bool good = !ok;
        QCOMPARE(::textToNumber(text, &good), value);
        QCOMPARE(good, ok);
    }

    // Each value must come back bit for bit after being written out and read in, which QCOMPARE on
    // doubles checks up to its fuzzy tolerance.
    void roundTripOfShownNumbers()
    {
        for (double v : {0.001, 12.345, 19.5, 10000.0, 3.612})
            QCOMPARE(::textToNumber(::numberToText(v)), v);
    }

    void wholeIsFloor()
    {
        QCOMPARE(whole(10.9), 10.0);
        // Rounds toward minus infinity: -0.5 becomes -1, not 0 as truncation would give.
        QCOMPARE(whole(-0.5), -1.0);
    }

    void windows1252RoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Each written line ends in CR LF, and text is stored in Windows-1252, where ä is the
        // single byte 0xE4 and the euro sign is 0x80.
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
        // A character the code page has no byte for makes the whole write fail, and the file keeps
        // its earlier content.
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
        // Bare LF and CR LF both end a line, the empty line between stays, and the last line needs
        // no break.
        QCOMPARE(TextFile::read(path).value(), (QStringList{"a", "b", "", "c"}));
        // A file that does not exist gives an empty optional rather than an empty list.
        QVERIFY(!TextFile::read(dir.filePath(QStringLiteral("missing.dat"))).has_value());
    }

    void failedWriteLeavesTheOldFile()
    {
        // A name at the length limit leaves no room for the temporary file beside it, so the
        // write fails before touching the file - even for root, whom permissions do not stop.
        QTemporaryDir dir;
        // The name is 254 characters; the temporary name adds a leading dot and a suffix, which
        // pushes it past the usual 255-byte name limit.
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
        // write does not create missing folders; it fails and fills the error text.
        QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("no/such/x.dat")), {QStringLiteral("a")}, &error));
        QVERIFY(!error.isEmpty());
    }

    void namesMatchWithoutCase()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("enkat.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // An existing file that matches without case comes back with its own spelling; with no
        // match, the name is joined to the folder as given.
        QCOMPARE(TextFile::pathIn(dir.path(), QStringLiteral("Enkat.dat")), dir.filePath(QStringLiteral("enkat.dat")));
        QCOMPARE(TextFile::pathIn(dir.path(), QStringLiteral("Uusi.kuh")), dir.filePath(QStringLiteral("Uusi.kuh")));
    }

    void lineKinds()
    {
        // Numbers are written with a blank on each side; parsing trims them again but refuses a
        // fraction.
        QCOMPARE(TextFile::numberLine(12), QStringLiteral(" 12 "));
        QCOMPARE(TextFile::flagLine(true), QStringLiteral("True"));
        QCOMPARE(TextFile::flagLine(false), QStringLiteral("False"));
        QCOMPARE(TextFile::parseNumberLine(QStringLiteral("  7 ")), std::optional<int>(7));
        QVERIFY(!TextFile::parseNumberLine(QStringLiteral("7,5")));
        // Flags must be spelled exactly "True" or "False"; a lowercase spelling is not a flag.
        QVERIFY(!TextFile::parseFlagLine(QStringLiteral("true")));
    }

    void linesSplitAtLineBreaks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("no break after the last") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nc\r\n") << QStringList{"", "", "c"};
        // A CR ends a line only next to an LF; alone it stays inside the text.
        QTest::newRow("lone CR stays in its line") << QByteArray("Me\rri\r\n") << QStringList{"Me\rri"};
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb\r\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF CR") << QByteArray("a\n\rb\n\r") << QStringList{"a", "b"};
        // An LF followed by a CR is one break, so "a\n\r\n\rb\n\r" gives a, an empty line, then b.
        QTest::newRow("LF CR, empty line between") << QByteArray("a\n\r\n\rb\n\r") << QStringList{"a", "", "b"};
        QTest::newRow("LF, then CR LF") << QByteArray("a\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("CR LF, empty, CR LF") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // Tabs just before a break are dropped, as many as there are; a tab inside a line is kept.
        QTest::newRow("tab-terminated") << QByteArray(" 2 \t\r\nKala\t\r\nHauki\t\t\n")
                                        << QStringList{" 2 ", "Kala", "Hauki"};
        QTest::newRow("tab inside stays") << QByteArray("Ka\tla\r\n") << QStringList{"Ka\tla"};
        QTest::newRow("tab, no break after") << QByteArray("a\r\nb\t") << QStringList{"a", "b"};
        QTest::newRow("nothing") << QByteArray() << QStringList();
        QTest::newRow("Windows-1252") << QByteArray("J\xe4rvi\r\n") << QStringList{"Järvi"};
        // Bytes are read as Windows-1252 unless the file starts with the UTF-8 byte-order mark,
        // which is dropped with the rest read as UTF-8.
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf 2 \r\nJ\xc3\xa4rvi\r\n")
                                             << QStringList{" 2 ", "Järvi"};
    }
    void linesSplitAtLineBreaks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::lines(bytes), lines);
    }

    // One pass over the bytes: 4 MB of empty lines (two million of them) is no effort. The time it
    // takes is measured by bench/files_bench, not here.
    void manyEmptyLinesSplit()
    {
        // 2 * 1024 * 1024 copies of CR LF make 4 MiB; lines() splits bytes directly, so the
        // one-megabyte read limit does not apply here.
        const QStringList lines = TextFile::lines(QByteArray("\r\n").repeated(2 * 1024 * 1024));
        QCOMPARE(lines.size(), 2 * 1024 * 1024);
        QVERIFY(lines.first().isEmpty() && lines.last().isEmpty());
    }

    // Only a regular file of at most a megabyte is read; nothing else under a data-file name can
    // stall the game or fill its memory.
    void readRefusesWhatIsNotAFileOfOurs_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "missing" << int(TextFile::ReadError::Missing);
        QTest::newRow("dangling link") << "dangling" << int(TextFile::ReadError::Missing);
        QTest::newRow("folder") << "folder" << int(TextFile::ReadError::NotAFile);
        QTest::newRow("pipe without a writer") << "fifo" << int(TextFile::ReadError::NotAFile);
        QTest::newRow("link to a device") << "device" << int(TextFile::ReadError::NotAFile);
        QTest::newRow("a byte over a megabyte") << "big" << int(TextFile::ReadError::TooBig);
        QTest::newRow("16 MB of empty lines") << "huge" << int(TextFile::ReadError::TooBig);
        QTest::newRow("a megabyte") << "limit" << int(TextFile::ReadError::None);
        QTest::newRow("link to a file") << "link" << int(TextFile::ReadError::None);
    }
    void readRefusesWhatIsNotAFileOfOurs()
    {
        QFETCH(QString, what);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Enkat.dat"));
        const QByteArray native = QFile::encodeName(path);
        // Each row puts one kind of thing at the name Enkat.dat; the dangling link points to a
        // name that was never created, so following it finds nothing and it counts as missing.
        if (what == QLatin1String("dangling"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("ei")), path));
        else if (what == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Enkat.dat")));
        else if (what == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (what == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (what == QLatin1String("big"))
            put(path, QByteArray(TextFile::kMaxBytes + 1, 'a'));
        else if (what == QLatin1String("huge"))
            put(path, QByteArray("\r\n").repeated(8 * 1024 * 1024));
        else if (what == QLatin1String("limit"))
            put(path, QByteArray(TextFile::kMaxBytes - 2, 'a') + "\r\n");
        else if (what == QLatin1String("link")) {
            put(dir.filePath(QStringLiteral("oikea.dat")), "1\r\n");
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("oikea.dat")), path));
        }
        // why starts as Failed so that a successful read must set it to None.
        TextFile::ReadError why = TextFile::ReadError::Failed;
        const auto lines = TextFile::read(path, &why);
        QCOMPARE(int(why), error);
        QCOMPARE(lines.has_value(), error == int(TextFile::ReadError::None));
        // Each accepted case holds a single line: the long line at the limit, or the "1" reached
        // through the link.
        if (lines)
            QCOMPARE(lines->size(), 1);
    }

    // The new bytes replace the name; a link of that name is replaced, what it led to stays.
    void writeReplacesALinkNotItsTarget()
    {
        QTemporaryDir outside;
        QTemporaryDir dir;
        const QString target = outside.filePath(QStringLiteral("oma.txt"));
        put(target, "oma\n");
        const QString path = dir.filePath(QStringLiteral("Sanat.dat"));
        QVERIFY(QFile::link(target, path));
        // The link is replaced by a regular file, and the target outside the folder keeps its own
        // bytes.
        QVERIFY(TextFile::write(path, {QStringLiteral(" 0 ")}));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("oma\n"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(TextFile::read(path).value(), QStringList{" 0 "});
        // Only the written name is left in the folder; no temporary file stays beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Sanat.dat"});
    }

    void controlCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("control");
        // The euro sign and letters with marks are ordinary text.
        QTest::newRow("plain") << "Kuhamo Järvi €" << false;
        QTest::newRow("tab") << "a\tb" << true;
        QTest::newRow("lone CR") << "Me\rri" << true;
        QTest::newRow("DEL") << QString(QChar(0x7f)) << true;
        QTest::newRow("C1 next line") << QString(QChar(0x85)) << true;
        // Bidirectional formatting characters count as control, since they can make a name display
        // differently from what it holds.
        QTest::newRow("right-to-left override") << QString(QChar(0x202e)) + "hk.exe" << true;
        QTest::newRow("left-to-right embedding") << QString(QChar(0x202a)) << true;
        QTest::newRow("first strong isolate") << QString(QChar(0x2068)) << true;
        // A no-break space is not a control.
        QTest::newRow("no-break space") << QString(QChar(0xa0)) << false;
    }
    void controlCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, control);
        QCOMPARE(TextFile::hasControl(text), control);
    }

    // The five bytes Windows-1252 leaves undefined read as "?", so no line is lost for one; a
    // strict read still calls them broken.
    void undefinedBytesReadAsQuestionMarks()
    {
        for (const char *byte : {"\x81", "\x8d", "\x8f", "\x90", "\x9d"}) {
            const QByteArray bytes = QByteArray("Pe") + byte + "rtti\r\n";
            QCOMPARE(TextFile::lines(bytes), QStringList{"Pe?rtti"});
            // A strict decode refuses the whole text over one undefined byte, while lines() keeps
            // it as "?".
            QVERIFY(!TextFile::decodeStrict(bytes));
            QVERIFY(TextFile::raw(bytes).hasUndefined(0));
        }
        QVERIFY(!TextFile::raw("Pe\x80rtti").hasUndefined(0)); // the euro sign is a letter
    }

    // A line kept as it stood goes back byte for byte; from an editor's UTF-8 file it goes back in
    // Windows-1252, damage still damage.
    void rawLinesGoBackAsTheyStood_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("kept"); // every line's kept bytes, each followed by "|"
        // The explicit lengths are needed because the data holds a NUL, where a plain C-string
        // constructor would stop.
        QTest::newRow("NUL and hole") << QByteArray("a\0b\r\nc\x81\r\n", 9) << QByteArray("a\0b|c\x81|", 7);
        QTest::newRow("odd line ends") << QByteArray("a\n\rb\r\r\nc\t\n") << QByteArray("a|b|c|");
        // From a UTF-8 file each letter goes back as its Windows-1252 byte (ä as 0xE4) or, if
        // there is none, as its writable form, so Ł comes back as L.
        QTest::newRow("UTF-8 letters") << QByteArray("\xef\xbb\xbfJ\xc3\xa4rvi\r\n\xc5\x81\r\n") << QByteArray("J\xe4rvi|L|");
        QTest::newRow("UTF-8 controls stay controls")
            << QByteArray("\xef\xbb\xbf" "a\x01\r\nVille\xe2\x80\xae\r\n") << QByteArray("a\x01|Ville\x7f|");
    }
    void rawLinesGoBackAsTheyStood()
    {
        QFETCH(QByteArray, bytes);
        const TextFile::Raw raw = TextFile::raw(bytes);
        QByteArray kept;
        for (qsizetype i = 0; i < raw.lines.size(); ++i)
            kept += raw.kept(i) + '|';
        QTEST(kept, "kept");
        // raw() and lines() must find the same number of lines in the same bytes.
        QCOMPARE(raw.lines.size(), TextFile::lines(bytes).size());
    }

    // A write that runs out of room (a full disk) fails, leaves the old file whole and nothing
    // beside it.
    void fullDiskLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Enkat.dat"));
        put(path, "vanha\r\n");
        bool written = true;
        {
            // The limit lives in this block, so it ends before the old file is read back below.
            FileSizeLimit limit(64);
            // Without an active limit the write would simply succeed and the test would prove
            // nothing.
            QVERIFY(limit.active());
            // 1000 bytes is well over the limit of 64 given above, so the write runs out of room
            // partway.
            written = TextFile::writeBytes(path, QByteArray(1000, 'x'));
        }
        QVERIFY(!written);
        QCOMPARE(TextFile::readBytes(path).value(), QByteArray("vanha\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Enkat.dat"});
    }

    // A new file gets what the umask allows; an old one keeps its own permissions only when its
    // owner can read and write it (a mode 000 is never passed on).
    void writtenFilesGetOrdinaryPermissions_data()
    {
        QTest::addColumn<int>("oldMode"); // -1: no old file
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("newMode");
        // A new file gets 0666 less the umask: 0666 & ~022 is 0644.
        QTest::newRow("new, umask 022") << -1 << 022 << 0644;
        QTest::newRow("new, umask 077") << -1 << 077 << 0600;
        QTest::newRow("over mode 000") << 0 << 022 << 0644;
        // An owner without write access does not pass its mode on; the file gets the fresh 0666 &
        // ~002, which is 0664.
        QTest::newRow("over read-only") << 0444 << 002 << 0664;
        QTest::newRow("over private") << 0600 << 022 << 0600;
        QTest::newRow("over group-writable") << 0664 << 022 << 0664;
        // The owner can read and write, so 0755 is kept, but the setuid bit is dropped.
        QTest::newRow("setuid is not passed on") << 04755 << 022 << 0755;
    }
    void writtenFilesGetOrdinaryPermissions()
    {
        QFETCH(int, oldMode);
        QFETCH(int, umask);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Save.kuh"));
        const QByteArray native = QFile::encodeName(path);
        if (oldMode >= 0) {
            put(path, "vanha\r\n");
            QCOMPARE(::chmod(native.constData(), mode_t(oldMode)), 0);
        }
        // umask returns the old mask, which is restored right after the write so later tests run
        // with the usual mask.
        const mode_t before = ::umask(mode_t(umask));
        const bool written = TextFile::write(path, {QStringLiteral("uusi")});
        ::umask(before);
        QVERIFY(written);
        struct stat st {};
        QCOMPARE(::stat(native.constData(), &st), 0);
        // Masking with 07777 keeps the permission and special bits and drops the file-type bits of
        // st_mode.
        QTEST(int(st.st_mode & 07777), "newMode");
    }

    void writableForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("writable");
        // Characters Windows-1252 has, such as the curly quotes, Ÿ, ß and ½, stay as they are.
        QTest::newRow("the files' own letters") << "Kuhamo Järvi € – “Ÿ” ß ½" << "Kuhamo Järvi € – “Ÿ” ß ½";
        // Some letters with no Unicode decomposition still map to a plain letter.
        QTest::newRow("a letter with no decomposition") << "Łukasz Đoković" << "Lukasz Dokovic";
        QTest::newRow("marks the files lack") << "Dvořák Şahin Nguyễn" << "Dvorák Sahin Nguyen";
        // Compatibility forms fold to their plain letters: the ligature becomes "fi" and
        // full-width letters become ASCII.
        QTest::newRow("compatibility forms") << "ﬁsh Ｋａｌａ" << "fish Kala";
        QTest::newRow("no plain letter") << "李 ☃" << "? ?";
        // A character outside the Basic Multilingual Plane is two UTF-16 units but becomes a
        // single "?".
        QTest::newRow("one sign beyond the first plane") << QString::fromUtf8("\xf0\x9f\x90\x9f!") << "?!";
        QTest::newRow("a broken byte") << QString(QChar::ReplacementCharacter) << "?";
        // Each control, including the C1 character and the bidirectional override, becomes one
        // blank, so the length stays the same.
        QTest::newRow("controls become blanks") << QString("a\tb") + QChar(0x85) + QChar(0x202e) << "a b  ";
        // A lone surrogate half becomes "?" and the character after it is kept.
        QTest::newRow("a lone surrogate") << QString(QChar(0xd800)) + "x" << "?x";
    }
    void writableForm()
    {
        QFETCH(QString, text);
        QTEST(TextFile::writable(text), "writable");
    }

    // Whatever a character is, its writable form can be written and holds no control.
    void everyCharacterHasAWritableForm()
    {
        // The loop covers all 65536 UTF-16 units, lone surrogates included; the failure message
        // gives the unit in hex.
        for (char32_t u = 0; u <= 0xffff; ++u) {
            const QString w = TextFile::writable(QString(QChar(char16_t(u))));
            QVERIFY2(TextFile::encode({w}) && !TextFile::hasControl(w), qPrintable(QString::number(u, 16)));
            // A character the files can hold that is not a control must map to itself.
            if (TextFile::holds(QChar(char16_t(u))) && !TextFile::isControl(QChar(char16_t(u))))
                QCOMPARE(w, QString(QChar(char16_t(u))));
        }
    }

    // Only the game's own temporary names (and the lock an earlier version kept beside Kuhamo.ini),
    // only regular files, only beside their file.
    void leftoversAreRemovedAtStart()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("kuhamo"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/alakansio")));
        // The game's temporary names are a dot, the file name, a dot, six letters or digits, then
        // ".kuhamo-tmp".
        const QStringList ours = {".Save.kuh.Ab12Cd.kuhamo-tmp", ".Enkat.dat.zZ09xY.kuhamo-tmp",
                                  ".Kuhamo.ini.Ab12Cd.kuhamo-tmp", "Kuhamo.ini.lock"};
        // Near misses that must survive: no leading dot, four characters instead of six, a further
        // suffix, and other files' backups and locks.
        const QStringList theirs = {"Save.kuh", "Save.kuh.Ab12Cd", "x.kuhamo-tmp", ".kuhamo-tmp",
                                    ".Save.kuh.Ab12.kuhamo-tmp", ".Save.kuh.Ab12Cd.kuhamo-tmp.bak",
                                    "Kuhamo.ini", "Kuhamo.ini.backup", "Tallessa.dat.lock"};
        for (const QString &name : ours + theirs)
            put(folder + QLatin1Char('/') + name, "x");
        // A matching name in a subfolder stays; only the folder's own top level is cleaned.
        put(folder + QStringLiteral("/alakansio/.a.Ab12Cd.kuhamo-tmp"), "x");
        QVERIFY(QDir(folder).mkdir(QStringLiteral(".b.Ab12Cd.kuhamo-tmp")));
        put(dir.filePath(QStringLiteral("ulkona")), "x");
        // A link with a matching name stays, and so does the file outside the folder that it leads
        // to.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("ulkona")), folder + QStringLiteral("/.c.Ab12Cd.kuhamo-tmp")));
        QVERIFY(GameFolder::prepare(folder));
        for (const QString &name : ours)
            QVERIFY2(!QFileInfo::exists(folder + QLatin1Char('/') + name), qPrintable(name));
        for (const QString &name : theirs)
            QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + name), qPrintable(name));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/alakansio/.a.Ab12Cd.kuhamo-tmp")));
        QVERIFY(QFileInfo(folder + QStringLiteral("/.b.Ab12Cd.kuhamo-tmp")).isDir());
        QVERIFY(QFileInfo(folder + QStringLiteral("/.c.Ab12Cd.kuhamo-tmp")).isSymLink());
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("ulkona"))));
    }

    void linksOutOfTheFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("kuhamo"));
        QVERIFY(QDir().mkpath(folder));
        put(dir.filePath(QStringLiteral("ulkona.kuh")), "x");
        put(folder + QStringLiteral("/sisalla.kuh"), "x");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("ulkona.kuh")), folder + QStringLiteral("/Ulos.kuh")));
        // This path leaves the folder, comes back into it, then leaves again to the sibling file,
        // so it resolves outside.
        QVERIFY(QFile::link(QStringLiteral("../kuhamo/../ulkona.kuh"), folder + QStringLiteral("/Kierros.kuh")));
        QVERIFY(QFile::link(QStringLiteral("sisalla.kuh"), folder + QStringLiteral("/Sisaan.kuh")));
        // The link target does not exist.
        QVERIFY(QFile::link(QStringLiteral("ei.kuh"), folder + QStringLiteral("/Tyhjaan.kuh")));
        const auto outside = [&](const char *name) {
            return GameFolder::leadsOutside(folder, folder + QLatin1Char('/') + QLatin1String(name));
        };
        QVERIFY(outside("Ulos.kuh"));
        QVERIFY(outside("Kierros.kuh"));
        QVERIFY(outside("Tyhjaan.kuh")); // leads nowhere
        QVERIFY(!outside("Sisaan.kuh"));
        QVERIFY(!outside("sisalla.kuh"));
        // Plain files and names that do not exist yet are not counted as leading outside.
        QVERIFY(!outside("uusi.kuh"));
    }

    // The one generator draws the same numbers on every run, all in [0, 1).
    void seededGeneratorIsTheSameEveryRun()
    {
        SeededRnd rnd;
        // The first draws as 53-bit fractions: exact, no rounding in the comparison.
        const quint64 golden[] = {4626198880492623ull, 2222562025324276ull, 6708168838292076ull,
                                  6178911475709270ull, 3669048141253479ull, 3941243338356712ull};
        // 9007199254740992 is 2^53, so a 53-bit fraction times it is an exact whole number.
        for (quint64 g : golden)
            QCOMPARE(rnd.next() * 9007199254740992.0, double(g));
        for (int i = 0; i < 100000; ++i) {
            const double r = rnd.next();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
        // A different seed starts a different sequence from the default one.
        SeededRnd other(1);
        QVERIFY(other.next() != SeededRnd().next());
    }

    void twips()
    {
        // 15 twips make one pixel, so 11880 / 15 = 792 and 8595 / 15 = 573.
        QCOMPARE(twipsToPixels(11880), 792);
        QCOMPARE(twipsToPixels(8595), 573);
        // The second argument scales the result: 615 / 15 = 41, times 2.0 is 82.
        QCOMPARE(twipsToPixels(615, 2.0), 82);
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
