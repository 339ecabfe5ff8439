#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kGold = 0;
constexpr int kDiamonds = 1;

// Amounts the configuration leaves out count as nothing.
int amountOf(const VariantMap& row, const char* key) {
    return ConfigValue::read(row, key).asInt();
}

// The purchase has been granted already: a row the group lacks only means there is nothing to show.
const VariantMap* rowOf(const char* group, int position) {
    return DataManager::shareDataManager()->findMainConfigItemRow(group, position);
}

void showOne(int type, const char* group, int position, const char* key, int times = 1) {
    if (const VariantMap* row = rowOf(group, position))
        UiManager::ShowCommonPrizeOf(type, times * amountOf(*row, key));
}

// Gold and then diamonds, each only when there is some; no view when there is neither.
void showGoldAndDiamonds(const char* group, int position) {
    if (const VariantMap* row = rowOf(group, position))
        UiManager::ShowCommonPrize(amountOf(*row, "gold"), amountOf(*row, "diamond"));
}

// A charge-shop pack: its "give", and its "extra" while the shop's bonus countdown for the biggest pack runs.
void showChargePack(int type, const char* group, int position, bool biggest, const char* rebateColumn) {
    const VariantMap* row = rowOf(group, position);
    if (!row) return;
    const bool rebate =
        biggest && GlobalData::shareGlobalData()->getCountDownData().at(rebateColumn).asInt() == 1;
    UiManager::ShowCommonPrizeOf(type, amountOf(*row, "give") + (rebate ? amountOf(*row, "extra") : 0));
}

}  // namespace

void MainScene::showPayPrize(int payIndex) {
    if (payIndex >= 0 && payIndex <= 6) {
        showChargePack(kGold, "dorbuygold", payIndex, payIndex == 6, "goldrebate");
    } else if (payIndex >= 7 && payIndex <= 13) {
        showChargePack(kDiamonds, "dorbuydiamond", payIndex - 7, payIndex == 13, "diamondrebate");
    } else if (payIndex >= 14 && payIndex <= 19) {
        // The last three failure packs pay their diamonds twice.
        showOne(kDiamonds, "FailRechargePack", payIndex - 14, "diamond", payIndex <= 16 ? 1 : 2);
    } else if (payIndex >= 20 && payIndex <= 22) {
        showGoldAndDiamonds("PreferentialRechargePack", payIndex - 20);
    } else if (payIndex >= 23 && payIndex <= 25) {
        showOne(kDiamonds, "DailyRechargePack", payIndex - 23, "diamond");
    } else if (payIndex >= 26 && payIndex <= 28) {
        // The corn coupons the pack also brings are not shown.
        if (const VariantMap* row = rowOf("ThanksGivingActivity", payIndex - 26))
            UiManager::ShowCommonPrizeOf(kDiamonds, amountOf(*row, "diamond") + amountOf(*row, "extra"));
    } else if (payIndex >= 29 && payIndex <= 32) {
        showGoldAndDiamonds("ChristmasActivity", payIndex - 29);
    } else if (payIndex == 34) {
        // The first New Year pack shows its red packets, gone by themselves after the delay.
        UiManager::ShowUI("NewYear/NYActivityPrizeView.csb", {Variant(0)}, CloseType::Timed, 2.0f);
    } else if (payIndex >= 35 && payIndex <= 36) {
        showGoldAndDiamonds("NewYearActivity", payIndex - 34);
    } else if (payIndex == 48) {
        GlobalData* data = GlobalData::shareGlobalData();
        UiManager::ShowCommonPrizeOf(kDiamonds, data->pigPayoutDiamonds);
        data->pigPayoutDiamonds = 0;
        updatePigView();
    } else if (payIndex == 49) {
        showGoldAndDiamonds("yiyuan", 0);
        updateYiYuan();
    }
}

void MainScene::showRedeemCodePrize(int row) {
    const VariantList* rows = DataManager::shareDataManager()->getMainConfigItemData("RedeemCode");
    if (!rows || row < 0 || static_cast<size_t>(row) >= rows->size()) return;
    const VariantMap& code = (*rows)[static_cast<size_t>(row)].asMap();
    const int diamonds = ConfigValue::require(code, "diamond", "RedeemCode").asInt();
    const int gold = ConfigValue::require(code, "gold", "RedeemCode").asInt();
    UiManager::ShowCommonPrize(gold, diamonds);
}
