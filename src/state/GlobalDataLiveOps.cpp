#include <cmath>

#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/SDKManager.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

Scene* runningScene() {
    return Director::getInstance()->getRunningScene();
}

}  // namespace

void GlobalData::updateglobalCallBack(float /*elapsed*/) {
    if (!actionQueueActive) return;
    if (actionQueue.empty()) {
        actionQueueActive = false;
        return;
    }
    Scene* scene = runningScene();
    if (!scene) return;  // kept for the next tick
    // The front leaves the queue only when it has run to its end; until then every tick starts it again
    // (a copy each time, so no action runs twice at once).
    scene->runAction(Sequence::create(actionQueue.front()->clone(), CallFunc::create([this] {
                                          if (!actionQueue.empty()) actionQueue.pop_front();
                                      })));
}

void GlobalData::setActiveCallBackDelay(float delay) {
    if (Scene* scene = runningScene())
        scene->runAction(Sequence::create(DelayTime::create(delay),
                                          CallFunc::create([this] { actionQueueActive = true; })));
}

void GlobalData::addDelayCallFunc(std::string /*name*/, int /*a*/, int /*b*/) {}

void GlobalData::updateglobalData(float elapsed) {
    // The rows and tables are not there before the first loading has finished.
    if (!isDataLoaded) return;
    sessionPlaySeconds += elapsed;
    secondsSinceLoad += elapsed;
    // Whole minutes of this play period against the one last counted; the mark outlives a trip to the
    // background, so a new period counts again only once it passes the mark's minute.
    const double minutes = std::floor(static_cast<double>(sessionPlaySeconds) / 60.0);
    const double marked = std::floor(static_cast<double>(minuteMarkSeconds) / 60.0);
    if (minutes > marked) {
        minuteMarkSeconds = sessionPlaySeconds;
        addupStatistics(9, 0, 0, static_cast<int>(minutes));
        updateplaytime();
        checkNotification();
    }
    updatepaydata();
    updateActivityData();
    updateFreeLottery();
    updateInteriorUpGradeData();
}

void GlobalData::updateplaytime() {
    VariantMap& player = getPlayerData();
    player["playtime"] = player.at("playtime").asInt() + 1;
    FlushUserData(true);
}

void GlobalData::updateActivityData() {
    VariantMap& activity = getActivityData();
    const int status = activity.at("Activitystatus").asInt();
    const int playtime = getPlayerData().at("playtime").asInt();
    if (status == 0 && playtime >= 15) {
        activity["Activitystatus"] = 1;
        FlushActivityData(true);
        return;
    }
    if (status == 1) {
        updatePreferentialData();
        updateDailyData();
    }
    updateThanksGivingData();
    updateChristmasData();
    updateNewYearData();
    updateDailyTaskData();
}

void GlobalData::updateFreeLottery() {
    // While a gate is shut the flag keeps whatever it had.
    if (!hasFinishspecialChapter() || !timeEnoughshowAd()) return;
    const int64_t lastSpin = getStoredMoment(getCountDownData(), "FreeLotterytime");
    freeLotteryReady = !DateUtils::isTheSameDay(lastSpin, DateUtils::getCurrentTime());
}

bool GlobalData::hasFinishspecialChapter() {
    const int configured = SDKManager::getServerConfig(1);
    const int needed = configured == -1 ? 12 : configured;
    DataManager* data = DataManager::shareDataManager();
    const VariantList* shops = data->getMainConfigItemData("shops");
    if (!shops) return false;
    int counted = 0;
    for (const Variant& entry : *shops) {
        const int shopid = entry.asMap().at("id").asInt();
        VariantMap* shop = getShopDatabyid(shopid);
        if (!shop || shop->at("shopstatus").asInt() != 0) continue;
        const VariantList* chapters = data->getShopChaptersDataByid(shopid);
        if (!chapters) continue;
        int passed = 0;
        // Only the leading run of starred chapters counts: the first chapter without a star ends the shop.
        for (const Variant& chapter : *chapters) {
            VariantMap* row = getChapterDatabyid(shopid, chapter.asInt());
            if (!row || row->at("starlv").asInt() < 1) break;
            if (counted + passed + 1 >= needed) return true;
            ++passed;
        }
        counted += passed;
    }
    return false;
}
