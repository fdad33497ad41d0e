// The shop and the tackle box in English: what a player reads there, and the exact Finnish back.
#include "app/GameRoot.h"
#include "common/ui/Language.h"
#include "common/ui/View.h"
#include "core/Game.h"
#include "gear/Catalogue.h"
#include "gear/Shop.h"
#include "gear/TackleBox.h"
#include "gear/ui/ItemPicture.h"
#include "gear/ui/ShopPanel.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "support/Fakes.h"
#include "support/Waits.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

class TestGearEnglishUi : public QObject
{
    Q_OBJECT

    struct Open
    {
        // Builds one open shop over a fully stocked game. Hub button 0 opens the shop. Every
        // catalogue item is put on sale, and four slots of a wide box are filled, P6 with 20 uses.
        // A single notify at the end lets the windows read the finished state once.
        Open()
        {
            root.start();
            hub.button(0)->click(); // the shop
            game.state.raha = 5000;
            // Everything on the shelves, something in every kind of compartment.
            for (Item item : Catalogue::all())
                game.state.sale(item) = true;
            game.state.box.wide = true;
            game.state.box.at(Slot::P1) = Item::Sinipunaruohouistin;
            game.state.box.at(Slot::P2) = Item::Catchafish;
            game.state.box.at(Slot::P6) = Item::Savukeaski;
            game.state.box.uses(Slot::P6) = 20;
            game.state.box.at(Slot::P8) = Item::Heittokoho;
            game.notify();
        }
        // Members are built in declaration order, so f must come first: game dereferences f.game,
        // root is built over game, and hub is taken from root.
        GameFixture f;
        Game &game{*f.game};
        GameRoot root{game};
        HubWindow &hub{*root.hub()};
        ShopPanel *shop() const { return hub.shopPanel(); }
        TackleBoxWindow *box() const { return root.tackleBox(); }
        QPushButton *close() const { return shop()->findChild<QPushButton *>(QStringLiteral("pois")); }

        // The hover goes through Shop, then notify, so the text line and the picture's accessible
        // name show the hovered item before the caller reads them.
        void hover(Item item)
        {
            Shop(game).hover(item);
            game.notify();
        }

        // Every text of the two windows a player reads or hears, by where it is.
        QMap<QString, QString> texts()
        {
            // Keys are "<identifier> tip", "<identifier> name", the fixed names below and the slot
            // object names; backToFinnishExactly reads "tnt tip" and "p1" from this map and
            // compares the whole map key by key.
            QMap<QString, QString> t;
            for (Item item : Catalogue::all()) {
                ItemPicture *p = shop()->picture(item);
                t[Catalogue::identifier(item) + QStringLiteral(" tip")] = p->toolTip();
                t[Catalogue::identifier(item) + QStringLiteral(" name")] = p->accessibleName();
            }
            t[QStringLiteral("line")] = shop()->textLine()->text();
            t[QStringLiteral("empty")] = shop()->emptyButton()->text();
            t[QStringLiteral("empty tip")] = shop()->emptyButton()->toolTip();
            t[QStringLiteral("close")] = close()->text();
            t[QStringLiteral("box")] = box()->windowTitle();
            // Only the four slots the constructor filled are read; the empty P3 is checked in
            // buttonsBoxAndDynamiteInEnglish.
            for (Slot s : {Slot::P1, Slot::P2, Slot::P6, Slot::P8})
                t[box()->slot(s)->objectName()] = box()->slot(s)->accessibleName();
            return t;
        }
    };

    static void toEnglish(Open &o)
    {
        // The new language reaches the windows through events, so the title is polled up to
        // kEventWait instead of being read at once.
        Language::choose(QStringLiteral("en"));
        QTRY_COMPARE_WITH_TIMEOUT(o.box()->windowTitle(), QStringLiteral("Tackle Box"), kEventWait);
    }

    // No Finnish left: none of its letters, and not the Finnish wording itself.
    static bool english(const QString &shown, const QString &finnish)
    {
        static const QRegularExpression letters(QStringLiteral("[äöåÄÖÅ]"));
        return !shown.contains(letters) && (shown != finnish || finnish == QLatin1String("???"));
    }

    static bool fits(const QLabel *line)
    {
        // False means the text is wider in the label's own font than its content area, so it would
        // be clipped.
        return line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width();
    }

    static void screenshot(QWidget *w, const char *name)
    {
        const QString shots = qEnvironmentVariable("KUHAMO_SCREENSHOTS");
        // With the variable unset or empty, nothing is written, so ordinary runs leave no files.
        if (!shots.isEmpty())
            w->grab().save(QStringLiteral("%1/%2.png").arg(shots, QString::fromLatin1(name)));
    }

private slots:
    void cleanup()
    {
        // Qt runs cleanup after every test function, even a failed one, so each test starts in
        // Finnish.
        Language::choose(QStringLiteral("fi"));
    }

    // Each item's name, tooltip and read-aloud name in English; the line shows the name whole,
    // with the price the Finnish one has in English figures.
    void everyItemInEnglish()
    {
        Open o;
        toEnglish(o);
        QLabel *line = o.shop()->textLine();
        // Captures the figure before "mk", with or without a space: "Catch a Fish Viehe 1000mk"
        // gives "1000".
        static const QRegularExpression price(QStringLiteral("(\\d+) ?mk"));
        for (Item item : Catalogue::all()) {
            const QString finnishName = Catalogue::shopText(item);
            const QString finnishTip = Catalogue::tooltip(item);
            const QString id = Catalogue::identifier(item);
            ItemPicture *picture = o.shop()->picture(item);
            o.hover(item);
            QVERIFY2(english(line->text(), finnishName), qPrintable(line->text()));
            QCOMPARE(picture->accessibleName(), line->text());
            QVERIFY2(fits(line), qPrintable(line->text()));
            const QRegularExpressionMatch m = price.match(finnishName);
            if (m.hasMatch()) {
                // The figure is formatted in the language now chosen; in English 1000 becomes
                // "1,000", so the line must contain "1,000 mk".
                const QString figure = Language::number(m.captured(1).toInt()) + QStringLiteral(" mk");
                QVERIFY2(line->text().contains(figure), qPrintable(line->text()));
            }
            // The dynamite's tooltip carries the tntTag count, so it is checked on its own in
            // buttonsBoxAndDynamiteInEnglish.
            if (item != Item::Tnt) {
                // A tooltip empty in Finnish must stay empty, and a non-empty one must stay
                // non-empty.
                QCOMPARE(picture->toolTip().isEmpty(), finnishTip.isEmpty());
                if (!finnishTip.isEmpty())
                    QVERIFY2(english(picture->toolTip(), finnishTip), qPrintable(id + QLatin1Char(' ') + picture->toolTip()));
            }
        }
        o.hover(Item::Kestoylahyrra);
        QCOMPARE(line->text(), QStringLiteral("Heavy-Duty Baitcasting Reel 2,000 mk"));
        screenshot(o.shop(), "shop-english");
    }

    void buttonsBoxAndDynamiteInEnglish()
    {
        Open o;
        toEnglish(o);
        QPushButton *empty = o.shop()->emptyButton();
        // The lambda captures the button pointer, so it measures the caption current at each call:
        // once before and once after the click changes it.
        const auto captionFits = [empty] {
            return empty->fontMetrics().horizontalAdvance(empty->text()) <= empty->contentsRect().width();
        };
        QCOMPARE(o.close()->text(), QStringLiteral("Leave"));
        QCOMPARE(empty->text(), QStringLiteral("Empty the Box"));
        QVERIFY(captionFits());
        QCOMPARE(empty->toolTip(), QStringLiteral("Take one lure out of your tackle box"));
        Shop(o.game).hoverEmptyButton();
        o.game.notify();
        QCOMPARE(o.shop()->textLine()->text(), QStringLiteral("Empties your tackle box one lure at a time"));
        QVERIFY(fits(o.shop()->textLine()));
        // The click changes the caption to a longer one, which must also fit the same button.
        QTest::mouseClick(empty, Qt::LeftButton);
        QCOMPARE(empty->text(), QStringLiteral("Pick a Lure"));
        QVERIFY(captionFits());

        // 1234 checks digit grouping in the tooltip: it must read "1,234".
        o.game.state.tntTag = 1234;
        o.hover(Item::Tnt);
        QCOMPARE(o.shop()->picture(Item::Tnt)->toolTip(), QStringLiteral("For spear fishing. TNT on hand: 1,234"));

        QVERIFY(o.box()->isVisible());
        QCOMPARE(o.box()->slot(Slot::P1)->accessibleName(), QStringLiteral("Blue-Red Weedless Lure 30 mk"));
        QCOMPARE(o.box()->slot(Slot::P2)->accessibleName(), QStringLiteral("Catch a Fish Lure 1,000 mk"));
        QCOMPARE(o.box()->slot(Slot::P8)->accessibleName(), QStringLiteral("Casting Float 10 mk"));
        // The P6 slot's child label shows the uses set in Open.
        QCOMPARE(o.box()->slot(Slot::P6)->findChild<QLabel *>()->text(), QStringLiteral("20"));
        // P3 was never filled, so it has no accessible name in any language.
        QVERIFY(o.box()->slot(Slot::P3)->accessibleName().isEmpty());
        screenshot(o.box(), "tacklebox-english");
    }

    // The shop's and the box's messages as the message layer shows them.
    void messagesInEnglish_data()
    {
        QTest::addColumn<QString>("wording");
        QTest::addColumn<QString>("shown");
        // An empty "shown" means the row is checked only for having no Finnish left, not for exact
        // wording.
        QTest::newRow("no money") << Shop::kNoMoney << "You can't afford that";
        QTest::newRow("no money, tool") << Shop::kNoMoneyTool << "You can't afford that...";
        QTest::newRow("four lures") << Shop::kFourLures << "Your tackle box already holds 4 lures";
        QTest::newRow("six lures") << Shop::kSixLures << "Your tackle box already holds 6 lures";
        QTest::newRow("weights") << Shop::kWeightsFull << "The box's little compartments already hold sinkers.";
        QTest::newRow("baits") << Shop::kBaitsFull << "There's no room left in your tackle box.";
        QTest::newRow("sonar") << Shop::kSonarBought << "";
        QTest::newRow("thermometer") << Shop::kThermometerBought << "";
        QTest::newRow("no lure for bait") << TackleBox::kNoLureForBait << "There's no lure to put the paste on";
        QTest::newRow("bait on") << TackleBox::kBaitAlreadyOn << "You've already got paste on.";
    }
    void messagesInEnglish()
    {
        QFETCH(QString, wording);
        QFETCH(QString, shown);
        Language::choose(QStringLiteral("en"));
        const QString text = Language::shown(Say(wording));
        QVERIFY2(english(text, wording), qPrintable(text));
        if (!shown.isEmpty())
            QCOMPARE(text, shown);
        Language::choose(QStringLiteral("fi"));
        // Back in Finnish, the wording itself is what is shown, unchanged.
        QCOMPARE(Language::shown(Say(wording)), wording);
    }

    // Back in Finnish every text is what it was, to the byte, with the windows open all along.
    void backToFinnishExactly()
    {
        Open o;
        // Before the snapshot, the tooltip count, the empty button's caption (changed by the
        // click) and the hovered line are all set away from their first state, so the round trip
        // is tested on changed texts too.
        o.game.state.tntTag = 2;
        o.hover(Item::Tnt);
        QTest::mouseClick(o.shop()->emptyButton(), Qt::LeftButton);
        o.hover(Item::Catchafish);
        const QMap<QString, QString> finnish = o.texts();
        // These fixed Finnish values prove the snapshot was taken before any switch.
        QCOMPARE(finnish.value(QStringLiteral("line")), QStringLiteral("Catch a Fish Viehe 1000mk"));
        QCOMPARE(finnish.value(QStringLiteral("empty")), QStringLiteral("Valitse Uistin"));
        QCOMPARE(finnish.value(QStringLiteral("tnt tip")), QStringLiteral("Atrain kalastukseen. Sinulla :2 tnt:tä"));
        QCOMPARE(finnish.value(QStringLiteral("p1")), QStringLiteral("SiniPuna-RuohoUistin 30mk"));
        // Fonts are kept so the return to Finnish can be checked to leave them as they were.
        const QFont emptyFont = o.shop()->emptyButton()->font();
        const QFont lineFont = o.shop()->textLine()->font();

        toEnglish(o);
        const QMap<QString, QString> english = o.texts();
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            // Empty texts are skipped: english("", "") is false because the two are equal.
            if (!it.value().isEmpty())
                QVERIFY2(TestGearEnglishUi::english(it.value(), finnish.value(it.key())),
                         qPrintable(it.key() + QStringLiteral(": ") + it.value()));
        }

        Language::choose(QStringLiteral("fi"));
        // Once the title has turned, the whole map must equal the first snapshot, so any text that
        // did not come back fails under its key.
        QTRY_COMPARE_WITH_TIMEOUT(o.box()->windowTitle(), QStringLiteral("Uistin Pakki"), kEventWait);
        QCOMPARE(o.texts(), finnish);
        QCOMPARE(o.shop()->emptyButton()->font(), emptyFont);
        QCOMPARE(o.shop()->textLine()->font(), lineFont);
    }
};

QTEST_MAIN(TestGearEnglishUi)
#include "tst_gear_english_ui.moc"
