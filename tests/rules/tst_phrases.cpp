// The speech-bubble phrases: "Sanat.dat" and the editor's buttons.
#include "hub/Phrases.h"
#include "common/TextFile.h"
#include "support/Fakes.h"

#include <QTest>

// Each test builds a fresh GameFixture, so no file or state carries over between cases. Several
// tests open and close through separate temporary Phrases objects and still get back what was
// read, so the editor's list and its memory of the file live in the game state, not in the Phrases
// object.
class TestPhrases : public QObject
{
    Q_OBJECT

private slots:
    // The count line is trimmed of blanks and tabs and read like any number of the game, so "3,0"
    // counts as 3. A fraction, a word or a negative gives an empty list. The count caps the list,
    // and a file with fewer lines ends it early.
    void load_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("puhe");
        QTest::newRow("whole file") << true << QByteArray(" 2 \r\nNyt nappaa!\r\nKireit\xe4 siimoja\r\n")
                                    << QStringList{"Nyt nappaa!", "Kireitä siimoja"};
        QTest::newRow("more lines than the count") << true << QByteArray("1\r\nYksi\r\nKaksi\r\n")
                                                   << QStringList{"Yksi"};
        QTest::newRow("fewer lines than the count") << true << QByteArray(" 5 \r\nYksi\r\nKaksi\r\n")
                                                    << QStringList{"Yksi", "Kaksi"};
        QTest::newRow("empty phrases kept") << true << QByteArray(" 2 \r\n\r\nB\r\n") << QStringList{"", "B"};
        QTest::newRow("count 0") << true << QByteArray(" 0 \r\nYksi\r\n") << QStringList();
        QTest::newRow("count not a number") << true << QByteArray("paljon\r\nYksi\r\n") << QStringList();
        QTest::newRow("negative count") << true << QByteArray("-3\r\nYksi\r\n") << QStringList();
        QTest::newRow("count a fraction") << true << QByteArray("1,5\r\nYksi\r\n") << QStringList();
        // Read as every number of the game is read.
        QTest::newRow("count with a decimal comma") << true << QByteArray("3,0\r\nA\r\nB\r\nC\r\nD\r\n")
                                                    << QStringList{"A", "B", "C"};
        QTest::newRow("count in tabs") << true << QByteArray("\t2\t\r\nA\r\nB\r\n") << QStringList{"A", "B"};
        // The byte-order mark switches decoding to UTF-8; without it, as in the first row, each
        // byte is one character.
        QTest::newRow("UTF-8 with its mark") << true << QByteArray("\xef\xbb\xbf 2 \r\nJ\xc3\xa4rvi\r\nKala\r\n")
                                             << QStringList{"Järvi", "Kala"};
        // An empty file and a missing one both leave an empty list.
        QTest::newRow("empty file") << true << QByteArray() << QStringList();
        QTest::newRow("missing") << false << QByteArray() << QStringList();
    }
    void load()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, puhe);
        GameFixture f;
        if (present)
            f.writeFile(QStringLiteral("SANAT.DAT"), bytes);
        // A stale entry in puhe beforehand proves that load replaces the list rather than
        // appending to it, even when the file is missing.
        f.game->state.puhe = QStringList{"vanha"};
        Phrases(*f.game).load();
        QCOMPARE(f.game->state.puhe, puhe);
        // Load alone never tells the player anything, not even for an unreadable count; only close
        // reports, in unreadableFileIsNotWrittenOver.
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void closeHidesAndSaves()
    {
        GameFixture f;
        Phrases p(*f.game);
        const PhraseEditorState &ed = f.game->state.phraseEditor;
        p.open();
        QVERIFY(f.game->state.shown(HubPanel::Phrases));
        p.setWord(QStringLiteral("Äh"));
        p.add();
        // Add does not drop duplicates, so the same phrase is written twice.
        p.add(); // twice is twice
        p.setWord(QStringLiteral("Enterillä"));
        // Enter adds the word just as add does, giving the third line.
        p.enter();
        p.close();
        QVERIFY(!f.game->state.shown(HubPanel::Phrases));
        // The written form pads the count with a blank on each side, ends every line with CR LF,
        // and stores each letter as one byte rather than in UTF-8.
        QCOMPARE(f.readFile(QStringLiteral("Sanat.dat")), QByteArray(" 3 \r\n\xc4h\r\n\xc4h\r\nEnterill\xe4\r\n"));
        // Neither add nor enter empties the box, so the last word typed stays in it.
        QCOMPARE(ed.sana, QStringLiteral("Enterillä"));
    }

    // A file the editor read as it is comes back in the game's own form when it closes.
    void fileWithAMarkSurvivesTheEditor()
    {
        GameFixture f;
        // The file has a mark, a decimal-comma count and UTF-8 letters. The editor reads all three
        // and writes back without the mark, with the padded count and one byte per letter.
        f.writeFile(QStringLiteral("Sanat.dat"), "\xef\xbb\xbf" "3,0\r\nYksi\r\nKaksi\r\nKolme \xc3\xa4\r\n");
        Phrases(*f.game).open();
        QCOMPARE(f.game->state.puhe, (QStringList{"Yksi", "Kaksi", "Kolme ä"}));
        Phrases(*f.game).close();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.readFile(QStringLiteral("Sanat.dat")), QByteArray(" 3 \r\nYksi\r\nKaksi\r\nKolme \xe4\r\n"));
    }

    // A file that could not be read is never wiped by the editor's close; the player is told.
    void unreadableFileIsNotWrittenOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("count a word") << QByteArray("paljon\r\nYksi\r\n");
        QTest::newRow("count a fraction") << QByteArray("2,5\r\nYksi\r\nKaksi\r\n");
        QTest::newRow("count negative") << QByteArray("-1\r\nYksi\r\n");
        // The header plus kMaxBytes bytes puts the file over TextFile's limit by the length of the
        // header.
        QTest::newRow("over a megabyte") << QByteArray(" 1 \r\n") + QByteArray(TextFile::kMaxBytes, 'a');
    }
    // Even with a word added, close leaves the rejected file byte for byte as it was. It posts
    // kNotOverwritten once and still hides the panel.
    void unreadableFileIsNotWrittenOver()
    {
        QFETCH(QByteArray, bytes);
        GameFixture f;
        f.writeFile(QStringLiteral("Sanat.dat"), bytes);
        Phrases p(*f.game);
        p.open();
        QVERIFY(f.game->state.puhe.isEmpty());
        p.setWord(QStringLiteral("Uusi"));
        p.add();
        p.close();
        QCOMPARE(f.readFile(QStringLiteral("Sanat.dat")), bytes);
        QCOMPARE(f.dialogs.messages, QStringList{Phrases::kNotOverwritten});
        QVERIFY(!f.game->state.shown(HubPanel::Phrases));
    }

    // Every list the editor opens can be written back when it closes: phrases are read as the
    // editor could have made them.
    void whatIsReadCanBeWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("puhe");
        const QByteArray mark("\xef\xbb\xbf");
        // Characters that one byte per letter cannot hold are folded as they are read, Ł to L, so
        // the list always fits the file the editor writes.
        QTest::newRow("Polish in UTF-8") << mark + " 2 \r\n\xc5\x81ukasz on kala\r\nHauki\r\n"
                                         << QStringList{"Lukasz on kala", "Hauki"};
        // A byte that is not valid UTF-8 turns into one '?'.
        QTest::newRow("a broken byte") << mark + "1\r\nKala \xff\r\n" << QStringList{"Kala ?"};
        // A single character outside the first plane becomes one '?', not two.
        QTest::newRow("beyond the first plane") << mark + "1\r\nKala \xf0\x9f\x90\x9f!\r\n"
                                                << QStringList{"Kala ?!"};
        QTest::newRow("a control shows as a blank") << QByteArray(" 3 \r\nYksi\r\nKa\tksi\r\nKolme\r\n")
                                                    << QStringList{"Yksi", "Ka ksi", "Kolme"};
        // The explicit length 19 keeps the NUL in the QByteArray; a plain literal would stop
        // there. Count: 5 for the header, 7 for the first line, 7 for the second.
        QTest::newRow("a NUL") << QByteArray(" 2 \r\nYk\0si\r\nKaksi\r\n", 19) << QStringList{"Yk si", "Kaksi"};
        // A carriage return without a line feed is not a line end; it shows as a blank like any
        // other control.
        QTest::newRow("a lone carriage return") << QByteArray(" 2 \r\nYk\rsi\r\nKaksi\r\n")
                                                << QStringList{"Yk si", "Kaksi"};
        // A byte that Windows-1252 leaves undefined shows as '?'.
        QTest::newRow("a Windows-1252 hole") << QByteArray(" 2 \r\nYk\x81si\r\nKaksi\r\n")
                                             << QStringList{"Yk?si", "Kaksi"};
        // Phrases are cut to 25 characters, the size of the input box.
        QTest::newRow("longer than the input box") << QByteArray("1\r\n" + QByteArray(40, 'a') + "\r\n")
                                                   << QStringList{QString(25, QLatin1Char('a'))};
        // As the row's name says, the ligature grows into two letters; the result is 26
        // characters, and the cut to 25 keeps only the first of them.
        QTest::newRow("ligatures grow, then are cut")
            << mark + "1\r\n" + QByteArray(24, 'a') + "\xef\xac\x81" + "\r\n"
            << QStringList{QString(24, QLatin1Char('a')) + QLatin1Char('f')};
    }
    // The round trip: close writes without a message, and a second open shows the same list, so
    // nothing shown was refused or changed by writing.
    void whatIsReadCanBeWrittenBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, puhe);
        GameFixture f;
        f.writeFile(QStringLiteral("Sanat.dat"), bytes);
        Phrases(*f.game).open();
        QCOMPARE(f.game->state.puhe, puhe);
        Phrases(*f.game).close();
        QVERIFY(f.dialogs.messages.isEmpty());
        Phrases(*f.game).open();
        QCOMPARE(f.game->state.puhe, puhe);
    }

    // Closing the editor loses nothing it did not show as the file had it: odd line ends read as
    // the lines they are, a phrase with a damaged character goes back byte for byte, and lines
    // past the count stay after the list.
    void closingKeepsWhatTheFileHad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("puhe");
        QTest::addColumn<QByteArray>("written"); // after the editor opens and closes
        // Any run of tabs and carriage returns before the line feed belongs to the line end and is
        // rewritten as CR LF.
        QTest::newRow("tab-terminated lines") << QByteArray(" 2 \t\r\nNyt nappaa!\t\r\nKuha\t\r\n")
                                              << QStringList{"Nyt nappaa!", "Kuha"}
                                              << QByteArray(" 2 \r\nNyt nappaa!\r\nKuha\r\n");
        QTest::newRow("CR CR LF") << QByteArray(" 2 \r\r\nNyt nappaa!\r\r\nKuha\r\r\n")
                                  << QStringList{"Nyt nappaa!", "Kuha"}
                                  << QByteArray(" 2 \r\nNyt nappaa!\r\nKuha\r\n");
        // LF followed by CR is one line end too, not two.
        QTest::newRow("LF CR") << QByteArray(" 2 \n\rNyt nappaa!\n\rKuha\n\r")
                               << QStringList{"Nyt nappaa!", "Kuha"}
                               << QByteArray(" 2 \r\nNyt nappaa!\r\nKuha\r\n");
        // The length 20 keeps the NUL: 5 for the header, 7 for the first line, 8 for the second.
        // Both lines are shown cleaned, but since neither was edited, both go back to the file
        // byte for byte.
        QTest::newRow("a NUL and a hole")
            << QByteArray(" 2 \r\nYk\0si\r\nKa\x81ksi\r\n", 20) << QStringList{"Yk si", "Ka?ksi"}
            << QByteArray(" 2 \r\nYk\0si\r\nKa\x81ksi\r\n", 20);
        // The shown phrase is cut to 25 characters, yet the untouched line is written back whole,
        // with only the count reformatted.
        QTest::newRow("longer than the box") << QByteArray("1\r\n" + QByteArray(30, 'a') + "\r\n")
                                             << QStringList{QString(25, QLatin1Char('a'))}
                                             << QByteArray(" 1 \r\n" + QByteArray(30, 'a') + "\r\n");
        QTest::newRow("lines past the count") << QByteArray(" 1 \r\nYksi\r\nKaksi\r\nKolme\r\n")
                                              << QStringList{"Yksi"}
                                              << QByteArray(" 1 \r\nYksi\r\nKaksi\r\nKolme\r\n");
        // The two phrases look alike on screen but each goes back with its own bytes, so lines are
        // matched by position, not by text.
        QTest::newRow("the same phrase twice, one damaged")
            << QByteArray(" 2 \r\nYk\tsi\r\nYk si\r\n") << QStringList{"Yk si", "Yk si"}
            << QByteArray(" 2 \r\nYk\tsi\r\nYk si\r\n");
    }
    void closingKeepsWhatTheFileHad()
    {
        QFETCH(QByteArray, bytes);
        GameFixture f;
        f.writeFile(QStringLiteral("Sanat.dat"), bytes);
        Phrases(*f.game).open();
        // QTEST compares against the "puhe" column of the current row without a QFETCH.
        QTEST(f.game->state.puhe, "puhe");
        Phrases(*f.game).close();
        QTEST(f.readFile(QStringLiteral("Sanat.dat")), "written");
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // Edits change only what they touch: a phrase removed takes its line along, one added is
    // written as typed, and the damaged lines of the others stay.
    void editsKeepTheOtherLines()
    {
        GameFixture f;
        // 34 bytes: header 5, then 7, 7, 8 and the trailing "loppu" line of 7, which lies past the
        // count.
        f.writeFile(QStringLiteral("Sanat.dat"), QByteArray(" 3 \r\nYk\0si\r\nKaksi\r\nKol\x81me\r\nloppu\r\n", 34));
        Phrases p(*f.game);
        p.open();
        // The pick of 1 selects "Kaksi"; remove takes that line out. The new phrase is written
        // after the listed ones but before "loppu", and the other lines keep their damaged bytes.
        p.pick(1);
        p.remove();
        p.setWord(QStringLiteral("Neljä"));
        p.add();
        p.close();
        QCOMPARE(f.readFile(QStringLiteral("Sanat.dat")),
                 QByteArray(" 3 \r\nYk\0si\r\nKol\x81me\r\nNelj\xe4\r\nloppu\r\n", 34));
    }

    void closingAnEmptyListWritesTheCountOnly()
    {
        GameFixture f;
        Phrases(*f.game).open();
        Phrases(*f.game).close();
        // With no file at all, close still writes a count of zero.
        QCOMPARE(f.readFile(QStringLiteral("Sanat.dat")), QByteArray(" 0 \r\n"));
    }

    void emptyWord()
    {
        GameFixture f;
        Phrases p(*f.game);
        p.add();
        // Add with an empty box warns once; Enter with an empty box does nothing and says nothing.
        QCOMPARE(f.dialogs.messages, QStringList{"Kirjoita ensin sana"});
        p.enter(); // no message from Enter
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.game->state.puhe.isEmpty());
    }

    void inputHoldsTwentyFiveCharacters()
    {
        GameFixture f;
        Phrases(*f.game).setWord(QString(30, QLatin1Char('a')));
        // setWord keeps the first 25 characters of a longer word.
        QCOMPARE(f.game->state.phraseEditor.sana.size(), 25);
    }

    void pickAndRemove()
    {
        GameFixture f;
        Phrases p(*f.game);
        const PhraseEditorState &ed = f.game->state.phraseEditor;
        f.game->state.puhe = QStringList{"a", "b", "c"};
        p.setWord(QStringLiteral("x"));
        // With no selection (selected is -1), remove leaves the list alone.
        p.remove(); // nothing selected: only empties the box
        QCOMPARE(f.game->state.puhe, (QStringList{"a", "b", "c"}));
        QCOMPARE(ed.sana, QString());
        // pick copies the phrase into the box; remove then deletes it, empties the box and sets
        // the selection back to -1.
        p.pick(1);
        QCOMPARE(ed.sana, QStringLiteral("b"));
        p.remove();
        QCOMPARE(f.game->state.puhe, (QStringList{"a", "c"}));
        QCOMPARE(ed.sana, QString());
        QCOMPARE(ed.selected, -1);
    }

    void clearAsksFirst()
    {
        GameFixture f;
        Phrases p(*f.game);
        const PhraseEditorState &ed = f.game->state.phraseEditor;
        f.game->state.puhe = QStringList{"a"};
        p.setWord(QStringLiteral("x"));
        // The fake dialogs answer in order: the first clearAll gets no and changes neither the
        // list nor the box; the second gets yes and empties both. The same question is asked each
        // time.
        f.dialogs.answers = {false, true};
        p.clearAll();
        QCOMPARE(f.game->state.puhe, QStringList{"a"});
        QCOMPARE(ed.sana, QStringLiteral("x"));
        p.clearAll();
        QVERIFY(f.game->state.puhe.isEmpty());
        QCOMPARE(ed.sana, QString());
        QCOMPARE(f.dialogs.questions, QStringList(2, "Tyhjennä koko sanavarasto|Koko sanavarasto tyhjäksi?"));
    }

    void lettersTheFileCannotHoldAreRefused()
    {
        GameFixture f;
        // Unlike reading, which folds such characters to '?', a typed character the one-byte file
        // cannot hold makes add refuse the word with one message.
        Phrases(*f.game).setWord(QStringLiteral("Kala ☺"));
        Phrases(*f.game).add();
        QVERIFY(f.game->state.puhe.isEmpty());
        QCOMPARE(f.dialogs.messages.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPhrases)
#include "tst_phrases.moc"
