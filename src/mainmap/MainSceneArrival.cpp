#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "mainmap/MainScene.h"
#include "meta/SignInRecord.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kViewDelay = 2.0f;
constexpr int kFailDrawLimit = 30;  // of a draw from 1 to 100
const char* const kTag = "Arrival";

// One seasonal step: a daily view on the first run of a day inside the window, a repeating pack offer on
// later runs once its interval has passed.
struct EventStep {
    const char* openFlag;
    const char* dailyMoment;
    const char* dailyShown;    // 0 before the daily view, 1 after; null: none
    const char* tries;         // tries of the event restaurant, refilled with the daily view; null: none
    const char* triesKey;      // key of the refill in the group's row 0
    bool resetsChristmasGame;  // userdata "ChristmasGame" too, and the player row written back
    const char* dailyView;
    ViewArgs dailyValues;
    const char* group;        // configuration group of the interval and the refill; null: none
    const char* offerMoment;  // null: the step has no offer
    const char* offerView;
    ViewArgs offerValues;
    bool offerNeedsCorn;  // "ThanksInCorn" 1 and userdata "CornCouponcount" 0
    bool taskList;        // the daily view is the task list, which says on closing which task was chosen
};

// The views the chain could not build, logged once per process.
struct UnbuiltViews {
    std::set<std::string> paths;
};

UnbuiltViews& unbuiltViews() {
    return SingletonRegistry::registered<UnbuiltViews>("MainSceneUnbuiltViews",
                                                       [] { unbuiltViews().paths.clear(); });
}

void post(const char* name, void* userData = nullptr) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

// What a closed view of the chain posts first; the views that post more say it themselves.
void closedWithoutMore() {
    post("Event_UICloseShowAd");
}

void closedWithMenu() {
    post("Event_UICloseShowAd");
    post("Event_ShowShopMenu");
}

// Opens a view of the chain. One that cannot be built is logged once and taken as shown and closed at
// once, so its closing carries the chain on and no arrival waits for it.
void openChainView(const std::string& path, const ViewArgs& values, const std::function<void()>& closing) {
    if (UiManager::ShowUI(path, values, CloseType::Code, kViewDelay)) return;
    if (unbuiltViews().paths.insert(path).second)
        Log::error(kTag, "the view %s could not be built; taken as closed", path.c_str());
    closing();
}

int64_t now() {
    return DateUtils::getCurrentTime();
}

int64_t moment(const VariantMap& row, const char* column) {
    return GlobalData::shareGlobalData()->getStoredMoment(row, column);
}

bool shownToday(const VariantMap& row, const char* column) {
    return DateUtils::isTheSameDay(moment(row, column), now());
}

// In 64 bits: a stored moment from far away must not wrap into "not yet".
bool intervalPassed(const VariantMap& row, const char* column, int64_t interval) {
    return moment(row, column) + interval - now() <= 0;
}

void record(VariantMap& row, const char* column) {
    GlobalData::setStoredMoment(row, column, now());
    GlobalData::shareGlobalData()->FlushActivityData(true);
}

int configInt(const char* group, size_t position, const char* key) {
    const VariantMap& row = DataManager::shareDataManager()->requireMainConfigItemRow(group, position);
    return ConfigValue::require(row, key, group).asInt();
}

int column(const VariantMap& row, const char* name) {
    return row.at(name).asInt();
}

// The pack views bring the menu back on closing only when the arrival opened them.
std::function<void()> packClosing(int source) {
    return source == 1 ? std::function<void()>(closedWithMenu) : std::function<void()>(closedWithoutMore);
}

// Both ends of an opening count.
bool inDiscountOpening(const VariantMap& activity) {
    const int64_t t1 = moment(activity, "Discountopentime1");
    const int64_t t2 = moment(activity, "Discountopentime2");
    const int64_t d = configInt("PreferentialRechargePack", 0, "duration");
    const int64_t at = now();
    return (t1 <= at && at < t2 && at <= t1 + d) || (at >= t2 && at <= t2 + d);
}

// clang-format off
// Open flag; daily moment, shown flag, tries and their key, the Christmas game reset; daily view and values;
// group; offer moment, view and values; whether the offer needs the corn game; whether the daily view is the
// task list.
const EventStep kThanksGivingStep = {
    "Thanksopen", "ThanksGameshowtime", "ThanksGameshow", "ThanksGameLimitCount", "limit", false,
    "ThanksGiving/ThanksGamePrompt.csb", {}, "ThanksGiving", "ThanksActivityshowtime",
    "ThanksGiving/ThanksActivityPrompt.csb", {}, true, false};
const EventStep kChristmasStep = {
    "Christmasopen", "ChristmasGameshowtime", "ChristmasGameshow", "ChristmasGameLimitCount", "Shoplimit", true,
    "Christmas/ChmGamePrompt.csb", {}, "Christmas", "ChristmasActivityshowtime",
    "Christmas/ChmActicityPrompt.csb", {}, false, false};
const EventStep kNewYearStep = {
    "NewYearopen", "OpenNewYearshowtime", nullptr, nullptr, nullptr, false,
    "NewYear/NYGameDescribe.csb", {}, "NewYear", "NewYearActivityshowtime",
    "NewYear/NYActivityPrompt.csb", {Variant(0)}, false, false};
const EventStep kDailyTaskStep = {
    "DailyTaskopen", "Taskshowtime", nullptr, nullptr, nullptr, false,
    "DailyTask/DailyTask.csb", {Variant(0)}, nullptr, nullptr, nullptr, {}, false, true};
// clang-format on

bool runEventStep(const EventStep& step) {
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& activity = data->getActivityData();
    if (column(activity, step.openFlag) == 0) return false;

    if (!shownToday(activity, step.dailyMoment)) {
        if (step.dailyShown) activity.at(step.dailyShown) = 0;
        if (step.tries) activity.at(step.tries) = configInt(step.group, 0, step.triesKey);
        if (step.resetsChristmasGame) {
            data->getPlayerData().at("ChristmasGame") = 0;
            data->FlushUserData(true);
        }
        openChainView(step.dailyView, step.dailyValues, [&step] {
            closedWithoutMore();
            if (step.taskList) {
                int none = -1;
                post("Event_CloseDailyTask", &none);
            }
        });
        if (step.dailyShown) activity.at(step.dailyShown) = 1;
        record(activity, step.dailyMoment);
        return true;
    }

    if (!step.offerMoment) return false;
    if (step.offerNeedsCorn &&
        (column(activity, "ThanksInCorn") != 1 || column(data->getPlayerData(), "CornCouponcount") != 0))
        return false;
    if (!intervalPassed(activity, step.offerMoment, configInt(step.group, 0, "interval"))) return false;
    openChainView(step.offerView, step.offerValues, closedWithMenu);
    record(activity, step.offerMoment);
    return true;
}

}  // namespace

void MainScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    calculateShopChapterStatusAndProfit();
    updateAdStatus();
    GlobalData* data = GlobalData::shareGlobalData();
    data->CheckAchieveStatus();
    const bool firstLevelTutorial = data->GetGuideStatus(0, 0);

    if (!shownToday(data->getPlayerData(), "signtime")) {
        // The rest of the chain waits for the sign-in to close.
        const bool newYear = column(data->getActivityData(), "NewYearopen") == 1;
        openChainView(newYear ? "NYSignView/NYSignView.csb" : "SignView/SignView.csb", {},
                      SignInRecord::calendarClosed);
        return;
    }
    if (firstLevelTutorial) {
        runAction(CallFunc::create([] {
            GlobalData::shareGlobalData()->SetUpGuideStepData(0, 0);
            UiManager::ShowGuidebyStep(-1, -1);
        }));
        return;
    }
    // Each step regardless of the others: several views can open on one arrival.
    bool opened = generateEventActivities();
    opened = generateActivity(1) || opened;
    if (!opened) generateshopmenu();
}

// After the sign-in: the event steps, and the recharge offers only when none of them showed.
void MainScene::checkActivity(int source) {
    if (!generateEventActivities()) generateActivity(source);
}

bool MainScene::generateEventActivities() {
    bool opened = generateThanksGivingActivity();
    opened = generateChristmasActivity() || opened;
    opened = generateNewYearActivity() || opened;
    opened = generateDailyTaskActivity() || opened;
    return opened;
}

bool MainScene::generateThanksGivingActivity() {
    return runEventStep(kThanksGivingStep);
}

bool MainScene::generateChristmasActivity() {
    return runEventStep(kChristmasStep);
}

bool MainScene::generateNewYearActivity() {
    return runEventStep(kNewYearStep);
}

bool MainScene::generateDailyTaskActivity() {
    return runEventStep(kDailyTaskStep);
}

bool MainScene::generateActivity(int source) {
    const VariantMap& activity = GlobalData::shareGlobalData()->getActivityData();
    for (const char* flag : {"Thanksopen", "Christmasopen", "NewYearopen", "DailyTaskopen"})
        if (column(activity, flag) == 1) return false;
    return generateFailActivity(source) || generatePreferentialActivity(source) ||
           generateFirstRechargeActivity(source) || generateDailyActivity(source);
}

bool MainScene::generateFailActivity(int source) {
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& activity = data->getActivityData();
    if (column(activity, "Activitystatus") != 1) return false;
    if (CommonMethod::getRand(1, 100) > kFailDrawLimit) return false;
    if (!data->lastLevelFailed) return false;
    if (shownToday(activity, "Failshowtime")) {
        data->lastLevelFailed = false;
        return false;
    }
    const int layout = CommonMethod::getRand(0, 1);
    openChainView("FailRechargePack/FailRechargePack.csb", {Variant(layout), Variant(source)},
                  packClosing(source));
    record(activity, "Failshowtime");
    return true;
}

bool MainScene::generatePreferentialActivity(int source) {
    VariantMap& activity = GlobalData::shareGlobalData()->getActivityData();
    if (column(activity, "Activitystatus") != 1) return false;
    if (column(activity, "DiscountActivitystatus") != 1) return false;
    if (!inDiscountOpening(activity)) return false;
    if (!intervalPassed(activity, "Discountshowtime", configInt("PreferentialRechargePack", 0, "interval")))
        return false;
    if (column(activity, "DiscountLimitCount1") <= 0 && column(activity, "DiscountLimitCount2") <= 0 &&
        column(activity, "DiscountLimitCount3") <= 0)
        return false;
    openChainView("PreferentialRechargePack/PreferentialRechargePack.csb", {Variant(source)},
                  packClosing(source));
    record(activity, "Discountshowtime");
    return true;
}

bool MainScene::generateFirstRechargeActivity(int source) {
    VariantMap& activity = GlobalData::shareGlobalData()->getActivityData();
    if (column(activity, "Activitystatus") != 1) return false;
    if (column(activity, "NewActivitystatus") != 1) return false;
    if (!intervalPassed(activity, "Newshowtime", configInt("FirstRechargePack", 0, "interval"))) return false;
    openChainView("FirstRechargePack/FirstRechargePack.csb", {Variant(source), Variant(0)},
                  packClosing(source));
    record(activity, "Newshowtime");
    return true;
}

bool MainScene::generateDailyActivity(int source) {
    VariantMap& activity = GlobalData::shareGlobalData()->getActivityData();
    if (column(activity, "Activitystatus") != 1) return false;
    if (column(activity, "DailyActivitystatus") != 1) return false;
    const int index = column(activity, "Dailyindex");
    const VariantList* tiers = DataManager::shareDataManager()->getMainConfigItemData("DailyRechargePack");
    if (!tiers) {
        DataManager::shareDataManager()->requireMainConfigItemRow("DailyRechargePack", 0);  // its error
        return false;
    }
    if (index < 0 || static_cast<size_t>(index) >= tiers->size()) {
        // A pack without its row has no duration nor interval: it is not due.
        Log::warn(kTag, "\"Dailyindex\" %d names no row of \"DailyRechargePack\" (%zu rows): no daily pack",
                  index, tiers->size());
        return false;
    }
    const size_t row = static_cast<size_t>(index);
    if (column(activity, "DailyLimitCount") < 1) return false;
    // Never in the window's last second.
    if (moment(activity, "Dailyopentime") + configInt("DailyRechargePack", row, "duration") - now() < 1)
        return false;
    if (!intervalPassed(activity, "Dailyshowtime", configInt("DailyRechargePack", row, "interval")))
        return false;
    openChainView("DailyRechargePack/DailyRechargePack.csb", {Variant(source)}, packClosing(source));
    record(activity, "Dailyshowtime");
    return true;
}

void MainScene::generateshopmenu() {
    const int shop = GlobalData::shareGlobalData()->curShopIndex;
    if (shop != -1) openChainView("ShopMenu/ShopMenu.csb", {Variant(shop)}, closedWithoutMore);
}
