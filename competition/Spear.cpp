/*
 * Runs the spear competition screen over game.state.spear. start() sets up the shaft, head,
 * dynamite and the first fish; the view's timers then call spearTick() for movement and
 * clockTick() for the countdown, and end() scores the catch. A tick moves the shaft according to
 * the thrust state set by key(), drops and fires a dynamite charge, and lifts speared and stunned
 * fish. It then either weighs one fish that reached the surface, or swims the fish and spears
 * those the head touches. end() pays for the catch, draws the ten opponents through Series and
 * adds everyone to the season totals, and closeResults() counts the competition off and may end
 * the spear series.
 */
#include "competition/Spear.h"

#include "common/Numbers.h"
#include "common/Ports.h"
#include "competition/Series.h"
#include "core/Game.h"
#include "core/Speed.h"
#include "gear/Catalogue.h"
#include "hub/Records.h"

#include <algorithm>

const QString SpearGame::kTitle = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Atrain Kilpailu"));
const QString SpearGame::kNoSpear = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Sinulla ei ole atrainta!!"));
const QString SpearGame::kWin = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Sait suurimman kalasaaliin, Voitit kisan!! 50 mk"));
const QString SpearGame::kRecord = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Rikoit kilomäärä ennätyksen atraimella!!"));
const QString SpearGame::kResultsTitle = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Kisan Lopputulokset"));
const QString SpearGame::kStartPrompt = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Napsauta vettä aloittaaksesi"));

namespace {

// The fields follow Fish: species, width, height, whether it swims right, step per tick, and the
// gram range a catch is drawn from.
constexpr SpearGame::Fish kFish[6] = {
    {QT_TRANSLATE_NOOP("Kuhamo", "Ahven"), 435, 195, true, 110, 50, 449},
    {QT_TRANSLATE_NOOP("Kuhamo", "Hauki"), 840, 210, false, 150, 180, 1079},
    {QT_TRANSLATE_NOOP("Kuhamo", "Lahna"), 375, 240, true, 120, 130, 679},
    {QT_TRANSLATE_NOOP("Kuhamo", "Särki"), 405, 180, false, 130, 10, 259},
    {QT_TRANSLATE_NOOP("Kuhamo", "Taimen"), 780, 210, true, 140, 150, 949},
    {QT_TRANSLATE_NOOP("Kuhamo", "Siika"), 435, 240, false, 100, 70, 519},
};
// The salmon shares width, height, direction and step with the fish at index 3. swim() and
// placeOutOfSight() read fish() rather than current(), so they move it the same way; only its
// weight range differs.
constexpr SpearGame::Fish kSalmon = {QT_TRANSLATE_NOOP("Kuhamo", "Lohi"), 405, 180, false, 130, 200, 1199};

// Head pictures by blades − 1: size, and how far left of the shaft the head starts.
struct Head
{
    int width, height, offset;
};
// Indexed by headPicture(). For example, picture 2 is 315 by 300 twips and starts 100 twips left
// of the shaft.
constexpr Head kHeads[3] = {{165, 300, 15}, {225, 315, 40}, {315, 300, 100}};


// Where the shaft rests, how deep a thrust goes, and where a thrust counts as down.
constexpr int kStep = 300;
constexpr int kDeepest = -700;  // a shaft top below this may still go down
constexpr int kRest = -2700;    // a shaft top above this still rises
constexpr int kDown = -2000;
// Shaft trace: start() puts the top at -2600, and one Up tick lifts it to -2900, where it rests
// because that is not above kRest. A thrust adds 300 a tick: -2600, -2300, -2000, then -1700, the
// first top past kDown, turns Thrust into Down. The shaft stops at -500, the first top that is not
// below kDeepest.
constexpr int kStartTop = -2600;
constexpr int kHeadStartTop = 720;
constexpr int kSideStep = 200;

constexpr int kSurface = 300;    // a fish above this has been brought up
constexpr int kStunnedTop = 550; // stunned fish float up to here
constexpr int kChargeFall = 25;
// With chargeTop at 0, it takes 81 falls of 25 to reach 2025, the first depth past kBlastDepth;
// the blast then uses up the rest of kBlastTicks.
constexpr int kBlastDepth = 2000;
constexpr int kBlastTicks = 10;
constexpr int kBlastMargin = 1000; // the blast reaches fish this far in from both edges

constexpr int kSeconds = 60;
constexpr int kResultsClock = 200;
// end() pays 3 per kilogram of catch.
constexpr double kMarkPerKg = 3;
constexpr double kWinBonus = 50;

// The order in which fish at the surface are taken: the first one wins the tick.
constexpr int kCatchOrder[6] = {0, 1, 2, 3, 4, 5};

} // namespace

const SpearGame::Fish &SpearGame::fish(int index)
{
    // An index outside 0..5 is clamped to the nearest fish instead of reading past the table.
    return kFish[std::clamp(index, 0, 5)];
}

const SpearGame::Fish &SpearGame::salmon()
{
    return kSalmon;
}

const SpearGame::Fish &SpearGame::current(int index) const
{
    // Only index 3 changes, and only once start() has set spear.salmon.
    return index == 3 && m_game.state.spear.salmon ? kSalmon : fish(index);
}

Say SpearGame::catchLine(const QString &species, double grams)
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "%1 - %2")).text(species).number(grams);
}

bool SpearGame::shown(int index) const
{
    // The pike is index 1 and the trout index 4; every other fish is shown.
    if (index == 1)
        return Series(m_game).pikeShown();
    if (index == 4)
        return Series(m_game).troutShown();
    return true;
}

int SpearGame::headPicture() const
{
    const Holder &head = m_game.state.spearHead;
    // -1 marks no spear: start() refuses to run then, and headSize(-1) gives an empty size.
    return head ? Catalogue::spearPicture(*head) : -1;
}

QSize SpearGame::headSize(int picture)
{
    if (picture < 0 || picture > 2)
        return {};
    return {kHeads[picture].width, kHeads[picture].height};
}

QSize SpearGame::headSize() const
{
    return headSize(headPicture());
}

QRect SpearGame::headRect() const
{
    const SpearState &sp = m_game.state.spear;
    return {QPoint(sp.headLeft, sp.headTop), headSize()};
}

QRect SpearGame::fishRect(int index) const
{
    const SpearFish &f = m_game.state.spear.fish[size_t(index)];
    const Fish &kind = current(index);
    return {f.left, f.top, kind.width, kind.height};
}

bool SpearGame::start()
{
    GameState &s = m_game.state;
    SpearState &sp = s.spear;
    const int picture = headPicture();
    // Checked before anything is touched, so a refused start leaves the state and panels as they
    // were.
    if (picture < 0) {
        m_game.dialogs().message(kNoSpear);
        return false;
    }
    s.shown(HubPanel::Records) = false;
    s.shown(HubPanel::Tables) = false;
    s.hubVisible = false;
    // The tackle box belongs to the screen that is up, and this one never uses it.
    s.tackleBoxVisible = false;

    sp.shaftTop = kStartTop;
    s.spearVisible = true;

    // kilo counts grams during play; end() converts it to kilograms.
    sp.kilo = 0;
    sp.kiloTag = 0;
    sp.saalis.clear();
    sp.aika = kSeconds;
    sp.motion = SpearMotion::Up;
    sp.headTop = kHeadStartTop;
    sp.over = false;
    sp.started = false;
    sp.resultsVisible = false;

    // The button follows the hub's sticks: a game opened with none leaves no button to click.
    sp.tntVisible = s.tntTag > 0;
    if (sp.tntVisible)
        sp.tnt = s.tntTag;

    // Aligns the head to the current shaftLeft, which start() does not reset, so the spear keeps
    // its last sideways position.
    sp.headLeft = sp.shaftLeft - kHeads[picture].offset;

    // The salmon appears when more than 10 competitions remain, as in the champion series of
    // Series::kChampionSeries.
    if (s.kisa2 > 10)
        sp.salmon = true;

    Rnd &rnd = m_game.rnd();
    // Fish 0 and 2 swim right, so they start at or left of the left edge. Fish 1 and 3 swim left,
    // so they start beyond kWidth.
    for (int i : {0, 2}) {
        SpearFish &f = sp.fish[size_t(i)];
        f.left = 1 - rnd.draw(6000, 0);
        f.top = rnd.draw(2200, 650);
        f.state = FishState::Swimming;
    }
    sp.fish[1].left = kWidth + rnd.draw(7000, 1);
    sp.fish[3].left = kWidth + rnd.draw(6000, 1);
    for (int i : {1, 3}) {
        sp.fish[size_t(i)].top = rnd.draw(2200, 650);
        sp.fish[size_t(i)].state = FishState::Swimming;
    }
    return true;
}

void SpearGame::playfieldClick()
{
    SpearState &sp = m_game.state.spear;
    // Once scored, the screen stays still: a click behind the results would score a second time.
    if (sp.over)
        return;
    const Speed::Intervals iv = Speed::intervals(m_game.state.hidas);
    sp.animationMs = iv.animationMs;
    sp.clockMs = iv.clockMs;
    sp.timersRunning = true;
    sp.started = true;
}

bool SpearGame::waitingForStart() const
{
    const SpearState &sp = m_game.state.spear;
    return !sp.started && !sp.over;
}

void SpearGame::key(SpearKey key)
{
    SpearState &sp = m_game.state.spear;
    switch (key) {
    case SpearKey::Left:
        if (sp.motion == SpearMotion::Up && sp.shaftLeft > 0) {
            sp.shaftLeft -= kSideStep;
            sp.headLeft -= kSideStep;
        }
        break;
    case SpearKey::Right:
        if (sp.motion == SpearMotion::Up && sp.shaftLeft < kWidth) {
            sp.shaftLeft += kSideStep;
            sp.headLeft += kSideStep;
        }
        break;
    case SpearKey::Ctrl:
        // Ctrl toggles the thrust. From Up it starts a thrust and returns before the catch list is
        // hidden; from Thrust or Down it brings the spear back up.
        if (sp.motion == SpearMotion::Up) {
            sp.motion = SpearMotion::Thrust;
            return;
        }
        sp.motion = SpearMotion::Up;
        break;
    case SpearKey::Other:
        break;
    }
    // Any other key, and Ctrl when it lifts the spear, hides the catch list.
    sp.saalisVisible = false;
}

void SpearGame::dynamiteClick()
{
    GameState &s = m_game.state;
    SpearState &sp = s.spear;
    if (!sp.tntVisible)
        return;
    // Both the screen's count and the hub's stock lose one stick.
    sp.tnt -= 1;
    s.tntTag -= 1;
    if (sp.tnt < 1)
        sp.tntVisible = false;
    sp.chargeVisible = true;
    // chargeTag counts the blast ticks; spearTick moves the charge only while it is above 0.
    sp.chargeTag = kBlastTicks;
}

Say SpearGame::dynamiteTooltip() const
{
    return Say(QT_TRANSLATE_NOOP("Kuhamo", "T.N.T:tä jäljellä :%1")).number(m_game.state.spear.tnt);
}

void SpearGame::catchListClick()
{
    m_game.state.spear.saalisVisible = false;
}

void SpearGame::quit()
{
    SpearState &sp = m_game.state.spear;
    if (sp.over)
        return;
    if (!sp.started) {
        end();
        return;
    }
    // Leaves one clock tick, so the next clockTick reaches 0 and calls end().
    sp.aika = 1;
}

bool SpearGame::touches(int index) const
{
    const SpearState &sp = m_game.state.spear;
    if (sp.motion == SpearMotion::Up)
        return false;
    const QSize head = headSize();
    const SpearFish &f = sp.fish[size_t(index)];
    const Fish &kind = current(index);
    // The head must lie within half its height above the fish's top and above its bottom, and
    // horizontally between half its width left of the fish and 0.3 of its width inside the fish's
    // right edge. With head picture 0 (165 by 300) and fish 0 (435 by 195) at left 1000, top 1000,
    // it touches when headTop is in (850, 1195) and headLeft is in (918, 1385.5).
    return sp.headTop > f.top - head.height() / 2.0
        && f.top + kind.height > sp.headTop
        && sp.headLeft > f.left - head.width() / 2
        && f.left + kind.width > sp.headLeft + 0.3 * head.width();
}

void SpearGame::placeOutOfSight(int index)
{
    SpearFish &f = m_game.state.spear.fish[size_t(index)];
    Rnd &rnd = m_game.rnd();
    // The fish goes 5000 twips plus a random draw beyond the edge it swims in from, so it takes a
    // while to come into view.
    if (fish(index).toRight)
        f.left = -rnd.draw(9000, 0) - 5000;
    else
        f.left = kWidth + rnd.draw(9000, 0) + 5000;
    f.top = rnd.draw(2100, 700);
    f.state = FishState::Swimming;
}

void SpearGame::swim(int index)
{
    SpearFish &f = m_game.state.spear.fish[size_t(index)];
    const Fish &kind = fish(index);
    Rnd &rnd = m_game.rnd();
    // Higher series, livelier fish.
    const int dash = rnd.draw(20 * Series(m_game).spearLevel(), 0);
    // With step 150 and a dash d, a left swimmer moves 149 + d twips left and a right swimmer 151
    // + d twips right. The top drifts by a draw over 60, less 30.
    f.left = kind.toRight ? f.left + kind.step + dash + 1 : f.left - kind.step - dash + 1;
    f.top = f.top + rnd.draw(60, 0) - 30;
    // Only the edge the fish swims toward is checked.
    if ((kind.toRight && f.left > kWidth) || (!kind.toRight && f.left < 0))
        placeOutOfSight(index);
}

void SpearGame::spearTick()
{
    SpearState &sp = m_game.state.spear;
    if (!sp.timersRunning)
        return;
    // Read before the motion may turn Down below, and true for both Thrust and Down.
    const bool thrust = sp.motion != SpearMotion::Up;

    if (thrust && sp.shaftTop < kDeepest) {
        sp.shaftTop += kStep;
        sp.headTop += kStep;
    }
    if (!thrust && sp.shaftTop > kRest) {
        sp.shaftTop -= kStep;
        sp.headTop -= kStep;
    }
    // During a thrust, speared fish sink with the shaft until their top reaches 2600 or more.
    for (SpearFish &f : sp.fish)
        if (f.state == FishState::OnSpear && thrust && f.top < 2600)
            f.top += kStep;
    if (sp.motion == SpearMotion::Thrust && sp.shaftTop > kDown)
        sp.motion = SpearMotion::Down;

    // The charge falls, then blasts for a few ticks.
    if (!sp.exploding && sp.chargeTag > 0)
        sp.chargeTop += kChargeFall;
    if (sp.chargeTag > 0 && sp.chargeTop > kBlastDepth) {
        sp.exploding = true;
        // From here chargeTag counts down one per tick; falling has stopped because exploding is
        // set.
        sp.chargeTag -= 1;
    }
    if (sp.exploding && sp.chargeTag < 1) {
        sp.chargeTag = 0;
        sp.exploding = false;
        sp.chargeTop = 0;
        sp.chargeVisible = false;
        // The stun comes as the blast ends. It reaches only fish whose left edge is between 1000
        // and 6305, at any depth.
        for (SpearFish &f : sp.fish)
            if (f.left > kBlastMargin && f.left < kWidth - kBlastMargin)
                f.state = FishState::Stunned;
        // The blast's last tick ends here: no fish swims, rises or is caught on it.
        return;
    }

    // Uses the motion after the Thrust-to-Down change above. Only Up lifts speared fish, 300 a
    // tick like the shaft.
    if (sp.motion == SpearMotion::Up)
        for (SpearFish &f : sp.fish)
            if (f.state == FishState::OnSpear)
                f.top -= kStep;
    // Stunned fish do not swim and drift up only to about 550, still short of kSurface, where the
    // spear can take them.
    for (SpearFish &f : sp.fish)
        if (f.state == FishState::Stunned && f.top > kStunnedTop)
            f.top -= 10;

    // Any fish counts here, hidden ones too; on such a tick nothing swims or is speared.
    const bool atSurface = std::any_of(sp.fish.begin(), sp.fish.end(),
                                       [](const SpearFish &f) { return f.top < kSurface; });
    if (atSurface) {
        // One fish a tick, the first in the fixed order; the pike and the trout only once shown.
        for (int i : kCatchOrder) {
            const SpearFish &f = sp.fish[size_t(i)];
            if (f.top >= kSurface || !shown(i))
                continue;
            const Fish &kind = current(i);
            // Moving the fish out of sight first sets it swimming again, so it cannot be weighed
            // twice.
            placeOutOfSight(i);
            // The weight in grams is drawn with a span of maxGrams − minGrams + 1 and a base of
            // minGrams; kilo adds it to the running gram total.
            sp.kiloTag = m_game.rnd().draw(kind.maxGrams - kind.minGrams + 1, kind.minGrams);
            sp.kilo = whole(sp.kilo) + sp.kiloTag;
            sp.saalisVisible = true;
            sp.saalis << catchLine(QString::fromUtf8(kind.species), sp.kiloTag);
            break;
        }
        // A hidden fish brought up is let go again, deep enough not to come up at once.
        for (int i : {1, 4})
            if (!shown(i))
                sp.fish[size_t(i)].top = 2000;
        return;
    }

    for (int i = 0; i < 6; ++i)
        if (sp.fish[size_t(i)].state == FishState::Swimming)
            swim(i);
    for (int i = 0; i < 6; ++i) {
        if (!touches(i))
            continue;
        SpearFish &f = sp.fish[size_t(i)];
        // Hidden fish can still end up on the spear but raise no hit cue. When brought up, they
        // are reset at the surface without being weighed.
        if (f.state != FishState::OnSpear && shown(i))
            sp.cue.raise(Cue::SpearHit);
        f.state = FishState::OnSpear;
    }
}

void SpearGame::clockTick()
{
    SpearState &sp = m_game.state.spear;
    if (!sp.timersRunning)
        return;
    // Each clock tick hides the catch list, so it shows for at most one tick after a catch.
    sp.saalisVisible = false;
    sp.aika -= 1;
    // With aika starting at 60, the competition ends on the 60th tick.
    if (sp.aika < 1)
        end();
}

void SpearGame::end()
{
    GameState &s = m_game.state;
    SpearState &sp = s.spear;
    sp.timersRunning = false;
    // over stops playfieldClick and quit from starting or ending the competition again.
    sp.over = true;
    sp.saalis.clear();
    sp.saalisVisible = false;

    const double grams = sp.kilo;
    // For example, 1204 grams give 1204 × 0.001 × 3 = 3.612, of which the whole part is paid.
    const double prize = grams * 0.001 * kMarkPerKg;
    // Divided, not multiplied by 0.001: the kilograms are then the same number as the text "1,204"
    // read back from the records file, so comparing them compares grams.
    sp.kilo = grams / 1000.0;
    // The message names what is paid: the whole markkas of the prize.
    const double paid = whole(prize);
    m_game.dialogs().message(Say(QT_TRANSLATE_NOOP("Kuhamo", "Kisan voittosumma : %1 Mk")).number(paid));
    s.raha = whole(s.raha) + paid;

    sp.aika = kResultsClock;
    sp.resultsVisible = true;

    // Opponents are drawn at the current spear level, after the player's catch is final.
    sp.z = Series(m_game).drawSpearResults(Series(m_game).spearLevel());

    // Unlike a series end, this compares exact kilograms, and a tie with any opponent is no win.
    // The 50 is added without rounding raha first.
    if (std::all_of(sp.z.begin(), sp.z.end(), [&](double z) { return sp.kilo > z; })) {
        m_game.dialogs().message(kWin);
        s.raha += kWinBonus;
    }
    if (Records(m_game).updateSpearTotal(sp.kilo, s.nimi))
        m_game.dialogs().message(kRecord);

    // list2 is the results table: the player, then the ten opponents named from s.d.
    sp.list2.clear();
    sp.list2 << Series::resultLine(sp.kilo, s.nimi);
    for (size_t k = 0; k < 10; ++k)
        sp.list2 << Series::resultLine(sp.z[k], s.d[k]);

    // The season totals grow by this competition; Series::endSeries later compares and clears
    // them.
    for (size_t k = 0; k < 10; ++k)
        s.dTag[k] = Series::accumulate(s.dTag[k], sp.z[k]);
    s.d0Tag = Series::accumulate(s.d0Tag, sp.kilo);
}

void SpearGame::closeResults()
{
    GameState &s = m_game.state;
    if (!s.spear.resultsVisible)
        return;
    s.spear.resultsVisible = false;
    // A competition of the series is used up only when the results are closed, not in end().
    s.kisa2 -= 1;
    s.hubVisible = true;
    s.hubWatch = HubWatch::CloseSpear;
    // Records are written before a possible series end, which then opens the standings panel over
    // the hub.
    Records(m_game).writeOrTell();
    if (s.kisa2 < 1)
        Series(m_game).endSpearSeries();
}
