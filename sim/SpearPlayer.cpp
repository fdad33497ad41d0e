#include "SpearPlayer.h"

#include "competition/Spear.h"
#include "core/Speed.h"

#include <algorithm>
#include <cmath>

void SpearPlayer::begin() { SpearGame(m_game).playfieldClick(); }

void SpearPlayer::animationTick() { SpearGame(m_game).spearTick(); }

void SpearPlayer::clockTick() { SpearGame(m_game).clockTick(); }

void SpearPlayer::act()
{
    if (!decide())
        waitForTick();
}

bool SpearPlayer::decide()
{
    SpearGame spear(m_game);
    SpearState &sp = m_game.state.spear;
    const QSize head = spear.headSize();
    // A hidden fish can hang on the spear too, and never comes up: only the shown ones count.
    bool onSpear = false;
    for (int i = 0; i < 6; ++i)
        onSpear = onSpear || (spear.shown(i) && sp.fish[size_t(i)].state == FishState::OnSpear);
    if (sp.motion != SpearMotion::Up) {
        // Pull back with a catch, or once the thrust has reached the bottom.
        if (onSpear || sp.shaftTop >= -700) {
            spear.key(SpearKey::Ctrl);
            pressed();
            return true;
        }
        return false;
    }
    if (sp.shaftTop > -2700 || onSpear)
        return false; // still rising with its catch

    // Dynamite when three fish or more swim in the blast's reach.
    if (useDynamite && sp.tntVisible && !sp.chargeVisible) {
        int inReach = 0;
        for (int i = 0; i < 6; ++i)
            if (spear.shown(i) && sp.fish[size_t(i)].left > 1500 && sp.fish[size_t(i)].left < 5800
                && sp.fish[size_t(i)].state == FishState::Swimming)
                ++inReach;
        if (inReach >= 3) {
            spear.dynamiteClick();
            ++sticksUsed;
            pressed();
            return true;
        }
    }

    // The fish to aim at: the one the spear can meet soonest. The spear moves 200 a key; a fish
    // swimming away faster than that is let go.
    const double headMid = sp.headLeft + head.width() / 2.0;
    const double spearSpeed = 200 * m_skill.keysPerSecond * m_ms / 1000.0;
    int best = -1;
    double bestTime = 1e18;
    for (int i = 0; i < 6; ++i) {
        const SpearFish &f = sp.fish[size_t(i)];
        if (!spear.shown(i) || f.state == FishState::OnSpear)
            continue;
        const SpearGame::Fish &kind = spear.current(i);
        const double gap = f.left + kind.width / 2.0 - headMid;
        double time;
        if (f.state == FishState::Stunned) {
            if (f.left < 0 || f.left > SpearGame::kWidth)
                continue;
            time = std::abs(gap) / spearSpeed;
        } else {
            const double dir = kind.toRight ? 1 : -1;
            if (dir * gap < 0)
                time = std::abs(gap) / kind.step; // coming this way
            else if (spearSpeed > kind.step)
                time = std::abs(gap) / (spearSpeed - kind.step);
            else
                continue;
        }
        if (time < bestTime) {
            bestTime = time;
            best = i;
        }
    }
    if (best != m_target) {
        // A new target takes a reaction time to see, and each aim its own timing error.
        m_target = best;
        m_targetSince = m_now;
        m_aimError = m_dice.normal() * m_skill.spreadMs / m_ms;
    }
    if (best < 0 || m_now - m_targetSince < m_skill.reactionMs)
        return false;
    const SpearFish &f = sp.fish[size_t(best)];
    const SpearGame::Fish &kind = spear.current(best);
    const double centre = f.left + kind.width / 2.0;
    if (f.state == FishState::Stunned) {
        if (std::abs(centre - headMid) < kind.width / 3.0) {
            spear.key(SpearKey::Ctrl);
        } else {
            spear.key(centre < headMid ? SpearKey::Left : SpearKey::Right);
        }
        pressed();
        return true;
    }
    const double dir = kind.toRight ? 1 : -1;
    const double descent = std::max(1.0, (f.top - sp.headTop) / 300.0 + 1);
    const double at = centre + dir * kind.step * (descent + m_aimError);
    const bool inSight = f.left > -kind.width && f.left < SpearGame::kWidth;
    if (inSight && std::abs(at - headMid) < kind.width / 2.0) {
        spear.key(SpearKey::Ctrl);
        pressed();
        m_target = -1;
        return true;
    }
    const bool coming = dir * (centre - headMid) < 0;
    // Wait for a fish that comes this way soon enough; otherwise go to meet it.
    if (coming && bestTime < descent + 25)
        return false;
    spear.key(centre < headMid ? SpearKey::Left : SpearKey::Right);
    pressed();
    return true;
}
