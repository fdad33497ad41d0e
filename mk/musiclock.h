#pragma once

#include <string>

// One music at a time per user. A music process records itself ("pid starttime") in a small
// file in a folder nobody else can write in: the user's runtime folder (ours, mode 0700), or,
// without one, the game folder it was started in when that is closed to others' writes. Whoever
// starts new music or stops it reads the record and signals that process only after checking it
// still is a music-playing mk of this user, so a stale record never hits an unrelated process. A
// stop leaves its own mark there, so that music asked for just before it, and still loading, does
// not start afterwards. A good record file is only ever truncated, never removed, so that its lock
// always guards one and the same file; only something that could hold no record (a pipe, a link, a
// folder, a file not ours) is removed from the record's name to make room for it.
namespace musiclock {

std::string recordPath();

enum class TakeOver {
    Playing,    // earlier music stopped, this process recorded as the music
    Superseded, // music or a stop asked for after this process came first: this one must not play
    Unguarded,  // the record file cannot be used; play anyway
};

// Stops the music recorded in the file (if any) and records this process instead.
TakeOver takeOver();

// Clears the record if it still names this process. Never blocks: if another mk holds the
// lock it is replacing us and rewrites the record itself.
void release();

// "mk 1": stops the recorded music unless it was started after this command, and leaves the
// mark of this stop. Returns false only when the music could not be stopped.
bool stopMusic();

} // namespace musiclock
