// The windows' size and place on a 1920 × 1080 screen: the game fits the screen, Ctrl + Plus,
// Ctrl + Minus and Ctrl + 0 on the hub resize it and its tool windows and the choice is kept; each
// competition screen fits the screen on its own, Plus, Minus, 0 and F11 on it size it and its choice
// is kept; the competition screens open where the hub stood and the tackle box beside the window
// that opened it.
#include "app/GameRoot.h"
#include "common/ui/Comfort.h"
#include "common/ui/Language.h"
#include "common/ui/SceneClock.h"
#include "common/ui/ScreenScale.h"
#include "common/ui/View.h"
#include "common/ui/Zoom.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "core/ui/HelpWindow.h"
#include "core/ui/SceneAids.h"
#include "gear/ui/ItemPicture.h"
#include "gear/ui/ShopPanel.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/About.h"
#include "hub/Hub.h"
#include "hub/ui/HubWindow.h"
#include "common/TextFile.h"
#include "common/ui/Sprites.h"
#include "support/ProgramFixture.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QTextBrowser>
#include <QFileInfo>
#include <QPainter>
#include <sys/stat.h>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <memory>

namespace {
// The choices as the game kept them in its file.
QMap<QString, QString> keptChoices(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? Comfort::parse(QString::fromUtf8(file.readAll())) : QMap<QString, QString>();
}

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The installation's choices read as the program reads them at start.
struct Installed
{
    explicit Installed(const QString &folder)
    {
        Comfort::setFolder(folder);
        View::setScale(Zoom::startScale(HubWindow::kTwips, available().size()));
        QApplication::setFont(View::font(8.25));
    }
    ~Installed()
    {
        Comfort::setFolder(QString());
        View::setScale(1);
    }
};

// The program's windows over a game folder, as the program builds them.
struct Program : Installed, ProgramFixture<>
{
    explicit Program(const QString &folder)
        : Installed(folder)
        , ProgramFixture(folder)
    {
        // Gear for both competitions.
        GameState &s = game.state;
        s.siima1Tag = 1;
        s.vir = 20;
        s.kalakorttiTag = 1;
        s.spearHead = Item::Yksipiikki;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        hub.sync();
    }

    void startTrolling()
    {
        QTest::mouseClick(hub.button(5), Qt::LeftButton);
        QVERIFY(trolling.isVisible());
        QVERIFY(!hub.isVisible());
        trolling.sceneClock()->stop();
    }
    void endTrolling()
    {
        game.act([&] { TrollingCompetition(game).close(); });
        QVERIFY(!trolling.isVisible());
        QVERIFY(hub.isVisible());
    }
    void startSpear()
    {
        QTest::mouseClick(hub.button(4), Qt::LeftButton);
        QVERIFY(spear.isVisible());
        QVERIFY(!hub.isVisible());
    }
    void endSpear()
    {
        game.act([&] {
            SpearGame(game).playfieldClick();
            SpearGame(game).quit();
            SpearGame(game).clockTick();
        });
        QTest::mouseClick(spear.closeResultsButton(), Qt::LeftButton);
        QVERIFY(!spear.isVisible());
        QVERIFY(hub.isVisible());
    }
    void pressOnHub(int key)
    {
        hub.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&hub));
        QTest::keyClick(&hub, Qt::Key(key), Qt::ControlModifier);
    }
};

void shot(QWidget &window, const QString &name)
{
    const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
    if (!shots.isEmpty())
        window.grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// What the player sees of a window is drawn at its size, sharp on its screen.
void checkDrawnAt(QWidget &window, QSize size)
{
    QCOMPARE(window.size(), size);
    const QPixmap drawn = window.grab();
    QCOMPARE(drawn.size(), size * window.devicePixelRatio());
}

// A picture is sharp when it was drawn for the size it is shown at, not stretched from another.
void checkSharp(const QPixmap &picture, QSize shownAt, qreal ratio)
{
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), shownAt * ratio);
}

bool wholeOnScreen(const QRect &frame)
{
    return available().contains(frame);
}

} // namespace

class TestWindowSizeUi : public QObject
{
    Q_OBJECT

private slots:
    void hubFitsTheScreen()
    {
        QTemporaryDir dir;
        Program p(dir.path());
        QCOMPARE(View::scale(), 1.5);
        QVERIFY(std::abs(p.hub.width() - 792 * 1.5) <= 1);
        QVERIFY(std::abs(p.hub.height() - 573 * 1.5) <= 1);
        checkDrawnAt(p.hub, QSize(1188, 860));
        QVERIFY(wholeOnScreen(p.hub.frameGeometry()));
        // Centred (the window system adds the frame only as the hub first shows).
        const int frame = p.hub.frameGeometry().width() - p.hub.width();
        QVERIFY(std::abs(p.hub.frameGeometry().center().x() - available().center().x()) <= frame + 1);
        shot(p.hub, QStringLiteral("hub-1920x1080"));
    }

    void ctrlMinusMakesEveryWindowSmaller()
    {
        QTemporaryDir dir;
        Program p(dir.path());
        QTest::mouseClick(p.hub.button(0), Qt::LeftButton); // the shop and its tackle box
        TackleBoxWindow *box = p.hub.tackleBox();
        QVERIFY(box->isVisible());
        const QSize hubBefore = p.hub.size(), boxBefore = box->size(), shopBefore = p.hub.shopPanel()->size();
        const int fontBefore = p.hub.moneyLabel()->font().pixelSize();

        p.pressOnHub(Qt::Key_Minus);
        QCOMPARE(View::scale(), 1.4);
        const qreal ratio = p.hub.devicePixelRatio();

        // The hub, its panel, its texts and pictures: smaller, at the new scale, drawn sharp.
        checkDrawnAt(p.hub, View::size(11880, 8595));
        QVERIFY(p.hub.width() < hubBefore.width() && p.hub.height() < hubBefore.height());
        QCOMPARE(p.hub.shopPanel()->geometry(), View::edges(2400, 600, 5655, 4815));
        QVERIFY(p.hub.shopPanel()->width() < shopBefore.width());
        QCOMPARE(p.hub.moneyLabel()->font().pixelSize(), int(12 * 96 / 72.0 * 1.4));
        QVERIFY(p.hub.moneyLabel()->font().pixelSize() < fontBefore);
        QToolButton *kauppa = p.hub.button(0);
        QCOMPARE(kauppa->geometry(), View::edges(120, 120, 1215, 615));
        QCOMPARE(kauppa->iconSize(), View::size(300, 300));
        checkSharp(kauppa->icon().pixmap(kauppa->iconSize(), ratio), kauppa->iconSize(), ratio);
        QCOMPARE(kauppa->icon().availableSizes(), QList<QSize>{kauppa->iconSize() * ratio});

        // The tackle box and its pictures.
        checkDrawnAt(*box, View::size(2775, 1545));
        QVERIFY(box->width() < boxBefore.width());
        ItemPicture *lure = box->slot(Slot::P1);
        QCOMPARE(lure->geometry(), View::edges(1320, 120, 615, 615));
        const QPixmap picture = lure->pixmap();
        const QSize shown = picture.deviceIndependentSize().toSize();
        QVERIFY(lure->contentsRect().size().expandedTo(shown) == lure->contentsRect().size());
        QVERIFY(shown.width() >= lure->contentsRect().width() - 1 || shown.height() >= lure->contentsRect().height() - 1);
        checkSharp(picture, shown, ratio);
        shot(p.hub, QStringLiteral("hub-smaller"));

        // The competition screens keep sizes of their own, with everything on them at theirs; back
        // on the hub, the hub has its own again.
        p.startTrolling();
        QCOMPARE(View::scale(), 2.1);
        checkDrawnAt(p.trolling, View::size(TrollingWindow::kTwips.width(), TrollingWindow::kTwips.height()));
        QCOMPARE(p.results->geometry(), View::edges(1920, 0, 6120, 3840));
        QCOMPARE(p.trolling.pakkiButton()->geometry(), View::edges(120, 2760, 975, 330));
        p.endTrolling();
        QCOMPARE(View::scale(), 1.4);
        checkDrawnAt(p.hub, View::size(11880, 8595));
        p.startSpear();
        QCOMPARE(View::scale(), 3.15);
        checkDrawnAt(p.spear, View::size(SpearGame::kWidth, SpearGame::kHeight));
        QCOMPARE(p.spear.quitButton()->geometry(), View::edges(120, 120, 975, 375));
        p.endSpear();
        QCOMPARE(View::scale(), 1.4);
        checkDrawnAt(p.hub, View::size(11880, 8595));
        QCOMPARE(box->size(), View::size(2775, 1545));

        // Ctrl + Plus and Ctrl + 0 go the other way.
        p.pressOnHub(Qt::Key_Plus);
        QCOMPARE(View::scale(), 1.5);
        p.pressOnHub(Qt::Key_Minus);
        p.pressOnHub(Qt::Key_Minus);
        QCOMPARE(View::scale(), 1.3);
        p.pressOnHub(Qt::Key_0);
        QCOMPARE(View::scale(), 1.5);
        checkDrawnAt(p.hub, QSize(1188, 860));
    }

    // A new size costs the interface thread no rendering of the hub's pictures: the old ones,
    // scaled, stand in until the new ones arrive from the worker, which keeps them for the next time.
    void aNewSizeRendersTheHubsPicturesOffTheInterfaceThread()
    {
        QTemporaryDir dir;
        Program p(dir.path());
        Sprites::finishPreparing();
        const int renders = Sprites::renders();
        QToolButton *kauppa = p.hub.button(0);
        const auto icon = [&] { return kauppa->icon().pixmap(kauppa->iconSize(), p.hub.devicePixelRatio()).toImage(); };
        const QString kauppaPicture = QStringLiteral(":/art/hub/icon_kauppa.svg");
        // (The hidden competition screens size a picture or two of their own at a new scale.)
        const auto hubsRendered = [&] { return Sprites::rendered(renders).filter(QStringLiteral(":/art/hub/")); };

        p.pressOnHub(Qt::Key_Minus);
        checkDrawnAt(p.hub, View::size(11880, 8595));
        QCOMPARE(kauppa->iconSize(), View::size(300, 300));
        QCOMPARE(hubsRendered(), QStringList());

        Sprites::finishPreparing();
        checkDrawnAt(p.hub, View::size(11880, 8595));
        QCOMPARE(icon(), Sprites::getKept(kauppaPicture, View::size(300, 300), &p.hub).toImage());
        const auto background = Sprites::getKeptSoon(QStringLiteral(":/art/hub/background.svg"), p.hub.size(), &p.hub,
                                                      QStringLiteral("Kuhamo ") + About::kVersion,
                                                      [](QPainter &) {}, &p.hub, {});
        QVERIFY(background && !background->isNull());
        QCOMPARE(hubsRendered(), QStringList());

        // Back to the size before: read, not rendered, and still not on the interface thread.
        p.pressOnHub(Qt::Key_Plus);
        Sprites::finishPreparing();
        checkDrawnAt(p.hub, View::size(11880, 8595));
        QCOMPARE(icon(), Sprites::getKept(kauppaPicture, View::size(300, 300), &p.hub).toImage());
        QCOMPARE(hubsRendered(), QStringList());
    }

    // Whatever stands in the comfort file's place, the hub shows; the player is told once which
    // file was left alone, and it stays as it was.
    void aPipeNamedKuhamoIniDoesNotStopTheStart()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Kuhamo.ini"));
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0644), 0);
        Program p(dir.path());
        QVERIFY(p.hub.isVisible());
        const QStringList told{Comfort::kLeftAlone.arg(TextFile::leftAloneReason(TextFile::ReadError::NotAFile))};
        QTRY_COMPARE(p.dialogs.messages, told);
        p.pressOnHub(Qt::Key_Minus);
        QCOMPARE(View::scale(), 1.4);
        QCoreApplication::processEvents();
        QCOMPARE(p.dialogs.messages, told);
        QVERIFY(QFileInfo(ini).isFile() == false && QFileInfo(ini).exists());
    }

    void competitionKeysAreNoWindowSize()
    {
        QTemporaryDir dir;
        Program p(dir.path());
        p.startSpear();
        p.spear.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p.spear));
        const QSize before = p.spear.size();
        QTest::keyClick(&p.spear, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(p.spear.field(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(p.spear.size(), before);
        p.endSpear();
        QCOMPARE(View::scale(), 1.5);
    }

    // On 1920 × 1080 each competition screen takes about four fifths of the screen's width (its
    // height does not bind), whole on the screen, whatever size the hub has.
    void competitionScreensFitTheScreenOnTheirOwn()
    {
        QTemporaryDir dir;
        Program p(dir.path());
        p.pressOnHub(Qt::Key_Minus);
        for (QWidget *screen : {static_cast<QWidget *>(&p.trolling), static_cast<QWidget *>(&p.spear)}) {
            if (screen == &p.trolling)
                p.startTrolling();
            else
                p.startSpear();
            const double share = screen->width() / 1920.0;
            QVERIFY2(share > 0.76 && share <= 0.8, qPrintable(QStringLiteral("%1 is %2 wide").arg(screen->objectName()).arg(screen->width())));
            QVERIFY(screen->height() < 1080 * 0.8);
            QVERIFY(wholeOnScreen(screen->frameGeometry()));
            shot(*screen, screen->objectName() + QStringLiteral("-1920x1080"));
            if (screen == &p.trolling)
                p.endTrolling();
            else
                p.endSpear();
            QCOMPARE(View::scale(), 1.4);
        }
    }

    // Plus and Minus (of the keypad or the main keyboard) size a competition screen while it is
    // played, 0 fits it again; none of them reaches the game, and the choice is the screen's own,
    // kept for the next run.
    void competitionScreenSizeKeys_data()
    {
        QTest::addColumn<bool>("trolling");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<double>("scale");
        QTest::newRow("kala +") << true << int(Qt::Key_Plus) << false << 2.2;
        QTest::newRow("kala keypad -") << true << int(Qt::Key_Minus) << true << 2.0;
        QTest::newRow("kala =") << true << int(Qt::Key_Equal) << false << 2.2;
        QTest::newRow("atrain keypad +") << false << int(Qt::Key_Plus) << true << 3.25;
        QTest::newRow("atrain -") << false << int(Qt::Key_Minus) << false << 3.05;
    }
    void competitionScreenSizeKeys()
    {
        QFETCH(bool, trolling);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(double, scale);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Kuhamo.ini"));
        const QString kept = QString::fromLatin1(trolling ? TrollingWindow::kSizeKey : SpearWindow::kSizeKey) + QStringLiteral("/scale");
        const QSize twips = trolling ? TrollingWindow::kTwips : QSize(SpearGame::kWidth, SpearGame::kHeight);
        {
            Program p(dir.path());
            QWidget &screen = trolling ? static_cast<QWidget &>(p.trolling) : static_cast<QWidget &>(p.spear);
            QWidget *keys = trolling ? static_cast<QWidget *>(p.trolling.scene()) : p.spear.field();
            trolling ? p.startTrolling() : p.startSpear();
            const QPoint centre = screen.frameGeometry().center();
            const GameState before = p.game.state;
            const int messages = p.dialogs.messages.size();

            QTest::keyClick(keys, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(View::scale(), scale);
            checkDrawnAt(screen, View::size(twips.width(), twips.height()));
            QVERIFY((screen.frameGeometry().center() - centre).manhattanLength() <= 2);
            QVERIFY(wholeOnScreen(screen.frameGeometry()));
            // Nothing of the game saw the key: no message, no bar, no spear moved.
            QCOMPARE(p.dialogs.messages.size(), messages);
            QCOMPARE(p.game.state.trolling.barMode, before.trolling.barMode);
            QCOMPARE(p.game.state.spear.shaftLeft, before.spear.shaftLeft);
            if (trolling) {
                // The scene and its pictures are drawn for the new size.
                QCOMPARE(p.trolling.scene()->geometry(), screen.rect());
                QCOMPARE(p.trolling.scene()->spriteRect(TrollingScene::Angler).size(), View::size(1020, 1155));
                QCOMPARE(p.trolling.clockLabel()->font().pixelSize(), View::font(10, true).pixelSize());
            }
            QCOMPARE(keptChoices(ini).value(kept).toDouble(), scale);
            trolling ? p.endTrolling() : p.endSpear();
            QCOMPARE(View::scale(), 1.5);
        }
        {
            // The next run opens the screen at the size chosen; 0 fits it to the screen again.
            Program p(dir.path());
            QCOMPARE(View::scale(), 1.5);
            QWidget *keys = trolling ? static_cast<QWidget *>(p.trolling.scene()) : p.spear.field();
            trolling ? p.startTrolling() : p.startSpear();
            QCOMPARE(View::scale(), scale);
            QTest::keyClick(keys, Qt::Key_0);
            QCOMPARE(View::scale(), trolling ? 2.1 : 3.15);
            QVERIFY(!keptChoices(ini).contains(kept));
        }
    }

    // F11 gives a competition screen the whole screen: the scene at the largest size that fits, in
    // the middle, with the overlays on it; F11 again gives the window back, and the choice is kept.
    void fullScreenLetterboxesTheScene_data()
    {
        QTest::addColumn<bool>("trolling");
        QTest::addColumn<double>("scale");
        QTest::newRow("kala") << true << 2.65;
        QTest::newRow("atrain") << false << 3.9;
    }
    void fullScreenLetterboxesTheScene()
    {
        QFETCH(bool, trolling);
        QFETCH(double, scale);
        QTemporaryDir dir;
        Program p(dir.path());
        QWidget &screen = trolling ? static_cast<QWidget &>(p.trolling) : static_cast<QWidget &>(p.spear);
        QWidget *scene = trolling ? static_cast<QWidget *>(p.trolling.scene()) : p.spear.field();
        ScreenScale *size = trolling ? p.trolling.screenScale() : p.spear.screenScale();
        SceneAids *aids = trolling ? p.trolling.aids() : p.spear.aids();
        trolling ? p.startTrolling() : p.startSpear();
        const QSize windowed = screen.size();

        // The first opening's legend is up, and stays up at the new size.
        QVERIFY(aids->legend()->isVisible());
        QTest::keyClick(scene, Qt::Key_F11);
        QVERIFY(size->fullScreen());
        QVERIFY(aids->legend()->isVisible());
        QVERIFY(aids->legend()->height() > View::px(900));
        QVERIFY(screen.isFullScreen());
        QTRY_COMPARE(screen.size(), QSize(1920, 1080));
        QCOMPARE(View::scale(), scale);
        QCOMPARE(scene->size(), size->stage().size());
        QCOMPARE(scene->geometry().center(), screen.rect().center());
        QVERIFY(screen.rect().contains(scene->geometry()));
        // The legend and the pause lie on the scene, "Tauko" in its middle.
        aids->showLegend();
        QVERIFY(QRect(QPoint(), scene->size()).contains(aids->legend()->geometry()));
        aids->setPaused(true);
        QVERIFY(aids->pauseSign()->isVisible());
        QCOMPARE(aids->pauseSign()->geometry().center(), scene->geometry().center());
        aids->setPaused(false);
        // Black around the scene.
        const QImage drawn = screen.grab().toImage();
        QCOMPARE(drawn.pixelColor(1, 1), QColor(Qt::black));
        shot(screen, screen.objectName() + QStringLiteral("-full"));
        QCOMPARE(keptChoices(dir.filePath(QStringLiteral("Kuhamo.ini")))
                    .value(QString::fromLatin1(trolling ? TrollingWindow::kSizeKey : SpearWindow::kSizeKey) + QStringLiteral("/fullScreen")),
                 QStringLiteral("true"));

        QTest::keyClick(scene, Qt::Key_F11);
        QVERIFY(!size->fullScreen());
        QTRY_VERIFY(!screen.isFullScreen());
        QCOMPARE(screen.size(), windowed);
        QCOMPARE(scene->geometry().topLeft(), QPoint(0, 0));
        trolling ? p.endTrolling() : p.endSpear();
        QCOMPARE(View::scale(), 1.5);
    }

    // The help opened from a competition screen at its size, even the whole screen's, fits the
    // screen's free area: its text scrolls, and every button and caption at its foot is on the
    // screen and whole, in every language.
    void theHelpFitsTheScreenFromEveryCompetitionScreen_data()
    {
        QTest::addColumn<bool>("trolling");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("language");
        for (const Languages::Entry &language : Languages::all()) {
            for (const bool trolling : {true, false}) {
                for (const bool full : {false, true}) {
                    const QString name = QStringLiteral("%1 %2 %3").arg(trolling ? "kala" : "atrain",
                                                                        full ? "full" : "window", language.code);
                    QTest::newRow(qPrintable(name)) << trolling << full << language.code;
                }
            }
        }
    }
    void theHelpFitsTheScreenFromEveryCompetitionScreen()
    {
        QFETCH(bool, trolling);
        QFETCH(bool, full);
        QFETCH(QString, language);
        QTemporaryDir dir;
        Program p(dir.path());
        Language::choose(language);
        QWidget &screen = trolling ? static_cast<QWidget &>(p.trolling) : static_cast<QWidget &>(p.spear);
        QWidget *scene = trolling ? static_cast<QWidget *>(p.trolling.scene()) : p.spear.field();
        trolling ? p.startTrolling() : p.startSpear();
        if (full) {
            QTest::keyClick(scene, Qt::Key_F11);
            QTRY_COMPARE(screen.size(), QSize(1920, 1080));
        }
        QTest::keyClick(scene, Qt::Key_F1);
        HelpWindow *help = HelpWindow::instance();
        QVERIFY(help->isVisible());
        QVERIFY2(wholeOnScreen(help->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3 × %4").arg(help->frameGeometry().x()).arg(help->frameGeometry().y()).arg(help->frameGeometry().width()).arg(help->frameGeometry().height())));
        QList<QAbstractButton *> foot{help->closeButton(), help->cuesSwitch()};
        for (const Languages::Entry &e : Languages::all())
            foot << help->languageButton(e.code);
        for (QAbstractButton *button : foot) {
            QVERIFY(button && button->isVisible());
            const QRect at(button->mapTo(help, QPoint()), button->size());
            QVERIFY2(help->rect().contains(at), qPrintable(button->text()));
            // Whole: as wide as its caption asks.
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(button->text()).arg(button->width()).arg(button->sizeHint().width())));
        }
        QVERIFY(help->browser()->verticalScrollBar()->maximum() > 0);
        shot(*help, QStringLiteral("ohjeet-%1-%2-%3").arg(trolling ? "kala" : "atrain", full ? "full" : "window", language));
        help->close();
        if (full) {
            QTest::keyClick(scene, Qt::Key_F11);
            QTRY_VERIFY(!screen.isFullScreen());
        }
        trolling ? p.endTrolling() : p.endSpear();
        Language::choose(Languages::own());
    }

    void chosenSizeIsKeptForTheNextRun()
    {
        QTemporaryDir dir;
        {
            Program p(dir.path());
            p.pressOnHub(Qt::Key_Minus);
            p.pressOnHub(Qt::Key_Minus);
            QCOMPARE(View::scale(), 1.3);
        }
        {
            Program p(dir.path());
            QCOMPARE(View::scale(), 1.3);
            checkDrawnAt(p.hub, View::size(11880, 8595));
            p.pressOnHub(Qt::Key_0);
        }
        {
            QFile ini(dir.filePath(QStringLiteral("Kuhamo.ini")));
            QVERIFY(ini.open(QIODevice::ReadOnly));
            QVERIFY(!ini.readAll().contains("scale"));
        }
        // A choice too large for this screen (kept on a bigger one) is cut to what fits.
        {
            QFile ini(dir.filePath(QStringLiteral("Kuhamo.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[view]\nscale=4\n");
        }
        {
            Program p(dir.path());
            QCOMPARE(View::scale(), 1.75);
            QVERIFY(wholeOnScreen(p.hub.frameGeometry()));
            p.pressOnHub(Qt::Key_Plus);
            QCOMPARE(View::scale(), 1.75);
            QVERIFY(wholeOnScreen(p.hub.frameGeometry()));
        }
    }

    void competitionScreensOpenWhereTheHubStood_data()
    {
        QTest::addColumn<QPoint>("hubAt");
        QTest::newRow("centred") << QPoint(-1, -1);
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("bottom right") << QPoint(1920 - 1188, 1080 - 860);
    }
    void competitionScreensOpenWhereTheHubStood()
    {
        QFETCH(QPoint, hubAt);
        QTemporaryDir dir;
        Program p(dir.path());
        if (hubAt.x() >= 0)
            p.hub.move(hubAt);
        const QRect hub = p.hub.frameGeometry();
        const QPoint centre = hub.center();
        for (QWidget *screen : {static_cast<QWidget *>(&p.trolling), static_cast<QWidget *>(&p.spear)}) {
            if (screen == &p.trolling)
                p.startTrolling();
            else
                p.startSpear();
            const QRect frame = screen->frameGeometry();
            // Both are wider than the hub: by a hub at an edge they move only as far as lets them lie
            // whole on the screen.
            const QPoint expected = QRect(View::centredOn(frame.size(), hub, available()), frame.size()).center();
            QCOMPARE(expected.y(), centre.y());
            QVERIFY2((frame.center() - expected).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1 opens at %2,%3; the hub's centre was %4,%5")
                                    .arg(screen->objectName()).arg(frame.center().x()).arg(frame.center().y())
                                    .arg(centre.x()).arg(centre.y())));
            QVERIFY(wholeOnScreen(frame));
            if (screen == &p.trolling)
                p.endTrolling();
            else
                p.endSpear();
        }
    }

    void tackleBoxBelongsToTheScreenThatIsUp()
    {
        QTemporaryDir dir;
        Program p(dir.path());
        TackleBoxWindow *box = p.hub.tackleBox();
        QTest::mouseClick(p.hub.button(0), Qt::LeftButton);
        QVERIFY(box->isVisible());
        // From the hub: at the hub's place for it, beside the shop, over no element of the hub.
        QCOMPARE(box->pos(), p.hub.tackleBoxPlace());
        QVERIFY(p.hub.frameGeometry().contains(box->frameGeometry()));
        QVERIFY(!box->frameGeometry().intersects(QRect(p.hub.mapToGlobal(p.hub.shopPanel()->pos()), p.hub.shopPanel()->size())));

        // The spear screen never shows it, and the shop gives it back afterwards.
        p.startSpear();
        QVERIFY(!box->isVisible());
        // Nor does anything the opening left queued.
        QCoreApplication::processEvents();
        QVERIFY(!box->isVisible());
        p.endSpear();
        QVERIFY(p.hub.shopPanel()->isVisible());
        QVERIFY(box->isVisible());
        QCOMPARE(box->pos(), p.hub.tackleBoxPlace());
        QCOMPARE(box->windowHandle()->transientParent(), p.hub.windowHandle());

        // The trolling screen shows it only by "Pakki", beside itself (there is no room on its
        // sides on this screen: under it), whole on the screen, and as its own.
        p.startTrolling();
        QVERIFY(!box->isVisible());
        QTest::mouseClick(p.trolling.pakkiButton(), Qt::LeftButton);
        QVERIFY(box->isVisible());
        const QRect kala = p.trolling.frameGeometry(), beside = box->frameGeometry();
        QVERIFY(!beside.intersects(kala));
        QVERIFY(beside.top() > kala.bottom());
        QCOMPARE(beside.right(), kala.right());
        QVERIFY(wholeOnScreen(beside));
        QCOMPARE(box->windowHandle()->transientParent(), p.trolling.windowHandle());
        QCOMPARE(box->size(), View::size(2775, 1545));
        p.endTrolling();
        QVERIFY(!box->isVisible());
    }

    // At any size the player picks, every text of the hub, its panels and the competition screens
    // fits its box.
    void textsFitTheirBoxes_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("smallest") << -9;
        QTest::newRow("1.0") << -5;
        QTest::newRow("1.3") << -2;
        QTest::newRow("fitting 1.5") << 0;
        QTest::newRow("largest 1.75") << 3;
    }
    void textsFitTheirBoxes()
    {
        QFETCH(int, steps);
        QTemporaryDir dir;
        Program p(dir.path());
        for (int i = 0; i < std::abs(steps); ++i)
            p.pressOnHub(steps < 0 ? Qt::Key_Minus : Qt::Key_Plus);
        GameState &s = p.game.state;
        for (HubPanel panel : {HubPanel::Shop, HubPanel::Tables, HubPanel::Settings, HubPanel::Records, HubPanel::Phrases})
            s.shown(panel) = true;
        s.tackleBoxVisible = true;
        p.game.notify();
        QStringList overflowing;
        const auto check = [&](QWidget *window) {
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(window))
                    continue;
                QString text;
                int room = 0;
                if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap() && label->pixmap().isNull()) {
                    text = label->text();
                    room = label->contentsRect().width() - label->indent() * (label->indent() > 0);
                } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                    text = button->text();
                    room = button->width() - 4; // the board's border
                    if (auto *tool = qobject_cast<QToolButton *>(w); tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                        room -= tool->iconSize().width();
                }
                for (const QString &line : text.split(QLatin1Char('\n'))) {
                    const int need = w->fontMetrics().horizontalAdvance(line);
                    if (!line.trimmed().isEmpty() && need > room)
                        overflowing << QStringLiteral("%1 \"%2\": %3 > %4")
                                           .arg(QString::fromLatin1(window->metaObject()->className()), line)
                                           .arg(need).arg(room);
                }
            }
        };
        check(&p.hub);
        check(p.hub.tackleBox());
        p.startTrolling();
        check(&p.trolling);
        p.endTrolling();
        p.startSpear();
        check(&p.spear);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
    }

    // The whole screen with the windows where they open: for looking at, with KUHAMO_SCREENSHOTS.
    void screensAsThePlayerSeesThem()
    {
        const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
        if (shots.isEmpty())
            QSKIP("KUHAMO_SCREENSHOTS names no folder");
        const QString name = QString::fromLocal8Bit(shots) + QStringLiteral("/screen-%1x%2-").arg(available().width()).arg(available().height());
        const auto grab = [&](const QString &what) {
            QTest::qWait(200);
            QGuiApplication::primaryScreen()->grabWindow(0).save(name + what + QStringLiteral(".png"));
        };
        QTemporaryDir dir;
        Program p(dir.path());
        p.hub.show();
        QTest::mouseClick(p.hub.button(0), Qt::LeftButton);
        grab(QStringLiteral("hub-shop"));
        p.startTrolling();
        QTest::mouseClick(p.trolling.pakkiButton(), Qt::LeftButton);
        grab(QStringLiteral("kala-pakki"));
        p.endTrolling();
        p.startSpear();
        grab(QStringLiteral("atrain"));
        p.endSpear();
        p.pressOnHub(Qt::Key_Minus);
        p.pressOnHub(Qt::Key_Minus);
        grab(QStringLiteral("hub-smaller"));
    }

    // The places of the windows on any screen, small ones included.
    void placesOnTheScreen_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("centred");
        QTest::addColumn<QPoint>("beside");
        const QRect big(0, 0, 1920, 1080), small(0, 0, 1024, 768);
        // The tackle box (small box at 1.5 and 1.0) beside the trolling screen.
        QTest::newRow("room on the right") << QSize(278, 155) << QRect(422, 345, 1075, 389) << big
                                           << QPoint(820, 462) << QPoint(1505, 345);
        QTest::newRow("room on the left only") << QSize(278, 155) << QRect(745, 345, 1075, 389) << big
                                               << QPoint(1143, 462) << QPoint(745 - 8 - 278, 345);
        QTest::newRow("small screen: under it") << QSize(185, 103) << QRect(153, 254, 717, 259) << small
                                                << QPoint(419, 332) << QPoint(153 + 717 - 185, 254 + 259 + 8);
        QTest::newRow("small screen, low: over it") << QSize(185, 103) << QRect(153, 500, 717, 259) << small
                                                    << QPoint(419, 578) << QPoint(153 + 717 - 185, 500 - 8 - 103);
        QTest::newRow("no room anywhere: its top right corner")
            << QSize(185, 103) << QRect(0, 0, 1024, 768) << small << QPoint(419, 332) << QPoint(1024 - 185, 0);
        // A competition screen centred over a hub that stood partly off the screen.
        QTest::newRow("hub half off the screen") << QSize(1075, 389) << QRect(1500, -100, 1188, 860) << big
                                                 << QPoint(1920 - 1075, 135) << QPoint(1920 - 1075, 0);
        QTest::newRow("larger than the screen") << QSize(1200, 900) << QRect(0, 0, 792, 573) << small
                                                << QPoint(0, 0) << QPoint(0, 0);
    }
    void placesOnTheScreen()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, over);
        QFETCH(QRect, screen);
        QFETCH(QPoint, centred);
        QFETCH(QPoint, beside);
        QCOMPARE(View::centredOn(frame, over, screen), centred);
        QCOMPARE(View::beside(frame, over, screen, 8), beside);
    }
};

int main(int argc, char *argv[])
{
    // A full HD screen for these tests, whatever the machine has (KUHAMO_TEST_SCREEN=1024x768 gives
    // another for screenshots; QT_QPA_PLATFORM=xcb the real one, under xvfb-run).
    QTemporaryDir config;
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") {
        const QList<QByteArray> size = qEnvironmentVariable("KUHAMO_TEST_SCREEN", QStringLiteral("1920x1080")).toLatin1().split('x');
        const QString file = config.filePath(QStringLiteral("screen.json"));
        QFile json(file);
        if (size.size() != 2 || !json.open(QIODevice::WriteOnly))
            return 1;
        json.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )" + size[0] + R"(, "height": )"
                   + size[1] + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        json.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestWindowSizeUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsize_ui.moc"
