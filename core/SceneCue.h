#pragma once

// Something that just happened on a competition screen which a player must not miss: a fish took
// the lure, reached the boat, or got away, the line is about to break or broke, the spear hit. The
// rules mark it where it happens; the screen shows, sounds and announces it. Nothing in the rules
// reads a mark back, so marks change no draw, no timing and no text of the game.
enum class Cue { None, Bite, AtBoat, LineStrained, Escaped, LineBroke, SpearHit };

struct CueMark
{
    int count = 0;            // goes up by one with every cue
    Cue last = Cue::None;     // the latest one

    void raise(Cue cue)
    {
        ++count;
        last = cue;
    }
};
