// The speech-bubble phrases: "Sanat.dat" and the editor's buttons.
#include "hub/Phrases.h"
#include "support/Fakes.h"

#include <QTest>

class TestPhrases : public QObject
{
    Q_OBJECT

private slots:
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
        f.game->state.puhe = QStringList{"vanha"};
        Phrases(*f.game).load();
        QCOMPARE(f.game->state.puhe, puhe);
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
        p.add(); // twice is twice
        p.setWord(QStringLiteral("Enterillä"));
        p.enter();
        p.close();
        QVERIFY(!f.game->state.shown(HubPanel::Phrases));
        QCOMPARE(f.readFile(QStringLiteral("Sanat.dat")), QByteArray(" 3 \r\n\xc4h\r\n\xc4h\r\nEnterill\xe4\r\n"));
        QCOMPARE(ed.sana, QStringLiteral("Enterillä"));
    }

    void closingAnEmptyListWritesTheCountOnly()
    {
        GameFixture f;
        Phrases(*f.game).open();
        Phrases(*f.game).close();
        QCOMPARE(f.readFile(QStringLiteral("Sanat.dat")), QByteArray(" 0 \r\n"));
    }

    void emptyWord()
    {
        GameFixture f;
        Phrases p(*f.game);
        p.add();
        QCOMPARE(f.dialogs.messages, QStringList{"Kirjoita ensin sana"});
        p.enter(); // no message from Enter
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.game->state.puhe.isEmpty());
    }

    void inputHoldsTwentyFiveCharacters()
    {
        GameFixture f;
        Phrases(*f.game).setWord(QString(30, QLatin1Char('a')));
        QCOMPARE(f.game->state.phraseEditor.sana.size(), 25);
    }

    void pickAndRemove()
    {
        GameFixture f;
        Phrases p(*f.game);
        const PhraseEditorState &ed = f.game->state.phraseEditor;
        f.game->state.puhe = QStringList{"a", "b", "c"};
        p.setWord(QStringLiteral("x"));
        p.remove(); // nothing selected: only empties the box
        QCOMPARE(f.game->state.puhe, (QStringList{"a", "b", "c"}));
        QCOMPARE(ed.sana, QString());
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
        Phrases(*f.game).setWord(QStringLiteral("Kala ☺"));
        Phrases(*f.game).add();
        QVERIFY(f.game->state.puhe.isEmpty());
        QCOMPARE(f.dialogs.messages.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPhrases)
#include "tst_phrases.moc"
