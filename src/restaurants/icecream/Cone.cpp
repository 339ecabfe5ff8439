/*
 * Describes the cone pourer as PourRules and maps the scene's calls onto the Pourer base: a
 * removed cone becomes useCup, a returned one flyBack, and pausing or resuming the machine acts on
 * its cup.
 */
#include "restaurants/icecream/Cone.h"

#include "engine/base/Ref.h"

namespace {

PourRules coneRules() {
    PourRules rules;
    rules.layout = "Scene/IceCream/Cone/Cone.csb";
    rules.cupNode = "Cone_Node";
    rules.foodId = Cone::kConeFood;
    rules.skeleton = "cone/tiantong%d";
    rules.pourSound = "voice/Sundae";
    rules.pourSoundLoops = true;
    rules.fullSound = "voice/Sundae_Tips";
    rules.lampPouring = "AllRes/Picture/Material/%d/ic11.png";
    rules.lampFull = "AllRes/Picture/Material/%d/ic10.png";
    rules.guideKey = "Gt2_3_1";
    rules.guideSpeed = 1.5f;
    return rules;
}

}  // namespace

Cone* Cone::create(int shopId, int equipmentId) {
    return engine::createAndInitWith<Cone>([=](Cone& pourer) { return pourer.init(shopId, equipmentId); });
}

// The rules have to reach the base here, because initPourer is later given just the shop and the
// equipment.
Cone::Cone() : Pourer(coneRules()) {}

bool Cone::init(int shopId, int equipmentId) {
    return initPourer(shopId, equipmentId);
}

void Cone::pauseMachine() {
    pauseCup();
}

void Cone::resumeMachine() {
    resumeCup();
}

void Cone::removeCone() {
    useCup();
}

void Cone::fallingToCone(engine::ImageView* dragged) {
    flyBack(dragged);
}
