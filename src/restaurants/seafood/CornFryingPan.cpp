/*
 * Configures a MaterialPan as the corn pan by taking the shrimp pan's rules and look and
 * overriding the fields that differ. A change to the shrimp values therefore reaches this pan too,
 * wherever no line here replaces it.
 */
#include "restaurants/seafood/CornFryingPan.h"

#include "engine/base/Ref.h"
#include "restaurants/seafood/ShrimpFryingPan.h"

namespace {

PanRules cornPanRules() {
    PanRules rules = ShrimpFryingPan::shrimpPanRules();
    rules.layout = "Scene/SeaFood/CornFryingPan/CornFryingPan.csb";
    rules.timeEquipment = 2044;
    rules.ownTime = true;
    rules.quickAddKeys = {"Gt5_10_3"};
    // Gt5_10_3 is both the quick-add key and the step that cooking ends: once the corn is cooked
    // in that step, the tutorial goes on to Gt5_10_4.
    rules.cookedSteps = {{"Gt5_10_3", "Gt5_10_4"}};
    rules.endTickAfterRawStage = true;
    return rules;
}

OilLook cornPanLook() {
    OilLook look = ShrimpFryingPan::shrimpPanLook();
    look.foodPanel = "Corn_Panel";
    look.food = "Corn_Image%d";
    look.panPictures = {"AllRes/Picture/Material/5/sf78.png", "AllRes/Picture/Material/5/sf79.png",
                        "AllRes/Picture/Material/5/sf80.png"};
    return look;
}

}  // namespace

CornFryingPan* CornFryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<CornFryingPan>(
        [=](CornFryingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

CornFryingPan::CornFryingPan() : MaterialPan(cornPanRules(), OilPlaceLook(cornPanLook())) {}

bool CornFryingPan::init(int shopId, int chapterId, int equipmentId) {
    return initPan(shopId, chapterId, equipmentId);
}
