/*
 * Sets up the shared CookingPan for patties: pattyPanRules() supplies the layout, progress bars
 * and tutorial keys, the constructor hands them to the base, and the other methods forward to it.
 */
#include "restaurants/hamburger/FryingPan.h"

#include "engine/base/Ref.h"

namespace {

PanRules pattyPanRules() {
    PanRules rules;
    rules.layout = "Scene/HamburgerScene/FryingPan/FryingPan.csb";
    rules.firstStageBar = "AllRes/Picture/Gameshop/%d/dp73.png";
    rules.laterStageBar = "AllRes/Picture/Gameshop/%d/dp57.png";
    // Several keys appear in more than one list, Gt1_1_4 in quickAddKeys, quickStageKeys and
    // cookedSteps, so renaming one means changing each of its entries.
    rules.quickAddKeys = {"Gt1_1_4", "Gt1_1_11", "Gt1_6_2"};
    rules.quickStageKeys = {"Gt1_1_6", "Gt1_1_4"};
    rules.cookedSteps = {{"Gt1_1_4", "Gt1_1_5"}, {"Gt1_1_11", "Gt1_1_12"}, {"Gt1_6_2", "Gt1_6_3"}};
    rules.burntSteps = {{"Gt1_1_6", "Gt1_1_7"}};
    return rules;
}

}  // namespace

FryingPan* FryingPan::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<FryingPan>(
        [=](FryingPan& pan) { return pan.init(shopId, chapterId, equipmentId); });
}

FryingPan::FryingPan() : CookingPan(pattyPanRules()) {}

bool FryingPan::init(int shopId, int chapterId, int equipmentId) {
    return initPan(shopId, chapterId, equipmentId);
}

void FryingPan::pausefryingpan() {
    pausePan();
}

void FryingPan::resumefryingpan() {
    resumePan();
}
