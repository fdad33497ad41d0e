// The help a newcomer finds in the game: F1 on every window, the hub's help button, the key legend
// over a competition screen the first time it opens, and the pause on P.
// KUHAMO_SCREENSHOTS=<folder> also saves pictures of the help, the legends and the pause there.
#include "core/Speed.h"
#include "support/Waits.h"
#include "common/ui/Comfort.h"
#include "common/ui/Language.h"
#include "core/Ladders.h"
#include "common/ui/SceneClock.h"
#include "common/ui/View.h"
#include "competition/Spear.h"
#include "app/GameRoot.h"
#include "competition/ui/SpearWindow.h"
#include "core/HelpTexts.h"
#include "core/ui/HelpWindow.h"
#include "core/ui/SceneAids.h"
#include "gear/TackleBox.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/Hub.h"
#include "hub/ui/HubWindow.h"
#include "support/ProgramFixture.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include "gear/ui/ShopPanel.h"
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <functional>

namespace {

// What a screen reader finds under `widget`: every name, value and text of the visible parts.
QString readAloud(QWidget *widget)
{
    QStringList out;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        out << node->text(QAccessible::Name) << node->text(QAccessible::Value);
        if (QAccessibleTextInterface *text = node->textInterface())
            out << text->text(0, text->characterCount());
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(widget));
    return out.join(QLatin1Char('\n'));
}

void saveShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("KUHAMO_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

HelpWindow *help()
{
    return HelpWindow::instance();
}

// Everything a player reads in the help window.
QStringList helpTexts()
{
    return {help()->windowTitle(), help()->findChild<QLabel *>(QStringLiteral("ohjeetTitle"))->text(),
            help()->browser()->toPlainText(), help()->closeButton()->text(), help()->cuesSwitch()->text(),
            readAloud(help())};
}

QByteArray keptChoices(const QString &folder)
{
    QFile ini(folder + QLatin1Char('/') + Comfort::kFileName);
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
}

// One run of the game over a game folder (kept between runs when given), with the hub, the tackle
// box and both competition screens as the program builds them.
struct Run : ProgramFixture<>
{
    explicit Run(const QString &folder)
        : ProgramFixture(folder)
    {
        GameState &s = game.state;
        s.vir = 220;
        s.siima1Tag = 2;
        s.spearHead = Item::Kolmipiikki;
        s.box.at(Slot::P1) = Item::Kumikala;
    }
    ~Run()
    {
        help()->close();
        Comfort::setFolder(QString());
    }

    void openTrolling(int hidas = 2)
    {
        game.state.paikka = QStringLiteral("Kaisla Järvi");
        game.state.hidas = hidas;
        game.state.hubVisible = false;
        game.act([&] { TrollingGame(game).prepareScene(); });
    }
    void rigLure() { game.act([&] { TackleBox(game).click(Slot::P1); }); }
    void openSpear(int hidas = 2)
    {
        game.state.hidas = hidas;
        game.act([&] { SpearGame(game).start(); });
    }
    // The first click on the water starts the spear competition.
    void startSpear() { QTest::mouseClick(spear.field(), Qt::LeftButton, {}, QPoint(20, 200)); }
    void closeScreens()
    {
        game.state.trollingVisible = false;
        game.state.spearVisible = false;
        game.state.hubVisible = true;
        game.notify();
    }

    QWidget *screen(bool trollingScreen) { return trollingScreen ? static_cast<QWidget *>(&trolling) : &spear; }
    QWidget *scene(bool trollingScreen) { return trollingScreen ? static_cast<QWidget *>(trolling.scene()) : spear.field(); }
    SceneAids *aids(bool trollingScreen) { return trollingScreen ? trolling.aids() : spear.aids(); }
    SceneClock *clock(bool trollingScreen) { return trollingScreen ? trolling.sceneClock() : spear.clock(); }
    void open(bool trollingScreen, int hidas = 2)
    {
        if (trollingScreen) {
            openTrolling(hidas);
        } else {
            openSpear(hidas);
        }
    }
    // The competition under way: a lure on the line, or the water clicked.
    void play(bool trollingScreen)
    {
        if (trollingScreen) {
            rigLure();
            // The player's first click takes the first opening's key legend away, and the clock
            // that stood under it goes.
            QTest::mouseClick(trolling.scene(), Qt::LeftButton, {}, QPoint(30, 30));
        } else {
            startSpear();
        }
    }
};

} // namespace

class TestHelpUi : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Language::choose(QStringLiteral("fi")); }

    void f1OnEveryWindowOpensTheHelpNamingTheKeys_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("hub") << "hub";
        QTest::newRow("tackle box") << "box";
        QTest::newRow("shop panel") << "shop";
        QTest::newRow("trolling") << "kala";
        QTest::newRow("spear") << "atrain";
    }
    void f1OnEveryWindowOpensTheHelpNamingTheKeys()
    {
        QFETCH(QString, where);
        QTemporaryDir dir;
        Run run(dir.path());
        QWidget *target = &run.hub;
        if (where == QLatin1String("box") || where == QLatin1String("shop")) {
            run.game.act([&] { ::Hub(run.game).pressShop(); });
            target = where == QLatin1String("box") ? static_cast<QWidget *>(run.root.tackleBox())
                                                   : static_cast<QWidget *>(run.hub.shopPanel());
        } else if (where == QLatin1String("kala")) {
            run.openTrolling();
            target = run.trolling.scene();
        } else if (where == QLatin1String("atrain")) {
            run.openSpear();
            target = run.spear.field();
        }
        QVERIFY(target->isVisible());
        QVERIFY(!help()->isVisible());

        QTest::keyClick(target, Qt::Key_F1);
        QVERIFY(help()->isVisible());
        QCOMPARE(help()->windowTitle(), QStringLiteral("Ohjeet"));
        QCOMPARE(help()->openedFor(), target->window());
        const QString heard = readAloud(help());
        for (const char *words : {"Ohjeet", "Vasen nuoli ←", "Oikea nuoli →", "→ ja ← vuorotellen", "Ctrl",
                                  "Nostaa vedestä nostetun kalan ylös", "Iskee atraimen alas", "T.N.T",
                                  "P tai Pause", "Etana", "Turbo!", "Uppoavat uistimet", "Lyhyt lataus",
                                  "Kylä Sarja", "World Atrain Championship"})
            QVERIFY2(heard.contains(QString::fromUtf8(words)), words);
        if (where == QLatin1String("hub"))
            saveShot(help(), QStringLiteral("ohjeet"));

        // Read, closed, and back where the player was.
        QTest::mouseClick(help()->closeButton(), Qt::LeftButton);
        QVERIFY(!help()->isVisible());
        QVERIFY(target->isVisible());
        QVERIFY(run.dialogs.messages.isEmpty());
    }

    // The player who cannot read Finnish finds his language at the foot of the help: one click and the
    // help speaks English; "Suomi" brings back the very same Finnish. The installation keeps it.
    void theLanguageSwitchChangesTheHelpAtOnceAndIsKept()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        QTest::mouseClick(run.hub.helpButton(), Qt::LeftButton);
        QVERIFY(help()->isVisible());
        QPushButton *finnish = help()->languageButton(QStringLiteral("fi"));
        QPushButton *english = help()->languageButton(QStringLiteral("en"));
        QVERIFY(finnish->isVisible() && english->isVisible());
        QCOMPARE(finnish->accessibleName(), QStringLiteral("Suomi"));
        QCOMPARE(english->accessibleName(), QStringLiteral("English"));
        // One switch, a button for every language of the list, each named in itself.
        QCOMPARE(help()->languageSwitch()->accessibleName(), QStringLiteral("Pelin kieli"));
        QStringList named;
        for (QPushButton *b : help()->languageSwitch()->findChildren<QPushButton *>())
            named << b->text();
        QCOMPARE(named, QStringList({QStringLiteral("Suomi"), QStringLiteral("English"), QStringLiteral("Svenska")}));
        QVERIFY(finnish->isChecked() && !english->isChecked());
        const QStringList inFinnish = helpTexts();
        QVERIFY(inFinnish.at(2).contains(QStringLiteral("kielinapeilla tai Säädöt-paneelin Kieli-valinnalla")));

        QTest::mouseClick(english, Qt::LeftButton);
        // At once, with no event loop in between.
        QCOMPARE(Language::current(), QStringLiteral("en"));
        QVERIFY(english->isChecked() && !finnish->isChecked());
        QCOMPARE(help()->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help()->closeButton()->text(), QStringLiteral("Close"));
        QCOMPARE(english->accessibleDescription(), QStringLiteral("Game language"));
        const QString text = help()->browser()->toPlainText();
        for (const char *words : {"Trolling keys", "Left arrow ←", "→ and ← in turn", "Spear keys", "Snail",
                                  "Advice for beginners", "the language buttons", "Saving"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // Figures the English way.
        QVERIFY(text.contains(QStringLiteral("about %1 kg").arg(HelpTexts::advice().kgWithNet)));
        const Speed::Intervals snail = Speed::intervals(0);
        QVERIFY(text.contains(QStringLiteral("a move every %1 ms, a clock second every %2 s")
                                  .arg(snail.animationMs)
                                  .arg(snail.clockMs / 1000.0)));
        // No Finnish left but the language switch's own name. The series' names are the rules'
        // (shown as Language has them).
        QString heard = helpTexts().join(QLatin1Char('\n'));
        for (int tier = 1; tier <= Ladders::kTrollingTiers; ++tier)
            heard.remove(Language::shown(Ladders::nameOf(Ladders::trollingAt(tier))));
        for (int tier = 1; tier <= Ladders::kSpearTiers; ++tier)
            heard.remove(Language::shown(Ladders::nameOf(Ladders::spearAt(tier))));
        for (const QChar c : {QChar(0xe4), QChar(0xf6), QChar(0xc4), QChar(0xd6)})
            QVERIFY2(!heard.contains(c), qPrintable(heard));
        for (const QString &finnishWord : {QStringLiteral("Ohjeet"), QStringLiteral("Sulje"), QStringLiteral("Vihjeet"),
                                           QStringLiteral("Uistele"), QStringLiteral("Etana"), QStringLiteral("kisa")})
            QVERIFY2(!heard.contains(finnishWord), qPrintable(finnishWord));
        QVERIFY(keptChoices(dir.path()).contains("language=en"));
        saveShot(help(), QStringLiteral("ohjeet-en"));

        QTest::mouseClick(finnish, Qt::LeftButton);
        QCOMPARE(Language::current(), QStringLiteral("fi"));
        QCOMPARE(helpTexts(), inFinnish);
        QVERIFY(keptChoices(dir.path()).contains("language=fi"));

        // Chosen anywhere else, the open help follows when Qt tells it.
        Language::choose(QStringLiteral("en"));
        QTRY_COMPARE_WITH_TIMEOUT(help()->windowTitle(), QStringLiteral("Help"), kEventWait);
        QVERIFY(english->isChecked());
        Language::choose(QStringLiteral("fi"));
        QTRY_COMPARE_WITH_TIMEOUT(helpTexts(), inFinnish, kEventWait);
    }

    void theHubsHelpButtonStandsWhereNothingElseDoes()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        QToolButton *button = run.hub.helpButton();
        QVERIFY(button->isVisible());
        QCOMPARE(button->accessibleName().isEmpty() ? button->text() : button->accessibleName(),
                 QStringLiteral("Ohjeet"));
        // Every panel open at once: none of them, and nothing else of the hub, lies under it.
        GameState &s = run.game.state;
        for (HubPanel panel : {HubPanel::Shop, HubPanel::Settings, HubPanel::Records, HubPanel::Tables,
                               HubPanel::Phrases})
            s.shown(panel) = true;
        run.hub.sync();
        for (QWidget *other : run.hub.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != button && other->isVisible())
                QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
        }
        QVERIFY(run.hub.rect().contains(button->geometry()));
        saveShot(&run.hub, QStringLiteral("hub-ohjeet"));

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(help()->isVisible());
        QCOMPARE(help()->openedFor(), &run.hub);
    }

    void theOpenHelpFollowsANewWindowSize()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        const double before = View::scale();
        QTest::mouseClick(run.hub.helpButton(), Qt::LeftButton);
        QVERIFY(help()->isVisible());
        const QSize large = help()->grab().size();

        // Ctrl + Minus on the hub while the help stays open: the help shrinks with every other window.
        run.hub.zoom(-1);
        QVERIFY(View::scale() < before);
        const QSize small = help()->grab().size();
        QCOMPARE(small, View::size(7800, 6900) * help()->devicePixelRatioF());
        QVERIFY(small.width() < large.width());
        QCOMPARE(help()->closeButton()->font().pointSizeF(), View::font(9.75, true).pointSizeF());
        View::setScale(before);
    }

    void f1AndPDoNoneOfAKeysChores_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("chores");
        QTest::newRow("F1") << int(Qt::Key_F1) << false;
        QTest::newRow("P") << int(Qt::Key_P) << false;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << false;
        // Any other key does them: the test would see it.
        QTest::newRow("space") << int(Qt::Key_Space) << true;
    }
    void f1AndPDoNoneOfAKeysChores()
    {
        QFETCH(int, key);
        QFETCH(bool, chores);
        QTemporaryDir dir;
        Run run(dir.path());
        run.openTrolling();
        // No lure on the line (any game key says so), the catch list and the tackle box open, the
        // net shown, the fish at double size, a sink value with no weight hung.
        TrollingState &t = run.game.state.trolling;
        run.game.state.tackleBoxVisible = true;
        t.listaVisible = true;
        t.netVisible = true;
        t.fishDouble = true;
        t.painoTag = 4;
        run.game.notify();

        QTest::keyClick(run.trolling.scene(), Qt::Key(key));
        QCOMPARE(run.dialogs.messages.isEmpty(), !chores);
        QCOMPARE(run.game.state.tackleBoxVisible, !chores);
        QCOMPARE(t.listaVisible, !chores);
        QCOMPARE(t.netVisible, !chores);
        QCOMPARE(t.fishDouble, !chores);
        QCOMPARE(t.painoTag, chores ? 0 : 4);
    }

    void theLegendShowsTheFirstTimeOnly_data()
    {
        QTest::addColumn<bool>("trollingScreen");
        QTest::newRow("trolling") << true;
        QTest::newRow("spear") << false;
    }
    void theLegendShowsTheFirstTimeOnly()
    {
        QFETCH(bool, trollingScreen);
        QTemporaryDir dir;
        {
            Run run(dir.path());
            run.open(trollingScreen);
            QFrame *legend = run.aids(trollingScreen)->legend();
            QVERIFY(legend->isVisible());
            const QString heard = readAloud(run.screen(trollingScreen));
            QVERIFY(heard.contains(QStringLiteral("Näppäimet")));
            QVERIFY(heard.contains(QStringLiteral("Ctrl: ")));
            QVERIFY(heard.contains(QStringLiteral("tauko")));
            // Whole inside the scene, and clear of the spear screen's start prompt.
            QVERIFY(run.scene(trollingScreen)->rect().contains(legend->geometry()));
            if (!trollingScreen) {
                QLabel *prompt = run.spear.startPrompt();
                QVERIFY(prompt->isVisible());
                const QRect onWindow(legend->mapTo(&run.spear, QPoint(0, 0)), legend->size());
                QVERIFY(!onWindow.intersects(prompt->geometry()));
            }
            saveShot(run.screen(trollingScreen), trollingScreen ? QStringLiteral("legend-kala")
                                                                : QStringLiteral("legend-atrain"));

            // The first key hides it, and does its work in the game as well.
            QTest::keyClick(run.scene(trollingScreen), Qt::Key_Left);
            QVERIFY(!legend->isVisible());
            QVERIFY(!readAloud(run.screen(trollingScreen)).contains(QStringLiteral("Näppäimet")));
            if (trollingScreen)
                QCOMPARE(run.dialogs.messages.size(), 1); // no lure on the line yet

            // Another opening in the same run keeps it away too.
            run.closeScreens();
            run.open(trollingScreen);
            QVERIFY(!legend->isVisible());
        }
        // A new run in the same installation: seen already.
        Run again(dir.path());
        again.open(trollingScreen);
        SceneAids *aids = again.aids(trollingScreen);
        QVERIFY(!aids->legend()->isVisible());

        // F1 brings it back with the help; a click on the screen puts it away.
        QTest::keyClick(again.scene(trollingScreen), Qt::Key_F1);
        QVERIFY(aids->legend()->isVisible());
        QVERIFY(help()->isVisible());
        help()->close();
        QVERIFY(aids->legend()->isVisible());
        QTest::mouseClick(again.scene(trollingScreen), Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(!aids->legend()->isVisible());
    }

    void pFreezesTheClockAndPAgainLetsItRun_data()
    {
        QTest::addColumn<bool>("trollingScreen");
        QTest::newRow("trolling") << true;
        QTest::newRow("spear") << false;
    }
    void pFreezesTheClockAndPAgainLetsItRun()
    {
        QFETCH(bool, trollingScreen);
        QTemporaryDir dir;
        Run run(dir.path());
        // The fastest speed: 700 ms a second, a move every millisecond.
        run.open(trollingScreen, 4);
        run.play(trollingScreen);
        SceneClock *clock = run.clock(trollingScreen);
        QVERIFY(clock->running());
        const auto seconds = [&] { return trollingScreen ? run.game.state.trolling.aika : run.game.state.spear.aika; };
        // Something that moves on every animation tick.
        const auto motion = [&] {
            return trollingScreen ? run.trolling.animationTicks() : int(run.game.state.spear.fish[0].left);
        };
        QLabel *clockLabel = trollingScreen ? run.trolling.clockLabel() : run.spear.clockLabel();
        const int startMotion = motion();
        QTRY_VERIFY_WITH_TIMEOUT(motion() != startMotion, kEventWait);
        QTest::keyClick(run.scene(trollingScreen), Qt::Key_P);
        QVERIFY(run.aids(trollingScreen)->paused());
        QVERIFY(!clock->running());
        QWidget *sign = run.aids(trollingScreen)->pauseSign();
        QVERIFY(sign->isVisible());
        QCOMPARE(sign->geometry(), run.screen(trollingScreen)->rect());
        QVERIFY(readAloud(run.screen(trollingScreen)).contains(QStringLiteral("Tauko")));
        saveShot(run.screen(trollingScreen), trollingScreen ? QStringLiteral("tauko-kala") : QStringLiteral("tauko-atrain"));

        const int frozenSeconds = seconds();
        const int frozenMotion = motion();
        const QImage frozenClock = clockLabel->grab().toImage();
        // Longer than a second of the clock at this speed: a timer at the clock's own pace beats twice.
        int beats = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] { ++beats; });
        beat.start(Speed::intervals(4).clockMs);
        QTRY_VERIFY_WITH_TIMEOUT(beats >= 2, kEventWait);
        QCOMPARE(seconds(), frozenSeconds);
        QCOMPARE(motion(), frozenMotion);
        QCOMPARE(clockLabel->grab().toImage(), frozenClock);

        QTest::keyClick(run.scene(trollingScreen), Qt::Key_Pause);
        QVERIFY(!run.aids(trollingScreen)->paused());
        QVERIFY(clock->running());
        QVERIFY(!sign->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(seconds() < frozenSeconds, kEventWait);
        QTRY_VERIFY_WITH_TIMEOUT(clockLabel->grab().toImage() != frozenClock, kEventWait);
    }

    void pToggledQuicklyKeepsTheClocksPace_data()
    {
        QTest::addColumn<bool>("trollingScreen");
        QTest::newRow("trolling") << true;
        QTest::newRow("spear") << false;
    }
    void pToggledQuicklyKeepsTheClocksPace()
    {
        QFETCH(bool, trollingScreen);
        QTemporaryDir dir;
        Run run(dir.path());
        // The clock driven by hand: milliseconds pass only when the test says so.
        qint64 now = 0;
        run.clock(trollingScreen)->setTimeSource([&] { return now; });
        run.open(trollingScreen, 2); // a second is 1000 ms
        run.play(trollingScreen);
        const auto seconds = [&] { return trollingScreen ? run.game.state.trolling.aika : run.game.state.spear.aika; };
        const int start = seconds();
        // Twenty times: half a second of play, then P, a tenth of a second paused, P again.
        for (int round = 0; round < 20; ++round) {
            for (int ms = 0; ms < 500; ++ms) {
                ++now;
                run.clock(trollingScreen)->runDue();
            }
            QTest::keyClick(run.scene(trollingScreen), Qt::Key_P);
            QVERIFY(run.aids(trollingScreen)->paused());
            now += 100;
            run.clock(trollingScreen)->runDue();
            QTest::keyClick(run.scene(trollingScreen), Qt::Key_P);
            QVERIFY(!run.aids(trollingScreen)->paused());
        }
        // Ten seconds of play: ten seconds off the clock, no more and no fewer.
        QCOMPARE(seconds(), start - 10);
    }

    void theClockStandsUnderTheFirstKeyLegend()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        qint64 now = 0;
        run.trolling.sceneClock()->setTimeSource([&] { return now; });
        run.openTrolling();
        run.rigLure();
        QVERIFY(run.trolling.aids()->legend()->isVisible());
        for (int ms = 0; ms < 5000; ++ms) {
            ++now;
            run.trolling.sceneClock()->runDue();
        }
        // Read for five seconds, and not a second gone.
        QCOMPARE(run.game.state.trolling.aika, 200);
        QVERIFY(!run.trolling.aids()->pauseSign()->isVisible());
        // The first key takes the legend away and is the game's: the clock goes.
        QTest::keyClick(run.trolling.scene(), Qt::Key_Left);
        QVERIFY(!run.trolling.aids()->legend()->isVisible());
        QCOMPARE(run.game.state.trolling.barMode, BarMode::Charging);
        for (int ms = 0; ms < 1000; ++ms) {
            ++now;
            run.trolling.sceneClock()->runDue();
        }
        QCOMPARE(run.game.state.trolling.aika, 199);
    }

    void aPausedScreenTakesNoOtherKeyOrClick()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.openTrolling();
        run.rigLure();
        TrollingState &t = run.game.state.trolling;
        t.listaVisible = true;
        run.game.notify();

        QTest::keyClick(run.trolling.scene(), Qt::Key_P);
        QVERIFY(run.trolling.aids()->paused());
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Control, Qt::Key_Up, Qt::Key_Space})
            QTest::keyClick(run.trolling.scene(), key);
        QCOMPARE(t.barMode, BarMode::Rest);
        QVERIFY(!t.lureVisible);
        QVERIFY(t.listaVisible);
        // A click on the scene or on its buttons reaches nothing under the sign.
        QTest::mouseClick(run.trolling.scene(), Qt::LeftButton, {}, QPoint(300, 100));
        QTest::mouseClick(run.trolling.poisButton(), Qt::LeftButton);
        QVERIFY(t.listaVisible);
        QCOMPARE(t.aika, 200);

        // Going on, the keys are the game's again.
        QTest::keyClick(run.trolling.scene(), Qt::Key_P);
        QTest::keyClick(run.trolling.scene(), Qt::Key_Left);
        QCOMPARE(t.barMode, BarMode::Charging);
        QVERIFY(!t.listaVisible);
    }

    void aPausedSpearStandsStill()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.openSpear();
        run.startSpear();
        const SpearState &sp = run.game.state.spear;
        QTest::keyClick(run.spear.field(), Qt::Key_P);
        const int shaft = sp.shaftLeft;
        const int spearState = int(sp.motion);
        QTest::keyClick(run.spear.field(), Qt::Key_Right);
        QTest::keyClick(run.spear.field(), Qt::Key_Control);
        QCOMPARE(sp.shaftLeft, shaft);
        QCOMPARE(int(sp.motion), spearState);

        QTest::keyClick(run.spear.field(), Qt::Key_P);
        QTest::keyClick(run.spear.field(), Qt::Key_Right);
        QVERIFY(sp.shaftLeft > shaft);
    }

    void theHelpHoldsTheClockWhileItIsOpen()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.openTrolling();
        run.play(true);
        SceneClock *clock = run.trolling.sceneClock();
        QVERIFY(clock->running());

        QTest::keyClick(run.trolling.scene(), Qt::Key_F1);
        QVERIFY(help()->isVisible());
        QVERIFY(!clock->running());
        QVERIFY(run.trolling.aids()->pauseSign()->isVisible());
        // Not the player's pause: closing the help goes on.
        QVERIFY(!run.trolling.aids()->paused());
        help()->close();
        QVERIFY(clock->running());
        QVERIFY(!run.trolling.aids()->pauseSign()->isVisible());

        // Paused by the player first, the help's closing leaves it paused.
        QTest::keyClick(run.trolling.scene(), Qt::Key_P);
        QTest::keyClick(run.trolling.scene(), Qt::Key_F1);
        help()->close();
        QVERIFY(!clock->running());
        QVERIFY(run.trolling.aids()->pauseSign()->isVisible());
    }
};

QTEST_MAIN(TestHelpUi)
#include "tst_help_ui.moc"
