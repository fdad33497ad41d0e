// Files do not change with the language: a save made through the windows in English opens in
// Finnish and is written again byte for byte, and the other way round.
#include "app/GameRoot.h"
#include "common/ui/Language.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/SettingsPanel.h"
#include "support/Fakes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

struct OpenHub
{
    OpenHub()
        : root(*f.game)
        , window(*root.hub())
    {
        root.start();
        window.button(2)->click(); // the settings panel, with the saves
    }
    SettingsPanel &panel() { return *window.settingsPanel(); }
    void saveAs(const QString &name)
    {
        panel().saveNameBox()->selectAll();
        QTest::keyClicks(panel().saveNameBox(), name);
        panel().saveButton()->click();
    }
    void open(const QString &name)
    {
        panel().saveNameBox()->selectAll();
        QTest::keyClicks(panel().saveNameBox(), name);
        panel().openButton()->click();
    }
    GameFixture f;
    GameRoot root;
    HubWindow &window;
};

Language::Tongue other(Language::Tongue t)
{
    return t == QStringLiteral("en") ? QStringLiteral("fi") : QStringLiteral("en");
}

} // namespace

class TstLanguageSavesUi : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Language::choose(QStringLiteral("fi")); }

    void sameBytesInEitherLanguage_data()
    {
        QTest::addColumn<bool>("englishFirst");
        QTest::newRow("made in English, written again in Finnish") << true;
        QTest::newRow("made in Finnish, written again in English") << false;
    }
    void sameBytesInEitherLanguage()
    {
        QFETCH(bool, englishFirst);
        const Language::Tongue first = englishFirst ? QStringLiteral("en") : QStringLiteral("fi");
        OpenHub h;
        GameState &s = h.f.game->state;
        // Values whose text differs between the languages on the screen: decimals, thousands, a
        // name with Finnish letters, a place and a record.
        s.raha = 12345.75;
        s.nimi = QStringLiteral("Jäärä");
        s.paikka = QStringLiteral("Kaisla Järvi");
        s.records.weight[3] = 1.234;
        s.records.holder[3] = QStringLiteral("Jäärä");
        Language::choose(first);
        h.saveAs(QStringLiteral("eka.kuh"));
        const QByteArray made = h.f.readFile(QStringLiteral("eka.kuh"));
        QVERIFY2(!made.isEmpty(), qPrintable(h.f.dialogs.messages.join(QLatin1Char('|'))));
        QVERIFY2(made.contains("12345,75"), made.constData());

        Language::choose(other(first));
        h.open(QStringLiteral("eka.kuh"));
        h.saveAs(QStringLiteral("toka.kuh"));
        QCOMPARE(h.f.readFile(QStringLiteral("toka.kuh")), made);
        // Both saves were told as made (the fake message port keeps the Finnish form).
        QCOMPARE(h.f.dialogs.messages.count(QStringLiteral("Tilanne tallennettu")), 2);
    }
};

QTEST_MAIN(TstLanguageSavesUi)
#include "tst_language_saves_ui.moc"
