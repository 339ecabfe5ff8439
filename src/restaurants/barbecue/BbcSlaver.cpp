/*
 * Describes six plates of two kinds to the shared PlateMachine in one rules table, then builds
 * them for two equipments at once.
 */
#include "restaurants/barbecue/BbcSlaver.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

namespace {

const char* const kEmptyPicture = "AllRes/Picture/Common/null.png";

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/BbcScene/BbcSlaver/BbcSlaver.csb";
    rules.plates = 6;
    rules.plateImage.clear();
    rules.lockImage = "Lock%d";
    rules.kinds = {{3, "voice/TakeUp_Plate", ""}, {3, "voice/pickup_bottle", kEmptyPicture}};
    rules.liftParksPlate = true;
    // One entry per plate in plate order, so this list, the scales and the two kinds of 3 must
    // keep adding up to the 6 plates.
    rules.baseFoods = {1243, 1243, 1243, 1244, 1244, 1244};
    rules.scales = {1.0f, 0.9f, 0.81f, 1.0f, 0.9f, 0.81f};
    rules.lockedPicture = kEmptyPicture;
    rules.addSound = "voice/Food_Drop";
    // A row reads step, plate, food, next step: at "Gt11_1_11" food 1252 on plate 0 leads to
    // "Gt11_1_12", whose own row then names 1246 on the same plate.
    rules.addGate = {{"Gt11_1_11", 0, 1252, "Gt11_1_12"},
                     {"Gt11_1_12", 0, 1246, "Gt11_1_13"},
                     {"Gt11_10_11", 3, 1256, "Gt11_10_12"},
                     {"Gt11_10_12", 3, 1246, "Gt11_10_13"}};
    return rules;
}

}  // namespace

BbcSlaver* BbcSlaver::create(int shopId, int chapterId, int leftEquipmentId, int rightEquipmentId) {
    return engine::createAndInitWith<BbcSlaver>(
        [=](BbcSlaver& plates) { return plates.init(shopId, chapterId, leftEquipmentId, rightEquipmentId); });
}

BbcSlaver::BbcSlaver() : PlateMachine(plateRules()) {}

bool BbcSlaver::init(int shopId, int chapterId, int leftEquipmentId, int rightEquipmentId) {
    // The ids go in the order of the rules' kinds, left before right.
    return handOutPanels(initKinds(shopId, chapterId, {leftEquipmentId, rightEquipmentId}));
}
