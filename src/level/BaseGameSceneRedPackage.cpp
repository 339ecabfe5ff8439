/*
 * Draws a packet kind, opens the view for it, and books the packet to the player's save and to the
 * level's before a view that could not be built is closed.
 */
#include "data/ConfigValue.h"
#include "host/SDKManager.h"
#include "level/BaseGameScene.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

int BaseGameScene::generateRedPackageData() {
    // Missing percentages read as 0: the packet is then always of kind 1.
    const VariantMap& chances = configGroupRow("NewYear");
    const int first = ConfigValue::read(chances, "percent1").asInt();
    const int second = ConfigValue::read(chances, "percent2").asInt();
    const int draw = CommonMethod::getRand(1, 100);
    // With percent1 60 and percent2 30, draws 61 to 90 give kind 2; both 1 to 60 and 91 to 100
    // give kind 1.
    return draw > first && draw <= first + second ? 2 : 1;
}

void BaseGameScene::RedPackageStateUpdate(float /*dt*/) {
    if (m_predpackageview) return;
    const int kind = generateRedPackageData();
    const bool shown = openStateView(kGameStateRedPackage, {Variant(kind)}, m_predpackageview);

    GlobalData* store = GlobalData::shareGlobalData();
    VariantMap& player = store->getPlayerData();
    const char* counter = kind == 2 ? "RedPackets2" : "RedPackets1";
    player[counter] = ConfigValue::require(player, counter, "userdata").asInt() + 1;
    SDKManager::ReceiveNewYearRedPackage(kind == 2 ? 1 : 0);
    store->FlushUserData(true);

    // Paid: the level gives no second packet.
    levelSaveRow()["newyear"] = 1;
    store->FlushChapterData(m_nshopid, m_nchapterid, true);
    SDKManager::FinishNewYearChapter();
    // Comes last, so that whatever answers the closing event finds the packet counted and the
    // level marked.
    if (!shown) closeUnbuiltStateView(kGameStateRedPackage);
}
