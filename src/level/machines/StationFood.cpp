/*
 * Reads food and composition rows from the shared DataManager and tells listeners when a food
 * moves on. No method keeps state between calls; accept and require start from the same look-up,
 * but a missing row gives null in one and a throw in the other.
 */
#include "level/machines/StationFood.h"

#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "ui/CommonMethod.h"

using namespace engine;

const VariantMap* StationFood::accept(int shopId, int foodId, int stationShopId, int equipmentId) {
    const VariantMap* row = DataManager::shareDataManager()->getFoodData(shopId, foodId);
    if (!row) return nullptr;
    // The row is looked up first, so an unknown food is refused without a prompt even when its
    // restaurant is wrong too.
    if (shopId != stationShopId) {
        CommonMethod::ShowDebugWavePrompt("shopid is error");
        return nullptr;
    }
    auto station = row->find("did");
    if (station == row->end()) {
        CommonMethod::ShowDebugWavePrompt("Machineid is null");
        return nullptr;
    }
    if (station->second.asInt() != equipmentId) {
        CommonMethod::ShowDebugWavePrompt("Machineid is not matching");
        return nullptr;
    }
    return row;
}

const VariantMap& StationFood::require(int shopId, int foodId) {
    const VariantMap* row = DataManager::shareDataManager()->getFoodData(shopId, foodId);
    if (!row) {
        Log::error("Data", "table \"food\": restaurant %d has no food %d", shopId, foodId);
        throw KeyNotFound();
    }
    return *row;
}

int StationFood::composedWith(int shopId, int content, int foodId) {
    DataManager* data = DataManager::shareDataManager();
    const VariantMap* row = data->getComposeData(shopId, content);
    if (!row) return -1;
    // A list of its own, so adding the food leaves the table's row unchanged: "hecheng" 3, 5 with
    // food 7 asks for the dish of 3, 5, 7.
    VariantList candidate = ConfigValue::require(*row, "hecheng", "confihecheng").asList();
    candidate.emplace_back(foodId);
    return data->getComposeId(shopId, candidate);
}

void StationFood::postFoodJump(int foodId) {
    // Made once: the name is longer than a short string, and every hand-on posts it.
    static const std::string kEvent = "Event_FinishFoodJump";
    // Listeners get the address of this local, so they must copy the number if they need it after
    // the dispatch.
    int id = foodId;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEvent, &id);
}
