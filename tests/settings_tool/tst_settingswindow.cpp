#include "support/Waits.h"
#include "SettingsWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadsMusicFlag_data();
    void loadsMusicFlag();
    void aPipeNamedSoundDatIsNotRead();
    void buttonWritesBothLines_data();
    void buttonWritesBothLines();
    void closingOtherwiseWritesNothing_data();
    void closingOtherwiseWritesNothing();
    void windowLayout();
    void gameFolderIsThePerUserDataFolder();

private:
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
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsWindow::writeSoundDat(const QByteArray &content)
{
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
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TestSettingsWindow::loadsMusicFlag_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("1 as the tool writes it") << QByteArray(" 1 \r\nBlues.it\r\n") << true;
    QTest::newRow("0 as the tool writes it") << QByteArray(" 0 \r\nBlues.it\r\n") << false;
    QTest::newRow("1 bare, LF line") << QByteArray("1\nBlues.it\n") << true;
    QTest::newRow("1 with tabs, no end of line") << QByteArray("\t1\t") << true;
    QTest::newRow("1 written as a decimal") << QByteArray("1.0\r\n") << true;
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
    QVERIFY(!effects->isChecked());
    QCOMPARE(readSoundDat(), content); // opening never writes
}

// Opening a pipe nobody writes to would hold the window before it shows.
void TestSettingsWindow::aPipeNamedSoundDatIsNotRead()
{
    QVERIFY(QDir().mkpath(folder()));
    QCOMPARE(::mkfifo(QFile::encodeName(soundDat()).constData(), 0644), 0);
    SettingsWindow window(folder());
    auto *musa = window.findChild<QCheckBox *>(QStringLiteral("musa"));
    QVERIFY(musa && !musa->isChecked());
    QVERIFY(QFileInfo(soundDat()).exists() && !QFileInfo(soundDat()).isFile());
}

void TestSettingsWindow::buttonWritesBothLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("clickMusicBox");
    QTest::addColumn<QByteArray>("written");
    const QByteArray on(" 1 \r\nBlues.it\r\n");
    const QByteArray off(" 0 \r\nBlues.it\r\n");
    QTest::newRow("1 kept") << on << false << on;
    QTest::newRow("1 unticked") << on << true << off;
    QTest::newRow("0 kept") << off << false << off;
    QTest::newRow("0 ticked") << off << true << on;
    QTest::newRow("bare 1, other module line") << QByteArray("1\nKalassa.it\nextra\n") << false << on;
    QTest::newRow("garbage kept") << QByteArray("xyz\r\n") << false << off;
    QTest::newRow("garbage ticked") << QByteArray("xyz\r\n") << true << on;
    QTest::newRow("empty kept") << QByteArray("") << false << off;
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
        QTest::mouseClick(musa, Qt::LeftButton, {}, QPoint(8, musa->height() / 2));
        QVERIFY(window.close());
    }
    QCOMPARE(readSoundDat(), content);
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
    QCOMPARE(window.size(), QSize(197, 101));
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
    QCOMPARE(button->geometry(), QRect(8, 64, 177, 33));

    // Tab order: the button first, then the music box; the disabled box takes no focus.
    QCOMPARE(button->nextInFocusChain(), musa);
    QCOMPARE(musa->nextInFocusChain(), effects);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), button, kEventWait);
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), musa);
    QTest::keyClick(&window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
}

void TestSettingsWindow::gameFolderIsThePerUserDataFolder()
{
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_dir->path().toLocal8Bit());
    const QString folder = SettingsWindow::gameFolder();
    qputenv("XDG_DATA_HOME", old);
    QCOMPARE(folder, m_dir->path() + QStringLiteral("/kuhamo"));
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
