/*
 * Turns the player's level of one piece of equipment into the numbers a station runs on. It joins
 * two rows, the save row for the level and the configuration row for the "lv" list, and copies the
 * serving entry's values into a plain struct that keeps no pointer to either row.
 */
#include "level/machines/EquipmentLevel.h"

#include <algorithm>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "state/GlobalData.h"

using namespace engine;

EquipmentLevel EquipmentLevel::read(int shopId, int equipmentId, Keys keys) {
    const VariantMap* saved = GlobalData::shareGlobalData()->getEquipmentDatabyid(shopId, equipmentId);
    const VariantMap* config = DataManager::shareDataManager()->getEquipmentData(shopId, equipmentId);
    if (!saved || !config) {
        Log::error("Data", "equipment %d of restaurant %d: no %s row", equipmentId, shopId,
                   saved ? "facility" : "equipmentdata");
        throw KeyNotFound();
    }
    EquipmentLevel out;
    out.level = ConfigValue::require(*saved, "materiallv", "equipmentdata").asInt();
    // Asked for before the ownership test, so a row without "lv" fails even for equipment the
    // player does not own.
    static_cast<void>(ConfigValue::require(*config, "lv", "facility"));
    // Not owned: entry, time and num keep their -1.
    if (!out.owned()) return out;
    // An empty list has no entry to fall back on: that stays the fatal range error.
    const VariantList& levels = ConfigValue::requireList(
        *config, "lv", "facility",
        "equipment " + std::to_string(equipmentId) + " of restaurant " + std::to_string(shopId), 1);
    if (static_cast<size_t>(out.level) >= levels.size()) {
        Log::warn("Data",
                  "equipment %d of restaurant %d: level %d is past its %zu \"lv\" entries, the last serves",
                  equipmentId, shopId, out.level, levels.size());
    }
    // With 3 entries, level 1 reads entry 1 and level 5 reads entry 2; out.level still says 5.
    const size_t at = std::min(static_cast<size_t>(out.level), levels.size() - 1);
    const VariantMap& entry = levels.at(at).asMap();
    out.entry = static_cast<int>(at);
    // Num alone skips "time", so an entry without that key serves such a station.
    if (keys != Keys::Num) out.time = ConfigValue::require(entry, "time", "facility").asFloat();
    if (keys != Keys::Time) out.num = ConfigValue::require(entry, "num", "facility").asInt();
    return out;
}

int EquipmentLevel::seconds() const {
    return truncateToWhole<int>(time);
}
