/*
 * Turns what the player did into progress on the tasks of the day and, once enough are done, marks
 * the extra prize as earned. A report is matched against the day's configured tasks, the matching
 * rows are changed in memory and submitted for writing, and the prize check then counts the rows
 * in memory. A task's status therefore has to be set before that check runs.
 */
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// Kinds 1 and 2 keep the best single result of one chapter; kinds 3 to 6 add up over the day.
constexpr int kTaskStars = 1;
constexpr int kTaskTips = 2;
constexpr int kTaskAdvertisements = 3;
constexpr int kTaskSocialPage = 6;

// The reminders the notifications plan for the tasks of the day.
constexpr int kTaskReminders[] = {2, 4};

}  // namespace

// The amount is a whole result for stars and tips, but an increment for kinds 3 to 6, which ignore
// the restaurant and chapter.
void GlobalData::finishDailyTask(int kind, int shopid, int chapterid, int amount) {
    // Nothing else sets the date after a restart on a day already begun: the report would be lost.
    if (dailyTaskYear == -1 || dailyTaskMonth == -1 || dailyTaskDay == -1) checkDailyTaskDateIndex();
    if (ConfigValue::require(getActivityData(), "DailyTaskopen", "activitydata").asInt() != 1) return;
    const VariantMap* today = DataManager::shareDataManager()->getCurDailyTaskData();
    if (!today) return;
    for (const Variant& entry : ConfigValue::require(*today, "configuration", "dailytask").asList()) {
        const VariantMap& task = entry.asMap();
        const int taskid = ConfigValue::require(task, "Taskid", "dailytask").asInt();
        const int type = ConfigValue::require(task, "TaskType", "dailytask").asInt();
        const int shop = ConfigValue::require(task, "sid", "dailytask").asInt();
        const int chapter = ConfigValue::require(task, "lv", "dailytask").asInt();
        const int target = ConfigValue::require(task, "TaskTarget", "dailytask").asInt();
        if (type != kind) continue;
        if (kind == kTaskStars || kind == kTaskTips) {
            if (shop != shopid || chapter != chapterid) continue;
            VariantMap* row = getDailyTaskData(taskid);
            // The configuration can list a task that has no row; it is passed over.
            if (!row) continue;
            // A done task still keeps the best result.
            const bool raised = ConfigValue::require(*row, "targetnum", "taskdata").asInt() < amount;
            if (raised) (*row)["targetnum"] = amount;
            // With target 3 and 2 stored, a result of 3 is stored and finishes the task. The
            // status test keeps a later equal or better result from reporting the finish again or
            // resetting a status past 1.
            if (amount >= target && ConfigValue::require(*row, "taskstatus", "taskdata").asInt() == 0) {
                (*row)["taskstatus"] = 1;
                checkDailyTaskData();
                SDKManager::FinishDailyTaskEvent(taskid);
                FlushDailyTaskData(taskid, true);
            } else if (raised) {
                FlushDailyTaskData(taskid, true);
            }
        } else if (kind >= kTaskAdvertisements && kind <= kTaskSocialPage) {
            VariantMap* row = getDailyTaskData(taskid);
            if (!row || ConfigValue::require(*row, "taskstatus", "taskdata").asInt() != 0) continue;
            // With target 5 and 4 stored, an amount of 2 stores 6 and finishes the task; from then
            // on the row is skipped, so it stays at 6.
            const int progress = ConfigValue::require(*row, "targetnum", "taskdata").asInt() + amount;
            (*row)["targetnum"] = progress;
            if (progress >= target) {
                (*row)["taskstatus"] = 1;
                SDKManager::FinishDailyTaskEvent(taskid);
            }
            FlushDailyTaskData(taskid, true);
            checkDailyTaskData();
        }
    }
}

void GlobalData::checkDailyTaskData() {
    VariantMap& activity = getActivityData();
    // Earned or already taken: nothing more today.
    if (ConfigValue::require(activity, "ExterntaskPrize", "activitydata").asInt() != 0) return;
    const int finished = getDailyTaskFinishCount();
    const int open = getDailyTaskUnFinishCount();
    const VariantMap* today = DataManager::shareDataManager()->getCurDailyTaskData();
    if (!today) return;
    const VariantMap& prize = ConfigValue::require(*today, "ExternPrize", "dailytask").asMap();
    const int needed = ConfigValue::require(prize, "taskNum", "dailytask").asInt();
    // The prize may need fewer tasks than the day has. This only marks it as earned; the goods are
    // not granted here.
    if (finished >= needed) {
        activity["ExterntaskPrize"] = 1;
        FlushActivityData(true);
    }
    if (open == 0)
        for (int reminder : kTaskReminders) SDKManager::removeLocalNotification(reminder);
}
