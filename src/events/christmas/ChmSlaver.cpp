/*
 * Describes the assembly plates as a set of rules that PlateMachine carries out. The constructor
 * passes the rules to the base; create then runs init, which builds the plates.
 */
#include "events/christmas/ChmSlaver.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/Christmas/ChmSlaver/ChmSlaver.csb";
    rules.plates = 4;
    rules.lockImage.clear();
    rules.plateImage = "PlateImage%d";
    rules.foodNode = "FoodNode%d";
    // The two foods that may start an empty plate.
    rules.startFoods = {1294, 1298};
    rules.emptyPicture = "AllRes/Picture/Common/null.png";
    rules.popIn = false;
    rules.liftParksPlate = true;
    rules.addSound = "voice/Food_Drop";
    rules.pickSound = "voice/Food_Click";
    // The rows link in pairs by their keys: the first ends on "Gt14_1_12", where the second
    // begins, and the third and fourth meet at "Gt14_1_26".
    rules.addGate = {{"Gt14_1_11", 0, 1294, "Gt14_1_12"},
                     {"Gt14_1_12", 0, 1290, "Gt14_1_13"},
                     {"Gt14_1_25", 0, 1298, "Gt14_1_26"},
                     {"Gt14_1_26", 0, 1288, "Gt14_1_27"}};
    return rules;
}

}  // namespace

ChmSlaver* ChmSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ChmSlaver>(
        [=](ChmSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

ChmSlaver::ChmSlaver() : PlateMachine(plateRules()) {}

bool ChmSlaver::init(int shopId, int chapterId, int equipmentId) {
    // initPlates runs first, and its result goes through handOutPanels to become the result of
    // init.
    return handOutPanels(initPlates(shopId, chapterId, equipmentId));
}
