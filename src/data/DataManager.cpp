/*
 * Holds the one shared manager, made and initialised on first request, and drives the two start-up
 * passes over the configuration tables. readAllTables has to run before initAllKeyData, whose
 * indexes are built from the rows it stored. Pointers handed out earlier are dead after
 * destroyInstance.
 */
#include "data/DataManager.h"

#include <rapidjson/document.h>

#include "data/ConfigTableKeys.h"

namespace {
std::unique_ptr<DataManager>& holder() {
    static std::unique_ptr<DataManager> instance;
    return instance;
}
}  // namespace

DataManager* DataManager::shareDataManager() {
    auto& h = holder();
    if (!h) {
        h = std::make_unique<DataManager>();
        h->init();
    }
    return h.get();
}

void DataManager::destroyInstance() {
    holder().reset();
}

DataManager::DataManager() : m_document(std::make_unique<rapidjson::Document>()) {}

// The header sees rapidjson::Document as a forward declaration, so the destructor of its
// unique_ptr has to be made here, where the type is complete.
DataManager::~DataManager() = default;

bool DataManager::init() {
    m_ptablerows.fill(nullptr);
    m_pgrouprows.fill(nullptr);
    m_vsortachieve.clear();
    return true;
}

void DataManager::readAllTables() {
    // Thousands of rows are built here in a row; they take their memory from a few large blocks.
    engine::ValueStore::Use use(m_store);
    for (const ConfigTableKeys& table : ConfigTableKeys::all()) {
        readDataFromFile(table.name);
        initTableDataKey(table.name);
    }
    initMainConfigItemKey();
}

void DataManager::initAllKeyData() {
    initUnlockShopLevelData();
    initChapterKeyData();
    initFoodKeyData();
    initEquipmentData();
    initInteriorData();
    initOriginMaterialKeyData();
    initAchieveKeyData();
}
