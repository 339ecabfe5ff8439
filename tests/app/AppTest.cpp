/*
 * Gives each test a fresh application environment: the app's singletons are destroyed, the engine
 * fixture is set up, and files and host calls are redirected to temporary folders and a recording
 * host. The same reset runs again at the end, so a test neither inherits singletons nor leaves
 * them to the next. Listeners that a test registers store the posts in the fixture's own members,
 * which the query methods read.
 */
#include "AppTest.h"

#include <sys/stat.h>

#include <fstream>

#include "app/AppEntry.h"
#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "state/GlobalData.h"

namespace app_test {

using namespace engine;

void AppTest::SetUp() {
    resetApp();
    EngineTest::SetUp();
    FileUtils::getInstance()->setAssetRoot(m_assets.path());
    FileUtils::getInstance()->setWritablePath(m_writable.path());
    m_host = std::make_shared<RecordingHost>();
    // Has to come after resetApp, which ends by resetting the bridge.
    HostBridge::setBackend(m_host);
}

void AppTest::TearDown() {
    EngineTest::TearDown();
    resetApp();
}

void AppTest::resetApp() {
    AppEntry::destroyDelegate();
    GlobalData::destroyGlobalData();
    DataManager::destroyInstance();
    AudioManager::destroyInstance();
    AudioEngine::reset();
    TaskPool::destroyInstance();
    UserDefault::destroyInstance();
    HostBridge::reset();
}

void AppTest::loadDefaultSave() {
    // The groups the per-second update cannot do without: the daily tasks and the seasonal windows, all shut.
    FileUtils* files = FileUtils::getInstance();
    files->writeStringToFile(R"([{"name": "DailyTask", "configuration": [{"Open": 0, "duration": 0}]},
        {"name": "ThanksGiving", "configuration": [{"Open": 0, "limit": 5, "duration": 0, "interval": 0}]},
        {"name": "Christmas", "configuration": [
            {"Open": 0, "Shoplimit": 5, "Activitylimit": 3, "duration": 0, "interval": 0}]},
        {"name": "NewYear", "configuration": [
            {"Open": 0, "duration": 0, "interval": 0, "percent1": 0, "percent2": 0}]}])",
                             files->getAssetRoot() + "continuousconfig.json");
    DataManager* tables = DataManager::shareDataManager();
    tables->readDataFromFile("continuousconfig");
    tables->initMainConfigItemKey();
    GlobalData* data = GlobalData::shareGlobalData();
    data->createDB();
    data->initDBData();
    // Raised last, once the configuration and the default rows are in memory.
    data->isDataLoaded = true;
}

void AppTest::addAsset(const std::string& name) {
    // mkdir makes one level at a time, so each prefix is made in turn: "a/b/c.ogg" makes "a", then
    // "a/b". The result is ignored because the folder often exists already. The name is appended
    // directly, so the root's path has to end in a slash.
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
        ::mkdir((m_assets.path() + name.substr(0, slash)).c_str(), 0755);
    std::ofstream(m_assets.path() + name) << "";
}

void AppTest::recordIntEvent(const std::string& name) {
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        name, [this, name](EventCustom* event) {
            // The user data must point at an int, never null; the value is copied at once because
            // the pointer belongs to the poster.
            int value = *static_cast<int*>(event->getUserData());
            m_intEvents.emplace_back(name, value);
            m_eventLog.push_back(name + "=" + std::to_string(value));
        });
}

std::vector<int> AppTest::intEvents(const std::string& name) const {
    std::vector<int> values;
    for (const auto& [eventName, value] : m_intEvents)
        if (eventName == name) values.push_back(value);
    return values;
}

void AppTest::countEvent(const std::string& name) {
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        name, [this, name](EventCustom*) { ++m_counts[name]; });
}

int AppTest::eventCount(const std::string& name) const {
    auto found = m_counts.find(name);
    // A name that was never passed to countEvent also reads as 0, just like one that was never
    // posted.
    return found == m_counts.end() ? 0 : found->second;
}

}  // namespace app_test
