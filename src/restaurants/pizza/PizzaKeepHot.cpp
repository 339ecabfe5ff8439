/*
 * Sets up the keep-warm tray as rules for the generic tray machine, which takes, holds and gives
 * back the food. The constructor supplies the rules and init then builds the tray from them.
 */
#include "restaurants/pizza/PizzaKeepHot.h"

#include "engine/base/Ref.h"

namespace {

TrayRules pizzaRules() {
    TrayRules rules;
    rules.layout = "Scene/Pizza/PizzaKeepHot/PizzaKeepHot.csb";
    rules.slots = 3;
    rules.ownPictures = true;
    rules.holders = true;
    rules.openSlotsOnly = true;
    rules.freeByTag = true;
    rules.picture = "Material_Image%d";
    rules.glow.clear();
    rules.lock = "Lock_Image%d";
    rules.particle = "Particle_%d";
    rules.particleStaysShown = true;
    rules.collision = "Collision_Panel%d";
    rules.addSound = "voice/In_Plate";
    rules.landSound = "voice/In_Plate";
    rules.pickSound = "voice/Food_Click";
    // In order: the step stood at, the slot, the food and the step posted, so 4646 on slot 0
    // counts and on slot 1 does not.
    rules.addStepsOn = {{"Gt9_8_5_1", 0, 4646, "Gt9_8_6"}};
    return rules;
}

}  // namespace

PizzaKeepHot* PizzaKeepHot::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<PizzaKeepHot>(
        [=](PizzaKeepHot& tray) { return tray.init(shopId, chapterId, equipmentId); });
}

PizzaKeepHot::PizzaKeepHot() : TrayMachine(pizzaRules()) {}

bool PizzaKeepHot::init(int shopId, int chapterId, int equipmentId) {
    if (!initTray(shopId, chapterId, equipmentId)) return false;
    initData();
    return true;
}
