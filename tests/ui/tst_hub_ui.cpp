// The hub window as the player sees it, driven through its real buttons.
#include "app/GameRoot.h"
#include "hub/About.h"
#include "hub/Hub.h"
#include "common/ui/View.h"
#include "core/GameState.h"
#include "competition/ui/TablesPanel.h"
#include "gear/ui/ShopPanel.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/RecordsPanel.h"
#include "hub/ui/SettingsPanel.h"
#include "support/Fakes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestHubUi : public QObject
{
    Q_OBJECT

    struct OpenHub
    {
        // Sound.dat is written before start so it is already in place when the hub starts; the one
        // launcher command that opensAtItsSizeWithMoneyAndButtons expects names the file's second
        // line.
        OpenHub()
            : root(*f.game)
            , window(*root.hub())
        {
            f.writeFile(QStringLiteral("Sound.dat"), " 1 \r\nBlues.it\r\n");
            root.start();
        }
        // Members are built in declaration order: root needs f.game, and window refers to root's
        // hub, so this order must stay.
        GameFixture f;
        GameRoot root;
        HubWindow &window;
    };

private slots:
    void opensAtItsSizeWithMoneyAndButtons()
    {
        OpenHub h;
        QVERIFY(h.window.isVisible());
        // The design size at the default view scale; everythingScalesWithTheView changes the scale
        // and sets it back to 1 afterwards.
        QCOMPARE(h.window.size(), QSize(792, 573));
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("500"));
        QVERIFY(!(h.window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(h.window.windowTitle().contains(QStringLiteral("v0.97")));
        QCOMPARE(h.window.windowTitle(),
                 QStringLiteral("Kuhamo v" KUHAMO_PROJECT_VERSION " – kalastuspeli. Tehneet Kuhamon kalakaverit"));
        const QStringList captions{"Kauppa", "Taulukko", "Säädöt", "Ennätykset", "Atrain kisa", "Uisteleen"};
        const QStringList tips{"Kalastuskauppa", "Taulukot", "Säädöt ja talletus", "Ennätys kalat", "Atrain kisa", "Uistelu kisa"};
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(h.window.button(i)->text(), captions[i]);
            QCOMPARE(h.window.button(i)->toolTip(), tips[i]);
            // The buttons stand in one column at x 8, each 48 pixels below the one before: button
            // 2 lies at y 104, button 5 at y 248.
            QCOMPARE(h.window.button(i)->geometry(), QRect(8, 8 + 48 * i, 81, 41));
            QVERIFY(!h.window.button(i)->icon().isNull());
        }
        QCOMPARE(h.window.quitButton()->text(), QStringLiteral("Lopeta peli"));
        // Starting sends exactly this one command; quitAsksFirst later expects "mk 1" as the last.
        QCOMPARE(h.f.launcher.commands, QStringList{QStringLiteral("mk Blues.it -1 -1 -1 -100")});

        // A picture is saved only when KUHAMO_SCREENSHOTS names a folder.
        const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
        if (!shots.isEmpty())
            h.window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/hub.png"));
    }

    // The shop also brings up the tackle box; each of the first three buttons hides the panel
    // before it, but the records button leaves the settings panel open beside it.
    void buttonsShowPanelsAtTheirPlaces()
    {
        OpenHub h;
        QTest::mouseClick(h.window.button(0), Qt::LeftButton);
        QVERIFY(h.window.shopPanel()->isVisible());
        QCOMPARE(h.window.shopPanel()->geometry(), QRect(160, 40, 377, 321));
        QVERIFY(h.root.tackleBox()->isVisible());
        QTest::mouseClick(h.window.button(1), Qt::LeftButton);
        QVERIFY(!h.window.shopPanel()->isVisible());
        QVERIFY(h.root.tables()->isVisible());
        QTest::mouseClick(h.window.button(2), Qt::LeftButton);
        QVERIFY(!h.root.tables()->isVisible());
        QVERIFY(h.window.settingsPanel()->isVisible());
        QCOMPARE(h.window.settingsPanel()->geometry(), QRect(160, 48, 332, 241));
        QTest::mouseClick(h.window.button(3), Qt::LeftButton);
        QVERIFY(h.window.recordsPanel()->isVisible());
        QVERIFY(h.window.settingsPanel()->isVisible());
    }

    void panelsStackInTheirFixedOrder()
    {
        OpenHub h;
        // Open in the reverse of the stacking order: the settings still lie over the records.
        QTest::mouseClick(h.window.button(3), Qt::LeftButton);
        QTest::mouseClick(h.window.button(2), Qt::LeftButton);
        // A point inside both the settings panel (160..492, 48..289) and the records panel;
        // childAt gives the deepest widget there, so the loop climbs to the window's direct child,
        // which is the panel.
        const QPoint overlap(300, 150);
        QWidget *top = h.window.childAt(overlap);
        while (top && top->parentWidget() != &h.window)
            top = top->parentWidget();
        QCOMPARE(top, static_cast<QWidget *>(h.window.settingsPanel()));
    }

    // The panels are made when first shown, in whatever order the player opens them; each must
    // still lie at its own place in the stack: where two overlap, the player sees the upper one.
    void panelsMadeLateKeepTheirPlaceInTheStack_data()
    {
        // Panels go into the column as ints, in the order they are to be opened.
        QTest::addColumn<QList<int>>("opened");
        const auto order = [](std::initializer_list<HubPanel> panels) {
            QList<int> list;
            for (HubPanel p : panels)
                list << int(p);
            return list;
        };
        QTest::newRow("bottom up") << order({HubPanel::Tables, HubPanel::Records, HubPanel::Shop,
                                             HubPanel::Settings, HubPanel::Phrases});
        QTest::newRow("top down") << order({HubPanel::Phrases, HubPanel::Settings, HubPanel::Shop,
                                            HubPanel::Records, HubPanel::Tables});
        QTest::newRow("mixed") << order({HubPanel::Shop, HubPanel::Phrases, HubPanel::Tables,
                                         HubPanel::Settings, HubPanel::Records});
        QTest::newRow("records after settings") << order({HubPanel::Settings, HubPanel::Records});
        QTest::newRow("tables after the shop") << order({HubPanel::Shop, HubPanel::Tables});
    }
    void panelsMadeLateKeepTheirPlaceInTheStack()
    {
        QFETCH(QList<int>, opened);
        OpenHub h;
        GameState &s = h.f.game->state;
        // Each opened alone, so each is made in this order.
        QList<HubPanel> shown;
        // Hiding every panel and showing only this one, with a notify each time, makes the panels
        // one by one in the row's order; the loop after it shows them all at once.
        for (int p : opened) {
            for (int i = 0; i < kPanelCount; ++i)
                s.shown(HubPanel(i)) = false;
            s.shown(HubPanel(p)) = true;
            h.f.game->notify();
            shown << HubPanel(p);
        }
        for (HubPanel p : std::as_const(shown))
            s.shown(p) = true;
        h.f.game->notify();

        // From the top of the stack down.
        const QList<HubPanel> stack{HubPanel::Phrases, HubPanel::Settings, HubPanel::Shop,
                                    HubPanel::Records, HubPanel::Tables};
        QList<QWidget *> panels;
        QList<QImage> alone;
        // alone holds each panel drawn by itself, in the same top-down order as panels, so index i
        // in both names one panel.
        for (HubPanel p : stack) {
            if (!shown.contains(p))
                continue;
            QWidget *w = h.window.panel(p);
            QVERIFY(w->isVisible());
            panels << w;
            alone << w->grab().toImage();
        }
        const QImage hub = h.window.grab().toImage();
        int telling = 0;
        // Every fourth pixel in each direction is enough to meet each overlap many times.
        for (int y = 0; y < hub.height(); y += 4) {
            for (int x = 0; x < hub.width(); x += 4) {
                const QPoint at(x, y);
                // The upper panel at this point, and whether one under it looks different here.
                int upper = -1;
                bool differs = false;
                // The first panel in stack order that covers the point is the upper one; a point
                // counts only where a lower panel would look different there, since where they
                // look alike the stacking cannot be told from the picture.
                for (int i = 0; i < panels.size(); ++i) {
                    if (!panels[i]->geometry().contains(at))
                        continue;
                    // Panels are children of the window, so subtracting a panel's position turns a
                    // window point into a point of its own picture.
                    const QRgb own = alone[i].pixel(at - panels[i]->pos());
                    if (upper < 0)
                        upper = i;
                    else if (own != alone[upper].pixel(at - panels[upper]->pos()))
                        differs = true;
                }
                if (!differs)
                    continue;
                ++telling;
                // Where the stacking shows, the window must look exactly like the upper panel.
                QVERIFY2(hub.pixel(at) == alone[upper].pixel(at - panels[upper]->pos()),
                         qPrintable(QStringLiteral("at %1,%2 the player sees what is not %3's")
                                        .arg(x).arg(y).arg(panels[upper]->metaObject()->className())));
            }
        }
        // The panels do overlap: the check above saw something.
        QVERIFY(telling > 100);
    }

    // Drawing the game larger must scale every widget of the hub alike: nothing is placed in
    // fixed pixels.
    void everythingScalesWithTheView()
    {
        // Builds a hub at the given scale, opens panels 0 to 3 and the phrases, and lists the
        // window's own rectangle, then every visible child of the window, then every visible child
        // of the tackle box; the scale goes back to 1 before returning so later hubs are built at
        // the design size.
        const auto layout = [](double scale) {
            View::setScale(scale);
            OpenHub h;
            for (int b : {0, 1, 2, 3})
                QTest::mouseClick(h.window.button(b), Qt::LeftButton);
            h.f.game->state.shown(HubPanel::Phrases) = true;
            h.f.game->notify();
            // Moved to the origin so where the window sits on screen does not count.
            QList<QRect> rects{h.window.geometry().translated(-h.window.pos())};
            for (QWidget *w : h.window.findChildren<QWidget *>())
                if (!w->isWindow() && w->isVisibleTo(&h.window))
                    rects << w->geometry();
            for (QWidget *w : h.root.tackleBox()->findChildren<QWidget *>())
                if (w->isVisibleTo(h.root.tackleBox()))
                    rects << w->geometry();
            const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
            if (!shots.isEmpty())
                h.window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/hub@%1.png").arg(scale));
            View::setScale(1);
            return rects;
        };
        const QList<QRect> one = layout(1);
        const QList<QRect> two = layout(2);
        // The comparison goes index by index, so both scales must find the same widgets in the
        // same order.
        QCOMPARE(two.size(), one.size());
        for (int i = 0; i < one.size(); ++i) {
            const QRect a = one[i], b = two[i];
            // Two pixels of slack for places and three for sizes allow for rounding: a button at x
            // 8, 81 wide at scale 1 passes at x 14 to 18 and 159 to 165 wide at scale 2.
            const bool scaled = std::abs(b.x() - 2 * a.x()) <= 2 && std::abs(b.y() - 2 * a.y()) <= 2
                                && std::abs(b.width() - 2 * a.width()) <= 3 && std::abs(b.height() - 2 * a.height()) <= 3;
            QVERIFY2(scaled, qPrintable(QStringLiteral("widget %1: %2,%3 %4x%5 at scale 1 but %6,%7 %8x%9 at scale 2")
                                            .arg(i).arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                            .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
        }
    }

    void viewScaleFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        // About four fifths of the screen in the direction that binds, in twentieths.
        QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.25;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.5;
        QTest::newRow("1920x1200") << QSize(1920, 1200) << 1.65;
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 2.0;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.0;
        // Too small for four fifths at the design size: the design size while the hub fits whole,
        // smaller only when it does not.
        QTest::newRow("900x700") << QSize(900, 700) << 1.0;
        QTest::newRow("800x600") << QSize(800, 600) << 0.95;
        QTest::newRow("640x480") << QSize(640, 480) << 0.75;
        // An empty screen size gives the design scale.
        QTest::newRow("nothing") << QSize() << 1.0;
    }
    void viewScaleFollowsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QCOMPARE(View::fittingScale(HubWindow::kTwips, screen), scale);
    }

    void quitAsksFirst()
    {
        OpenHub h;
        QSignalSpy quit(&h.window, &HubWindow::quitRequested);
        // Answers are used in order: the first click is refused, so nothing quits; the second is
        // accepted.
        h.f.dialogs.answers = {false, true};
        QTest::mouseClick(h.window.quitButton(), Qt::LeftButton);
        QCOMPARE(quit.count(), 0);
        QVERIFY(h.window.isVisible());
        QTest::mouseClick(h.window.quitButton(), Qt::LeftButton);
        QCOMPARE(quit.count(), 1);
        // Accepting the quit sends "mk 1" to the launcher.
        QCOMPARE(h.f.launcher.commands.last(), QStringLiteral("mk 1"));
        // Ending the program closes the windows without asking again.
        QVERIFY(h.window.close());
        // Closing after the accepted quit asks nothing more: still only the two questions.
        QCOMPARE(h.f.dialogs.questions.size(), 2);
    }

    // A game changed since it was saved is offered a save before the program ends: a new game on
    // the settings panel, a saved one into its own file.
    void quitOffersToSaveAChangedGameFirst()
    {
        // A new game renamed to Ville is changed but has no file, so the save offer must lead to
        // the settings panel instead of ending the program.
        OpenHub h;
        QSignalSpy quit(&h.window, &HubWindow::quitRequested);
        h.window.button(2)->click(); // "Säädöt"
        SettingsPanel *panel = h.window.settingsPanel();
        const auto rename = [&](const QString &name) {
            panel->nameBox()->selectAll();
            QTest::keyClicks(panel->nameBox(), name);
        };
        // The rename changes the game; the panel is then closed through its button, found by its
        // caption "Sulje".
        rename(QStringLiteral("Ville"));
        for (QPushButton *b : panel->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Sulje"))
                b->click();
        QVERIFY(!panel->isVisible());

        // Yes to quitting, yes to saving first: with no file to save into, the settings panel
        // comes back open, the program keeps running and no "mk 1" is sent.
        h.f.dialogs.answers = {true, true};
        QTest::mouseClick(h.window.quitButton(), Qt::LeftButton);
        QCOMPARE(quit.count(), 0);
        QCOMPARE(h.f.dialogs.questions.last(), QStringLiteral("Lopeta Kuhamo|") + Hub::kSaveFirst);
        QVERIFY(panel->isVisible());
        QVERIFY(h.window.isVisible());
        QVERIFY(!h.f.launcher.commands.contains(QStringLiteral("mk 1")));

        // Saving as Peli.kuh gives the game a file; renaming to Kalle afterwards changes it again.
        panel->saveNameBox()->selectAll();
        QTest::keyClicks(panel->saveNameBox(), QStringLiteral("Peli.kuh"));
        panel->saveButton()->click();
        QCOMPARE(h.f.dialogs.messages.last(), QStringLiteral("Tilanne tallennettu"));
        rename(QStringLiteral("Kalle"));

        h.f.dialogs.questions.clear();
        h.f.dialogs.answers = {true, true};
        QTest::mouseClick(h.window.quitButton(), Qt::LeftButton);
        QCOMPARE(quit.count(), 1);
        // Now the save offer names Peli.kuh, and after both yeses the program quits once.
        QCOMPARE(h.f.dialogs.questions,
                 (QStringList{QStringLiteral("Lopeta Kuhamo|Pelaaminen ei kiinnosta, oletko varma?"),
                              QStringLiteral("Lopeta Kuhamo|") + Hub::kSaveFirstTo.arg(QStringLiteral("Peli.kuh"))}));
        // The file's second line starting with "Kalle" shows the save took the name set after the
        // first save; each line ends in "\r\n".
        QVERIFY(h.f.readFile(QStringLiteral("Peli.kuh")).split('\n').value(1).startsWith("Kalle\r"));
        // The quit ends with the save's confirmation and then the credits.
        QCOMPARE(h.f.dialogs.messages.mid(h.f.dialogs.messages.size() - 2),
                 (QStringList{QStringLiteral("Tilanne tallennettu"), About::kCredits}));
    }

    // A refused question makes close() return false and keeps the window up, with no quit signal
    // and no second question.
    void closeButtonAsksLikeQuit()
    {
        OpenHub h;
        QSignalSpy quit(&h.window, &HubWindow::quitRequested);
        h.f.dialogs.answers = {false};
        QVERIFY(!h.window.close());
        QVERIFY(h.window.isVisible());
        QCOMPARE(quit.count(), 0);
        QCOMPARE(h.f.dialogs.questions.size(), 1);
    }
};

QTEST_MAIN(TestHubUi)
#include "tst_hub_ui.moc"
