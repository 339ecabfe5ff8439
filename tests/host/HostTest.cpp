/*
 * Gives every host test a fresh game and ways to read back what happened in it. SetUp resets the
 * game, copies the tables into the asset root and installs a recording backend; a test may then
 * replace table groups before it calls loadGame. Results are read from the player data in memory,
 * from the save file once the queued writes are drained, and from the event log that record()
 * starts to fill.
 */
#include "HostTest.h"

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "state/GlobalData.h"
#include "support/GameStart.h"
#include "support/GameTables.h"

namespace host_test {

using namespace engine;

void HostTest::SetUp() {
    testing_support::resetGame();
    UiTest::SetUp();
    Log::setQuiet(true);
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    testing_support::GameTables::copyInto(assets().path());
    m_host = std::make_shared<RecordingHost>();
    HostBridge::setBackend(m_host);
}

// Logging stays quiet until the fixture and the game are both taken down, so it is switched back
// on last.
void HostTest::TearDown() {
    UiTest::TearDown();
    testing_support::resetGame();
    Log::setQuiet(false);
}

void HostTest::setGroup(const std::string& name, const std::string& rowsJson) {
    testing_support::GameTables::setGroup(assets().path(), name, rowsJson);
}

GlobalData* HostTest::loadGame(bool finished) {
    GlobalData* store = testing_support::startGame();
    if (finished) finishLoading();
    return store;
}

void HostTest::finishLoading() {
    GlobalData::shareGlobalData()->isDataLoaded = true;
}

// Call this before saveValue(): a grant changes the data in memory first, and a query on the file
// could run ahead of the queued write.
void HostTest::drainWrites() {
    TaskPool::getInstance()->drain();
}

std::string HostTest::saveValue(const std::string& query) const {
    return testing_support::queryFile(m_writable.file("Save.db"), query);
}

void HostTest::record(const std::vector<std::string>& names) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (const std::string& name : names) {
        // The listener keeps its own copy of the name, since the loop's reference is gone by the
        // time an event is posted.
        dispatcher->addCustomEventListener(name, [this, name](EventCustom* event) {
            const int* value = static_cast<const int*>(event->getUserData());
            // Only int payloads are read; the native advertisement's map is looked at by its own test.
            const bool intPayload = value && name != "Event_showNativeAd";
            m_events.push_back(intPayload ? name + "=" + std::to_string(*value) : name);
            m_eventThreads.push_back(std::this_thread::get_id());
        });
    }
}

// An empty log also gives true, so the answer means something only next to a check of events().
bool HostTest::allEventsOnThisThread() const {
    for (const auto& id : m_eventThreads)
        if (id != std::this_thread::get_id()) return false;
    return true;
}

int HostTest::groupInt(const std::string& group, int row, const std::string& key) {
    const VariantList* rows = DataManager::shareDataManager()->getMainConfigItemData(group);
    return rows ? (*rows).at(static_cast<size_t>(row)).asMap().at(key).asInt() : -1;
}

int HostTest::gold() const {
    return GlobalData::shareGlobalData()->getPlayerData().at("glod").asInt();
}

int HostTest::diamonds() const {
    return GlobalData::shareGlobalData()->getPlayerData().at("diamond").asInt();
}

}  // namespace host_test
