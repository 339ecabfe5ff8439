#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "state/GlobalData.h"
#include "state/SaveRowUpdate.h"

using namespace engine;

namespace {

constexpr int kTaskStars = 1;
constexpr int kTaskTips = 2;
constexpr int kTaskAdvertisements = 3;

VariantMap* taskRowOf(VariantList& rows, int taskid) {
    for (Variant& row : rows)
        if (ConfigValue::require(row.asMap(), "taskid", "taskdata").asInt() == taskid) return &row.asMap();
    return nullptr;
}

}  // namespace

void GlobalData::finishDailyTask(int kind, int shopid, int chapterid, int amount) {
    if (ConfigValue::require(getActivityData(), "DailyTaskopen", "activitydata").asInt() != 1) return;
    // No tasks before the calendar has set the task date, nor on a date without tasks.
    const VariantMap* today = DataManager::shareDataManager()->getCurDailyTaskData();
    if (!today) return;
    static const SaveRowUpdate update("taskdata", {"taskstatus", "targetnum"}, "taskid = ?");
    for (const Variant& entry : ConfigValue::require(*today, "configuration", "dailytask").asList()) {
        const VariantMap& task = entry.asMap();
        const int taskid = ConfigValue::require(task, "Taskid", "dailytask").asInt();
        const int type = ConfigValue::require(task, "TaskType", "dailytask").asInt();
        const int shop = ConfigValue::require(task, "sid", "dailytask").asInt();
        const int chapter = ConfigValue::require(task, "lv", "dailytask").asInt();
        const int target = ConfigValue::require(task, "TaskTarget", "dailytask").asInt();
        if (type != kind) continue;
        VariantMap* row = taskRowOf(taskRows, taskid);
        if (!row) continue;
        const int status = ConfigValue::require(*row, "taskstatus", "taskdata").asInt();
        const int progress = ConfigValue::require(*row, "targetnum", "taskdata").asInt();
        bool changed = false;
        if (kind == kTaskStars || kind == kTaskTips) {
            if (shop != shopid || chapter != chapterid) continue;
            if (progress < amount) {
                (*row)["targetnum"] = amount;
                changed = true;
            }
            if (amount >= target && status == 0) {
                (*row)["taskstatus"] = 1;
                changed = true;
            }
        } else if (kind == kTaskAdvertisements) {
            if (status != 0) continue;
            (*row)["targetnum"] = progress + amount;
            if (progress + amount >= target) (*row)["taskstatus"] = 1;
            changed = true;
        }
        if (!changed) continue;
        SaveWrite write = update.fromRow(*row);
        write.values.emplace_back(taskid);
        submitWrite(std::move(write), true);
    }
}
