/*
 * Drives the competition's clock timer. Outside practice, each tick counts the time down and ends
 * the competition when it runs out. Otherwise the tick draws one number r that decides, in turn, a
 * spoken line, a cigarette from the box, hiding the bubble or the smoke, a grumble, or a briefcase
 * taking a waiting lure. With a float weight fitted, each tick also redraws the float's depth and
 * bite. endCompetition clears timersRunning, which the ticks check, and then hands over to
 * trollingOver when it is set.
 */
#include "trolling/TrollingGame.h"

#include "common/Ports.h"
#include "core/Game.h"
#include "hub/Settings.h"


// The competition clock: time running out, mumbling, cigarettes, grumbles, briefcases and the
// float's bites.

void TrollingGame::clockTick()
{
    GameState &s = m_game.state;
    TrollingState &t = s.trolling;
    if (!t.timersRunning)
        return;
    Rnd &rnd = m_game.rnd();

    // A practice round has all the time in the world.
    if (!t.practice)
        --t.aika;
    if (t.aika < 1) {
        endCompetition();
        return;
    }
    int r = rnd.draw(160, 1);
    if (Settings(m_game).eternalCigarettes())
        t.rookiVisible = true;

    // Speech only comes while the angler isn't smoking; in that case an r of 6 speaks instead of
    // lighting the P6 cigarette.
    if (r < 7 && !t.rookiVisible) {
        t.sanoo.clear();
        const int i = rnd.draw(int(s.puhe.size()), 0);
        if (i < s.puhe.size()) {
            s.phraseEditor.selected = i;
            t.sanoo = s.puhe[i];
        }
        if (!t.sanoo.isEmpty())
            t.bubbleVisible = true;
        return;
    }

    bool lit = false;
    // Cigarettes come from pack slots P6 (r 6 to 9) and P7 (r 10 to 14); a lit one skips the
    // hiding, grumbling and briefcase checks below.
    if (r >= 6 && r <= 9 && s.box.at(Slot::P6) == Item::Savukeaski) {
        lightCigarette(6);
        lit = true;
    } else if (r >= 10 && r <= 14 && s.box.at(Slot::P7) == Item::Savukeaski) {
        lightCigarette(7);
        lit = true;
    }
    if (!lit) {
        if (r > 30)
            t.bubbleVisible = false;
        if (r > 150)
            t.rookiVisible = false;
        if (r > 158)
            grumble();
        if (r == 100 && t.gaugeVisible && !t.fishOn) {
            // Something heavy and square on the hook.
            t.fishOn = true;
            t.gaugeVisible = false;
            t.fightValue = fishClass(TrollingState::kBriefcase)->fightValue;
            t.fishClass = TrollingState::kBriefcase;
            t.cue.raise(Cue::Briefcase);
        }
    }

    if (t.gaugeVisible && t.paino == Item::Heittokoho)
        floatDraw();
}

void TrollingGame::lightCigarette(int slot)
{
    TackleBoxState &box = m_game.state.box;
    const Slot p = slot == 6 ? Slot::P6 : Slot::P7;
    m_game.state.trolling.rookiVisible = true;
    // The last cigarette empties the pack, as when the player takes one from the box.
    if (--box.uses(p) < 1)
        box.at(p).reset();
    grumble();
}

void TrollingGame::grumble()
{
    const GameState &s = m_game.state;
    if (!s.aanet)
        return;
    Rnd &rnd = m_game.rnd();
    Sound &sound = m_game.sound();
    // h is drawn separately from g, so while smoking the tupakin clip plays in one case of three,
    // before the main clip.
    const int g = rnd.draw(6, 1);
    const int h = rnd.draw(3, 1);
    if (s.trolling.rookiVisible && h == 1)
        sound.effect(QStringLiteral("tupakin.wav"));
    switch (g) {
    case 1: sound.effect(QStringLiteral("terva.wav")); break;
    case 2: sound.effect(QStringLiteral("yskä.wav")); break;
    case 3: sound.effect(QStringLiteral("meinaakko.wav")); break;
    case 4: sound.effect(QStringLiteral("kalevi.wav")); break;
    case 5: {
        static const char *const kFive[] = {"pieru.wav", "kalasoppa.wav", "peräkärry.wav"};
        sound.effect(QString::fromUtf8(kFive[rnd.draw(3, 1) - 1]));
        break;
    }
    default: sound.effect(QStringLiteral("simona.wav")); break;
    }
}

void TrollingGame::endCompetition()
{
    GameState &s = m_game.state;
    s.trolling.timersRunning = false;
    // When a trollingOver handler is set, it decides what is shown next; the scene gives way to
    // the hub here only when there is none.
    if (m_game.trollingOver) {
        m_game.trollingOver();
        return;
    }
    s.hubVisible = true;
    s.trollingVisible = false;
    s.tackleBoxVisible = false;
}
