#include "level/machines/FoodPicture.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "state/GlobalData.h"

using namespace engine;

int FoodPicture::ingredientLevel(int shopId, int foodId) {
    const int origin = DataManager::shareDataManager()->getOriginMaterialId(shopId, foodId);
    const VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(shopId, origin);
    if (!row) {
        Log::error("Data", "fooddata: restaurant %d has no row of food %d (raw material of %d)", shopId,
                   origin, foodId);
        throw KeyNotFound();
    }
    return ConfigValue::require(*row, "materiallv", "fooddata").asInt();
}

const VariantMap* FoodPicture::entryAt(const VariantList& entries, int level) {
    if (level < 0 || static_cast<size_t>(level) >= entries.size()) return nullptr;
    return &entries[static_cast<size_t>(level)].asMap();
}

void FoodPicture::show(ImageView* picture, int shopId, const VariantMap& entry) {
    const std::string name = ConfigValue::require(entry, "pic", "food").asString();
    auto scale = entry.find("pics");
    picture->loadTexture("AllRes/Picture/Gameshop/" + std::to_string(shopId) + "/" + name);
    picture->setScale(scale == entry.end() ? 1.0f : scale->second.asFloat());
}
