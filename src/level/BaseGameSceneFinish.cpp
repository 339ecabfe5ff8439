/*
 * Books the result of a finished level once, then shows the settlement view. Gold, daily tasks,
 * pig gems, challenge counters, stars, the next chapter, the host's report and the collect item
 * are booked inside one SaveWriteGroup. Their order matters, because the pig gems and the sprint
 * look at the saved "starlv" before unlockChapter raises it. The view opens after the group has
 * closed, with values gathered during the booking. Advertisement rewards are paid here too, in a
 * group of their own, and announced by events once that group has ended.
 */
#include <algorithm>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/events/EventDispatcher.h"
#include "host/SDKManager.h"
#include "level/BaseGameScene.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kSettlementView = "SettlementView/SettlementView.csb";
constexpr const char* kSettlementClosed = "Event_ChangeFinishMenuState";

// Daily task kinds and the sources the host's bonus report names.
constexpr int kTaskStars = 1;
constexpr int kTaskTips = 2;
constexpr int kTaskAdvertisements = 3;
constexpr int kBonusLevel = 1;
constexpr int kBonusSettlementAd = 7;
constexpr int kStatisticAdvertisements = 4;

// What a challenge counts, by its type: customers served, dishes served, gold.
enum ChallengeType { kCountCustomers = 0, kCountDishes = 1, kCountGold = 2 };

// The comact value of a chapter that can still give a collect item, and of one that gave it.
constexpr int kCollectOpen = 0;
constexpr int kCollectGiven = 1;

int require(const VariantMap& row, const char* key, const char* table) {
    return ConfigValue::require(row, key, table).asInt();
}

GlobalData* store() {
    return GlobalData::shareGlobalData();
}

}  // namespace

void BaseGameScene::FinishStateUpdate(float /*dt*/) {
    // The booking is done once: the view's root stays set for the rest of the state.
    if (m_psettlementview) return;
    GlobalData* data = store();
    const bool ad = SDKManager::hasNative();
    const int gold = earnedGold();
    bool collected = false;
    {
        // One result, one transaction: a killed process leaves all of it or none.
        SaveWriteGroup group;
        // The host hears of the bonus only when updateUserData returns true.
        if (data->updateUserData(gold, 0, 0)) SDKManager::bonus(gold, kBonusLevel);
        data->finishDailyTask(kTaskStars, m_nshopid, m_nchapterid, m_nstar);
        data->finishDailyTask(kTaskTips, m_nshopid, m_nchapterid, m_ntipnum);
        // Must run before unlockChapter, as must the sprint count after it: both test the saved
        // "starlv". Behind unlockChapter a first win would look like a replay, so the gems would
        // be dropped and the sprint would not count.
        StatistPigGem(m_nstar);
        StatisticComActData();
        unlockChapter(m_nstar);
        StatisticsData();
        collected = bookCollectItem();
    }
    // curChapterIndex counts from 0, so index 4 is passed as 5. m_npiggem is read after
    // StatistPigGem, which may have set it to 0.
    const ViewArgs values{Variant(ad ? 1 : 0), Variant(data->curChapterIndex + 1),
                          Variant(m_nstar),    Variant(m_ntotalcustomer - m_nleftcustomer),
                          Variant(m_ntipnum),  Variant(m_npaynum),
                          Variant(m_npiggem),  Variant(collected ? 1 : 0)};
    const UiEffectType ribbon = m_nstar >= 1 ? UiEffectType::HornRibbon : UiEffectType::None;
    m_psettlementview =
        UiManager::ShowUIWithEffect(kSettlementView, values, CloseType::Code, ribbon, {Variant(1)});
    data->lastLevelFailed = m_nstar < 1;
    if (m_psettlementview) return;
    // Booked already: the level goes on as if the view had been closed, and never books again.
    Log::error("Level", "state 10: the settlement view %s could not be built; taken as closed",
               kSettlementView);
    // Any pointer that is not null stops the next tick at the guard on top; the scene itself
    // serves as the marker.
    m_psettlementview = this;
    getEventDispatcher()->dispatchCustomEvent(kSettlementClosed);
}

// Adds the level's gems to the pig store. A lost level, or one whose saved result already has a
// star, adds none, and m_npiggem is zeroed so that the settlement view is given 0 as well.
void BaseGameScene::StatistPigGem(int stars) {
    if (stars < 1 || require(levelSaveRow(), "starlv", "chapterdata") >= 1) {
        m_npiggem = 0;
        return;
    }
    GlobalData* data = store();
    VariantMap& activity = data->getActivityData();
    const int index = require(activity, "PigIndex", "activitydata");
    // PigIndex chooses between two rows only: 0 or less reads row 0, 1 or more reads row 1.
    const int capacity =
        ConfigValue::read(configGroupRow("PigStorage", index >= 1 ? 1 : 0), "diamond").asInt();
    const int total = require(activity, "PigCur", "activitydata") + m_npiggem;
    const int lost = require(activity, "PigLose", "activitydata");
    // The store is capped and the overflow is added up in "PigLose": with a capacity of 100, 95
    // stored and 8 new gems, "PigCur" becomes 100 and "PigLose" grows by 3.
    activity["PigCur"] = std::min(capacity, total);
    if (total > capacity) activity["PigLose"] = lost + total - capacity;
    data->FlushActivityData(true);
}

void BaseGameScene::StatisticComActData() {
    GlobalData* data = store();
    VariantMap& comact = data->getComActData();
    // Gives false for a type outside ChallengeType and leaves amount alone, so the caller adds
    // nothing. With 20 customers in total and 3 left, kCountCustomers yields 17.
    auto counted = [this](int type, int& amount) {
        switch (type) {
            case kCountCustomers:
                amount = m_ntotalcustomer - m_nleftcustomer;
                return true;
            case kCountDishes:
                amount = m_nservedfood;
                return true;
            case kCountGold:
                amount = earnedGold();
                return true;
            default:
                return false;
        }
    };
    int amount = 0;
    // No star is asked for here: a lost level adds to "curpass" too, unlike the sprint below.
    if (counted(require(comact, "passlvtype", "comactdata"), amount))
        comact["curpass"] = addSaturated(require(comact, "curpass", "comactdata"), amount);
    // The sprint counts a chapter's first win only ("starlv" still holds the result before this one).
    if (require(comact, "sprintopen", "comactdata") == 1 && m_nstar >= 1 &&
        require(levelSaveRow(), "starlv", "chapterdata") == 0 &&
        counted(require(comact, "sprinttype", "comactdata"), amount))
        comact["sprintcur"] = addSaturated(require(comact, "sprintcur", "comactdata"), amount);
    data->FlushComActData(true);
}

void BaseGameScene::unlockChapter(int stars) {
    if (stars < 1) return;
    GlobalData* data = store();
    VariantMap& row = levelSaveRow();
    // The saved result only rises: a stored 3 stays after a win with 2 stars.
    if (require(row, "starlv", "chapterdata") < stars) {
        row["starlv"] = stars;
        data->FlushChapterData(m_nshopid, m_nchapterid, true);
    }
    const VariantList* chapters = DataManager::shareDataManager()->getShopChaptersDataByid(m_nshopid);
    const int index = data->curChapterIndex;
    // The last chapter has no successor: with 10 chapters, index 9 gives 10 < 10 and nothing is
    // opened. The sign is checked before the cast, which would turn a negative index into a huge
    // one.
    if (chapters && index >= 0 && static_cast<size_t>(index) + 1 < chapters->size()) {
        const int next = (*chapters)[index + 1].asInt();
        VariantMap* nextRow = data->getChapterDatabyid(m_nshopid, next);
        // A listed chapter must have its row; a missing one ends the booking with an exception
        // instead of being skipped.
        if (!nextRow) {
            Log::error("Data", "chapterdata: no row for shop %d chapter %d", m_nshopid, next);
            throw KeyNotFound();
        }
        // Only -1 is opened; a row at 0 or more is open already and keeps its result.
        if (require(*nextRow, "starlv", "chapterdata") == -1) data->openChapter(m_nshopid, next, *nextRow);
    }
    // Comes after "starlv" has been raised, since the shop's total is summed from the chapter
    // rows.
    generateshoptotalstar(stars);
}

void BaseGameScene::StatisticsData() {
    const int gold = earnedGold();
    if (m_nstar < 1) {
        SDKManager::failLevel(m_nshopid, m_nchapterid);
        SDKManager::QZGameLost(gold);
    } else {
        SDKManager::finishLevel(m_nshopid, m_nchapterid);
        SDKManager::QZGameWin(gold);
    }
    // The clock runs on below zero while customers or piles remain, so this can exceed the level's
    // length: 90 seconds in total with -5.5 left are reported as 95.
    const int seconds = truncateToWhole<int>(m_ftotaltime - m_flefttime);
    SDKManager::onEventValue(seconds, m_nshopid, m_nchapterid, m_nstar, gold);
}

// Gives a chapter's collect item on a win while its "comact" is still open. Setting it to
// kCollectGiven makes later calls for the chapter return false.
bool BaseGameScene::bookCollectItem() {
    VariantMap& row = levelSaveRow();
    if (require(row, "comact", "chapterdata") != kCollectOpen || m_nstar < 1) return false;
    GlobalData* data = store();
    VariantMap& comact = data->getComActData();
    comact["collectcur"] = addSaturated(require(comact, "collectcur", "comactdata"), 1);
    row["comact"] = kCollectGiven;
    data->FlushChapterData(m_nshopid, m_nchapterid, true);
    data->FlushComActData(true);
    return true;
}

void BaseGameScene::videofinish() {
    payAdReward("videogold");
}

void BaseGameScene::Interstitialfinish() {
    payAdReward("interstitialgold");
}

// Both kinds of advertisement are paid here and differ only in the config key that holds their
// gold.
void BaseGameScene::payAdReward(const char* goldKey) {
    GlobalData* data = store();
    int amount = 0;
    {
        SaveWriteGroup group;
        data->addupStatistics(kStatisticAdvertisements, 0, 1, -1);
        data->finishDailyTask(kTaskAdvertisements, 0, 0, 1);
        amount = ConfigValue::read(configGroupRow("settlementvideo"), goldKey).asInt();
        if (data->updateUserData(amount, 0, 0)) SDKManager::bonus(amount, kBonusSettlementAd);
    }
    getEventDispatcher()->dispatchCustomEvent("Event_FinishSettleAd");
    // The event carries the address of a local, so a listener must read the amount during the
    // dispatch and not keep the pointer.
    getEventDispatcher()->dispatchCustomEvent("Event_AddRewardTip", &amount);
}
