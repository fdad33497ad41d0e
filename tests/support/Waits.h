#pragma once

// How long a test waits for an event (a timer's tick, a process's end, a file appearing) before it
// gives up: long enough that only a fault, never a busy machine, runs it out.
constexpr int kEventWait = 60000;
