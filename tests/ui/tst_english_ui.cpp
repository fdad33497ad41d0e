// The whole game in English, as a player meets it: on every screen, the captions, labels, lists,
// tooltips, the help and what a screen reader is told hold no Finnish but the names of people.
#include "app/GameRoot.h"
#include "common/ui/Language.h"
#include "competition/ui/PracticePanel.h"
#include "competition/ui/ResultsPanel.h"
#include "competition/ui/SpearWindow.h"
#include "core/Rosters.h"
#include "core/ui/HelpWindow.h"
#include "gear/ui/TackleBoxWindow.h"
#include "hub/ui/HubWindow.h"
#include "support/Looking.h"
#include "support/Speech.h"
#include "support/ProgramFixture.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

using Program = ProgramFixture<>;

// People's names: the opponents of every ladder and the player.
QStringList names(const GameState &s)
{
    QStringList out{s.nimi};
    for (Roster (*roster)() : {&Rosters::village, &Rosters::spearLocal, &Rosters::district, &Rosters::province,
                               &Rosters::national, &Rosters::nordic, &Rosters::european, &Rosters::world})
        for (const QString &n : roster())
            out << n;
    return out;
}

} // namespace

class TstEnglishUi : public QObject
{
    Q_OBJECT

    QStringList m_seen; // "screen: text" of every text of the game's own language found

    // Notes every text of the game's own language on the shown windows, as found on `screen`. With
    // KUHAMO_SCREENSHOTS=<folder> each shown window is also saved there as a picture.
    void look(const Speech::Catalogue &catalogue, const QString &code, const QString &screen, const QStringList &people)
    {
        int n = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                saveShot(*top, QStringLiteral("%1-%2-%3").arg(code, screen).arg(++n));
        for (const Speech::Shown &shown : Speech::shownTexts()) {
            if (catalogue.ownLanguageIn(shown.text, people))
                m_seen << QStringLiteral("%1: %2: %3").arg(screen, shown.where, shown.text.left(120));
        }
    }

private slots:
    void cleanup() { Language::choose(QStringLiteral("fi")); }

    void noFinnishOnAnyScreen_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : Speech::translatedLanguages())
            QTest::newRow(qPrintable(code)) << code;
    }
    void noFinnishOnAnyScreen()
    {
        QFETCH(QString, code);
        const Speech::Catalogue catalogue(QStringLiteral(KUHAMO_TEST_DATA "/../../i18n"), code);
        QVERIFY(!catalogue.isEmpty());
        if (catalogue.unfinished() > 0)
            QSKIP("the catalogues are not finished yet (tst_translations lists what is missing)");
        Program p;
        GameState &s = p.game.state;
        const QStringList people = names(s);
        Language::choose(code);
        m_seen.clear();
        auto look = [&](const QString &screen, const QStringList &names) { this->look(catalogue, code, screen, names); };
        look(QStringLiteral("hub"), people);

        // The hub's panels, one by one.
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(p.hub.button(i), Qt::LeftButton);
            look(QStringLiteral("hub panel %1").arg(i), people);
        }
        p.game.act([&] {
            s.panels.fill(false);
            s.shown(HubPanel::Phrases) = true;
        });
        look(QStringLiteral("phrases"), people);
        p.game.act([&] { s.tackleBoxVisible = true; });
        look(QStringLiteral("tackle box"), people);
        p.root.practicePanel()->open();
        look(QStringLiteral("practice"), people);
        HelpWindow::open(&p.hub);
        look(QStringLiteral("help"), people);
        HelpWindow::instance()->hide();

        // A trolling competition, ended at once, and its results.
        s.siima1Tag = 1;
        s.vir = 20;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        QTest::mouseClick(p.hub.button(5), Qt::LeftButton);
        QVERIFY(p.trolling.isVisible());
        look(QStringLiteral("trolling"), people);
        QTest::mouseClick(p.trolling.poisButton(), Qt::LeftButton);
        p.game.act([&] { TrollingGame(p.game).clockTick(); });
        QVERIFY(p.results->isVisible());
        look(QStringLiteral("trolling results"), people);
        p.results->closeButton()->click();
        QTest::mouseClick(p.hub.button(1), Qt::LeftButton);
        look(QStringLiteral("standings after trolling"), people);

        // A spear competition, ended at once, and its results.
        s.spearHead = Item::Kaksipiikki;
        QTest::mouseClick(p.hub.button(4), Qt::LeftButton);
        QVERIFY(p.spear.isVisible());
        look(QStringLiteral("spear"), people);
        QTest::mouseClick(p.spear.quitButton(), Qt::LeftButton);
        look(QStringLiteral("spear results"), people);
        QTest::mouseClick(p.spear.closeResultsButton(), Qt::LeftButton);

        m_seen.removeDuplicates();
        for (const QString &line : std::as_const(m_seen))
            qWarning().noquote() << "Finnish in" << code << ":" << line;
        QVERIFY2(m_seen.isEmpty(), "Finnish texts in the translated game (listed above)");
    }
};

QTEST_MAIN(TstEnglishUi)
#include "tst_english_ui.moc"
