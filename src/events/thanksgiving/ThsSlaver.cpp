/*
 * Configures a PlateMachine with four plates, their sounds and a three-step tutorial, and hands
 * the result of the base's setup to handOutPanels.
 */
#include "events/thanksgiving/ThsSlaver.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/ThanksGiving/ThsSlaver/ThsSlaver.csb";
    rules.plates = 4;
    rules.plateImage.clear();
    rules.lockImage.clear();
    rules.hiddenImage = "PlateImage%d";
    rules.baseFoods = {ThsSlaver::kEmptyPlate};
    rules.pickSound = "voice/TakeUp_Plate";
    rules.liftParksPlate = true;
    rules.addSound = "voice/Food_Drop";
    // The rows form a chain: the step one posts is the step the next waits for. So plate 0 takes
    // 1215, then 1212, then 1211, and changing one key breaks the link to its neighbour.
    rules.addGate = {{"Gt13_1_18", 0, 1215, "Gt13_1_19"},
                     {"Gt13_1_19", 0, 1212, "Gt13_1_20"},
                     {"Gt13_1_20", 0, 1211, "Gt13_1_21"}};
    return rules;
}

}  // namespace

ThsSlaver* ThsSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ThsSlaver>(
        [=](ThsSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

ThsSlaver::ThsSlaver() : PlateMachine(plateRules()) {}

bool ThsSlaver::init(int shopId, int chapterId, int equipmentId) {
    return handOutPanels(initPlates(shopId, chapterId, equipmentId));
}
