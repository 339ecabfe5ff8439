/*
 * Describes the western restaurant's plates as one table of rules and hands it to the shared
 * PlateStation in the constructor, so the rules are in place before create runs init. The scene's
 * calls then go straight on to the station's own methods.
 */
#include "restaurants/western/WesternSlaver.h"

#include "engine/base/Ref.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/WesternFood/WesternSlaver/WesternSlaver.csb";
    rules.plates = 4;
    rules.plateImage.clear();
    rules.openPerLevel = 1;
    rules.openAtLevelZero = 1;
    // One entry per plate, here and in scales: a change of the plate count has to change both
    // lists.
    rules.baseFoods = {1065, 1065, 1065, 1065};
    rules.scales = {1.0f, 1.0f, 0.9f, 0.9f};
    rules.baseError = "WesternSlaver initdata Error";
    rules.addSound = "voice/In_Plate";
    rules.pickSound = "voice/TakeUp_Plate";
    // The rows chain: the last name of a row is the first of the next, in two runs of three,
    // Gt3_1_11 to Gt3_1_14 and Gt3_27_5 to Gt3_27_8.
    rules.addGate = {{"Gt3_1_11", 0, 1059, "Gt3_1_12"}, {"Gt3_1_12", 0, 1050, "Gt3_1_13"},
                     {"Gt3_1_13", 0, 1052, "Gt3_1_14"}, {"Gt3_27_5", 0, 1063, "Gt3_27_6"},
                     {"Gt3_27_6", 0, 1050, "Gt3_27_7"}, {"Gt3_27_7", 0, 1052, "Gt3_27_8"}};
    return rules;
}

}  // namespace

WesternSlaver* WesternSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<WesternSlaver>(
        [=](WesternSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

WesternSlaver::WesternSlaver() : PlateStation(plateRules()) {}

bool WesternSlaver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}

void WesternSlaver::touchSlaver(int index) {
    liftDish(index);
}

void WesternSlaver::removeWesternSlaver(int index) {
    restartPlate(index);
}
