#include "HostTest.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/ConfigTableKeys.h"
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

namespace host_test {

using namespace engine;

namespace {

const char* kDataFolder = "res/AllRes/Data";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void HostTest::SetUp() {
    testing_support::resetGame();
    UiTest::SetUp();
    Log::setQuiet(true);
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(m_writable.path());
    files->addSearchPath(kDataFolder);
    const std::filesystem::path from = std::filesystem::path(SW_TEST_ASSETS) / kDataFolder;
    for (const auto& table : ConfigTableKeys::all()) {
        const std::string name = std::string(table.name) + ".json";
        writeAsset(std::string(kDataFolder) + "/" + name, readFile((from / name).string()));
    }
    m_host = std::make_shared<RecordingHost>();
    HostBridge::setBackend(m_host);
}

void HostTest::TearDown() {
    UiTest::TearDown();
    testing_support::resetGame();
    Log::setQuiet(false);
}

void HostTest::setGroup(const std::string& name, const std::string& rowsJson) {
    const std::string path = assets().file(std::string(kDataFolder) + "/continuousconfig.json");
    rapidjson::Document tables;
    tables.Parse(readFile(path).c_str());
    ASSERT_TRUE(tables.IsArray());
    rapidjson::Document rows(&tables.GetAllocator());
    rows.Parse(rowsJson.c_str());
    ASSERT_TRUE(rows.IsArray()) << rowsJson;
    bool replaced = false;
    for (auto& group : tables.GetArray()) {
        if (group["name"].GetString() != name) continue;
        group["configuration"].CopyFrom(rows, tables.GetAllocator());
        replaced = true;
    }
    ASSERT_TRUE(replaced) << "no group " << name;
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    tables.Accept(writer);
    writeAsset(std::string(kDataFolder) + "/continuousconfig.json", out.GetString());
}

GlobalData* HostTest::loadGame(bool finished) {
    GlobalData* store = testing_support::startGame();
    if (finished) finishLoading();
    return store;
}

void HostTest::finishLoading() {
    GlobalData::shareGlobalData()->isDataLoaded = true;
}

void HostTest::drainWrites() {
    TaskPool::getInstance()->drain();
}

std::string HostTest::saveValue(const std::string& query) const {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open(m_writable.file("Save.db").c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text ? reinterpret_cast<const char*>(text) : "NULL";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

void HostTest::record(const std::vector<std::string>& names) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (const std::string& name : names) {
        dispatcher->addCustomEventListener(name, [this, name](EventCustom* event) {
            const int* value = static_cast<const int*>(event->getUserData());
            // Only int payloads are read; the native advertisement's map is looked at by its own test.
            const bool intPayload = value && name != "Event_showNativeAd";
            m_events.push_back(intPayload ? name + "=" + std::to_string(*value) : name);
            m_eventThreads.push_back(std::this_thread::get_id());
        });
    }
}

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
