/*
 * Reports spending milestones to the SDK when one spend carries the running total over a
 * threshold. Both methods read the stored counter and add the amount themselves, so they must run
 * before the counter is raised; nothing records which milestones were sent.
 */
#include <cstdint>

#include "host/SDKManager.h"
#include "state/AchieveType.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// The counter before it grows; false when the statistic has no row.
bool spentBefore(GlobalData* store, int type, int64_t& before) {
    const VariantMap* counter = store->getAchieveValuebyIdandType(type, 0);
    if (!counter) return false;
    // Widened to 64 bits so that adding the amount cannot overflow.
    before = counter->at("value").asInt();
    return true;
}

// Reaching the threshold exactly counts: 49900 plus 100 crosses 50000, while the next spend starts
// at 50000 and does not.
bool crosses(int64_t before, int64_t after, int64_t threshold) {
    return before < threshold && threshold <= after;
}

}  // namespace

void GlobalData::adjustStatisticsSpendCoin(int amount) {
    int64_t before = 0;
    if (!spentBefore(this, kAchieveGoldSpent, before)) return;
    const int64_t after = before + amount;
    // A spend from 40000 to 110000 reports both.
    if (crosses(before, after, 50000)) SDKManager::AdjustRecordDataIos(9);
    if (crosses(before, after, 100000)) SDKManager::AdjustRecordDataIos(10);
}

void GlobalData::adjustStatisticsSpendDiamond(int amount) {
    int64_t before = 0;
    if (!spentBefore(this, kAchieveDiamondsSpent, before)) return;
    const int64_t after = before + amount;
    // One large spend reports every threshold it passes, in this order.
    if (crosses(before, after, 250)) SDKManager::AdjustRecordDataIos(5);
    if (crosses(before, after, 500)) {
        SDKManager::AdjustRecordData(5);
        SDKManager::AdjustRecordDataIos(6);
    }
    if (crosses(before, after, 750)) SDKManager::AdjustRecordDataIos(7);
    if (crosses(before, after, 1000)) {
        SDKManager::AdjustRecordData(6);
        SDKManager::AdjustRecordDataIos(8);
    }
    if (crosses(before, after, 2000)) SDKManager::AdjustRecordData(7);
}
