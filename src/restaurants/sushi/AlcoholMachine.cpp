/*
 * Turns the general oven into a bottle warmer through its rule table alone; heating, picking and
 * emptying stay in the base class, reached through the header's short forwarding calls.
 */
#include "restaurants/sushi/AlcoholMachine.h"

#include "engine/base/Ref.h"

namespace {

OvenRules warmerRules() {
    OvenRules rules;
    rules.layout = "Scene/SuShi/AlcoholMachine/AlcoholMachine%d.csb";
    rules.picture = "Alcohol_Image%d";
    rules.idleLight = "AllRes/Picture/Material/%d/ssf50.png";
    rules.workingLight = "AllRes/Picture/Material/%d/ssf51.png";
    rules.quickKey = "Gt4_3_3";
    // Starts from the same key as quickKey, which isguideEvent tests through the base; change the
    // two together.
    rules.finishStep = {"Gt4_3_3", "Gt4_3_4"};
    // A slot whose picture could not be set shows no cover.
    rules.coverOnlyWithPicture = true;
    rules.coverOpensAtEnd = false;
    rules.stageHidesCover = true;
    rules.unifySizeAtStage = true;
    return rules;
}

}  // namespace

AlcoholMachine* AlcoholMachine::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<AlcoholMachine>(
        [=](AlcoholMachine& warmer) { return warmer.init(shopId, chapterId, equipmentId); });
}

AlcoholMachine::AlcoholMachine() : BakingOven(warmerRules()) {}

bool AlcoholMachine::init(int shopId, int chapterId, int equipmentId) {
    return initOven(shopId, chapterId, equipmentId);
}
