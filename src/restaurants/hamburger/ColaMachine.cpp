/*
 * Sets up the shared Pourer for cola. colaRules() fills the one table that makes this pourer
 * differ from others, the constructor hands it to the base, and each method passes its call on to
 * the base under the name the scene uses.
 */
#include "restaurants/hamburger/ColaMachine.h"

#include "engine/base/Ref.h"

namespace {

// Runs while the base is still being constructed, so it is a free function that reads no member.
PourRules colaRules() {
    PourRules rules;
    rules.layout = "Scene/HamburgerScene/ColaMachine/ColaMachine.csb";
    rules.foodId = ColaMachine::kColaFood;
    rules.skeleton = "cola/%d";
    rules.pourSound = "voice/Add_Cola";
    rules.fullSound = "voice/Add_Cola_Over";
    rules.guideKey = "Gt1_1_1";
    rules.guideSpeed = 1.0f;
    rules.parkOnPick = true;
    // The same landing point and width whatever the cola level's skeleton.
    rules.flyBackTo = PourRules::FlyBackTarget{engine::Vec2(61.0f, 16.0f), 30.8f};
    return rules;
}

}  // namespace

ColaMachine* ColaMachine::create(int shopId, int equipmentId) {
    return engine::createAndInitWith<ColaMachine>(
        [=](ColaMachine& pourer) { return pourer.init(shopId, equipmentId); });
}

ColaMachine::ColaMachine() : Pourer(colaRules()) {}

bool ColaMachine::init(int shopId, int equipmentId) {
    return initPourer(shopId, equipmentId);
}

void ColaMachine::removeCola() {
    useCup();
}

void ColaMachine::fallingToColaMachine(engine::ImageView* dragged) {
    flyBack(dragged);
}

void ColaMachine::pauseColaMachine() {
    pauseCup();
}

void ColaMachine::resumeColaMachine() {
    resumeCup();
}
