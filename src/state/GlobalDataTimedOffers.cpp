#include <cmath>
#include <cstdint>
#include <iterator>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "state/ClampToInt.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

const char* kTag = "Offers";
constexpr int64_t kDaySeconds = 86400;
// How long a closed daily pack waits before it may open again: half a day to three days, equally likely.
constexpr int kReopeningDelays[] = {43200, 86400, 129600, 172800, 216000, 259200};

int requiredInt(const char* group, size_t position, const char* key) {
    const VariantMap& row = DataManager::shareDataManager()->requireMainConfigItemRow(group, position);
    return ConfigValue::require(row, key, group).asInt();
}

// The day of a discount opening, drawn from [low, high]. An opening of two weeks or more leaves no day in
// the range, and the capped draw would give its upper end: day 0 is the last day of the month before.
int openingDay(int low, int high, int year, int month) {
    if (high < low) {
        Log::warn(
            kTag,
            "discount openings of %d-%02d: no day from %d to %d leaves room for the opening; day %d taken",
            year, month, low, high, low);
        return low;
    }
    return CommonMethod::getRand(low, high);
}

}  // namespace

void GlobalData::updatePreferentialData() {
    VariantMap& activity = getActivityData();
    const VariantMap today = DateUtils::getCurTime();
    const int year = today.at("year").asInt();
    const int month = today.at("month").asInt();
    const int64_t t1 = getStoredMoment(activity, "Discountopentime1");
    const int64_t t2 = getStoredMoment(activity, "Discountopentime2");
    const int64_t d = requiredInt("PreferentialRechargePack", 0, "duration");

    // The year counts too: after exactly twelve months away the old plan of this month lies in the past.
    if (activity.at("Discountopenmonth").asInt() != month ||
        activity.at("Discountopenyear").asInt() != year) {
        const int days =
            static_cast<int>(std::ceil(static_cast<double>(d) / static_cast<double>(kDaySeconds)));
        const int64_t first = DateUtils::GetStampTime(year, month, 1, 0, 0, 0);
        const int64_t mid = DateUtils::GetStampTime(year, month, 15, 0, 0, 0);
        // A day apart from the opening before, last month's second one included.
        const int low1 = t2 + d + kDaySeconds > first ? 2 : 1;
        const int64_t start1 =
            DateUtils::GetStampTime(year, month, openingDay(low1, 15 - days, year, month), 0, 0, 0);
        const int low2 = start1 + d + kDaySeconds > mid ? 16 : 15;
        const int day2 = openingDay(low2, DateUtils::GetDaysInMonth(year, month) - days, year, month);
        const int64_t start2 = DateUtils::GetStampTime(year, month, day2, 0, 0, 0);

        activity["Discountopenyear"] = year;
        activity["Discountopenmonth"] = month;
        setStoredMoment(activity, "Discountopentime1", start1);
        setStoredMoment(activity, "Discountopentime2", start2);
        activity["DiscountLimitCount1"] = requiredInt("PreferentialRechargePack", 0, "limit");
        activity["DiscountLimitCount2"] = requiredInt("PreferentialRechargePack", 1, "limit");
        activity["DiscountLimitCount3"] = requiredInt("PreferentialRechargePack", 2, "limit");
        FlushActivityData(true);
        return;
    }

    const int64_t now = DateUtils::getCurrentTime();
    const int status = activity.at("DiscountActivitystatus").asInt();
    if (status == 1) {
        // Open through the last second of an opening (t + d), closed from the next.
        if (now < t1 || now > t2 + d || (t1 + d < now && now <= t2)) {
            activity["DiscountActivitystatus"] = 0;
            FlushActivityData(true);
        }
    } else if (status == 0) {
        if ((t1 <= now && now < t1 + d) || (t2 <= now && now < t2 + d)) {
            activity["DiscountActivitystatus"] = 1;
            // The daily pack never runs beside a discount opening; with no offset from no opening time it
            // opens again on the first pass after this one.
            activity["DailyActivitystatus"] = 0;
            activity["Dailyinterval"] = 0;
            setStoredMoment(activity, "Dailyopentime", 0);
            FlushActivityData(true);
        }
    }
}

void GlobalData::updateDailyData() {
    VariantMap& activity = getActivityData();
    if (activity.at("DiscountActivitystatus").asInt() == 1) return;
    const int status = activity.at("DailyActivitystatus").asInt();
    const int index = activity.at("Dailyindex").asInt();
    const int64_t interval = activity.at("Dailyinterval").asInt();
    const int64_t now = DateUtils::getCurrentTime();
    const int64_t opened = getStoredMoment(activity, "Dailyopentime");

    DataManager* tables = DataManager::shareDataManager();
    const VariantList* tiers = tables->getMainConfigItemData("DailyRechargePack");
    if (!tiers) tables->requireMainConfigItemRow("DailyRechargePack", 0);  // the missing group's error
    if (index < 0 || static_cast<size_t>(index) >= tiers->size()) {
        // A pack without its row cannot say when it ends, nor be shown: it stays closed.
        if (!m_loggedDailyIndex)
            Log::warn(kTag,
                      "\"Dailyindex\" %d names no row of \"DailyRechargePack\" (%zu rows): the daily pack "
                      "stays closed",
                      index, tiers->size());
        m_loggedDailyIndex = true;
        if (status == 1) {
            activity["DailyActivitystatus"] = 0;
            FlushActivityData(true);
        }
        return;
    }

    if (status == 1) {
        const int duration = requiredInt("DailyRechargePack", static_cast<size_t>(index), "duration");
        if (opened + duration > now) return;
        activity["DailyActivitystatus"] = 0;
        const int delay =
            kReopeningDelays[CommonMethod::getRand(0, static_cast<int>(std::size(kReopeningDelays)) - 1)];
        const VariantMap due = DateUtils::getStandardTime(now + delay);
        // 07:00 of that day up to its 07:59, else 07:00 of the next; the day after the last of a month is the
        // first of the next.
        const int day = due.at("day").asInt() + (due.at("hour").asInt() <= 7 ? 0 : 1);
        const int64_t reopening =
            DateUtils::GetStampTime(due.at("year").asInt(), due.at("month").asInt(), day, 7, 0, 0);
        activity["Dailyinterval"] = clampToInt(reopening - opened);
        FlushActivityData(true);
    } else if (status == 0) {
        // Tiers by the largest single payment, in cents.
        const int largest = getPlayerData().at("Maxrecharge").asInt();
        const int tier = largest < 399 ? 0 : largest < 999 ? 1 : 2;
        if (opened + interval > now) return;
        activity["DailyActivitystatus"] = 1;
        activity["DailyLimitCount"] = requiredInt("DailyRechargePack", static_cast<size_t>(tier), "limit");
        activity["Dailyindex"] = tier;
        setStoredMoment(activity, "Dailyopentime", now);
        FlushActivityData(true);
    }
}
