/*
 * Configures PlateMachine as a single plate through plateRules; init sets the plate up and passes
 * the result on to handOutPanels.
 */
#include "restaurants/bar/BarSlaver.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/BarScene/BarSlaver/BarSlaver.csb";
    rules.plates = 1;
    rules.plateImage.clear();
    rules.foodNode = "Food_Node%d";
    rules.finishParticle = "Finish_Particle%d";
    rules.baseFoods = {1162};
    rules.centredPictures = true;
    rules.baseError = "BarSlaver initdata Error";
    rules.addSound = "voice/In_Plate";
    rules.pickSound = "voice/TakeUp_Plate";
    // Both rows are for plate 0. The key named beside 1152 is the one the second row stands under,
    // so the tutorial puts 1152 on before 1154.
    rules.addGate = {{"Gt7_18_3", 0, 1152, "Gt7_18_4"}, {"Gt7_18_4", 0, 1154, "Gt7_18_5"}};
    return rules;
}

}  // namespace

BarSlaver* BarSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<BarSlaver>(
        [=](BarSlaver& plate) { return plate.init(shopId, chapterId, equipmentId); });
}

BarSlaver::BarSlaver() : PlateMachine(plateRules()) {}

bool BarSlaver::init(int shopId, int chapterId, int equipmentId) {
    return handOutPanels(initPlates(shopId, chapterId, equipmentId));
}
