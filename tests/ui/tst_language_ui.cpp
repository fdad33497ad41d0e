/*
 * Tests the language layer: the list of languages and how it is parsed, picking a code from a
 * system locale or a kept choice, number formatting in each language, and what choosing a language
 * does at once. Choosing posts LanguageChange events to widgets, switches the installed
 * translations, and stores the code in the settings file in the folder given to Comfort. cleanup
 * picks Finnish again and clears that folder after every case, so no choice carries into the next
 * case.
 */
#include "common/ui/Comfort.h"
#include "common/ui/Language.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// Counts the language changes a widget is told of (Qt posts them, so a test waits for them).
class Listener : public QWidget
{
public:
    // Number of LanguageChange events received so far.
    int changes = 0;

protected:
    // Counts the event, then passes it to QWidget so normal handling still runs.
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(e);
    }
};
} // namespace

class TstLanguageUi : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        Language::choose(QStringLiteral("fi"));
        Comfort::setFolder(QString());
    }

    // The list names the languages, each in itself, the game's own first.
    void theListIsTheGames()
    {
        // Each entry is flattened to "code name" so the whole list compares in one step, order
        // included.
        QStringList listed;
        for (const Languages::Entry &e : Languages::all())
            listed << e.code + QLatin1Char(' ') + e.name;
        QCOMPARE(listed, QStringList({QStringLiteral("fi Suomi"), QStringLiteral("en English"),
                                      QStringLiteral("sv Svenska")}));
        QCOMPARE(Languages::own(), QStringLiteral("fi"));
        // Comments and half lines are no languages.
        QCOMPARE(Languages::parse(QStringLiteral("# fi Suomi\nxx\n  de  Deutsch \nEN English\n")).size(), 1);
    }

    // Charset suffixes are ignored, C and POSIX give Finnish, and languages outside the list, such
    // as German or Norwegian, fall back to English.
    void locale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("Finnish") << QStringLiteral("fi_FI") << QStringLiteral("fi");
        QTest::newRow("Finnish, with its charset") << QStringLiteral("fi_FI.UTF-8") << QStringLiteral("fi");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("fi");
        QTest::newRow("POSIX") << QStringLiteral("POSIX") << QStringLiteral("fi");
        QTest::newRow("English") << QStringLiteral("en_GB") << QStringLiteral("en");
        QTest::newRow("American") << QStringLiteral("en_US") << QStringLiteral("en");
        QTest::newRow("Swedish in Finland") << QStringLiteral("sv_FI") << QStringLiteral("sv");
        QTest::newRow("Swedish") << QStringLiteral("sv_SE.UTF-8") << QStringLiteral("sv");
        QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("en");
        QTest::newRow("Norwegian") << QStringLiteral("nb_NO") << QStringLiteral("en");
    }
    void locale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(Languages::forLocale(locale), code);
        // A kept choice stands over the locale, unless the list does not know it.
        QCOMPARE(Languages::chosen(QStringLiteral("sv"), locale), QStringLiteral("sv"));
        // "de" is not in the list, so the locale's code is used, just as when nothing was kept.
        QCOMPARE(Languages::chosen(QStringLiteral("de"), locale), code);
        QCOMPARE(Languages::chosen(std::nullopt, locale), code);
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("finnish");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("swedish");
        const QString g(QChar(0x00a0)); // Swedish groups with a no-break space
        // Swedish negatives use U+2212 MINUS SIGN instead of a hyphen.
        const QString minus(QChar(0x2212));
        QTest::newRow("whole") << 500.0 << QStringLiteral("500") << QStringLiteral("500") << QStringLiteral("500");
        QTest::newRow("fraction") << 0.25 << QStringLiteral("0,25") << QStringLiteral("0.25") << QStringLiteral("0,25");
        QTest::newRow("thousands") << 1234.5 << QStringLiteral("1234,5") << QStringLiteral("1,234.5") << QStringLiteral("1") + g + "234,5";
        QTest::newRow("millions") << 2500000.0 << QStringLiteral("2500000") << QStringLiteral("2,500,000") << QStringLiteral("2") + g + "500" + g + "000";
        QTest::newRow("negative") << -12345.0 << QStringLiteral("-12345") << QStringLiteral("-12,345") << minus + "12" + g + "345";
        // 1204 × 0.001 × 3 is not exactly 3.612 in binary, yet it must print without rounding
        // noise; negative zero prints with no sign, and a tiny fraction prints in full rather than
        // with an exponent.
        QTest::newRow("no noise") << 1204 * 0.001 * 3 << QStringLiteral("3,612") << QStringLiteral("3.612") << QStringLiteral("3,612");
        QTest::newRow("negative zero") << -0.0 << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
        QTest::newRow("a tiny fraction") << 0.000123 << QStringLiteral("0,000123") << QStringLiteral("0.000123") << QStringLiteral("0,000123");
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, finnish);
        QFETCH(QString, english);
        QFETCH(QString, swedish);
        // No language is chosen before this compare; the case relies on Finnish being current,
        // which cleanup restores after each case.
        QCOMPARE(Language::number(value), finnish);
        Language::choose(QStringLiteral("en"));
        QCOMPARE(Language::number(value), english);
        Language::choose(QStringLiteral("sv"));
        QCOMPARE(Language::number(value), swedish);
    }

    // The choice is made at once: widgets are told, the catalogue speaks, and the installation keeps it.
    void chosenAtOnceAndKept()
    {
        // A temporary folder for Comfort receives the settings file written by the choice.
        QTemporaryDir dir;
        Comfort::setFolder(dir.path());
        Listener widget;
        Language::choose(QStringLiteral("en"));
        // The event is posted, so QTRY processes events for up to 60 s until it arrives.
        QTRY_COMPARE_WITH_TIMEOUT(widget.changes, 1, 60000);
        // The English catalogue is now installed, so the Finnish source text translates.
        QCOMPARE(QCoreApplication::translate("QtDialogs", "Kyllä"), QStringLiteral("Yes"));
        // A number argument is formatted in the chosen language, with a decimal point in English.
        QCOMPARE(Language::shown(Say("Sait %1 kg").number(1.5)), QStringLiteral("Sait 1.5 kg"));

        // A later start keeps the choice, whatever the system says.
        Comfort::setFolder(QString());
        Comfort::setFolder(dir.path());
        Language::choose(QStringLiteral("fi"));
        QTRY_COMPARE_WITH_TIMEOUT(widget.changes, 2, 60000);
        QCOMPARE(QCoreApplication::translate("QtDialogs", "Kyllä"), QStringLiteral("Kyllä"));
        // The kept choice is written as language=fi in the file named kFileName inside the folder.
        QFile ini(dir.filePath(Comfort::kFileName));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("language=fi"));
        ini.close();

        // Stores English directly and sets the folder again; Language::start then reads the kept
        // code, makes it current and tells the widget a third time.
        Comfort::setWord(QStringLiteral("view/language"), QStringLiteral("en"));
        Comfort::setFolder(QString());
        Comfort::setFolder(dir.path());
        Language::start();
        QCOMPARE(Language::current(), QStringLiteral("en"));
        QTRY_COMPARE_WITH_TIMEOUT(widget.changes, 3, 60000);
    }
};

// Runs each private slot as a case inside a created application.
QTEST_MAIN(TstLanguageUi)
#include "tst_language_ui.moc"
