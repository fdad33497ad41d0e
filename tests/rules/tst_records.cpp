// The record table: clearing, writing on close, reading again on open, updates and trophies.
#include "hub/SaveGames.h"
#include "hub/Records.h"
#include "hub/Hub.h"
#include "common/TextFile.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {
// Builds a full records file as text lines: one weight per species, then one holder per species,
// then the trolling total's weight and holder, then the spear total's weight and holder. Weights
// use a decimal comma, and species i gets "i+1,5", so index 2 reads as 3.5 and index 17 as 18.5.
// The data tables below count the rows 0 to 17 for species, so the trolling total sits in the 37th
// and 38th lines and the spear total in the 39th and 40th.
QStringList sampleLines()
{
    QStringList lines;
    for (int i = 0; i < kSpeciesCount; ++i)
        lines << QStringLiteral("%1,5").arg(i + 1);
    for (int i = 0; i < kSpeciesCount; ++i)
        lines << QStringLiteral("Kalastaja %1").arg(i + 1);
    lines << QStringLiteral("40,25") << QStringLiteral("Uistelija") << QStringLiteral("12")
          << QStringLiteral("Sukeltaja");
    return lines;
}

// The result of encode is dereferenced at once, so every sample line must be encodable. The same
// bytes serve as the expected file contents when a test checks that nothing was written.
QByteArray sampleFile()
{
    return *TextFile::encode(sampleLines());
}
} // namespace

// Each slot builds its own GameFixture, so no table, file or dialog record carries over between
// slots.
class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    // Clearing only changes memory after the question is asked. The file is rewritten when the
    // panel closes.
    void clearThenCloseWritesEmptyRecords()
    {
        GameFixture f;
        f.writeFile(QStringLiteral("Enkat.dat"), sampleFile());
        // Opening through the hub's button loads the file into state, as the first holder shows.
        Hub(*f.game).pressRecords();
        QCOMPARE(f.game->state.records.holder[0], QStringLiteral("Kalastaja 1"));
        Records(*f.game).clear();
        // The fake records each question as its title and text joined by a bar. With no answers
        // queued, the clear still goes ahead, as the written file shows.
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Tyjennä ennätyslista|Menetät kaikki ennätykset, oletko ihan varma?"});
        QCOMPARE(f.readFile(QStringLiteral("Enkat.dat")), sampleFile()); // not written yet
        Records(*f.game).close();
        QVERIFY(!f.game->state.shown(HubPanel::Records));
        // After a clear, every species weight is written as 0 and every holder as the same
        // placeholder, each line ending in CRLF. The two totals follow as weight and holder pairs
        // in the same form.
        QByteArray expected = QByteArray("0\r\n").repeated(kSpeciesCount)
                              + QByteArray("Ei enn\xe4tyst\xe4\r\n").repeated(kSpeciesCount);
        expected += "0\r\nEi enn\xe4tyst\xe4\r\n0\r\nEi enn\xe4tyst\xe4\r\n";
        QCOMPARE(f.readFile(QStringLiteral("Enkat.dat")), expected);
        // No message means the write succeeded without telling the player anything.
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void clearAnsweredNoKeepsEverything()
    {
        GameFixture f;
        f.writeFile(QStringLiteral("Enkat.dat"), sampleFile());
        Records(*f.game).open();
        const QStringList before = Records::toLines(f.game->state.records);
        // A queued false declines the clear. The table is compared through toLines so that every
        // weight and holder counts.
        f.dialogs.answers = {false};
        Records(*f.game).clear();
        QCOMPARE(Records::toLines(f.game->state.records), before);
    }

    void reopeningBeforeCloseBringsTheFileBack()
    {
        GameFixture f;
        // The lower-case name must still be found by open.
        f.writeFile(QStringLiteral("enkat.dat"), sampleFile()); // any case is the records file
        Records(*f.game).open();
        // The clear reaches memory only. Pressing the button again reloads the file and undoes the
        // unsaved clear.
        Records(*f.game).clear();
        Hub(*f.game).pressRecords();
        // "18,5" from the sample shows the comma decimal parsed back into 18.5.
        QCOMPARE(f.game->state.records.weight[17], 18.5);
        QCOMPARE(f.game->state.records.atraimellan, QStringLiteral("Sukeltaja"));
    }

    // A write that fails says so; a file that is there but cannot be read is not written over.
    void failedWriteOnCloseSaysSoAndKeepsMemory_data()
    {
        // obstacle picks how the write is blocked. message is the one text the dialogs must then
        // have shown.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder gone") << "gone" << Records::kWriteFailed;
        QTest::newRow("name taken by a folder") << "folder" << Records::kNotAFile;
        QTest::newRow("file too big to be ours") << "big" << Records::kTooBig;
        QTest::newRow("a pipe") << "fifo" << Records::kNotAFile;
    }
    void failedWriteOnCloseSaysSoAndKeepsMemory()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, message);
        GameFixture f;
        Records(*f.game).open();
        Records(*f.game).updateSpecies(0, 9, QStringLiteral("Kuhamo"));
        const QString path = f.path(QStringLiteral("Enkat.dat"));
        // One byte over TextFile::kMaxBytes, so an existing file of this size is larger than the
        // limit.
        QByteArray big(TextFile::kMaxBytes + 1, 'x');
        // "gone" removes the whole folder, "folder" puts a directory where the file should be,
        // "big" leaves an oversized file there, and the last case creates a named pipe, which is
        // not a regular file.
        if (obstacle == QLatin1String("gone"))
            QDir(f.dir.path()).removeRecursively();
        else if (obstacle == QLatin1String("folder"))
            QDir(f.dir.path()).mkdir(QStringLiteral("Enkat.dat"));
        else if (obstacle == QLatin1String("big"))
            f.writeFile(QStringLiteral("Enkat.dat"), big);
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Even when the write fails, close still hides the panel. Memory keeps the 9 kg record set
        // above.
        Records(*f.game).close();
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QCOMPARE(f.game->state.records.weight[0], 9.0);
        QVERIFY(!f.game->state.shown(HubPanel::Records));
        // The oversized file is left byte for byte, and the pipe is not replaced by a regular
        // file.
        if (obstacle == QLatin1String("big"))
            QCOMPARE(f.readFile(QStringLiteral("Enkat.dat")), big);
        if (obstacle == QLatin1String("fifo"))
            QVERIFY(QFileInfo(path).isFile() == false);
    }

    // A record is a weight and its holder together: a bad weight keeps the shipped record whole.
    void badLinesKeepTheShippedRecordWhole_data()
    {
        // line is the 1-based line of the sample to overwrite. row is the record expected to fall
        // back to the shipped one.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row"); // 0..17 species, 18 trolling total, 19 spear total
        QTest::newRow("weight a word") << 1 << "paljon" << 0;
        QTest::newRow("weight empty") << 5 << "" << 4;
        QTest::newRow("weight negative") << 18 << "-2" << 17;
        QTest::newRow("holder with a control") << 20 << "Pertti\tPerho" << 1;
        QTest::newRow("trolling total a word") << 37 << "kolme" << 18;
        QTest::newRow("spear total negative") << 39 << "-1" << 19;
        // Held to what the game itself can write: kilograms to the gram in 15 digits.
        QTest::newRow("weight no fish could beat") << 2 << "1e263" << 1;
        QTest::newRow("weight of a trillion kilos") << 12 << "1000000000000" << 11;
        QTest::newRow("trolling total not finite") << 37 << "inf" << 18;
    }
    void badLinesKeepTheShippedRecordWhole()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, row);
        QStringList lines = sampleLines();
        // The data counts lines from 1, the list from 0.
        lines[line - 1] = text;
        GameFixture f;
        f.writeFile(QStringLiteral("Enkat.dat"), *TextFile::encode(lines));
        Records(*f.game).open();
        // Starting from the whole sample parsed means every other row must read as the sample.
        // Only the damaged row takes both its weight and its holder from the shipped table, so a
        // valid holder beside a bad weight is dropped too.
        RecordTable expected = Records::fromLines(sampleLines());
        const RecordTable shipped = Records::shipped();
        if (row < kSpeciesCount) {
            expected.weight[size_t(row)] = shipped.weight[size_t(row)];
            expected.holder[size_t(row)] = shipped.holder[size_t(row)];
        } else if (row == kSpeciesCount) {
            expected.uistimella = shipped.uistimella;
            expected.uistimellan = shipped.uistimellan;
        } else {
            expected.atraimella = shipped.atraimella;
            expected.atraimellan = shipped.atraimellan;
        }
        // Compared in file form, so weights and holders are checked in one go.
        QCOMPARE(Records::toLines(f.game->state.records), Records::toLines(expected));
    }

    // A damaged record stands as the shipped one, but its lines are the player's: closing the
    // panel or ending a competition writes them back byte for byte, and only a fish that beats
    // the record replaces them. Lines past the table stay too.
    void damagedRecordsSurviveWrites_data()
    {
        QTest::addColumn<int>("line");
        // Raw bytes are put in place as they are, so a line can hold a NUL or control byte that a
        // QString line would not carry through encodeLine.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("row");
        QTest::newRow("weight with a letter") << 1 << QByteArray("2,0x7") << 0;
        // The explicit length keeps the bytes after the NUL, where a plain literal would stop at
        // it.
        QTest::newRow("holder with a NUL") << 20 << QByteArray("Pertti\0Perho", 12) << 1;
        QTest::newRow("weight with a tab inside") << 18 << QByteArray("18\t5") << 17;
        QTest::newRow("trolling total a word") << 37 << QByteArray("kolme") << 18;
        QTest::newRow("spear holder with a control") << 40 << QByteArray("Suke\x01ltaja") << 19;
    }
    void damagedRecordsSurviveWrites()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, bytes);
        QFETCH(int, row);
        QList<QByteArray> lines;
        for (const QString &l : sampleLines())
            lines << *TextFile::encodeLine(l);
        lines[line - 1] = bytes;
        // A trailing line beyond the table must survive every write.
        lines << "a line of another version";
        const QByteArray file = TextFile::join(lines);
        GameFixture f;
        f.writeFile(QStringLiteral("Enkat.dat"), file);
        Records records(*f.game);
        records.open();
        // Opening and then closing with nothing changed must reproduce the file exactly and
        // without a message.
        records.close();
        QCOMPARE(f.readFile(QStringLiteral("Enkat.dat")), file);
        QVERIFY(f.dialogs.messages.isEmpty());

        // Beaten: the new record takes both its lines.
        const bool beaten = row < kSpeciesCount ? records.updateSpecies(row, 1e6, QStringLiteral("Voittaja"))
                            : row == kSpeciesCount ? records.updateTrollingTotal(1e6, QStringLiteral("Voittaja"))
                                                   : records.updateSpearTotal(1e6, QStringLiteral("Voittaja"));
        QVERIFY(beaten);
        // writeOrTell writes at once and returns true on success.
        QVERIFY(records.writeOrTell());
        const QStringList after = TextFile::lines(f.readFile(QStringLiteral("Enkat.dat")));
        // Using 0-based indexes: species row r has its weight at r and its holder at kSpeciesCount
        // + r. Row 18, the trolling total, gives 36 and 37; row 19, the spear total, gives 38 and
        // 39. A whole 1e6 is written as "1000000" with no decimals.
        const int weightLine = row < kSpeciesCount ? row : 36 + 2 * (row - kSpeciesCount);
        const int holderLine = row < kSpeciesCount ? kSpeciesCount + row : weightLine + 1;
        QCOMPARE(after.at(weightLine), QStringLiteral("1000000"));
        QCOMPARE(after.at(holderLine), QStringLiteral("Voittaja"));
        QCOMPARE(after.last(), QStringLiteral("a line of another version"));
    }

    // A holder's byte that Windows-1252 leaves without a letter reads as "?": the record is his.
    void aHoleInAHolderIsAQuestionMark()
    {
        QStringList lines = sampleLines();
        QByteArray file = *TextFile::encode(lines);
        // Inserts a single byte into the third holder's encoded line.
        file.replace("Kalastaja 3", "Kala\x81staja 3");
        GameFixture f;
        f.writeFile(QStringLiteral("Enkat.dat"), file);
        Records(*f.game).open();
        QCOMPARE(f.game->state.records.holder[2], QStringLiteral("Kala?staja 3"));
        // The weight is read as usual from the sample's "3,5", so the odd byte does not discard
        // the record.
        QCOMPARE(f.game->state.records.weight[2], 3.5);
    }

    // An editor's save of the records: read as far as it can be, and always written back. A letter
    // the file cannot hold is taken as its plain letter; the next close writes with no message, and
    // the file then reads back to the same table.
    void whatIsReadCanBeWrittenBack_data()
    {
        // expected is how the holder reads back. An empty value means the whole record falls back
        // to the shipped one, weight included.
        QTest::addColumn<QByteArray>("holder"); // the UTF-8 bytes of the first holder's line
        QTest::addColumn<QString>("expected");
        QTest::addColumn<double>("weight");
        QTest::newRow("Polish") << QByteArray("\xc5\x81ukasz") << "Lukasz" << 2.5;
        QTest::newRow("Czech") << QByteArray("Dvo\xc5\x99\xc3\xa1k") << "Dvorák" << 2.5;
        QTest::newRow("Finnish as it is") << QByteArray("J\xc3\xa4\xc3\xa4skel\xc3\xa4inen") << "Jääskeläinen" << 2.5;
        QTest::newRow("euro sign") << QByteArray("\xe2\x82\xac-mies") << "€-mies" << 2.5;
        QTest::newRow("Chinese") << QByteArray("\xe6\x9d\x8e\xe5\xb0\x8f") << "??" << 2.5;
        QTest::newRow("beyond the first plane") << QByteArray("Kala \xf0\x9f\x90\x9f") << "Kala ?" << 2.5;
        QTest::newRow("a broken byte") << QByteArray("Pertti \xff") << "Pertti ?" << 2.5;
        QTest::newRow("a sequence cut short") << QByteArray("Pertti \xc3") << "Pertti ?" << 2.5;
        QTest::newRow("ligature") << QByteArray("\xef\xac\x81sher") << "fisher" << 2.5;
        // This mark is not folded to a plain letter: the record is rejected instead, so expected
        // is empty and the weight column goes unused.
        QTest::newRow("a reversing mark") << QByteArray("Ville\xe2\x80\xae") << "" << 0.0;
    }
    void whatIsReadCanBeWrittenBack()
    {
        QFETCH(QByteArray, holder);
        QFETCH(QString, expected);
        QFETCH(double, weight);
        QStringList lines = sampleLines();
        // A first weight of "2,5" differs from the sample's "1,5", so reading 2.5 shows this
        // file's record was kept.
        lines[0] = QStringLiteral("2,5");
        // A UTF-8 file as an editor might save it: the UTF-8 byte order mark, then every line
        // ending in CRLF, the last one included.
        QByteArray bytes = "\xef\xbb\xbf" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
        // The CRLF in the pattern keeps "Kalastaja 10" to "Kalastaja 18" from matching, so only
        // the first holder is replaced.
        bytes.replace(QByteArray("Kalastaja 1\r\n"), holder + "\r\n");
        GameFixture f;
        f.writeFile(QStringLiteral("Enkat.dat"), bytes);
        Records(*f.game).open();
        // t refers to the live state, so the reopen below updates it in place.
        const RecordTable &t = f.game->state.records;
        QCOMPARE(t.holder[0], expected.isEmpty() ? Records::shipped().holder[0] : expected);
        QCOMPARE(t.weight[0], expected.isEmpty() ? Records::shipped().weight[0] : weight);
        QCOMPARE(t.holder[1], QStringLiteral("Kalastaja 2")); // the rest of the file as it was
        // No message means the folded names could be written in the game's own encoding.
        Records(*f.game).close();
        QVERIFY(f.dialogs.messages.isEmpty());
        const QStringList read = Records::toLines(t);
        Records(*f.game).open();
        // Reading the written file back gives the same table, so the next close would write it
        // unchanged.
        QCOMPARE(Records::toLines(t), read);
    }

    // A player's name the file cannot hold never stops the records from being saved.
    void aNameTheFileCannotHoldIsKeptAsItsPlainLetters()
    {
        GameFixture f;
        Records(*f.game).open();
        // The tab comes back as a space and the Ł as L, while the ë in the next name survives.
        QVERIFY(Records(*f.game).updateSpecies(0, 99, QStringLiteral("Łukasz\t")));
        QVERIFY(Records(*f.game).updateTrollingTotal(1e6, QStringLiteral("Zoë Żak")));
        Records(*f.game).close();
        QVERIFY(f.dialogs.messages.isEmpty());
        Records(*f.game).open();
        QCOMPARE(f.game->state.records.holder[0], QStringLiteral("Lukasz "));
        QCOMPARE(f.game->state.records.uistimellan, QStringLiteral("Zoë Zak"));
    }

    void onlyStrictlyHeavierIsARecord_data()
    {
        QTest::addColumn<double>("kg");
        QTest::addColumn<bool>("taken");
        QTest::newRow("lighter") << 1.2 << false;
        QTest::newRow("equal") << 1.5 << false;
        QTest::newRow("a gram heavier") << 1.501 << true;
    }
    void onlyStrictlyHeavierIsARecord()
    {
        QFETCH(double, kg);
        QFETCH(bool, taken);
        GameFixture f;
        // The table is set directly with no file, so all three records start at 1.5 kg held by the
        // same name.
        Records r(*f.game);
        RecordTable &t = f.game->state.records;
        t.weight[4] = 1.5;
        t.holder[4] = QStringLiteral("Vanha");
        t.uistimella = 1.5;
        t.uistimellan = QStringLiteral("Vanha");
        t.atraimella = 1.5;
        t.atraimellan = QStringLiteral("Vanha");
        const QString holder = taken ? QStringLiteral("Uusi") : QStringLiteral("Vanha");
        // The same weight is offered to a species, the trolling total and the spear total. Each
        // must agree with taken, and a refusal leaves the old holder.
        QCOMPARE(r.updateSpecies(4, kg, QStringLiteral("Uusi")), taken);
        QCOMPARE(t.holder[4], holder);
        QCOMPARE(r.updateTrollingTotal(kg, QStringLiteral("Uusi")), taken);
        QCOMPARE(t.uistimellan, holder);
        QCOMPARE(r.updateSpearTotal(kg, QStringLiteral("Uusi")), taken);
        QCOMPARE(t.atraimellan, holder);
        QCOMPARE(t.weight[4], taken ? kg : 1.5);
        // Index 18 lies past the species rows the data tables number 0 to 17, so updateSpecies
        // refuses it even for a winning weight.
        QVERIFY(!r.updateSpecies(18, 99, QStringLiteral("Uusi")));
    }

    void trophies()
    {
        GameFixture f;
        // Showing trophy 2 sets only pokaali2.
        Records(*f.game).showTrophy(2);
        QVERIFY(f.game->state.pokaali2);
        QVERIFY(!f.game->state.pokaali1);
        // Each click shows its trophy's message in order, including trophy 1, which was never
        // shown.
        Records(*f.game).trophyClicked(1);
        Records(*f.game).trophyClicked(2);
        QCOMPARE(f.dialogs.messages, (QStringList{"Uistelun maailmanmestaruus pokaali",
                                                   "Atraimen maailmanmestaruus pokaali"}));
    }

    void openingASaveKeepsRecordsAndTrophies()
    {
        GameFixture f;
        // The save is made before the changes below. Opening it afterwards must not bring back the
        // records or trophy flags from the time of saving.
        QVERIFY(SaveGames(*f.game).save());
        f.game->state.records.weight[2] = 4.25;
        f.game->state.pokaali1 = true;
        QVERIFY(SaveGames(*f.game).open());
        QCOMPARE(f.game->state.records.weight[2], 4.25);
        QVERIFY(f.game->state.pokaali1);
    }
};

// Runs the slots under a core application with no GUI.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
