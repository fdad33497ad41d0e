// The hub and its settings, records and phrase panels in English: what a player reads there has no
// Finnish left but his own words and people's names, numbers are written the English way, and
// going back to Finnish gives exactly the Finnish texts again.
// KUHAMO_SCREENSHOTS=<folder> also saves a picture of the hub and of each panel there.
#include "app/GameRoot.h"
#include "common/TextFile.h"
#include "common/ui/ListLines.h"
#include "common/ui/Language.h"
#include "core/ui/PanelFrame.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/About.h"
#include "hub/Hub.h"
#include "hub/Installation.h"
#include "hub/Records.h"
#include "hub/SaveGames.h"
#include "hub/Settings.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PhrasePanel.h"
#include "hub/ui/RecordsPanel.h"
#include "hub/ui/SettingsPanel.h"
#include "support/Fakes.h"
#include "support/Looking.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <algorithm>

Q_DECLARE_METATYPE(Say)

namespace {

// The hub with every panel of this test open, in a game that has something to show.
struct OpenHub
{
    OpenHub()
        : root(*f.game)
        , window(*root.hub())
    {
        root.start();
        GameState &s = f.game->state;
        // A save of another game to pick from the list: its money and series are shown.
        QStringList lines = SaveGames(*f.game).toLines();
        lines[0] = QStringLiteral("1234567");
        lines[1] = QStringLiteral("Ville");
        lines[2] = QStringLiteral("Läänimestaruus");
        f.writeFile(QStringLiteral("Toinen.kuh"), *TextFile::encode(lines));
        window.button(2)->click(); // the settings panel
        settings = window.settingsPanel();
        settings->fileList()->setCurrentRow(0);
        window.button(3)->click(); // the records panel
        records = window.recordsPanel();
        f.game->act([&] {
            s.raha = 12345;
            s.nimi = QStringLiteral("Ville");
            s.records.weight[0] = 1234.5;
            s.records.holder[0] = QStringLiteral("Ville");
            s.records.holder[1] = Records::kNoRecord;
            s.records.uistimella = 2500.25;
            s.records.uistimellan = QStringLiteral("Ville");
            s.records.atraimellan = Records::kNoRecord;
            s.puhe = QStringList{QStringLiteral("Tänään nappaa!"), QStringLiteral("Ei syö")};
            s.shown(HubPanel::Phrases) = true;
        });
        phrases = window.phrasePanel();
    }

    GameFixture f;
    GameRoot root;
    HubWindow &window;
    SettingsPanel *settings = nullptr;
    RecordsPanel *records = nullptr;
    PhrasePanel *phrases = nullptr;
};

// The panels of this area; the others (shop, standings, tackle box) speak through their own.
bool isOurs(const OpenHub &h, const QWidget *w)
{
    for (const QWidget *up = w; up && up != &h.window; up = up->parentWidget()) {
        if (qobject_cast<const TackleBoxWindow *>(up))
            return false;
        if (const auto *panel = qobject_cast<const PanelFrame *>(up))
            return panel == h.settings || panel == h.records || panel == h.phrases;
    }
    return true;
}

// Every text the player reads on the hub and the panels, by widget and kind: captions, labels,
// tooltips and the window's title. Boxes the player types into are his own and left out.
QMap<QString, QString> readTexts(const OpenHub &h)
{
    QMap<QString, QString> texts;
    const auto add = [&](const QWidget *w, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(QStringLiteral("%1 %2").arg(quintptr(w), 16, 16, QLatin1Char('0')).arg(QLatin1String(what)), text);
    };
    add(&h.window, "title", h.window.windowTitle());
    for (const QWidget *w : h.window.findChildren<QWidget *>()) {
        if (!isOurs(h, w) || qobject_cast<const QLineEdit *>(w))
            continue;
        add(w, "tooltip", w->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(w))
            add(w, "text", label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            add(w, "text", button->text());
    }
    return texts;
}

QString key(const QWidget *w)
{
    return QStringLiteral("%1 text").arg(quintptr(w), 16, 16, QLatin1Char('0'));
}

// A wording another catalogue translates (the species, the series): until it has its English, it
// is read through the same lookup and stays as it is.
bool awaitsItsCatalogue(const QString &finnish)
{
    QStringList others{QStringLiteral("Läänimestaruus")};
    for (const char *species : kSpeciesNames)
        others << QString::fromUtf8(species);
    return others.contains(finnish) && Language::shown(finnish) == finnish;
}

void choose(OpenHub &h, Language::Tongue tongue)
{
    const QString before = h.window.windowTitle();
    Language::choose(tongue);
    // The change reaches the widgets through the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(h.window.windowTitle() != before, 60000);
    QCoreApplication::processEvents();
}

} // namespace

class TestHubEnglishUi : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Language::choose(QStringLiteral("fi")); }

    // Every fixed text follows the language at once, the state's texts are shown in it, the
    // player's own stay his, and Finnish comes back exactly.
    void hubAndPanelsInEnglish()
    {
        OpenHub h;
        QVERIFY(h.settings->isVisible() && h.records->isVisible() && h.phrases->isVisible());
        const QMap<QString, QString> finnish = readTexts(h);
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("12345"));
        QCOMPARE(h.settings->previewMoney()->text(), QStringLiteral("1234567"));
        QCOMPARE(h.records->weightLabel(0)->text(), QStringLiteral("1234,5"));

        choose(h, QStringLiteral("en"));
        const QMap<QString, QString> english = readTexts(h);
        QCOMPARE(english.keys(), finnish.keys());

        // The player's own words and people's names, and the numbers, checked on their own below.
        QSet<QString> own{key(h.settings->previewName()), key(h.records->holderLabel(0)),
                          key(h.records->trollingHolder())};
        for (int row = 2; row < kSpeciesCount; ++row) {
            if (h.f.game->state.records.holder[size_t(row)] != Records::kNoRecord)
                own << key(h.records->holderLabel(row));
        }
        static const QRegularExpression number(QStringLiteral("^[0-9,.-]+$"));
        static const QRegularExpression finnishLetters(QStringLiteral("[äöåÄÖÅ]"));
        // Words that read the same in both languages.
        const QSet<QString> same{QStringLiteral("?"), QStringLiteral("Turbo!")};
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString &was = finnish.value(it.key());
            if (own.contains(it.key())) {
                QCOMPARE(it.value(), was);
                continue;
            }
            if (awaitsItsCatalogue(was) || number.match(was).hasMatch() || same.contains(was))
                continue;
            QVERIFY2(it.value() != was, qPrintable(QStringLiteral("still Finnish: ") + was));
            QVERIFY2(!finnishLetters.match(it.value()).hasMatch(), qPrintable(it.value()));
        }

        // What the state holds, shown in English.
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("12,345"));
        QVERIFY2(h.window.windowTitle().startsWith(QStringLiteral("Kuhamo ") + About::kVersion + QStringLiteral(" – a fishing game")),
                 qPrintable(h.window.windowTitle()));
        QCOMPARE(h.window.button(0)->text(), QStringLiteral("Shop"));
        QCOMPARE(h.settings->previewMoney()->text(), QStringLiteral("1,234,567"));
        QCOMPARE(h.settings->previewName()->text(), QStringLiteral("Ville"));
        QCOMPARE(h.settings->previewSeries()->text(), Language::shown(QStringLiteral("Läänimestaruus")));
        QCOMPARE(h.settings->speedName()->text(), QStringLiteral("Normal"));
        QCOMPARE(h.settings->musicButton()->text(), QStringLiteral("Music On"));
        QCOMPARE(h.settings->nameBox()->text(), QStringLiteral("Ville"));
        QCOMPARE(h.records->weightLabel(0)->text(), QStringLiteral("1,234.5"));
        QCOMPARE(h.records->trollingTotal()->text(), QStringLiteral("2,500.25"));
        QCOMPARE(h.records->holderLabel(0)->text(), QStringLiteral("Ville"));
        QCOMPARE(h.records->holderLabel(1)->text(), QStringLiteral("No record"));
        QCOMPARE(h.records->spearHolder()->text(), QStringLiteral("No record"));
        const QList<QLabel *> species = h.records->findChildren<QLabel *>();
        for (const char *name : kSpeciesNames) {
            const QString shown = Language::shown(QString::fromUtf8(name));
            QVERIFY2(std::any_of(species.begin(), species.end(), [&](QLabel *l) { return l->text() == shown; }),
                     name);
        }
        QCOMPARE(ListLines::shown(h.phrases->list()),
                 (QStringList{QStringLiteral("Tänään nappaa!"), QStringLiteral("Ei syö")}));
        saveShot(h.window, QStringLiteral("hub_en"));
        saveShot(*h.settings, QStringLiteral("settings_en"));
        saveShot(*h.records, QStringLiteral("records_en"));
        saveShot(*h.phrases, QStringLiteral("phrases_en"));

        // The speed's name follows the slider in English too.
        h.f.game->act([&] { Settings(*h.f.game).setSpeed(0); });
        QCOMPARE(h.settings->speedName()->text(), QStringLiteral("Snail"));
        h.f.game->act([&] { Settings(*h.f.game).setSpeed(2); });

        choose(h, QStringLiteral("fi"));
        QCOMPARE(readTexts(h), finnish);
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("12345"));
        QCOMPARE(h.records->holderLabel(1)->text(), QStringLiteral("Ei ennätystä"));
    }

    // Panels first made while the game speaks English speak it from the start.
    void panelsMadeInEnglish()
    {
        Language::choose(QStringLiteral("en"));
        QCoreApplication::processEvents();
        OpenHub h;
        QCOMPARE(h.settings->openButton()->text(), QStringLiteral("Open"));
        QCOMPARE(h.settings->saveButton()->text(), QStringLiteral("Save"));
        QCOMPARE(h.records->titleLabel()->text(), QStringLiteral("Biggest record fish and catches"));
        QCOMPARE(h.records->clearButton()->toolTip(), QStringLiteral("You can't be serious!!"));
        QCOMPARE(h.phrases->titleLabel()->text(), QStringLiteral("Speech bubble fish tales"));
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("12,345"));
    }

    // Messages built of a wording and the game's words inside it read wholly in English; the
    // file names and numbers in them stay as they are.
    void messagesInEnglish_data()
    {
        QTest::addColumn<Say>("say");
        QTest::addColumn<QString>("english");
        QTest::newRow("short save") << *SaveGames::problem(QStringList(12, QStringLiteral("0")))
                                    << QStringLiteral("The file is incomplete: a save has 82 lines, this one only 12. Nothing was opened.");
        QTest::newRow("left alone")
            << Say(Installation::kLeftAlone).text(TextFile::leftAloneReason(TextFile::ReadError::NotAFile))
            << QStringLiteral("The file Tallessa.dat was left alone: it isn't a regular file but, for example, a folder. "
                              "Dynamite, trophies, the spear catch, sabotage, speed and the last save now start as on the "
                              "first run, and they won't be saved over it. Move or delete the file and they will be saved "
                              "again after the next change.");
        QTest::newRow("quit with a file")
            << Say(Hub::kSaveFirstTo).own(QStringLiteral("Jäällä.kuh"))
            << QStringLiteral("The game has changed since you last saved or opened it. Save it to Jäällä.kuh first? No quits "
                              "without saving.");
        QTest::newRow("credits") << About::credits() << QString();
    }
    void messagesInEnglish()
    {
        QFETCH(Say, say);
        QFETCH(QString, english);
        const QString finnish = say.finnish();
        Language::choose(QStringLiteral("en"));
        const QString shown = Language::shown(say);
        if (!english.isEmpty())
            QCOMPARE(shown, english);
        QVERIFY(shown != finnish);
        Language::choose(QStringLiteral("fi"));
        QCOMPARE(Language::shown(say), finnish);
    }

    // A bad line of a save names its line and what is wrong with it, both in English.
    void badLineInEnglish()
    {
        GameFixture f;
        QStringList lines = SaveGames(*f.game).toLines();
        lines[0] = QStringLiteral("-5");
        const auto problem = SaveGames::problem(lines);
        QVERIFY(problem);
        Language::choose(QStringLiteral("en"));
        QCOMPARE(Language::shown(*problem),
                 QStringLiteral("The file is damaged: line 1 isn't what it should be (money must be a whole number of "
                                "markka from zero to a trillion). Nothing was opened."));
    }
};

QTEST_MAIN(TestHubEnglishUi)
#include "tst_hub_english_ui.moc"
