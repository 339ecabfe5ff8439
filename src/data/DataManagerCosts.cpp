#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// Prices summed in 64 bits, as the int range's nearest end when past it.
int wholePrice(int64_t sum) {
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

int price(const VariantMap& level) {
    return ConfigValue::require(level, "sp", "food").asInt();
}

// What the food sells for at the player's level of it; 0 when it is not owned or not known.
int ownedPrice(DataManager* data, int shopId, int foodId) {
    const VariantMap* food = data->getFoodData(shopId, foodId);
    if (!food || !food->contains("lv")) return 0;
    const VariantMap* saved = GlobalData::shareGlobalData()->getFoodDatabyid(shopId, foodId);
    if (!saved) return 0;
    if (!saved->contains("materiallv")) {
        Log::error("DB", "fooddata: row of food %d of restaurant %d has no \"materiallv\"", foodId, shopId);
    }
    const int level = saved->at("materiallv").asInt();
    const VariantList& levels = food->at("lv").asList();
    if (level < 0 || levels.empty()) return 0;
    // Owned past the end of the table: the top level's price.
    return price(levels[std::min(static_cast<size_t>(level), levels.size() - 1)].asMap());
}

int firstPrice(DataManager* data, int shopId, int foodId) {
    const VariantMap* food = data->getFoodData(shopId, foodId);
    if (!food || !food->contains("lv")) return 0;
    const VariantList& levels = food->at("lv").asList();
    if (levels.empty()) {
        Log::error("Data", "table \"food\": food %d of restaurant %d has an empty \"lv\" list", foodId,
                   shopId);
        throw KeyNotFound();
    }
    return price(levels.front().asMap());
}

}  // namespace

int DataManager::dishCost(int shopId, int id, bool owned, std::vector<int>& path) {
    auto priceOf = [&](int food) {
        return owned ? ownedPrice(this, shopId, food) : firstPrice(this, shopId, food);
    };
    const VariantMap* dish = getComposeData(shopId, id);
    if (!dish) return priceOf(getOriginMaterialId(shopId, id));
    if (std::find(path.begin(), path.end(), id) != path.end()) {
        Log::error("Data", "table \"confihecheng\": dish %d of restaurant %d is made of itself", id, shopId);
        return 0;
    }
    path.push_back(id);
    int64_t sum = 0;
    for (const Variant& piece : ConfigValue::require(*dish, "hecheng", "confihecheng").asList()) {
        const int origin = getOriginMaterialId(shopId, piece.asInt());
        // A dish of one food may carry the food's own id: that is the food's price, not the dish again.
        sum += origin == id ? priceOf(id) : dishCost(shopId, origin, owned, path);
    }
    path.pop_back();
    return wholePrice(sum);
}

int DataManager::getMaterialCost(int shopId, int id) {
    std::vector<int> path;
    return dishCost(shopId, id, true, path);
}

int DataManager::getMaterialOriginCost(int shopId, int id) {
    std::vector<int> path;
    return dishCost(shopId, id, false, path);
}

int DataManager::getMaterialCostWithVec(int shopId, const VariantList* foods) {
    if (!foods) return 0;
    int64_t sum = 0;
    for (const Variant& food : *foods)
        sum += ownedPrice(this, shopId, getOriginMaterialId(shopId, food.asInt()));
    return wholePrice(sum);
}
