/*
 * Gives dish tests fresh data singletons and an asset tree of their own. A test writes its tables
 * and frames, loads them through DataManager, then sets owned levels directly in GlobalData, so no
 * save file is needed. The singletons are destroyed both before and after a test, which keeps
 * loaded tables and owned foods from leaking between tests.
 */
#include "DishesFixture.h"

#include "DataFixture.h"
#include "app/AppDelegate.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "state/GlobalData.h"

using namespace engine;

void DishesTest::SetUp() {
    UiTest::SetUp();
    DataManager::destroyInstance();
    GlobalData::destroyGlobalData();
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& path : AppDelegate::searchPaths()) files->addSearchPath(path);
    files->setWritablePath(m_writable.path());
    // Dish pictures use this frame as their own image, with the pieces added as children.
    frame("AllRes/Picture/Common/null.png", 2, 2);
    Log::setQuiet(true);
}

void DishesTest::TearDown() {
    DataManager::destroyInstance();
    GlobalData::destroyGlobalData();
    Log::setQuiet(false);
    UiTest::TearDown();
}

void DishesTest::writeTable(const std::string& name, const std::string& json) {
    writeAsset("res/AllRes/Data/" + name + ".json", json);
}

void DishesTest::writeShopFile(int shopId, const std::string& json) {
    const std::string id = std::to_string(shopId);
    writeAsset("res/AllRes/Data/" + id + "/" + id + ".json", json);
}

DataManager* DishesTest::load() {
    DataManager* data = DataManager::shareDataManager();
    runLoadingWaves(data);
    return data;
}

DataManager* DishesTest::loadSamples() {
    // The root has to change before load, whose waves read the tables.
    FileUtils::getInstance()->setAssetRoot(SW_TEST_ASSETS);
    return load();
}

void DishesTest::own(int shopId, const std::vector<std::pair<int, int>>& levels) {
    GlobalData* store = GlobalData::shareGlobalData();
    VariantList kept;
    for (Variant& row : store->foodRows) {
        // Rows of other restaurants are moved over untouched; the id is read before the move
        // empties the row.
        if (row.asMap().at("shopid").asInt() != shopId) kept.push_back(std::move(row));
    }
    for (const auto& [food, level] : levels) {
        kept.emplace_back(VariantMap{{"shopid", shopId}, {"materialid", food}, {"materiallv", level}});
    }
    store->foodRows = std::move(kept);
    // Entries built from the old rows would no longer match the replaced list.
    store->foodDataIndex.clear();
}

void DishesTest::frame(const std::string& name, float width, float height) {
    addFrame(name, width, height);
}

std::vector<std::string> DishesTest::pieceNames(ImageView* picture) {
    std::vector<std::string> names;
    // A missing picture gives an empty list, so a comparison fails instead of crashing.
    if (!picture) return names;
    for (Node* child : picture->getChildren()) {
        if (auto* piece = dynamic_cast<ImageView*>(child)) names.push_back(piece->getPictureName());
    }
    return names;
}
