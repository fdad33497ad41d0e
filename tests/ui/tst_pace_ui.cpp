// The pace asked once in an installation, through the real windows: the first start of a
// competition or a practice round asks, Enter takes the proposed pace, the settings' slider shows
// it, and nothing is asked again, in this run or the next; a player who moved the slider first is
// never asked; closing the question starts nothing. The figures on the buttons are the measured
// ones. KUHAMO_SCREENSHOTS=<folder> saves the question in both languages.
#include "app/GameRoot.h"
#include "common/ui/Comfort.h"
#include "common/ui/Language.h"
#include "competition/Spear.h"
#include "competition/TrollingCompetition.h"
#include "competition/ui/PracticePanel.h"
#include "competition/ui/SpearWindow.h"
#include "core/Measured.h"
#include "hub/Hub.h"
#include "hub/Settings.h"
#include "hub/ui/HubWindow.h"
#include "hub/ui/PaceQuestion.h"
#include "hub/ui/SettingsPanel.h"
#include "support/Fakes.h"
#include "support/Looking.h"
#include "trolling/ui/TrollingWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Answers every pace question that opens while it lives: `answer` does what the player does
// (a key, a click); each question is counted and its buttons' texts kept.
struct Answerer
{
    explicit Answerer(std::function<void(PaceQuestion *)> answer)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *question = qobject_cast<PaceQuestion *>(w);
                if (!question || !question->isVisible() || question == m_last)
                    continue;
                m_last = question;
                ++asked;
                shown.clear();
                for (int hidas = 0; hidas < Measured::kPaces; ++hidas)
                    shown << question->paceButton(hidas)->text();
                m_answer(question);
            }
        });
        m_timer.start();
    }

    int asked = 0;
    QStringList shown;

private:
    std::function<void(PaceQuestion *)> m_answer;
    QTimer m_timer;
    QPointer<PaceQuestion> m_last;
};

void enter(PaceQuestion *question)
{
    QTest::keyClick(question, Qt::Key_Return);
}

// The game over `folder` as the program builds it, with the gear every start needs.
struct Installation
{
    explicit Installation(const QString &folder)
        : root(folder, dialogs, launcher, rnd)
        , game(root.game())
        , hub(*root.hub())
    {
        root.start();
        GameState &s = game.state;
        s.siima1Tag = 1;
        s.vir = 20;
        s.kalakorttiTag = 1;
        s.spearHead = Item::Kolmipiikki;
        s.box.at(Slot::P1) = Item::Pikkuvaappu;
        game.notify();
        hub.show();
    }
    ~Installation() { Comfort::setFolder(QString()); }

    // Presses the start of `what`: "Uisteleen", "Atrain kisa" or the practice round's "Aloita".
    void start(const QString &what)
    {
        if (what == QLatin1String("Uisteleen")) {
            QTest::mouseClick(hub.button(5), Qt::LeftButton);
        } else if (what == QLatin1String("Atrain kisa")) {
            QTest::mouseClick(hub.button(4), Qt::LeftButton);
        } else {
            QTest::mouseClick(hub.practiceButton(), Qt::LeftButton);
            QTest::mouseClick(root.practicePanel()->startButton(), Qt::LeftButton);
        }
    }
    bool started(const QString &what)
    {
        return what == QLatin1String("Atrain kisa") ? root.spear()->isVisible() : root.trolling()->isVisible();
    }
    // Back to the hub from whatever started.
    void back(const QString &what)
    {
        if (what == QLatin1String("Atrain kisa")) {
            game.act([&] {
                SpearGame(game).playfieldClick();
                SpearGame(game).quit();
                SpearGame(game).clockTick();
            });
            QTest::mouseClick(root.spear()->closeResultsButton(), Qt::LeftButton);
        } else if (what == QLatin1String("Uisteleen")) {
            game.act([&] { TrollingCompetition(game).close(); });
        } else {
            QTest::mouseClick(root.trolling()->poisButton(), Qt::LeftButton);
        }
        QVERIFY(hub.isVisible());
    }
    // The speed as the settings panel shows it: the slider and the name beside it.
    QString slider()
    {
        QTest::mouseClick(hub.button(2), Qt::LeftButton); // "Säädöt"
        SettingsPanel *panel = hub.settingsPanel();
        const QString shown = QString::number(panel->speedSlider()->value()) + QLatin1Char(' ') + panel->speedName()->text();
        game.act([&] { Hub(game).closeSettings(); });
        return shown;
    }

    FakeDialogs dialogs;
    FakeLauncher launcher;
    SeededRnd rnd;
    GameRoot root;
    Game &game;
    HubWindow &hub;
};

QString paceShown(int hidas)
{
    return QString::number(hidas) + QLatin1Char(' ') + Settings::speedName(hidas);
}

} // namespace

class TestPaceUi : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Language::choose(QStringLiteral("fi")); }

    void theFirstStartAsksOnceAndEnterTakesTheProposal_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("Uisteleen") << "Uisteleen";
        QTest::newRow("Atrain kisa") << "Atrain kisa";
        QTest::newRow("Harjoittelu") << "Harjoittelu";
    }
    void theFirstStartAsksOnceAndEnterTakesTheProposal()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const int proposed = Measured::proposedPace();
        {
            Installation i(dir.path());
            // Until the player answers, the start's own pace.
            QCOMPARE(i.slider(), paceShown(2));
            Answerer answerer(&enter);
            i.start(what);
            QCOMPARE(answerer.asked, 1);
            QVERIFY(i.started(what));
            QCOMPARE(i.game.state.hidas, proposed);
            i.back(what);
            QCOMPARE(i.slider(), paceShown(proposed));

            // Asked once: neither this start again nor any other asks.
            for (const QString &next : {QStringLiteral("Uisteleen"), QStringLiteral("Atrain kisa"), QStringLiteral("Harjoittelu")}) {
                i.start(next);
                QVERIFY2(i.started(next), qPrintable(next));
                i.back(next);
            }
            QCOMPARE(answerer.asked, 1);
        }
        // The next run of the game remembers the answer: on the slider, and never asked.
        Installation again(dir.path());
        QCOMPARE(again.slider(), paceShown(proposed));
        Answerer answerer(&enter);
        again.start(what);
        QVERIFY(again.started(what));
        QCOMPARE(answerer.asked, 0);
    }

    void aPaceChosenOnTheSliderIsNeverAsked()
    {
        QTemporaryDir dir;
        Installation i(dir.path());
        QTest::mouseClick(i.hub.button(2), Qt::LeftButton); // "Säädöt"
        QSlider *slider = i.hub.settingsPanel()->speedSlider();
        QVERIFY(slider->isVisible());
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(i.hub.settingsPanel()->speedName()->text(), Settings::speedName(3));
        Answerer answerer([](PaceQuestion *question) { question->reject(); });
        i.start(QStringLiteral("Uisteleen"));
        QVERIFY(i.started(QStringLiteral("Uisteleen")));
        QCOMPARE(answerer.asked, 0);
        QCOMPARE(i.game.state.trolling.animationIntervalMs, 10); // "Nopea"
    }

    // An installation whose kept speed is not the first start's chose it on the slider before the
    // game asked: it is never asked, and its speed stays.
    void aSpeedKeptFromBeforeIsNeverAsked()
    {
        QTemporaryDir dir;
        QFile kept(dir.filePath(QStringLiteral("Tallessa.dat")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("nopeus=1\r\n");
        kept.close();
        Installation i(dir.path());
        QCOMPARE(i.slider(), paceShown(1));
        Answerer answerer(&enter);
        i.start(QStringLiteral("Uisteleen"));
        QVERIFY(i.started(QStringLiteral("Uisteleen")));
        QCOMPARE(answerer.asked, 0);
        QCOMPARE(i.game.state.hidas, 1);
    }

    void closingTheQuestionStartsNothingAndAsksAgain_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Takaisin") << false;
    }
    void closingTheQuestionStartsNothingAndAsksAgain()
    {
        QFETCH(bool, escape);
        QTemporaryDir dir;
        Installation i(dir.path());
        const int kisa = i.game.state.kisa;
        {
            Answerer answerer([escape](PaceQuestion *question) {
                if (escape)
                    QTest::keyClick(question, Qt::Key_Escape);
                else
                    QTest::mouseClick(question->backButton(), Qt::LeftButton);
            });
            i.start(QStringLiteral("Uisteleen"));
            QCOMPARE(answerer.asked, 1);
        }
        QVERIFY(!i.started(QStringLiteral("Uisteleen")));
        QVERIFY(i.hub.isVisible());
        QCOMPARE(i.game.state.kisa, kisa);
        QCOMPARE(i.game.state.hidas, 2);
        QVERIFY(!PaceQuestion::kept());
        // The practice panel stays open for another try.
        {
            Answerer answerer([](PaceQuestion *question) { question->reject(); });
            i.start(QStringLiteral("Harjoittelu"));
            QCOMPARE(answerer.asked, 1);
            QVERIFY(i.root.practicePanel()->isVisible());
        }
        // Asked again, and a pace picked with the mouse counts as well as Enter.
        Answerer answerer([](PaceQuestion *question) {
            QTest::mouseClick(question->paceButton(1), Qt::LeftButton);
        });
        i.start(QStringLiteral("Uisteleen"));
        QCOMPARE(answerer.asked, 1);
        QVERIFY(i.started(QStringLiteral("Uisteleen")));
        QCOMPARE(i.game.state.hidas, 1);
    }

    // What the buttons say is what the simulator measured, in either language, and each button is
    // read aloud with its figures.
    void theFiguresAreTheMeasuredOnes_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("suomi") << false;
        QTest::newRow("English") << true;
    }
    void theFiguresAreTheMeasuredOnes()
    {
        QFETCH(bool, english);
        if (english)
            Language::choose(QStringLiteral("en"));
        QTemporaryDir dir;
        Installation i(dir.path());
        QStringList read;
        QString title;
        Answerer answerer([&](PaceQuestion *question) {
            title = question->windowTitle();
            for (int hidas = 0; hidas < Measured::kPaces; ++hidas)
                read << readAloud(question->paceButton(hidas));
            saveShot(*question, english ? QStringLiteral("nopeus-en") : QStringLiteral("nopeus"));
            enter(question);
        });
        i.start(QStringLiteral("Uisteleen"));
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(title, english ? QStringLiteral("Game pace") : QStringLiteral("Pelin nopeus"));

        const QRegularExpression kg(english ? QStringLiteral("([0-9.]+)[ \u00a0]kg") : QStringLiteral("([0-9,]+) kg"));
        const QRegularExpression percent(QStringLiteral("([0-9]+)[ \u00a0]%"));
        for (int hidas = 0; hidas < Measured::kPaces; ++hidas) {
            const Measured::Pace &pace = Measured::paces()[size_t(hidas)];
            const QString text = answerer.shown[hidas];
            const QString name = Language::shown(Settings::speedName(hidas));
            QVERIFY2(text.startsWith(name), qPrintable(text));
            QCOMPARE(text.contains(english ? QStringLiteral("(advised)") : QStringLiteral("(suositus)")),
                     hidas == Measured::proposedPace());
            QCOMPARE(kg.match(text).captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                     pace.kgPerCompetition);
            QCOMPARE(percent.match(text).captured(1).toInt(), pace.firstSeriesWonPercent);
            QCOMPARE(read[hidas], QString(text).replace(QLatin1Char('\n'), QStringLiteral(": ")));
        }
    }
};

QTEST_MAIN(TestPaceUi)
#include "tst_pace_ui.moc"
