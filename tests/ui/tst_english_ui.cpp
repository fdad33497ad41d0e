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

// Finnish wordings of the game and their English, from every catalogue of the game.
QHash<QString, QString> catalogues()
{
    QHash<QString, QString> out;
    QDir dir(QStringLiteral(KUHAMO_TEST_DATA "/../../i18n"));
    for (const QString &name : dir.entryList({QStringLiteral("*_en.ts")})) {
        if (name.startsWith(QLatin1String("asetukset")))
            continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                out.insert(source, xml.readElementText());
        }
    }
    return out;
}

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

QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// Every text a player reads or hears on the shown windows, with where it stands.
QList<QPair<QString, QString>> shownTexts()
{
    QList<QPair<QString, QString>> out;
    auto add = [&out](const QWidget *w, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            out << qMakePair(QStringLiteral("%1 %2 (%3)").arg(QLatin1String(w->metaObject()->className()),
                                                             w->objectName(), QLatin1String(what)),
                             plain(text));
    };
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : widgets) {
            if (!w->isVisibleTo(top) && w != top)
                continue;
            if (w == top)
                add(w, "title", w->windowTitle());
            add(w, "tooltip", w->toolTip());
            add(w, "accessible name", w->accessibleName());
            add(w, "accessible description", w->accessibleDescription());
            if (auto *l = qobject_cast<QLabel *>(w))
                add(w, "text", l->text());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                add(w, "text", b->text());
            if (auto *g = qobject_cast<QGroupBox *>(w))
                add(w, "title", g->title());
            if (auto *e = qobject_cast<QLineEdit *>(w))
                add(w, "placeholder", e->placeholderText());
            if (auto *t = qobject_cast<QTextBrowser *>(w))
                add(w, "text", t->toPlainText());
            if (auto *list = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < list->count(); ++i)
                    add(w, "row", list->item(i)->text());
            if (auto *c = qobject_cast<QComboBox *>(w))
                for (int i = 0; i < c->count(); ++i)
                    add(w, "item", c->itemText(i));
        }
    }
    return out;
}

} // namespace

class TstEnglishUi : public QObject
{
    Q_OBJECT

    QHash<QString, QString> m_english;
    QStringList m_finnishOnly; // wordings whose English differs, longest first
    QStringList m_seen;        // "screen: text" of every Finnish text found

    // Notes every Finnish text on the shown windows, as found on `screen`. With
    // KUHAMO_SCREENSHOTS=<folder> each shown window is also saved there as a picture.
    void look(const QString &screen, const QStringList &people)
    {
        int n = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                saveShot(*top, QStringLiteral("english-%1-%2").arg(screen).arg(++n));
        static const QRegularExpression finnishLetters(QStringLiteral("[äöåÄÖÅ]"));
        for (const auto &[where, text] : shownTexts()) {
            QString rest = text;
            for (const QString &n : people)
                rest.remove(n);
            bool finnish = rest.contains(finnishLetters);
            if (!finnish && m_english.contains(text.trimmed()) && m_english.value(text.trimmed()) != text.trimmed())
                finnish = true;
            for (const QString &w : m_finnishOnly) {
                if (finnish || w.size() < 12)
                    break;
                finnish = rest.contains(w);
            }
            if (finnish)
                m_seen << QStringLiteral("%1: %2: %3").arg(screen, where, text.left(120));
        }
    }

private slots:
    void initTestCase()
    {
        m_english = catalogues();
        QVERIFY(!m_english.isEmpty());
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it)
            if (it.key() != it.value())
                m_finnishOnly << it.key();
        std::sort(m_finnishOnly.begin(), m_finnishOnly.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }

    void cleanup() { Language::choose(QStringLiteral("fi")); }

    void noFinnishOnAnyScreen()
    {
        Program p;
        GameState &s = p.game.state;
        const QStringList people = names(s);
        Language::choose(QStringLiteral("en"));
        m_seen.clear();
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
            qWarning().noquote() << "Finnish in English:" << line;
        QVERIFY2(m_seen.isEmpty(), "Finnish texts in the English game (listed above)");
    }
};

QTEST_MAIN(TstEnglishUi)
#include "tst_english_ui.moc"
