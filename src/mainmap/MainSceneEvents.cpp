/*
 * Connects the map to the events that the rest of the game and the host post.
 * registerEventDispatcher ties each event name to a handler, which refreshes widgets, opens a
 * view, calls the host or changes the shared rows in GlobalData and flushes them. Events may carry
 * an int through a pointer, which intOf reads with a fallback. The longer handlers for
 * achievements, advertisements and daily tasks follow as methods of their own.
 */
#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "mainmap/CircleShop.h"
#include "mainmap/MainScene.h"
#include "meta/VideoTag.h"
#include "screens/UpGradePrompt.h"
#include "state/GlobalData.h"
#include "state/TaskType.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Names the map's own advertisement requests; the video and interstitial listeners pay out only
// when VideoTag::take accepts this tag.
const char* const kVideoTag = "mainvideo";
constexpr int kHostReset = 5;         // tries and coupons after the host's reset
constexpr int kHostRedPackets = 100;  // red packets of each kind the host adds

// The int an event points at; fallback when it carries none.
int intOf(const EventCustom* event, int fallback) {
    // The cast is unchecked, so the sender must point at a real int that stays alive while the
    // event is dispatched. The value is copied at once and the pointer is not kept.
    const auto* value = static_cast<const int*>(event->getUserData());
    return value ? *value : fallback;
}

// The host's developer hooks write their rows as they are asked to.
void openOffers() {
    // The activity row must already hold the column, as at() does not add one.
    GlobalData* data = GlobalData::shareGlobalData();
    data->getActivityData().at("Activitystatus") = 1;
    data->FlushActivityData(true);
}

// The tries lie in the activity row and the coupons in the player's row, so both rows have to be
// flushed.
void resetThanksGiving() {
    GlobalData* data = GlobalData::shareGlobalData();
    data->getActivityData().at("ThanksGameLimitCount") = kHostReset;
    data->getPlayerData().at("CornCouponcount") = kHostReset;
    data->FlushActivityData(true);
    data->FlushUserData(true);
}

// Touches both rows as well: the tries and the purchase time belong to the activity, the game's
// own mark to the player.
void resetChristmas() {
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& activity = data->getActivityData();
    activity.at("ChristmasGameLimitCount") = kHostReset;
    activity.at("ChristmasBuyTime") = 0;
    data->getPlayerData().at("ChristmasGame") = 0;
    data->FlushActivityData(true);
    data->FlushUserData(true);
}

void addRedPackets() {
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& player = data->getPlayerData();
    // Adds to what the player has instead of replacing it: 3 packets become 103. One flush after
    // the loop covers all three columns.
    for (const char* column : {"RedPackets1", "RedPackets2", "RedPackets3"}) {
        const int packets = player.at(column).asInt();
        player.at(column) = packets + kHostRedPackets;
    }
    data->FlushUserData(true);
}

}  // namespace

// In the order the map's listeners are registered; the listeners other concerns add go into their places.
void MainScene::registerEventDispatcher() {
    listen("Event_TimeUpdate", [this](EventCustom*) { updateCommonActivity(); });
    listen("Event_UserDataUpdate", [this](EventCustom*) { updateUserDataUI(); });
    // The level is read once and then serves both the report and the view. The shop ring is
    // refreshed last, and only if it has been built.
    listen("Event_UserUpGrade", [this](EventCustom* event) {
        const int level = intOf(event, 0);
        UpGradePrompt::reportLevelUp(level);
        showUpgradeView(level);
        if (m_pcircleshop) m_pcircleshop->updateShopStatus(false);
    });
    // Refreshes the ring before the chapter status and profit are worked out again.
    listen("Event_UnLockShop", [this](EventCustom*) {
        if (m_pcircleshop) m_pcircleshop->updateShopStatus(false);
        calculateShopChapterStatusAndProfit();
    });
    // showView is static, so handlers that only open a view need not capture the scene.
    listen("Event_GoChargeTip", [](EventCustom* event) {
        showView("GoChargeShopPrompt/GoChargeShopPrompt.csb", {Variant(intOf(event, 0))});
    });
    listen("Event_UserDataMoneyLack",
           [](EventCustom* event) { showView("ChargeShop/ChargeShopView.csb", {Variant(intOf(event, 0))}); });
    listen("Event_AchieveStatus", [this](EventCustom* event) { showAchieveStatus(intOf(event, 0)); });
    listen("Event_GoBackGround", [](EventCustom*) { AudioManager::shareManager()->PauseAllAudio(); });
    listen("Event_GoForeGround", [](EventCustom*) { AudioManager::shareManager()->ResumAllAudio(); });
    listen("Event_UICloseShowAd", [this](EventCustom*) { showAdsAfterAClose(); });
    listen("Event_CheckActivity", [this](EventCustom* event) { checkActivity(intOf(event, 0)); });
    // Here -1 stands for a list closed without choosing a task, so 0 still passes as a task id.
    listen("Event_CloseDailyTask", [this](EventCustom* event) {
        const int taskId = intOf(event, -1);
        if (taskId != -1) gotodotask(taskId);
    });
    listen("Event_ShowExit", [](EventCustom*) { showView("ExitPrompt/ExitPrompt.csb"); });
    listen("Event_CloseExit", [this](EventCustom*) { updateAdStatus(); });
    // Event_WatchVideo may answer a video that another screen asked for; the tag keeps the map
    // from paying for it.
    listen("Event_WatchVideo", [this](EventCustom*) {
        if (VideoTag::take(kVideoTag)) videofinish();
    });
    listen("Event_ClickedInterstitial", [this](EventCustom*) {
        if (VideoTag::take(kVideoTag)) Interstitialfinish();
    });
    listen("Event_EvaluateFinish", [this](EventCustom*) { evaluatefinish(); });
    // Undoes the hiding done by openLottery; without this event the top navigation would stay
    // away.
    listen("Event_CloseOneArmBandit", [this](EventCustom*) {
        if (m_ptopnavigation) m_ptopnavigation->setVisible(true);
    });
    listen("Event_ShowShopMenu", [this](EventCustom*) { generateshopmenu(); });
    listen("Event_openActivity", [](EventCustom*) { openOffers(); });
    listen("Event_resetThanksGiving", [](EventCustom*) { resetThanksGiving(); });
    listen("Event_ResetChristmasData", [](EventCustom*) { resetChristmas(); });
    listen("Event_AddRedPackageNum", [](EventCustom*) { addRedPackets(); });
    listen("Event_CheckLeak", [](EventCustom*) { SDKManager::recoveryPayRestore(); });
    // Without a payload the prize methods receive -1 and not 0, which keeps a missing number apart
    // from a first entry.
    listen("Event_PaySuccessOver", [this](EventCustom* event) { showPayPrize(intOf(event, -1)); });
    listen("Event_PayRedeemCodeOkOver",
           [this](EventCustom* event) { showRedeemCodePrize(intOf(event, -1)); });
    listen("Event_RecRealName", [this](EventCustom*) { updateRealName(); });
}

// Kept apart from the main list, so the guide's listeners can be registered on their own; they use
// nothing of the scene.
void MainScene::registerGuideEventDispatcher() {
    listen("Event_Guide", [](EventCustom*) { UiManager::ShowGuidebyStep(-1, -1); });
    listen("Event_GuideOverGame", [](EventCustom*) { UiManager::CloseGuide(); });
}

// Any status but 0 turns the dot, the count and the shake on; 0 turns the dot and the shake off.
// The count label is left as it was in that case.
void MainScene::showAchieveStatus(int status) {
    if (status != 0) {
        if (m_ptrophydot) m_ptrophydot->setVisible(true);
        if (m_punreclabel)
            m_punreclabel->setString(
                std::to_string(GlobalData::shareGlobalData()->getUnReceiveAchieveCount()));
        // A shake already running goes on as it is.
        if (m_ptrophybutton && m_ptrophybutton->getNumberOfRunningActions() == 0)
            CommonMethod::PlayShake(m_ptrophybutton, -1, 0.05f, 20, 1);
    } else {
        if (m_ptrophydot) m_ptrophydot->setVisible(false);
        if (m_ptrophybutton) {
            // A shake can be cut off in mid-swing, so the rotation is set back to 0 or the button
            // could stay tilted.
            m_ptrophybutton->stopAllActions();
            m_ptrophybutton->setRotation(0.0f);
        }
    }
}

// The closing view has left the stack by the time it posts.
void MainScene::showAdsAfterAClose() {
    // The two counts are separate: the banner returns once no open view hides it, even if others
    // remain, while the map's advertisement state is updated only when no view is left at all.
    if (UiManager::getHideBannerUiCount() == 0) SDKManager::showBanner(1);
    if (UiManager::getUiCount() == 0) updateAdStatus();
}

// Takes the player from a daily task to the place where it can be done. An id without a row does
// nothing, but a row must have its TaskType.
void MainScene::gotodotask(int taskId) {
    const VariantMap* task = DataManager::shareDataManager()->getDailyTaskDataByid(taskId);
    if (!task) return;
    switch (ConfigValue::require(*task, "TaskType", "dailytask").asInt()) {
        case kTaskWatchVideo:
            // The tag is left alone: the map pays only for a video it asked for itself.
            if (SDKManager::hasAwardAd(0)) SDKManager::showAwardAd(0);
            break;
        case kTaskPurchase:
            // Opens the shop with the same argument as the map's diamond button.
            showView("ChargeShop/ChargeShopView.csb", {Variant(1)});
            break;
        case kTaskLotteryDraw:
            openLottery();
            break;
        case kTaskFollowPage:
            // The task is counted as soon as the player chooses it, before the page opens; no
            // answer from the page is awaited.
            GlobalData::shareGlobalData()->finishDailyTask(kTaskFollowPage, 0, 0, 1);
            SDKManager::followFacebook();
            SDKManager::FinishDailyTask_FBEvent();
            break;
        default:
            // The level tasks start their level from the list itself.
            break;
    }
}
