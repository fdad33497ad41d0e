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
    int changes = 0;

protected:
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
        Language::choose(Language::Tongue::Finnish);
        Comfort::setFolder(QString());
    }

    void locale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("english");
        QTest::newRow("Finnish") << QStringLiteral("fi_FI") << false;
        QTest::newRow("C") << QStringLiteral("C") << false;
        QTest::newRow("English") << QStringLiteral("en_GB") << true;
        QTest::newRow("American") << QStringLiteral("en_US") << true;
        QTest::newRow("Swedish in Finland") << QStringLiteral("sv_FI") << true;
        QTest::newRow("German") << QStringLiteral("de_DE") << true;
    }
    void locale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, english);
        QCOMPARE(Language::forLocale(locale) == Language::Tongue::English, english);
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("finnish");
        QTest::addColumn<QString>("english");
        QTest::newRow("whole") << 500.0 << QStringLiteral("500") << QStringLiteral("500");
        QTest::newRow("fraction") << 0.25 << QStringLiteral("0,25") << QStringLiteral("0.25");
        QTest::newRow("thousands") << 1234.5 << QStringLiteral("1234,5") << QStringLiteral("1,234.5");
        QTest::newRow("millions") << 2500000.0 << QStringLiteral("2500000") << QStringLiteral("2,500,000");
        QTest::newRow("negative") << -12345.0 << QStringLiteral("-12345") << QStringLiteral("-12,345");
        QTest::newRow("no noise") << 1204 * 0.001 * 3 << QStringLiteral("3,612") << QStringLiteral("3.612");
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, finnish);
        QFETCH(QString, english);
        QCOMPARE(Language::number(value), finnish);
        Language::choose(Language::Tongue::English);
        QCOMPARE(Language::number(value), english);
    }

    // The choice is made at once: widgets are told, the catalogue speaks, and the installation keeps it.
    void chosenAtOnceAndKept()
    {
        QTemporaryDir dir;
        Comfort::setFolder(dir.path());
        Listener widget;
        Language::choose(Language::Tongue::English);
        QTRY_COMPARE_WITH_TIMEOUT(widget.changes, 1, 60000);
        QCOMPARE(QCoreApplication::translate("QtDialogs", "Kyllä"), QStringLiteral("Yes"));
        QCOMPARE(Language::shown(Say("Sait %1 kg").number(1.5)), QStringLiteral("Sait 1.5 kg"));

        // A later start keeps the choice, whatever the system says.
        Comfort::setFolder(QString());
        Comfort::setFolder(dir.path());
        Language::choose(Language::Tongue::Finnish);
        QTRY_COMPARE_WITH_TIMEOUT(widget.changes, 2, 60000);
        QCOMPARE(QCoreApplication::translate("QtDialogs", "Kyllä"), QStringLiteral("Kyllä"));
        QFile ini(dir.filePath(Comfort::kFileName));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("language=fi"));
        ini.close();

        Comfort::setWord(QStringLiteral("view/language"), QStringLiteral("en"));
        Comfort::setFolder(QString());
        Comfort::setFolder(dir.path());
        Language::start();
        QCOMPARE(Language::current(), Language::Tongue::English);
        QTRY_COMPARE_WITH_TIMEOUT(widget.changes, 3, 60000);
    }
};

QTEST_MAIN(TstLanguageUi)
#include "tst_language_ui.moc"
