// Views that are not shown: told of every change while the other screens are played, they do
// nothing, and they show the state as it is the moment they come up.
#include "common/ui/ListLines.h"
#include "competition/Series.h"
#include "gear/ui/ItemPicture.h"
#include "gear/ui/TackleBoxWindow.h"
#include "support/ProgramFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

// Returns the name the accessibility interface gives the widget, or an empty string when it has
// none, so a case can check what a screen reader would say as well as the visible text.
QString spoken(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What the player reads of a view, the change made while it is hidden, and what shows it.
struct Case
{
    const char *name;
    QWidget *(*view)(GameRoot &);
    QString (*read)(GameRoot &);
    void (*change)(GameState &);
    void (*show)(GameState &);
    const char *expected;
};

// Each row's read must give something other than expected before its change, and expected only
// after both its change and its show; the two clock rows join the label's text and its spoken name
// with '|'.
const Case kCases[] = {
    {"spear screen", [](GameRoot &r) -> QWidget * { return r.spear(); },
     [](GameRoot &r) { return r.spear()->clockLabel()->text() + QLatin1Char('|') + spoken(r.spear()->clockLabel()); },
     [](GameState &s) { s.spear.aika = 42; }, [](GameState &s) { s.spearVisible = true; }, "42|Aika 42 Sek"},
    {"trolling screen", [](GameRoot &r) -> QWidget * { return r.trolling(); },
     [](GameRoot &r) {
         return r.trolling()->clockLabel()->text() + QLatin1Char('|') + spoken(r.trolling()->clockLabel());
     },
     [](GameState &s) { s.trolling.aika = 123; }, [](GameState &s) { s.trollingVisible = true; },
     "123|Aika 123 Sek"},
    {"trolling results", [](GameRoot &r) -> QWidget * { return r.results(); },
     [](GameRoot &r) { return ListLines::shown(r.results()->results()).join(QLatin1Char('|')); },
     [](GameState &s) { s.competition.results.list2 = {Series::resultLine(3.5, QStringLiteral("Kuhamo")), Series::resultLine(2, QStringLiteral("Ville Verkko"))}; },
     [](GameState &s) {
         s.trollingVisible = true;
         s.competition.results.shown = true;
     },
     "3,5kg - Kuhamo|2kg - Ville Verkko"},
    {"tackle box", [](GameRoot &r) -> QWidget * { return r.tackleBox(); },
     [](GameRoot &r) {
         const ItemPicture *slot = r.tackleBox()->slot(Slot::P1);
         return QString::fromLatin1(slot->item() ? "lure" : "empty")
                + QLatin1String(slot->pixmap().isNull() ? "" : " drawn");
     },
     [](GameState &s) { s.box.at(Slot::P1) = Item::Pikkuvaappu; }, [](GameState &s) { s.tackleBoxVisible = true; },
     "lure drawn"},
};

} // namespace

class TestHiddenUi : public QObject
{
    Q_OBJECT

private slots:
    void waitsHiddenAndCatchesUpAsItShows_data()
    {
        // Each row carries only its index into kCases, by which the test picks its case.
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(kCases)); ++i)
            QTest::newRow(kCases[i].name) << i;
    }

    void waitsHiddenAndCatchesUpAsItShows()
    {
        QFETCH(int, which);
        const Case &c = kCases[which];
        // Every view made, as after a trolling and a spear competition.
        ProgramFixture<> p;
        GameState &s = p.game.state;
        QWidget *view = c.view(p.root);
        // The fixture must leave the view hidden, or nothing here would test what a hidden view
        // does.
        QVERIFY(!view->isVisible());
        const QString before = c.read(p.root);
        // Guards against a case whose expected reading is already on screen, which would let the
        // last compare pass without any catching up.
        QVERIFY(before != QLatin1String(c.expected));

        c.change(s);
        // Several notifications while hidden: none of them may reach the view's texts, pictures or
        // spoken name.
        for (int i = 0; i < 3; ++i)
            p.game.notify();
        QVERIFY(!view->isVisible());
        QCOMPARE(c.read(p.root), before);

        // A single notification after the show must both bring the view up and bring its reading
        // up to the changed state.
        c.show(s);
        p.game.notify();
        QVERIFY(view->isVisible());
        QCOMPARE(c.read(p.root), QString::fromLatin1(c.expected));
    }
};

QTEST_MAIN(TestHiddenUi)
#include "tst_hidden_ui.moc"
