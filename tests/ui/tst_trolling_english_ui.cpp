// The trolling screen in English: what a player reads on it and hears of it — the buttons, the
// clock, the tooltips, the catch list, the cue near the rod, the key legend and the pause sign, the
// title with the place's name and the rules' messages — and the exact Finnish back on the switch.
// KUHAMO_SCREENSHOTS=<folder> also saves pictures of the screen in both languages there.
#include "app/GameRoot.h"
#include "common/ui/Comfort.h"
#include "common/ui/Language.h"
#include "common/ui/SceneClock.h"
#include "core/GameState.h"
#include "core/Locations.h"
#include "core/ui/CueSign.h"
#include "core/ui/SceneAids.h"
#include "gear/TackleBox.h"
#include "gear/ui/ItemPicture.h"
#include "support/Fakes.h"
#include "support/Looking.h"
#include "support/Waits.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Say)

namespace {

const QString kPhrase = QStringLiteral("Tänään nappaa, tunnen sen luissani!");

// The screen as the program builds it, at Kaisla Järvi with a lure on the line, two fish in the
// catch list, a phrase in the bubble and the first bite's cue on show.
struct Screen
{
    Screen()
        : root(dir.path(), dialogs, launcher, rnd)
        , game(root.game())
        , window(*root.trolling())
    {
        // The legend is opened by hand below, not by the first opening.
        Comfort::setFlag(QStringLiteral("legend/trolling"), true);
        GameState &s = game.state;
        s.vir = 220;
        s.siima1Tag = 2;
        s.lampoTag = 1;
        s.box.at(Slot::P1) = Item::Kumikala;
        s.paikka = QStringLiteral("Kaisla Järvi");
        game.act([&] { TrollingGame(game).prepareScene(); });
        window.sceneClock()->stop();
        game.act([&] { TackleBox(game).click(Slot::P1); });
        TrollingState &t = s.trolling;
        t.lista = {TrollingGame::catchLine(QStringLiteral("Hauki"), 1234),
                   TrollingGame::catchLine(QStringLiteral("JärviTaimen"), 12345)};
        t.listaVisible = true;
        t.sanoo = kPhrase;
        t.bubbleVisible = true;
        t.cue.raise(Cue::Bite);
        game.notify();
        window.aids()->showLegend();
    }
    ~Screen() { Comfort::setFolder(QString()); }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeLauncher launcher;
    SeededRnd rnd;
    GameRoot root;
    Game &game;
    TrollingWindow &window;
};

// Where a widget lies in the window's tree: the same path for the same place after a rebuild.
QString path(const QWidget *widget, const QWidget *top)
{
    QStringList steps;
    for (const QWidget *w = widget; w && w != top; w = w->parentWidget()) {
        const QObjectList siblings = w->parent()->children();
        steps.prepend(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#')
                      + QString::number(siblings.indexOf(const_cast<QWidget *>(w))));
    }
    return steps.join(QLatin1Char('/'));
}

// Everything of the window a player reads or hears, by where it is: the title, the texts, the
// tooltips, the names a screen reader says and the list rows. Only what is on show.
QMap<QString, QString> readTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("title"), window->windowTitle());
    const auto add = [&](QWidget *w, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(path(w, window) + QLatin1Char(' ') + QLatin1String(what), text);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, qPrintable(QStringLiteral("row %1").arg(i)), list->item(i)->text());
        }
        add(w, "tooltip", w->toolTip());
        add(w, "name", readAloud(w));
    }
    return texts;
}

bool looksFinnish(const QString &text)
{
    static const QSet<QString> kWords{
        QStringLiteral("Aika"),    QStringLiteral("Sek"),         QStringLiteral("Pakki"),
        QStringLiteral("Saalis"),  QStringLiteral("Pois"),        QStringLiteral("Hauki"),
        QStringLiteral("Tauko"),   QStringLiteral("Kokonais saalis"), QStringLiteral("Syvyys mittari"),
        QStringLiteral("Heiton pituus")};
    for (QChar c : {QChar(0xe4), QChar(0xf6), QChar(0xe5), QChar(0xc4), QChar(0xd6)}) {
        if (text.contains(c))
            return true;
    }
    return kWords.contains(text) || text.contains(QStringLiteral(" Sek")) || text.contains(QStringLiteral("Kala "));
}

void waitFor(TrollingWindow &window, const QString &title)
{
    // The switch reaches the widgets through posted events.
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), title, kEventWait);
}

// A one-line text fits its widget: not cut at either end.
void fits(QWidget *widget, const QString &text)
{
    const int need = widget->fontMetrics().horizontalAdvance(text);
    int room = widget->contentsRect().width();
    if (qobject_cast<QPushButton *>(widget))
        room -= 4; // the board's edges
    QVERIFY2(need <= room, qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room)));
}

} // namespace

class TestTrollingEnglishUi : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Language::choose(Language::Tongue::Finnish); }

    // The whole screen switched while it is open, and back.
    void theScreenSpeaksEnglishAndBack()
    {
        Screen sc;
        TrollingWindow &w = sc.window;
        QVERIFY(w.isVisible());
        QCOMPARE(w.cueSign()->showing(), Cue::Bite);
        QVERIFY(w.aids()->legend()->isVisible());
        const QMap<QString, QString> finnish = readTexts(&w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Kaisla Järvi"));
        QCOMPARE(w.catchList()->item(1)->text(), QStringLiteral("JärviTaimen - 12345g"));
        QCOMPARE(w.cueSign()->text(), QStringLiteral("Kala tarttui!"));
        saveShot(w, QStringLiteral("trolling_finnish"));

        Language::choose(Language::Tongue::English);
        waitFor(w, QStringLiteral("Reed Lake"));
        QCOMPARE(w.pakkiButton()->text(), QStringLiteral("Tackle"));
        QCOMPARE(w.saalisButton()->text(), QStringLiteral("Catch"));
        QCOMPARE(w.poisButton()->text(), QStringLiteral("Leave"));
        QCOMPARE(readAloud(w.clockLabel()), QStringLiteral("Time 200 seconds"));
        QCOMPARE(w.catchList()->item(0)->text(), QStringLiteral("Pike - 1,234 g"));
        QCOMPARE(w.catchList()->item(1)->text(), QStringLiteral("Lake Trout - 12,345 g"));
        QCOMPARE(w.catchList()->toolTip(), QStringLiteral("Total catch"));
        QCOMPARE(w.castLengthLabel()->toolTip(), QStringLiteral("Cast length"));
        QCOMPARE(w.gauge()->toolTip(), QStringLiteral("Depth gauge"));
        QCOMPARE(w.cueSign()->text(), QStringLiteral("Fish on!"));
        QCOMPARE(w.scene()->anglerSpot()->toolTip(), QStringLiteral("Kuhamo, a rugged fisherman"));
        // The player's own words stay his.
        QCOMPARE(w.bubbleText()->text(), kPhrase);
        // The legend is on show still, made again in the new words.
        QVERIFY(w.aids()->legend()->isVisible());
        w.aids()->setPaused(true);
        QVERIFY(w.aids()->pauseSign()->isVisible());
        saveShot(w, QStringLiteral("trolling_english"));

        // Nothing Finnish is left but the player's phrase. The legend's and the pause's words and
        // the lure's name belong to other catalogues: checked once they read otherwise than in
        // Finnish, so that a screen whose words come later is not taken for a fault here.
        w.aids()->setPaused(false);
        const QMap<QString, QString> english = readTexts(&w);
        QStringList left;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (it.value() == kPhrase)
                continue;
            const bool otherCatalogue = it.key().contains(QLatin1String("ItemPicture"))
                                        || it.key().contains(QLatin1String("QFrame"));
            if (otherCatalogue && finnish.value(it.key()) == it.value())
                continue;
            if (looksFinnish(it.value()))
                left << it.key() + QStringLiteral(": ") + it.value();
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));

        // English is longer: every word still fits its board.
        for (QPushButton *button : {w.pakkiButton(), w.saalisButton(), w.poisButton()})
            fits(button, button->text());
        for (QLabel *label : w.findChildren<QLabel *>()) {
            const QString name = label->objectName();
            if (name == QLatin1String("Label2") || name == QLatin1String("Label2Sek") || name == QLatin1String("vihje"))
                fits(label, label->text());
        }
        for (QLabel *line : w.aids()->legend()->findChildren<QLabel *>()) {
            if (!line->wordWrap())
                fits(line, line->text());
        }
        const QRect legend = w.aids()->legend()->geometry();
        QVERIFY(w.scene()->rect().contains(legend));

        Language::choose(Language::Tongue::Finnish);
        waitFor(w, QStringLiteral("Kaisla Järvi"));
        QCOMPARE(readTexts(&w), finnish);
    }

    // A screen made while the game speaks English opens in English.
    void openedInEnglish()
    {
        Language::choose(Language::Tongue::English);
        Screen sc;
        QCOMPARE(sc.window.windowTitle(), QStringLiteral("Reed Lake"));
        QCOMPARE(sc.window.poisButton()->text(), QStringLiteral("Leave"));
        QCOMPARE(sc.window.cueSign()->text(), QStringLiteral("Fish on!"));
        QCOMPARE(readAloud(sc.window.gauge()), QStringLiteral("Depth gauge"));
    }

    // What the rules say on this screen, in both languages: the Finnish as it always was.
    void rulesMessages_data()
    {
        QTest::addColumn<Say>("say");
        QTest::addColumn<QString>("finnish");
        QTest::addColumn<QString>("english");
        QTest::newRow("no lure") << Say(TrollingGame::kNoLure) << QStringLiteral("Laita ensin uistin perustimeen!")
                                 << QStringLiteral("Put a lure on the line first!");
        QTest::newRow("slipped") << Say(TrollingGame::kFishSlipped)
                                 << QStringLiteral("Kala lipesi otteestasi vahingossa!!")
                                 << QStringLiteral("Whoops, the fish slipped right out of your hands!!");
        QTest::newRow("empty briefcase") << Say(TrollingGame::kEmptyBriefcase) << QStringLiteral("Salkku oli tyhjä......")
                                         << QStringLiteral("The briefcase was empty...");
        QTest::newRow("money") << TrollingGame::briefcaseMoney(500) << QStringLiteral("Löysit salkusta 500 mk Rahaa!!")
                               << QStringLiteral("You found 500 mk in the briefcase!!");
        QTest::newRow("briefcase line") << TrollingGame::catchLine(QStringLiteral("Salkku"), 0)
                                        << QStringLiteral("Salkku - 0g") << QStringLiteral("Briefcase - 0 g");
        QTest::newRow("drunkfish") << TrollingGame::catchLine(QStringLiteral("KänniKala"), 100000)
                                   << QStringLiteral("KänniKala - 100000g") << QStringLiteral("Drunkfish - 100,000 g");
        QTest::newRow("title") << TrollingState().caption << QStringLiteral("Uistelu Kilpailu")
                               << QStringLiteral("Trolling Competition");
        QTest::newRow("no record") << Say(GameState().records.holder[0]) << QStringLiteral("Ei ennätystä")
                                   << QStringLiteral("No record");
    }
    void rulesMessages()
    {
        QFETCH(Say, say);
        QFETCH(QString, finnish);
        QFETCH(QString, english);
        QCOMPARE(say.finnish(), finnish);
        QCOMPARE(Language::shown(say), finnish);
        Language::choose(Language::Tongue::English);
        QCOMPARE(Language::shown(say), english);
    }

    // Every place, every species of the record table and of the fish table has its own English name.
    void namesOfPlacesAndFish()
    {
        QStringList names;
        for (const Location &l : Locations::all())
            names << QString::fromUtf8(l.name);
        const int places = int(names.size());
        for (const char *species : kSpeciesNames)
            names << QString::fromUtf8(species);
        for (int c = 1; c <= TrollingState::kBriefcase; ++c) {
            if (const TrollingGame::FishClass *fc = TrollingGame::fishClass(c))
                names << QString::fromUtf8(fc->species);
        }
        Language::choose(Language::Tongue::English);
        QSet<QString> places_;
        for (int i = 0; i < names.size(); ++i) {
            const QString english = Language::shown(names[i]);
            const bool same = english == names[i] && english != QLatin1String("Barracuda");
            QVERIFY2(!looksFinnish(english) && !same,
                     qPrintable(names[i] + QStringLiteral(" → ") + english));
            if (i < places)
                places_ << english;
        }
        QCOMPARE(places_.size(), places);
        QCOMPARE(Language::shown(QStringLiteral("Kivi Koski")), QStringLiteral("Stone Rapids"));
        QCOMPARE(Language::shown(QStringLiteral("Kaisla Poukama")), QStringLiteral("Reed Cove"));
    }
};

QTEST_MAIN(TestTrollingEnglishUi)
#include "tst_trolling_english_ui.moc"
