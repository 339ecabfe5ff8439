/*
 * Describes the cola taps as rules for the generic pouring machine: layout, food, animation,
 * tutorial key and sound. The constructor hands them over and init only forwards its ids, so the
 * pouring itself runs in PourTaps.
 */
#include "restaurants/pizza/PizzaColaMachine.h"

#include "engine/base/Ref.h"

namespace {

PourTapRules colaRules() {
    PourTapRules rules;
    rules.layout = "Scene/Pizza/PizzaColaMachine/PizzaColaMachine%d.csb";
    rules.foodId = 1190;
    rules.skeleton = "cola/pscola%d";
    rules.guideKey = "Gt9_1_1";
    rules.pourSound = "voice/Add_Cola";
    return rules;
}

}  // namespace

PizzaColaMachine* PizzaColaMachine::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<PizzaColaMachine>(
        [=](PizzaColaMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

PizzaColaMachine::PizzaColaMachine() : PourTaps(colaRules()) {}

bool PizzaColaMachine::init(int shopId, int chapterId, int equipmentId) {
    return initTaps(shopId, chapterId, equipmentId);
}
