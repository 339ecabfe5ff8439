/*
 * Runs the game's state code against a small world whose tables are written as JSON files into the
 * test's own directory. SetUp writes the tables and fixes the clock but starts nothing, so a test
 * can change tables with setTable before it calls start, which sets m_store. stop ends that run,
 * and the next start builds its state from the same directory. Listeners and recorded events live
 * outside a run, so m_events goes on growing across restarts.
 */
#include "ProgressFixture.h"

#include <filesystem>

#include "data/ConfigTableKeys.h"
#include "data/DBUtil.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/RandomSource.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// The map is built on the first call and shared by later ones. setTable changes files and not this
// map, so defaultTable and restoreTables still give the original text after a test has replaced a
// table.
const std::map<std::string, std::string>& world() {
    static const std::map<std::string, std::string> tables = {
        // The groups the per-second update reads on every tick: the daily tasks and the seasonal windows,
        // all switched off.
        {"continuousconfig", R"([{"name": "shops", "configuration": [{"id": 1}, {"id": 2}, {"id": 3}]},
            {"name": "DailyTask", "configuration": [{"Open": 0, "duration": 0}]},
            {"name": "ThanksGiving", "configuration": [{"Open": 0, "limit": 5, "duration": 0, "interval": 0}]},
            {"name": "Christmas", "configuration": [
                {"Open": 0, "Shoplimit": 5, "Activitylimit": 3, "duration": 0, "interval": 0}]},
            {"name": "NewYear", "configuration": [
                {"Open": 0, "duration": 0, "interval": 0, "percent1": 0, "percent2": 0}]}])"},
        {"confinglv", R"([
            {"level": 1, "xp": 100, "gold": 10, "diamond": 1},
            {"level": 2, "xp": 150, "gold": 20, "diamond": 1},
            {"level": 3, "xp": 200, "gold": 30, "diamond": 2, "id": 2},
            {"level": 4, "xp": 250, "gold": 40, "diamond": 2},
            {"level": 5, "xp": 300, "gold": 50, "diamond": 3, "id": 3}])"},
        {"level", R"([
            {"sid": 1, "lv": 1}, {"sid": 1, "lv": 2}, {"sid": 1, "lv": 3},
            {"sid": 2, "lv": 1}, {"sid": 2, "lv": 2}, {"sid": 13, "lv": 1}])"},
        {"food", R"([
            {"sid": 1, "ID": 1001, "name": "Bun", "lv": [{"sg": 0, "sd": 0}, {"sg": 100, "sd": 2}, {"sg": 200, "sd": 3}]},
            {"sid": 1, "ID": 1002},
            {"sid": 2, "ID": 1001, "name": "Cone", "lv": [{"sg": 0, "sd": 0}, {"sg": 50, "sd": 1}]}])"},
        {"facility", R"([
            {"sid": 1, "ID": 2001, "name": "Grill", "lv": [{"sg": 0, "sd": 0}, {"sg": 0, "sd": 5}, {"sg": 300, "sd": 0}]}])"},
        {"adorn", R"([
            {"sid": 1, "ID": 10001, "name": "Lamp", "lv": [{"sg": 0, "sd": 0}, {"sg": 500, "sd": 4}]}])"},
        {"achievement", R"([
            {"id": 1, "type": 0, "subtype": 0, "goal": 10, "targetid": [1001]},
            {"id": 2, "type": 2, "subtype": 0, "goal": 100, "targetid": [0]},
            {"id": 3, "type": 2, "subtype": 0, "goal": 1000, "targetid": [0]},
            {"id": 4, "type": 3, "subtype": 0, "goal": 10, "targetid": [0]},
            {"id": 5, "type": 5, "subtype": 0, "goal": 50, "targetid": [0]},
            {"id": 6, "type": 6, "subtype": 0, "goal": 5, "targetid": [0]},
            {"id": 7, "type": 1, "subtype": 0, "goal": 1, "targetid": [0]},
            {"id": 8, "type": 1, "subtype": 1, "goal": 1, "targetid": [0]},
            {"id": 9, "type": 7, "subtype": 0, "goal": 3, "targetid": [1]}])"},
        {"guide", R"([{"mainstep": 1, "sid": 1, "lv": 1}])"},
        {"dailytask", R"([
            {"Date": {"Year": 2026, "Month": 2, "Day": 28}, "configuration": [{"Taskid": 7}, {"Taskid": 8}, {"Taskid": 9}]},
            {"Date": {"Year": 2026, "Month": 3, "Day": 1}, "configuration": [{"Taskid": 1}, {"Taskid": 2}]}])"},
    };
    return tables;
}

}  // namespace

void setLocalTime(int year, int month, int day, int hour, int minute) {
    DeviceClock::setFixed(DateUtils::GetStampTime(year, month, day, hour, minute, 0));
}

// A name the world does not have gives an empty text, and passing that on to setTable removes the
// file.
std::string ProgressTest::defaultTable(const std::string& name) {
    auto found = world().find(name);
    return found == world().end() ? std::string() : found->second;
}

void ProgressTest::SetUp() {
    SaveStoreTest::SetUp();
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(m_dir.path());
    files->addSearchPath("res/AllRes/Data");
    // The directory has to exist before restoreTables writes its files into it.
    std::filesystem::create_directories(m_dir.file("res/AllRes/Data"));
    restoreTables();
    setLocalTime(2026, 3, 1, 10, 0);
}

void ProgressTest::TearDown() {
    // Queued tasks finish first, while the singletons they may use still exist; the base fixture
    // is taken down last.
    TaskPool::getInstance()->drain();
    Director::destroyInstance();
    DataManager::destroyInstance();
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    DeviceClock::reset();
    RandomSource::reset();
    SaveStoreTest::TearDown();
}

void ProgressTest::restoreTables() {
    for (const auto& [name, json] : world()) setTable(name, json);
}

void ProgressTest::setTable(const std::string& name, const std::string& json) {
    const std::string path = m_dir.file("res/AllRes/Data/" + name + ".json");
    if (json.empty()) {
        std::filesystem::remove(path);
        return;
    }
    FileUtils::getInstance()->writeStringToFile(json, path);
}

GlobalData* ProgressTest::start() {
    m_store = testing_support::startGame();
    return m_store;
}

void ProgressTest::stop() {
    // The order matters: queued writes must reach the file before the pool and the database go.
    // With GlobalData and DataManager destroyed, the next start reads rows and tables again, and
    // row pointers taken before this call are dead. The Director is kept, and with it the
    // listeners.
    drain();
    TaskPool::destroyInstance();
    DBUtil::closeDB();
    GlobalData::destroyGlobalData();
    DataManager::destroyInstance();
    m_store = nullptr;
}

GlobalData* ProgressTest::reinstall() {
    // stop comes first so that no queued write or open database still uses the file when it is
    // removed.
    stop();
    std::filesystem::remove(savePath());
    return start();
}

void ProgressTest::listen(std::initializer_list<const char*> names) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (const char* name : names) {
        // The callback holds this, so the event must not be posted once the fixture is gone.
        dispatcher->addCustomEventListener(name, [this](EventCustom* event) {
            // The user data is read as a pointer to int, so listen suits events that carry an int
            // or nothing. INT_MIN keeps an event without data apart from one carrying 0 or -1.
            const int* value = static_cast<const int*>(event->getUserData());
            m_events.emplace_back(event->getEventName(), value ? *value : INT_MIN);
        });
    }
}
