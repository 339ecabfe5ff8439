/*
 * Keeps the task rows in memory and the "taskdata" table in step, and fits both to the tasks
 * configured for the current day. Changes are made to the rows in memory and submitted as writes
 * beside them. At the start of a task day the list is followed first and reset afterwards, so the
 * kept rows also begin at zero.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// The condition's placeholder comes after the two column values, so each user appends the taskid
// last.
const SaveRowUpdate& taskUpdate() {
    static const SaveRowUpdate update("taskdata", {"taskstatus", "targetnum"}, "taskid = ?");
    return update;
}

int taskidOf(const Variant& row) {
    return ConfigValue::require(row.asMap(), "taskid", "taskdata").asInt();
}

int statusOf(const Variant& row) {
    return ConfigValue::require(row.asMap(), "taskstatus", "taskdata").asInt();
}

}  // namespace

// The pointer leads into the list itself: changes through it are changes to the state, and it must
// not be kept across followDailyTaskList, which replaces the list.
VariantMap* GlobalData::getDailyTaskData(int taskid) {
    for (Variant& row : taskRows)
        if (taskidOf(row) == taskid) return &row.asMap();
    return nullptr;
}

void GlobalData::FlushDailyTaskData(int taskid, bool async) {
    const VariantMap* row = getDailyTaskData(taskid);
    if (!row) return;
    SaveWrite write = taskUpdate().fromRow(*row);
    write.values.emplace_back(taskid);
    submitWrite(std::move(write), async);
}

void GlobalData::resetDailyTaskData() {
    for (Variant& value : taskRows) {
        VariantMap& row = value.asMap();
        row["taskstatus"] = 0;
        row["targetnum"] = 0;
        SaveWrite write = taskUpdate().fromRow(row);
        write.values.emplace_back(taskidOf(value));
        submitWrite(std::move(write), true);
    }
}

// Any status but 0 counts as finished, so a task whose status moves past 1 still counts.
int GlobalData::getDailyTaskFinishCount() {
    return static_cast<int>(std::count_if(taskRows.begin(), taskRows.end(),
                                          [](const Variant& row) { return statusOf(row) != 0; }));
}

int GlobalData::getDailyTaskUnFinishCount() {
    return static_cast<int>(taskRows.size()) - getDailyTaskFinishCount();
}

void GlobalData::followDailyTaskList() {
    const VariantMap* day = DataManager::shareDataManager()->getCurDailyTaskData();
    if (!day) {
        // The rows are kept: they are reset like any day's, and the next day with tasks replaces them.
        const int date = dailyTaskYear * 10000 + dailyTaskMonth * 100 + dailyTaskDay;
        // The date as one number, such as 20180330, limits the warning to one for repeated calls
        // on the same day.
        if (date != m_nunlistedTaskDate)
            Log::warn("Data", "table \"dailytask\" has no tasks for %04d-%02d-%02d; the task rows are kept",
                      dailyTaskYear, dailyTaskMonth, dailyTaskDay);
        m_nunlistedTaskDate = date;
        return;
    }
    std::vector<int> listed;
    for (const Variant& task : ConfigValue::require(*day, "configuration", "dailytask").asList())
        listed.push_back(ConfigValue::require(task.asMap(), "Taskid", "dailytask").asInt());

    // Kept rows stay in file order; new ones follow with the next ids, so memory and file read alike.
    VariantList kept;
    // Serves both loops: it drops a second row of the same task, then shows which listed tasks
    // still need a row, adding a task listed twice only once.
    std::set<int> present;
    int lastId = 0;
    for (Variant& row : taskRows) {
        const int id = ConfigValue::require(row.asMap(), "id", "taskdata").asInt();
        const int taskid = taskidOf(row);
        // Deleted rows count too, so a new id never meets one just removed. With ids 1, 2, 3 for
        // tasks 11, 12, 13 and a list of 12 and 14, task 12 keeps id 2 and task 14 gets id 4.
        lastId = std::max(lastId, id);
        const bool listedTask = std::find(listed.begin(), listed.end(), taskid) != listed.end();
        if (listedTask && present.insert(taskid).second) {
            kept.push_back(std::move(row));
        } else {
            // Deleted by id, since a duplicate shares its taskid with the row that is kept.
            submitWrite({"delete from taskdata where id = ?;", {id}}, true);
        }
    }
    for (int taskid : listed) {
        if (!present.insert(taskid).second) continue;
        const int id = ++lastId;
        kept.push_back(
            Variant(VariantMap{{"id", id}, {"taskid", taskid}, {"taskstatus", 0}, {"targetnum", 0}}));
        submitWrite(
            {"insert into taskdata (id,taskid,taskstatus,targetnum) values (?,?,?,?);", {id, taskid, 0, 0}},
            true);
    }
    taskRows = std::move(kept);
}
