// The settings panel: hidden names, sound, fish limit, music and speed.
#include "hub/About.h"
#include "hub/Hub.h"
#include "hub/Settings.h"
#include "support/Fakes.h"
#include "support/FileSizeLimit.h"
#include "support/Obstacles.h"
#include "support/NoPermissionOverride.h"

#include <QDir>
#include <QTest>
#include <optional>

namespace {
// Types the name one letter at a time, as the name box reports it.
void typeLetters(Game &g, const QString &name)
{
    // For "Kuppiloi" this calls setName eight times, with "K", "Ku" and so on up to the whole
    // name, so each prefix is also checked against the hidden names before the full name arrives.
    for (int i = 1; i <= name.size(); ++i)
        Settings(g).setName(name.left(i));
}
} // namespace

// Each slot builds its own GameFixture, so no state carries over between cases. Settings is
// constructed over the fixture's game for each action, and every result is read back from
// game->state or from the fake dialogs and launcher.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the state after the name is typed letter by letter. The plain rows show a
    // fresh game at 500 mk with raja, the shop panel and the bat lure all off and no message.
    void hiddenNamesNow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("raha");
        QTest::addColumn<bool>("rajaEnabled");
        QTest::addColumn<bool>("shopShown");
        QTest::addColumn<bool>("batLure");
        QTest::addColumn<QStringList>("messages");
        // Vorsuhan enables raja and also shows the shop with both hidden items on sale, while
        // Pontelo enables raja only.
        QTest::newRow("Vorsuhan") << "Vorsuhan" << 500.0 << true << true << false << QStringList();
        QTest::newRow("Pontelo") << "Pontelo" << 500.0 << true << false << false << QStringList();
        // Both Kuppiloi and Hirvelä raise the money from 500 to 10000.
        QTest::newRow("Kuppiloi") << "Kuppiloi" << 10000.0 << false << false << false << QStringList();
        QTest::newRow("Hirvelä") << "Hirvelä" << 10000.0 << false << false << false << QStringList();
        // These two rows show that matching needs the exact case and the whole text: a lower-case
        // name, or the name inside a longer one, changes nothing.
        QTest::newRow("lower case") << "kuppiloi" << 500.0 << false << false << false << QStringList();
        QTest::newRow("inside a longer name") << "Kapteeni Kuppiloi" << 500.0 << false << false << false << QStringList();
        // Two names share each message. Because the whole message list is compared, a name that
        // announced twice would fail its row.
        const QStringList smoke{"Ikuiset nortit valittuna, Savurenkaat on aina savurenkaat"};
        QTest::newRow("Savurenkaat") << "Savurenkaat" << 500.0 << false << false << false << smoke;
        QTest::newRow("Tuhkakuppia") << "Tuhkakuppia" << 500.0 << false << false << false << smoke;
        QTest::newRow("Lumpeiko") << "Lumpeiko" << 500.0 << false << false << false
                                  << QStringList{"Ja niin hän kävelee nokian kumisaappailla vetten päällä"};
        const QStringList strong{"Heitto ja kelaus vahvistettu Jaloviinan voimalla"};
        QTest::newRow("Valkovaha") << "Valkovaha" << 500.0 << false << false << false << strong;
        QTest::newRow("Rautasuli") << "Rautasuli" << 500.0 << false << false << false << strong;
        QTest::newRow("Siipiveikko") << "Siipiveikko" << 500.0 << false << false << true
                                     << QStringList{"Lepakko uistin valittuna"};
        // Leikkisä changes nothing at once. Its effect is read later through Settings::playful, as
        // namesTestedLater and playfulNameAddsPointsOnTables show.
        QTest::newRow("Leikkisä") << "Leikkisä" << 500.0 << false << false << false << QStringList();
    }
    // Typing the name letter by letter also proves that no prefix triggers an effect and that the
    // full name fires exactly once, since messages must equal the row's list.
    void hiddenNamesNow()
    {
        QFETCH(QString, name);
        QFETCH(double, raha);
        QFETCH(bool, rajaEnabled);
        QFETCH(bool, shopShown);
        QFETCH(bool, batLure);
        QFETCH(QStringList, messages);
        GameFixture f;
        typeLetters(*f.game, name);
        const GameState &s = f.game->state;
        QCOMPARE(s.nimi, name);
        QCOMPARE(s.raha, raha);
        QCOMPARE(s.rajaEnabled, rajaEnabled);
        // The shopShown column stands for three things at once: the shop panel and the sale flags
        // of both Kingfisher and Catchafish.
        QCOMPARE(s.shown(HubPanel::Shop), shopShown);
        QCOMPARE(s.sale(Item::Kingfisher), shopShown);
        QCOMPARE(s.sale(Item::Catchafish), shopShown);
        QCOMPARE(s.trolling.batLure, batLure);
        QCOMPARE(f.dialogs.messages, messages);
    }

    // After "Kuppilo" the money is still 500, and only the eighth letter grants 10000. Money is
    // then set to 3 and the same text is set again, which leaves it at 3, so the grant fires on a
    // change of text and not on every call.
    void moneyComesWithTheLastLetterOnly()
    {
        GameFixture f;
        typeLetters(*f.game, QStringLiteral("Kuppilo"));
        QCOMPARE(f.game->state.raha, 500.0);
        Settings(*f.game).setName(QStringLiteral("Kuppiloi"));
        QCOMPARE(f.game->state.raha, 10000.0);
        // Setting the same text again is no change.
        f.game->state.raha = 3;
        Settings(*f.game).setName(QStringLiteral("Kuppiloi"));
        QCOMPARE(f.game->state.raha, 3.0);
    }

    // The bat lure is announced before it is put on; the figure is changed before it is announced.
    void messageBeforeOrAfterTheChange_data()
    {
        // The changedAtMessage column tells whether the effect was already in place when the
        // single message was shown: false for the bat lure, true for the four size names.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("changedAtMessage");
        QTest::newRow("Siipiveikko") << "Siipiveikko" << false;
        QTest::newRow("Jättilä") << "Jättilä" << true;
        QTest::newRow("Mahtavuus") << "Mahtavuus" << true;
        QTest::newRow("Nappulasi") << "Nappulasi" << true;
        QTest::newRow("Tenavasti") << "Tenavasti" << true;
    }
    // The test builds its own Game over the fixture's folder, launcher and random source, but with
    // a Watch for dialogs. The watch's message hook then sees the state at the moment each message
    // is shown.
    void messageBeforeOrAfterTheChange()
    {
        QFETCH(QString, name);
        QFETCH(bool, changedAtMessage);
        GameFixture f;
        // Watch overrides message to record a flag before passing the text on to FakeDialogs, so
        // the base list of messages still fills as usual.
        struct Watch : FakeDialogs
        {
            // Watch is constructed before the Game it watches, so this pointer can only be set
            // once g exists.
            const GameState *s = nullptr;
            QList<bool> changed; // at each message: bat lure on, or figure no longer at its first size
            void message(const Say &text) override
            {
                // The flag is true when either change is already visible: the bat lure is on, or
                // the figure's scale has left its starting 1.0.
                changed << (s->trolling.batLure || s->trolling.figureScale != 1.0);
                FakeDialogs::message(text);
            }
        } dialogs;
        // f.game is not used in this test. All calls go through g, so that the Watch receives the
        // messages.
        Game g(f.dir.path(), dialogs, f.launcher, f.rnd);
        dialogs.s = &g.state;
        Settings(g).setName(name);
        // Exactly one message must arrive, and the flag recorded at that moment must match the
        // row.
        QCOMPARE(dialogs.changed, QList<bool>{changedAtMessage});
        // Whichever order the steps came in, by the time setName returns the change is in place.
        QVERIFY(g.state.trolling.batLure || g.state.trolling.figureScale != 1.0);
    }

    // Each enlarging name multiplies the scale by 1.4 and moves the offset by (-300, -450). Each
    // shrinking name multiplies it by 0.6 and moves the offset by (300, 470). For example,
    // "Jättilä" twice gives 1.4 × 1.4 = 1.96 and (-600, -900).
    void figureNames_data()
    {
        QTest::addColumn<QStringList>("names"); // each typed after "x"
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("messages"); // a name that changes nothing promises nothing
        QTest::newRow("Jättilä") << QStringList{"Jättilä"} << 1.4 << -300 << -450 << 1;
        QTest::newRow("Mahtavuus") << QStringList{"Mahtavuus"} << 1.4 << -300 << -450 << 1;
        QTest::newRow("Jättilä twice") << QStringList{"Jättilä", "Jättilä"} << 1.96 << -600 << -900 << 2;
        // A third enlarging name leaves 1.96 and (-600, -900) as they were, and it sends no third
        // message.
        QTest::newRow("third time held at the largest")
            << QStringList{"Jättilä", "Mahtavuus", "Jättilä"} << 1.96 << -600 << -900 << 2;
        QTest::newRow("Nappulasi") << QStringList{"Nappulasi"} << 0.6 << 300 << 470 << 1;
        QTest::newRow("Tenavasti twice") << QStringList{"Tenavasti", "Tenavasti"} << 0.36 << 600 << 940 << 2;
        QTest::newRow("third time held at the smallest")
            << QStringList{"Tenavasti", "Nappulasi", "Tenavasti"} << 0.36 << 600 << 940 << 2;
        // An enlarging name and then a shrinking one give 1.4 × 0.6 = 0.84, dx -300 + 300 = 0 and
        // dy -450 + 470 = 20.
        QTest::newRow("big then small") << QStringList{"Jättilä", "Nappulasi"} << 0.84 << 0 << 20 << 2;
    }
    // Each name is preceded by "x", because setting the same text twice is no change. Without it,
    // the second "Jättilä" would not count.
    void figureNames()
    {
        QFETCH(QStringList, names);
        QFETCH(double, scale);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, messages);
        GameFixture f;
        for (const QString &name : names) {
            Settings(*f.game).setName(QStringLiteral("x"));
            Settings(*f.game).setName(name);
        }
        const TrollingState &t = f.game->state.trolling;
        // The scale is a product of doubles such as 1.4 × 1.4, so it is compared within a
        // tolerance instead of exactly.
        QVERIFY(qAbs(t.figureScale - scale) < 1e-9);
        QCOMPARE(t.figureOffsetX, dx);
        QCOMPARE(t.figureOffsetY, dy);
        QCOMPARE(f.dialogs.messages.size(), messages);
    }

    // The four flags follow whichever name is current. Each hidden name turns on only its own flag
    // and turns off the one before it.
    void namesTestedLater()
    {
        GameFixture f;
        Settings st(*f.game);
        const auto flags = [&] {
            return QList<bool>{st.eternalCigarettes(), st.walksOnWater(), st.strongArms(), st.playful()};
        };
        // With no name typed yet, all four flags are off.
        QCOMPARE(flags(), (QList<bool>{false, false, false, false}));
        st.setName(QStringLiteral("Tuhkakuppia"));
        QCOMPARE(flags(), (QList<bool>{true, false, false, false}));
        st.setName(QStringLiteral("Lumpeiko"));
        QCOMPARE(flags(), (QList<bool>{false, true, false, false}));
        st.setName(QStringLiteral("Rautasuli"));
        QCOMPARE(flags(), (QList<bool>{false, false, true, false}));
        st.setName(QStringLiteral("Leikkisä"));
        QCOMPARE(flags(), (QList<bool>{false, false, false, true}));
        // "now" effects stay when the name changes again.
        st.setName(QStringLiteral("Siipiveikko"));
        // "Kuhamo" is no hidden name, so every flag drops back to false. The bat lure that
        // "Siipiveikko" put on stays on, because it was written into the state once and is not
        // derived from the name.
        st.setName(QStringLiteral("Kuhamo"));
        QVERIFY(f.game->state.trolling.batLure);
        QCOMPARE(flags(), (QList<bool>{false, false, false, false}));
    }

    // With Leikkisä as the name, pressing the tables sets pisteet to 100 in a fresh game.
    void playfulNameAddsPointsOnTables()
    {
        GameFixture f;
        Settings(*f.game).setName(QStringLiteral("Leikkisä"));
        Hub(*f.game).pressTables();
        QCOMPARE(f.game->state.pisteet, 100.0);
    }

    // aanet starts off in a fresh game. Two toggles turn it on and then off again, and each shows
    // the same warning, which makes two identical messages.
    void soundWarnsBothWays()
    {
        GameFixture f;
        Settings(*f.game).toggleSound();
        QVERIFY(f.game->state.aanet);
        Settings(*f.game).toggleSound();
        QVERIFY(!f.game->state.aanet);
        QCOMPARE(f.dialogs.messages, QStringList(2, Settings::kSoundWarning));
        // It names the game's own programs: the game and its sound player.
        QVERIFY(Settings::kSoundWarning.contains(QStringLiteral("mk-ohjelma")));
        QVERIFY(Settings::kSoundWarning.contains(QStringLiteral("kuhamo"), Qt::CaseInsensitive));
        // The warning must not name files by their extensions.
        QVERIFY(!Settings::kSoundWarning.contains(QStringLiteral(".exe"), Qt::CaseInsensitive));
        QVERIFY(!Settings::kSoundWarning.contains(QStringLiteral(".bas"), Qt::CaseInsensitive));
    }

    // The first toggle comes before raja is enabled and leaves rajaValue at 1. Once Pontelo has
    // enabled the limit, each toggle flips the value between 0 and 1.
    void limitOnlyWhileEnabled()
    {
        GameFixture f;
        Settings(*f.game).toggleLimit();
        QCOMPARE(f.game->state.rajaValue, 1);
        Settings(*f.game).setName(QStringLiteral("Pontelo"));
        Settings(*f.game).toggleLimit();
        QCOMPARE(f.game->state.rajaValue, 0);
        Settings(*f.game).toggleLimit();
        QCOMPARE(f.game->state.rajaValue, 1);
    }

    // The caption starts at "Musiikki Päälle". The first press launches the Blues.it command and
    // the caption changes; the second press sends "mk 1" and the caption changes back. Exactly
    // these two commands are run.
    void musicButtonBothWays()
    {
        GameFixture f;
        QCOMPARE(Hub(*f.game).musicCaption(), QStringLiteral("Musiikki Päälle"));
        Settings(*f.game).pressMusic();
        QCOMPARE(Hub(*f.game).musicCaption(), QStringLiteral("Musiikki Pois"));
        Settings(*f.game).pressMusic();
        QCOMPARE(Hub(*f.game).musicCaption(), QStringLiteral("Musiikki Päälle"));
        QCOMPARE(f.launcher.commands, (QStringList{"mk Blues.it -1 -1 -1 -100", "mk 1"}));
    }

    // The written file has two lines ending in CRLF: the on/off flag padded with spaces, then
    // Blues.it. The restart's caption and its launched music follow the flag that was written.
    void musicChoiceKeptForTheNextStart_data()
    {
        QTest::addColumn<QString>("fileName");   // the player's file, in whatever case
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");   // the settings tool's own format
        QTest::addColumn<QString>("caption");    // the hub's button after a restart
        QTest::addColumn<QStringList>("music");  // what the restart plays
        const QStringList blues{QStringLiteral("mk Blues.it -1 -1 -1 -100")};
        QTest::newRow("on, switched off") << "Sound.dat" << QByteArray(" 1 \r\nBlues.it\r\n")
                                          << QByteArray(" 0 \r\nBlues.it\r\n") << "Musiikki Päälle" << QStringList();
        QTest::newRow("off, switched on") << "Sound.dat" << QByteArray(" 0 \r\nBlues.it\r\n")
                                          << QByteArray(" 1 \r\nBlues.it\r\n") << "Musiikki Pois" << blues;
        // With no file at all, startUp treats music as off, so the press turns it on and a new
        // Sound.dat is created.
        QTest::newRow("no file yet") << "" << QByteArray()
                                     << QByteArray(" 1 \r\nBlues.it\r\n") << "Musiikki Pois" << blues;
        // A lower-case name is kept as it stands. A bare "1" with LF endings still reads as on,
        // and the press rewrites the file in the padded CRLF form with Blues.it on the second
        // line.
        QTest::newRow("lower-case name, odd second line") << "sound.dat" << QByteArray("1\nKalassa.it\n")
                                          << QByteArray(" 0 \r\nBlues.it\r\n") << "Musiikki Päälle" << QStringList();
    }
    // startUp must read the file before pressMusic, because the press switches whatever state was
    // read from it.
    void musicChoiceKeptForTheNextStart()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        GameFixture f;
        if (!fileName.isEmpty())
            f.writeFile(fileName, before);
        Hub(*f.game).startUp();
        Settings(*f.game).pressMusic();
        // When no file existed beforehand, the one written is named Sound.dat.
        const QString written = fileName.isEmpty() ? QStringLiteral("Sound.dat") : fileName;
        QCOMPARE(f.readFile(written), after);
        // Only that one file may be left in the folder: no temporary file and no second copy under
        // another case.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{written});
        // A choice that is kept shows no message.
        QVERIFY(f.dialogs.messages.isEmpty());

        // The next start over the same folder.
        FakeDialogs dialogs;
        FakeLauncher launcher;
        FakeRnd rnd;
        // A second Game with fresh fakes over the same folder stands in for the next start. Its
        // caption and launched commands are checked against the row's columns.
        Game again(f.dir.path(), dialogs, launcher, rnd);
        Hub(again).startUp();
        QTEST(Hub(again).musicCaption(), "caption");
        QTEST(launcher.commands, "music");
    }

    // The music plays all the same whenever its choice cannot be kept; the player learns that the
    // next start will not know it, and whatever stands under the name stays as it was.
    void musicChoiceThatCannotBeKept_data()
    {
        // The kind column picks what is placed at Sound.dat, and message is the one text the
        // player must see.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // kMusicLeftAlone has a placeholder that takes the reason TextFile gives for the read
        // error. A folder and a pipe share NotAFile, a large file gets TooBig, and an unreadable
        // one gets Failed.
        const QString leftAlone = Settings::kMusicLeftAlone;
        QTest::newRow("a folder") << "folder" << leftAlone.arg(TextFile::leftAloneReason(TextFile::ReadError::NotAFile));
        QTest::newRow("a pipe") << "fifo" << leftAlone.arg(TextFile::leftAloneReason(TextFile::ReadError::NotAFile));
        // Link kinds leave the message empty, and the test then only asks that the text contains
        // "linkki".
        QTest::newRow("a link loop") << "loop" << QString();
        QTest::newRow("a link to a device") << "device" << QString();
        QTest::newRow("over a megabyte") << "big" << leftAlone.arg(TextFile::leftAloneReason(TextFile::ReadError::TooBig));
        QTest::newRow("no permission") << "unreadable" << leftAlone.arg(TextFile::leftAloneReason(TextFile::ReadError::Failed));
        QTest::newRow("a link to the player's file") << "link" << QString();
        // The full-disk row is the only one that expects kMusicNotKept.
        QTest::newRow("a full disk") << "full" << QString(Settings::kMusicNotKept);
    }
    void musicChoiceThatCannotBeKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        GameFixture f;
        const QString path = f.dir.filePath(QStringLiteral("Sound.dat"));
        // Sound.dat becomes a symbolic link to victim.rc, so the test can later prove that the
        // linked file's content survived the press.
        if (kind == QLatin1String("link")) {
            f.writeFile(QStringLiteral("victim.rc"), "oma\n");
            QVERIFY(QFile::link(QStringLiteral("victim.rc"), path));
        } else if (kind == QLatin1String("full")) {
            // For "full", an ordinary readable file is placed at the path. It is the size limit
            // installed below that makes the rewrite fail.
            f.writeFile(QStringLiteral("Sound.dat"), " 0 \r\nBlues.it\r\n");
        } else {
            // Obstacles::put places the obstacle of the named kind at the path, with the usual
            // two-line content.
            QVERIFY(Obstacles::put(path, kind, " 0 \r\nBlues.it\r\n", QByteArray()));
        }
        // A fingerprint of the path is taken before the press, so the test can compare it
        // afterwards and prove that the entry is unchanged.
        const QByteArray before = Obstacles::fingerprint(path);
        {
            // The permission override and the optional size limit live only in this block, so
            // their effect ends at the closing brace, before any check reads files.
            NoPermissionOverride asAPlayer;
            // The limit is held in an optional, so it is installed only for the full-disk row.
            std::optional<FileSizeLimit> full;
            if (kind == QLatin1String("full"))
                full.emplace(4);
            Settings(*f.game).pressMusic();
        }
        // Even though the choice could not be kept, the music still switches on and its command
        // runs.
        QCOMPARE(Hub(*f.game).musicCaption(), QStringLiteral("Musiikki Pois"));
        QCOMPARE(f.launcher.commands, QStringList{"mk Blues.it -1 -1 -1 -100"});
        QCOMPARE(Obstacles::fingerprint(path), before);
        if (kind == QLatin1String("link"))
            QCOMPARE(f.readFile(QStringLiteral("victim.rc")), QByteArray("oma\n"));
        // Exactly one message reports the failure.
        QCOMPARE(f.dialogs.messages.size(), 1);
        if (message.isEmpty()) // a link of any kind
            QVERIFY2(f.dialogs.messages[0].contains(QStringLiteral("linkki")), qPrintable(f.dialogs.messages[0]));
        else
            QCOMPARE(f.dialogs.messages[0], message);
        // No entry containing "kuhamo-tmp" may remain, and the listing includes hidden and system
        // entries so that none can slip past the check.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("kuhamo-tmp")),
                 QStringList());
        // Removes the obstacle that was placed at the path.
        Obstacles::remove(path);
    }

    // Lines after the two of the choice are no part of it, and stay.
    void musicChoiceKeepsLinesItDoesNotUse()
    {
        // The third line is passed through unchanged except that it, too, is rewritten with a CRLF
        // ending, as the expected bytes show.
        GameFixture f;
        f.writeFile(QStringLiteral("Sound.dat"), "1\nKalassa.it\n# oma huomio\n");
        Hub(*f.game).startUp();
        Settings(*f.game).pressMusic();
        QCOMPARE(f.readFile(QStringLiteral("Sound.dat")), QByteArray(" 0 \r\nBlues.it\r\n# oma huomio\r\n"));
    }

    // Each speed from 0 to 4 is stored in hidas and has its own name. A value above the range,
    // such as 9, is stored as 4.
    void speedNames()
    {
        GameFixture f;
        const QStringList names{"Etana", "Hidas", "Normaali", "Nopea", "Turbo!"};
        for (int v = 0; v <= 4; ++v) {
            Settings(*f.game).setSpeed(v);
            QCOMPARE(f.game->state.hidas, v);
            QCOMPARE(Settings::speedName(v), names[v]);
        }
        Settings(*f.game).setSpeed(9);
        QCOMPARE(f.game->state.hidas, 4);
    }

    // showInfo shows the credits as a single message. openPhrases opens the phrases panel and
    // loads Sanat.dat, and only the "Moi" line ends up in puhe.
    void infoAndPhraseEditor()
    {
        GameFixture f;
        Settings(*f.game).showInfo();
        QCOMPARE(f.dialogs.messages, QStringList{About::kCredits});
        f.writeFile(QStringLiteral("Sanat.dat"), " 1 \r\nMoi\r\n");
        Settings(*f.game).openPhrases();
        QVERIFY(f.game->state.shown(HubPanel::Phrases));
        QCOMPARE(f.game->state.puhe, QStringList{"Moi"});
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
