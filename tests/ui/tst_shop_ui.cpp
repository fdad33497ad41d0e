// The shop panel and the tackle box as a player uses them: real widgets, real clicks.
#include "app/GameRoot.h"
#include "gear/Shop.h"
#include "hub/Hub.h"
#include "common/ui/View.h"
#include "gear/Catalogue.h"
#include "gear/ui/ItemPicture.h"
#include "gear/ui/ShopPanel.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "support/Fakes.h"
#include "common/Numbers.h"
#include "common/ui/QtDialogs.h"

#include <QApplication>
#include <QLabel>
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
        QTRY_COMPARE(text->text(), QStringLiteral("T.N.T:tä 100mk/kpl"));
        QCOMPARE(tnt->toolTip(), QStringLiteral("Atrain kalastukseen. Sinulla :0 tnt:tä"));

        // The line itself and "Pois" are not free panel area: the text stays to be read.
        QTest::mouseMove(text, text->rect().center());
        QTest::mouseMove(o.shop()->findChild<QPushButton *>(QStringLiteral("pois")), QPoint(5, 5));
        QCOMPARE(text->text(), QStringLiteral("T.N.T:tä 100mk/kpl"));

        QTest::mouseMove(o.shop()->emptyButton(), QPoint(5, 5));
        QTRY_COMPARE(text->text(), QStringLiteral("Tyhjentää pakistasi yhden uistimen kerrallaan"));

        o.f.game->state.tackleBoxVisible = false;
        o.f.game->notify();
        QTest::mouseMove(o.shop(), QPoint(View::px(5400), View::px(2100)));
        QTRY_COMPARE(text->text(), QString());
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
};

QTEST_MAIN(TestShopUi)
#include "tst_shop_ui.moc"
