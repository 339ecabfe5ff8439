/*
 * Configures the shared BakingOven for chicken: ovenRules gives the layout, node names, lights,
 * animation and tutorial keys, and every call made through the class ends in the base.
 */
#include "restaurants/western/ChickenOven.h"

#include "engine/base/Ref.h"

namespace {

OvenRules ovenRules() {
    OvenRules rules;
    rules.layout = "Scene/WesternFood/ChickenOven/ChickenOven%d.csb";
    rules.picture = "Chicken_Image%d";
    rules.glow = "BakeLight_Image%d";
    rules.effect = "Effect_Node%d";
    rules.coverOpen = "CoverOpen_Image%d";
    rules.idleLight = "AllRes/Picture/Material/%d/wf77.png";
    rules.workingLight = "AllRes/Picture/Material/%d/wf76.png";
    rules.effectTimeline = "Scene/WesternFood/ChickenOven/ChickenMeatFry/ChickenMeatFry.csb";
    rules.effectAnimation = "MeatFry";
    // The scene's pick gate names this same key beside food 1056 at step Gt3_27_2, so a renamed
    // step has to change in both places.
    rules.quickKey = "Gt3_27_3";
    rules.finishStep = {"Gt3_27_4", "Gt3_27_5"};
    return rules;
}

}  // namespace

ChickenOven* ChickenOven::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ChickenOven>(
        [=](ChickenOven& oven) { return oven.init(shopId, chapterId, equipmentId); });
}

ChickenOven::ChickenOven() : BakingOven(ovenRules()) {}

bool ChickenOven::init(int shopId, int chapterId, int equipmentId) {
    return initOven(shopId, chapterId, equipmentId);
}
