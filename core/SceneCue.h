#pragma once

// Something that just happened on a competition screen which a player must not miss: a fish took
// the lure, reached the boat, or got away, the line is about to break or broke, the spear hit; a
// lure was lost on the far bank or on the bottom, the whole line went with it, a briefcase took the
// lure. The rules mark it where it happens; the screen shows, sounds and announces it. Nothing in
// the rules reads a mark back, so marks change no draw, no timing and no text of the game.
enum class Cue {
    None,
    Bite,
    AtBoat,
    LineStrained,
    Escaped,
    LineBroke,
    SpearHit,
    FarBank,     // the lure stayed on the far bank
    Snagged,     // the lure stayed on the bottom
    LureLost,    // the lure is gone, for no reason told otherwise
    LineLost,    // the whole line went with the lure: none left for the next cast or competition
    Briefcase,   // a briefcase took the lure
};

struct CueMark
{
    int count = 0;            // goes up by one with every cue
    Cue last = Cue::None;     // the latest one
    Cue before = Cue::None;   // the one before it: a lure lost and its line go together

    void raise(Cue cue)
    {
        ++count;
        before = last;
        last = cue;
    }
};
