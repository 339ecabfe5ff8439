/*
 * Configures a PlateStation from the shared sea rules and gives the scene its two drag calls:
 * touchSlaver lifts the dish as a drag starts, and removeCrabSlaver restarts the plate once the
 * dish is used.
 */
#include "restaurants/seafood/CrabSlaver.h"

#include "engine/base/Ref.h"
#include "restaurants/seafood/SeaSlaverRules.h"

namespace {

PlateRules plateRules() {
    PlateRules rules = seaSlaverRules("Scene/SeaFood/CrabSlaver/CrabSlaver.csb", 1090);
    rules.baseError = "CrabSlaver initdata Error";
    // The rows chain: adding 1093 in Gt5_1_11 leads to Gt5_1_12, where adding 1087 leads to
    // Gt5_1_13.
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
