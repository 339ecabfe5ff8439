#include "restaurants/seafood/ShrimpFryingPan.h"

#include "engine/base/Ref.h"

PanRules ShrimpFryingPan::shrimpPanRules() {
    PanRules rules;
    rules.layout = "Scene/SeaFood/ShrimpFryingPan/ShrimpFryingPan.csb";
    rules.firstStageBar = "AllRes/Picture/Material/%d/sf86.png";
    rules.laterStageBar = "AllRes/Picture/Material/%d/sf85.png";
    rules.burntStageBar = rules.firstStageBar;
    rules.smoothBars = true;
    rules.slots = 3;
    rules.foodKey = "materialid";
    rules.statusKey = "Materialstatus";
    rules.timeEquipment = 2043;
    rules.ownTime = false;
    rules.addScales = {1.0f, 1.0f, 0.9f};
    rules.stageScales = {1.0f, 0.9f, 0.81f};
    rules.quickAddKeys = {"Gt5_14_3"};
    rules.cookedSteps = {{"Gt5_14_3", "Gt5_14_4"}};
    rules.statusFromOldStatus = true;
    rules.endTickAfterHandOn = false;
    rules.everyTickLook = false;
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
