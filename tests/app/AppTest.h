#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace engine {
class RecordingHost;
}

namespace app_test {

// The engine fixture plus what the application shell touches: a temporary asset root and writable folder,
// a recording host, fresh audio, settings and save store, and a log of custom events by name.
class AppTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void resetApp();

    // The save with its default rows, read into memory as a finished first loading leaves it (the only
    // configuration is the groups of the daily tasks and the seasonal windows, all shut), and the per-second
    // update switched on.
    static void loadDefaultSave();

    // An empty file in the asset root (folders made as needed).
    void addAsset(const std::string& name);

    // From now on, every post of name is recorded with the int its user data points at.
    void recordIntEvent(const std::string& name);
    std::vector<int> intEvents(const std::string& name) const;
    // From now on, every post of name is counted, whatever its user data.
    void countEvent(const std::string& name);
    int eventCount(const std::string& name) const;
    // Every recorded post, in order, as "name" or "name=value".
    const std::vector<std::string>& eventLog() const { return m_eventLog; }

    testing_support::TempDir m_assets;
    testing_support::TempDir m_writable;
    std::shared_ptr<engine::RecordingHost> m_host;

private:
    std::vector<std::pair<std::string, int>> m_intEvents;
    std::vector<std::string> m_eventLog;
    std::map<std::string, int> m_counts;
};

}  // namespace app_test
