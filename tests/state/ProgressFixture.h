#pragma once

#include <climits>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SaveStoreFixture.h"
#include "support/GameStart.h"

class GlobalData;

// A small game world (three restaurants, a handful of chapters, foods, machines, decorations, achievements, a
// tutorial and two days of tasks) over a save file that lives across starts of the game. Each start reads
// the configuration afresh, opens the file, brings it in line and reads it back, as the first loading does.
class ProgressTest : public SaveStoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces a configuration table before the next start; an empty text removes the file.
    void setTable(const std::string& name, const std::string& json);
    // The world's own version of a table; restoreTables puts every table back to it.
    static std::string defaultTable(const std::string& name);
    void restoreTables();

    GlobalData* start();
    // Drains the queued writes, closes the file and forgets every row, as the end of the process does.
    void stop();
    // Both, and the save file removed: a new install with the tables as they are now.
    GlobalData* reinstall();

    // Records the named events as they are posted: (name, value), INT_MIN for an event without a value.
    void listen(std::initializer_list<const char*> names);
    std::vector<std::pair<std::string, int>> m_events;

    GlobalData* m_store = nullptr;
};

// The device clock stands at this local time.
void setLocalTime(int year, int month, int day, int hour, int minute);
