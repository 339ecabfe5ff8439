/*
 * Configures a plate row for shrimp dishes and passes its named calls on to the base station,
 * which keeps the plates. The constructor supplies the rules before init sets the row up.
 */
#include "restaurants/seafood/ShrimpSlaver.h"

#include "engine/base/Ref.h"
#include "restaurants/seafood/SeaSlaverRules.h"

namespace {

PlateRules plateRules() {
    PlateRules rules = seaSlaverRules("Scene/SeaFood/ShrimpSlaver/ShrimpSlaver.csb", 1089);
    rules.lockedPicture = "AllRes/Picture/Common/null.png";
    // The first entry ends on the key the second starts with, Gt5_14_5, so food 1097 comes before
    // 1087.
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

// Gives the plate a new base once its dish has gone; touchSlaver only lifts the dish.
void ShrimpSlaver::removeShrimpSlaver(int plate) {
    restartPlate(plate);
}
