// Feeds arbitrary bytes to the configuration table reader and to every look-up over what it kept.
// An input is "<table name>\n<file content>"; names outside the twelve tables are skipped.
#include <cstdint>
#include <string>

#include "ScratchFolder.h"
#include "data/ConfigTableKeys.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Points the asset root at the scratch folder on the first call, so the reader finds the tables
// this target writes.
const std::string& scratchFolder() {
    static const std::string& folder = []() -> const std::string& {
        const std::string& path = fuzzScratchFolder("sw-table-fuzz");
        engine::FileUtils::getInstance()->setAssetRoot(path);
        return path;
    }();
    return folder;
}

// Makes the init calls first, then the look-ups, and drops the results: a crash or an exception
// not caught here is the failure.
void lookUpEverything(DataManager* data) {
    data->initMainConfigItemKey();
    data->initUnlockShopLevelData();
    data->initChapterKeyData();
    data->initFoodKeyData();
    data->initEquipmentData();
    data->initInteriorData();
    data->initAchieveKeyData();
    for (const char* group : {"shops", "adron", "Tiger", "NewYear"}) {
        // A group may come back null, and is then skipped.
        if (const auto* rows = data->getMainConfigItemData(group)) {
            for (const auto& row : *rows) (void)row.asMap().size();
        }
    }
    // From -1 to 3: a negative id, zero and a few small ones.
    for (int i = -1; i < 4; ++i) {
        (void)data->getExpDataByLevel(i);
        (void)data->getRoleData(i);
        (void)data->getUnLockShopLvById(i);
        (void)data->getShopChaptersDataByid(i);
        (void)data->getChapterData(i, 1);
        (void)data->getFoodData(i, 1000);
        (void)data->getShopFoodShowByid(i);
        (void)data->getEquipmentData(i, 2002);
        (void)data->getShopEquipmentDataByid(i);
        (void)data->getInteriormentData(i, 10001);
        (void)data->getShopInteriorShowByid(i);
        (void)data->getGuideDataByStep(i);
    }
    // A plain key, one with leading zeros, a negative number, a key shorter than "text", and
    // 99999999999, which is past the 32-bit limit of 2147483647.
    for (const char* key : {"text1", "text007", "text-1", "tex", "text99999999999"}) {
        (void)data->getTextDescMapByStrKey(key);
    }
    (void)data->getShopAchieveValueData();
    (void)data->getAchieveDataBytype(0, 0);
    (void)data->getSortAchieveData();
    // These read keys the data must hold; a missing one raises the strict look-up's error by design.
    try {
        (void)data->getAchieveDataByidAndtype(1, 0, 0);
    } catch (const engine::KeyNotFound&) {
    }
    // A throw from the first call skips the second; separate try blocks let the look-ups after
    // this one still run.
    try {
        (void)data->getGuideDatabyId(1, 1);
        (void)data->getGuideIndexById(1, 1);
    } catch (const engine::KeyNotFound&) {
    }
    try {
        (void)data->getDailyTaskDataByDateAndid(2026, 3, 14, 1);
    } catch (const engine::KeyNotFound&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    const size_t newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    const ConfigTableKeys* table = ConfigTableKeys::find(std::string_view(input).substr(0, newline));
    if (!table) return 0;

    const std::string& folder = scratchFolder();
    // With a name of 3 bytes, newline is 3 and the content starts at byte 4. The file name comes
    // from the matched table entry, not from the input.
    engine::FileUtils::getInstance()->writeStringToFile(input.substr(newline + 1),
                                                        folder + table->name + ".json");
    // A fresh manager for each input, so rows from an earlier one cannot answer these look-ups.
    DataManager::destroyInstance();
    DataManager* data = DataManager::shareDataManager();
    data->readDataFromFile(table->name);
    data->initTableDataKey(table->name);
    lookUpEverything(data);
    DataManager::destroyInstance();
    return 0;
}
