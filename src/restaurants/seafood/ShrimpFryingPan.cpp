/*
 * Sets up a three-place oil pan by taking the shared seafood pan rules, adding its own scales and
 * tutorial keys, and handing them with an oil look to the base class. The constructor only passes
 * on these tables; init then runs the base set-up with the shop, chapter and equipment ids.
 */
#include "restaurants/seafood/ShrimpFryingPan.h"

#include "engine/base/Ref.h"
#include "restaurants/seafood/SeaPanRules.h"

// Static, so it can run before the base class exists; the corn pan starts from it too, so a change
// here reaches both.
PanRules ShrimpFryingPan::shrimpPanRules() {
    PanRules rules = seaPanRules("Scene/SeaFood/ShrimpFryingPan/ShrimpFryingPan.csb", 2043);
    rules.addScales = {1.0f, 1.0f, 0.9f};
    // 0.9 * 0.9 = 0.81.
    rules.stageScales = {1.0f, 0.9f, 0.81f};
    rules.quickAddKeys = {"Gt5_14_3"};
    rules.cookedSteps = {{"Gt5_14_3", "Gt5_14_4"}};
    return rules;
}

OilLook ShrimpFryingPan::shrimpPanLook() {
    OilLook look;
    look.foodPanel = "Shrimp_Panel";
    look.food = "Shrimp_Image%d";
    look.panPictures = {"AllRes/Picture/Material/5/sf75.png", "AllRes/Picture/Material/5/sf76.png",
                        "AllRes/Picture/Material/5/sf77.png"};
    look.oilPictures = {"AllRes/Picture/Gameshop/%d/sf133.png", "AllRes/Picture/Gameshop/%d/sf134.png",
                        "AllRes/Picture/Gameshop/%d/sf132.png"};
    return look;
}

ShrimpFryingPan* ShrimpFryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ShrimpFryingPan>(
        [=](ShrimpFryingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

ShrimpFryingPan::ShrimpFryingPan() : MaterialPan(shrimpPanRules(), OilPlaceLook(shrimpPanLook())) {}

bool ShrimpFryingPan::init(int shopId, int chapterId, int equipmentId) {
    return initPan(shopId, chapterId, equipmentId);
}
