#include "competition/Spear.h"

#include "common/Ports.h"
#include "competition/Series.h"
#include "core/Game.h"
#include "core/Speed.h"
#include "gear/Catalogue.h"

#include <algorithm>

// The screen as a competition starts: its six fish, the owned spear's head, the dynamite, and the
// wait for the first click that starts the timers.

const QString SpearGame::kTitle = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Atrain Kilpailu"));
const QString SpearGame::kNoSpear = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Sinulla ei ole atrainta!!"));
const QString SpearGame::kStartPrompt = QStringLiteral(QT_TRANSLATE_NOOP("Kuhamo", "Napsauta vettä aloittaaksesi"));

namespace {

constexpr SpearGame::Fish kFish[6] = {
    {QT_TRANSLATE_NOOP("Kuhamo", "Ahven"), 435, 195, true, 110, 50, 449},
    {QT_TRANSLATE_NOOP("Kuhamo", "Hauki"), 840, 210, false, 150, 180, 1079},
    {QT_TRANSLATE_NOOP("Kuhamo", "Lahna"), 375, 240, true, 120, 130, 679},
    {QT_TRANSLATE_NOOP("Kuhamo", "Särki"), 405, 180, false, 130, 10, 259},
    {QT_TRANSLATE_NOOP("Kuhamo", "Taimen"), 780, 210, true, 140, 150, 949},
    {QT_TRANSLATE_NOOP("Kuhamo", "Siika"), 435, 240, false, 100, 70, 519},
};
constexpr SpearGame::Fish kSalmon = {QT_TRANSLATE_NOOP("Kuhamo", "Lohi"), 405, 180, false, 130, 200, 1199};

// Head pictures by blades − 1: size, and how far left of the shaft the head starts.
struct Head
{
    int width, height, offset;
};
constexpr Head kHeads[3] = {{165, 300, 15}, {225, 315, 40}, {315, 300, 100}};

// Where the shaft and the head start.
constexpr int kStartTop = -2600;
constexpr int kHeadStartTop = 720;

constexpr int kSeconds = 60;

} // namespace

const SpearGame::Fish &SpearGame::fish(int index)
{
    return kFish[std::clamp(index, 0, 5)];
}

const SpearGame::Fish &SpearGame::salmon()
{
    return kSalmon;
}

const SpearGame::Fish &SpearGame::current(int index) const
{
    return index == 3 && m_game.state.spear.salmon ? kSalmon : fish(index);
}

bool SpearGame::shown(int index) const
{
    if (index == 1)
        return Series(m_game).pikeShown();
    if (index == 4)
        return Series(m_game).troutShown();
    return true;
}

int SpearGame::headPicture() const
{
    const Holder &head = m_game.state.spearHead;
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

    sp.headLeft = sp.shaftLeft - kHeads[picture].offset;

    if (s.kisa2 > 10)
        sp.salmon = true;

    Rnd &rnd = m_game.rnd();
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
