#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"
#include "support/UiTest.h"

class GlobalData;

namespace engine {
class RecordingHost;
}

namespace host_test {

// The engine fixture with what the host bridge touches: a recording host, a copy of the game's tables in
// the asset root (so a test may change a group first), a save file in a writable folder of its own, and a
// log of custom events with the thread each was posted on.
class HostTest : public testing_support::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces one group of "continuousconfig" (rows as a JSON array) before the game is loaded.
    void setGroup(const std::string& name, const std::string& rowsJson);
    // Reads the tables and the save as the first loading does; finished: as its finishing step then says.
    GlobalData* loadGame(bool finished = true);
    static void finishLoading();
    // Waits for the queued save writes; value of a query on the save file.
    void drainWrites();
    std::string saveValue(const std::string& query) const;

    // From now on every post of these events is logged as "name" or "name=value" (an int payload).
    void record(const std::vector<std::string>& names);
    const std::vector<std::string>& events() const { return m_events; }
    // Whether every logged post so far ran on this (the engine) thread.
    bool allEventsOnThisThread() const;

    // The row of a configuration group, and one of its ints.
    static int groupInt(const std::string& group, int row, const std::string& key);
    int gold() const;
    int diamonds() const;

    std::shared_ptr<engine::RecordingHost> m_host;
    testing_support::TempDir m_writable;

private:
    std::vector<std::string> m_events;
    std::vector<std::thread::id> m_eventThreads;
};

}  // namespace host_test
