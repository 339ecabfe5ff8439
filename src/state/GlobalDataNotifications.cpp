/*
 * Builds the day's local notifications from two fixed schedules. The entry points pick a schedule
 * and decide whether it is due; makeSchedule then replaces the notifications and saves the current
 * time as the last run. checkNotification and setupIosNotification read that moment back and do
 * nothing more on the same day, while the other setup methods do not look at it.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "data/DateUtils.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// One notification of the day: its hour (read as standard time, like every fixed hour of the calendar), id
// and body text. A task reminder is added only while a daily task is still open.
struct NotificationSlot {
    int hour;
    int id;
    const char* text;
    bool taskReminder;
};

struct NotificationSchedule {
    // Both schedules use ids 2 to 5, so whichever is made later takes the place of the other's
    // entries.
    std::vector<int> removed;  // in this order, before anything is added
    std::vector<NotificationSlot> slots;
};

const NotificationSchedule& dailySchedule() {
    static const NotificationSchedule schedule = {{0, 2, 3, 4, 5},
                                                  {{0, 0, "text987", false},
                                                   {9, 2, "text950", false},
                                                   {12, 3, "text950", false},
                                                   {15, 4, "text950", false},
                                                   {18, 5, "text950", false}}};
    return schedule;
}

const NotificationSchedule& taskSchedule() {
    // Unlike the daily list, this one also removes id 1, which only its own 6 o'clock slot uses;
    // id 0 of the daily schedule is left alone.
    static const NotificationSchedule schedule = {{1, 2, 3, 4, 5},
                                                  {{6, 1, "text948", false},
                                                   {9, 2, "text949", true},
                                                   {12, 3, "text950", false},
                                                   {15, 4, "text949", true},
                                                   {18, 5, "text950", false}}};
    return schedule;
}

// A slot whose hour has passed today is left out; the next day's schedule brings it back.
void makeSchedule(GlobalData& data, const NotificationSchedule& schedule) {
    // Both lists are filled in slot order, so index i in each belongs to slots[i] below.
    std::vector<int> seconds;
    std::vector<std::string> bodies;
    for (const NotificationSlot& slot : schedule.slots) {
        seconds.push_back(DateUtils::getTodayNextUpdateLeftTime(slot.hour, 0, 0));
        bodies.push_back(data.getDescribeByKey(slot.text));
    }
    for (int id : schedule.removed) SDKManager::removeLocalNotification(id);
    for (size_t i = 0; i < schedule.slots.size(); ++i) {
        const NotificationSlot& slot = schedule.slots[i];
        // At 13 o'clock the slots for 9 and 12 give negative seconds and are skipped. The ids were
        // removed above, so a skipped slot leaves nothing pending under its id. Open tasks are
        // counted now, not when the notification fires.
        if (seconds[i] < 0 || (slot.taskReminder && data.getDailyTaskUnFinishCount() == 0)) continue;
        SDKManager::addLocalNotification(slot.id, seconds[i], bodies[i], "Notice");
    }
    VariantMap& activity = data.getActivityData();
    // Written even if every slot was skipped, and before the flush so that the saved row carries
    // it; scheduledToday relies on this value.
    GlobalData::setStoredMoment(activity, "Notificationtime", DateUtils::getCurrentTime());
    data.FlushActivityData(true);
}

bool scheduledToday(GlobalData& data) {
    // A stored value that cannot be read is compared as moment 0.
    return DateUtils::isTheSameDay(data.getStoredMoment(data.getActivityData(), "Notificationtime"),
                                   DateUtils::getCurrentTime());
}

bool taskWindowOpen(GlobalData& data) {
    return data.getActivityData().at("DailyTaskopen").asInt() != 0;
}

}  // namespace

void GlobalData::setupNotification() {
    setupAndroidNotification();
}

void GlobalData::setupAndroidNotification() {
    makeSchedule(*this, dailySchedule());
}

void GlobalData::checkNotification() {
    if (!scheduledToday(*this)) setupNotification();
}

void GlobalData::setupIosNotification() {
    if (!taskWindowOpen(*this) || scheduledToday(*this)) return;
    makeSchedule(*this, taskSchedule());
}

void GlobalData::setupDailytaskNotificationAndroid() {
    // No same-day test here: each call with the window open rebuilds the schedule, which brings
    // the task reminders in line with the current count.
    if (!taskWindowOpen(*this)) return;
    makeSchedule(*this, taskSchedule());
}

std::string GlobalData::getDescribeByKey(std::string key) {
    return UiManager::getStrByKey(key);
}
