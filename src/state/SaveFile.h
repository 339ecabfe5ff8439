#pragma once

#include <string>

// The file the save database lives in, and what becomes of it when it cannot serve. Opening checks every
// page. A damaged file is never written into and never deleted: it goes aside unchanged (with its journal)
// under "Save.db.damaged-N", and a fresh file takes its place. A file that cannot be opened, or that another
// program keeps locked past every retry, is left as it is and the run goes on in a database in memory.
// Each of these says so in one log line.
class SaveFile {
public:
    SaveFile() = delete;

    // Opens the save database at path on the wrapper's connection. Afterwards a connection is always open,
    // on that file or in memory.
    static void open(const std::string& path);

    // The open file turned out damaged (why): moves it aside and opens a fresh one at its path. False, with
    // the run moved to memory, when that could not be done.
    static bool startFresh(const std::string& why);
    // Leaves the file as it is and goes on in memory (why: for the log).
    static void runInMemory(const std::string& why);
    static bool inMemory();

    // Forgets what the last open decided (tests).
    static void reset();
};
