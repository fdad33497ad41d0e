// The hub: start-up, the game folder, the main buttons' panels, quitting and the watch.
#include "core/Ladders.h"
#include "gear/Shop.h"
#include "hub/Records.h"
#include "hub/About.h"
#include "hub/Hub.h"
#include "hub/SaveGames.h"
#include "common/GameFolder.h"
#include "common/TextFile.h"
#include "core/Rosters.h"
#include "support/Fakes.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using Shown = QList<HubPanel>;

class TestHub : public QObject
{
    Q_OBJECT

private slots:
    // Every text that names the version names the same one, a real number after its "v": a build
    // that lost the project's version would show "Kuhamo v" with nothing after it.
    void versionTextsNameOneVersion()
    {
        // The version must be "v" followed by at least two dot-separated numbers: "v1.2" matches,
        // while "v1" or a bare "v" do not.
        const QString version = About::kVersion;
        QVERIFY2(QRegularExpression(QStringLiteral("^v[0-9]+(\\.[0-9]+)+$")).match(version).hasMatch(),
                 qPrintable(version));
        QCOMPARE(About::kTitle, QStringLiteral("Kuhamo ") + version + QStringLiteral(" – kalastuspeli. Tehneet Kuhamon kalakaverit"));
        QCOMPARE(About::title().finnish(), About::kTitle);
        const QString credits = QStringLiteral("Kuhamo ") + version + QStringLiteral("\n\n");
        QVERIFY2(About::kCredits.startsWith(credits), qPrintable(About::kCredits));
        QVERIFY(About::kCredits.endsWith(QStringLiteral("\n\nKiitos pelaamisesta ja kireitä siimoja!")));
        // The credits name the version exactly once, at their very start.
        QCOMPARE(About::kCredits.count(QStringLiteral("Kuhamo v")), 1);
    }

    void freshGame()
    {
        GameFixture f;
        const GameState &s = f.game->state;
        // A fresh game has 500 mk, its default name, no reel power, a narrow empty box, a limit of
        // 1 switched off, sounds off and speed 2. Of the three items checked, only Pilkki is on
        // sale.
        QCOMPARE(s.raha, 500.0);
        QCOMPARE(s.nimi, QStringLiteral("Kuhamo"));
        QCOMPARE(s.vir, 0);
        QCOMPARE(s.siima1Tag, 0);
        QVERIFY(!s.box.wide);
        for (const Holder &h : s.box.contents)
            QVERIFY(!h);
        QCOMPARE(s.rajaValue, 1);
        QVERIFY(!s.rajaEnabled);
        QVERIFY(!s.aanet);
        QCOMPARE(s.hidas, 2);
        QVERIFY(!s.sale(Item::Kingfisher));
        QVERIFY(!s.sale(Item::Catchafish));
        QVERIFY(s.sale(Item::Pilkki));
    }

    // Sound.dat's first line decides the music. A 1, with or without blanks and with CRLF or LF
    // endings, plays the file named on the second line. A 0, a 2, a missing, empty or unreadable
    // file all leave the music off, with the caption offering to switch it on.
    void startUpMusic_data()
    {
        QTest::addColumn<QByteArray>("soundDat");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("caption");
        const QStringList blues{QStringLiteral("mk Blues.it -1 -1 -1 -100")};
        // The launch command is "mk", the second line's file name, then the four fixed arguments
        // shown.
        QTest::newRow("1") << QByteArray(" 1 \r\nBlues.it\r\n") << true << blues << "Musiikki Pois";
        QTest::newRow("1 without blanks, LF") << QByteArray("1\nBlues.it\n") << true << blues << "Musiikki Pois";
        QTest::newRow("0") << QByteArray(" 0 \r\nBlues.it\r\n") << true << QStringList() << "Musiikki Päälle";
        QTest::newRow("missing") << QByteArray() << false << QStringList() << "Musiikki Päälle";
        QTest::newRow("empty") << QByteArray() << true << QStringList() << "Musiikki Päälle";
        QTest::newRow("garbage") << QByteArray("\xff\x01kissa\r\n") << true << QStringList() << "Musiikki Päälle";
        QTest::newRow("2") << QByteArray(" 2 \r\n") << true << QStringList() << "Musiikki Päälle";
    }
    void startUpMusic()
    {
        QFETCH(QByteArray, soundDat);
        QFETCH(bool, present);
        QFETCH(QStringList, commands);
        QFETCH(QString, caption);
        GameFixture f;
        // "missing" writes nothing, while "empty" writes a zero-byte file, so these two rows tell
        // an absent file from an empty one.
        if (present)
            f.writeFile(QStringLiteral("Sound.dat"), soundDat);
        Hub(*f.game).startUp();
        QCOMPARE(f.launcher.commands, commands);
        QCOMPARE(Hub(*f.game).musicCaption(), caption);
        QVERIFY(f.game->state.hubVisible);
        // No row may raise a message at start-up, not even the garbage file.
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void startUpSetsSeriesRostersAndRecords()
    {
        GameFixture f;
        // A tier of 5 and a wide box are set before start-up so the check can see start-up put
        // them back: the tier named "Kylä Sarja" and a narrow box.
        f.game->state.sarjaTier = 5;
        f.game->state.box.wide = true;
        // The lines are 18 weights, 18 holders, then a weight and holder and two more lines for
        // the other record. Decimal commas are read as points: "1,5" gives 1.5 and "20,25" gives
        // 20.25. The lowercase file name is still found at start-up.
        QVERIFY(TextFile::write(f.path(QStringLiteral("enkat.dat")),
                                QStringList(18, QStringLiteral("1,5")) + QStringList(18, QStringLiteral("Pekka"))
                                    + QStringList{"20,25", "Liisa", "3", "Olli"}));
        Hub(*f.game).startUp();
        const GameState &s = f.game->state;
        QCOMPARE(Ladders::trollingName(s.sarjaTier), QStringLiteral("Kylä Sarja"));
        QVERIFY(!s.box.wide);
        QCOMPARE(s.n, Rosters::village());
        QCOMPARE(s.d, Rosters::spearLocal());
        QCOMPARE(s.records.weight[7], 1.5);
        QCOMPARE(s.records.holder[17], QStringLiteral("Pekka"));
        QCOMPARE(s.records.uistimella, 20.25);
        QCOMPARE(s.records.atraimellan, QStringLiteral("Olli"));
    }

    void rostersHaveTenDistinctNames()
    {
        // Both rosters need ten distinct, non-blank names, and each village name must be exactly
        // two words split by a single space.
        for (const Roster &r : {Rosters::village(), Rosters::spearLocal()}) {
            QSet<QString> names;
            for (const QString &n : r) {
                QVERIFY(!n.trimmed().isEmpty());
                names.insert(n);
            }
            QCOMPARE(names.size(), 10);
        }
        for (const QString &n : Rosters::village())
            QVERIFY2(n.split(QLatin1Char(' ')).size() == 2, qPrintable(n)); // first name and surname
    }

    void recordsFileMissingOrShort()
    {
        const RecordTable shipped = Records::shipped();
        QVERIFY(shipped.weight[0] > 0); // the shipped table is real, not zeros

        GameFixture missing;
        // With no records file at all, start-up leaves the whole shipped table in place.
        Hub(*missing.game).startUp();
        QCOMPARE(missing.game->state.records.weight, shipped.weight);
        QCOMPARE(missing.game->state.records.holder, shipped.holder);

        GameFixture shortFile;
        shortFile.writeFile(QStringLiteral("Enkat.dat"), "9,5\r\nkala\r\n");
        Hub(*shortFile.game).startUp();
        const RecordTable &r = shortFile.game->state.records;
        // 9,5 has no holder in the file: the shipped record stays whole, never 9,5 beside the
        // shipped holder's name. "kala" is no weight: the shipped one stays.
        QCOMPARE(r.weight[0], shipped.weight[0]);
        // Slots 1 and 2, which the file does not reach, also keep their shipped weights.
        QCOMPARE(r.weight[1], shipped.weight[1]);
        QCOMPARE(r.weight[2], shipped.weight[2]);
        QCOMPARE(r.holder[0], shipped.holder[0]);
        QCOMPARE(r.atraimellan, shipped.atraimellan);
    }

    void gameFolderGetsDefaultsOnce()
    {
        // The folder is a not-yet-existing subfolder of the temporary directory, so prepare must
        // create it and write each default file.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("kuhamo"));
        QVERIFY(TextFile::write(dir.filePath(QStringLiteral("x")), {})); // the parent exists
        QVERIFY(GameFolder::prepare(folder));
        // The default Sound.dat holds " 1 " and "Blues.it", so a new folder starts with music
        // playing.
        QCOMPARE(TextFile::read(folder + QStringLiteral("/Sound.dat")).value(),
                 (QStringList{" 1 ", "Blues.it"}));
        const QStringList phrases = TextFile::read(folder + QStringLiteral("/Sanat.dat")).value();
        // Sanat.dat's first line is the count of the phrases that follow. There must be more than
        // 15 of them, each at most 25 characters.
        QCOMPARE(TextFile::parseNumberLine(phrases.first()).value(), phrases.size() - 1);
        QVERIFY(phrases.size() > 15);
        for (const QString &p : phrases.mid(1))
            QVERIFY2(p.size() <= 25, qPrintable(p));
        // The default Enkat.dat has 40 lines, the same layout as the start-up case: 18 weights, 18
        // holders and 4 more lines.
        QCOMPARE(TextFile::read(folder + QStringLiteral("/Enkat.dat"))->size(), 40);

        // A player's own file, in whatever case, is never replaced.
        QFile::remove(folder + QStringLiteral("/Sound.dat"));
        QVERIFY(TextFile::write(folder + QStringLiteral("/sound.dat"), {" 0 ", "Blues.it"}));
        QVERIFY(TextFile::write(folder + QStringLiteral("/Enkat.dat"), {"oma"}));
        // On the second run, a lowercase sound.dat blocks a new Sound.dat, and the one-line
        // Enkat.dat is not replaced by the defaults.
        QVERIFY(GameFolder::prepare(folder));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/Sound.dat")));
        QCOMPARE(TextFile::read(folder + QStringLiteral("/Enkat.dat")).value(), QStringList{"oma"});
    }

    void mainButtons_data()
    {
        QTest::addColumn<Shown>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Shown>("after");
        QTest::addColumn<bool>("tackleBox");
        // Each Shown list is written in HubPanel order, because mainButtons collects the open
        // panels by index.
        const Shown all{HubPanel::Phrases, HubPanel::Settings, HubPanel::Shop, HubPanel::Records, HubPanel::Tables};
        // The shop opens its panel and the tackle box, hides settings and keeps the others. Tables
        // toggles itself and hides the shop; settings hides the shop and tables; records only adds
        // itself. Pois closes the shop and sulje closes settings.
        QTest::newRow("Kauppa from nothing") << Shown{} << "shop" << Shown{HubPanel::Shop} << true;
        QTest::newRow("Kauppa hides settings only")
            << all << "shop" << Shown{HubPanel::Phrases, HubPanel::Shop, HubPanel::Records, HubPanel::Tables} << true;
        QTest::newRow("Kauppa keeps the tables") << Shown{HubPanel::Tables} << "shop"
                                                 << Shown{HubPanel::Shop, HubPanel::Tables} << true;
        QTest::newRow("Taulukko opens and hides shop") << Shown{HubPanel::Shop} << "tables" << Shown{HubPanel::Tables} << false;
        QTest::newRow("Taulukko again closes") << Shown{HubPanel::Tables, HubPanel::Records} << "tables"
                                               << Shown{HubPanel::Records} << false;
        QTest::newRow("Säädöt hides shop and tables")
            << all << "settings" << Shown{HubPanel::Phrases, HubPanel::Settings, HubPanel::Records} << false;
        QTest::newRow("Ennätykset") << Shown{HubPanel::Shop} << "records" << Shown{HubPanel::Shop, HubPanel::Records} << false;
        QTest::newRow("Pois") << all << "pois" << Shown{HubPanel::Phrases, HubPanel::Settings, HubPanel::Records, HubPanel::Tables} << false;
        QTest::newRow("Sulje") << all << "sulje" << Shown{HubPanel::Phrases, HubPanel::Shop, HubPanel::Records, HubPanel::Tables} << false;
    }
    void mainButtons()
    {
        QFETCH(Shown, before);
        QFETCH(QString, button);
        QFETCH(Shown, after);
        QFETCH(bool, tackleBox);
        GameFixture f;
        GameState &s = f.game->state;
        // shown(p) gives a writable flag, so panels can be opened directly before the press.
        for (HubPanel p : before)
            s.shown(p) = true;
        Hub hub(*f.game);
        if (button == QLatin1String("shop")) hub.pressShop();
        else if (button == QLatin1String("tables")) hub.pressTables();
        else if (button == QLatin1String("settings")) hub.pressSettings();
        else if (button == QLatin1String("records")) hub.pressRecords();
        else if (button == QLatin1String("pois")) Shop(*f.game).close();
        else if (button == QLatin1String("sulje")) hub.closeSettings();
        Shown shown;
        // Panels are read back from index 0 up to kPanelCount - 1, which is why every expected
        // list must follow that order.
        for (int i = 0; i < kPanelCount; ++i)
            if (s.panels[size_t(i)])
                shown << HubPanel(i);
        QCOMPARE(shown, after);
        QCOMPARE(s.tackleBoxVisible, tackleBox);
    }

    // Closing the shop also ends the box's emptying mode and hides the tackle box.
    void poisEndsTheEmptyingMode()
    {
        GameFixture f;
        Hub(*f.game).pressShop();
        f.game->state.box.emptying = true;
        Shop(*f.game).close();
        QVERIFY(!f.game->state.box.emptying);
        QVERIFY(!f.game->state.tackleBoxVisible);
    }

    void quit_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Kyllä") << true;
        QTest::newRow("Ei") << false;
    }
    void quit()
    {
        QFETCH(bool, yes);
        GameFixture f;
        // Music is switched on at start-up, and its commands are cleared afterwards, so only the
        // quit's own commands remain to be checked.
        f.writeFile(QStringLiteral("Sound.dat"), " 1 \r\nBlues.it\r\n");
        Hub(*f.game).startUp();
        f.launcher.commands.clear();
        f.dialogs.answers = {yes};
        QCOMPARE(Hub(*f.game).pressQuit(), yes);
        QCOMPARE(f.dialogs.questions,
                 QStringList{QStringLiteral("Lopeta Kuhamo|Pelaaminen ei kiinnosta, oletko varma?")});
        if (yes) {
            // "mk 1" is the command that stops music, as stopMusic shows below. On yes, the
            // credits are the only message.
            QCOMPARE(f.launcher.commands, QStringList{QStringLiteral("mk 1")});
            QCOMPARE(f.dialogs.messages, QStringList{About::kCredits});
            QVERIFY(About::kCredits.contains(QStringLiteral("Nopeus")));
            QVERIFY(About::kCredits.contains(QStringLiteral("300 MHz")));
        } else {
            QVERIFY(f.launcher.commands.isEmpty());
            QVERIFY(f.dialogs.messages.isEmpty());
            // On no, nothing is launched and the caption still reads "Musiikki Pois", so the music
            // is still on.
            QCOMPARE(Hub(*f.game).musicCaption(), QStringLiteral("Musiikki Pois"));
        }
    }

    // Quitting a game that changed since its last save or opening offers a save first: into its
    // own file, or on the settings panel for a game that has none. Unchanged, it quits as ever.
    void quitOffersToSaveAChangedGame_data()
    {
        QTest::addColumn<QString>("origin");   // new, saved or opened as Peli.kuh (or a long name)
        QTest::addColumn<QString>("change");   // none, money, kept (only what the installation keeps)
        QTest::addColumn<bool>("saveFirst");   // the answer to the second question, if asked
        QTest::addColumn<QString>("asked");    // the second question, empty when none
        QTest::addColumn<bool>("quits");
        QTest::addColumn<QString>("written");  // the file written before quitting, or none

        // toPeli is the second question for a game that has its own file, naming that file.
        const QString toPeli = Hub::kSaveFirstTo.arg(QStringLiteral("Peli.kuh"));
        QTest::newRow("new game untouched") << "new" << "none" << true << "" << true << "";
        // "kept" changes only tntTag, which does not count as a change of the game, so no save is
        // offered.
        QTest::newRow("new game, kept values only") << "new" << "kept" << true << "" << true << "";
        QTest::newRow("new game changed, Ei") << "new" << "money" << false << Hub::kSaveFirst << true << "";
        QTest::newRow("new game changed, Kyllä: the save panel") << "new" << "money" << true << Hub::kSaveFirst
                                                                 << false << "";
        QTest::newRow("saved, untouched") << "saved" << "none" << true << "" << true << "";
        QTest::newRow("saved then changed, Kyllä") << "saved" << "money" << true << toPeli << true << "Peli.kuh";
        QTest::newRow("saved then changed, Ei") << "saved" << "money" << false << toPeli << true << "";
        QTest::newRow("opened, untouched") << "opened" << "none" << true << "" << true << "";
        QTest::newRow("opened then changed, Kyllä") << "opened" << "money" << true << toPeli << true << "Peli.kuh";
        // The money name gives 10000 mk as the file opens: that is the game opened, not a change.
        QTest::newRow("opened with a money name, untouched") << "money name" << "none" << true << "" << true << "";
        // A name the save refuses: it says why, and the panel opens for another name.
        QTest::newRow("opened under a long name, Kyllä") << "long" << "money" << true
                                                        << Hub::kSaveFirstTo.arg(QStringLiteral("Kalapeli.kuh"))
                                                        << false << "";
    }
    void quitOffersToSaveAChangedGame()
    {
        QFETCH(QString, origin);
        QFETCH(QString, change);
        QFETCH(bool, saveFirst);
        QFETCH(QString, asked);
        QFETCH(bool, quits);
        QFETCH(QString, written);
        GameFixture f;
        f.writeFile(QStringLiteral("Sound.dat"), " 1 \r\nBlues.it\r\n");
        Hub(*f.game).startUp();
        GameState &s = f.game->state;
        SaveGames saves(*f.game);
        // Only the long origin uses Kalapeli.kuh, whose 12 characters the save refuses.
        const QString file = origin == QLatin1String("long") ? QStringLiteral("Kalapeli.kuh") : QStringLiteral("Peli.kuh");
        if (origin == QLatin1String("saved")) {
            s.savePanel.saveName = file;
            QVERIFY(saves.save());
        } else if (origin != QLatin1String("new")) {
            QStringList lines = saves.toLines();
            lines[0] = QStringLiteral("777");
            if (origin == QLatin1String("money name"))
                lines[1] = QStringLiteral("Kuppiloi");
            f.writeFile(file, *TextFile::encode(lines));
            s.savePanel.saveName = file;
            QVERIFY(saves.open());
        }
        // The file's bytes before any change are kept, so a file that the quit should not touch
        // can be compared byte for byte.
        const QByteArray before = f.readFile(file);
        if (change == QLatin1String("money"))
            s.raha = 321;
        else if (change == QLatin1String("kept"))
            s.tntTag = 3;
        // The name box no longer names the game's file: the offer still saves into it.
        s.savePanel.saveName = QStringLiteral("Muu.kuh");
        f.dialogs.questions.clear();
        f.dialogs.messages.clear();
        f.launcher.commands.clear();
        // The first answer agrees to quit, and the second answers the save offer if it is asked.
        f.dialogs.answers = {true, saveFirst};

        QCOMPARE(Hub(*f.game).pressQuit(), quits);
        QStringList questions{QStringLiteral("Lopeta Kuhamo|Pelaaminen ei kiinnosta, oletko varma?")};
        if (!asked.isEmpty())
            questions << QStringLiteral("Lopeta Kuhamo|") + asked;
        QCOMPARE(f.dialogs.questions, questions);
        // Quitting is recognised by the launch of "mk 1", the command that stops music.
        QCOMPARE(f.launcher.commands.contains(QStringLiteral("mk 1")), quits);
        // Muu.kuh must never appear: the offer saves into the game's own file, not the name box.
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("Muu.kuh"))));
        if (!written.isEmpty()) {
            // A written file must equal the state's current lines. The messages are kSaved, then
            // the credits, and the game no longer counts as changed.
            QCOMPARE(f.readFile(written), *TextFile::encode(saves.toLines()));
            QCOMPARE(f.dialogs.messages, (QStringList{SaveGames::kSaved, About::kCredits}));
            QVERIFY(!saves.changedSinceSaved());
        } else {
            QCOMPARE(f.readFile(file), before);
        }
        // Kyllä without a file to save into leaves the program on the settings panel.
        QCOMPARE(s.shown(HubPanel::Settings), !quits);
        // For the long name, kTooLong is the only message; the credits never come, since the
        // program stays on the settings panel.
        if (origin == QLatin1String("long"))
            QCOMPARE(f.dialogs.messages, QStringList{SaveGames::kTooLong});
        // The game the player goes on with is the one he had.
        QCOMPARE(s.raha, change == QLatin1String("money") ? 321.0 : origin == QLatin1String("money name") ? 10000.0
                         : origin == QLatin1String("new") || origin == QLatin1String("saved") ? 500.0 : 777.0);
    }

    void championMessageOnceThenAfterEachSpearCompetition()
    {
        GameFixture f;
        GameState &s = f.game->state;
        // One trophy alone raises nothing. With both, the champion message comes once, and the
        // next watch returns false.
        s.pokaali1 = true;
        QVERIFY(!Hub(*f.game).watch());
        s.pokaali2 = true;
        QVERIFY(Hub(*f.game).watch());
        QVERIFY(!Hub(*f.game).watch());
        QCOMPARE(f.dialogs.messages, QStringList{Hub::kChampion});

        // A spear competition closes: its screen is hidden, and the message comes once more.
        s.spearVisible = true;
        // CloseSpear hides the spear screen and goes back to Idle. The watch after that shows the
        // message a second time and records ChampionShown.
        s.hubWatch = HubWatch::CloseSpear;
        QVERIFY(Hub(*f.game).watch());
        QVERIFY(!s.spearVisible);
        QCOMPARE(s.hubWatch, HubWatch::Idle);
        QVERIFY(Hub(*f.game).watch());
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(s.hubWatch, HubWatch::ChampionShown);
    }

    // The watch belongs to the rules' path: after the outermost action, before the views are told,
    // once however deeply the actions nest.
    void watchRunsAfterTheActionBeforeTheViews()
    {
        GameFixture f;
        GameState &s = f.game->state;
        // After install, every act ends with the watch. For nested acts the watch runs only at the
        // end of the outermost one, and before changed is emitted.
        Hub::install(*f.game);
        QStringList seen; // what each telling of the views found
        QObject::connect(f.game.get(), &Game::changed, [&] {
            seen << QStringLiteral("spear %1, %2 messages").arg(s.spearVisible).arg(f.dialogs.messages.size());
        });
        s.spearVisible = true;
        f.game->act([&] {
            f.game->act([&] {
                s.pokaali1 = s.pokaali2 = true;
                s.hubWatch = HubWatch::CloseSpear;
            });
            // Back in the outer act, the spear is still visible and no message has come, so the
            // watch did not run when the inner act ended.
            QVERIFY(s.spearVisible);
            QVERIFY(f.dialogs.messages.isEmpty());
            f.dialogs.message(QStringLiteral("saalis"));
        });
        QCOMPARE(f.dialogs.messages, (QStringList{QStringLiteral("saalis"), Hub::kChampion}));
        // changed is emitted once, and by then the spear screen is hidden and both messages have
        // been sent.
        QCOMPARE(seen, QStringList{QStringLiteral("spear 0, 2 messages")});
        QCOMPARE(s.hubWatch, HubWatch::ChampionShown);
        // A later empty act adds no message, since ChampionShown is already recorded.
        f.game->act([] {});
        QCOMPARE(f.dialogs.messages.size(), 2);
    }

    void spearScreenClosedWithoutTrophies()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.hubWatch = HubWatch::CloseSpear;
        // With no spear screen shown, watch returns false but keeps the CloseSpear request until
        // there is a screen to hide.
        QVERIFY(!Hub(*f.game).watch()); // nothing to hide yet: the request waits
        QCOMPARE(s.hubWatch, HubWatch::CloseSpear);
        s.spearVisible = true;
        QVERIFY(Hub(*f.game).watch());
        QVERIFY(!s.spearVisible);
        // Without trophies, hiding the screen sends no message.
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void effectsAreGatedMusicIsNot()
    {
        GameFixture f;
        // Effects play only while aanet is on, so the first effect launches nothing. Music ignores
        // that setting.
        f.game->sound().effect(QStringLiteral("heitto.wav"));
        f.game->sound().music(QStringLiteral("Kalassa.it"));
        f.game->state.aanet = true;
        f.game->sound().effect(QStringLiteral("tällätulee.wav"));
        f.game->sound().stopMusic();
        // The effect is launched with its own fixed arguments, and stopping the music sends "mk
        // 1".
        QCOMPARE(f.launcher.commands, (QStringList{"mk Kalassa.it -1 -1 -1 -100",
                                                   "mk tällätulee.wav -2 -3 -0 -100", "mk 1"}));
    }
};

QTEST_GUILESS_MAIN(TestHub)
#include "tst_hub.moc"
