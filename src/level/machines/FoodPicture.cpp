/*
 * Finds which "img" entry suits the player's level of a food and puts that entry's sprite frame on
 * a picture. Levels come from the save data, while entries and their names come from the food row
 * passed in.
 */
#include "level/machines/FoodPicture.h"

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "state/GlobalData.h"

using namespace engine;

int FoodPicture::foodLevel(int shopId, int foodId) {
    const VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(shopId, foodId);
    if (!row) {
        Log::error("Data", "fooddata: restaurant %d has no row of food %d", shopId, foodId);
        throw KeyNotFound();
    }
    return ConfigValue::require(*row, "materiallv", "fooddata").asInt();
}

// The level belongs to the raw material, so the food's id is first traced back to its origin.
int FoodPicture::ingredientLevel(int shopId, int foodId) {
    return foodLevel(shopId, DataManager::shareDataManager()->getOriginMaterialId(shopId, foodId));
}

// With 3 entries, levels 0 to 2 give an entry and level 3 gives null; the last one does not stand
// in. The pointer leads into entries and is good only as long as that list.
const VariantMap* FoodPicture::entryAt(const VariantList& entries, int level) {
    if (level < 0 || static_cast<size_t>(level) >= entries.size()) return nullptr;
    return &entries[static_cast<size_t>(level)].asMap();
}

namespace {

std::string frameOf(int shopId, const VariantMap& entry, const char* folder) {
    const std::string name = ConfigValue::require(entry, "pic", "food").asString();
    return std::string("AllRes/Picture/") + folder + "/" + std::to_string(shopId) + "/" + name;
}

}  // namespace

bool FoodPicture::canShow(int shopId, const VariantMap& entry, const char* folder) {
    return SpriteFrameCache::getInstance()->hasSpriteFrame(frameOf(shopId, entry, folder));
}

// The scale is set even without "pics", so a reused picture does not keep the scale of the food
// before. Visibility and tag are left to the caller.
void FoodPicture::show(ImageView* picture, int shopId, const VariantMap& entry, const char* folder) {
    auto scale = entry.find("pics");
    picture->loadTexture(frameOf(shopId, entry, folder));
    picture->setScale(scale == entry.end() ? 1.0f : scale->second.asFloat());
}

ImageView* FoodPicture::emptySlot() {
    ImageView* picture = ImageView::create(kEmpty);
    picture->setVisible(false);
    picture->setTag(-1);
    return picture;
}
