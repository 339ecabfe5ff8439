#include <algorithm>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"

using namespace engine;

namespace {

// The upgrade columns are part of every interior row since the schema has them; one missing is fatal.
Variant& column(VariantMap& row, const char* name) {
    if (!row.contains(name)) Log::error("DB", "interiordata: a row has no \"%s\"", name);
    return row.at(name);
}

// Seconds the upgrade from level to level + 1 takes.
int upgradeSeconds(int shopid, int materialid, int level) {
    const VariantMap* item = DataManager::shareDataManager()->getInteriormentData(shopid, materialid);
    if (!item) {
        // The decoration left the table while it was upgrading: nothing to wait for.
        Log::warn("Data", "table \"adorn\": no decoration %d of restaurant %d, its upgrade ends now",
                  materialid, shopid);
        return 0;
    }
    const VariantList& levels = ConfigValue::require(*item, "lv", "adorn").asList();
    if (levels.empty()) return 0;
    const size_t next = static_cast<size_t>(std::max(level + 1, 0));
    // Past the top level the last record's time holds.
    return ConfigValue::read(levels[std::min(next, levels.size() - 1)].asMap(), "pt").asInt();
}

}  // namespace

void GlobalData::initDBInteriorUpGradeData() {
    for (Variant& value : interiorRows) {
        VariantMap& row = value.asMap();
        if (column(row, "interiorrebate").asInt() != 1) continue;
        pendingInteriorUpgrades.emplace_back(
            VariantMap{{"materialid", row.at("materialid").asInt()}, {"shopid", row.at("shopid").asInt()}});
    }
}

void GlobalData::insertInteriorUpGradeData(int shopid, int materialid) {
    pendingInteriorUpgrades.emplace_back(VariantMap{{"materialid", materialid}, {"shopid", shopid}});
}

void GlobalData::updateInteriorUpGradeData() {
    for (auto entry = pendingInteriorUpgrades.begin(); entry != pendingInteriorUpgrades.end(); ++entry) {
        const int shopid = entry->asMap().at("shopid").asInt();
        const int materialid = entry->asMap().at("materialid").asInt();
        VariantMap* row = getInteriorDatabyid(shopid, materialid);
        // Finished some other way (paid at once, or a second entry of one item): dropped without effect.
        if (!row || column(*row, "interiorrebate").asInt() != 1) {
            pendingInteriorUpgrades.erase(entry);
            return;
        }
        const int level = column(*row, "materiallv").asInt();
        (void)column(*row, "interiortime");  // logs the row's fault before the look-up fails
        const int64_t start = getStoredMoment(*row, "interiortime");
        if (DateUtils::getLeftTime(start, upgradeSeconds(shopid, materialid, level)) >= 1) continue;
        (*row)["interiorrebate"] = 0;
        (*row)["materiallv"] = level + 1;
        FlushInteriorData(shopid, materialid, true);
        pendingInteriorUpgrades.erase(entry);
        StateEvents::post("Event_MaterialUpGradeUpdate", materialid);
        return;
    }
}
