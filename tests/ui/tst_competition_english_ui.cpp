// The competition screens in English: the standings panel, the trolling results and the spear
// screen read as an English player reads them, with no Finnish left but the people's names, and
// back in Finnish every text is exactly what it was. A save made in English opens in Finnish and is
// written again byte for byte.
// KUHAMO_SCREENSHOTS=<folder> also saves pictures of the English screens there.
#include "common/ui/Language.h"
#include "common/ui/SceneClock.h"
#include "competition/Practice.h"
#include "competition/Series.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/OwnLine.h"
#include "competition/ui/PracticeGuide.h"
#include "competition/ui/PracticePanel.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "competition/ui/TablesPanel.h"
#include "core/ui/CueSign.h"
#include "core/ui/SceneAids.h"
#include "hub/SaveGames.h"
#include "support/Fakes.h"
#include "support/Looking.h"
#include "support/ProgramFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <algorithm>

namespace {

// Every text a player reads or hears in `root` and under it: captions, tooltips, names read aloud,
// list rows and their descriptions, the window title. Keyed by where it stands, so two snapshots
// compare line by line.
QMap<QString, QString> texts(QWidget *root, const QList<QWidget *> &others = {})
{
    QMap<QString, QString> out;
    const auto add = [&out](QWidget *w, const QString &what, const QString &text) {
        if (!text.isEmpty())
            out.insert(QStringLiteral("%1 %2 %3").arg(w->objectName(), QString::number(quintptr(w), 16), what), text);
    };
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        if (!w->isVisibleTo(root) && w != root)
            continue;
        if (std::any_of(others.begin(), others.end(), [w](QWidget *o) { return o == w || o->isAncestorOf(w); }))
            continue;
        if (w->isWindow())
            add(w, QStringLiteral("title"), w->windowTitle());
        add(w, QStringLiteral("tip"), w->toolTip());
        add(w, QStringLiteral("name"), w->accessibleName());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, QStringLiteral("text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, QStringLiteral("text"), button->text());
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                add(w, QStringLiteral("row %1").arg(i), list->item(i)->text());
                add(w, QStringLiteral("row %1 said").arg(i),
                    list->item(i)->data(Qt::AccessibleDescriptionRole).toString());
            }
        }
    }
    return out;
}

// The language changes as the help window's control changes it: the widgets hear of it at their
// next turn of the event loop.
void speak(Language::Tongue tongue)
{
    Language::choose(tongue);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// No Finnish letter and none of the Finnish texts: what is left of Finnish is only what the
// Finnish and the English say alike (a number, a name).
void noFinnishIn(const QMap<QString, QString> &english, const QMap<QString, QString> &finnish)
{
    // A whole number, a person's name, or a line of just those.
    static const QRegularExpression alike(
        QStringLiteral("^(\\d+(kg)?( - )?)?(Kuhamo|Troller \\d+|Spearman \\d+)?$"));
    for (auto it = english.begin(); it != english.end(); ++it) {
        const QString &text = it.value();
        for (const QChar c : {QChar(0xe4), QChar(0xf6), QChar(0xc4), QChar(0xd6)})
            QVERIFY2(!text.contains(c), qPrintable(it.key() + QStringLiteral(": ") + text));
        if (finnish.value(it.key()) == text)
            QVERIFY2(alike.match(text).hasMatch(), qPrintable(it.key() + QStringLiteral(" still reads ") + text));
    }
}

// A text shown whole in its widget's width.
bool fits(QWidget *w, const QString &text, int room)
{
    return QFontMetrics(w->font()).horizontalAdvance(text) <= room;
}

void plainNames(GameState &s)
{
    // People's names are the same in both languages; plain ones keep the check for Finnish letters
    // about the game's own words.
    s.nimi = QStringLiteral("Kuhamo");
    for (size_t k = 0; k < 10; ++k) {
        s.n[k] = QStringLiteral("Troller %1").arg(k + 1);
        s.d[k] = QStringLiteral("Spearman %1").arg(k + 1);
    }
}

QStringList rows(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace

class TestCompetitionEnglishUi : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        speak(QStringLiteral("fi"));
    }

    void tablesPanelReadsInEnglish()
    {
        ProgramFixture<> g;
        GameState &s = g.game.state;
        plainNames(s);
        s.sarjaTier = 5; // the longest series name
        s.sarja2Tier = 3;
        s.paikka = QStringLiteral("Kaisla Poukama");
        s.pisteet = 12.5;
        s.b[0] = 1234.5;
        s.b[1] = 12.5;
        s.dTag[0] = 3.25;
        QTest::mouseClick(g.hub.button(1), Qt::LeftButton); // "Taulukko"
        TablesPanel &panel = *g.root.tables();
        QVERIFY(panel.isVisible());
        const QMap<QString, QString> finnish = texts(&panel);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Scandinavian Fishingtournament"));
        QCOMPARE(panel.sabotageButton()->text(), QStringLiteral("Sabotoi 100mk"));

        speak(QStringLiteral("en"));
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Scandinavian Fishing Tournament"));
        QCOMPARE(panel.titleLabel()->toolTip(), QStringLiteral("The series you troll in"));
        QCOMPARE(panel.location()->text(), QStringLiteral("Reed Cove"));
        QCOMPARE(panel.infoButton()->text(), QStringLiteral("Info 5 mk"));
        QCOMPARE(panel.tableButton()->text(), QStringLiteral("Spear table"));
        QCOMPARE(panel.sabotageButton()->text(), QStringLiteral("Sabotage 100 mk"));
        QCOMPARE(rows(panel.list()).mid(0, 3),
                 (QStringList{"12.5 - Kuhamo", "1,234.5 - Troller 1", "12.5 - Troller 2"}));
        QCOMPARE(panel.placing()->text(), QStringLiteral("Your place: 2/11 (tied)"));
        QCOMPARE(panel.list()->item(0)->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Your line"));
        noFinnishIn(texts(&panel), finnish);
        QVERIFY(fits(panel.titleLabel(), panel.titleLabel()->text(), panel.titleLabel()->width()));
        QCOMPARE(panel.countCaption()->text(), QStringLiteral("Competitions Left"));
        QVERIFY(fits(panel.countCaption(), panel.countCaption()->text(), panel.countCaption()->width()));
        QVERIFY(fits(panel.location(), panel.location()->text(), panel.location()->width()));
        for (QPushButton *b : {panel.infoButton(), panel.tableButton(), panel.sabotageButton()})
            QVERIFY2(fits(b, b->text(), b->width() - 8), qPrintable(b->text()));
        saveShot(panel, QStringLiteral("tables_en"));

        // The spear table, and the sabotage waiting for its victim.
        QTest::mouseClick(panel.tableButton(), Qt::LeftButton);
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Scandinavian Spear Tournament"));
        QCOMPARE(panel.tableButton()->text(), QStringLiteral("Trolling table"));
        QCOMPARE(rows(panel.list()).mid(0, 2), (QStringList{"0\u00a0kg - Kuhamo", "3.25\u00a0kg - Spearman 1"}));
        QTest::mouseClick(panel.tableButton(), Qt::LeftButton);
        QTest::mouseClick(panel.sabotageButton(), Qt::LeftButton);
        QCOMPARE(panel.sabotageButton()->text(), QStringLiteral("Pick a victim"));
        saveShot(panel, QStringLiteral("tables_sabotage_en"));
        g.game.act([&] { s.competition.standings.sabotageArmed = false; });

        // What the panel's information says comes through the message layer in English too.
        g.dialogs.messages.clear();
        QTest::mouseClick(panel.infoButton(), Qt::LeftButton);
        QCOMPARE(g.dialogs.messages.size(), 3);

        speak(QStringLiteral("fi"));
        QCOMPARE(texts(&panel), finnish);
    }

    void resultsPanelReadsInEnglish()
    {
        ProgramFixture<> g;
        GameState &s = g.game.state;
        plainNames(s);
        g.game.act([&] {
            s.hubVisible = false;
            s.trollingVisible = true;
            TrollingResultsState &r = s.competition.results;
            r.shown = true;
            s.trolling.kilo = 7.5;
            r.z = {1234.5, 3.5, 2, 0, 0, 0, 0, 0, 0, 0};
            r.list2 = {Series::resultLine(1234.5, QStringLiteral("Troller 1")), Series::resultLine(7.5, QStringLiteral("Kuhamo")),
                       Series::resultLine(3.5, QStringLiteral("Troller 2")), Series::resultLine(2, QStringLiteral("Troller 3"))};
            r.suurin = TrollingCompetition::biggestLines(3.5, TrollingCompetition::duelSpecies(3, 0), QStringLiteral("Troller 2"));
            r.prizeText = TrollingCompetition::endMessage(7.5, 37);
        });
        g.trolling.sceneClock()->stop();
        ResultsPanel &results = *g.results;
        QVERIFY(results.isVisible());
        const QMap<QString, QString> finnish = texts(&results);
        QCOMPARE(results.prize()->text(), QStringLiteral("Kisa päättyi,Saalis : 7,5 Kg, Palkintosi on : 37 mk"));

        speak(QStringLiteral("en"));
        QCOMPARE(results.title()->text(), QStringLiteral("Final Results"));
        QCOMPARE(rows(results.results()), (QStringList{"1,234.5\u00a0kg - Troller 1", "7.5\u00a0kg - Kuhamo",
                                                        "3.5\u00a0kg - Troller 2", "2\u00a0kg - Troller 3"}));
        QCOMPARE(rows(results.biggest()), (QStringList{"Biggest fish:", "3.5", "Bream", "Troller 2"}));
        QCOMPARE(results.prize()->text(), QStringLiteral("Competition over. Catch: 7.5\u00a0kg, your prize: 37\u00a0mk"));
        QCOMPARE(results.closeButton()->text(), QStringLiteral("Close"));
        QCOMPARE(results.placing()->text(), QStringLiteral("Your place: 2/11"));
        QCOMPARE(results.results()->toolTip(), QStringLiteral("Competition results"));
        noFinnishIn(texts(&results), finnish);
        QVERIFY(fits(results.title(), results.title()->text(), results.title()->width()));
        saveShot(g.trolling, QStringLiteral("results_en"));

        speak(QStringLiteral("fi"));
        QCOMPARE(texts(&results), finnish);
    }

    void spearScreenReadsInEnglish()
    {
        ProgramFixture<> g;
        GameState &s = g.game.state;
        plainNames(s);
        s.spearHead = Item::Kolmipiikki;
        s.tntTag = 2;
        QTest::mouseClick(g.hub.button(4), Qt::LeftButton); // "Atrain kisa"
        SpearWindow &spear = g.spear;
        QVERIFY(spear.isVisible());
        g.game.act([&] {
            SpearState &sp = s.spear;
            sp.saalis = {SpearGame::catchLine(QStringLiteral("Ahven"), 234), SpearGame::catchLine(QStringLiteral("Lohi"), 1199)};
            sp.saalisVisible = true;
        });
        // The key legend and the cue of a hit speak for the help; the rest is this screen's.
        const QList<QWidget *> notOurs{spear.aids()->legend(), spear.cueSign()};
        const QMap<QString, QString> finnishPlaying = texts(&spear, notOurs);
        QCOMPARE(spear.windowTitle(), QStringLiteral("Atrain Kilpailu"));

        speak(QStringLiteral("en"));
        QCOMPARE(spear.windowTitle(), QStringLiteral("Spear Competition"));
        QCOMPARE(spear.quitButton()->text(), QStringLiteral("Quit"));
        QCOMPARE(spear.startPrompt()->text(), QStringLiteral("Click the water to start"));
        QCOMPARE(spear.dynamiteButton()->toolTip(), QStringLiteral("TNT left: 2"));
        QCOMPARE(spear.dynamiteButton()->accessibleName(), QStringLiteral("TNT"));
        QCOMPARE(rows(spear.catchList()), (QStringList{"Perch - 234", "Salmon - 1,199"}));
        QCOMPARE(spear.clockLabel()->accessibleName(), QStringLiteral("Time 60 s"));
        noFinnishIn(texts(&spear, notOurs), finnishPlaying);
        QVERIFY(fits(spear.quitButton(), spear.quitButton()->text(), spear.quitButton()->width() - 8));
        saveShot(spear, QStringLiteral("spear_play_en"));

        // "Quit" ends it: the results panel.
        QTest::mouseClick(spear.quitButton(), Qt::LeftButton);
        QVERIFY(spear.resultsPanel()->isVisible());
        const QStringList lines = rows(spear.resultsList());
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.first(), QStringLiteral("0\u00a0kg - Kuhamo"));
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1Char(',')), qPrintable(line)); // no decimal comma
        QCOMPARE(spear.closeResultsButton()->text(), QStringLiteral("Close"));
        QVERIFY(spear.placingLabel()->text().startsWith(QStringLiteral("Your place: ")));
        QCOMPARE(spear.resultsList()->accessibleName(), QStringLiteral("Final Results"));
        const QMap<QString, QString> englishResults = texts(&spear, notOurs);
        for (const QString &text : englishResults)
            QVERIFY2(!text.contains(QChar(0xe4)) && !text.contains(QChar(0xf6)), qPrintable(text));
        saveShot(spear, QStringLiteral("spear_results_en"));

        speak(QStringLiteral("fi"));
        QCOMPARE(spear.quitButton()->text(), QStringLiteral("Lopeta"));
        QCOMPARE(spear.windowTitle(), QStringLiteral("Atrain Kilpailu"));
        QCOMPARE(rows(spear.resultsList()), finnish(s.spear.list2));
        QVERIFY(spear.placingLabel()->text().startsWith(QStringLiteral("Sijoituksesi: ")));
        QCOMPARE(spear.closeResultsButton()->text(), QStringLiteral("Sulje"));
        QCOMPARE(spear.resultsList()->accessibleName(), QStringLiteral("Kisan Lopputulokset"));
        QCOMPARE(rows(spear.catchList()), finnish(s.spear.saalis));
    }

    // The practice pond's panel and its guide over a round: the places by their English names, and
    // the round started at the place picked.
    void practiceReadsInEnglish()
    {
        ProgramFixture<> g;
        GameState &s = g.game.state;
        s.siima1Tag = 1;
        s.vir = 20;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        PracticePanel &panel = *g.root.practicePanel();
        panel.open();
        QVERIFY(panel.isVisible());
        const QMap<QString, QString> finnish = texts(&panel);
        QCOMPARE(panel.places()->item(1)->text(), QStringLiteral("Kaisla Järvi"));

        speak(QStringLiteral("en"));
        QCOMPARE(panel.titleLabel()->text(), QStringLiteral("Practice"));
        QCOMPARE(panel.places()->item(0)->text(), QStringLiteral("The Sea"));
        QCOMPARE(panel.places()->item(1)->text(), QStringLiteral("Reed Lake"));
        QCOMPARE(panel.startButton()->text(), QStringLiteral("Start"));
        noFinnishIn(texts(&panel), finnish);
        saveShot(panel, QStringLiteral("practice_en"));

        panel.places()->setCurrentRow(13);
        QTest::mouseClick(panel.startButton(), Qt::LeftButton);
        QVERIFY(s.trolling.practice);
        QCOMPARE(s.paikka, QStringLiteral("Kivi Koski"));
        g.trolling.sceneClock()->stop();
        PracticeGuide &guide = *g.root.practiceGuide();
        QVERIFY(guide.isVisible());
        QCOMPARE(guide.stepLabel()->text(), QStringLiteral("Press Tackle and tie a lure on the line"));
        for (const QString &text : texts(&guide))
            QVERIFY2(!text.contains(QChar(0xe4)) && !text.contains(QChar(0xf6)), qPrintable(text));
        saveShot(g.trolling, QStringLiteral("practice_guide_en"));

        speak(QStringLiteral("fi"));
        QCOMPARE(guide.stepLabel()->text(), QStringLiteral("Avaa Pakki ja laita viehe siimaan"));
        g.game.act([&] { Practice(g.game).leave(); });
        panel.open();
        QCOMPARE(texts(&panel), finnish);
    }

    // The file names the series in Finnish whatever the language: a game saved in English opens
    // in Finnish at the same tiers and is written again byte for byte.
    void saveMadeInEnglishOpensInFinnish()
    {
        ProgramFixture<> g;
        GameState &s = g.game.state;
        speak(QStringLiteral("en"));
        s.sarjaTier = 6;
        s.sarja2Tier = 4;
        s.pisteet = 1234.5;
        QVERIFY(SaveGames(g.game).save());
        const QString path = QDir(g.dir.path()).filePath(QStringLiteral("Save.kuh"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        QVERIFY(written.contains("\r\nEuropean Fishing Cup\r\nEuropean Atrain Cup\r\n"));
        QVERIFY(written.contains("\r\n1234,5\r\n"));

        speak(QStringLiteral("fi"));
        s.sarjaTier = 1;
        s.sarja2Tier = 1;
        QVERIFY(SaveGames(g.game).open());
        QCOMPARE(s.sarjaTier, 6);
        QCOMPARE(s.sarja2Tier, 4);
        QVERIFY(SaveGames(g.game).save());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), written);
    }
};

QTEST_MAIN(TestCompetitionEnglishUi)
#include "tst_competition_english_ui.moc"
