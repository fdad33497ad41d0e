#pragma once
// A game on the trolling screen with its clock running: a lure on the line, a reel and a line.
#include "support/Draws.h"
#include "support/Fakes.h"
#include "trolling/TrollingGame.h"

#include <initializer_list>

using Key = TrollingGame::Key;

struct TrollingFixture : GameFixture
{
    TrollingFixture()
    {
        GameState &s = game->state;
        s.vir = 220;          // avokela
        s.siima1Tag = 2;      // kestosiima
        s.paikka = QStringLiteral("Kaisla Järvi");
        s.trollingVisible = true;
        TrollingState &t = s.trolling;
        t.timersRunning = true;
        t.viehe = Item::Kumikala;
        t.vieheTag = 30;
        t.pituusTag = 6;
        t.bar = 2300;
    }

    GameState &s() { return game->state; }
    TrollingState &t() { return game->state.trolling; }
    TrollingGame trolling() { return TrollingGame(*game); }

    // The lure lies in the water at `left` and `depth`, cast a while ago; the angler is in pose 1.
    void fishing(double left, int depth)
    {
        TrollingState &tr = t();
        tr.lureVisible = true;
        tr.flying = false;
        tr.barMode = BarMode::Cast;
        tr.lureLeft = left;
        tr.lureTop = 2860;
        tr.gaugeVisible = true;
        tr.gaugeHeight = 900;
        tr.depth = depth;
        tr.asento = 1;
        tr.castLength = 10;
        tr.pakkiVisible = false;
    }

    // A fish of `fishClass` hangs on the lure at the boat, lifted out of the water.
    void atBoat(int fishClass, double top = 1800)
    {
        fishing(1200, 0);
        TrollingState &tr = t();
        tr.gaugeVisible = false;
        tr.lureTop = top;
        tr.fishVisible = true;
        tr.fishClass = fishClass;
        tr.fightValue = TrollingGame::fishClass(fishClass)->fightValue;
    }

    void press(Key k, unsigned modifiers = TrollingGame::NoModifier) { trolling().key(k, modifiers); }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            trolling().animationTick();
    }
    void clock() { trolling().clockTick(); }

    void draws(std::initializer_list<double> values) { rnd.push(values); }
    // `count` more draws that all come out lowest.
    void lowDraws(int count)
    {
        for (int i = 0; i < count; ++i)
            rnd.queue.push_back(0.0);
    }
    QString effect(const QString &file) const { return Sound::effectCommand(file); }
};
