// The cues of the competition screens as the player meets them: a short sign near the rod (or in
// the spear's water) the moment something happens, its sound, its words for a screen reader, and
// the help window's switch that turns them off for good.
// KUHAMO_SCREENSHOTS=<folder> also saves pictures of the signs there.
#include "app/GameRoot.h"
#include "common/ui/Comfort.h"
#include "common/ui/SceneClock.h"
#include "competition/Spear.h"
#include "competition/ui/SpearWindow.h"
#include "core/ui/CueSign.h"
#include "core/ui/HelpWindow.h"
#include "gear/TackleBox.h"
#include "support/CueEvents.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"
#include "trolling/ui/TrollingScene.h"
#include "trolling/ui/TrollingWindow.h"

#include "support/Looking.h"

#include <QCheckBox>
#include <QTest>
#include <deque>

namespace {

// The draws a test scripts, then every draw lowest: a reel step out in the water always bites,
// every landing holds.
class ScriptedLowRnd : public Rnd
{
public:
    double next() override
    {
        if (queue.empty())
            return 0.0;
        const double value = queue.front();
        queue.pop_front();
        return value;
    }
    std::deque<double> queue;
};

// The game as the program builds it over `folder`, sound effects on, a lure on the line.
struct Play
{
    explicit Play(const QString &folder)
        : root(folder, dialogs, launcher, rnd)
        , game(root.game())
        , window(*root.trolling())
        , spear(*root.spear())
    {
        root.start();
        GameState &s = game.state;
        s.aanet = true;
        s.vir = 220;
        s.siima1Tag = 2;
        s.spearHead = Item::Kolmipiikki;
        s.box.at(Slot::P1) = Item::Kumikala;
    }
    ~Play()
    {
        HelpWindow::instance()->close();
        Comfort::setFolder(QString());
    }

    void openTrolling(const QString &place = QStringLiteral("Kaisla Järvi"))
    {
        game.state.paikka = place;
        game.state.hubVisible = false;
        game.act([&] { TrollingGame(game).prepareScene(); });
        // The test alone moves time.
        window.sceneClock()->stop();
        game.act([&] { TackleBox(game).click(Slot::P1); });
        launcher.commands.clear();
    }
    // The lure in the water at `left`, the angler ready to crank with Right; maybe a fish on.
    void fishing(double left, int fight = 0)
    {
        TrollingState &t = game.state.trolling;
        t.lureVisible = true;
        t.flying = false;
        t.barMode = BarMode::Cast;
        t.lureLeft = left;
        t.lureTop = 2860;
        t.gaugeVisible = fight == 0;
        t.gaugeHeight = 900;
        t.depth = 200;
        t.asento = 1;
        t.castLength = 10;
        t.fishOn = fight > 0;
        t.fightValue = fight;
        if (fight > 0)
            t.fishClass = 6;
        game.notify();
    }
    void tick()
    {
        TrollingGame(game).animationTick();
        game.notify();
    }
    CueSign *sign() { return window.cueSign(); }
    QStringList cueSounds() const
    {
        QStringList out;
        for (const QString &command : launcher.commands)
            for (Cue cue : {Cue::Bite, Cue::AtBoat, Cue::LineStrained, Cue::Escaped, Cue::LineBroke, Cue::SpearHit,
                            Cue::FarBank, Cue::Snagged, Cue::LureLost, Cue::LineLost, Cue::Briefcase})
                if (command == Sound::effectCommand(CueSign::sound(cue)))
                    out << CueSign::sound(cue);
        return out;
    }

    FakeDialogs dialogs;
    FakeLauncher launcher;
    ScriptedLowRnd rnd;
    GameRoot root;
    Game &game;
    TrollingWindow &window;
    SpearWindow &spear;
};

// Whether the trolling screen, as drawn, shows the sign's pale board where the sign lies.
bool boardShown(Play &play)
{
    CueSign *sign = play.sign();
    const QImage shot = play.window.grab().toImage();
    const QRect at(sign->mapTo(&play.window, QPoint(0, 0)), sign->size());
    int board = 0;
    for (int y = at.top() + 4; y < at.bottom() - 4; ++y)
        for (int x = at.left() + 4; x < at.right() - 4; ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (qAbs(c.red() - 255) < 12 && qAbs(c.green() - 246) < 12 && qAbs(c.blue() - 213) < 16)
                ++board;
        }
    return board > at.width() * at.height() / 3;
}

// The events played through the trolling screen: keys on the scene, its frames and its clock.
class Stage : public CueStage
{
public:
    explicit Stage(Play &play) : m_play(play) {}
    GameState &state() override { return m_play.game.state; }
    void fishing(double left, int depth) override
    {
        m_play.fishing(left);
        t().depth = depth;
        m_play.game.notify();
    }
    void hook(int fight) override
    {
        TrollingState &tr = t();
        tr.fishOn = true;
        tr.gaugeVisible = false;
        tr.fightValue = fight;
        tr.fishClass = 6;
        m_play.game.notify();
    }
    void draws(std::initializer_list<double> values) override
    {
        m_play.rnd.queue.insert(m_play.rnd.queue.end(), values);
    }
    void reel() override
    {
        m_play.game.notify();
        QTest::keyPress(m_play.window.scene(), Qt::Key_Right);
    }
    void tick() override
    {
        m_play.game.notify();
        m_play.tick();
    }
    void clock() override
    {
        m_play.game.notify();
        TrollingGame(m_play.game).clockTick();
        m_play.game.notify();
    }
    void loseLure() override
    {
        m_play.game.notify();
        TrollingGame(m_play.game).lureLost();
        m_play.game.notify();
    }

private:
    Play &m_play;
};

} // namespace

class TestCuesUi : public QObject
{
    Q_OBJECT

private slots:
    void eachEventShowsSoundsAndSpeaksItsCue_data()
    {
        QTest::addColumn<int>("event");
        for (int i = 0; i < cueEvents().size(); ++i)
            QTest::newRow(cueEvents()[i].name) << i;
    }
    void eachEventShowsSoundsAndSpeaksItsCue()
    {
        QFETCH(int, event);
        const CueEvent &e = cueEvents()[event];
        QTemporaryDir dir;
        Play play(dir.path());
        play.openTrolling();
        QVERIFY(!play.sign()->isVisible());
        QVERIFY(!boardShown(play));

        Stage stage(play);
        e.play(stage);
        if (e.words.isEmpty()) {
            // Nothing to tell: no sign, no sound.
            QVERIFY(!play.sign()->isVisible());
            QVERIFY(!boardShown(play));
            QVERIFY(play.cueSounds().isEmpty());
            return;
        }
        // At once, beside the rod, in words a screen reader reads, with its sound.
        QVERIFY(play.sign()->isVisible());
        QVERIFY2(boardShown(play), "the sign's board is on the screen");
        QCOMPARE(play.sign()->text(), e.words);
        QCOMPARE(readAloud(play.sign()), e.words);
        QCOMPARE(play.cueSounds(), QStringList{e.sound});
        const QRect near = play.sign()->geometry();
        QVERIFY2(near.left() < play.window.scene()->width() / 3, "near the angler and his rod");
        QVERIFY(near.bottom() < play.window.scene()->height() * 3 / 4);
        // Every word on the board, none cut off at its edges.
        const QRect words = play.sign()->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignCenter,
                                                                    play.sign()->text());
        QVERIFY(words.width() < play.sign()->contentsRect().width());
        QVERIFY(words.height() < play.sign()->contentsRect().height());
        QVERIFY(play.window.scene()->rect().contains(near));
        if (e.cue == Cue::Bite)
            saveShot(play.window, QStringLiteral("vihje-kala"));
        if (e.cue == Cue::FarBank && e.count == 1)
            saveShot(play.window, QStringLiteral("vihje-vastaranta"));
        if (e.before == Cue::Snagged)
            saveShot(play.window, QStringLiteral("vihje-siima"));
    }

    void theNextEventSaysItsOwnWords()
    {
        QTemporaryDir dir;
        Play play(dir.path());
        play.openTrolling();
        play.fishing(3000);
        QTest::keyPress(play.window.scene(), Qt::Key_Right);
        QCOMPARE(readAloud(play.sign()), QStringLiteral("Kala tarttui!"));
        // Reeled home against the fish's pull until it is at the boat.
        TrollingState &t = play.game.state.trolling;
        t.lureLeft = 1200;
        play.tick();
        QCOMPARE(readAloud(play.sign()), QStringLiteral("Nosta: ← tai →"));
        // Nothing new happens: the sign says nothing again.
        play.launcher.commands.clear();
        play.tick();
        QVERIFY(play.cueSounds().isEmpty());
    }

    void aHitOnTheSpearScreen()
    {
        QTemporaryDir dir;
        Play play(dir.path());
        play.game.act([&] { SpearGame(play.game).start(); });
        QTest::mouseClick(play.spear.field(), Qt::LeftButton, {}, QPoint(20, 200));
        play.spear.clock()->stop();
        play.launcher.commands.clear();
        SpearState &sp = play.game.state.spear;
        // A perch where the thrust spear's head comes down this tick (300 deeper; the perch swims
        // 111 on and rises 30 with these draws).
        sp.motion = SpearMotion::Down;
        sp.fish[0] = {sp.headLeft - 200, sp.headTop + 300, FishState::Swimming};
        for (int i = 1; i < 6; ++i)
            sp.fish[size_t(i)].left = SpearGame::fish(i).toRight ? -30000 : 40000;
        SpearGame(play.game).spearTick();
        play.game.notify();
        QCOMPARE(sp.fish[0].state, FishState::OnSpear);
        CueSign *sign = play.spear.cueSign();
        QVERIFY(sign->isVisible());
        QCOMPARE(readAloud(sign), QStringLiteral("Osui!"));
        QCOMPARE(play.cueSounds(), QStringList{QStringLiteral("osui.wav")});
        saveShot(play.spear, QStringLiteral("vihje-atrain"));
    }

    void theHelpSwitchesTheCuesOffForThisInstallation()
    {
        QTemporaryDir dir;
        {
            Play play(dir.path());
            play.openTrolling();
            QTest::keyClick(play.window.scene(), Qt::Key_F1);
            HelpWindow *help = HelpWindow::instance();
            QVERIFY(help->isVisible());
            QCheckBox *cues = help->cuesSwitch();
            QVERIFY(cues->isChecked());
            saveShot(*help, QStringLiteral("ohjeet-vihjeet"));
            cues->click();
            QVERIFY(!cues->isChecked());
            help->close();

            play.fishing(3000);
            QTest::keyPress(play.window.scene(), Qt::Key_Right);
            QVERIFY(play.game.state.trolling.fishOn);
            QVERIFY(!play.sign()->isVisible());
            QVERIFY(play.cueSounds().isEmpty());
            // Nor a lost lure and line.
            TrollingState &t = play.game.state.trolling;
            play.fishing(3000, 5);
            t.bar = 100;
            play.tick();
            QCOMPARE(t.cue.last, Cue::LineLost);
            QVERIFY(!boardShown(play));
            QVERIFY(play.cueSounds().isEmpty());
        }
        // The next start of the game remembers it, and switching back brings them back.
        Play again(dir.path());
        again.openTrolling();
        QTest::keyClick(again.window.scene(), Qt::Key_F1);
        QCheckBox *cues = HelpWindow::instance()->cuesSwitch();
        QVERIFY(!cues->isChecked());
        cues->click();
        HelpWindow::instance()->close();
        again.fishing(3000);
        QTest::keyPress(again.window.scene(), Qt::Key_Right);
        QCOMPARE(readAloud(again.sign()), QStringLiteral("Kala tarttui!"));
    }

    void theBriefcaseAtTheBoatLooksLikeOneCloseUp()
    {
        QTemporaryDir dir;
        Play play(dir.path());
        play.openTrolling();
        TrollingState &t = play.game.state.trolling;
        play.fishing(1200, 5);
        t.fishClass = TrollingState::kBriefcase;
        t.fightValue = 5;
        play.tick();
        QVERIFY(t.fishVisible);
        TrollingScene *scene = play.window.scene();
        QWidget *spot = scene->fishSpot();
        QVERIFY(spot->isVisible());
        const QSize small = spot->size();
        // A click on it: the closer look, twice the size.
        QTest::mouseClick(spot, Qt::LeftButton, {}, spot->rect().center());
        play.game.notify();
        QVERIFY(t.fishDouble);
        QCOMPARE(spot->size(), small * 2);
        saveShot(*scene, QStringLiteral("salkku-lahella"));

        // Drawn as a briefcase: brown leather over most of it, a dark handle on top, brass clasps.
        const QImage shot = scene->grab().toImage();
        const QRect at = spot->geometry();
        int leather = 0, brass = 0, handle = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                const bool brown = c.red() > c.green() + 25 && c.green() > c.blue() + 10 && c.red() > 80 && c.red() < 200;
                if (brown)
                    ++leather;
                if (c.red() > 200 && c.green() > 160 && c.blue() < 110)
                    ++brass;
                if (y < at.top() + at.height() / 4 && c.lightness() < 70)
                    ++handle;
            }
        const QByteArray shots = qgetenv("KUHAMO_SCREENSHOTS");
        if (!shots.isEmpty())
            shot.copy(at).scaled(at.size() * 6).save(QString::fromLocal8Bit(shots) + QStringLiteral("/salkku-iso.png"));
        const int area = at.width() * at.height();
        QVERIFY2(leather > area / 3, qPrintable(QStringLiteral("leather %1 of %2").arg(leather).arg(area)));
        QVERIFY2(brass > area / 200, qPrintable(QStringLiteral("brass %1").arg(brass)));
        QVERIFY2(handle > area / 100, qPrintable(QStringLiteral("handle %1").arg(handle)));
    }

    void aScreenOpensWithoutAnEarlierCue()
    {
        QTemporaryDir dir;
        Play play(dir.path());
        play.openTrolling();
        play.fishing(1200, 5);
        play.tick();
        QVERIFY(play.sign()->isVisible());
        play.game.state.trollingVisible = false;
        play.game.state.hubVisible = true;
        play.game.notify();
        play.openTrolling();
        QVERIFY(!play.sign()->isVisible());
    }
};

QTEST_MAIN(TestCuesUi)
#include "tst_cues_ui.moc"
