#pragma once

#include <vector>

#include "state/SaveRowUpdate.h"

// Runs finished save writes, on the I/O thread or, for a synchronous write, on the caller's. A write that
// finds the database busy or locked by another program keeps its place and is tried again until it lands
// (logged; the wait between tries is bounded), so the writes after it still follow it; only a stopping task
// pool ends the retries. A damaged file goes aside (SaveFile) and the rows in memory are written to the fresh
// one. A statement the database refuses is reported by the wrapper and dropped, as always.
class SaveWrites {
public:
    SaveWrites() = delete;

    // oneTransaction: all of them or none (a write group); else one statement after the other.
    static void run(const std::vector<SaveWrite>& writes, bool oneTransaction);
    // A synchronous write: at once; one that finds the database busy goes to the I/O queue instead, so
    // the frame never waits for another program.
    static void runNow(const SaveWrite& write);
};
