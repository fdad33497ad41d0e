// The hub window as the player sees it, driven through its real buttons.
#include "competition/ui/TablesPanel.h"
#include "gear/ui/ShopPanel.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/RecordsPanel.h"
#include "hub/ui/SettingsPanel.h"
#include "support/Fakes.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestHubUi : public QObject
{
    Q_OBJECT

    struct Hub
    {
        Hub()
            : window(*f.game)
        {
            QObject::connect(f.game.get(), &Game::changed, &window, &HubWindow::sync);
            f.writeFile(QStringLiteral("Sound.dat"), " 1 \r\nBlues.it\r\n");
            f.game->hub.startUp();
            window.sync();
        }
        GameFixture f;
        HubWindow window;
    };

private slots:
    void opensAtItsSizeWithMoneyAndButtons()
    {
        Hub h;
        QVERIFY(h.window.isVisible());
        QCOMPARE(h.window.size(), QSize(792, 573));
        QCOMPARE(h.window.moneyLabel()->text(), QStringLiteral("500"));
        QVERIFY(!(h.window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(h.window.windowTitle().contains(QStringLiteral("v0.97")));
        const QStringList captions{"Kauppa", "Taulukko", "Säädöt", "Ennätykset", "Atrain kisa", "Uisteleen"};
        const QStringList tips{"Kalastuskauppa", "Taulukot", "Säädöt ja talletus", "Ennätys kalat", "Atrain kisa", "Uistelu kisa"};
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(h.window.button(i)->text(), captions[i]);
            QCOMPARE(h.window.button(i)->toolTip(), tips[i]);
            QCOMPARE(h.window.button(i)->geometry(), QRect(8, 8 + 48 * i, 81, 41));
            QVERIFY(!h.window.button(i)->icon().isNull());
        }
        QCOMPARE(h.window.quitButton()->text(), QStringLiteral("Lopeta peli"));
        QCOMPARE(h.f.launcher.commands, QStringList{QStringLiteral("mk Blues.it -1 -1 -1 -100")});

        const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
        if (!shots.isEmpty())
            h.window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/hub.png"));
    }

    void buttonsShowPanelsAtTheirPlaces()
    {
        Hub h;
        QTest::mouseClick(h.window.button(0), Qt::LeftButton);
        QVERIFY(h.window.shopPanel()->isVisible());
        QCOMPARE(h.window.shopPanel()->geometry(), QRect(160, 40, 377, 321));
        QVERIFY(h.window.tackleBox()->isVisible());
        QTest::mouseClick(h.window.button(1), Qt::LeftButton);
        QVERIFY(!h.window.shopPanel()->isVisible());
        QVERIFY(h.window.tablesPanel()->isVisible());
        QTest::mouseClick(h.window.button(2), Qt::LeftButton);
        QVERIFY(!h.window.tablesPanel()->isVisible());
        QVERIFY(h.window.settingsPanel()->isVisible());
        QCOMPARE(h.window.settingsPanel()->geometry(), QRect(160, 48, 332, 241));
        QTest::mouseClick(h.window.button(3), Qt::LeftButton);
        QVERIFY(h.window.recordsPanel()->isVisible());
        QVERIFY(h.window.settingsPanel()->isVisible());
    }

    void panelsStackInTheirFixedOrder()
    {
        Hub h;
        // Open in the reverse of the stacking order: the settings still lie over the records.
        QTest::mouseClick(h.window.button(3), Qt::LeftButton);
        QTest::mouseClick(h.window.button(2), Qt::LeftButton);
        const QPoint overlap(300, 150);
        QWidget *top = h.window.childAt(overlap);
        while (top && top->parentWidget() != &h.window)
            top = top->parentWidget();
        QCOMPARE(top, static_cast<QWidget *>(h.window.settingsPanel()));
    }

    void quitAsksFirst()
    {
        Hub h;
        QSignalSpy quit(&h.window, &HubWindow::quitRequested);
        h.f.dialogs.answers = {false, true};
        QTest::mouseClick(h.window.quitButton(), Qt::LeftButton);
        QCOMPARE(quit.count(), 0);
        QVERIFY(h.window.isVisible());
        QTest::mouseClick(h.window.quitButton(), Qt::LeftButton);
        QCOMPARE(quit.count(), 1);
        QCOMPARE(h.f.launcher.commands.last(), QStringLiteral("mk 1"));
        // Ending the program closes the windows without asking again.
        QVERIFY(h.window.close());
        QCOMPARE(h.f.dialogs.questions.size(), 2);
    }

    void closeButtonAsksLikeQuit()
    {
        Hub h;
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
