/*
 * Gives each test its own configuration manager over a temporary asset tree. A test writes its
 * tables first and then loads them, either by name through readTables() or all together through
 * loadAll(). The manager and the file layer are process-wide singletons, so they are thrown away
 * both before and after a test.
 */
#include "DataFixture.h"

#include <filesystem>

#include "data/ConfigTableKeys.h"
#include "engine/base/DeviceClock.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "state/GlobalData.h"

using namespace engine;

void DataFixture::SetUp() {
    DataManager::destroyInstance();
    FileUtils::destroyInstance();
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(m_dir.path());
    files->addSearchPath("res/AllRes/Data");
    files->setWritablePath(m_dir.file("writable"));
    // The table folder must exist before writeTable() puts a file into it.
    std::filesystem::create_directories(m_dir.file("res/AllRes/Data"));
    Log::setQuiet(true);
}

void DataFixture::TearDown() {
    DataManager::destroyInstance();
    GlobalData::destroyGlobalData();
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    DeviceClock::reset();
    Log::setQuiet(false);
    // Some tests choose their own zone; the next one starts in the default again.
    setenv("TZ", "UTC", 1);
    // The C library takes over a changed TZ for certain only with this call.
    tzset();
}

void DataFixture::writeTable(const std::string& name, const std::string& json) const {
    FileUtils::getInstance()->writeStringToFile(json, m_dir.file("res/AllRes/Data/" + name + ".json"));
}

DataManager* DataFixture::readTables(std::initializer_list<const char*> names) {
    DataManager* data = DataManager::shareDataManager();
    for (const char* name : names) {
        data->readDataFromFile(name);
        data->initTableDataKey(name);
    }
    // Grouping comes last, once every named table has been read and indexed.
    data->initMainConfigItemKey();
    return data;
}

void runLoadingWaves(DataManager* data) {
    data->readAllTables();
    data->initAllKeyData();
}

DataManager* DataFixture::loadAll() {
    DataManager* data = DataManager::shareDataManager();
    runLoadingWaves(data);
    return data;
}

DataManager* DataFixture::restart() {
    // Pointers to the old manager or into its tables are dead after this, and the new one has to
    // load again.
    DataManager::destroyInstance();
    return DataManager::shareDataManager();
}
