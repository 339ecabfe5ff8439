/*
 * Describes a four-plate station purely as data: the rules go to PlateListStation at construction,
 * and init forwards to its set-up.
 */
#include "restaurants/pasta/PaSlaver.h"

#include "engine/base/Ref.h"
#include "level/machines/FoodPicture.h"

namespace {

PlateListRules pastaRules() {
    PlateListRules rules;
    rules.layout = "Scene/Pasta/PaSlaver/PaSlaver.csb";
    rules.plates = 4;
    rules.scales = {1.0f, 1.0f, 0.9f, 0.9f};
    rules.acceptance.base = PaSlaver::kBase;
    // Each pair is an inclusive range, so the first covers eleven foods and the others one each.
    rules.acceptance.accepted = {{1123, 1133}, {1136, 1136}, {1140, 1140}, {1144, 1144}, {1146, 1146}};
    rules.acceptance.exclusiveGroups = {{1136, 1140, 1144}};
    rules.genericBase = PaSlaver::kGenericPlate;
    // Plates 0 and 2 carry 4496, plates 1 and 3 carry 4497. PastaScene repeats this in
    // genericPlate and pictureBase, which must change along with it.
    rules.genericCycle = 2;
    rules.lockedPicture = FoodPicture::kEmpty;
    rules.failsWhenNotOwned = true;
    rules.addSounds = {{1125, 1125, "voice/Black_pepper"}};
    rules.addSound = "voice/Food_Drop";
    rules.pickSound = "voice/TakeUp_Plate";
    // The two entries chain: 1136 leads on to the step at which 1132 is expected.
    rules.addGate = {{"Gt6_1_11", 0, 1136, "Gt6_1_12"}, {"Gt6_1_12", 0, 1132, "Gt6_1_13"}};
    return rules;
}

}  // namespace

PaSlaver* PaSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<PaSlaver>(
        [=](PaSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

PaSlaver::PaSlaver() : PlateListStation(pastaRules()) {}

bool PaSlaver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}
