/*
 * Turns reported purchases and redeem codes into gold, diamonds and event goods. updatepaydata
 * hands the queued pay indexes to PayOkCallBack, which opens a write group around grantPurchase;
 * that picks the configuration row, credits it through updatePayCallBack and adjusts the counters
 * of the pack. The success event goes out only after the group has closed. Redeem codes take a
 * shorter way straight to updateUserData, so they leave the spending totals alone.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "host/SDKManager.h"
#include "state/ClampToInt.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "state/StateEvents.h"
#include "state/StateSounds.h"

using namespace engine;

namespace {

const char* kTag = "Pay";

// Amounts the configuration leaves out count as nothing.
int amountOf(const VariantMap& row, const char* key) {
    return ConfigValue::read(row, key).asInt();
}

// Unlike requiredPriceOf, this does not insist on a price being there.
float priceOf(const VariantMap& row) {
    return ConfigValue::read(row, "money").asFloat();
}

// The charge shop's packs cannot be sold without a price.
float requiredPriceOf(const VariantMap& row, const char* group) {
    if (!row.count("money"))
        Log::error("Data", "continuousconfig group \"%s\": a row without \"money\"", group);
    return row.at("money").asFloat();
}

}  // namespace

void GlobalData::updatepaydata() {
    // A grant may post events whose listeners report further purchases: those wait for the next tick.
    std::vector<int> queued;
    // The swap empties pendingPayIds, so a report made during the loop goes into that list and
    // cannot disturb the one being walked.
    queued.swap(pendingPayIds);
    for (int payIndex : queued) PayOkCallBack(payIndex, false);
}

// With direct set the goods are given for free: no first-purchase mark, no price and no progress
// of the daily task. The success event is still posted.
void GlobalData::PayOkCallBack(int payIndex, bool direct) {
    bool announce = false;
    {
        // Every row the grant changes reaches the file in one transaction, or none of them does.
        SaveWriteGroup group;
        announce = grantPurchase(payIndex, direct);
        // The piggy bank's free first break is no purchase.
        if (announce && !direct) finishDailyTask(4, 0, 0, 1);
    }
    // Posted outside the block, so the group has ended before listeners run.
    if (announce) StateEvents::post("Event_PaySuccessOver", payIndex);
}

// Each range of pay indexes belongs to one configuration group, and the index less the start of
// its range is the row position: 9 is row 9 - 7 = 2 of "dorbuydiamond". Returns whether the
// purchase is to be announced.
bool GlobalData::grantPurchase(int payIndex, bool direct) {
    VariantMap& player = getPlayerData();
    // A free break of the piggy bank is no purchase: it makes nobody a paying player.
    if (!direct && player.at("FirstPayindex").asInt() == -1) player["FirstPayindex"] = payIndex;
    // Comes after the first-purchase mark, so 33 can still set it, but it brings no goods and is
    // not announced.
    if (payIndex == 33) return false;

    auto credit = [&](int kind, int gold, int diamonds, float price) {
        updatePayCallBack(kind, gold, diamonds, direct ? 0.0f : price, payIndex);
    };
    // A pack whose configuration row is missing is not granted, and nothing announces it.
    bool missing = false;
    // Each branch calls this at most once, so the flag still tells about that one row when the
    // method returns.
    auto rowOf = [&missing](const char* group, int position) {
        const VariantMap* row = DataManager::shareDataManager()->findMainConfigItemRow(group, position);
        missing = row == nullptr;
        return row;
    };

    if (payIndex >= 0 && payIndex <= 6) {
        if (const VariantMap* row = rowOf("dorbuygold", payIndex)) {
            // The extra belongs to the last pack alone and needs the rebate to be on: with "give"
            // 500 and "extra" 100, index 6 credits 600, or 500 without the rebate.
            const bool rebate = payIndex == 6 && getCountDownData().at("goldrebate").asInt() == 1;
            credit(0, amountOf(*row, "give") + (rebate ? amountOf(*row, "extra") : 0), 0,
                   requiredPriceOf(*row, "dorbuygold"));
        }
    } else if (payIndex >= 7 && payIndex <= 13) {
        if (const VariantMap* row = rowOf("dorbuydiamond", payIndex - 7)) {
            const bool rebate = payIndex == 13 && getCountDownData().at("diamondrebate").asInt() == 1;
            credit(1, 0, amountOf(*row, "give") + (rebate ? amountOf(*row, "extra") : 0),
                   requiredPriceOf(*row, "dorbuydiamond"));
        }
    } else if (payIndex >= 14 && payIndex <= 19) {
        if (const VariantMap* row = rowOf("FailRechargePack", payIndex - 14)) {
            // The second three packs pay their diamonds twice: index 18 reads row 4, and a
            // "diamond" of 50 there credits 100.
            const int times = payIndex <= 16 ? 1 : 2;
            credit(2, 0, times * amountOf(*row, "diamond"), priceOf(*row));
        }
    } else if (payIndex >= 20 && payIndex <= 22) {
        if (const VariantMap* row = rowOf("PreferentialRechargePack", payIndex - 20)) {
            credit(2, amountOf(*row, "gold"), amountOf(*row, "diamond"), priceOf(*row));
            VariantMap& activity = getActivityData();
            // Each pack has its own counter, numbered from 1: index 20 uses DiscountLimitCount1,
            // index 22 uses DiscountLimitCount3.
            const std::string limit = "DiscountLimitCount" + std::to_string(payIndex - 19);
            activity[limit] = activity.at(limit).asInt() - 1;
            FlushActivityData(true);
        }
    } else if (payIndex >= 23 && payIndex <= 25) {
        if (const VariantMap* row = rowOf("DailyRechargePack", payIndex - 23)) {
            credit(2, 0, amountOf(*row, "diamond"), priceOf(*row));
            // The three daily packs share one counter, unlike the discount packs above.
            VariantMap& activity = getActivityData();
            activity["DailyLimitCount"] = activity.at("DailyLimitCount").asInt() - 1;
            FlushActivityData(true);
        }
    } else if (payIndex >= 26 && payIndex <= 28) {
        if (const VariantMap* row = rowOf("ThanksGivingActivity", payIndex - 26)) {
            // Here "extra" is part of the pack and needs no rebate flag.
            credit(1, 0, amountOf(*row, "diamond") + amountOf(*row, "extra"), priceOf(*row));
            VariantMap& user = getPlayerData();
            user["CornCouponcount"] = user.at("CornCouponcount").asInt() + amountOf(*row, "Lottery");
            FlushUserData(true);
            // The event takes the position within the group, 0 to 2, not the pay index.
            SDKManager::ThsActivityEvent(payIndex - 26);
        }
    } else if (payIndex >= 29 && payIndex <= 32) {
        if (const VariantMap* row = rowOf("ChristmasActivity", payIndex - 29)) {
            credit(2, amountOf(*row, "gold"), amountOf(*row, "diamond"), priceOf(*row));
            // Only the first Christmas pack is limited.
            if (payIndex == 29) {
                VariantMap& activity = getActivityData();
                activity["ChristmasBuyTime"] = activity.at("ChristmasBuyTime").asInt() + 1;
                FlushActivityData(true);
            }
            SDKManager::ChristmasActivityEvent(payIndex - 29);
        }
    } else if (payIndex >= 34 && payIndex <= 36) {
        if (const VariantMap* row = rowOf("NewYearActivity", payIndex - 34)) {
            // Only the first pack of the group adds red packets; 35 and 36 just credit gold and
            // diamonds.
            if (payIndex == 34) {
                VariantMap& user = getPlayerData();
                user["RedPackets3"] = user.at("RedPackets3").asInt() + amountOf(*row, "RedPackageNum");
                FlushUserData(true);
            }
            credit(2, amountOf(*row, "gold"), amountOf(*row, "diamond"), priceOf(*row));
            SDKManager::PurchaseNewYearActivityEvent(payIndex - 34);
        }
    } else if (payIndex == 48) {
        VariantMap& activity = getActivityData();
        const int breaks = activity.at("PigIndex").asInt();
        // The first break uses row 0 and every later one row 1, whatever PigIndex has grown to.
        if (const VariantMap* row = rowOf("PigStorage", breaks == 0 ? 0 : 1)) {
            const int saved = activity.at("PigCur").asInt();
            // Kept apart because PigCur is set to 0 below, after which the paid-out amount could
            // no longer be read from the row.
            pigPayoutDiamonds = saved;
            // Reported with the values from before the break.
            const std::vector<int> newest = getNewestshopdata();
            const VariantMap& user = getPlayerData();
            SDKManager::PigBuyEvent(breaks + 1, user.at("level").asInt(), newest[0], newest[1],
                                    user.at("glod").asInt(), user.at("diamond").asInt(), saved);
            credit(1, 0, saved, priceOf(*row));
            activity["PigIndex"] = breaks + 1;
            activity["PigCur"] = 0;
            activity["PigLose"] = 0;
            FlushActivityData(true);
        }
    } else if (payIndex == 49) {
        if (const VariantMap* row = rowOf("yiyuan", 0)) {
            // This price enters no total, as updatePayCallBack leaves index 49 out of the
            // spending.
            credit(2, amountOf(*row, "gold"), amountOf(*row, "diamond"), 1.0f);
            VariantMap& activity = getActivityData();
            activity["YiYuanRec"] = 1;
            FlushActivityData(true);
        }
    }
    // Any other index has no goods but is announced like every purchase.
    return !missing;
}

// The kind decides which amounts count: 0 credits gold only, 1 diamonds only and 2 both, while any
// other kind credits nothing. Only an accepted credit goes on to the spending totals, which are
// kept in cents.
void GlobalData::updatePayCallBack(int kind, int gold, int diamonds, float price, int payIndex) {
    bool credited = false;
    switch (kind) {
        case 2:
            // One sound per pack: diamonds win over gold, and a pack with neither stays silent.
            if (diamonds >= 1)
                StateSounds::play("voice/Diamends_Buy");
            else if (gold >= 1)
                StateSounds::play("voice/Coins_Buy");
            credited = updateUserData(gold, diamonds, 0);
            break;
        case 1:
            StateSounds::play("voice/Diamends_Buy");
            credited = updateUserData(0, diamonds, 0);
            break;
        case 0:
            StateSounds::play("voice/Coins_Buy");
            credited = updateUserData(gold, 0, 0);
            break;
        default:
            break;
    }
    // Other kinds never tried a credit, so there is no refusal to report for them.
    if (!credited && kind >= 0 && kind <= 2)
        Log::warn(kTag, "pay index %d: the credit of %d gold and %d diamonds was refused", payIndex, gold,
                  diamonds);
    // A credit that was refused is no spending, and no price is below nothing; cents are rounded (9.99 is
    // 999, not the 998 that single precision would truncate to).
    if (!credited || payIndex == 49) return;
    const long long cents = std::max(0LL, std::llround(static_cast<double>(price) * 100.0));
    VariantMap& player = getPlayerData();
    // Widened so that the sum cannot overflow before it is clamped: 2147483600 + 999 is already
    // past the int limit of 2147483647.
    const long long spent = player.at("costdollar").asInt();
    const long long largest = player.at("Maxrecharge").asInt();
    player["costdollar"] = clampToInt(spent + cents);
    // costdollar adds up all payments, whereas this holds the largest single one and so only ever
    // rises.
    if (cents > largest) player["Maxrecharge"] = clampToInt(cents);
    FlushUserData(true);
}

// An index outside the group, or a missing group, ends the call without credit or event.
void GlobalData::PayRedeemCodeOkCallBack(int index, bool /*flag*/) {
    const VariantList* rows = DataManager::shareDataManager()->getMainConfigItemData("RedeemCode");
    if (!rows || index < 0 || static_cast<size_t>(index) >= rows->size()) return;
    const VariantMap& row = (*rows)[static_cast<size_t>(index)].asMap();
    if (!row.count("gold") || !row.count("diamond"))
        Log::error("Data",
                   "continuousconfig group \"RedeemCode\" row %d: \"gold\" and \"diamond\" are required",
                   index);
    const int gold = row.at("gold").asInt();
    const int diamonds = row.at("diamond").asInt();
    {
        // Closed before the event below, as in PayOkCallBack.
        SaveWriteGroup group;
        updateUserData(gold, diamonds, 0);
    }
    StateEvents::post("Event_PayRedeemCodeOkOver", index);
}
