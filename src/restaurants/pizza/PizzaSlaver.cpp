/*
 * Configures a PlateListStation as the pizza plates: pizzaRules fills one rules value, the
 * constructor hands it to the base, and init passes the ids on to initPlates, so what is special
 * to these plates is set here by data alone.
 */
#include "restaurants/pizza/PizzaSlaver.h"

#include "engine/base/Ref.h"

namespace {

PlateListRules pizzaRules() {
    PlateListRules rules;
    rules.layout = "Scene/Pizza/PizzaSlaver/PizzaSlaver.csb";
    rules.plates = 2;
    rules.listsLockedPlates = false;
    rules.emptyUntagged = true;
    rules.composes = false;
    rules.acceptance.base = PizzaSlaver::kBase;
    // With 1201 and 1196 on a plate, 1192 is still taken but 1197 and 1198 are refused. The base
    // needs a range of its own, one id long, since 1201 lies outside 1192-1198.
    rules.acceptance.accepted = {{1192, 1198}, {PizzaSlaver::kBase, PizzaSlaver::kBase}};
    rules.acceptance.exclusiveGroups = {{1196, 1197, 1198}};
    rules.genericBase = PizzaSlaver::kRawPizza;
    rules.popsIn = false;
    rules.failsWhenNotOwned = false;
    rules.addSound = "voice/Food_Drop";
    rules.pickSound = "voice/Pick_up";
    rules.addGate = {
        {"Gt9_1_2", 0, 1198, "Gt9_1_3"}, {"Gt9_1_9", 0, 1198, "Gt9_1_10"}, {"Gt9_8_2", 0, 1198, "Gt9_8_3"}};
    return rules;
}

}  // namespace

PizzaSlaver* PizzaSlaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<PizzaSlaver>(
        [=](PizzaSlaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

PizzaSlaver::PizzaSlaver() : PlateListStation(pizzaRules()) {}

bool PizzaSlaver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}
