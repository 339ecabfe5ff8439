#include <cstdint>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "data/TaskDate.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "state/StateEvents.h"

using namespace engine;

void GlobalData::checkDailyTaskDateIndex() {
    const TaskDate date = TaskDate::ofNow();
    dailyTaskYear = date.year;
    dailyTaskMonth = date.month;
    dailyTaskDay = date.day;
}

void GlobalData::updateDailyTaskData() {
    const VariantMap& config = DataManager::shareDataManager()->requireMainConfigItemRow("DailyTask", 0);
    const bool configured = ConfigValue::require(config, "Open", "continuousconfig DailyTask").asInt() == 1;
    const int64_t duration = ConfigValue::require(config, "duration", "continuousconfig DailyTask").asInt();
    VariantMap& activity = getActivityData();
    const bool open = ConfigValue::require(activity, "DailyTaskopen", "activitydata").asInt() == 1;
    const int64_t now = DateUtils::getCurrentTime();
    const int64_t start = DateUtils::GetStampTime(2018, 3, 30, 6, 0, 0);
    const bool inside = start <= now && now <= start + duration;

    // The day's moment, its prize state and its rows reach the file together, so a process ended here leaves
    // the old day whole (begun again at the next start) or the new one.
    auto beginTaskDay = [&](int64_t taskTime) {
        {
            SaveWriteGroup group;
            activity["DailyTaskopen"] = 1;
            setStoredMoment(activity, "Tasktime", taskTime);
            activity["ExterntaskPrize"] = 0;
            checkDailyTaskDateIndex();
            FlushActivityData(true);
            followDailyTaskList();
            resetDailyTaskData();
        }
        StateEvents::post("Event_UpdateDailyTask");
    };

    if (configured && open && inside) {
        const int64_t six = DateUtils::getSpecialTime(6, 0, 0);
        if (now >= six && getStoredMoment(activity, "Tasktime") < six) beginTaskDay(now);
    } else if (open) {
        checkDailyTaskDateIndex();
        activity["DailyTaskopen"] = 0;
        FlushActivityData(true);
        StateEvents::post("Event_UpdateDailyTask");
    } else if (configured && inside) {
        // 0 lies before any 06:00, so the first pass at or after one begins a task day as well.
        beginTaskDay(0);
    }
}
