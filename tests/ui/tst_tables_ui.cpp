// The hub's "Taulukko" panel driven like a player: both tables, the information for sale and a
// sabotage; the trolling results panel filled by a competition's end; and the final standings a
// series' end shows before its message.
// KUHAMO_SCREENSHOTS=<folder> also saves pictures of both panels there.
#include "app/GameRoot.h"
#include "common/ui/Language.h"
#include "common/ui/QtDialogs.h"
#include "competition/Series.h"
#include "competition/Standings.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/OwnLine.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/TablesPanel.h"
#include "core/Ladders.h"
#include "core/Rosters.h"
#include "hub/Hub.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PaceQuestion.h"
#include "common/ui/SceneClock.h"
#include "trolling/ui/TrollingWindow.h"
#include "support/Fakes.h"
#include "support/ProgramFixture.h"

#include "common/Numbers.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Opens the hub as a player would meet it: a game fixture, a root built over that game, and the
// root's hub window, started and shown. Each test builds its own, so tests share no state through
// it.
struct OpenHub
{
    // PaceQuestion::keep runs before root.start(), so the pace is already settled when the start
    // runs; the window is shown only after the root has started.
    OpenHub()
        : root(*f.game)
        , window(*root.hub())
    {
        // The pace was chosen (Normaali, the start's own); its question has its own test.
        PaceQuestion::keep(2);
        root.start();
        window.show();
    }
    // Members are built in declaration order, not initializer-list order: f comes first so *f.game
    // exists when root is built, and root comes before window so root.hub() can be taken.
    GameFixture f;
    GameRoot root;
    // A reference into the root's hub: the root owns the window, and the window lives no longer
    // than this struct's root.
    HubWindow &window;
};

// Clicks the centre of a row, where a player would click, so the list's own mouse handling picks
// the row. A QVERIFY failure here records the failure and leaves only this helper, not the calling
// test.
void clickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    // visualItemRect is in viewport coordinates, which is why the click goes to the viewport
    // rather than to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Returns the row texts in model order, not in on-screen order; resultsReadHeaviestFirst sorts
// rows by their screen position when that order matters.
QStringList rows(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The colour the list is painted in where no text lies: the right end of the viewport's rows.
QColor paper(QListWidget *list)
{
    // Grabs the whole list, frame included. The viewport's geometry is relative to the list, so
    // its coordinates index this image directly.
    const QImage shot = list->grab().toImage();
    const QRect viewport = list->viewport()->geometry();
    // Both samples sit 3 pixels inside the viewport's right corners, clear of the frame's edge.
    const QColor top = shot.pixelColor(viewport.right() - 3, viewport.top() + 3);
    const QColor bottom = shot.pixelColor(viewport.right() - 3, viewport.bottom() - 3);
    // If the top and bottom samples differ, the result is an invalid QColor, which equals no real
    // colour, so any comparison with a paper colour fails.
    return top == bottom ? top : QColor();
}

// The colour of a row near its right end, where the lines' words do not reach.
QColor rowColour(QListWidget *list, int row)
{
    // The list lays its rows out again at its next turn of the event loop, as it does on screen.
    QCoreApplication::processEvents();
    // Only the viewport is grabbed, because item rectangles are given in viewport coordinates.
    const QImage shot = list->viewport()->grab().toImage();
    const QRect rect = list->visualItemRect(list->item(row));
    // 12 pixels in from the row's right edge, on its vertical centre, so the sample stays inside
    // the row's own background.
    return shot.pixelColor(rect.right() - 12, rect.center().y());
}

// What assistive technology is told of a row: its name and its description.
QStringList heard(QListWidget *list, int row)
{
    // queryAccessibleInterface can return null, and child() returns null for a row that does not
    // exist. Either case gives one diagnostic line below.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface *item = iface ? iface->child(row) : nullptr;
    if (!item)
        return {QStringLiteral("(no accessible row %1)").arg(row)};
    return {item->text(QAccessible::Name), item->text(QAccessible::Description)};
}

void screenshot(QWidget *widget, const QString &name)
{
    // Pictures are saved only when the variable is set and not empty; otherwise tests run without
    // writing files.
    const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
    // The folder must already exist: QPixmap::save returns false, and the result is ignored, so a
    // missing folder is silently skipped.
    if (!shots.isEmpty())
        widget->grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') + name);
}

// The hub with a message box over it, as the player sees the two.
void screenshotWithBox(QWidget *window, QWidget *box, const QString &name)
{
    const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
    if (shots.isEmpty())
        return;
    // The box is its own top-level window, so it is not in the hub's grab and has to be painted
    // over it.
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    // The difference between the two global origins is the box's offset inside the hub picture.
    painter.drawPixmap(box->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), box->grab());
    // The painter is ended before the pixmap is saved, so the saved picture holds everything
    // painted on it.
    painter.end();
    picture.save(QString::fromLocal8Bit(shots) + QLatin1Char('/') + name);
}

// What the standings panel showed while a message box was open.
struct SeenUnderBox
{
    // The box's text. When no panel exists yet, this is the only field filled in.
    QString message;
    bool panelShown = false;
    QString title;
    QStringList rows;
    // Starts true and turns false as soon as any row is found outside the viewport.
    bool rowsInView = true;
    QString placing;
    bool ownBanded = false;
    // Starts false and turns true only when the placing label is visible and does not overlap the
    // box on screen.
    bool placingInSight = false;
};

} // namespace

class TestTablesUi : public QObject
{
    Q_OBJECT

private slots:
    // The player's total 12,345 is shown with a decimal comma. Each opponent's total in b lands on
    // the row after its index (b[0] on row 1), making 11 rows. Money falls from 495 to 490 with
    // the trolling information, then to 390 with the 100 the sabotage button names.
    void bothTablesInfoAndSabotage()
    {
        OpenHub h;
        GameState &s = h.f.game->state;
        s.pisteet = 12.345;
        s.b[0] = 19.5;
        s.b[3] = 7.25;
        s.paikka = QStringLiteral("Kaisla Koski");
        s.kisa = 4;
        s.dTag[1] = 3.5;
        QTest::mouseClick(h.window.button(1), Qt::LeftButton); // "Taulukko"
        TablesPanel *panel = h.root.tables();
        QVERIFY(panel->isVisible());
        // The panel's place on the hub is fixed, so a layout change shows up here.
        QCOMPARE(panel->geometry(), QRect(200, 40, 233, 313));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Kylä Sarja"));
        QCOMPARE(panel->titleLabel()->toolTip(), QStringLiteral("Sarja jossa kalastat"));
        QCOMPARE(panel->location()->text(), QStringLiteral("Kaisla Koski"));
        QVERIFY(panel->location()->isVisible());
        QCOMPARE(panel->count()->text(), QStringLiteral("4"));
        // The player's line plus one line for each of the ten opponent totals.
        QCOMPARE(panel->list()->count(), 11);
        QCOMPARE(panel->list()->item(0)->text(), QStringLiteral("12,345 - Kuhamo"));
        QCOMPARE(panel->list()->item(1)->text(), QStringLiteral("19,5 - Reijo Kuikka"));
        QCOMPARE(paper(panel->list()), QColor(0xff, 0xe0, 0xc0));
        QCOMPARE(panel->tableButton()->text(), QStringLiteral("Atrain taulu"));
        screenshot(panel, QStringLiteral("tables.png"));

        // The spear table.
        panel->tableButton()->click();
        QCOMPARE(panel->tableButton()->text(), QStringLiteral("Uistelu taulu"));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Paikallinen Sarja"));
        QCOMPARE(panel->titleLabel()->toolTip(), QStringLiteral("Sarja jossa uistelet"));
        // Only the trolling table shows a location.
        QVERIFY(!panel->location()->isVisible());
        QCOMPARE(panel->count()->text(), QStringLiteral("6"));
        QCOMPARE(panel->list()->item(0)->text(), QStringLiteral("0kg - Kuhamo"));
        // dTag[1] = 3.5 lands on row 2, after the player's line and dTag[0], in index order rather
        // than sorted by weight.
        QCOMPARE(panel->list()->item(2)->text(), QStringLiteral("3,5kg - Ville Verkko"));
        QCOMPARE(paper(panel->list()), QColor(0xff, 0xc0, 0xff));
        screenshot(panel, QStringLiteral("tables_spear.png"));

        panel->infoButton()->click();
        // Buying the spear information gives exactly one message, and the money label drops to
        // 495.
        QCOMPARE(h.f.dialogs.messages, QStringList{Standings::kSpearInfo});
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("495"));
        // On the spear table, clicking a row only answers with a message and picks no victim.
        clickRow(panel->list(), 3);
        QCOMPARE(h.f.dialogs.messages.last(), Standings::kNotOnSpearTable);

        // Back to trolling: the location's three texts.
        panel->tableButton()->click();
        h.f.dialogs.messages.clear();
        panel->infoButton()->click();
        // The trolling information for a location is several messages, all compared in order.
        QCOMPARE(h.f.dialogs.messages, Standings::locationInfo(QStringLiteral("Kaisla Koski")));
        QVERIFY(h.f.dialogs.messages.first().startsWith(QStringLiteral("Kaislapuro on lämmin ja erittäin matala")));
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("490"));

        // The sabotage: arm, refuse the own line, pick opponent 4.
        h.f.dialogs.messages.clear();
        // A row click before arming only tells the player to arm first and costs nothing.
        clickRow(panel->list(), 4);
        QCOMPARE(h.f.dialogs.messages, QStringList{Standings::kArmFirst});
        QCOMPARE(panel->sabotageButton()->text(), QStringLiteral("Sabotoi 100mk"));
        QCOMPARE(panel->sabotageButton()->toolTip(), QStringLiteral("Voit valita taulukosta kilpailijan jonka vieheet sotket!"));
        panel->sabotageButton()->click();
        QCOMPARE(panel->sabotageButton()->text(), QStringLiteral("Valitse uhri"));
        screenshot(panel, QStringLiteral("tables_armed.png"));
        // Row 0 is the player's own line. It is refused with its own message and does not use up
        // the armed sabotage.
        clickRow(panel->list(), 0);
        QCOMPARE(h.f.dialogs.messages.last(), Standings::kOwnLures);
        clickRow(panel->list(), 4);
        QCOMPARE(h.f.dialogs.messages.last(), Standings::kTangled);
        // The victim is stored by its row number (4), not by its opponent index (3).
        QCOMPARE(s.list1Tag, 4);
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("390"));
        QCOMPARE(panel->sabotageButton()->text(), QStringLiteral("Sabotoi 100mk"));
        // After one sabotage the button is disabled, and another row click only says that one
        // victim is allowed.
        QVERIFY(!panel->sabotageButton()->isEnabled());
        clickRow(panel->list(), 5);
        QCOMPARE(h.f.dialogs.messages.last(), Standings::kOneVictim);

        // "Sulje", then "Taulukko" opens the trolling table again.
        QPushButton *close = nullptr;
        // The close button has no accessor, so it is found by its text; if several matched, the
        // last one found would be used.
        for (QPushButton *b : panel->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Sulje"))
                close = b;
        QVERIFY(close);
        // The spear table is shown before closing, to check that reopening starts again on the
        // trolling table.
        panel->tableButton()->click();
        close->click();
        QVERIFY(!panel->isVisible());
        QTest::mouseClick(h.window.button(1), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->tableButton()->text(), QStringLiteral("Atrain taulu"));

        // The longest series name reads whole in the title.
        s.sarjaTier = Ladders::trollingTier(QStringLiteral("Scandinavian Fishingtournament"));
        // State was changed directly rather than through the game's act, so the window is synced
        // by hand to refresh the panel.
        h.window.sync();
        QLabel *title = panel->titleLabel();
        // The rendered width of the title text must not exceed the label's width, so the longest
        // name is not clipped.
        QVERIFY(QFontMetrics(title->font()).horizontalAdvance(title->text()) <= title->width());
    }

    // Both tables say where the player stands and set his line apart, which stays the first.
    void tablesSayWhereThePlayerStands()
    {
        // Trolling: 19,5 and 7,25 are ahead of the player's 7, and one opponent also has 7, giving
        // "3./11 (jaettu)". Spear: one 3,5 is ahead and one 2,5 ties the player's 2,5, giving
        // second place shared.
        OpenHub h;
        GameState &s = h.f.game->state;
        s.pisteet = 7;
        s.b = {19.5, 0, 7, 7.25, 0, 0, 0, 0, 0, 0};
        s.d0Tag = 2.5;
        s.dTag = {3.5, 0, 0, 0, 0, 0, 0, 0, 0, 2.5};
        QTest::mouseClick(h.window.button(1), Qt::LeftButton); // "Taulukko"
        TablesPanel *panel = h.root.tables();
        QListWidget *list = panel->list();
        QVERIFY(panel->placing()->isVisible());
        QCOMPARE(panel->placing()->text(), QStringLiteral("Sijoituksesi: 3./11 (jaettu)"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("7 - Kuhamo"));
        QCOMPARE(list->item(3)->text(), QStringLiteral("7 - Aune Lipponen"));
        // OwnLine::marked gives the row of the player's line, which stays at 0 on both tables.
        QCOMPARE(OwnLine::marked(list), 0);
        const QColor trollingPaper(0xff, 0xe0, 0xc0);
        QVERIFY(rowColour(list, 0) != trollingPaper);
        // Row 3 holds the score that ties the player's, yet keeps the paper colour: only the
        // player's line is set apart, not his score.
        for (int row : {1, 3, 10})
            QCOMPARE(rowColour(list, row), trollingPaper);
        // Only the player's row gets the spoken description; other rows have an empty one.
        QCOMPARE(heard(list, 0), (QStringList{"7 - Kuhamo", OwnLine::kSpoken}));
        QCOMPARE(heard(list, 3), (QStringList{"7 - Aune Lipponen", ""}));
        // The place is read out as the player sees it.
        QCOMPARE(QAccessible::queryAccessibleInterface(panel->placing())->text(QAccessible::Name),
                 panel->placing()->text());
        screenshot(panel, QStringLiteral("tables_placing.png"));

        panel->tableButton()->click();
        // The same panel, on the spear table, ranks by the spear weights.
        QCOMPARE(panel->placing()->text(), QStringLiteral("Sijoituksesi: 2./11 (jaettu)"));
        QCOMPARE(OwnLine::marked(list), 0);
        QVERIFY(rowColour(list, 0) != QColor(0xff, 0xc0, 0xff));
        QCOMPARE(rowColour(list, 10), QColor(0xff, 0xc0, 0xff));
        screenshot(panel, QStringLiteral("tables_spear_placing.png"));

        // A competition later the words follow the totals.
        s.dTag[0] = 0;
        // 2,501 is now above every opponent once dTag[0] is 0, so the place is first and the tie
        // mark goes.
        s.d0Tag = 2.501;
        h.window.sync();
        QCOMPARE(panel->placing()->text(), QStringLiteral("Sijoituksesi: 1./11"));
    }

    // The trolling results mark the player's line where his weight put it.
    void resultsSayWhereThePlayerFinished()
    {
        // A results panel on its own, with no hub or root, placed in a plain widget of the
        // trolling scene's size.
        GameFixture f;
        GameState &s = f.game->state;
        s.n = Rosters::village();
        TrollingCompetition::install(*f.game);
        QWidget scene;
        scene.resize(717, 259);
        ResultsPanel results(*f.game, &scene);
        // Here the panel follows the game only through this connection; nothing else syncs it when
        // the competition ends.
        QObject::connect(f.game.get(), &Game::changed, &results, &ResultsPanel::sync);
        scene.show();

        // 6 kg: behind the three strongest (7, 6,5 and the second 6 is the player's tie).
        s.trolling.kilo = 6000;
        f.rnd.push({0.9});
        for (int k = 1; k <= 10; ++k)
            f.rnd.push({0.5});   // results 7, 6,5, 6, 5,5 … 2,5
        f.rnd.push({0.0, 0.5});
        f.game->act([&] { f.game->trollingOver(); });
        QVERIFY(results.isVisible());
        QListWidget *list = results.results();
        QCOMPARE(results.placing()->text(), QStringLiteral("Sijoituksesi: 3./11 (jaettu)"));
        QVERIFY(results.placing()->isVisible());
        // The player's 6 kg ties the opponent on row 3, and the player's line is put above it, at
        // row 2.
        QCOMPARE(OwnLine::marked(list), 2);
        QCOMPARE(list->item(2)->text(), QStringLiteral("6kg - Kuhamo"));
        QCOMPARE(list->item(3)->text(), QStringLiteral("6kg - ") + s.n[2]);
        QCOMPARE(heard(list, 2), (QStringList{"6kg - Kuhamo", OwnLine::kSpoken}));
        QVERIFY(rowColour(list, 2) != rowColour(list, 3));
        // Rows on both sides of the player's line share one colour, so only his row differs.
        QCOMPARE(rowColour(list, 1), rowColour(list, 3));
        screenshot(&scene, QStringLiteral("results_placing.png"));
    }

    void uistelenStartsAndResultsCloseBackToTheHub()
    {
        OpenHub h;
        GameState &s = h.f.game->state;
        // With no line in the gear, the click only shows a message, and the hub stays open.
        QTest::mouseClick(h.window.button(5), Qt::LeftButton); // "Uisteleen" without gear
        QCOMPARE(h.f.dialogs.messages, QStringList{TrollingCompetition::kNoLine});
        QVERIFY(h.window.isVisible());

        s.siima1Tag = 1;
        s.vir = 20;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        h.f.dialogs.messages.clear();
        // The scene's own random draws are queued before the competition's draw, in the order the
        // start consumes them.
        pushSceneDraws(h.f.rnd, h.f.game->state.paikka);
        h.f.rnd.push({0.9});
        QTest::mouseClick(h.window.button(5), Qt::LeftButton);
        // Starting succeeds: the day card is shown once, the hub hides and the trolling window
        // opens.
        QCOMPARE(h.f.dialogs.messages, QStringList{TrollingCompetition::kDayCard.finnish()});
        QVERIFY(!h.window.isVisible());
        QVERIFY(s.trollingVisible);
        QVERIFY(h.root.trolling()->isVisible());
        // With the scene clock stopped, only the test's call to trollingOver can end the
        // competition.
        h.root.trolling()->sceneClock()->stop(); // the test alone moves time
        ResultsPanel &results = *h.root.results();
        QVERIFY(!results.isVisible());

        // The clock runs out with 7,5 kg caught and a 3,2 kg pike the biggest.
        s.trolling.kilo = 7500;
        s.trolling.isoin = QStringLiteral("Hauki");
        s.trolling.isoinTag = 3.2;
        h.f.rnd.push({0.9});
        for (int k = 1; k <= 10; ++k)
            h.f.rnd.push({0.5});
        h.f.rnd.push({0.0, 0.5});
        h.f.game->act([&] { h.f.game->trollingOver(); });
        QVERIFY(results.isVisible());
        QCOMPARE(results.geometry(), QRect(128, 0, 408, 256));
        QCOMPARE(results.title()->text(), QStringLiteral("Kilpailun lopputulokset"));
        QCOMPARE(results.results()->count(), 11);
        // The visible rows must match the competition's stored results in Finnish, line for line.
        QCOMPARE(rows(results.results()), finnish(s.competition.results.list2));
        QCOMPARE(rows(results.biggest()),
                 (QStringList{"Suurin kala:", "3,5", "Lahna", "Reijo Kuikka"}));
        QCOMPARE(results.prize()->text(), QStringLiteral("Kisa päättyi,Saalis : 7,5 Kg, Palkintosi on : 37 mk"));
        screenshot(h.root.trolling(), QStringLiteral("results.png"));

        // One more random value is queued for what closing the results consumes.
        h.f.rnd.push({0.0});
        results.closeButton()->click();
        QVERIFY(!results.isVisible());
        QVERIFY(h.window.isVisible());
        // Closing the results returns to the hub, and the trolling window is no longer flagged
        // visible.
        QVERIFY(!s.trollingVisible);
        QCOMPARE(s.kisa, 5);
    }

    // The last competition of a series closed through the real windows and message boxes: the
    // final standings are on the hub before the message of promotion or repeat opens, and stay
    // there after it while the totals start again from 0.
    void seriesEndShowsTheFinalStandings_data()
    {
        // Each row gives the table's title, the messages expected in order, the first two rows,
        // the placing shown under the box, and the running series' title after the end.
        QTest::addColumn<bool>("spear");
        QTest::addColumn<bool>("lookedBefore");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("ownLine");
        QTest::addColumn<QString>("secondLine");
        QTest::addColumn<QString>("placing");
        QTest::addColumn<QString>("titleAfter");
        QTest::newRow("trolling, first by grams, no rise, table looked at")
            << false << true << "Kylä Sarja" << QStringList{Series::kNotPromoted} << "23,456 - Kuhamo"
            << "23,4 - Reijo Kuikka" << "Sijoituksesi: 1./11 (jaettu)" << "Kylä Sarja";
        // The spear case rises to the next series, so its title after the end differs from the
        // title under the box.
        QTest::newRow("spear, risen, table never opened") << true << false << "Paikallinen Sarja" << QStringList{Series::kPromotedSpear}
                                      << "12,5kg - Kuhamo" << "11,9kg - " + Rosters::spearLocal()[0]
                                      << "Sijoituksesi: 1./11" << "Suomenmestaruus";
    }
    void seriesEndShowsTheFinalStandings()
    {
        QFETCH(bool, spear);
        QFETCH(bool, lookedBefore);
        QFETCH(QString, title);
        QFETCH(QStringList, messages);
        QFETCH(QString, ownLine);
        QFETCH(QString, secondLine);
        QFETCH(QString, placing);
        QFETCH(QString, titleAfter);
        // Real message boxes, so the series end opens genuine modal dialogs that the timer below
        // has to answer.
        ProgramFixture<QtDialogs> p;
        GameState &s = p.game.state;
        // A player who looked at the table during the series, or one who never did: the hub makes
        // the panel as it first shows it, here for the series' end.
        TablesPanel *panel = lookedBefore ? p.root.tables() : nullptr;
        s.pisteet = 23.456;
        s.b = {23.4, 20, 7.25, 0, 0, 0, 0, 0, 0, 1};
        s.d0Tag = 12.5;
        s.dTag = {11.9, 3, 0, 0, 0, 0, 0, 0, 0, 0.5};
        s.kisa = 0;
        s.kisa2 = 1;
        // The state is set up as the moment the last competition's results are on screen, with the
        // hub hidden; notify then makes the windows follow it.
        s.hubVisible = false;
        QWidget *screen = nullptr;
        QPushButton *sulje = nullptr;
        if (spear) {
            s.spearVisible = true;
            s.spear.resultsVisible = true;
            screen = &p.spear;
            sulje = p.spear.closeResultsButton();
        } else {
            s.trollingVisible = true;
            s.competition.results.shown = true;
            screen = &p.trolling;
            sulje = p.results->closeButton();
        }
        p.game.notify();
        QVERIFY(screen->isVisible());
        QVERIFY(!p.hub.isVisible());

        // Each box is looked at once, then answered.
        QList<SeenUnderBox> seen;
        // A modal box runs its own event loop inside the mouse click below, so this timer, polling
        // every 10 ms, is what sees and answers each box.
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Ticks with no visible message box on top are ignored.
            if (!box || !box->isVisible())
                return;
            // Looked up on each tick, because the panel may be created only at the series' end.
            panel = p.hub.findChild<TablesPanel *>();
            if (!panel) {
                SeenUnderBox none;
                none.message = box->text();
                seen << none;
                // Without a panel only the message is recorded; the later checks on panelShown
                // then fail for that entry.
                box->buttons().constFirst()->click();
                return;
            }
            QListWidget *list = panel->list();
            // The list lays its rows out at its next turn of the event loop, as it does on screen.
            QCoreApplication::processEvents();
            // Fields in declaration order. rowsInView starts true; ownBanded and placingInSight
            // start false and are worked out below.
            SeenUnderBox now{box->text(), panel->isVisible() && p.hub.isVisible(), panel->titleLabel()->text(),
                             rows(list), true, panel->placing()->text(), false, false};
            // The place is in sight: not under the box.
            const QRect placeOnScreen(panel->placing()->mapToGlobal(QPoint()), panel->placing()->size());
            // Both rectangles are in global coordinates, because the box is a separate window.
            const QRect boxOnScreen(box->mapToGlobal(QPoint()), box->size());
            now.placingInSight = panel->placing()->isVisible() && !placeOnScreen.intersects(boxOnScreen);
            for (int i = 0; i < list->count(); ++i) {
                const QRect row = list->visualItemRect(list->item(i));
                // Every row must lie wholly inside the viewport, so no row of the final standings
                // is cut off or scrolled away.
                if (!list->viewport()->rect().contains(row)) {
                    now.rowsInView = false;
                    qWarning() << "row" << i << row << "outside" << list->viewport()->rect();
                }
            }
            // Banded means the player's line is row 0 and its colour differs from row 1.
            now.ownBanded = OwnLine::marked(list) == 0 && rowColour(list, 0) != rowColour(list, 1);
            seen << now;
            // Only the first box is pictured, so a series with several messages saves just one
            // picture.
            if (seen.size() == 1)
                screenshotWithBox(&p.hub, box, spear ? QStringLiteral("series_end_spear_box.png")
                                                     : QStringLiteral("series_end_box.png"));
            // Answering with the first button lets the series end go on to its next step or
            // finish.
            box->buttons().constFirst()->click();
        });
        look.start();
        // Returns only after every box has been answered, since each box's exec blocks inside the
        // click.
        QTest::mouseClick(sulje, Qt::LeftButton);
        look.stop();
        // Holds either because the player looked before or because the timer found the panel made
        // for the series' end.
        QVERIFY(panel);

        // One record per box, so the count also checks that no unexpected box opened.
        QCOMPARE(seen.size(), messages.size());
        for (int i = 0; i < seen.size(); ++i) {
            const SeenUnderBox &under = seen[i];
            QCOMPARE(under.message, messages[i]);
            QVERIFY(under.panelShown);
            // Under the box, the title carries the series name with the final-standings suffix.
            QCOMPARE(under.title, title + QStringLiteral(" – lopputulokset"));
            QCOMPARE(under.rows.size(), 11);
            QCOMPARE(under.rows[0], ownLine);
            QCOMPARE(under.rows[1], secondLine);
            QVERIFY(under.rowsInView);
            QCOMPARE(under.placing, placing);
            QVERIFY(under.placingInSight);
            QVERIFY(under.ownBanded);
        }

        // Answered: the series has moved on, its totals are 0, and its final standings stay until
        // the player closes them.
        QVERIFY(!screen->isVisible());
        QVERIFY(p.hub.isVisible());
        // Only the finished table's total is reset: the player's spear total for spear, trolling
        // points otherwise.
        QCOMPARE(spear ? s.d0Tag : s.pisteet, 0.0);
        QVERIFY(panel->isVisible());
        QCOMPARE(rows(panel->list()).first(), ownLine);
        QCOMPARE(panel->placing()->text(), placing);
        // While the final standings are shown, the final note is visible and the sabotage and
        // information buttons are hidden.
        QVERIFY(panel->finalNote()->isVisible());
        QVERIFY(!panel->sabotageButton()->isVisible());
        QVERIFY(!panel->infoButton()->isVisible());
        screenshot(panel, spear ? QStringLiteral("series_end_spear.png") : QStringLiteral("series_end.png"));

        QPushButton *close = nullptr;
        for (QPushButton *b : panel->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Sulje"))
                close = b;
        QVERIFY(close);
        close->click();
        QVERIFY(!panel->isVisible());
        // Reopening from the hub shows the running series: the final note goes and the sabotage
        // button returns.
        QTest::mouseClick(p.hub.button(1), Qt::LeftButton); // "Taulukko": the running series
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->finalNote()->isVisible());
        QVERIFY(panel->sabotageButton()->isVisible());
        // The panel reopens on the trolling table, so the spear case switches tables first.
        if (spear)
            panel->tableButton()->click();
        QCOMPARE(panel->titleLabel()->text(), titleAfter);
        QCOMPARE(rows(panel->list()).first(), spear ? QStringLiteral("0kg - Kuhamo") : QStringLiteral("0 - Kuhamo"));
        // A new series starts everyone at 0, so all eleven tie for first place.
        QCOMPARE(panel->placing()->text(), QStringLiteral("Sijoituksesi: 1./11 (jaettu)"));
    }

    // The final standings of the longest series name read whole, in Finnish and in English.
    void finalStandingsReadWhole_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Finnish") << false;
        QTest::newRow("English") << true;
    }
    void finalStandingsReadWhole()
    {
        QFETCH(bool, english);
        OpenHub h;
        GameState &s = h.f.game->state;
        s.sarjaTier = Ladders::trollingTier(QStringLiteral("Scandinavian Fishingtournament"));
        s.n = Rosters::nordic();
        s.pisteet = 61.875;
        s.b = {61.25, 55.5, 40, 33.333, 20, 12, 8, 4.5, 2, 0.125};
        s.kisa = 0;
        // Back to Finnish whatever happens here: the other cases read Finnish.
        struct Speak
        {
            // Sets the language and delivers any pending LanguageChange events now, so widgets
            // retranslate before the checks below.
            explicit Speak(Language::Tongue tongue)
            {
                Language::choose(tongue);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            }
            // The destructor restores Finnish even when a failed QCOMPARE returns early from the
            // test, so later cases still read Finnish.
            ~Speak()
            {
                Language::choose(QStringLiteral("fi"));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            }
        } speak(english ? QStringLiteral("en") : QStringLiteral("fi"));
        // Ends the series directly, without the result screens or message boxes, then lets events
        // run so the hub can show the panel.
        h.f.game->act([&] { Series(*h.f.game).endTrollingSeries(); });
        QCoreApplication::processEvents();
        TablesPanel *panel = h.root.tables();
        QVERIFY(panel->isVisible());
        QLabel *title = panel->titleLabel();
        QCOMPARE(title->text(), english ? QStringLiteral("Scandinavian Fishing Tournament – final standings")
                                        : QStringLiteral("Scandinavian Fishingtournament – lopputulokset"));
        // With 61,875 the player leads 61,25, so he is first; the placing is still marked as tied,
        // in both languages.
        QCOMPARE(panel->placing()->text(), english ? QStringLiteral("Your place: 1/11 (tied)")
                                                   : QStringLiteral("Sijoituksesi: 1./11 (jaettu)"));
        // The cast gives both labels one type for the initializer list.
        for (QLabel *label : {title, static_cast<QLabel *>(panel->placing())})
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        QLabel *note = panel->finalNote();
        QVERIFY(note->isVisible());
        // The note's wrapped text, at the note's current width, needs no more height than the note
        // has.
        QVERIFY2(note->heightForWidth(note->width()) <= note->height(), qPrintable(note->text()));
        screenshot(panel, english ? QStringLiteral("series_end_en.png") : QStringLiteral("series_end_long.png"));
    }

    // Two competitions run back to back on one panel, each with different opponent draws. The rows
    // are read in screen order and their weights must never rise from top to bottom.
    void resultsReadHeaviestFirst()
    {
        // Two competitions' results as the player sees them, top to bottom: the weights fall.
        GameFixture f;
        GameState &s = f.game->state;
        s.n = Rosters::village();
        s.siima1Tag = 1;
        s.vir = 20;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        s.kalakorttiTag = 1;
        // A fishing card as well as a line, reel setting and lure, so that start() can run the
        // competition.
        TrollingCompetition::install(*f.game);
        QWidget scene;
        scene.resize(717, 259);
        ResultsPanel results(*f.game, &scene);
        QObject::connect(f.game.get(), &Game::changed, &results, &ResultsPanel::sync);
        scene.show();

        // Ten draws per round, one queued for each opponent between the leading 0.9 and the
        // closing pair.
        const QList<QList<double>> rounds = {{0.35, 0.5, 0.8, 0.05, 0.9, 0.3, 0.6, 0.2, 0.7, 0.4},
                                             {0.9, 0.1, 0.2, 0.95, 0.3, 0.8, 0.5, 0.6, 0.05, 0.99}};
        QStringList last;
        for (const QList<double> &draws : rounds) {
            pushSceneDraws(f.rnd, s.paikka);
            f.rnd.push({0.9});
            f.game->act([&] { TrollingCompetition(*f.game).start(); });
            // The player's catch is set after the start, so 3555 grams shows as "3,555kg".
            s.trolling.kilo = 3555;
            f.rnd.push({0.9});
            for (double d : draws)
                f.rnd.push({d});
            f.rnd.push({0.0, 0.5});
            f.game->act([&] { f.game->trollingOver(); });
            QVERIFY(results.isVisible());

            // The lines in the order they stand on the screen.
            QListWidget *list = results.results();
            // Keyed by each row's top edge; QMap keeps keys ascending, so its values run from the
            // top of the screen down. Two rows sharing a top would collapse into one, which the
            // size check below catches.
            QMap<int, QString> byTop;
            for (int i = 0; i < list->count(); ++i)
                byTop.insert(list->visualItemRect(list->item(i)).top(), list->item(i)->text());
            const QStringList seen = byTop.values();
            QCOMPARE(seen.size(), 11);
            QVERIFY(seen.contains(QStringLiteral("3,555kg - Kuhamo")));
            for (int i = 1; i < seen.size(); ++i) {
                // The weight is the text before "kg", read by textToNumber, so a decimal comma
                // counts: "3,555kg - …" reads as 3.555.
                const double above = textToNumber(seen[i - 1].section(QStringLiteral("kg"), 0, 0));
                const double below = textToNumber(seen[i].section(QStringLiteral("kg"), 0, 0));
                QVERIFY2(above >= below, qPrintable(seen.join(QStringLiteral(" | "))));
            }
            // The second round's draws must change the list, otherwise an unrefreshed panel would
            // pass the ordering checks.
            QVERIFY(seen != last);
            last = seen;

            // A value is queued for closing the results before the next round begins.
            f.rnd.push({0.5});
            results.closeButton()->click();
            QVERIFY(!results.isVisible());
        }
    }
};

QTEST_MAIN(TestTablesUi)
#include "tst_tables_ui.moc"
