/*
 * Sets up the PlateStation base with six plates, their base foods, the sounds for added food and
 * the tutorial's gates. The scene's calls are passed on by plate index: a touch lifts the dish,
 * and its removal restarts the plate.
 */
#include "restaurants/icecream/IceSlaver.h"

#include "engine/base/Ref.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/IceCream/IceSalver/IceSalver.csb";
    rules.plates = 6;
    rules.openPerLevel = 3;
    rules.openAtLevelZero = 3;
    // One base food per plate, by plate index; the three foods repeat, so plate 3 starts again at
    // 1026.
    rules.baseFoods = {1026, 1027, 1028, 1026, 1027, 1028};
    rules.baseError = "IceSlaver initdata Error";
    // The first range spans the cream pots' foods 1030 to 1033, the second the toppings 1034 to
    // 1037.
    rules.addSounds = {{1030, 1033, "voice/Ice_Cream"}, {1034, 1037, "voice/Fruits"}};
    rules.addGate = {
        {"Gt2_1_2", 0, 1030, "Gt2_1_3"}, {"Gt2_1_3", 0, 1034, "Gt2_1_4"}, {"Gt2_1_7", 0, 1040, "Gt2_1_8"}};
    return rules;
}

}  // namespace

IceSlaver* IceSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<IceSlaver>(
        [=](IceSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

IceSlaver::IceSlaver() : PlateStation(plateRules()) {}

bool IceSlaver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}

void IceSlaver::touchIceCream(int index) {
    liftDish(index);
}

void IceSlaver::removeIceCream(int index) {
    restartPlate(index);
}
