/*
 * Reads both counts from GlobalData on each call and hands the two entries on to it.
 */
#include "events/thanksgiving/EventCounts.h"

#include "state/GlobalData.h"

namespace event_counts {

int thanksTries() {
    return GlobalData::shareGlobalData()->getActivityData().at("ThanksGameLimitCount").asInt();
}

int cornCoupons() {
    return GlobalData::shareGlobalData()->getPlayerData().at("CornCouponcount").asInt();
}

bool enterThanksGiving() {
    return GlobalData::shareGlobalData()->enterThanksGivingGame();
}

// Gives true whatever happens, which keeps the signature of enterThanksGiving.
bool enterCorn() {
    GlobalData::shareGlobalData()->enterCornGame();
    return true;
}

}  // namespace event_counts
