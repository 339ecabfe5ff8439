#include "restaurants/seafood/ShrimpSlaver.h"

#include "engine/base/Ref.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/SeaFood/ShrimpSlaver/ShrimpSlaver.csb";
    rules.plates = 3;
    rules.plateImage.clear();
    rules.openPerLevel = 1;
    rules.openAtLevelZero = 1;
    rules.baseFoods = {1089, 1089, 1089};
    // Each plate stands a little further away than the one before.
    rules.scales = {1.0f, 0.95f, 0.9025f};
    rules.lockedPicture = "AllRes/Picture/Common/null.png";
    rules.addSound = "voice/In_Plate";
    rules.pickSound = "voice/TakeUp_Plate";
    rules.addGate = {{"Gt5_14_4", 0, 1097, "Gt5_14_5"}, {"Gt5_14_5", 0, 1087, "Gt5_14_6"}};
    return rules;
}

}  // namespace

ShrimpSlaver* ShrimpSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ShrimpSlaver>(
        [=](ShrimpSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

ShrimpSlaver::ShrimpSlaver() : PlateStation(plateRules()) {}

bool ShrimpSlaver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}

void ShrimpSlaver::touchSlaver(int plate) {
    liftDish(plate);
}

void ShrimpSlaver::removeShrimpSlaver(int plate) {
    restartPlate(plate);
}
