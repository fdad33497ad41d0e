// One thing, one name: wherever the help, a key legend or the practice guide names a control, it
// reads exactly as the control itself reads, in every language.
#include "app/GameRoot.h"
#include "common/Languages.h"
#include "common/ui/Language.h"
#include "competition/ui/PracticeGuide.h"
#include "competition/ui/SpearWindow.h"
#include "core/HelpTexts.h"
#include "core/ui/HelpWindow.h"
#include "support/ProgramFixture.h"
#include "trolling/ui/TrollingWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

void speak(Language::Tongue tongue)
{
    Language::choose(tongue);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// What the control reads (or, for a picture button, the name it is read aloud by).
QString controlText(ProgramFixture<> &g, const QString &control)
{
    if (control == QLatin1String("trolling Pakki"))
        return g.trolling.pakkiButton()->text();
    if (control == QLatin1String("trolling Saalis"))
        return g.trolling.saalisButton()->text();
    if (control == QLatin1String("trolling Pois"))
        return g.trolling.poisButton()->text();
    if (control == QLatin1String("spear Lopeta"))
        return g.spear.quitButton()->text();
    if (control == QLatin1String("spear T.N.T"))
        return g.spear.dynamiteButton()->accessibleName();
    if (control == QLatin1String("spear catch list"))
        return g.spear.catchList()->accessibleName();
    return QString();
}

// The help's line whose Finnish begins so: the line about one control, found the same way in every
// language.
const HelpTexts::Entry *helpLine(const QList<HelpTexts::Section> &sections, const QString &finnishStart)
{
    for (const HelpTexts::Section &section : sections)
        for (const HelpTexts::Entry &line : section.lines)
            if (line.text.finnish().startsWith(finnishStart))
                return &line;
    return nullptr;
}

// Every language of the list.
QList<Language::Tongue> tongues()
{
    QList<Language::Tongue> out;
    for (const Languages::Entry &entry : Languages::all())
        out << entry.code;
    return out;
}

} // namespace

class TestGlossary : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { speak(Languages::own()); }

    // The help's key table names the control by its caption; a paragraph that tells of it uses
    // the caption in its text.
    void helpNamesTheControlAsItReads_data()
    {
        QTest::addColumn<QString>("tongue");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("line");   // the start of the help's Finnish line about it
        QTest::addColumn<bool>("asKey");     // named as the line's key, else within its text
        const struct
        {
            const char *control;
            const char *line;
            bool asKey;
        } rows[] = {
            {"trolling Pakki", "Avaa uistinpakin.", true},
            {"trolling Pakki", "Kaupasta ostetut uistimet", false},
            {"trolling Saalis", "Näyttää tämän kisan saaliin.", true},
            {"trolling Pois", "Lopettaa kisan seuraavalla", true},
            {"trolling Pois", "Harjoittelu: hubin", false},
            {"spear Lopeta", "Lopettaa kisan.", true},
            {"spear T.N.T", "Pudottaa dynamiitin.", true},
        };
        for (const Language::Tongue &tongue : tongues())
            for (const auto &row : rows)
                QTest::addRow("%s: %s, %s", qPrintable(tongue), row.control, row.line)
                    << tongue << QString::fromUtf8(row.control) << QString::fromUtf8(row.line) << row.asKey;
    }

    void helpNamesTheControlAsItReads()
    {
        QFETCH(QString, tongue);
        QFETCH(QString, control);
        QFETCH(QString, line);
        QFETCH(bool, asKey);
        ProgramFixture<> g;
        speak(tongue);
        const QString name = controlText(g, control);
        QVERIFY(!name.isEmpty());

        const QList<HelpTexts::Section> sections = HelpTexts::sections();
        const HelpTexts::Entry *entry = helpLine(sections, line);
        QVERIFY2(entry, qPrintable(line));
        const QString text = Language::shown(entry->text);
        if (asKey)
            QCOMPARE(Language::shown(entry->keys), name);
        else
            QVERIFY2(text.contains(name), qPrintable(name + QStringLiteral(" not in: ") + text));

        // And so the help window reads it.
        HelpWindow::open(&g.hub);
        const QString shown = HelpWindow::instance()->browser()->toPlainText();
        QVERIFY2(shown.contains(name), qPrintable(name));
        QVERIFY2(shown.contains(text.left(40)), qPrintable(text));
        HelpWindow::instance()->close();
    }

    // The spear screen's key legend and the practice guide over the trolling screen name the same
    // controls the same way.
    void legendAndGuideNameTheControlsAsTheyRead_data()
    {
        QTest::addColumn<QString>("tongue");
        for (const Language::Tongue &tongue : tongues())
            QTest::newRow(qPrintable(tongue)) << tongue;
    }

    void legendAndGuideNameTheControlsAsTheyRead()
    {
        QFETCH(QString, tongue);
        ProgramFixture<> g;
        speak(tongue);

        QStringList legendKeys;
        for (const HelpTexts::Line &line : HelpTexts::spearLegend())
            legendKeys << Language::shown(line.keys);
        QVERIFY2(legendKeys.contains(controlText(g, QStringLiteral("spear T.N.T"))), qPrintable(legendKeys.join(u'|')));

        PracticeGuide *guide = g.root.practiceGuide();
        QVERIFY(guide);
        const QString pakki = controlText(g, QStringLiteral("trolling Pakki"));
        QVERIFY2(PracticeGuide::steps().first().contains(pakki), qPrintable(PracticeGuide::steps().first()));
        const QString pois = controlText(g, QStringLiteral("trolling Pois"));
        QVERIFY2(guide->footerLabel()->text().startsWith(pois + QLatin1Char(':')),
                 qPrintable(guide->footerLabel()->text()));
    }
};

QTEST_MAIN(TestGlossary)
#include "tst_glossary_ui.moc"
