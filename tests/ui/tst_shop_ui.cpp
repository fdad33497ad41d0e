// The shop panel and the tackle box as a player uses them: real widgets, real clicks.
#include "support/Waits.h"
#include "app/GameRoot.h"
#include "gear/Shop.h"
#include "hub/Hub.h"
#include "common/ui/Sprites.h"
#include "common/ui/View.h"
#include "gear/Catalogue.h"
#include "gear/ui/ItemPicture.h"
#include "gear/ui/ShopPanel.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PaceQuestion.h"
#include "competition/ui/SpearWindow.h"
#include "trolling/ui/TrollingWindow.h"
#include "core/Game.h"
#include "support/Fakes.h"
#include "common/Numbers.h"
#include "common/ui/QtDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

class TestShopUi : public QObject
{
    Q_OBJECT

    struct Open
    {
        Open()
        {
            root.start();
            hub.button(0)->click(); // "Kauppa"
        }
        GameFixture f;
        GameRoot root{*f.game};
        HubWindow &hub{*root.hub()};
        ShopPanel *shop() const { return hub.shopPanel(); }
        TackleBoxWindow *box() const { return root.tackleBox(); }
    };

    static void click(QWidget *w)
    {
        QVERIFY(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

private slots:
    void everyItemHasArtwork()
    {
        for (Item item : Catalogue::all())
            QVERIFY2(!View::artSize(Catalogue::artPath(item)).isEmpty(), qPrintable(Catalogue::artPath(item)));
    }

    void buyingByClicksFillsTheBox()
    {
        Open o;
        QVERIFY(o.shop()->isVisible());
        QVERIFY(o.box()->isVisible());
        QCOMPARE(o.box()->windowTitle(), QStringLiteral("Uistin Pakki"));
        // Only the game hides the box; the window manager cannot close it behind its back.
        QVERIFY(!o.box()->close());
        QVERIFY(o.box()->isVisible());

        click(o.shop()->picture(Item::Pilkki));
        QCOMPARE(o.hub.moneyLabel()->text(), QStringLiteral("450"));
        QVERIFY(!o.shop()->picture(Item::Pilkki)->isVisible());
        QVERIFY(o.shop()->picture(Item::Umpikela)->isVisible());

        click(o.shop()->picture(Item::Ahvenvaappu));
        click(o.shop()->picture(Item::Matopurkki));
        click(o.shop()->picture(Item::Heittokoho));
        QCOMPARE(o.hub.moneyLabel()->text(), QStringLiteral("400"));
        ItemPicture *p1 = o.box()->slot(Slot::P1);
        QCOMPARE(p1->item(), Holder(Item::Ahvenvaappu));
        QVERIFY(p1->pixmap().width() > 0);
        QCOMPARE(o.box()->slot(Slot::P6)->item(), Holder(Item::Matopurkki));
        QCOMPARE(o.box()->slot(Slot::P6)->findChild<QLabel *>()->text(), QStringLiteral("10"));
        QCOMPARE(o.box()->slot(Slot::P8)->item(), Holder(Item::Heittokoho));

        // Rig the line from the box: the lure, a worm on it, the float with its depth bar.
        o.f.rnd.push({0.5, 0.5, 0.5});
        click(p1);
        QCOMPARE(o.f.game->state.trolling.viehe, Holder(Item::Ahvenvaappu));
        click(o.box()->slot(Slot::P6));
        QVERIFY(o.f.game->state.trolling.tahnaVisible);
        QCOMPARE(o.f.game->state.box.baitUses[0], 9);
        QVERIFY(!o.box()->depthBar()->isVisible());
        click(o.box()->slot(Slot::P8));
        QVERIFY(o.box()->depthBar()->isVisible());
        o.box()->depthBar()->setValue(3);
        QCOMPARE(o.f.game->state.box.saato, 3);
        QVERIFY(o.f.dialogs.messages.isEmpty());
    }

    void refusalIsAMessage()
    {
        Open o;
        click(o.shop()->picture(Item::Kestoylahyrra));
        QCOMPARE(o.f.dialogs.messages, QStringList{QStringLiteral("Ei ole varaa")});
        QCOMPARE(o.hub.moneyLabel()->text(), QStringLiteral("500"));
    }

    void emptyingThroughTheButton()
    {
        Open o;
        click(o.shop()->picture(Item::Kumikala));
        QPushButton *empty = o.shop()->emptyButton();
        QCOMPARE(empty->text(), QStringLiteral("Tyhjennä Pakkia"));
        QCOMPARE(empty->toolTip(), QStringLiteral("Voit tyhjentää pakistasi yhden vieheen"));
        click(empty);
        QCOMPARE(empty->text(), QStringLiteral("Valitse Uistin"));
        click(o.box()->slot(Slot::P1));
        QVERIFY(!o.box()->slot(Slot::P1)->item());
        QCOMPARE(empty->text(), QStringLiteral("Tyhjennä Pakkia"));
        QCOMPARE(o.f.rnd.drawn, 0);

        click(empty);
        click(o.shop()->findChild<QPushButton *>(QStringLiteral("pois")));
        QVERIFY(!o.shop()->isVisible());
        QVERIFY(!o.box()->isVisible());
        // Opened again, the shop has left the emptying mode.
        o.hub.button(0)->click();
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), QStringLiteral("Tyhjennä Pakkia"));
    }

    void hoverShowsText()
    {
        Open o;
        QLabel *text = o.shop()->textLine();
        ItemPicture *tnt = o.shop()->picture(Item::Tnt);
        QTest::mouseMove(tnt, tnt->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(text->text(), QStringLiteral("T.N.T:tä 100mk/kpl"), kEventWait);
        QCOMPARE(tnt->toolTip(), QStringLiteral("Atrain kalastukseen. Sinulla :0 tnt:tä"));

        // The line itself and "Pois" are not free panel area: the text stays to be read.
        QTest::mouseMove(text, text->rect().center());
        QTest::mouseMove(o.shop()->findChild<QPushButton *>(QStringLiteral("pois")), QPoint(5, 5));
        QCOMPARE(text->text(), QStringLiteral("T.N.T:tä 100mk/kpl"));

        QTest::mouseMove(o.shop()->emptyButton(), QPoint(5, 5));
        QTRY_COMPARE_WITH_TIMEOUT(text->text(), QStringLiteral("Tyhjentää pakistasi yhden uistimen kerrallaan"), kEventWait);
        o.f.game->state.tackleBoxVisible = false;
        o.f.game->notify();
        QTest::mouseMove(o.shop(), QPoint(View::px(5400), View::px(2100)));
        QTRY_COMPARE_WITH_TIMEOUT(text->text(), QString(), kEventWait);
        QVERIFY(o.box()->isVisible());
    }

    // Where two pictures share a corner, the one drawn there takes the pointer.
    void hookOverRubberSpinner()
    {
        Open o;
        ItemPicture *hook = o.shop()->picture(Item::Ongenkoukku);
        const QRect shared = hook->geometry() & o.shop()->picture(Item::Hyrrakumikala)->geometry();
        QVERIFY(!shared.isEmpty());
        QCOMPARE(o.shop()->childAt(shared.center()), hook);
    }

    // Every text the line can show fits it whole, the long emptying hint included.
    void textLineFitsEveryText()
    {
        Open o;
        QLabel *line = o.shop()->textLine();
        o.f.game->state.sale(Item::Catchafish) = true;
        o.f.game->state.sale(Item::Kingfisher) = true;
        auto fits = [line] {
            return line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width();
        };
        for (Item item : Catalogue::all()) {
            Shop(*o.f.game).hover(item);
            o.f.game->notify();
            QVERIFY2(fits(), qPrintable(line->text()));
        }
        Shop(*o.f.game).hoverEmptyButton();
        o.f.game->notify();
        QVERIFY2(fits(), qPrintable(line->text()));
        // Short texts keep the full size.
        Shop(*o.f.game).hover(Item::Tnt);
        o.f.game->notify();
        QCOMPARE(line->font().pixelSize(), View::font(12, true).pixelSize());
    }

    void biggerBoxOpensTwoSlots()
    {
        Open o;
        QCOMPARE(o.box()->width(), View::px(2775));
        // Not even the edge of the two extra slots may be clicked in the small box.
        QVERIFY(!o.box()->slot(Slot::P5)->isVisibleTo(o.box()));
        QVERIFY(!o.box()->slot(Slot::P9)->isVisibleTo(o.box()));
        click(o.shop()->picture(Item::Pak));
        QVERIFY(o.box()->slot(Slot::P5)->isVisible());
        QVERIFY(o.box()->slot(Slot::P9)->isVisible());
        QCOMPARE(o.box()->width(), View::px(3615));
        QVERIFY(o.box()->rect().contains(o.box()->slot(Slot::P5)->geometry()));
        QVERIFY(o.box()->rect().contains(o.box()->slot(Slot::P9)->geometry()));
        QVERIFY(!o.shop()->picture(Item::Pak)->isVisible());
    }

    void aMessageOpensOverAShopThatShowsThePurchase()
    {
        // The real message boxes: the views must already show the bought sonar and the money
        // when the box speaks of them.
        QTemporaryDir dir;
        QtDialogs dialogs;
        FakeLauncher launcher;
        FakeRnd rnd;
        GameRoot root(dir.path(), dialogs, launcher, rnd);
        Game &game = root.game();
        HubWindow &hub = *root.hub();
        root.start();
        hub.button(0)->click(); // "Kauppa"
        const double before = game.state.raha;

        bool sonarShown = true;
        QString money;
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            sonarShown = hub.shopPanel()->picture(Item::Luotain)->isVisible();
            money = hub.moneyLabel()->text();
            box->close();
        });
        click(hub.shopPanel()->picture(Item::Luotain));
        QVERIFY(!sonarShown);
        QCOMPARE(money, numberToText(before - Catalogue::price(Item::Luotain)));
    }

    // The shop's pictures are rendered on a worker thread once the hub's first frame is out, and
    // again for each new window size. Whenever the player opens the shop, before, during or after
    // that work, and whatever size the window had meanwhile, every picture shows its item drawn
    // at the picture's size: none blank, none left from another size.
    void everyPictureShowsItsArtworkAtItsSize_data()
    {
        QTest::addColumn<int>("opened");   // 0 once prepared, 1 while preparing, 2 before the first frame
        QTest::addColumn<double>("zoomBefore"); // the view scale of a new window size before opening (0: none)
        QTest::addColumn<double>("zoomOpen");   // the same while the shop is open
        QTest::newRow("prepared") << 0 << 0.0 << 0.0;
        QTest::newRow("while preparing") << 1 << 0.0 << 0.0;
        QTest::newRow("before the first frame") << 2 << 0.0 << 0.0;
        QTest::newRow("prepared, then larger") << 0 << 1.5 << 0.0;
        QTest::newRow("larger while preparing") << 1 << 1.5 << 0.0;
        QTest::newRow("prepared, larger while open") << 0 << 0.0 << 1.5;
        QTest::newRow("larger, then smaller while open") << 1 << 1.5 << 0.75;
    }
    void everyPictureShowsItsArtworkAtItsSize()
    {
        QFETCH(int, opened);
        QFETCH(double, zoomBefore);
        QFETCH(double, zoomOpen);
        View::setScale(1);
        Sprites::finishPreparing();
        GameFixture f;
        GameRoot root{*f.game};
        HubWindow &hub = *root.hub();
        root.start();
        if (opened != 2) {
            // The first frame; the work it starts begins when the events are next handled.
            hub.grab();
            QCoreApplication::processEvents();
        }
        const auto zoom = [&](double scale) {
            if (scale == 0)
                return;
            View::setScale(scale);
            f.game->notify();
            QCoreApplication::processEvents();
        };
        zoom(zoomBefore);
        if (opened == 0)
            Sprites::finishPreparing();
        const int parses = Sprites::parses();
        const int renders = Sprites::renders();
        hub.button(0)->click(); // "Kauppa"
        ShopPanel *shop = hub.shopPanel();
        QVERIFY(shop->isVisible());
        const QImage shelves = shop->grab().toImage();
        if (opened == 0) {
            // All of it was ready: the interface thread neither parsed nor rendered a picture.
            QCOMPARE(Sprites::parses(), parses);
            QCOMPARE(Sprites::renders(), renders);
        }
        zoom(zoomOpen);
        Sprites::finishPreparing();
        QCoreApplication::processEvents();

        const QString shots = qEnvironmentVariable("KUHAMO_SCREENSHOTS");
        if (!shots.isEmpty())
            shop->grab().save(QStringLiteral("%1/shop-%2.png").arg(shots, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','))));
        int pictures = 0;
        for (Item item : Catalogue::all()) {
            ItemPicture *picture = shop->picture(item);
            if (!picture->isVisible())
                continue;
            ++pictures;
            const QString art = Catalogue::artPath(item);
            QCOMPARE(picture->size(), View::artSize(art));
            // What lies under the picture, with the artwork drawn over it here at the picture's size.
            const QRect place = picture->geometry();
            picture->hide();
            const QImage under = shop->grab(place).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            picture->show();
            QImage expected = under;
            {
                QSvgRenderer svg(art);
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::Antialiasing);
                svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(place.size())));
            }
            const QImage shown = shop->grab(place).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown.size(), expected.size());
            const auto near = [](QRgb a, QRgb b) {
                return std::abs(qAlpha(a) - qAlpha(b)) <= 8 && std::abs(qRed(a) - qRed(b)) <= 8
                       && std::abs(qGreen(a) - qGreen(b)) <= 8 && std::abs(qBlue(a) - qBlue(b)) <= 8;
            };
            int inked = 0, wrong = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    inked += !near(expected.pixel(x, y), under.pixel(x, y));
                    wrong += !near(shown.pixel(x, y), expected.pixel(x, y));
                }
            }
            QVERIFY2(inked > 0, qPrintable(art));
            QVERIFY2(wrong * 100 <= shown.width() * shown.height(),
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels differ").arg(art).arg(wrong).arg(shown.width() * shown.height())));
        }
        QVERIFY(pictures > 40);
        // The shelves behind them are drawn too.
        QVERIFY(!shelves.isNull());
        View::setScale(1);
    }

    // The competition screens are made, and their pictures rendered off the interface thread, once
    // the hub's first frame is out: the click that starts a competition renders nothing itself,
    // at any window size. (A picture the screen draws at another size than the one rendered ahead
    // would be rendered on the click.)
    void aCompetitionOpensWithoutRendering_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<double>("scale");
        QTest::newRow("Uisteleen") << 5 << 1.0;
        QTest::newRow("Uisteleen, larger") << 5 << 1.35;
        QTest::newRow("Atrain kisa") << 4 << 1.0;
        QTest::newRow("Atrain kisa, smaller") << 4 << 0.85;
    }
    void aCompetitionOpensWithoutRendering()
    {
        QFETCH(int, button);
        QFETCH(double, scale);
        View::setScale(scale);
        Sprites::finishPreparing();
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeLauncher launcher;
        SeededRnd rnd;
        GameRoot root(dir.path(), dialogs, launcher, rnd);
        HubWindow &hub = *root.hub();
        PaceQuestion::keep(2); // the pace was chosen: its question has its own test
        root.start();
        GameState &s = root.game().state;
        s.siima1Tag = 1;
        s.vir = 20;
        s.kalakorttiTag = 1;
        s.spearHead = Item::Kolmipiikki;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        hub.grab(); // the first frame
        // Its aftermath: the work it starts, and the screens made one per pass.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        Sprites::finishPreparing();

        const int parses = Sprites::parses();
        const int renders = Sprites::renders();
        hub.button(button)->click();
        QWidget *screen = button == 5 ? static_cast<QWidget *>(root.trolling()) : root.spear();
        QVERIFY(screen->isVisible());
        QVERIFY(!hub.isVisible());
        screen->grab(); // its first frame
        QCOMPARE(Sprites::renders(), renders);
        QCOMPARE(Sprites::parses(), parses);
        QVERIFY(dialogs.messages.isEmpty());
        View::setScale(1);
    }
};

QTEST_MAIN(TestShopUi)
#include "tst_shop_ui.moc"
