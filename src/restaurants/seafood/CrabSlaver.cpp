#include "restaurants/seafood/CrabSlaver.h"

#include "engine/base/Ref.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/SeaFood/CrabSlaver/CrabSlaver.csb";
    rules.plates = 3;
    rules.plateImage.clear();
    rules.openPerLevel = 1;
    rules.openAtLevelZero = 1;
    rules.baseFoods = {1090, 1090, 1090};
    // Each plate stands a little further away than the one before.
    rules.scales = {1.0f, 0.95f, 0.9025f};
    rules.baseError = "CrabSlaver initdata Error";
    rules.addSound = "voice/In_Plate";
    rules.pickSound = "voice/TakeUp_Plate";
    rules.addGate = {{"Gt5_1_11", 0, 1093, "Gt5_1_12"}, {"Gt5_1_12", 0, 1087, "Gt5_1_13"}};
    return rules;
}

}  // namespace

CrabSlaver* CrabSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<CrabSlaver>(
        [=](CrabSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

CrabSlaver::CrabSlaver() : PlateStation(plateRules()) {}

bool CrabSlaver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}

void CrabSlaver::touchSlaver(int plate) {
    liftDish(plate);
}

void CrabSlaver::removeCrabSlaver(int plate) {
    restartPlate(plate);
}
