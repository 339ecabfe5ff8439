/*
 * Keeps the daily sign-in record in the player data and serves the calendar's rows and pictures.
 * Two counts run side by side: "signcount" is the place in the reward cycle, "continuoussign" the
 * run of consecutive days. A missed day resets the run but not the place in the cycle. Days count
 * from 1 throughout. updateSignData advances both counts, and calendarClosed decides what follows
 * the calendar.
 */
#include "meta/SignInRecord.h"

#include <cstdint>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "host/SDKManager.h"
#include "state/AchieveType.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kDayPictures[SignInRecord::kDayCount] = {
    "AllRes/Picture/Common/S158.png", "AllRes/Picture/Common/S159.png", "AllRes/Picture/Common/S160.png",
    "AllRes/Picture/Common/S161.png", "AllRes/Picture/Common/S162.png", "AllRes/Picture/Common/S163.png",
    "AllRes/Picture/Common/S164.png",
};

void post(const char* name, void* userData = nullptr) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

}  // namespace

// The stored value is the last day signed, and today is the next: 0 gives day 1, 3 gives day 4,
// and kDayCount or more starts again at day 1.
int SignInRecord::getSignDayIndex() {
    const int last = GlobalData::shareGlobalData()->getPlayerData().at("signcount").asInt();
    if (last < 0) {
        // No day before day 1: read as a new cycle rather than a row before the group's first.
        Log::warn("SignIn", "\"signcount\" %d names no day; today is day 1", last);
        return 1;
    }
    return last < kDayCount ? last + 1 : 1;
}

// Only calculates the run as it would stand after signing now; updateSignData stores it. The
// addition saturates, so a run at the int limit stays there instead of overflowing.
int SignInRecord::getContinuousSignDayIndex() {
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& player = data->getPlayerData();
    const int64_t previous = data->getStoredMoment(player, "signtime");
    if (!DateUtils::iscontinuousDay(previous, DateUtils::getCurrentTime())) return 1;
    return addSaturated(player.at("continuoussign").asInt(), 1);
}

void SignInRecord::updateSignData() {
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& player = data->getPlayerData();
    // Both against the record as it stood before this sign-in.
    const int run = getContinuousSignDayIndex();
    // Taken before "signcount" is written: with 3 stored this is day 4, while asking again after
    // the write would give 5. A negative count is replaced by 1 here.
    const int day = getSignDayIndex();
    // Lives until the function returns, so the record, the statistics and the flush all fall
    // within one group.
    SaveWriteGroup group;
    player.at("continuoussign") = run;
    GlobalData::setStoredMoment(player, "signtime", DateUtils::getCurrentTime());
    player.at("Clickedcount") = 0;
    player.at("signcount") = day;
    data->addupStatistics(kAchieveSignInDays, 0, 0, run);
    data->FlushUserData(true);
}

// Days 3 and 5 each report through one of the two methods, day 7 through both; other days report
// nothing.
void SignInRecord::reportDay(int day) {
    if (day == 5) SDKManager::AdjustRecordData(3);
    if (day == 3) SDKManager::AdjustRecordDataIos(3);
    if (day == 7) {
        SDKManager::AdjustRecordData(4);
        SDKManager::AdjustRecordDataIos(4);
    }
}

void SignInRecord::calendarClosed() {
    post("Event_UICloseShowAd");
    GlobalData* data = GlobalData::shareGlobalData();
    // With this guide pending, the guide takes over and the activity check is not posted, so the
    // two do not follow the same closing.
    if (data->GetGuideStatus(0, 0)) {
        data->SetUpGuideStepData(0, 0);
        UiManager::ShowGuidebyStep(-1, -1);
        return;
    }
    // Valid while the post lasts.
    int source = 0;
    post("Event_CheckActivity", &source);
}

// The day must be at least 1, as rows count from 0: day 1 reads row 0, and day 0 would become a
// huge index in the cast.
const VariantMap& SignInRecord::dayRow(int day) {
    return DataManager::shareDataManager()->requireMainConfigItemRow(kDays, static_cast<size_t>(day - 1));
}

int SignInRecord::dayValue(int day, const char* key) {
    return ConfigValue::require(dayRow(day), key, kDays).asInt();
}

// Unlike dayRow, accepts a day out of range and answers null, which the caller must handle.
const char* SignInRecord::dayPicture(int day) {
    return day >= 1 && day <= kDayCount ? kDayPictures[day - 1] : nullptr;
}
