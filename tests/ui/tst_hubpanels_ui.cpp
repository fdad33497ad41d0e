// The settings, records and phrase panels, used as a player would: typing and clicking.
// KUHAMO_SCREENSHOTS=<folder> also saves a picture of each panel there.
#include "app/GameRoot.h"
#include "core/Ladders.h"
#include "hub/SaveGames.h"
#include "hub/Records.h"
#include "hub/Hub.h"
#include "common/TextFile.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PhrasePanel.h"
#include "hub/ui/RecordsPanel.h"
#include "hub/ui/SettingsPanel.h"
#include "support/Fakes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Bundles one started hub for a case. The fields are built in declaration order: the fixture
// first, then a GameRoot over its game, then a reference to the root's hub window. Reordering the
// fields would hand root or window uninitialized members.
struct OpenHub
{
    OpenHub()
        : root(*f.game)
        , window(*root.hub())
    {
        root.start();
    }
    // Clicks a main hub button by index; the cases use 2 for the settings panel and 3 for the
    // records panel.
    void press(int mainButton) { window.button(mainButton)->click(); }
    GameFixture f;
    GameRoot root;
    HubWindow &window;
};

// Searches every descendant push button, not only direct children, and returns the first whose
// text equals the caption exactly.
QPushButton *buttonOf(QWidget *panel, const QString &caption)
{
    for (QPushButton *b : panel->findChildren<QPushButton *>()) {
        if (b->text() == caption)
            return b;
    }
    // Fail this case only; the stand-in button lets the rest of the case run harmlessly.
    QTest::qFail(qPrintable(QStringLiteral("no button ") + caption), __FILE__, __LINE__);
    // Static, so the returned pointer stays valid after the call; every failed lookup in the run
    // shares this one button.
    static QPushButton missing;
    return &missing;
}

// Clicks the centre of the item's rectangle on the viewport, so the list handles a real mouse
// press rather than a row set directly. QVERIFY returns from this function on a missing row and
// fails the case.
void clickItem(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Writes a picture only when the variable is set and non-empty, named within that folder; a failed
// save is ignored.
void grab(QWidget *panel, const char *name)
{
    const QString folder = qEnvironmentVariable("KUHAMO_SCREENSHOTS");
    if (!folder.isEmpty())
        panel->grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
}

} // namespace

class TestHubPanelsUi : public QObject
{
    Q_OBJECT

private slots:
    // Fills two box slots and one bait count, renames the player by typing, saves under the
    // default name, and checks chosen lines of the written file.
    void saveUnderTheDefaultName()
    {
        OpenHub h;
        GameState &s = h.f.game->state;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        s.box.at(Slot::P6) = Item::Savukeaski;
        s.box.baitUses[0] = 3;
        h.press(2); // "Säädöt"
        SettingsPanel *panel = h.window.settingsPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->saveNameBox()->text(), QStringLiteral("Save.kuh"));
        // Selecting all first makes the typed keys replace the current name instead of appending
        // to it.
        panel->nameBox()->selectAll();
        QTest::keyClicks(panel->nameBox(), QStringLiteral("Kuppiloi"));
        // The typed name reaches the game state straight from the box, before any save.
        QCOMPARE(s.nimi, QStringLiteral("Kuppiloi"));
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("10000"));
        buttonOf(panel, QStringLiteral("Tallenna"))->click();
        QCOMPARE(h.f.dialogs.messages, QStringList{"Tilanne tallennettu"});

        // The file must end in CRLF; chopping those two bytes and splitting on '\n' leaves each
        // line with its own trailing '\r', which is why 82 lines are counted and every compared
        // line ends in "\r".
        const QByteArray bytes = h.f.readFile(QStringLiteral("Save.kuh"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        QCOMPARE(lines.size(), 82);
        QCOMPARE(lines[0], QByteArray("10000\r"));
        QCOMPARE(lines[1], QByteArray("Kuppiloi\r"));
        // The series name is stored with ä as the single byte 0xE4.
        QCOMPARE(lines[2], QByteArray("Kyl\xe4 Sarja\r"));
        QCOMPARE(lines[23], QByteArray(" 1 \r"));
        QCOMPARE(lines[64], QByteArray(" 2 \r"));
        QCOMPARE(lines[72], QByteArray(" 6 \r"));
        QCOMPARE(lines[76], QByteArray("3\r"));
        // After saving, the list holds exactly the one new file.
        QCOMPARE(panel->fileList()->count(), 1);
        QCOMPARE(panel->fileList()->item(0)->text(), QStringLiteral("Save.kuh"));
        grab(panel, "settings.png");
    }

    void selectAndOpenAnEditedFile()
    {
        OpenHub h;
        // A default save supplies a complete file; only its money, name and series lines are then
        // replaced before it is written under a second name.
        QVERIFY(SaveGames(*h.f.game).save());
        QStringList lines = *TextFile::read(h.f.path(QStringLiteral("Save.kuh")));
        lines[0] = QStringLiteral("4321");
        lines[1] = QStringLiteral("Ville");
        lines[2] = QStringLiteral("Läänimestaruus");
        h.f.writeFile(QStringLiteral("Muokattu.kuh"), *TextFile::encode(lines));
        // Cleared so the final comparison sees only what opening adds.
        h.f.dialogs.messages.clear();
        h.press(2);
        SettingsPanel *panel = h.window.settingsPanel();
        QCOMPARE(panel->fileList()->count(), 2);
        // Row 0 is the edited file, listed ahead of Save.kuh.
        clickItem(panel->fileList(), 0);
        QCOMPARE(panel->saveNameBox()->text(), QStringLiteral("Muokattu.kuh"));
        QCOMPARE(panel->previewName()->text(), QStringLiteral("Ville"));
        QCOMPARE(panel->previewMoney()->text(), QStringLiteral("4321"));
        QCOMPARE(panel->previewSeries()->text(), QStringLiteral("Läänimestaruus"));
        // Selecting a file only fills the name box and the preview; the game's money stays 500
        // until Avaa is pressed.
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("500"));
        panel->openButton()->click();
        QCOMPARE(h.f.dialogs.messages, QStringList{"Tilanne avattu"});
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("4321"));
        QCOMPARE(panel->nameBox()->text(), QStringLiteral("Ville"));
    }

    // A name with a path separator is refused with a message, and a truncated file is refused; in
    // both cases the game state and the folder stay as they were.
    void refusedNameAndBrokenFileChangeNothing()
    {
        OpenHub h;
        h.press(2);
        SettingsPanel *panel = h.window.settingsPanel();
        QLineEdit *box = panel->saveNameBox();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("../x.kuh"));
        panel->saveButton()->click();
        QCOMPARE(h.f.dialogs.messages.size(), 1);
        QVERIFY(h.f.dialogs.messages[0].contains(QStringLiteral("kauttaviivaa")));
        // The folder holds no files at all, so the refused name wrote nothing.
        QVERIFY(QDir(h.f.dir.path()).entryList(QDir::Files).isEmpty());

        // Only two lines, far fewer than the 82 a save holds.
        h.f.writeFile(QStringLiteral("rikki.kuh"), "9999\r\nRikki\r\n");
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("rikki.kuh"));
        panel->openButton()->click();
        QCOMPARE(h.f.dialogs.messages.size(), 2);
        QVERIFY(h.f.dialogs.messages[1].startsWith(QStringLiteral("Tiedosto on vajaa")));
        // 500 and Kuhamo are the starting values, so the failed open changed nothing.
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("500"));
        QCOMPARE(panel->nameBox()->text(), QStringLiteral("Kuhamo"));
    }

    // The longest texts a game gives these labels are shown whole: the last series names, a full
    // fifteen-letter name, and record holders with such names.
    void longTextsFit()
    {
        OpenHub h;
        GameState &s = h.f.game->state;
        const QString longName = QStringLiteral("Kuhamo Kalamies");
        s.nimi = longName;
        s.raha = 1234567;
        // The tier is looked up from the series name, so the preview must show that name in full.
        s.sarjaTier = Ladders::trollingTier(QStringLiteral("Scandinavian Fishingtournament"));
        // Saved before the records are filled, so Save.kuh is the only listed file and row 0
        // below.
        QVERIFY(SaveGames(*h.f.game).save());
        for (QString &holder : s.records.holder)
            holder = longName;
        s.records.weight.fill(123.456);
        s.records.uistimellan = longName;
        s.records.atraimellan = longName;
        s.records.uistimella = 1234.567;
        s.records.atraimella = 1234.567;
        // The filled records sit both in the state and in Enkat.dat when the records panel is
        // opened.
        h.f.writeFile(QStringLiteral("Enkat.dat"), *TextFile::encode(Records::toLines(s.records)));
        h.press(2);
        SettingsPanel *settings = h.window.settingsPanel();
        clickItem(settings->fileList(), 0);
        QCOMPARE(settings->previewSeries()->text(), QStringLiteral("Scandinavian Fishingtournament"));
        h.press(3);
        RecordsPanel *records = h.window.recordsPanel();
        QList<QLabel *> labels{settings->previewName(), settings->previewMoney(), settings->previewSeries(),
                               records->trollingHolder(), records->trollingTotal(), records->spearHolder(),
                               records->spearTotal()};
        // Each species adds its weight label and its holder label to the check.
        for (int row = 0; row < kSpeciesCount; ++row)
            labels << records->weightLabel(row) << records->holderLabel(row);
        QStringList cut;
        for (QLabel *label : labels) {
            // The needed width is the text's advance in the label's font plus the indent; a
            // negative indent (Qt's -1 default) counts as 0. An empty label also counts as cut.
            // Example: a 180 px text with indent -1 needs 180, so in a 170 px content rect it is
            // listed as "text (180 > 170)".
            const int need = label->fontMetrics().horizontalAdvance(label->text()) + qMax(0, label->indent());
            if (label->text().isEmpty() || need > label->contentsRect().width())
                cut << QStringLiteral("%1 (%2 > %3)").arg(label->text()).arg(need).arg(label->contentsRect().width());
        }
        // The failure message names every cut label with both widths.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
        grab(settings, "settings_long.png");
        grab(records, "records_long.png");
    }

    // With no save files in the folder, a click where no item lies asks the player to pick a file
    // first.
    void emptyFileListAsksForAFile()
    {
        OpenHub h;
        h.press(2);
        QListWidget *list = h.window.settingsPanel()->fileList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(h.f.dialogs.messages, QStringList{"Valitse ensin avattava kohde"});
    }

    void settingsControls()
    {
        OpenHub h;
        h.press(2);
        SettingsPanel *panel = h.window.settingsPanel();
        QCOMPARE(panel->speedName()->text(), QStringLiteral("Normaali"));
        // The slider writes its value to state.hidas and renames the speed; 4 gives "Turbo!".
        panel->speedSlider()->setValue(4);
        QCOMPARE(h.f.game->state.hidas, 4);
        QCOMPARE(panel->speedName()->text(), QStringLiteral("Turbo!"));

        // One click turns sound on in the state and in the box, and shows exactly one message.
        panel->soundBox()->click();
        QVERIFY(h.f.game->state.aanet);
        QVERIFY(panel->soundBox()->isChecked());
        QCOMPARE(h.f.dialogs.messages.size(), 1);

        // The limit box starts checked but disabled; typing a new name enables it, and unchecking
        // it sets rajaValue to 0.
        QVERIFY(!panel->limitBox()->isEnabled());
        QVERIFY(panel->limitBox()->isChecked());
        panel->nameBox()->selectAll();
        QTest::keyClicks(panel->nameBox(), QStringLiteral("Pontelo"));
        QVERIFY(panel->limitBox()->isEnabled());
        panel->limitBox()->click();
        QCOMPARE(h.f.game->state.rajaValue, 0);

        // Each click flips the music button's caption.
        QCOMPARE(panel->musicButton()->text(), QStringLiteral("Musiikki Päälle"));
        panel->musicButton()->click();
        QCOMPARE(panel->musicButton()->text(), QStringLiteral("Musiikki Pois"));

        buttonOf(panel, QStringLiteral("Sulje"))->click();
        QVERIFY(!panel->isVisible());
    }

    void clearRecordsAndClose()
    {
        OpenHub h;
        // With only pokaali2 set, trophy 2 is shown and trophy 1 hidden.
        h.f.game->state.pokaali2 = true;
        h.press(3); // "Ennätykset"
        RecordsPanel *panel = h.window.recordsPanel();
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->trophy(1)->isVisible());
        QVERIFY(panel->trophy(2)->isVisible());
        grab(panel, "records.png");
        panel->trophy(2)->click();
        QCOMPARE(h.f.dialogs.messages, QStringList{"Atraimen maailmanmestaruus pokaali"});

        // Clearing asks one question; afterwards every row reads 0 and Ei ennätystä.
        panel->clearButton()->click();
        QCOMPARE(h.f.dialogs.questions.size(), 1);
        for (int row = 0; row < kSpeciesCount; ++row) {
            QCOMPARE(panel->weightLabel(row)->text(), QStringLiteral("0"));
            QCOMPARE(panel->holderLabel(row)->text(), QStringLiteral("Ei ennätystä"));
        }
        QCOMPARE(panel->spearHolder()->text(), QStringLiteral("Ei ennätystä"));
        panel->closeButton()->click();
        QVERIFY(!panel->isVisible());
        // Closing writes the cleared table: 40 lines, 20 of them "0" and 20 "Ei ennätystä", in
        // whatever order.
        const QStringList lines = *TextFile::read(h.f.path(QStringLiteral("Enkat.dat")));
        QCOMPARE(lines.size(), 40);
        QCOMPARE(lines.count(QStringLiteral("0")), 20);
        QCOMPARE(lines.count(QStringLiteral("Ei ennätystä")), 20);
    }

    void addPhrasesAndClose()
    {
        OpenHub h;
        // A phrase file is a count line padded with spaces, followed by one phrase per line.
        h.f.writeFile(QStringLiteral("Sanat.dat"), " 1 \r\nVanha juttu\r\n");
        h.press(2);
        buttonOf(h.window.settingsPanel(), QStringLiteral("Puhe Kuplat"))->click();
        PhrasePanel *panel = h.window.phrasePanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->list()->count(), 1);
        QTest::keyClicks(panel->wordBox(), QStringLiteral("Nyt nappaa!"));
        // Return adds the typed phrase and Lisää adds the same text again, giving 3 rows with
        // duplicates allowed; the box keeps its text.
        QTest::keyClick(panel->wordBox(), Qt::Key_Return);
        buttonOf(panel, QStringLiteral("Lisää"))->click();
        QCOMPARE(panel->list()->count(), 3);
        QCOMPARE(panel->wordBox()->text(), QStringLiteral("Nyt nappaa!"));
        // Clicking a row loads its phrase into the box, and Poista then removes that row and
        // empties the box.
        clickItem(panel->list(), 0);
        QCOMPARE(panel->wordBox()->text(), QStringLiteral("Vanha juttu"));
        grab(panel, "phrases.png");
        buttonOf(panel, QStringLiteral("Poista"))->click();
        QCOMPARE(panel->wordBox()->text(), QString());
        buttonOf(panel, QStringLiteral("Sulje"))->click();
        QVERIFY(!panel->isVisible());
        // On close the file is rewritten with the new count and both copies, and the old phrase is
        // gone.
        QCOMPARE(h.f.readFile(QStringLiteral("Sanat.dat")), QByteArray(" 2 \r\nNyt nappaa!\r\nNyt nappaa!\r\n"));
    }

    // The highlight is the selection: an arrow key moves both, and "Poista" takes the phrase the
    // player sees. The file here was saved by an editor as UTF-8 with its mark; it shows its
    // phrases and comes back whole, less the one removed.
    void phraseListFollowsTheKeyboard()
    {
        OpenHub h;
        // The file starts with the UTF-8 byte order mark and holds ä as two UTF-8 bytes.
        h.f.writeFile(QStringLiteral("Sanat.dat"), "\xef\xbb\xbf 3 \r\nYksi\r\nKaksi\r\nKolme \xc3\xa4\r\n");
        h.press(2);
        buttonOf(h.window.settingsPanel(), QStringLiteral("Puhe Kuplat"))->click();
        PhrasePanel *panel = h.window.phrasePanel();
        QListWidget *list = panel->list();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("Kolme ä"));
        clickItem(list, 0);
        // The down key moves the current row, the selection and the state's selected index
        // together.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(list->item(1)->isSelected());
        QCOMPARE(h.f.game->state.phraseEditor.selected, 1);
        QCOMPARE(panel->wordBox()->text(), QStringLiteral("Kaksi"));
        // Poista removes row 1, "Kaksi", and leaves no current row.
        buttonOf(panel, QStringLiteral("Poista"))->click();
        QCOMPARE(h.f.game->state.puhe, (QStringList{"Yksi", "Kolme ä"}));
        QCOMPARE(list->currentRow(), -1);
        buttonOf(panel, QStringLiteral("Sulje"))->click();
        // Closing raises no message.
        QVERIFY(h.f.dialogs.messages.isEmpty());
        // Written back without the mark, with the count updated and ä as the single byte 0xE4.
        QCOMPARE(h.f.readFile(QStringLiteral("Sanat.dat")), QByteArray(" 2 \r\nYksi\r\nKolme \xe4\r\n"));
    }

    // The save list likewise: the arrow key picks the file, its preview shows, and "Avaa" opens it.
    void saveListFollowsTheKeyboard()
    {
        OpenHub h;
        QVERIFY(SaveGames(*h.f.game).save());
        QStringList lines = *TextFile::read(h.f.path(QStringLiteral("Save.kuh")));
        lines[1] = QStringLiteral("Aapo");
        h.f.writeFile(QStringLiteral("a.kuh"), *TextFile::encode(lines));
        lines[1] = QStringLiteral("Beata");
        lines[0] = QStringLiteral("777");
        h.f.writeFile(QStringLiteral("b.kuh"), *TextFile::encode(lines));
        // With Save.kuh removed, a.kuh and b.kuh are the only files, in that order.
        QFile::remove(h.f.path(QStringLiteral("Save.kuh")));
        h.f.dialogs.messages.clear();
        h.press(2);
        SettingsPanel *panel = h.window.settingsPanel();
        QListWidget *list = panel->fileList();
        QCOMPARE(list->count(), 2);
        clickItem(list, 0);
        QCOMPARE(panel->previewName()->text(), QStringLiteral("Aapo"));
        // The arrow key alone fills the name box and the preview from b.kuh.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(panel->saveNameBox()->text(), QStringLiteral("b.kuh"));
        QCOMPARE(panel->previewName()->text(), QStringLiteral("Beata"));
        QVERIFY(list->item(1)->isSelected());
        // Avaa opens the highlighted file and loads its name into the state.
        panel->openButton()->click();
        QCOMPARE(h.f.dialogs.messages, QStringList{"Tilanne avattu"});
        QCOMPARE(h.f.game->state.nimi, QStringLiteral("Beata"));
        // A typed name is no file of the list: the highlight goes.
        QTest::keyClick(panel->saveNameBox(), Qt::Key_Backspace);
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(list->selectedItems().isEmpty());
    }

    // A symbolic link out of the folder is left as it is by "Tallenna".
    void saveLeavesALinkOutOfTheFolder()
    {
        OpenHub h;
        // The link target lives in a separate temporary folder, outside the game's folder.
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("muu.txt"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("muu\n");
        file.close();
        QVERIFY(QFile::link(target, h.f.path(QStringLiteral("Link.kuh"))));
        h.press(2);
        SettingsPanel *panel = h.window.settingsPanel();
        panel->saveNameBox()->clear();
        QTest::keyClicks(panel->saveNameBox(), QStringLiteral("Link.kuh"));
        // Saving onto the link is refused with a message; the link stays a link and its target
        // keeps its bytes.
        panel->saveButton()->click();
        QCOMPARE(h.f.dialogs.messages.size(), 1);
        QVERIFY(h.f.dialogs.messages[0].contains(QStringLiteral("linkki pelin kansion ulkopuolelle")));
        QVERIFY(QFileInfo(h.f.path(QStringLiteral("Link.kuh"))).isSymLink());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("muu\n"));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a case; the moc include is
// needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestHubPanelsUi)
#include "tst_hubpanels_ui.moc"
