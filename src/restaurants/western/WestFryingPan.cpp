/*
 * Configures the shared CookingPan for steaks and passes the scene's pause and resume calls on to
 * it. The rules hold the progress bars, the size of a steak in each slot and the tutorial keys.
 */
#include "restaurants/western/WestFryingPan.h"

#include "engine/base/Ref.h"

namespace {

PanRules steakPanRules() {
    PanRules rules;
    rules.layout = "Scene/WesternFood/WestFryingPan/WestFryingPan.csb";
    rules.firstStageBar = "AllRes/Picture/Gameshop/%d/wf101.png";
    rules.laterStageBar = "AllRes/Picture/Gameshop/%d/wf100.png";
    rules.smoothBars = true;
    // One scale for each slot: the first two show a steak at full size, the last two at 0.9.
    rules.addScales = {1.0f, 1.0f, 0.9f, 0.9f};
    // Copies the list just above, so it must stay after it; a steak then keeps its size when its
    // stage changes.
    rules.stageScales = rules.addScales;
    rules.quickAddKeys = {"Gt3_1_3", "Gt3_1_10"};
    rules.quickStageKeys = {"Gt3_1_5", "Gt3_1_3"};
    rules.cookedSteps = {{"Gt3_1_3", "Gt3_1_4"}, {"Gt3_1_10", "Gt3_1_11"}};
    rules.burntSteps = {{"Gt3_1_5", "Gt3_1_6"}};
    return rules;
}

}  // namespace

WestFryingPan* WestFryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<WestFryingPan>(
        [=](WestFryingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

WestFryingPan::WestFryingPan() : CookingPan(steakPanRules()) {}

bool WestFryingPan::init(int shopId, int chapterId, int equipmentId) {
    return initPan(shopId, chapterId, equipmentId);
}

void WestFryingPan::pauseWestFryingPan() {
    pausePan();
}

void WestFryingPan::resumeWestFryingPan() {
    resumePan();
}
