#include "level/machines/EquipmentLevel.h"

#include <algorithm>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"

using namespace engine;

EquipmentLevel EquipmentLevel::read(int shopId, int equipmentId) {
    const VariantMap* saved = GlobalData::shareGlobalData()->getEquipmentDatabyid(shopId, equipmentId);
    const VariantMap* config = DataManager::shareDataManager()->getEquipmentData(shopId, equipmentId);
    if (!saved || !config) {
        Log::error("Data", "equipment %d of restaurant %d: no %s row", equipmentId, shopId,
                   saved ? "facility" : "equipmentdata");
        throw KeyNotFound();
    }
    EquipmentLevel out;
    out.level = ConfigValue::require(*saved, "materiallv", "equipmentdata").asInt();
    const VariantList& levels = ConfigValue::require(*config, "lv", "facility").asList();
    if (!out.owned()) return out;
    if (static_cast<size_t>(out.level) >= levels.size()) {
        Log::warn("Data",
                  "equipment %d of restaurant %d: level %d is past its %zu \"lv\" entries, the last serves",
                  equipmentId, shopId, out.level, levels.size());
    }
    // An empty list has no entry to fall back on: that stays the fatal range error.
    const size_t at = levels.empty() ? 0 : std::min(static_cast<size_t>(out.level), levels.size() - 1);
    const VariantMap& entry = levels.at(at).asMap();
    out.time = ConfigValue::require(entry, "time", "facility").asFloat();
    out.num = ConfigValue::require(entry, "num", "facility").asInt();
    return out;
}
