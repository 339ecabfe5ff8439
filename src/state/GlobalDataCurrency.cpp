#include <algorithm>
#include <cstdint>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "state/AchieveType.h"
#include "state/ClampToInt.h"
#include "state/ComActTypes.h"
#include "state/GlobalData.h"
#include "state/MaterialLevels.h"
#include "state/SaveWriteGroup.h"
#include "state/ShopStatus.h"
#include "state/StateEvents.h"

using namespace engine;

namespace {

constexpr int kGrantedLotteryCoupons = 50;

int experienceLevels() {
    const VariantList* rows = DataManager::shareDataManager()->getTableDatabyName("confinglv");
    return rows ? static_cast<int>(rows->size()) : 0;
}

}  // namespace

bool GlobalData::updateUserData(int gold, int diamonds, int experience) {
    // The balances and what they count (statistics, the level-up's rows) land in one transaction.
    SaveWriteGroup group;
    VariantMap& player = getPlayerData();
    const int64_t glod = player.at("glod").asInt();
    const int64_t diamond = player.at("diamond").asInt();
    // Diamonds first: a change short of both asks for diamonds.
    if (diamond + diamonds < 0) {
        StateEvents::post("Event_GoChargeTip", 1);
        return false;
    }
    if (glod + gold < 0) {
        StateEvents::post("Event_GoChargeTip", 0);
        return false;
    }
    player["glod"] = clampToInt(glod + gold);
    player["diamond"] = clampToInt(diamond + diamonds);
    // Experience is not tested: a loss is applied as it comes.
    player["curexp"] = clampToInt(static_cast<int64_t>(player.at("curexp").asInt()) + experience);
    updateUserExpData();
    FlushUserData(true);

    if (gold > 0) {
        addupStatistics(kAchieveGoldEarned, 0, gold, -1);
    } else if (gold < 0) {
        adjustStatisticsSpendCoin(-gold);
        addupStatistics(kAchieveGoldSpent, 0, -gold, -1);
        ComActResStatistics(kComActSpentGold, -gold);
    }
    if (diamonds > 0) {
        addupStatistics(kAchieveDiamondsEarned, 0, diamonds, -1);
    } else if (diamonds < 0) {
        adjustStatisticsSpendDiamond(-diamonds);
        addupStatistics(kAchieveDiamondsSpent, 0, -diamonds, -1);
        ComActResStatistics(kComActSpentDiamonds, -diamonds);
    }
    StateEvents::post("Event_UserDataUpdate");
    return true;
}

void GlobalData::addPrizeLottery() {
    VariantMap& player = getPlayerData();
    player["Couponcount"] = addSaturated(player.at("Couponcount").asInt(), kGrantedLotteryCoupons);
    FlushUserData(true);
    StateEvents::post("Event_addPrizeLottery", -1);
}

void GlobalData::updateUserExpData() {
    // The levels passed, the restaurants they open and their rewards land together.
    SaveWriteGroup group;
    VariantMap& player = getPlayerData();
    DataManager* data = DataManager::shareDataManager();
    const int levels = experienceLevels();
    // In 64 bits: a table's needs can lie anywhere in the int range, and their differences beyond it.
    int64_t experience = player.at("curexp").asInt();
    int64_t need = player.at("maxexp").asInt();
    const int64_t glod = player.at("glod").asInt();
    const int64_t diamond = player.at("diamond").asInt();

    // A new player's row holds "maxexp" 0, which would pass a level on any change: take the current level's
    // need from the table first.
    if (need <= 0 && levels > 0) {
        const int position = std::clamp(player.at("level").asInt() - 1, 0, levels - 1);
        if (const VariantMap* row = data->getExpDataByLevel(position)) {
            need = row->at("xp").asInt();
            player["maxexp"] = clampToInt(need);
        }
    }

    int passed = 0;
    int64_t goldReward = 0;
    int64_t diamondReward = 0;
    while (experience >= need) {
        const int level = player.at("level").asInt();
        // The last level of the table has no next row: the experience keeps gathering there.
        if (level < 0 || level >= levels) break;
        const VariantMap* row = data->getExpDataByLevel(level);
        if (!row) break;
        experience -= need;
        player["curexp"] = clampToInt(experience);
        player["level"] = level + 1;
        need = row->at("xp").asInt();
        goldReward += row->at("gold").asInt();
        diamondReward += row->at("diamond").asInt();
        auto shop = row->find("id");
        if (shop != row->end()) {
            const int shopid = shop->second.asInt();
            VariantMap* shopRow = getShopDatabyid(shopid);
            if (shopRow && shopRow->at("shopstatus").asInt() == kShopLocked) {
                (*shopRow)["shopstatus"] = static_cast<int>(kShopBuyable);
                FlushShopData(shopid, true);
                StateEvents::post("Event_UnLockShop", 0);
            }
        }
        player["maxexp"] = clampToInt(need);
        ++passed;
    }
    if (passed == 0) return;

    // Rewards are added as they are, without the refusal or the spending counts of a payment.
    player["glod"] = clampToInt(glod + goldReward);
    player["diamond"] = clampToInt(diamond + diamondReward);
    FlushUserData(true);
    if (goldReward > 0) addupStatistics(kAchieveGoldEarned, 0, clampToInt(goldReward), -1);
    if (goldReward < 0) addupStatistics(kAchieveGoldSpent, 0, clampToInt(-goldReward), -1);
    if (diamondReward > 0) addupStatistics(kAchieveDiamondsEarned, 0, clampToInt(diamondReward), -1);
    if (diamondReward < 0) addupStatistics(kAchieveDiamondsSpent, 0, clampToInt(-diamondReward), -1);
    StateEvents::post("Event_UserUpGrade", player.at("level").asInt() - 1);
}

int GlobalData::checkupGradeNeedGem() {
    int64_t total = 0;
    // An item the configuration no longer has costs nothing more.
    forEachMaterialLevels(*this, [&](const VariantMap& row, const VariantList& records) {
        // Level 0 of an item not owned is opened by play, not bought.
        const size_t owned = static_cast<size_t>(std::max(row.at("materiallv").asInt(), 0));
        for (size_t k = owned + 1; k < records.size(); ++k) {
            const int price = records[k].asMap().at("sd").asInt();
            if (price > 0) total += price;
        }
        return true;
    });
    return clampToInt(total);
}
