/*
 * Offers three identical bottles as a shelf that never runs out, with one hit panel and one lock
 * between them. Since the bottles share one food, the first answers for the whole tray, both when
 * the scene asks for a picture to touch and when a tap is handled.
 */
#include "restaurants/sushi/AlcoholTray.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"

namespace {

const int kSake = 1080;

// The bottles' pictures are the sushi restaurant's wherever the tray stands.
ShelfItem bottle() {
    ShelfItem item;
    item.node = "Alcohol_Image%d";
    item.foodId = kSake;
    // One picture for each owned level, lowest first.
    item.looks = {"AllRes/Picture/Material/4/ssf44.png", "AllRes/Picture/Material/4/ssf45.png",
                  "AllRes/Picture/Material/4/ssf46.png"};
    item.scales = {0.5f};
    item.pickSound = "voice/Click_Bottle";
    return item;
}

ShelfRules trayRules() {
    ShelfRules rules;
    rules.layout = "Scene/SuShi/AlcoholTray/AlcoholTray.csb";
    rules.itemPanel.clear();
    rules.coverPanel.clear();
    // One hit panel and one lock serve the three bottles.
    rules.collision = "Collision_Panel";
    rules.cover = "Lock_Image";
    rules.items = {bottle(), bottle(), bottle()};
    return rules;
}

}  // namespace

AlcoholTray* AlcoholTray::create(int shopId, int chapterId) {
    return engine::createAndInitWith<AlcoholTray>(
        [=](AlcoholTray& tray) { return tray.init(shopId, chapterId); });
}

AlcoholTray::AlcoholTray() : SupplyShelf(trayRules()) {}

bool AlcoholTray::init(int shopId, int chapterId) {
    return initShelf(shopId, chapterId);
}

// Null while the sake is not owned, so callers must check it before use.
engine::Node* AlcoholTray::getOperateImg() const {
    return offers(0) ? m_vmaterialimage.front() : nullptr;
}

bool AlcoholTray::touchMaterial() {
    return pickItem(0);
}

// Nothing to restore, as picking takes no bottle off the tray.
void AlcoholTray::fallingToAlcoholTray(engine::ImageView*) {}
