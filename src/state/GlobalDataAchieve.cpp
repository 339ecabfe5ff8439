/*
 * Turns gameplay reports into achievement progress and tells listeners when something becomes
 * reached. Both report methods feed one helper, which walks the configured rows of a type, updates
 * and flushes the matching counters, then moves achievements from not reached to reached. The
 * remaining methods read the same achieveRows state, to count the reached rows or to post the
 * current status as an event.
 */
#include <cstdint>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "state/AchieveType.h"
#include "state/ClampToInt.h"
#include "state/GlobalData.h"
#include "state/StateEvents.h"

using namespace engine;

namespace {

const VariantList kNoRows;

// One report: every achievement row that begins a (type, subtype) pair and lists the target updates that
// pair's counter, then every achievement of the pair whose goal the report meets becomes reached.
void addUp(GlobalData* store, int type, const int* onlySubtype, int targetId, int amount, int best) {
    DataManager* data = DataManager::shareDataManager();
    const VariantList* table = data->getTableDatabyName("achievement");
    const VariantList& achievements = table ? *table : kNoRows;
    // Every type the game reports needs at least one achievement row.
    const VariantList& firstRows =
        ConfigValue::require(*data->getShopAchieveValueData(), std::to_string(type), "achievement (type)")
            .asList();

    for (const Variant& position : firstRows) {
        const int at = position.asInt();
        // The throw ends the whole report, but counters already updated for earlier positions keep
        // their new values.
        if (at < 0 || static_cast<size_t>(at) >= achievements.size()) {
            Log::error("Data", "table \"achievement\": type %d lists row %d, which is not there", type, at);
            throw KeyNotFound();
        }
        const VariantMap& row = achievements[static_cast<size_t>(at)].asMap();
        // A null onlySubtype lets rows of every subtype through.
        if (onlySubtype && ConfigValue::require(row, "subtype", "achievement").asInt() != *onlySubtype)
            continue;

        for (const Variant& target : ConfigValue::read(row, "targetid").asList()) {
            if (target.asInt() != targetId) continue;
            (void)ConfigValue::require(row, "id", "achievement");
            // These fields are read before the counter is touched; id and goal are looked up only
            // for the check, as their values are dropped.
            const int rowType = ConfigValue::require(row, "type", "achievement").asInt();
            const int rowSubtype = ConfigValue::require(row, "subtype", "achievement").asInt();
            (void)ConfigValue::require(row, "goal", "achievement");

            VariantMap* counter = store->getAchieveValuebyIdandType(rowType, rowSubtype);
            if (!counter) return;
            // Kept in 64 bits and read before the write, because the goal test below needs the
            // unclamped sum of old and amount.
            const int64_t old = counter->at("value").asInt();
            // A best of -1 means add: 7 with amount 3 becomes 10. Otherwise amount is ignored and
            // the counter only rises: best 12 turns 7 into 12 but leaves 15 alone.
            if (best == -1) {
                (*counter)["value"] = clampToInt(old + amount);
            } else if (old < best) {
                (*counter)["value"] = best;
            }
            store->FlushAchieveValue(rowType, rowSubtype, true);

            const VariantList* members = store->getAchieveDataById(rowType, rowSubtype);
            if (!members) continue;
            for (const Variant& member : *members) {
                const int index = member.asInt();
                // Members are positions in achieveRows; one out of range is skipped, not treated
                // as an error.
                if (index < 0 || static_cast<size_t>(index) >= store->achieveRows.size()) continue;
                VariantMap& achieve = store->achieveRows[static_cast<size_t>(index)].asMap();
                // Rows in any other state are left alone, so repeated reports don't flush or
                // announce them again.
                if (achieve.at("receive").asInt() != kAchieveNotReached) continue;
                const int achieveid = achieve.at("achieveid").asInt();
                const VariantMap* config = data->getAchieveDataByidAndtype(achieveid, rowType, rowSubtype);
                if (!config) continue;
                const int goal = ConfigValue::require(*config, "goal", "achievement").asInt();
                // Raise mode compares the goal with the reported best, not with the stored counter.
                const bool reached = best == -1 ? old + amount >= goal : best >= goal;
                if (!reached) continue;
                achieve["receive"] = static_cast<int>(kAchieveReached);
                store->FlushAchieveData(achieveid, rowType, rowSubtype, true);
                StateEvents::post("Event_AchieveStatus", 1);
            }
        }
    }
}

}  // namespace

void GlobalData::addupStatistics(int type, int targetId, int amount, int best) {
    addUp(this, type, nullptr, targetId, amount, best);
}

// The pointer to the local subtype is used only during the call.
void GlobalData::addupStatisticsbytype(int type, int subtype, int targetId, int amount, int best) {
    addUp(this, type, &subtype, targetId, amount, best);
}

int GlobalData::getUnReceiveAchieveCount() {
    int count = 0;
    for (const Variant& row : achieveRows) {
        if (row.asMap().at("receive").asInt() == kAchieveReached) ++count;
    }
    return count;
}

// Posts exactly one event per call, 1 at the first reached row or 0 when there is none, including
// when the list is empty.
bool GlobalData::CheckAchieveStatus() {
    for (const Variant& row : achieveRows) {
        if (row.asMap().at("receive").asInt() == kAchieveReached) {
            StateEvents::post("Event_AchieveStatus", 1);
            return true;
        }
    }
    StateEvents::post("Event_AchieveStatus", 0);
    return false;
}
