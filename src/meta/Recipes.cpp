/*
 * Fills a laid-out list with the fixed table of dishes, using the config tables and the player's
 * material levels for the restaurant passed in. setUpUIWithData walks the list items and hands
 * each to setUpDish, which lays out the signs, name and product picture and passes each ingredient
 * to setUpIngredient. The shop id must be stored before that walk, as each lookup uses it. Gaps in
 * the optional data leave the affected widgets as laid out, while an owned material without a food
 * row raises an error. The guide hooks post only during their own tutorial steps.
 */
#include "meta/Recipes.h"

#include <cstdio>
#include <iterator>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBMFont.h"
#include "host/SDKManager.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/StationGuide.h"
#include "screens/ViewBuilder.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr const char* kOpenedStep = "Gt4_1_10";
constexpr const char* kOpenedPosts = "Gt4_1_11";
constexpr const char* kCloseStep = "Gt4_1_12_1";
constexpr const char* kClosePosts = "Gt4_1_13";

std::string numbered(const char* name, int n) {
    return name + std::to_string(n);
}

}  // namespace

Node* Recipes::createWithVec(ViewArgs values) {
    // The lambda holds values by reference, so it may run only while this call lasts.
    return ViewBuilder::build<Recipes>(
        kLayout, [&values](Recipes& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool Recipes::initwithWithVec(Node* root, const ViewArgs& values) {
    SDKManager::hideNative();
    m_prootnode = root;
    m_nshopid = values.at(0).asInt();
    UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(root, "Title_FontLabel", kLayout),
                              "text319");
    if (auto* close = UiManager::GetWidgetByName<Button>(root, "Close_Button", kLayout)) {
        close->addClickEventListener([this](Ref*) {
            closeBtnGuide();
            UiManager::CloseUI(0.0f);
            playTapSound();
        });
    }
    m_precipeslistview = UiManager::GetWidgetByName<ListView>(root, "Recipes_ListView", kLayout);
    setUpUIWithData();
    return true;
}

void Recipes::setUpUIWithData() {
    if (m_precipeslistview) {
        m_precipeslistview->setScrollBarEnabled(false);
        const auto& items = m_precipeslistview->getItems();
        // Items past the table have no dish to show; they stay as the layout has them.
        if (items.size() > std::size(kDishes))
            Log::warn("Assets",
                      "%s: %zu items in \"Recipes_ListView\", %zu dishes; the others stay as laid out",
                      kLayout, items.size(), std::size(kDishes));
        // Bounded by both lengths: a layout with fewer items than dishes shows just the first
        // ones, without a log line.
        for (size_t k = 0; k < items.size() && k < std::size(kDishes); ++k) setUpDish(items[k], kDishes[k]);
    }
    setupwithGuide();
}

void Recipes::setUpDish(Node* item, const Dish& dish) {
    DataManager* data = DataManager::shareDataManager();
    const VariantMap* food = data->getFoodData(m_nshopid, dish.foodId);
    const VariantMap* composition = data->getComposeData(m_nshopid, dish.foodId);
    // Without a composition the whole item stays as laid out, its name and product picture
    // included, even if the food row exists.
    if (!composition) return;

    const VariantList& ingredients = ConfigValue::require(*composition, "hecheng", "confihecheng").asList();
    const int count = static_cast<int>(ingredients.size());
    // Sign n stands between ingredients n and n + 1, so it needs more than n of them: with three
    // ingredients signs 1 and 2 show, 3 and 4 are hidden.
    for (int n = 1; n < kMostIngredients; ++n) {
        if (auto* plus = UiManager::GetWidgetByName<ImageView>(item, numbered("Add_Image", n), kLayout))
            plus->setVisible(count > n);
    }
    // Widget names count from 1, the ingredient list from 0. Ingredients past kMostIngredients
    // have no image and are not shown.
    for (int i = 1; i <= kMostIngredients; ++i) {
        auto* image = UiManager::GetWidgetByName<ImageView>(item, numbered("Material_Image", i), kLayout);
        if (!image) continue;
        if (i > count) {
            image->setVisible(false);
            // No ingredient here; a filled image carries its ingredient id as tag instead.
            image->setTag(-1);
            continue;
        }
        setUpIngredient(image, ingredients[static_cast<size_t>(i - 1)].asInt());
    }

    // The name is optional: without a row or its "key" the label keeps the layout's text, and the
    // product picture is still set.
    if (food && food->contains("key")) {
        UiManager::setBMFontValue(UiManager::GetWidgetByName<TextBMFont>(item, "Title_Label", kLayout),
                                  food->at("key").asString(), "", "");
    }
    if (auto* product = UiManager::GetWidgetByName<ImageView>(item, "Product_Image", kLayout)) {
        product->setUnifySizeEnabled(true);
        product->loadTexture(dish.picture);
    }
}

// The tag keeps the ingredient's own id, while level and picture are looked up by the raw material
// it comes from.
void Recipes::setUpIngredient(ImageView* image, int ingredientId) {
    image->setVisible(true);
    image->setTag(ingredientId);
    const int material = DataManager::shareDataManager()->getOriginMaterialId(m_nshopid, ingredientId);
    const int level = FoodPicture::foodLevel(m_nshopid, material);
    // The placeholder returns before the scale is touched, so it appears at the layout's scale.
    if (level < 0) {
        image->loadTexture(kPlaceholder);
        return;
    }
    const VariantMap* record = DataManager::shareDataManager()->getFoodData(m_nshopid, material);
    // A material with a level of 0 or more must have a food row; a missing one is a data error and
    // stops the set-up instead of leaving a wrong picture.
    if (!record) {
        Log::error("Data", "food: restaurant %d has no row of food %d", m_nshopid, material);
        throw KeyNotFound();
    }
    auto pictures = record->find("img");
    // No picture list, or no entry for this level, leaves the visible image with the layout's
    // picture.
    if (pictures == record->end()) return;
    const VariantMap* entry = FoodPicture::entryAt(pictures->second.asList(), level);
    if (!entry) return;
    const std::string& name = ConfigValue::require(*entry, "pic", "food").asString();
    const std::string shopFrame = "AllRes/Picture/Gameshop/" + std::to_string(m_nshopid) + "/" + name;
    // The restaurant's own frame wins if the sprite frame cache has it; otherwise the same file
    // name is taken from the material folder. For restaurant 4 that means "Gameshop/4/" first,
    // then "Material/4/".
    const std::string frame = SpriteFrameCache::getInstance()->hasSpriteFrame(shopFrame)
                                  ? shopFrame
                                  : "AllRes/Picture/Material/" + std::to_string(m_nshopid) + "/" + name;
    image->setUnifySizeEnabled(true);
    image->loadTexture(frame);
    // "pics" is an optional scale for this level's picture; without it the scale is set to 1,
    // replacing the layout's.
    auto scale = entry->find("pics");
    image->setScale(scale == entry->end() ? 1.0f : scale->second.asFloat());
}

// Runs after the items are filled, so whatever answers the post finds the list complete.
void Recipes::setupwithGuide() {
    if (GlobalData::shareGlobalData()->isGuideEvent(kOpenedStep)) StationGuide::post(kOpenedPosts);
}

void Recipes::closeBtnGuide() {
    if (GlobalData::shareGlobalData()->isGuideEvent(kCloseStep)) StationGuide::post(kClosePosts);
}

void Recipes::CloseCallBack() {
    postEvent("Event_ChangeFinishRecipesState");
}
