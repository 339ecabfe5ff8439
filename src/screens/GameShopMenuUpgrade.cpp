/*
 * Answers a level gain by opening the restaurant that level makes available, if there is one, and
 * then showing the prompt. The new status is flushed before the prompt appears.
 */
#include "screens/GameShopMenu.h"
#include "screens/UpGradePrompt.h"
#include "state/GlobalData.h"
#include "state/ShopStatus.h"

using namespace engine;

namespace {

// Position of the restaurant a level makes available in the prompt's values.
constexpr size_t kUnlockShopValue = 3;

}  // namespace

void GameShopMenu::showUpgradeView(int level) {
    const ViewArgs values = UpGradePrompt::valuesForLevel(level);
    if (values.empty()) return;
    if (values.size() > kUnlockShopValue) {
        const int shop = values[kUnlockShopValue].asInt();
        GlobalData* store = GlobalData::shareGlobalData();
        if (VariantMap* row = store->getShopDatabyid(shop)) {
            // Only a locked restaurant becomes buyable, so one that is already past that stage
            // keeps its status.
            if (row->at("shopstatus").asInt() == kShopLocked)
                (*row)["shopstatus"] = static_cast<int>(kShopBuyable);
            store->FlushShopData(shop, true);
        }
    }
    UpGradePrompt::show(values);
}
