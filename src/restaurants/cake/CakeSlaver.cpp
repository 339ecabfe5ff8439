/*
 * Describes a row of four plates as a rule table and leaves their behaviour to PlateMachine. The
 * constructor hands the table over before init runs, and init passes the result of initPlates
 * straight through handOutPanels, whose answer is its own.
 */
#include "restaurants/cake/CakeSlaver.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/CakeScene/CakeSlaver/CakeSlaver.csb";
    rules.plates = 4;
    rules.lockImage.clear();
    rules.plateImage = "PlateImage%d";
    rules.foodNode = "FoodNode%d";
    rules.startFoods = {1180, 1184};
    rules.emptyPicture = "AllRes/Picture/Common/null.png";
    rules.popIn = false;
    rules.liftParksPlate = true;
    rules.addSound = "voice/Food_Drop";
    rules.pickSound = "voice/Food_Click";
    // Rows chain through their keys: the last key of one is the first of the next, so 1180, 1168
    // and 1173 lead from Gt8_1_11 to Gt8_1_14.
    rules.addGate = {{"Gt8_1_11", 0, 1180, "Gt8_1_12"},
                     {"Gt8_1_12", 0, 1168, "Gt8_1_13"},
                     {"Gt8_1_13", 0, 1173, "Gt8_1_14"},
                     {"Gt8_20_11", 0, 1184, "Gt8_20_12"},
                     {"Gt8_20_12", 0, 1172, "Gt8_20_13"}};
    return rules;
}

}  // namespace

CakeSlaver* CakeSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<CakeSlaver>(
        [=](CakeSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

CakeSlaver::CakeSlaver() : PlateMachine(plateRules()) {}

bool CakeSlaver::init(int shopId, int chapterId, int equipmentId) {
    return handOutPanels(initPlates(shopId, chapterId, equipmentId));
}
