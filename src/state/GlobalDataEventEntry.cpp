#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

// A chapter of the event restaurant drawn afresh for every play, so a replay may play another one; one
// try of the day spent. Without chapters in the level table there is nothing to play.
bool enterEventRestaurant(GlobalData* store, int shopid, int sceneId, const char* triesColumn) {
    const VariantList* chapters = DataManager::shareDataManager()->getShopChaptersDataByid(shopid);
    if (!chapters || chapters->empty()) {
        Log::error("Data", "table \"level\" has no chapters of event restaurant %d: it cannot be entered",
                   shopid);
        return false;
    }
    const int chapter = CommonMethod::getRand(1, static_cast<int>(chapters->size()));
    store->nextSceneId = sceneId;
    store->curShopId = shopid;
    store->curChapterId = chapter;
    store->curShopIndex = shopid - 1;
    store->curChapterIndex = chapter - 1;
    VariantMap& activity = store->getActivityData();
    activity[triesColumn] = activity.at(triesColumn).asInt() - 1;
    store->FlushActivityData(true);
    return true;
}

}  // namespace

bool GlobalData::enterThanksGivingGame() {
    return enterEventRestaurant(this, 13, 2, "ThanksGameLimitCount");
}

void GlobalData::enterCornGame() {
    nextSceneId = 3;
    resetshopAndChapterindex();  // the corn game has no restaurant or chapter
    VariantMap& player = getPlayerData();
    player["CornCouponcount"] = player.at("CornCouponcount").asInt() - 1;
    FlushUserData(true);
}

bool GlobalData::enterChristmasGame() {
    return enterEventRestaurant(this, 14, 4, "ChristmasGameLimitCount");
}
