// The spear-fishing competition: start, controls, the spear tick, the clock and the results.
#include "competition/Spear.h"
#include "core/Game.h"
#include "core/Ladders.h"
#include "hub/Installation.h"
#include "support/Fakes.h"

#include <QFile>
#include <QTest>

// These metatypes let SpearKey, SpearMotion and Item serve as data columns.
Q_DECLARE_METATYPE(SpearKey)
Q_DECLARE_METATYPE(SpearMotion)
Q_DECLARE_METATYPE(Item)

namespace {

// A spear owned, the competition started with fish 1..4 placed from neutral draws, and every fish
// then moved far out of the spear's way unless a test puts it somewhere.
struct Spear
{
    // The constructor sets the head and pushes eight 0.5 draws, which start consumes when placing
    // fish 1 to 4. It then moves all six fish, including the two that start leaves alone, far off
    // to the side.
    explicit Spear(Item head = Item::Kaksipiikki)
    {
        f.game->state.spearHead = head;
        f.rnd.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        QVERIFY(game().start());
        for (size_t i = 0; i < 6; ++i) {
            // A fish that swims to the right is put far to the left, and any other fish far to the
            // right, so that swimming carries it further from the spear.
            fish(int(i)).left = SpearGame::fish(int(i)).toRight ? -30000 : 40000;
            fish(int(i)).top = 1500;
        }
    }
    // Each call wraps the same game state in a new SpearGame, so anything one call changes is seen
    // by the next.
    SpearGame game() { return SpearGame(*f.game); }
    SpearState &sp() { return f.game->state.spear; }
    SpearFish &fish(int i) { return sp().fish[size_t(i)]; }
    // Draws that move nothing up or down and add no dash at level 0.
    void neutral(int n) { for (int i = 0; i < n; ++i) f.rnd.push({0.5}); }
    // Pushes 12 neutral draws per tick plus 24 more before running the ticks. Any draws left over
    // stay queued, which is why tests that need exact draws clear the queue first.
    void ticks(int n)
    {
        neutral(12 * n + 24);
        for (int i = 0; i < n; ++i)
            game().spearTick();
    }
    // Runs the clock out; the ten opponents draw `opponents`.
    void endWith(double grams, double opponents)
    {
        sp().kilo = grams;
        sp().aika = 1;
        for (int i = 0; i < 10; ++i)
            f.rnd.push({opponents});
        game().clockTick();
    }
    GameFixture f;
};

} // namespace

class TestSpear : public QObject
{
    Q_OBJECT

private slots:
    // Without a spear head, start refuses with a message. The hub and its tables stay shown, no
    // fish is moved and no draw is taken.
    void withoutSpearNothingStarts()
    {
        GameFixture f;
        GameState &s = f.game->state;
        s.hubVisible = true;
        s.shown(HubPanel::Tables) = true;
        const GameState before = s;
        QVERIFY(!SpearGame(*f.game).start());
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Sinulla ei ole atrainta!!")});
        QVERIFY(s.hubVisible);
        QVERIFY(s.shown(HubPanel::Tables));
        QVERIFY(!s.spearVisible);
        QCOMPARE(s.spear.fish[0].left, before.spear.fish[0].left);
        QCOMPARE(f.rnd.drawn, 0);
    }

    // The head's left edge follows the shaft's left edge of 2000, less 15, 40 or 100 depending on
    // the number of blades.
    void startPlacesSpearAndFish_data()
    {
        QTest::addColumn<Item>("head");
        QTest::addColumn<int>("headLeft");
        QTest::newRow("one blade") << Item::Yksipiikki << 2000 - 15;
        QTest::newRow("two blades") << Item::Kaksipiikki << 2000 - 40;
        QTest::newRow("three blades") << Item::Kolmipiikki << 2000 - 100;
    }
    // start resets what the last competition left behind: shaft top -2600, head top 720, motion
    // Up, catch cleared, aika 60 and the timers stopped. tnt takes its value from tntTag.
    void startPlacesSpearAndFish()
    {
        QFETCH(Item, head);
        QFETCH(int, headLeft);
        GameFixture f;
        GameState &s = f.game->state;
        s.spearHead = head;
        s.hubVisible = true;
        s.shown(HubPanel::Records) = true;
        s.shown(HubPanel::Tables) = true;
        s.shown(HubPanel::Shop) = true;
        s.tntTag = 3;
        // What the last competition left behind.
        SpearState &sp = s.spear;
        sp.shaftLeft = 2000;
        sp.shaftTop = -500;
        sp.motion = SpearMotion::Down;
        sp.kilo = 1.5;
        sp.saalis << SpearGame::catchLine(QStringLiteral("Ahven"), 100);
        sp.aika = 200;
        sp.fish[4] = {1234, 2345, FishState::Stunned};
        sp.fish[5] = {4321, 1111, FishState::OnSpear};

        // fish 1 left, top; fish 3 left, top; fish 2 left; fish 4 left; fish 2 top; fish 4 top
        f.rnd.push({0.0, 0.0, 0.99999, 0.99999, 0.0, 0.99999, 0.5, 0.25});
        QVERIFY(SpearGame(*f.game).start());

        // Records and Tables are hidden along with the hub, while the Shop panel keeps its shown
        // flag.
        QVERIFY(!s.hubVisible);
        QVERIFY(!s.shown(HubPanel::Records));
        QVERIFY(!s.shown(HubPanel::Tables));
        QVERIFY(s.shown(HubPanel::Shop));
        QVERIFY(s.spearVisible);
        QCOMPARE(sp.shaftTop, -2600);
        QCOMPARE(sp.shaftLeft, 2000);
        QCOMPARE(sp.headTop, 720);
        QCOMPARE(sp.headLeft, headLeft);
        QCOMPARE(sp.motion, SpearMotion::Up);
        QCOMPARE(sp.kilo, 0.0);
        QVERIFY(sp.saalis.isEmpty());
        QCOMPARE(sp.aika, 60);
        QVERIFY(!sp.timersRunning);
        QVERIFY(sp.tntVisible);
        QCOMPARE(sp.tnt, 3);

        // The expected values fit a top of 650 + whole(r × 2200), so 0.5 gives 1750 and 0.99999
        // gives 2849. They also fit lefts of 1 - whole(r × 6000) for fish 1 and 3, and 7306 +
        // whole(r × 6000) for fish 2 and 4.
        QCOMPARE(sp.fish[0].left, 1);
        QCOMPARE(sp.fish[0].top, 650);
        QCOMPARE(sp.fish[2].left, 1 - 5999);
        QCOMPARE(sp.fish[2].top, 2199 + 650);
        QCOMPARE(sp.fish[1].left, 7305 + 1);
        QCOMPARE(sp.fish[3].left, 7305 + 5999 + 1);
        QCOMPARE(sp.fish[1].top, 1100 + 650);
        QCOMPARE(sp.fish[3].top, 550 + 650);
        for (int i : {0, 1, 2, 3})
            QCOMPARE(sp.fish[size_t(i)].state, FishState::Swimming);
        // Fish 5 and 6 are where the last competition left them.
        QCOMPARE(sp.fish[4].left, 1234);
        QCOMPARE(sp.fish[4].state, FishState::Stunned);
        QCOMPARE(sp.fish[5].top, 1111);
        QCOMPARE(sp.fish[5].state, FishState::OnSpear);
    }

    // A kisa2 of 11 or more turns the fourth fish, at index 3, into salmon, and 10 leaves it a
    // roach.
    void salmonFromTheFirstLongSeriesOn_data()
    {
        QTest::addColumn<int>("kisa2");
        QTest::addColumn<bool>("salmon");
        QTest::newRow("10 left") << 10 << false;
        QTest::newRow("11 left") << 11 << true;
        QTest::newRow("12 left") << 12 << true;
    }
    void salmonFromTheFirstLongSeriesOn()
    {
        QFETCH(int, kisa2);
        QFETCH(bool, salmon);
        GameFixture f;
        f.game->state.spearHead = Item::Yksipiikki;
        f.game->state.kisa2 = kisa2;
        f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(SpearGame(*f.game).start());
        QCOMPARE(f.game->state.spear.salmon, salmon);
        QCOMPARE(QString::fromUtf8(SpearGame(*f.game).current(3).species),
                 salmon ? QStringLiteral("Lohi") : QStringLiteral("Särki"));
        // Never set back in the running program.
        f.game->state.kisa2 = 3;
        f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0});
        // A restart with kisa2 at 3 keeps the salmon flag as it was.
        QVERIFY(SpearGame(*f.game).start());
        QCOMPARE(f.game->state.spear.salmon, salmon);
    }

    // The fixture started with tntTag 0, so the button is hidden. A restart with one stick shows
    // it.
    void dynamiteButtonFollowsTheHubsSticks()
    {
        Spear t;
        QVERIFY(!t.sp().tntVisible);
        t.f.game->state.tntTag = 1;
        t.f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(t.game().start());
        QVERIFY(t.sp().tntVisible);
        QCOMPARE(t.game().dynamiteTooltip().finnish(), QStringLiteral("T.N.T:tä jäljellä :1"));
        // Dropping a stick takes it both from the competition's tnt and from the hub's tntTag,
        // hides the button and shows the charge with chargeTag 10.
        t.game().dynamiteClick();
        QVERIFY(!t.sp().tntVisible);
        QCOMPARE(t.sp().tnt, 0);
        QCOMPARE(t.f.game->state.tntTag, 0);
        QVERIFY(t.sp().chargeVisible);
        QCOMPARE(t.sp().chargeTag, 10);
        // The button is gone; nothing more to drop.
        t.game().dynamiteClick();
        QCOMPARE(t.f.game->state.tntTag, 0);
    }

    // Each speed setting maps to an animation period and a clock period in ms. From 0 to 4 both
    // shrink: 100/1100 down to 1/700.
    void clickRunsTimersAtTheSpeedSetting_data()
    {
        QTest::addColumn<int>("hidas");
        QTest::addColumn<int>("animation");
        QTest::addColumn<int>("clock");
        QTest::newRow("0") << 0 << 100 << 1100;
        QTest::newRow("1") << 1 << 50 << 1050;
        QTest::newRow("2") << 2 << 20 << 1000;
        QTest::newRow("3") << 3 << 10 << 900;
        QTest::newRow("4") << 4 << 1 << 700;
    }
    // The first click on the playfield starts the timers and sets both periods from hidas.
    void clickRunsTimersAtTheSpeedSetting()
    {
        QFETCH(int, hidas);
        QFETCH(int, animation);
        QFETCH(int, clock);
        Spear t;
        t.f.game->state.hidas = hidas;
        QVERIFY(!t.sp().timersRunning);
        t.game().playfieldClick();
        QVERIFY(t.sp().timersRunning);
        QCOMPARE(t.sp().animationMs, animation);
        QCOMPARE(t.sp().clockMs, clock);
    }

    // Until the first click, spearTick and clockTick do nothing: aika stays at 60 and the sixth
    // fish stays where the fixture put it.
    void nothingMovesBeforeTheClick()
    {
        Spear t;
        QVERIFY(t.game().waitingForStart());
        const int left = t.fish(5).left;
        t.game().spearTick();
        t.game().clockTick();
        QCOMPARE(t.sp().aika, 60);
        QCOMPARE(t.fish(5).left, left);
        QVERIFY(!t.sp().resultsVisible);
        t.game().playfieldClick();
        QVERIFY(!t.game().waitingForStart());
    }

    // Quitting before the click ends the competition at once. While it is running, quitting sets
    // aika to 1 and the results wait for the next clockTick.
    void lopetaEnds_data()
    {
        QTest::addColumn<bool>("clicked");
        QTest::newRow("before the click: at once") << false;
        QTest::newRow("running: at the next tick") << true;
    }
    // With nothing caught, the prize is 0 and the money stays at 100. The ten pushed draws are
    // exactly the opponents' weights, so the queue ends up empty.
    void lopetaEnds()
    {
        QFETCH(bool, clicked);
        Spear t;
        GameState &s = t.f.game->state;
        s.raha = 100;
        if (clicked)
            t.game().playfieldClick();
        for (int i = 0; i < 10; ++i)
            t.f.rnd.push({0.5});
        t.game().quit();
        if (clicked) {
            QVERIFY(!t.sp().resultsVisible);
            QCOMPARE(t.sp().aika, 1);
            t.game().clockTick();
        }
        QVERIFY(t.sp().resultsVisible);
        QVERIFY(t.sp().over);
        QVERIFY(!t.sp().timersRunning);
        QVERIFY(!t.game().waitingForStart());
        QCOMPARE(t.sp().list2.size(), 11);
        // The player's line leads the list of 11, one for the player and ten for the opponents,
        // here under the fixture's default name.
        QCOMPARE(t.sp().list2.first().finnish(), QStringLiteral("0kg - Kuhamo"));
        QVERIFY(t.f.dialogs.messages.first().startsWith(QStringLiteral("Kisan voittosumma : ")));
        QCOMPARE(s.raha, 100.0);
        QCOMPARE(t.f.rnd.queue.size(), size_t(0));
        // Over means over: no second scoring, and a click no longer starts the clock.
        const QStringList messages = t.f.dialogs.messages;
        // Once over, quit, clockTick and playfieldClick add no message and do not restart the
        // timers.
        t.game().quit();
        t.game().clockTick();
        t.game().playfieldClick();
        QVERIFY(!t.sp().timersRunning);
        QCOMPARE(t.f.dialogs.messages, messages);

        // The next competition waits for its click again.
        t.game().closeResults();
        t.f.rnd.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        QVERIFY(t.game().start());
        QVERIFY(t.game().waitingForStart());
        QCOMPARE(t.sp().aika, 60);
    }

    // Left and right move the shaft 200 while it is Up. Left works from any left above 0, so 120
    // goes to -80 and 0 stays. Right works below 7305, so 7120 goes to 7320 and 7305 stays.
    void keys_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<SpearMotion>("motion");
        QTest::addColumn<SpearKey>("key");
        QTest::addColumn<int>("newLeft");
        QTest::addColumn<SpearMotion>("newMotion");
        QTest::addColumn<bool>("listStays");
        QTest::newRow("left") << 3120 << SpearMotion::Up << SpearKey::Left << 2920 << SpearMotion::Up << false;
        QTest::newRow("left just inside") << 120 << SpearMotion::Up << SpearKey::Left << -80 << SpearMotion::Up << false;
        QTest::newRow("left at the edge") << 0 << SpearMotion::Up << SpearKey::Left << 0 << SpearMotion::Up << false;
        QTest::newRow("right") << 3120 << SpearMotion::Up << SpearKey::Right << 3320 << SpearMotion::Up << false;
        QTest::newRow("right just inside") << 7120 << SpearMotion::Up << SpearKey::Right << 7320 << SpearMotion::Up << false;
        QTest::newRow("right at the edge") << 7305 << SpearMotion::Up << SpearKey::Right << 7305 << SpearMotion::Up << false;
        // While the spear is in Thrust or Down, sideways keys do nothing.
        QTest::newRow("left while thrust") << 3120 << SpearMotion::Thrust << SpearKey::Left << 3120 << SpearMotion::Thrust << false;
        QTest::newRow("right while down") << 3120 << SpearMotion::Down << SpearKey::Right << 3120 << SpearMotion::Down << false;
        // Ctrl turns Up into Thrust and keeps the catch list visible. From Down or Thrust it pulls
        // back to Up, and the list is hidden.
        QTest::newRow("ctrl thrusts") << 3120 << SpearMotion::Up << SpearKey::Ctrl << 3120 << SpearMotion::Thrust << true;
        QTest::newRow("ctrl pulls back") << 3120 << SpearMotion::Down << SpearKey::Ctrl << 3120 << SpearMotion::Up << false;
        QTest::newRow("ctrl mid-thrust") << 3120 << SpearMotion::Thrust << SpearKey::Ctrl << 3120 << SpearMotion::Up << false;
        QTest::newRow("other key") << 3120 << SpearMotion::Up << SpearKey::Other << 3120 << SpearMotion::Up << false;
    }
    // The head is placed 40 left of the shaft so that the test can check the head follows every
    // sideways move.
    void keys()
    {
        QFETCH(int, left);
        QFETCH(SpearMotion, motion);
        QFETCH(SpearKey, key);
        QFETCH(int, newLeft);
        QFETCH(SpearMotion, newMotion);
        QFETCH(bool, listStays);
        Spear t;
        t.sp().shaftLeft = left;
        t.sp().headLeft = left - 40;
        t.sp().motion = motion;
        t.sp().saalisVisible = true;
        t.game().key(key);
        QCOMPARE(t.sp().shaftLeft, newLeft);
        QCOMPARE(t.sp().headLeft, newLeft - 40);
        QCOMPARE(t.sp().motion, newMotion);
        QCOMPARE(t.sp().saalisVisible, listStays);
    }

    // At rest each tick raises the shaft one step of 300, from -2600 to -2900, and the head with
    // it, from 720 to 420. It goes no higher.
    void thrustAndPullBack()
    {
        Spear t;
        t.game().playfieldClick();
        // At rest the spear rises one step above where it starts.
        t.ticks(3);
        QCOMPARE(t.sp().shaftTop, -2900);
        QCOMPARE(t.sp().headTop, 420);

        t.game().key(SpearKey::Ctrl);
        struct Step { int top; SpearMotion motion; };
        // A thrust moves 300 per tick. Three ticks are in Thrust, the rest are in Down, and the
        // shaft stops at -500.
        const Step down[] = {
            {-2600, SpearMotion::Thrust}, {-2300, SpearMotion::Thrust}, {-2000, SpearMotion::Thrust},
            {-1700, SpearMotion::Down}, {-1400, SpearMotion::Down}, {-1100, SpearMotion::Down},
            {-800, SpearMotion::Down}, {-500, SpearMotion::Down}, {-500, SpearMotion::Down},
        };
        for (const Step &step : down) {
            t.ticks(1);
            QCOMPARE(t.sp().shaftTop, step.top);
            QCOMPARE(t.sp().motion, step.motion);
        }
        // The head stays 3320 below the shaft's top.
        QCOMPARE(t.sp().headTop, -500 + 3320);
        // Down at the bottom it stays, and cannot move sideways.
        t.game().key(SpearKey::Left);
        QCOMPARE(t.sp().shaftLeft, 3120);

        // Pulling back from -500 takes 7 ticks to reach -2600, since 2100 / 300 = 7. One more tick
        // reaches the rest height of -2900, which then holds.
        t.game().key(SpearKey::Ctrl);
        t.ticks(7);
        QCOMPARE(t.sp().shaftTop, -2600);
        t.ticks(1);
        QCOMPARE(t.sp().shaftTop, -2900);
        t.ticks(1);
        QCOMPARE(t.sp().shaftTop, -2900);
        QCOMPARE(t.sp().headTop, 420);
    }

    // A hit needs the fish's left below the head's left plus half the head's width. For the
    // two-blade head, 1000 + 225 / 2 = 1112 misses and 1111 hits. Vertically, 157, half of 315,
    // still hits and 158 misses.
    void hitTestUsesTheHeadsSize_data()
    {
        QTest::addColumn<Item>("head");
        QTest::addColumn<int>("fishLeft");
        QTest::addColumn<int>("fishTop");
        QTest::addColumn<bool>("hit");
        // Two-blade head 225 × 315 at (1000, 1000); fish 6 is 435 × 240.
        QTest::newRow("under the head") << Item::Kaksipiikki << 900 << 1000 << true;
        QTest::newRow("too far right") << Item::Kaksipiikki << 1000 + 225 / 2 << 1000 << false;
        QTest::newRow("just right enough") << Item::Kaksipiikki << 1000 + 112 - 1 << 1000 << true;
        QTest::newRow("tail too far left") << Item::Kaksipiikki << 1000 + 67 - 435 << 1000 << false;
        QTest::newRow("tail just reaches") << Item::Kaksipiikki << 1000 + 68 - 435 << 1000 << true;
        QTest::newRow("below half a head") << Item::Kaksipiikki << 900 << 1000 + 157 << true;
        QTest::newRow("half a head below") << Item::Kaksipiikki << 900 << 1000 + 158 << false;
        // A fish 240 high placed at 1000 - 240 has its bottom edge at the head's top, so there is
        // no overlap.
        QTest::newRow("above the head") << Item::Kaksipiikki << 900 << 1000 - 240 << false;
        // The three-blade head is wider: it reaches further to the right.
        QTest::newRow("wide head reaches") << Item::Kolmipiikki << 1000 + 156 << 1000 << true;
        QTest::newRow("narrow head does not") << Item::Yksipiikki << 1000 + 156 << 1000 << false;
    }
    void hitTestUsesTheHeadsSize()
    {
        QFETCH(Item, head);
        QFETCH(int, fishLeft);
        QFETCH(int, fishTop);
        QFETCH(bool, hit);
        Spear t(head);
        t.sp().headLeft = 1000;
        t.sp().headTop = 1000;
        t.fish(5).left = fishLeft;
        t.fish(5).top = fishTop;
        // While the spear is Up nothing touches; touches only reports a hit once the motion is
        // Down.
        QVERIFY(!t.game().touches(5));
        t.sp().motion = SpearMotion::Down;
        QCOMPARE(t.game().touches(5), hit);
    }

    // Both visible fish under the thrust end up on the spear, and each adds one SpearHit to the
    // screen's cue.
    void aHitIsMarkedForTheScreensCueOncePerFish()
    {
        Spear t;
        t.game().playfieldClick();
        t.ticks(1);
        t.fish(0).left = 2500;
        t.fish(0).top = 1500;
        t.fish(2).left = 2500;
        t.fish(2).top = 1600;
        // The pike is not in the water of this series: touching it is no hit to tell of.
        t.fish(1).left = 2600;
        t.fish(1).top = 1700;
        t.game().key(SpearKey::Ctrl);
        t.ticks(9);
        QCOMPARE(t.fish(0).state, FishState::OnSpear);
        QCOMPARE(t.fish(2).state, FishState::OnSpear);
        QCOMPARE(t.sp().cue.count, 2);
        QCOMPARE(t.sp().cue.last, Cue::SpearHit);
        // Held on the spear on later ticks, they are not hit again.
        t.ticks(3);
        QCOMPARE(t.sp().cue.count, 2);
    }

    // Two fish caught in one thrust are landed one per tick on the way up: the perch first, then
    // the bream on the next tick.
    void twoFishOnOneThrustComeUpOnSuccessiveTicks()
    {
        Spear t;
        t.game().playfieldClick();
        t.ticks(1); // at rest: head at (3080, 420)
        // A perch and a bream under the spear, already in swimming reach of the head.
        t.fish(0).left = 2500;
        t.fish(0).top = 1500;
        t.fish(2).left = 2500;
        t.fish(2).top = 1600;
        t.game().key(SpearKey::Ctrl);
        t.ticks(9);
        QCOMPARE(t.sp().shaftTop, -500);
        QCOMPARE(t.fish(0).state, FishState::OnSpear);
        QCOMPARE(t.fish(2).state, FishState::OnSpear);
        QCOMPARE(t.fish(5).state, FishState::Swimming);
        // On the spear they go down with it, no deeper than 2600.
        QVERIFY(t.fish(0).top >= 2600 && t.fish(0).top < 2900);

        t.game().key(SpearKey::Ctrl);
        // From here every draw is 0: the lightest fish, placed again at the nearest hidden place.
        t.f.rnd.queue.clear();
        int perchAt = 0, breamAt = 0;
        for (int tick = 1; tick <= 20 && !breamAt; ++tick) {
            t.f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            t.game().spearTick();
            if (!perchAt && t.sp().saalis.size() == 1)
                perchAt = tick;
            if (t.sp().saalis.size() == 2)
                breamAt = tick;
        }
        QVERIFY(perchAt > 0);
        QCOMPARE(breamAt, perchAt + 1);
        QCOMPARE(finnish(t.sp().saalis), (QStringList{QStringLiteral("Ahven - 50"), QStringLiteral("Lahna - 130")}));
        // At weight draw 0 the perch weighs 50 and the bream 130, so kilo is 180. kiloTag holds
        // the last catch's 130.
        QCOMPARE(t.sp().kilo, 180.0);
        QCOMPARE(t.sp().kiloTag, 130);
        QVERIFY(t.sp().saalisVisible);
        // A landed fish is put back into the water swimming, at left -5000.
        QCOMPARE(t.fish(0).state, FishState::Swimming);
        QCOMPARE(t.fish(0).left, -5000);
        // The clock's second hides the list.
        t.game().clockTick();
        QVERIFY(!t.sp().saalisVisible);
    }

    // The blast stuns fish whose left lies strictly above 1000 and at most about 6304 to 6400:
    // 1001 and 6304 are stunned, 1000, 800 and 6400 are not.
    void chargeStunsTheMiddleOnly_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("stunned");
        QTest::newRow("1500") << 1500 << true;
        QTest::newRow("1001") << 1001 << true;
        QTest::newRow("1000") << 1000 << false;
        QTest::newRow("800") << 800 << false;
        QTest::newRow("6304") << 6304 << true;
        QTest::newRow("6400") << 6400 << false;
    }
    // A fish already on the spear is stunned too, and no fish is moved by the blast.
    void chargeStunsTheMiddleOnly()
    {
        QFETCH(int, left);
        QFETCH(bool, stunned);
        Spear t;
        t.game().playfieldClick();
        t.fish(0).left = left;
        t.fish(2).left = left;
        t.fish(2).state = FishState::OnSpear;
        // The last tick of the blast.
        t.sp().chargeVisible = true;
        t.sp().exploding = true;
        t.sp().chargeTop = 2025;
        t.sp().chargeTag = 1;
        t.game().spearTick(); // a blast tick moves nothing and draws nothing
        // Eight draws means only the fixture's start; the blast tick itself drew nothing.
        QCOMPARE(t.f.rnd.drawn, 8);
        QVERIFY(!t.sp().chargeVisible);
        QVERIFY(!t.sp().exploding);
        QCOMPARE(t.sp().chargeTop, 0);
        QCOMPARE(t.fish(0).state, stunned ? FishState::Stunned : FishState::Swimming);
        QCOMPARE(t.fish(2).state, stunned ? FishState::Stunned : FishState::OnSpear);
        QCOMPARE(t.fish(0).left, left);
    }

    // tntTag is set after the fixture's start, so start runs again to pick up the two sticks. The
    // fish are moved away again because the restart placed them anew.
    void chargeFallsThenBlasts()
    {
        Spear t;
        t.f.game->state.tntTag = 2;
        t.f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(t.game().start());
        for (size_t i = 0; i < 6; ++i)
            t.fish(int(i)).left = SpearGame::fish(int(i)).toRight ? -30000 : 40000;
        t.game().playfieldClick();
        t.game().dynamiteClick();
        // The charge falls for 80 ticks and comes to rest at 2000 without exploding. The tick
        // after that sets it off, with chargeTag counting down from 10 to 9.
        t.ticks(80);
        QCOMPARE(t.sp().chargeTop, 2000);
        QVERIFY(!t.sp().exploding);
        t.ticks(1);
        QVERIFY(t.sp().exploding);
        QCOMPARE(t.sp().chargeTag, 9);
        // Another stick into the blast only makes it last longer.
        t.game().dynamiteClick();
        QCOMPARE(t.f.game->state.tntTag, 0);
        QVERIFY(!t.sp().tntVisible);
        // Nine ticks later the blast is still going at 2025, and the tick after that clears the
        // charge.
        t.ticks(9);
        QVERIFY(t.sp().exploding);
        QCOMPARE(t.sp().chargeTop, 2025);
        t.ticks(1);
        QVERIFY(!t.sp().chargeVisible);
    }

    // The screen runs its ticks outside the game's actions and so without the hub's watch: whatever
    // happens in the water (thrusts, catches, blasts, with the clock going on), a tick leaves what
    // the watch looks at as it was — the values the installation keeps, the trophies, the watch's
    // own state and the screen's visibility.
    void ticksLeaveWhatTheHubWatches()
    {
        Spear t(Item::Kolmipiikki);
        GameState &s = t.f.game->state;
        s.tntTag = 2;
        // SeededRnd fills the fake with 40000 draws, so 3000 ticks of free movement never hit an
        // unscripted draw.
        SeededRnd draws;
        for (int i = 0; i < 40000; ++i)
            t.f.rnd.queue.push_back(draws.next());
        QVERIFY(t.game().start());
        t.game().playfieldClick();
        const SpearKey keys[] = {SpearKey::Left, SpearKey::Ctrl, SpearKey::Right, SpearKey::Right, SpearKey::Ctrl};
        // Every 60 ticks the next key in the five-key cycle is pressed. Sticks are dropped at
        // ticks 700 and 1900, and the clock ticks every 500.
        for (int i = 0; i < 3000; ++i) {
            if (i % 60 == 0)
                t.game().key(keys[(i / 60) % 5]);
            if (i == 700 || i == 1900)
                t.game().dynamiteClick();
            if (i % 500 == 499)
                t.game().clockTick();
            // A snapshot of the kept values and the hub's watch is taken just before each tick and
            // compared just after it.
            const KeptState kept = Installation(*t.f.game).current();
            const HubWatch watch = s.hubWatch;
            t.game().spearTick();
            QVERIFY(Installation(*t.f.game).current() == kept);
            QCOMPARE(s.hubWatch, watch);
            QVERIFY(s.spearVisible);
        }
        // The competition was played: fish came up and both sticks blew.
        QVERIFY(t.sp().saalis.size() > 0);
        QCOMPARE(s.tntTag, 0);
    }

    // A stunned fish rises 10 per tick and does not swim: 600, then 590, then 550 after six ticks.
    void stunnedFishFloatUpAndCanBeSpeared()
    {
        Spear t;
        t.game().playfieldClick();
        t.fish(5) = {1500, 600, FishState::Stunned};
        t.ticks(1);
        QCOMPARE(t.fish(5).top, 590);
        QCOMPARE(t.fish(5).left, 1500); // stunned fish do not swim
        t.ticks(5);
        QCOMPARE(t.fish(5).top, 550);
        t.sp().headLeft = 1600;
        t.sp().headTop = 500;
        t.sp().motion = SpearMotion::Down;
        t.sp().shaftTop = -500;
        // With the head placed over the floating fish and the spear Down, the stunned fish is
        // taken onto the spear.
        t.ticks(1);
        QCOMPARE(t.fish(5).state, FishState::OnSpear);
    }

    // A fish whose top is below 300 is caught without any hit: 299 is caught and 300 is not.
    void fishAtTheSurfaceIsCaughtWithoutAHit_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("caught");
        QTest::newRow("299") << 299 << true;
        QTest::newRow("300") << 300 << false;
    }
    void fishAtTheSurfaceIsCaughtWithoutAHit()
    {
        QFETCH(int, top);
        QFETCH(bool, caught);
        Spear t;
        t.game().playfieldClick();
        t.fish(0).left = 4000;
        t.fish(0).top = top;
        t.f.rnd.push({0.5, 0.5, 0.5});
        t.ticks(1);
        QCOMPARE(t.sp().saalis.size(), caught ? 1 : 0);
        if (caught) {
            // A weight draw of 0.5 gives this perch 250.
            QCOMPARE(t.sp().saalis.first().finnish(), QStringLiteral("Ahven - 250"));
            // No fish moves in a tick with a catch.
            QCOMPARE(t.fish(5).left, 40000);
        } else {
            QCOMPARE(t.fish(0).left, 4111);
        }
    }

    // A fish that swims from 329 up to 299 is not caught in the same tick, only on the next one.
    void drifterReachesTheSurfaceBySwimming()
    {
        Spear t;
        t.game().playfieldClick();
        t.fish(0).left = 4000;
        t.fish(0).top = 329;
        t.f.rnd.push({0.5, 0.0}); // no dash, 30 up
        t.ticks(1);
        QCOMPARE(t.fish(0).top, 299);
        QVERIFY(t.sp().saalis.isEmpty());
        t.ticks(1);
        QCOMPARE(t.sp().saalis.size(), 1);
    }

    // Fish 1, the pike, is not shown in this series, so at the surface it is not caught. Instead
    // it is put back down at top 2000.
    void hiddenPikeIsNotCaught()
    {
        Spear t;
        t.game().playfieldClick();
        QVERIFY(!t.game().shown(1));
        t.fish(1).left = 3000;
        t.fish(1).top = 100;
        t.ticks(1);
        QVERIFY(t.sp().saalis.isEmpty());
        QCOMPARE(t.fish(1).top, 2000);
        // Once its promotion has shown it, it counts.
        t.f.game->state.competition.spearPike = true;
        t.fish(1).top = 100;
        t.f.rnd.queue.clear();
        t.f.rnd.push({0.5, 0.5, 0.0});
        t.ticks(1);
        QCOMPARE(finnish(t.sp().saalis), QStringList{QStringLiteral("Hauki - 180")});
    }

    // At level 3 a swimming fish that leaves the water on either side is placed again out of
    // sight. Going out on the right puts it at -5000, and falling below 0 puts it at 7305 + 5000.
    // Both tops become 700 at draw 0.
    void swimmingFishWrapOutOfSight()
    {
        Spear t;
        t.f.game->state.sarja2Tier = Ladders::spearTier(QStringLiteral("Suomenmestaruus")); // level 3
        t.game().playfieldClick();
        t.fish(0).left = 7200;
        t.fish(3).left = 100;
        t.fish(3).top = 1000;
        // fish 1: dash whole(60 × 0.5) = 30, top; out at 7341: placed again
        t.f.rnd.push({0.5, 0.5, 0.0, 0.0});
        // fish 2 (hidden) swims too; fish 3; fish 4: dash 30, top 0.99 → +29
        t.f.rnd.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.99, 0.0, 0.0});
        t.ticks(1);
        QCOMPARE(t.fish(0).left, -5000);
        QCOMPARE(t.fish(0).top, 700);
        QCOMPARE(t.fish(3).left, 7305 + 5000); // fell below 0 at -59
        QCOMPARE(t.fish(3).top, 700);
    }

    void weightsPerFish_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("kisa2");
        QTest::addColumn<int>("fish");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("line");
        // Weights span from the lightest, at r = 0, to the heaviest, at r = 0.99999. Salmon goes
        // from 200 to 200 + whole(0.99999 × 1000) = 1199, and roach from 10 to 10 + 249 = 259.
        QTest::newRow("salmon lightest") << "European Atrain Cup" << 12 << 3 << 0.0 << "Lohi - 200";
        QTest::newRow("salmon heaviest") << "European Atrain Cup" << 12 << 3 << 0.99999 << "Lohi - 1199";
        QTest::newRow("roach lightest") << "Paikallinen Sarja" << 6 << 3 << 0.0 << "Särki - 10";
        QTest::newRow("roach heaviest") << "Paikallinen Sarja" << 6 << 3 << 0.99999 << "Särki - 259";
        QTest::newRow("perch heaviest") << "Paikallinen Sarja" << 6 << 0 << 0.99999 << "Ahven - 449";
        QTest::newRow("pike heaviest") << "Suomenmestaruus" << 8 << 1 << 0.99999 << "Hauki - 1079";
        QTest::newRow("bream lightest") << "Paikallinen Sarja" << 6 << 2 << 0.0 << "Lahna - 130";
        QTest::newRow("trout heaviest") << "Scandinavian Atraintournament" << 10 << 4 << 0.99999 << "Taimen - 949";
        QTest::newRow("whitefish lightest") << "Paikallinen Sarja" << 6 << 5 << 0.0 << "Siika - 70";
    }
    // Only the chosen fish sits at top 200, above the 300 catch line, with every other fish at
    // 1500. Both hidden fish are enabled so that any of the six can count, and the third pushed
    // draw is the weight.
    void weightsPerFish()
    {
        QFETCH(QString, series);
        QFETCH(int, kisa2);
        QFETCH(int, fish);
        QFETCH(double, r);
        QFETCH(QString, line);
        GameFixture f;
        GameState &s = f.game->state;
        s.spearHead = Item::Yksipiikki;
        s.sarja2Tier = Ladders::spearTier(series);
        s.kisa2 = kisa2;
        f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(SpearGame(*f.game).start());
        s.competition.spearPike = s.competition.spearTrout = true;
        for (SpearFish &each : s.spear.fish)
            each.top = 1500;
        s.spear.fish[size_t(fish)].top = 200;
        SpearGame(*f.game).playfieldClick();
        f.rnd.push({0.5, 0.5, r});
        SpearGame(*f.game).spearTick();
        QCOMPARE(finnish(s.spear.saalis), QStringList{line});
    }

    // The prize is 3 mk per kg with the fraction dropped: 1204 g gives 3.612 and so 3. 7500 g wins
    // the 50 mk bonus, because the best opponent draws 6 kg at 0.5. 6000 g ties and does not win.
    void endPaysThePrize_data()
    {
        QTest::addColumn<double>("grams");
        QTest::addColumn<double>("opponents");
        QTest::addColumn<double>("record");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<double>("raha");
        QTest::addColumn<double>("newRecord");
        const QString win = QStringLiteral("Sait suurimman kalasaaliin, Voitit kisan!! 50 mk");
        const QString rec = QStringLiteral("Rikoit kilomäärä ennätyksen atraimella!!");
        // Opponents at 0.5 draw 6 kg at the top, 2 kg at the bottom (level 0).
        QTest::newRow("1204 g: 3,612 mk, 3 paid") << 1204.0 << 0.5 << 5.0 << QStringList{"Kisan voittosumma : 3 Mk"} << 503.0 << 5.0;
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << QStringList{"Kisan voittosumma : 0 Mk"} << 500.0 << 0.0;
        QTest::newRow("win and record") << 7500.0 << 0.5 << 7.0
                                        << QStringList{"Kisan voittosumma : 22 Mk", win, rec} << 572.0 << 7.5;
        // A record needs more than the old value: 5.0 beats 4.999, while 1.204 against 1.204 keeps
        // the old record with no record message.
        QTest::newRow("record, no win") << 5000.0 << 0.5 << 4.999
                                        << QStringList{"Kisan voittosumma : 15 Mk", rec} << 515.0 << 5.0;
        QTest::newRow("equal to the record") << 1204.0 << 0.0 << 1.204
                                             << QStringList{"Kisan voittosumma : 3 Mk", win} << 553.0 << 1.204;
        QTest::newRow("tie with the best") << 6000.0 << 0.5 << 9.0
                                           << QStringList{"Kisan voittosumma : 18 Mk"} << 518.0 << 9.0;
        QTest::newRow("2237 g: 6,711 mk, 6 paid") << 2237.0 << 0.5 << 9.0
                                                  << QStringList{"Kisan voittosumma : 6 Mk"} << 506.0 << 9.0;
    }
    void endPaysThePrize()
    {
        QFETCH(double, grams);
        QFETCH(double, opponents);
        QFETCH(double, record);
        QFETCH(QStringList, messages);
        QFETCH(double, raha);
        QFETCH(double, newRecord);
        Spear t;
        GameState &s = t.f.game->state;
        s.records.atraimella = record;
        s.nimi = QStringLiteral("Eero");
        t.game().playfieldClick();
        t.sp().saalisVisible = true;
        t.sp().saalis << SpearGame::catchLine(QStringLiteral("Ahven"), 100);
        t.endWith(grams, opponents);
        QCOMPARE(t.f.dialogs.messages, messages);
        QCOMPARE(s.raha, raha);
        QCOMPARE(s.records.atraimella, newRecord);
        // The record holder's name is written only when the record is beaten; otherwise it reads
        // "Ei ennätystä".
        QCOMPARE(s.records.atraimellan, newRecord > record ? QStringLiteral("Eero") : QStringLiteral("Ei ennätystä"));
        QVERIFY(!t.sp().timersRunning);
        QVERIFY(t.sp().resultsVisible);
        // After the end, aika reads 200, the catch list is emptied and hidden, and kilo is turned
        // from grams into kilograms.
        QCOMPARE(t.sp().aika, 200);
        QVERIFY(t.sp().saalis.isEmpty());
        QVERIFY(!t.sp().saalisVisible);
        QCOMPARE(t.sp().kilo, grams / 1000);
    }

    // The player's line shows kilo in kilograms with a decimal comma. The ten following draws give
    // the opponents at level 3, for example 0.5 → 7.5 kg and 0.999 → 6.993 kg.
    void resultsListAndSeason()
    {
        Spear t;
        GameState &s = t.f.game->state;
        s.nimi = QStringLiteral("Eero");
        s.sarja2Tier = Ladders::spearTier(QStringLiteral("Suomenmestaruus")); // level 3
        s.d0Tag = 2.75;
        s.dTag.fill(1.5);
        t.game().playfieldClick();
        t.sp().kilo = 2345;
        t.sp().aika = 1;
        t.f.rnd.push({0.5, 0.25, 0, 0, 0, 0, 0, 0, 0.1, 0.999});
        t.game().clockTick();
        QCOMPARE(s.spear.list2.size(), 11);
        QCOMPARE(s.spear.list2[0].finnish(), QStringLiteral("2,345kg - Eero"));
        QCOMPARE(s.spear.list2[1].finnish(), QStringLiteral("7,5kg - ") + s.d[0]);
        QCOMPARE(s.spear.list2[2].finnish(), QStringLiteral("3,5kg - ") + s.d[1]);
        QCOMPARE(s.spear.list2[3].finnish(), QStringLiteral("0kg - ") + s.d[2]);
        QCOMPARE(s.spear.list2[9].finnish(), QStringLiteral("0,7kg - ") + s.d[8]);
        QCOMPARE(s.spear.list2[10].finnish(), QStringLiteral("6,993kg - ") + s.d[9]);
        // Season totals keep the new grams and drop the old fractions.
        QCOMPARE(s.d0Tag, 2 + 2.345);
        QCOMPARE(s.dTag[0], 1 + 7.5);
        QCOMPARE(s.dTag[2], 1.0);
    }

    // After the end a click does not restart the timers, and a clock tick leaves aika at 200.
    // Closing the results and starting again makes the click work as usual.
    void clickAfterTheEndDoesNotStartAgain()
    {
        Spear t;
        t.game().playfieldClick();
        t.endWith(1000, 0.5);
        QVERIFY(!t.sp().timersRunning);
        t.game().playfieldClick();
        QVERIFY(!t.sp().timersRunning);
        t.game().clockTick();
        QCOMPARE(t.sp().aika, 200);
        // The next competition starts as usual.
        t.game().closeResults();
        t.f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(t.game().start());
        t.game().playfieldClick();
        QVERIFY(t.sp().timersRunning);
    }

    // Closing counts one competition off kisa2 and returns to the hub. It sets the hub's watch to
    // CloseSpear and saves Enkat.dat, with no message.
    void closeReturnsToTheHub()
    {
        Spear t;
        GameState &s = t.f.game->state;
        t.game().playfieldClick();
        t.endWith(1000, 0.5);
        t.f.dialogs.messages.clear();
        t.game().closeResults();
        QVERIFY(!t.sp().resultsVisible);
        QCOMPARE(s.kisa2, 5);
        QVERIFY(s.hubVisible);
        QCOMPARE(s.hubWatch, HubWatch::CloseSpear);
        QVERIFY(s.spearVisible); // the hub's watch hides it
        QVERIFY(t.f.dialogs.messages.isEmpty());
        QVERIFY(QFile::exists(t.f.path(QStringLiteral("Enkat.dat"))));
    }

    // Closing the results with kisa2 at 1 ends the series. With d0Tag at 40 this is a promotion to
    // Suomenmestaruus, which pays the 100 mk bonus and sets kisa2 to 8.
    void promotionBringsThePike()
    {
        Spear t;
        GameState &s = t.f.game->state;
        s.kisa2 = 1;
        s.d0Tag = 40;
        t.game().playfieldClick();
        t.endWith(1000, 0.5);
        t.f.dialogs.messages.clear();
        QVERIFY(!t.game().shown(1));
        t.game().closeResults();
        QCOMPARE(t.f.dialogs.messages,
                 QStringList{QStringLiteral("Onneksi olkoon sarjanousun kunniaksi.Bonuspalkinto:100 mk")});
        QCOMPARE(Ladders::spearName(s.sarja2Tier), QStringLiteral("Suomenmestaruus"));
        QCOMPARE(s.kisa2, 8);
        // The promotion shows the pike, fish 1, but not the trout, fish 4.
        QVERIFY(t.game().shown(1));
        QVERIFY(!t.game().shown(4));
        // From now on the pike at the surface is a catch.
        t.f.rnd.push({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(t.game().start());
        t.game().playfieldClick();
        t.f.game->state.spear.fish[1].top = 100;
        t.f.rnd.queue.clear();
        t.f.rnd.push({0, 0, 0});
        t.game().spearTick();
        QCOMPARE(finnish(s.spear.saalis), QStringList{QStringLiteral("Hauki - 180")});
    }

    // Ending the series with no promotion shows the message, sets kisa2 back to 6 and clears
    // d0Tag.
    void closingTheSixthRunsTheSeriesEnd()
    {
        Spear t;
        GameState &s = t.f.game->state;
        s.kisa2 = 1;
        t.game().playfieldClick();
        t.endWith(1000, 0.5);
        t.f.dialogs.messages.clear();
        t.game().closeResults();
        QCOMPARE(t.f.dialogs.messages, QStringList{QStringLiteral("Et noussut divisioonassasi...")});
        QCOMPARE(s.kisa2, 6);
        QCOMPARE(s.d0Tag, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestSpear)
#include "tst_spear.moc"
