/*
 * Tests the tool's settings window: reading the music flag from Sound.dat, what the save button
 * writes and when nothing is written, the fixed layout and tab order, how the language is chosen
 * from Kuhamo.ini and the locale so it matches the game, and refused saves that leave file and
 * window as they were. init gives each test a fresh temporary folder whose "kuhamo" subfolder is
 * the game folder, not yet made. writeSoundDat and readSoundDat use a null byte array for "no
 * file". cleanup sets Finnish again, so a test that switches to English does not change the next
 * one. Message boxes are caught by a 10 ms timer that reads and accepts them.
 */
#include "common/ui/Comfort.h"
#include "common/ui/Language.h"
#include "support/FileSizeLimit.h"
#include "support/Looking.h"
#include "support/NoPermissionOverride.h"
#include "support/Obstacles.h"
#include "support/Waits.h"
#include "SettingsLanguage.h"
#include "SettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <optional>
#include <sys/stat.h>

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsMusicFlag_data();
    void loadsMusicFlag();
    void aPipeNamedSoundDatIsNotRead();
    void buttonWritesBothLines_data();
    void buttonWritesBothLines();
    void closingOtherwiseWritesNothing_data();
    void closingOtherwiseWritesNothing();
    void windowLayout();
    void gameFolderIsThePerUserDataFolder();
    void languageChoice_data();
    void languageChoice();
    void aPipeOrFolderNamedKuhamoIniChoosesNothing();
    void theLanguageSwitchSpeaksAtOnceAndIsKeptForTheGame();
    void speaksEnglish_data();
    void speaksEnglish();
    void failedSaveIsTold_data();
    void failedSaveIsTold();
    void refusedSaveLeavesTheFileAndTheWindow_data();
    void refusedSaveLeavesTheFileAndTheWindow();

private:
    // The game folder is a subfolder that does not exist until something makes it, so tests can
    // see whether the window creates it.
    QString folder() const { return m_dir->path() + QStringLiteral("/kuhamo"); }
    QString soundDat() const { return folder() + QStringLiteral("/Sound.dat"); }
    void writeSoundDat(const QByteArray &content);
    QByteArray readSoundDat() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

// A null content means "no file at all".
Q_DECLARE_METATYPE(QByteArray)

void TestSettingsWindow::init()
{
    // Replacing the pointer deletes the previous test's QTemporaryDir and its contents.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsWindow::cleanup()
{
    // Runs after every test, passed or failed, so a test left in English does not alter the next
    // one's expected texts.
    SettingsLanguage::apply(QStringLiteral("fi"));
}

void TestSettingsWindow::writeSoundDat(const QByteArray &content)
{
    // A null array means no file, and then the folder is not made either;
    // closingOtherwiseWritesNothing checks that the folder stays absent.
    if (content.isNull())
        return;
    QVERIFY(QDir().mkpath(folder()));
    QFile f(soundDat());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray TestSettingsWindow::readSoundDat() const
{
    QFile f(soundDat());
    // A missing or unreadable file reads as an empty array, which compares equal to the null rows
    // of the data tables.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestSettingsWindow::loadsMusicFlag_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ticked");
    // A first line whose number is 1 ticks the box, with blanks, tabs, LF, no line end or a
    // decimal form allowed; 2, 11, True, text or an empty file do not.
    QTest::newRow("1 as the tool writes it") << QByteArray(" 1 \r\nBlues.it\r\n") << true;
    QTest::newRow("0 as the tool writes it") << QByteArray(" 0 \r\nBlues.it\r\n") << false;
    QTest::newRow("1 bare, LF line") << QByteArray("1\nBlues.it\n") << true;
    QTest::newRow("1 with tabs, no end of line") << QByteArray("\t1\t") << true;
    QTest::newRow("1 written as a decimal") << QByteArray("1.0\r\n") << true;
    // Only the first line counts: a 1 on the second line leaves the box unticked.
    QTest::newRow("1 only on line 2") << QByteArray("0\r\n1\r\n") << false;
    QTest::newRow("other number") << QByteArray(" 2 \r\nBlues.it\r\n") << false;
    QTest::newRow("11") << QByteArray("11\r\n") << false;
    QTest::newRow("garbage") << QByteArray("päällä\r\nBlues.it\r\n") << false;
    QTest::newRow("True") << QByteArray("True\r\n") << false;
    QTest::newRow("empty file") << QByteArray("") << false;
    QTest::newRow("missing file") << QByteArray() << false;
}

void TestSettingsWindow::loadsMusicFlag()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ticked);
    writeSoundDat(content);

    SettingsWindow window(folder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *musa = window.findChild<QCheckBox *>(QStringLiteral("musa"));
    auto *effects = window.findChild<QCheckBox *>(QStringLiteral("Check2"));
    QVERIFY(musa && effects);
    QCOMPARE(musa->isChecked(), ticked);
    // The effects box is never ticked, whatever the file holds.
    QVERIFY(!effects->isChecked());
    QCOMPARE(readSoundDat(), content); // opening never writes
}

// Opening a pipe nobody writes to would hold the window before it shows.
void TestSettingsWindow::aPipeNamedSoundDatIsNotRead()
{
    QVERIFY(QDir().mkpath(folder()));
    // mkfifo returns 0 on success. The window is only built, not shown: had it opened the pipe for
    // reading, the constructor would block and the test hang.
    QCOMPARE(::mkfifo(QFile::encodeName(soundDat()).constData(), 0644), 0);
    SettingsWindow window(folder());
    auto *musa = window.findChild<QCheckBox *>(QStringLiteral("musa"));
    // A file that is not a regular one reads as no flag.
    QVERIFY(musa && !musa->isChecked());
    // The pipe is still there and still not a regular file, so nothing was written over it.
    QVERIFY(QFileInfo(soundDat()).exists() && !QFileInfo(soundDat()).isFile());
}

void TestSettingsWindow::buttonWritesBothLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("clickMusicBox");
    QTest::addColumn<QByteArray>("written");
    // The tool's own form: the number with a blank on each side, then the module line, each ending
    // in CRLF.
    const QByteArray on(" 1 \r\nBlues.it\r\n");
    const QByteArray off(" 0 \r\nBlues.it\r\n");
    QTest::newRow("1 kept") << on << false << on;
    QTest::newRow("1 unticked") << on << true << off;
    QTest::newRow("0 kept") << off << false << off;
    QTest::newRow("0 ticked") << off << true << on;
    // The written file always takes that form, with Blues.it whatever module line was there; lines
    // past the second are kept and rewritten with CRLF.
    QTest::newRow("bare 1, other module line; lines after it stay")
        << QByteArray("1\nKalassa.it\nextra\n") << false << on + "extra\r\n";
    // Lines ending LF then CR still give just the two written lines and nothing after them.
    QTest::newRow("LF CR, tab-terminated") << QByteArray("1\t\n\rBlues.it\n\r") << false << on;
    // Garbage reads as unticked, so keeping it writes 0.
    QTest::newRow("garbage kept") << QByteArray("xyz\r\n") << false << off;
    QTest::newRow("garbage ticked") << QByteArray("xyz\r\n") << true << on;
    QTest::newRow("empty kept") << QByteArray("") << false << off;
    // With neither file nor folder, the save makes both.
    QTest::newRow("missing file and folder, kept") << QByteArray() << false << off;
    QTest::newRow("missing file and folder, ticked") << QByteArray() << true << on;
}

void TestSettingsWindow::buttonWritesBothLines()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, clickMusicBox);
    QFETCH(QByteArray, written);
    writeSoundDat(content);

    SettingsWindow window(folder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *musa = window.findChild<QCheckBox *>(QStringLiteral("musa"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(musa && button);
    if (clickMusicBox)
        QTest::mouseClick(musa, Qt::LeftButton, {}, QPoint(8, musa->height() / 2));
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(readSoundDat(), written);
    QVERIFY(!window.isVisible()); // the button also ends the program
    // Only Sound.dat is in the folder afterwards: no temporary or extra file is left beside it.
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("Sound.dat")});
}

void TestSettingsWindow::closingOtherwiseWritesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("existing file") << QByteArray("1\r\nKalassa.it\r\n");
    QTest::newRow("missing file") << QByteArray();
}

void TestSettingsWindow::closingOtherwiseWritesNothing()
{
    QFETCH(QByteArray, content);
    writeSoundDat(content);
    {
        SettingsWindow window(folder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *musa = window.findChild<QCheckBox *>(QStringLiteral("musa"));
        QVERIFY(musa);
        // The box is ticked before closing, so there is a change that could have been written.
        QTest::mouseClick(musa, Qt::LeftButton, {}, QPoint(8, musa->height() / 2));
        // close() returns true when the window accepts closing.
        QVERIFY(window.close());
    }
    QCOMPARE(readSoundDat(), content);
    // With no file before, the folder must not have been made either.
    if (content.isNull())
        QVERIFY(!QFileInfo::exists(folder()));
}

void TestSettingsWindow::windowLayout()
{
    writeSoundDat(" 1 \r\nBlues.it\r\n");
    SettingsWindow window(folder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Kuhamon Asetukset"));
    // Size, font and the geometries below are fixed pixel values.
    QCOMPARE(window.size(), QSize(197, 129));
    QVERIFY(window.font().bold());
    QCOMPARE(window.font().pointSizeF(), 8.25);

    auto *musa = window.findChild<QCheckBox *>(QStringLiteral("musa"));
    auto *effects = window.findChild<QCheckBox *>(QStringLiteral("Check2"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(musa && effects && button);
    QCOMPARE(musa->text(), QStringLiteral("Musiikki päällä"));
    QCOMPARE(musa->geometry(), QRect(16, 16, 153, 17));
    QCOMPARE(musa->toolTip(),
             QStringLiteral("Jos Vauhtimo ei lähde päälle ja valittaa jotain valitse musiikki pois päältä"));
    QCOMPARE(effects->text(), QStringLiteral("Äänitehosteet käytössä"));
    QCOMPARE(effects->geometry(), QRect(16, 40, 161, 17));
    QVERIFY(!effects->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Tallenna ja Sulje asetukset"));
    QCOMPARE(button->geometry(), QRect(8, 92, 177, 33));

    // Tab order: the button first, then the music box, then the language; the disabled box takes
    // no focus.
    QCOMPARE(button->nextInFocusChain(), musa);
    // The disabled effects box is next in the chain, yet Tab skips it, as the key presses below
    // show.
    QCOMPARE(musa->nextInFocusChain(), effects);
    // Waits up to kEventWait for the shown window to give the button focus.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), button, kEventWait);
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), musa);
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.languageBox());
    QTest::keyClick(&window, Qt::Key_Tab);
    // Tab wraps from the language box back to the button.
    QCOMPARE(QApplication::focusWidget(), button);
}

void TestSettingsWindow::gameFolderIsThePerUserDataFolder()
{
    // XDG_DATA_HOME points at the temporary folder only while gameFolder() runs, then gets its old
    // value back; the result must be that folder's "kuhamo" subfolder.
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_dir->path().toLocal8Bit());
    const QString folder = SettingsWindow::gameFolder();
    qputenv("XDG_DATA_HOME", old);
    QCOMPARE(folder, m_dir->path() + QStringLiteral("/kuhamo"));
}

void TestSettingsWindow::languageChoice_data()
{
    QTest::addColumn<QString>("iniName");
    QTest::addColumn<QByteArray>("ini"); // null: no file
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    const QString ini = QStringLiteral("Kuhamo.ini");
    // With no usable choice the locale decides: C and Finnish give fi, Swedish gives sv, English,
    // German and other locales give en. A choice is a language= line in the [view] group, found
    // whatever the case of the file name.
    QTest::newRow("no choice, C locale") << ini << QByteArray() << QStringLiteral("C") << QStringLiteral("fi");
    QTest::newRow("no choice, Finnish locale") << ini << QByteArray() << QStringLiteral("fi_FI") << QStringLiteral("fi");
    QTest::newRow("no choice, English locale") << ini << QByteArray() << QStringLiteral("en_US") << QStringLiteral("en");
    QTest::newRow("no choice, German locale") << ini << QByteArray() << QStringLiteral("de_DE") << QStringLiteral("en");
    QTest::newRow("en over the C locale") << ini << QByteArray("[view]\nlanguage=en\n") << QStringLiteral("C") << QStringLiteral("en");
    QTest::newRow("fi over an English locale") << ini << QByteArray("[view]\nlanguage=fi\n") << QStringLiteral("en_GB")
                                               << QStringLiteral("fi");
    QTest::newRow("en among the game's other choices")
        << ini << QByteArray("[legend]\nkala=true\n\n[view]\nheight=600\nlanguage=en\nwidth=800\n")
        << QStringLiteral("fi_FI") << QStringLiteral("en");
    QTest::newRow("CRLF lines") << ini << QByteArray("[view]\r\nlanguage=en\r\n") << QStringLiteral("C") << QStringLiteral("en");
    QTest::newRow("file name in other case") << QStringLiteral("kuhamo.INI") << QByteArray("[view]\nlanguage=en\n")
                                             << QStringLiteral("C") << QStringLiteral("en");
    // The last language line wins, but a later unknown code spoils the choice, while a line
    // holding a control character is passed over as if absent.
    QTest::newRow("the last line stands") << ini << QByteArray("[view]\nlanguage=fi\nlanguage=en\n")
                                          << QStringLiteral("C") << QStringLiteral("en");
    QTest::newRow("a later unknown code spoils it") << ini << QByteArray("[view]\nlanguage=en\nlanguage=english\n")
                                                    << QStringLiteral("C") << QStringLiteral("fi");
    QTest::newRow("a line with a control character is none")
        << ini << QByteArray("[view]\nlanguage=en\nlanguage=fi\x01\n") << QStringLiteral("C") << QStringLiteral("en");
    // A line under another group, before any group, or after the [vi ew] header is not taken, nor
    // is a value in upper case or with blanks around it or the =.
    QTest::newRow("under another group") << ini << QByteArray("[window]\nlanguage=en\n") << QStringLiteral("C")
                                         << QStringLiteral("fi");
    QTest::newRow("before any group") << ini << QByteArray("language=en\n[view]\n") << QStringLiteral("C") << QStringLiteral("fi");
    QTest::newRow("after a group with no name") << ini << QByteArray("[view]\n[vi ew]\nlanguage=en\n")
                                                << QStringLiteral("C") << QStringLiteral("fi");
    QTest::newRow("upper case") << ini << QByteArray("[view]\nlanguage=EN\n") << QStringLiteral("C") << QStringLiteral("fi");
    QTest::newRow("a blank after it") << ini << QByteArray("[view]\nlanguage=en \n") << QStringLiteral("C") << QStringLiteral("fi");
    QTest::newRow("blanks around the =") << ini << QByteArray("[view]\nlanguage = en\n") << QStringLiteral("C")
                                         << QStringLiteral("fi");
    QTest::newRow("no choice, Swedish locale") << ini << QByteArray() << QStringLiteral("sv_FI") << QStringLiteral("sv");
    QTest::newRow("sv over a Finnish locale") << ini << QByteArray("[view]\nlanguage=sv\n") << QStringLiteral("fi_FI")
                                             << QStringLiteral("sv");
    QTest::newRow("unknown code: the locale") << ini << QByteArray("[view]\nlanguage=de\n") << QStringLiteral("en_GB")
                                              << QStringLiteral("en");
    QTest::newRow("UTF-8 elsewhere in the file") << ini << QByteArray("[names]\nkalastaja=P\xc3\xa4\xc3\xa4\n[view]\nlanguage=en\n")
                                                 << QStringLiteral("C") << QStringLiteral("en");
    // A byte that is not UTF-8 anywhere in the file, or a file over a megabyte, throws out the
    // whole file, so the locale decides.
    QTest::newRow("broken bytes anywhere") << ini << QByteArray("[view]\nlanguage=en\n[names]\nx=\xff\n")
                                           << QStringLiteral("C") << QStringLiteral("fi");
    QTest::newRow("over a megabyte") << ini
                                     << QByteArray("[view]\nlanguage=en\n") + QByteArray(1024 * 1024, '\n')
                                     << QStringLiteral("C") << QStringLiteral("fi");
}

// The tool speaks what the game would for the same folder and locale.
void TestSettingsWindow::languageChoice()
{
    QFETCH(QString, iniName);
    QFETCH(QByteArray, ini);
    QFETCH(QString, locale);
    QFETCH(QString, code);
    // The folder is made even without an ini, so the locale alone decides.
    QVERIFY(QDir().mkpath(folder()));
    if (!ini.isNull()) {
        QFile f(folder() + QLatin1Char('/') + iniName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    // SettingsLanguage::choose takes the folder and a locale name and gives the code.
    QCOMPARE(SettingsLanguage::choose(folder(), locale), code);

    // The game itself, started on the same folder under this machine's locale, speaks the same.
    // (Both read it through the same shared code; this keeps them from parting ways.)
    Comfort::setFolder(folder());
    Language::start();
    const QString game = Language::current();
    // The folder is cleared and the game set back to Finnish, so later tests start from the
    // defaults.
    Comfort::setFolder(QString());
    Language::choose(QStringLiteral("fi"));
    // The machine's locale is used here instead of the row's, since the game reads that one; the
    // row's locale is checked by the comparison above.
    const auto here = SettingsLanguage::choose(folder(), QLocale::system().name());
    QCOMPARE(here, game);
}

// The switch lists every language in itself; a pick speaks at once, and the game finds it kept
// beside its other view choices, which stay as they stood.
void TestSettingsWindow::theLanguageSwitchSpeaksAtOnceAndIsKeptForTheGame()
{
    QVERIFY(QDir().mkpath(folder()));
    const QString ini = folder() + QStringLiteral("/Kuhamo.ini");
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[legend]\nkala=true\n[view]\nwidth=800\n");
    }
    // As the tool does at start: the code is chosen and applied before the window is built, so it
    // is built in that language; C with no language line gives fi.
    SettingsLanguage::apply(SettingsLanguage::choose(folder(), QStringLiteral("C")));
    SettingsWindow window(folder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QComboBox *box = window.languageBox();
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    QCOMPARE(names, QStringList({QStringLiteral("Suomi"), QStringLiteral("English"), QStringLiteral("Svenska")}));
    QCOMPARE(box->currentText(), QStringLiteral("Suomi"));
    // The box must give a non-empty text through readAloud.
    QCOMPARE(readAloud(box).isEmpty(), false);
    QCOMPARE(box->accessibleName(), QStringLiteral("Kieli"));
    // The window's QLabel is tied to the box as its buddy.
    auto *label = qobject_cast<QLabel *>(window.findChild<QLabel *>());
    QVERIFY(label && label->buddy() == box);
    // Box and label lie inside the window, and the box is at least as wide as its size hint, so no
    // name is cut.
    for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(label)})
        QVERIFY(window.rect().contains(w->geometry()));
    QVERIFY(box->sizeHint().width() <= box->width());

    box->setCurrentIndex(box->findText(QStringLiteral("English")));
    // setCurrentIndex does not emit activated, which Qt sends only on a user's pick, so it is
    // emitted by hand to act as one.
    emit box->activated(box->currentIndex());
    QCOMPARE(SettingsLanguage::current(), QStringLiteral("en"));
    // The new title is waited for, since it may arrive through the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Kuhamo Settings"), kEventWait);
    QCOMPARE(box->accessibleName(), QStringLiteral("Language"));
    QCOMPARE(box->currentText(), QStringLiteral("English"));
    saveShot(window, QStringLiteral("asetukset_kieli"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // language=en is added at the end of [view]; the other groups and keys keep their bytes and
    // order.
    QCOMPARE(f.readAll(), QByteArray("[legend]\nkala=true\n[view]\nwidth=800\nlanguage=en\n"));
    // The game, started on this folder under any locale, speaks it too.
    Comfort::setFolder(folder());
    Language::start();
    QCOMPARE(Language::current(), QStringLiteral("en"));
    Comfort::setFolder(QString());
    Language::choose(QStringLiteral("fi"));
    // The stored choice now wins over a Finnish locale.
    QCOMPARE(SettingsLanguage::choose(folder(), QStringLiteral("fi_FI")), QStringLiteral("en"));
}

void TestSettingsWindow::aPipeOrFolderNamedKuhamoIniChoosesNothing()
{
    QVERIFY(QDir().mkpath(folder()));
    const QString ini = folder() + QStringLiteral("/Kuhamo.ini");
    // With a pipe in place of the ini, choose falls back to the locale without blocking; below,
    // the same with a folder there.
    QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0644), 0);
    QCOMPARE(SettingsLanguage::choose(folder(), QStringLiteral("C")), QStringLiteral("fi"));
    QCOMPARE(SettingsLanguage::choose(folder(), QStringLiteral("en_GB")), QStringLiteral("en"));
    // QFile::remove takes the pipe away, so a folder can be made under the same name.
    QVERIFY(QFile::remove(ini));
    QVERIFY(QDir().mkpath(ini));
    QCOMPARE(SettingsLanguage::choose(folder(), QStringLiteral("C")), QStringLiteral("fi"));
    QCOMPARE(SettingsLanguage::choose(folder(), QStringLiteral("en_GB")), QStringLiteral("en"));
}

void TestSettingsWindow::speaksEnglish_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("locale");
    QTest::newRow("Kuhamo.ini says en") << QByteArray("[view]\nlanguage=en\n") << QStringLiteral("C");
    QTest::newRow("English locale, no choice") << QByteArray() << QStringLiteral("en_US");
}

// In English nothing Finnish is left to read; Sound.dat is the same; and the window turns back to
// its exact Finnish when the language changes while it is open.
void TestSettingsWindow::speaksEnglish()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, locale);
    // Written unticked, so the click at the end must turn it into a 1.
    writeSoundDat(" 0 \r\nBlues.it\r\n");
    if (!ini.isNull()) {
        QFile f(folder() + QStringLiteral("/Kuhamo.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    // Chosen and applied before the window is built, as the tool does at start.
    SettingsLanguage::apply(SettingsLanguage::choose(folder(), locale));

    SettingsWindow window(folder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *musa = window.findChild<QCheckBox *>(QStringLiteral("musa"));
    auto *effects = window.findChild<QCheckBox *>(QStringLiteral("Check2"));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(musa && effects && button);
    QCOMPARE(window.windowTitle(), QStringLiteral("Kuhamo Settings"));
    QCOMPARE(musa->text(), QStringLiteral("Music on"));
    QCOMPARE(effects->text(), QStringLiteral("Sound effects on"));
    QCOMPARE(button->text(), QStringLiteral("Save and close settings"));
    QCOMPARE(readAloud(musa), QStringLiteral("Music on"));
    QCOMPARE(readAloud(button), QStringLiteral("Save and close settings"));
    // None of these texts may be empty, hold å, ä or ö, or contain any of the Finnish words
    // listed.
    const QStringList read{window.windowTitle(), musa->text(), musa->toolTip(), effects->text(), button->text()};
    for (const QString &text : read) {
        QVERIFY2(!text.isEmpty(), "a text is missing");
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[äöåÄÖÅ]"))), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Musiikki")) && !text.contains(QStringLiteral("Tallenna"))
                     && !text.contains(QStringLiteral("Kuhamon")) && !text.contains(QStringLiteral("musiikki")),
                 qPrintable(text));
    }
    // Each text inside its box, with the window's size and layout as in Finnish.
    QCOMPARE(window.size(), QSize(197, 129));
    // Each box's size hint fits its width, so no English label is cut.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(musa), static_cast<QAbstractButton *>(effects)})
        QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
    // The button text must leave more than 8 pixels to spare.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
    saveShot(window, QStringLiteral("asetukset_en"));

    // Back to Finnish while the window is open: exactly the Finnish texts again.
    SettingsLanguage::apply(QStringLiteral("fi"));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Kuhamon Asetukset"), kEventWait);
    QCOMPARE(musa->text(), QStringLiteral("Musiikki päällä"));
    QCOMPARE(musa->toolTip(),
             QStringLiteral("Jos Vauhtimo ei lähde päälle ja valittaa jotain valitse musiikki pois päältä"));
    QCOMPARE(effects->text(), QStringLiteral("Äänitehosteet käytössä"));
    QCOMPARE(button->text(), QStringLiteral("Tallenna ja Sulje asetukset"));

    // And English once more, then the file the button writes: the same bytes in any language.
    SettingsLanguage::apply(QStringLiteral("en"));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("Kuhamo Settings"), kEventWait);
    // Ticked and saved in English: the bytes must be those the Finnish tool writes.
    QTest::mouseClick(musa, Qt::LeftButton, {}, QPoint(8, musa->height() / 2));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(readSoundDat(), QByteArray(" 1 \r\nBlues.it\r\n"));
    QStringList files{QStringLiteral("Sound.dat")};
    // entryList sorts by name, so Kuhamo.ini comes before Sound.dat.
    if (!ini.isNull())
        files.prepend(QStringLiteral("Kuhamo.ini")); // read, never written
    QCOMPARE(QDir(folder()).entryList(QDir::Files), files);
    if (!ini.isNull()) {
        QFile f(folder() + QStringLiteral("/Kuhamo.ini"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The ini keeps its exact bytes.
        QCOMPARE(f.readAll(), ini);
    }
}

void TestSettingsWindow::failedSaveIsTold_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("Finnish") << false << QStringLiteral("Kuhamon Asetukset")
                             << QStringLiteral("Asetuksia ei voitu tallentaa tiedostoon %1");
    QTest::newRow("English") << true << QStringLiteral("Kuhamo Settings")
                             << QStringLiteral("Could not save the settings to the file %1");
}

// A game folder that cannot be made (a file stands where a folder should be): the window says so
// and stays.
void TestSettingsWindow::failedSaveIsTold()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // An empty regular file called "file" stands where the path needs a folder, so "file/kuhamo"
    // cannot be made.
    QFile blocker(m_dir->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString inside = m_dir->filePath(QStringLiteral("file/kuhamo"));
    SettingsLanguage::apply(english ? QStringLiteral("en") : QStringLiteral("fi"));

    SettingsWindow window(inside);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString seenTitle, seenText;
    // saveAndClose shows a modal box and waits; the timer keeps firing in the box's event loop,
    // reads title and text and accepts it, so saveAndClose can return. It stops when look goes out
    // of scope.
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seenTitle = box->windowTitle();
            seenText = box->text();
            box->accept();
        }
    });
    look.start(10);
    // saveAndClose returns false when nothing was saved.
    QVERIFY(!window.saveAndClose());
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, message.arg(inside + QStringLiteral("/Sound.dat")));
    // The window stays open after a failed save.
    QVERIFY(window.isVisible());
}

void TestSettingsWindow::refusedSaveLeavesTheFileAndTheWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says"); // a piece of the message shown
    // The messages are in Finnish, as cleanup leaves it, so each row names a Finnish piece of the
    // expected text.
    QTest::newRow("a link to a file elsewhere") << "link" << "on linkki";
    QTest::newRow("a link loop") << "loop" << "on linkki";
    QTest::newRow("a link to a device") << "device" << "on linkki";
    QTest::newRow("no permission") << "unreadable" << "ei voitu lukea";
    QTest::newRow("over a megabyte") << "big" << "ei voitu lukea";
    QTest::newRow("a folder") << "folder" << "ei voitu lukea";
    QTest::newRow("a full disk") << "full" << "Asetuksia ei voitu tallentaa";
}

// What could not be read is not written over, a link is neither written through nor replaced, and
// a write that fails leaves the old file whole: each time the window says so and stays open.
void TestSettingsWindow::refusedSaveLeavesTheFileAndTheWindow()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    // The content Sound.dat holds where the obstacle allows one.
    const QByteArray old(" 1 \r\nBlues.it\r\n");
    // A file outside the game folder that a link can point at; it must keep its bytes.
    const QString victim = m_dir->filePath(QStringLiteral("elsewhere/victim.rc"));
    QVERIFY(QDir().mkpath(folder()) && QDir().mkpath(QFileInfo(victim).path()));
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("oma\n");
    }
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(QStringLiteral("../elsewhere/victim.rc"), soundDat()));
    else if (kind == QLatin1String("full"))
        writeSoundDat(old);
    else
        QVERIFY(Obstacles::put(soundDat(), kind, old, QByteArray()));
    // Taken before the save and compared after, to show the obstacle was left as it stood.
    const QByteArray before = Obstacles::fingerprint(soundDat());

    SettingsWindow window(folder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *musa = window.findChild<QCheckBox *>(QStringLiteral("musa"));
    QVERIFY(musa);
    // Flipping the box makes the save want to write something other than what is there.
    musa->setChecked(!musa->isChecked());
    QString seen;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->text();
            box->accept();
        }
    });
    look.start(10);
    bool saved = true;
    {
        // Both guards last only around saveAndClose, so the reads and checks after it run without
        // them; the size limit is set only in the full case.
        NoPermissionOverride asAPlayer;
        std::optional<FileSizeLimit> full;
        if (kind == QLatin1String("full"))
            full.emplace(4);
        saved = window.saveAndClose();
    }
    QVERIFY(!saved);
    QVERIFY(window.isVisible());
    QVERIFY2(seen.contains(says), qPrintable(seen));
    QCOMPARE(Obstacles::fingerprint(soundDat()), before);
    QFile f(victim);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("oma\n"));
    // No file with kuhamo-tmp in its name is left, hidden or not, so a failed write leaves no
    // temporary file behind.
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("kuhamo-tmp")),
             QStringList());
    Obstacles::remove(soundDat());
}

// QTEST_MAIN, not the GUI-less form, since these tests build widgets.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
