#pragma once

// How fast the player cranks, for the practice round's word on the pace that suits him. Only a
// crank that follows the one before within a second of the lure lying in the water counts, with
// the animation ticks between the two, so a pause (the lure sinking, a fish at the boat, a new
// cast) does not lower the rate. Nothing in the rules reads it back: it changes no draw, no timing
// and no text of the game.
struct CrankCount
{
    int cranks = 0;     // cranks that followed another within the gap
    int ticks = 0;      // the animation ticks between each of those and the crank before it
    int sinceLast = -1; // ticks since the last crank while the lure lay in the water; -1: none

    // One animation tick; a lure out of the water ends the run of cranks.
    void tick(bool lureInWater)
    {
        if (!lureInWater)
            sinceLast = -1;
        else if (sinceLast >= 0)
            ++sinceLast;
    }
    // A crank of the reel; `gapTicks` is a second in animation ticks.
    void crank(int gapTicks)
    {
        if (sinceLast >= 0 && sinceLast <= gapTicks) {
            ++cranks;
            ticks += sinceLast;
        }
        sinceLast = 0;
    }
};
