// Whatever a file of the game holds, what its loader takes in can be written back and reads back
// the same: a few thousand seeded mutations of each kind of file (bytes changed, lost and added,
// an editor's UTF-8 with letters from anywhere, broken sequences).
#include "common/TextFile.h"
#include "hub/Installation.h"
#include "hub/Phrases.h"
#include "hub/Records.h"
#include "hub/SaveGames.h"
#include "support/Fakes.h"

#include <QFile>
#include <QTest>

#include <random>

namespace {

// Reads a resource or file whole; if it cannot be opened the result is empty, which records() and
// phrases() check for before their loops.
QByteArray resource(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One seeded generator per test, so a failure names a mutation that comes back every run.
class Mutator
{
public:
    // The seed fixes the whole sequence of mutations, so each round of a test gets the same input
    // on every run.
    explicit Mutator(unsigned seed) : m_rnd(seed) {}

    // Takes the bytes by value, so the caller's copy stays as it was; applies one to four
    // mutations in a row, each to the result of the one before, so they can combine, e.g. a piece
    // inserted and then partly removed.
    QByteArray operator()(QByteArray bytes)
    {
        const int changes = pick(1, 4);
        for (int i = 0; i < changes; ++i)
            mutate(bytes);
        return bytes;
    }

private:
    // Both bounds are inclusive, as uniform_int_distribution keeps them: pick(0, 5) gives six
    // cases, 0 to 5.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rnd); }

    void mutate(QByteArray &bytes)
    {
        // Fragments that cases 1 and 2 insert whole; static, so the table is built once for all
        // calls.
        static const QByteArray pieces[] = {
            "\xef\xbb\xbf", "\xc5\x81", "\xc5\x99", "\xe6\x9d\x8e", "\xf0\x9f\x90\x9f", "\xc3", "\xff", "\x81",
            "\x00", "\t", "\r", "\n", "\r\n", "=", ",", "-", "1e263", "9999999999999", "nan", "True",
            "\xe2\x80\xae", "\xef\xac\x81", "\xa0", "\x80"};
        // at ranges over 0..size inclusive, so an insertion can land after the last byte; on an
        // empty array it is 0.
        const qsizetype at = bytes.isEmpty() ? 0 : pick(0, int(bytes.size()));
        // Cases 1 and 2 share one branch, so inserting a piece is twice as likely as any other
        // mutation; 5 goes to default.
        switch (pick(0, 5)) {
        case 0: // a byte changed to any other
            if (!bytes.isEmpty())
                bytes[std::min(at, bytes.size() - 1)] = char(pick(0, 255));
            break;
        case 1: // a piece dropped in
        case 2: {
            const QByteArray &piece = pieces[pick(0, int(std::size(pieces)) - 1)];
            bytes.insert(at, piece);
            break;
        }
        case 3: // a stretch lost
            // A count running past the end is clipped, so near the end fewer bytes go, and at ==
            // size removes nothing.
            bytes.remove(at, pick(1, 20));
            break;
        case 4: // a line doubled
            if (!bytes.isEmpty()) {
                // Searches back from at - 1 for the newline ending the line before, so start is
                // the first byte of the line holding at; with none, lastIndexOf gives -1 and start
                // is 0. For "ab\ncd" and at 4: lastIndexOf('\n', 3) is 2, start 3.
                const qsizetype start = bytes.lastIndexOf('\n', std::max<qsizetype>(0, at - 1)) + 1;
                qsizetype end = bytes.indexOf('\n', start);
                // The copy keeps its newline; a last line without one runs to the end and joins
                // its copy: "ab\ncd" becomes "ab\ncdcd".
                end = end < 0 ? bytes.size() : end + 1;
                bytes.insert(start, bytes.mid(start, end - start));
            }
            break;
        default: // saved again by an editor as UTF-8 with its mark
            if (!bytes.startsWith("\xef\xbb\xbf"))
                bytes = "\xef\xbb\xbf" + TextFile::decode(bytes).toUtf8();
            break;
        }
    }

    std::mt19937 m_rnd;
};

// Rounds per test; saves() runs a third of them, 1000.
constexpr int kRounds = 3000;

} // namespace

class TestWriteBack : public QObject
{
    Q_OBJECT

private slots:
    void records()
    {
        Mutator mutate(1);
        const QByteArray shipped = resource(QStringLiteral(":/defaults/Enkat.dat"));
        QVERIFY(!shipped.isEmpty());
        for (int i = 0; i < kRounds; ++i) {
            const QByteArray bytes = mutate(shipped);
            // What the loader keeps from the mutated bytes is turned back into lines; this is what
            // must survive a write.
            const QStringList written = Records::toLines(Records::fromLines(TextFile::lines(bytes)));
            const auto out = TextFile::encode(written);
            // The encode result is tested for presence before it is dereferenced; on failure the
            // mutated input is printed percent-encoded, so it can be rebuilt byte for byte.
            QVERIFY2(out, bytes.toPercentEncoding().constData());
            // Lines are compared rather than bytes: reading the written file must give back the
            // same records.
            QCOMPARE(Records::toLines(Records::fromLines(TextFile::lines(*out))), written);
        }
    }

    void phrases()
    {
        Mutator mutate(2);
        const QByteArray shipped = resource(QStringLiteral(":/defaults/Sanat.dat"));
        QVERIFY(!shipped.isEmpty());
        for (int i = 0; i < kRounds; ++i) {
            const QByteArray bytes = mutate(shipped);
            const QStringList puhe = Phrases::fromLines(TextFile::lines(bytes));
            // Laid out as the file is: a count line from TextFile::numberLine first, then the
            // phrases.
            QStringList written{TextFile::numberLine(int(puhe.size()))};
            written << puhe;
            const auto out = TextFile::encode(written);
            QVERIFY2(out, bytes.toPercentEncoding().constData());
            QCOMPARE(Phrases::fromLines(TextFile::lines(*out)), puhe);
            // Every kept phrase must also be within Phrases::kMaxLength and free of control
            // characters, whatever the mutation put in.
            for (const QString &phrase : puhe)
                QVERIFY(phrase.size() <= Phrases::kMaxLength && !TextFile::hasControl(phrase));
        }
    }

    void installation()
    {
        Mutator mutate(3);
        // Values set away from their defaults, including a non-ASCII file name, so the mutations
        // hit a file that carries them.
        KeptState earned;
        earned.tnt = 12;
        earned.pokaali2 = true;
        earned.d0Tag = 45.678;
        earned.list1Tag = 7;
        earned.sabotageAvailable = false;
        earned.hidas = 4;
        earned.lastSave = QStringLiteral("Pää.kuh");
        // Dereferenced unchecked: this fixed state is expected to encode.
        const QByteArray whole = *TextFile::encode(Installation::toLines(earned));
        for (int i = 0; i < kRounds; ++i) {
            const QByteArray bytes = mutate(whole);
            const KeptState kept = Installation::fromLines(TextFile::lines(bytes));
            const auto out = TextFile::encode(Installation::toLines(kept));
            QVERIFY2(out, bytes.toPercentEncoding().constData());
            // Both sides go through toLines, so the states are compared as the lines they write.
            QCOMPARE(Installation::toLines(Installation::fromLines(TextFile::lines(*out))), Installation::toLines(kept));
        }
    }

    // A save that opens saves again, and that save opens.
    void saves()
    {
        Mutator mutate(4);
        QFile known(QStringLiteral(KUHAMO_TEST_DATA "/known.kuh"));
        QVERIFY(known.open(QIODevice::ReadOnly));
        const QByteArray whole = known.readAll();
        GameFixture f;
        int opened = 0;
        for (int i = 0; i < kRounds / 3; ++i) {
            const QByteArray bytes = mutate(whole);
            const QStringList lines = TextFile::lines(bytes);
            // Mutated saves that SaveGames::problem rejects are skipped; only the ones it accepts
            // must open.
            if (SaveGames::problem(lines))
                continue;
            f.writeFile(QStringLiteral("Save.kuh"), bytes);
            QVERIFY(SaveGames(*f.game).open());
            ++opened;
            const QStringList again = SaveGames(*f.game).toLines();
            // The save written back must encode and pass the same check; on failure its Finnish
            // message is shown.
            QVERIFY2(TextFile::encode(again), bytes.toPercentEncoding().constData());
            const auto problem = SaveGames::problem(again);
            QVERIFY2(!problem, qPrintable(problem ? problem->finnish() : QString()));
        }
        QVERIFY(opened > 0); // some mutations are harmless, and they open
    }
};

QTEST_GUILESS_MAIN(TestWriteBack)
#include "tst_writeback.moc"
