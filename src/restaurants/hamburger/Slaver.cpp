/*
 * Sets up the shared PlateStation with four plates and two combine step pairs, then forwards the
 * scene's calls to it: a bun goes to addBase, a touched burger to parkContent and a removed one to
 * removeContent.
 */
#include "restaurants/hamburger/Slaver.h"

#include "engine/base/Ref.h"

namespace {

PlateRules plateRules() {
    PlateRules rules;
    rules.layout = "Scene/HamburgerScene/Salver/Salver.csb";
    rules.plates = 4;
    rules.smoothPlatePictures = true;
    rules.combineSteps = {{"Gt1_1_12", "Gt1_1_13"}, {"Gt1_9_2", "Gt1_9_3"}};
    return rules;
}

}  // namespace

Slaver* Slaver::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<Slaver>(
        [=](Slaver& plates) { return plates.init(shopId, chapterId, equipmentId); });
}

// The base takes its rules here, so they are in place before init calls initPlates.
Slaver::Slaver() : PlateStation(plateRules()) {}

bool Slaver::init(int shopId, int chapterId, int equipmentId) {
    return initPlates(shopId, chapterId, equipmentId);
}

void Slaver::addHamburgerBuns(int shopId, int foodId) {
    addBase(shopId, foodId);
}

void Slaver::touchHamburger(int item) {
    parkContent(item);
}

void Slaver::removeHamburger(int item) {
    removeContent(item);
}
