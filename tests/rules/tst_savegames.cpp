// Save games: the 82-line file, opening it back in order, and refusing bad names and broken files.
#include "hub/Settings.h"
#include "hub/SaveGames.h"
#include "hub/Hub.h"
#include "common/TextFile.h"
#include "core/Ladders.h"
#include "gear/Catalogue.h"
#include "support/Fakes.h"
#include "support/FileSizeLimit.h"
#include "support/Obstacles.h"
#include "support/NoPermissionOverride.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Reads a whole file from the test data folder and returns an empty QByteArray when it cannot be
// opened. Callers that depend on the bytes, such as the truncation test, check isEmpty before
// using them.
QByteArray fixture(const QString &name)
{
    // KUHAMO_TEST_DATA is a string literal, so the folder and the slash are joined at compile time
    // before the name is appended.
    QFile file(QStringLiteral(KUHAMO_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The state that tests/data/known.kuh holds.
void setKnownState(GameState &s)
{
    // These values have to match tests/data/known.kuh field for field, because
    // saveWritesTheKnownBytes compares the save of this state byte for byte with that fixture.
    s.raha = 1234;
    s.nimi = QStringLiteral("Äijä");
    s.sarjaTier = 1;
    s.sarja2Tier = 1;
    s.paikka = QStringLiteral("Kivi Joki");
    s.kisa = 3;
    s.kisa2 = 5;
    s.sale(Item::Kaksipiikki) = false;
    s.sale(Item::Haavi) = false;
    s.sale(Item::Kestosiima) = false;
    s.sale(Item::Luotain) = false;
    s.sale(Item::Lampo) = false;
    s.sale(Item::Hyrrakela) = false;
    s.sale(Item::Kingfisher) = false;
    s.rajaEnabled = true;
    s.rajaValue = 0;
    // The ten entries of n, b, d and dTag each get a value tied to their index, so two lines
    // swapped or shifted in the file would no longer match the fixture. For example, i = 2 gives b
    // = 3.0 and dTag = 0.501.
    for (int i = 0; i < 10; ++i) {
        s.n[size_t(i)] = QStringLiteral("Uistelija %1").arg(i + 1);
        s.b[size_t(i)] = i * 1.5;
        s.d[size_t(i)] = QStringLiteral("Atrainmies %1").arg(i + 1);
        s.dTag[size_t(i)] = i * 0.25 + 0.001;
    }
    // The slots are filled out of numeric order (P9 before P8), and P4 is left as it is;
    // saveThenOpenRestoresTheGame fills P4 itself.
    s.box.at(Slot::P1) = Item::Ongenkoukku;
    s.box.at(Slot::P2) = Item::Kayravaappu;
    s.box.at(Slot::P3) = Item::Catchafish;
    s.box.at(Slot::P5) = Item::Hopeaperho;
    s.box.at(Slot::P9) = Item::Ahmattilusikka;
    s.box.at(Slot::P8) = Item::Kevytpaino;
    s.box.at(Slot::P10) = Item::Heittokoho;
    s.box.at(Slot::P6) = Item::Savukeaski;
    s.box.at(Slot::P7) = Item::Matopurkki;
    s.siima1Tag = 2;
    s.vir = 190; // the Hyrrä-Kela's
    // Only the first two bait counters are set. The round-trip test later checks that baitUses[0]
    // comes back as 3.
    s.box.baitUses[0] = 3;
    s.box.baitUses[1] = 10;
    s.luotainTag = 1;
    s.kalakorttiTag = 1;
    s.pisteet = 29.782;
    s.pakTag = 1;
}

// Everything an open may touch, saved or not, as one comparable list.
QStringList snapshot(Game &g)
{
    const GameState &s = g.state;
    // The saved lines come first and the unsaved fields follow. Tests take one snapshot before a
    // refused open and one after, so any field the open set before refusing shows up as a
    // difference.
    QStringList l = SaveGames(g).toLines();
    // Every value is turned into text with QString::number so that the whole list compares as
    // strings. Bools become "0" or "1", and the spear head becomes its Catalogue code.
    l << QString::number(s.trolling.figureScale) << QString::number(s.trolling.figureOffsetX)
      << QString::number(s.trolling.netPicture) << QString::number(s.trolling.batLure)
      << QString::number(s.box.wide) << QString::number(s.lampoTag)
      << QString::number(Catalogue::code(s.spearHead)) << QString::number(s.sale(Item::Pak))
      << QString::number(s.sale(Item::Kalakortti)) << QString::number(s.sale(Item::Catchafish))
      << QString::number(s.shown(HubPanel::Shop)) << QString::number(s.tntTag);
    return l;
}

QStringList knownLines()
{
    const auto lines = TextFile::read(QStringLiteral(KUHAMO_TEST_DATA "/known.kuh"));
    return lines ? *lines : QStringList();
}

} // namespace

// Qt Test runs each private slot as one test. A slot whose name ends in _data adds rows that the
// slot of the same name reads back with QFETCH, and it runs once per row.
class TestSaveGames : public QObject
{
    Q_OBJECT

private slots:
    // Any change to field order, number format, line ending or text encoding in save() makes this
    // byte comparison fail. The test also checks that a successful save shows its one message,
    // closes the shop panel and lists the new file.
    void saveWritesTheKnownBytes()
    {
        GameFixture f;
        setKnownState(f.game->state);
        // The shop panel is switched on first, so the check below proves that save() switched it
        // off.
        f.game->state.shown(HubPanel::Shop) = true;
        QVERIFY(SaveGames(*f.game).save());
        QCOMPARE(f.readFile(QStringLiteral("Save.kuh")), fixture(QStringLiteral("known.kuh")));
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Tilanne tallennettu")});
        QVERIFY(!f.game->state.shown(HubPanel::Shop));
        QCOMPARE(f.game->state.savePanel.files, QStringList{QStringLiteral("Save.kuh")});
    }

    void saveThenOpenRestoresTheGame()
    {
        GameFixture f;
        GameState &s = f.game->state;
        setKnownState(s);
        // The fixture file is left untouched here; only this test's state differs from the known
        // one.
        s.box.at(Slot::P4) = Item::Kumikala2; // all six lures in the big box
        s.box.wide = true;
        QVERIFY(SaveGames(*f.game).save());
        // The lines are captured after the save so that they can be compared with the second game
        // once it has opened the file.
        const QStringList saved = SaveGames(*f.game).toLines();

        // A different run: fresh gear, plus things a save does not hold.
        GameFixture g;
        // Only the saved bytes move to the second fixture, so the open starts from a different
        // game state and cannot pass on leftover values.
        g.writeFile(QStringLiteral("Save.kuh"), f.readFile(QStringLiteral("Save.kuh")));
        GameState &t = g.game->state;
        // Each of these fields gets a value that a fresh game would not have. The checks at the
        // end prove that open() leaves them as they were.
        t.tntTag = 4;
        t.pokaali1 = true;
        t.kisaTag = 2;
        t.kisa2Tag = 1;
        t.d0Tag = 7.5;
        t.hidas = 4;
        t.aanet = true;
        t.records.weight[3] = 2.5;
        t.records.holder[3] = QStringLiteral("Joku");
        t.sale(Item::Catchafish) = true;
        // If the open fails, QVERIFY2 prints every dialog message joined by "|", so the reason for
        // the refusal shows up in the test output.
        QVERIFY2(SaveGames(*g.game).open(), qPrintable(g.dialogs.messages.join("|")));
        QCOMPARE(g.dialogs.messages.last(), QStringLiteral("Tilanne avattu"));
        // Equal lines mean that every saved field came back unchanged.
        QCOMPARE(SaveGames(*g.game).toLines(), saved);
        // For these comparisons to pass, kLureSlots must run P1, P2, P3, P4, P5, P9 in that order,
        // matching the slots filled above.
        const std::array<Holder, 6> lures = {Item::Ongenkoukku, Item::Kayravaappu, Item::Catchafish,
                                             Item::Kumikala2, Item::Hopeaperho, Item::Ahmattilusikka};
        for (size_t i = 0; i < lures.size(); ++i)
            QCOMPARE(t.box.at(kLureSlots[i]), lures[i]);
        QCOMPARE(t.box.at(Slot::P6), Holder(Item::Savukeaski));
        QCOMPARE(t.box.baitUses[0], 3);
        // Brought in line on the other screens.
        QVERIFY(t.trolling.netPicture);
        QVERIFY(t.box.wide);
        QVERIFY(!t.sale(Item::Pak));
        QCOMPARE(t.lampoTag, 1);
        QVERIFY(!t.sale(Item::Kalakortti));
        QCOMPARE(t.spearHead, Holder(Item::Kaksipiikki));
        // Not saved: kept from the run.
        QCOMPARE(t.tntTag, 4);
        QVERIFY(t.pokaali1);
        QCOMPARE(t.kisaTag, 2);
        QCOMPARE(t.kisa2Tag, 1);
        QCOMPARE(t.d0Tag, 7.5);
        QCOMPARE(t.hidas, 4);
        QVERIFY(t.aanet);
        QCOMPARE(t.records.weight[3], 2.5);
        QCOMPARE(t.records.holder[3], QStringLiteral("Joku"));
        QVERIFY(t.sale(Item::Catchafish));
    }

    // Opening only switches the other screens on: a net, big box or spear of this run stays.
    void openKeepsWhatTheRunSwitchedOn()
    {
        GameFixture f;
        QVERIFY(SaveGames(*f.game).save()); // a fresh game: nothing owned
        GameState &s = f.game->state;
        s.trolling.netPicture = true;
        // Haavi is switched off after the save. Seeing it on again after the open shows that the
        // file's sale flags were applied, while the net, the wide box and the spear of this run
        // were kept.
        s.sale(Item::Haavi) = false;
        s.box.wide = true;
        s.spearHead = Item::Kolmipiikki;
        QVERIFY(SaveGames(*f.game).open());
        QVERIFY(s.sale(Item::Haavi));
        QVERIFY(s.trolling.netPicture);
        QVERIFY(s.box.wide);
        QCOMPARE(s.spearHead, Holder(Item::Kolmipiikki));
    }

    void openPutsTheNameInAfterTheMoney_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<double>("money");
        // Money ends at 10000 only when the current name differs from the file's "Kuppiloi". With
        // the same name it stays at the file's 777, so the name takes effect after the money has
        // been read.
        QTest::newRow("another name") << "Kuhamo" << 10000.0;
        QTest::newRow("the same name") << "Kuppiloi" << 777.0;
    }
    void openPutsTheNameInAfterTheMoney()
    {
        QFETCH(QString, current);
        QFETCH(double, money);
        GameFixture f;
        QStringList lines = knownLines();
        // The money line is given a value that the name change would visibly overwrite.
        lines[0] = QStringLiteral("777");
        lines[1] = QStringLiteral("Kuppiloi");
        f.writeFile(QStringLiteral("Save.kuh"), *TextFile::encode(lines));
        // The current name is set directly on the state rather than through Settings, so the only
        // name change in the test is the one the open performs.
        f.game->state.nimi = current;
        QVERIFY(SaveGames(*f.game).open());
        QCOMPARE(f.game->state.raha, money);
    }

    // Putting the name in is a change of the name: a figure name grows the angler once more and
    // says so before the game says it was opened; the same name again changes nothing.
    void openRunsTheFigureNames_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QStringList>("messages");
        // 1.96 is 1.4 times 1.4: with another current name the figure name takes effect once more
        // during the open, and with the same name the scale stays at 1.4.
        QTest::newRow("another name") << "Kuhamo" << 1.96
                                      << QStringList{"Kasvuhormoonit käytettynä", "Tilanne avattu"};
        QTest::newRow("the same name") << "Jättilä" << 1.4 << QStringList{"Tilanne avattu"};
    }
    void openRunsTheFigureNames()
    {
        QFETCH(QString, current);
        QFETCH(double, scale);
        QFETCH(QStringList, messages);
        GameFixture f;
        QStringList lines = knownLines();
        lines[1] = QStringLiteral("Jättilä");
        f.writeFile(QStringLiteral("Save.kuh"), *TextFile::encode(lines));
        // The first call always sets "Jättilä". The second call either switches away to another
        // name or sets "Jättilä" again, which decides whether the open counts as a change of name.
        Settings(*f.game).setName(QStringLiteral("Jättilä"));
        Settings(*f.game).setName(current);
        // Messages from the two Settings calls are cleared, so only the open's own messages are
        // compared.
        f.dialogs.messages.clear();
        QVERIFY(SaveGames(*f.game).open());
        // The scale is compared with a tolerance because it is a product of doubles.
        QVERIFY(qAbs(f.game->state.trolling.figureScale - scale) < 1e-9);
        QCOMPARE(f.dialogs.messages, messages);
    }

    // "Vorsuhan" puts the KingFisher on sale, but the file's own flag on line 22 comes after it,
    // and the limit flags of lines 23 and 24 too.
    void openSetsTheLimitAndReelAfterTheName()
    {
        GameFixture f;
        QStringList lines = knownLines();
        lines[1] = QStringLiteral("Vorsuhan");
        lines[21] = QStringLiteral("False");
        lines[22] = QStringLiteral("False");
        lines[23] = QStringLiteral(" 1 ");
        f.writeFile(QStringLiteral("Save.kuh"), *TextFile::encode(lines));
        GameState &s = f.game->state;
        QVERIFY(SaveGames(*f.game).open());
        QVERIFY(!s.sale(Item::Kingfisher));
        QVERIFY(s.sale(Item::Catchafish));
        QVERIFY(s.shown(HubPanel::Shop));
        QVERIFY(!s.rajaEnabled);
        QCOMPARE(s.rajaValue, 1);
    }

    void everyTruncationIsRefused()
    {
        const QByteArray whole = fixture(QStringLiteral("known.kuh"));
        QVERIFY(!whole.isEmpty());
        // Cut after every line, and in the middle of the last line.
        QList<int> cuts{0};
        for (int i = 0; i < whole.size(); ++i) {
            if (whole[i] == '\n' && i + 1 < whole.size())
                cuts << i + 1;
        }
        // This cut drops the final line end and two more bytes, leaving part of the last line
        // without its end.
        cuts << whole.size() - 4;
        for (int cut : cuts) {
            // Each cut gets a fresh fixture, so an earlier partial open cannot influence the next
            // one.
            GameFixture f;
            f.writeFile(QStringLiteral("Save.kuh"), whole.left(cut));
            const QStringList before = snapshot(*f.game);
            QVERIFY2(!SaveGames(*f.game).open(), qPrintable(QString::number(cut)));
            QCOMPARE(snapshot(*f.game), before);
            // Each refusal must show exactly one message, and that message must say that nothing
            // was opened.
            QCOMPARE(f.dialogs.messages.size(), 1);
            QVERIFY(f.dialogs.messages[0].contains(QStringLiteral("Mitään ei avattu")));
        }
    }

    void badLinesAreRefused_data()
    {
        // The line column is the one-based file line that the error message must name.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("money a word") << 1 << "paljon";
        QTest::newRow("money empty") << 1 << "";
        QTest::newRow("name too long") << 2 << "Kuhamo Kalamies Jr";
        QTest::newRow("kisa a word") << 6 << "kuusi";
        QTest::newRow("kisa a fraction") << 6 << "2,5";
        QTest::newRow("kisa2 negative") << 7 << "-1";
        QTest::newRow("flag lower case") << 8 << "true";
        QTest::newRow("flag a number") << 15 << "1";
        QTest::newRow("raja enabled empty") << 23 << "";
        QTest::newRow("raja value 2") << 24 << " 2 ";
        QTest::newRow("raja value word") << 24 << "True";
        QTest::newRow("opponent catch a word") << 35 << "kolme";
        QTest::newRow("spear catch empty") << 64 << "";
        // Lure codes are read with padding around them, so the spaces test only the value, not the
        // format.
        QTest::newRow("lure code 32") << 65 << " 32 ";
        QTest::newRow("lure code negative") << 70 << " -1 ";
        QTest::newRow("lure code a word") << 67 << "uistin";
        QTest::newRow("weight code 4") << 71 << " 4 ";
        QTest::newRow("bait code 7") << 74 << " 7 ";
        QTest::newRow("line 4") << 75 << "4";
        QTest::newRow("reel power a word") << 76 << "vahva";
        QTest::newRow("uses a fraction") << 77 << "1,5";
        QTest::newRow("sounder 2") << 79 << "2";
        QTest::newRow("points a word") << 81 << "nolla";
        QTest::newRow("big box 2") << 82 << "2";
        // What the game could never have written.
        QTest::newRow("lone CR in the location") << 5 << "Me\rri";
        QTest::newRow("tab in the name") << 2 << "Ku\thamo";
        QTest::newRow("C1 control in an opponent") << 25 << QStringLiteral("Pertti\u0085");
        QTest::newRow("a letter the file cannot hold") << 34 << QStringLiteral("Pertti ☺");
        QTest::newRow("override in a spear opponent") << 45 << QStringLiteral("\u202eAtrainmies");
        QTest::newRow("money negative") << 1 << "-1";
        QTest::newRow("money a fraction") << 1 << "1,5";
        QTest::newRow("money 1e308") << 1 << "1e308";
        QTest::newRow("money past a billion billion") << 1 << "1000000000001";
        QTest::newRow("opponent catch negative") << 36 << "-0,5";
        QTest::newRow("spear catch negative") << 55 << "-1";
        QTest::newRow("points negative") << 81 << "-3";
        QTest::newRow("points 1e308") << 81 << "1e308";
        QTest::newRow("kisa past the longest series") << 6 << "19";
        QTest::newRow("kisa2 past the champion series") << 7 << "21";
        QTest::newRow("a second spear") << 9 << "False\n8";  // line 8 made False too, below
        QTest::newRow("a second line") << 14 << "False\n12";
        QTest::newRow("reel power no reel has") << 76 << "70";
        QTest::newRow("more cigarettes than a pack") << 77 << "21";
        QTest::newRow("more worms than a tin") << 78 << "11";
        QTest::newRow("bait uses negative") << 78 << "-1";
        QTest::newRow("series not a tier") << 3 << "Kunta Sarja";
        QTest::newRow("spear tier as trolling series") << 3 << "Paikallinen Sarja";
        QTest::newRow("trolling tier as spear series") << 4 << "Piirimestaruus";
        QTest::newRow("location not one of ours") << 5 << "Järvi";
        QTest::newRow("location in lower case") << 5 << "meri";
    }
    void badLinesAreRefused()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        GameFixture f;
        QStringList lines = knownLines();
        // A money name first in the file would show that the name had been put in.
        lines[1] = QStringLiteral("Kuppiloi");
        // "text\nN": line N gets the same text first, so the named line is the second of a pair.
        const QStringList parts = text.split(QLatin1Char('\n'));
        if (parts.size() == 2)
            lines[parts[1].toInt() - 1] = parts[0];
        // When the text holds no newline, parts[0] is the whole text.
        lines[line - 1] = parts[0];
        // What Windows-1252 cannot hold comes in a file an editor saved as UTF-8, with its mark.
        const auto bytes = TextFile::encode(lines);
        f.writeFile(QStringLiteral("Save.kuh"),
                    bytes ? *bytes : QByteArray("\xef\xbb\xbf") + (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8());
        const QStringList before = snapshot(*f.game);
        QVERIFY(!SaveGames(*f.game).open());
        QCOMPARE(snapshot(*f.game), before);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages[0].contains(QStringLiteral("rivi %1 ").arg(line)),
                 qPrintable(f.dialogs.messages[0]));
    }

    // Everything the game itself writes opens: a game saved at any tier, money at the cap, the
    // longest series, the bait count an emptied slot keeps, and the empty bait lines of a game that
    // never bought bait.
    void openAcceptsWhatTheGameWrites_data()
    {
        QTest::addColumn<QStringList>("changes"); // "line=text"
        QTest::addColumn<int>("uses");             // then p6's uses
        const char *trolling[] = {"Kylä Sarja", "Piirimestaruus", "Läänimestaruus", "Suomenmestaruus",
                                  "Scandinavian Fishingtournament", "European Fishing Cup",
                                  "World Fishing Championship"};
        const char *spear[] = {"Paikallinen Sarja", "Suomenmestaruus", "Scandinavian Atraintournament",
                               "European Atrain Cup", "World Atrain Championship"};
        // The spear index is clamped with std::min(i, 4), so trolling tiers 5, 6 and 7 are paired
        // with the fifth spear name, "World Atrain Championship".
        for (int i = 0; i < 7; ++i) {
            QTest::addRow("trolling tier %d", i + 1)
                << QStringList{QStringLiteral("3=") + QString::fromUtf8(trolling[i]),
                               QStringLiteral("4=") + QString::fromUtf8(spear[std::min(i, 4)])}
                << 3;
        }
        QTest::newRow("money at the cap") << QStringList{"1=1000000000000"} << 3;
        QTest::newRow("longest series") << QStringList{"6=18", "7=20"} << 3;
        QTest::newRow("the last location") << QStringList{"5=Kaisla Poukama"} << 3;
        QTest::newRow("no reel") << QStringList{"76=0"} << 3;
        QTest::newRow("emptied slot keeps a pack's count") << QStringList{"73= 0 ", "77=20"} << 20;
        QTest::newRow("empty bait lines") << QStringList{"73= 0 ", "74= 0 ", "77=", "78="} << 0;
        QTest::newRow("empty bait lines, bait in the box") << QStringList{"77=", "78= "} << 0;
    }
    void openAcceptsWhatTheGameWrites()
    {
        QFETCH(QStringList, changes);
        QFETCH(int, uses);
        GameFixture f;
        QStringList lines = knownLines();
        for (const QString &change : changes) {
            const int at = change.indexOf(QLatin1Char('='));
            // The text before "=" is the one-based line number and the rest replaces that line;
            // "77=" makes the line empty.
            lines[change.left(at).toInt() - 1] = change.mid(at + 1);
        }
        f.writeFile(QStringLiteral("Save.kuh"), *TextFile::encode(lines));
        // Both counters start at 7, so the check below proves that the open wrote the expected
        // value, including 0 for the empty bait lines.
        f.game->state.box.baitUses = {7, 7};
        QVERIFY2(SaveGames(*f.game).open(), qPrintable(f.dialogs.messages.join(QLatin1Char('|'))));
        QCOMPARE(f.game->state.box.baitUses[0], uses);
        // And it saves back to what the game writes.
        QVERIFY(SaveGames(*f.game).save());
        QVERIFY(SaveGames(*f.game).open());
    }

    // A series is held by its tier and written by its Finnish name: at every tier of both ladders
    // the file reads the name, opens back at the same tier, and is written again byte for byte.
    void seriesTiersRoundTripByteForByte_data()
    {
        QTest::addColumn<int>("trolling");
        QTest::addColumn<int>("spear");
        QTest::addColumn<QString>("trollingName");
        QTest::addColumn<QString>("spearName");
        const char *trolling[] = {"Kylä Sarja", "Piirimestaruus", "Läänimestaruus", "Suomenmestaruus",
                                  "Scandinavian Fishingtournament", "European Fishing Cup",
                                  "World Fishing Championship"};
        const char *spear[] = {"Paikallinen Sarja", "Suomenmestaruus", "Scandinavian Atraintournament",
                               "European Atrain Cup", "World Atrain Championship"};
        for (int i = 0; i < Ladders::kTrollingTiers; ++i) {
            // With the seven trolling names and five spear names listed here, trolling tiers 6 and
            // 7 pair with spear tiers 1 and 2.
            const int j = i % Ladders::kSpearTiers;
            QTest::addRow("trolling %d, spear %d", i + 1, j + 1)
                << i + 1 << j + 1 << QString::fromUtf8(trolling[i]) << QString::fromUtf8(spear[j]);
        }
    }
    void seriesTiersRoundTripByteForByte()
    {
        QFETCH(int, trolling);
        QFETCH(int, spear);
        QFETCH(QString, trollingName);
        QFETCH(QString, spearName);
        GameFixture f;
        setKnownState(f.game->state);
        f.game->state.sarjaTier = trolling;
        f.game->state.sarja2Tier = spear;
        QVERIFY(SaveGames(*f.game).save());
        const QByteArray written = f.readFile(QStringLiteral("Save.kuh"));
        // The known file with these two names, and not a byte else.
        QStringList lines = knownLines();
        lines[2] = trollingName;
        lines[3] = spearName;
        QCOMPARE(written, *TextFile::encode(lines));

        GameFixture g;
        g.writeFile(QStringLiteral("Save.kuh"), written);
        // The second game starts at tiers 3 and 4, so in most rows the checks below fail unless
        // the open read the tiers from the names. The byte comparison after the second save covers
        // the remaining rows.
        g.game->state.sarjaTier = 3;
        g.game->state.sarja2Tier = 4;
        QVERIFY2(SaveGames(*g.game).open(), qPrintable(g.dialogs.messages.join(QLatin1Char('|'))));
        QCOMPARE(g.game->state.sarjaTier, trolling);
        QCOMPARE(g.game->state.sarja2Tier, spear);
        QVERIFY(SaveGames(*g.game).save());
        QCOMPARE(g.readFile(QStringLiteral("Save.kuh")), written);
    }

    // A name under the game folder that leads out of it is neither written through nor opened.
    void linkOutOfTheFolderIsLeftAlone()
    {
        GameFixture f;
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("oma.txt"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fixture(QStringLiteral("known.kuh")));
        file.close();
        // Link.kuh is a symbolic link inside the game folder that points to a file in another
        // temporary folder.
        QVERIFY(QFile::link(target, f.path(QStringLiteral("Link.kuh"))));
        f.game->state.savePanel.saveName = QStringLiteral("Link.kuh");
        // The shop panel stays open, showing that a refused save does not switch it off.
        f.game->state.shown(HubPanel::Shop) = true;
        QVERIFY(!SaveGames(*f.game).save());
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].startsWith(QStringLiteral("Tilannetta ei tallennettu: Link.kuh on linkki")));
        QVERIFY(f.game->state.shown(HubPanel::Shop));
        QVERIFY(QFileInfo(f.path(QStringLiteral("Link.kuh"))).isSymLink());
        // The target still holds the fixture bytes, so nothing was written through the link.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), fixture(QStringLiteral("known.kuh")));

        const QStringList before = snapshot(*f.game);
        QVERIFY(!SaveGames(*f.game).open());
        QCOMPARE(snapshot(*f.game), before);
        QCOMPARE(f.dialogs.messages.last(),
                 QStringLiteral("Link.kuh on linkki pelin kansion ulkopuolelle, joten mitään ei avattu."));
        // Selecting the link must not read it for a preview either: the preview name stays empty.
        SaveGames(*f.game).select(QStringLiteral("Link.kuh"));
        QCOMPARE(f.game->state.savePanel.previewName, QString());
    }

    // A link to another save in the folder is that save.
    void linkInsideTheFolderOpens()
    {
        GameFixture f;
        f.writeFile(QStringLiteral("a.kuh"), fixture(QStringLiteral("known.kuh")));
        // The link target is the relative name "a.kuh", so it resolves to the file next to the
        // link.
        QVERIFY(QFile::link(QStringLiteral("a.kuh"), f.path(QStringLiteral("b.kuh"))));
        f.game->state.savePanel.saveName = QStringLiteral("b.kuh");
        QVERIFY(SaveGames(*f.game).open());
        QCOMPARE(f.game->state.nimi, QStringLiteral("Äijä"));
    }

    void openRefusesWhatIsNoSaveFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("pipe") << "fifo" << "Save.kuh ei ole tallennustiedosto, joten mitään ei avattu.";
        QTest::newRow("folder") << "folder" << "Save.kuh ei ole tallennustiedosto, joten mitään ei avattu.";
        // "\r\n" repeated 8 * 1024 * 1024 times is 16,777,216 bytes.
        QTest::newRow("16 MB") << "huge"
                               << "Tiedosto Save.kuh on aivan liian suuri ollakseen tallennus, joten mitään ei avattu.";
    }
    void openRefusesWhatIsNoSaveFile()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        GameFixture f;
        if (what == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(f.path(QStringLiteral("Save.kuh"))).constData(), 0600), 0);
        else if (what == QLatin1String("folder"))
            QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("Save.kuh")));
        else
            f.writeFile(QStringLiteral("Save.kuh"), QByteArray("\r\n").repeated(8 * 1024 * 1024));
        const QStringList before = snapshot(*f.game);
        QVERIFY(!SaveGames(*f.game).open());
        QCOMPARE(snapshot(*f.game), before);
        QCOMPARE(f.dialogs.messages, QStringList{message});
        // Select must not try to preview the pipe, the folder or the huge file, so the preview
        // money stays empty.
        SaveGames(*f.game).select(QStringLiteral("Save.kuh")); // no preview, no wait
        QCOMPARE(f.game->state.savePanel.previewMoney, QString());
    }

    void openAcceptsBlanksAndLineFeeds()
    {
        GameFixture f;
        QStringList lines = knownLines();
        // lines[5] is the kisa line, padded with spaces. lines[64] is the first lure code, written
        // without padding.
        lines[5] = QStringLiteral(" 3 ");
        lines[64] = QStringLiteral("1");
        // The file is written with bare line feeds and Latin-1 bytes under an upper-case name,
        // while the panel asks for "save.kuh". Ä and ä are the same bytes in Latin-1 and
        // Windows-1252.
        f.writeFile(QStringLiteral("SAVE.KUH"), lines.join(QLatin1Char('\n')).toLatin1() + "\n");
        f.game->state.savePanel.saveName = QStringLiteral("save.kuh");
        QVERIFY(SaveGames(*f.game).open());
        QCOMPARE(f.game->state.kisa, 3);
        QCOMPARE(f.game->state.box.at(Slot::P1), Holder(Item::Ongenkoukku));
    }

    void missingFileIsRefused()
    {
        GameFixture f;
        f.game->state.savePanel.saveName = QStringLiteral("ei.kuh");
        const QStringList before = snapshot(*f.game);
        QVERIFY(!SaveGames(*f.game).open());
        QCOMPARE(snapshot(*f.game), before);
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Tiedostoa ei.kuh ei löydy, joten mitään ei avattu.")});
    }

    void saveNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("message");
        const QString tooLong = QStringLiteral("Nimessä ei saa olla yli 8 merkkiä ja .kuh on oltava lauseen lopussa!");
        // Eight-character "Save.kuh" and "peli" without an extension are saved. Twelve-character
        // "Kalapeli.kuh" and nine-character "Kalapeli." are refused with the length message.
        QTest::newRow("initial name") << "Save.kuh" << true << "Tilanne tallennettu";
        QTest::newRow("no extension") << "peli" << true << "Tilanne tallennettu";
        QTest::newRow("twelve characters") << "Kalapeli.kuh" << false << tooLong;
        QTest::newRow("nine characters") << "Kalapeli." << false << tooLong;
        QTest::newRow("empty") << "" << false << "Kirjoita ensin tallennuksen nimi, esimerkiksi Save.kuh";
        const QString bad = QStringLiteral(
            "Nimessä ei saa olla kauttaviivaa, kahta pistettä peräkkäin eikä pistettä alussa: "
            "tallennukset pysyvät aina pelin omassa kansiossa.");
        QTest::newRow("parent folder") << "../x.kuh" << false << bad;
        QTest::newRow("slash") << "a/x.kuh" << false << bad;
        QTest::newRow("backslash") << "a\\x.kuh" << false << bad;
        QTest::newRow("two dots") << "a..kuh" << false << bad;
        QTest::newRow("leading dot") << ".kuh" << false << bad;
        QTest::newRow("tab") << "a\tb.kuh" << false << bad;
        QTest::newRow("DEL") << QStringLiteral("a\u007f.kuh") << false << bad;
        QTest::newRow("C1 control") << QStringLiteral("a\u0085.kuh") << false << bad;
        QTest::newRow("right-to-left override") << QStringLiteral("\u202ehuk.a") << false << bad;
        QTest::newRow("isolate") << QStringLiteral("a\u2066.kuh") << false << bad;
    }
    void saveNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        QFETCH(QString, message);
        GameFixture f;
        // Folder "a" exists, so "a/x.kuh" would have a real place to land. An empty listing
        // therefore shows that the name was refused, not that the write had nowhere to go.
        QDir(f.dir.path()).mkdir(QStringLiteral("a"));
        f.game->state.shown(HubPanel::Shop) = true;
        f.game->state.savePanel.saveName = name;
        QCOMPARE(SaveGames(*f.game).save(), saved);
        QCOMPARE(f.dialogs.messages, QStringList{message});
        // The shop panel closes only when the save succeeds.
        QCOMPARE(f.game->state.shown(HubPanel::Shop), !saved);
        // Hidden files are listed as well, so a leftover temporary file would also make the
        // comparison fail.
        QStringList written = QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden);
        written += QDir(f.dir.path() + QStringLiteral("/a")).entryList(QDir::Files | QDir::Hidden);
        QDir up(f.dir.path());
        up.cdUp();
        QVERIFY(!up.exists(QStringLiteral("x.kuh")) || !saved);
        QCOMPARE(written, saved ? QStringList{name} : QStringList());
    }

    void saveRefusesLettersTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("not in Windows-1252") << QStringLiteral("Kalle ☺");
        QTest::newRow("a tab, which Open refuses") << QStringLiteral("Kalle\tK");
        QTest::newRow("a line break") << QStringLiteral("Kalle\nK");
    }
    void saveRefusesLettersTheFileCannotHold()
    {
        QFETCH(QString, name);
        GameFixture f;
        f.game->state.nimi = name;
        // The old bytes must survive a refused save unchanged.
        f.writeFile(QStringLiteral("Save.kuh"), "vanha\r\n");
        QVERIFY(!SaveGames(*f.game).save());
        QCOMPARE(f.readFile(QStringLiteral("Save.kuh")), QByteArray("vanha\r\n"));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].startsWith(QStringLiteral("Tilannetta ei tallennettu")));
    }

    // A write that fails (a folder the player cannot write, a full disk) is told and leaves the old
    // save whole.
    void failedWriteSaysSo_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("full disk") << false;
    }
    void failedWriteSaysSo()
    {
        QFETCH(bool, readOnlyFolder);
        GameFixture f;
        f.game->state.shown(HubPanel::Shop) = true;
        f.writeFile(QStringLiteral("Save.kuh"), "vanha\r\n");
        bool saved = true;
        if (readOnlyFolder) {
            // asAPlayer lives only inside this block, around the one save it is meant for.
            NoPermissionOverride asAPlayer;
            // The folder is made read and execute only for the save, then given its write right
            // back so the fixture can read and clean it afterwards.
            QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            saved = SaveGames(*f.game).save();
            QFile::setPermissions(f.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            FileSizeLimit full(100);
            // If the limit could not be applied, this row would not test a failed write, so it
            // must be active.
            QVERIFY(full.active());
            saved = SaveGames(*f.game).save();
        }
        QVERIFY(!saved);
        QCOMPARE(f.readFile(QStringLiteral("Save.kuh")), QByteArray("vanha\r\n"));
        // Only Save.kuh remains, so a failed write leaves no partial or temporary file in the
        // folder.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Save.kuh"});
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].startsWith(QStringLiteral("Tilannetta ei voitu tallentaa")));
        QVERIFY(f.game->state.shown(HubPanel::Shop));
    }

    // What "Avaa" refuses to open, "Tallenna" does not replace: it stays as it was, and the player
    // learns why nothing was saved.
    void noSaveOverWhatCouldNotBeOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a pipe") << QStringLiteral("fifo");
        QTest::newRow("a link loop") << QStringLiteral("loop");
        QTest::newRow("over a megabyte") << QStringLiteral("big");
        QTest::newRow("no permission") << QStringLiteral("unreadable");
    }
    void noSaveOverWhatCouldNotBeOpened()
    {
        QFETCH(QString, kind);
        GameFixture f;
        const QString path = f.dir.filePath(QStringLiteral("F.kuh"));
        // Obstacles::put places the given kind of obstacle at the path, and the fingerprint taken
        // before is compared after both calls.
        QVERIFY(Obstacles::put(path, kind, "vanha\r\n", QByteArray()));
        const QByteArray before = Obstacles::fingerprint(path);
        f.game->state.savePanel.saveName = QStringLiteral("F.kuh");
        {
            NoPermissionOverride asAPlayer;
            QVERIFY(!SaveGames(*f.game).open());
            QVERIFY(!SaveGames(*f.game).save());
        }
        QCOMPARE(Obstacles::fingerprint(path), before);
        // There is one message from the refused open and one from the refused save.
        QCOMPARE(f.dialogs.messages.size(), 2);
        QVERIFY2(f.dialogs.messages[1].startsWith(QStringLiteral("Tilannetta ei tallennettu")), qPrintable(f.dialogs.messages[1]));
        // The success message never appears, even for the second call.
        QVERIFY(!f.dialogs.messages.contains(SaveGames::kSaved));
        Obstacles::remove(path);
    }

    void fileListMatchesKuhInAnyCase()
    {
        GameFixture f;
        for (const char *name : {"b.kuh", "A.KUH", "c.Kuh", "peli", "x.kuh.bak", "Enkat.dat"})
            f.writeFile(QString::fromLatin1(name), "1\r\n");
        // A folder named like a save is left out of the list, as are the names that do not end in
        // .kuh.
        QDir(f.dir.path()).mkdir(QStringLiteral("kansio.kuh"));
        Hub(*f.game).pressSettings();
        QCOMPARE(f.game->state.savePanel.files, (QStringList{"A.KUH", "b.kuh", "c.Kuh"}));
    }

    void selectShowsThePreview_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("preview"); // name, money, series
        QTest::newRow("whole save") << fixture(QStringLiteral("known.kuh"))
                                    << QStringList{"Äijä", "1234", "Kylä Sarja"};
        // A file with only the money and name lines previews an empty series.
        QTest::newRow("two lines") << QByteArray("99\r\nPekka\r\n") << QStringList{"Pekka", "99", ""};
        QTest::newRow("empty file") << QByteArray() << QStringList{"", "", ""};
    }
    void selectShowsThePreview()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, preview);
        GameFixture f;
        f.writeFile(QStringLiteral("a.kuh"), bytes);
        SaveGames saves(*f.game);
        // The old preview name is set first, so the empty-file row proves that select clears it.
        f.game->state.savePanel.previewName = QStringLiteral("vanha");
        const QStringList before = snapshot(*f.game);
        saves.select(QStringLiteral("a.kuh"));
        QCOMPARE(f.game->state.savePanel.saveName, QStringLiteral("a.kuh"));
        QCOMPARE((QStringList{f.game->state.savePanel.previewName, f.game->state.savePanel.previewMoney, f.game->state.savePanel.previewSeries}), preview);
        // Selecting only previews: the snapshot stays the same and no dialog is shown.
        QCOMPARE(snapshot(*f.game), before);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void nameBoxHoldsTwelveButEditsAPickedLongerName()
    {
        GameFixture f;
        SaveGames saves(*f.game);
        // A typed 16-character name is cut to its first 12 characters.
        saves.setSaveName(QStringLiteral("Kalastuspeli.kuh"));
        QCOMPARE(f.game->state.savePanel.saveName, QStringLiteral("Kalastuspeli"));
        f.writeFile(QStringLiteral("Kalastuspelit.kuh"), "1\r\n");
        // Picking a 17-character file lets the box hold more than 12. Deleting one letter leaves
        // 16 characters, and an edit back to 17 is cut to 16.
        saves.select(QStringLiteral("Kalastuspelit.kuh"));
        saves.setSaveName(QStringLiteral("Kalastuspeli.kuh")); // one letter deleted
        QCOMPARE(f.game->state.savePanel.saveName, QStringLiteral("Kalastuspeli.kuh"));
        saves.setSaveName(QStringLiteral("Kalastuspelix.kuh")); // and it cannot grow back
        QCOMPARE(f.game->state.savePanel.saveName, QStringLiteral("Kalastuspelix.ku"));
    }

    void selectingNothingAsksForAFile()
    {
        GameFixture f;
        // An empty selection shows one message instead of a preview.
        SaveGames(*f.game).select(QString());
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Valitse ensin avattava kohde")});
    }
};

// QTEST_GUILESS_MAIN builds a main() without a GUI application. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSaveGames)
#include "tst_savegames.moc"
