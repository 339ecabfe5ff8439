/*
 * Fills one rule set for milk tea and hands it to the shared pourer, which does the pouring,
 * pausing and cup handling. The rules go in through the constructor, so they are in place before
 * init passes the shop, equipment and cup number on; the remaining methods only forward to the
 * base.
 */
#include "restaurants/icecream/TeaMilk.h"

#include "engine/base/Ref.h"

namespace {

PourRules teaRules() {
    PourRules rules;
    rules.layout = "Scene/IceCream/MilkTea/MilkTea%d.csb";
    // The layout number is the cup number given to init, so cup 2 loads "MilkTea2.csb".
    rules.layoutNumber = PourRules::LayoutNumber::Given;
    rules.foodId = TeaMilk::kTeaFood;
    rules.skeleton = "milktea/naichabei%d";
    rules.pourSound = "voice/Milk_Tea";
    rules.pourSoundLoops = true;
    rules.fullSound = "voice/Milk_Tea_Tips";
    rules.lampPouring = "AllRes/Picture/Material/%d/ic9.png";
    rules.lampFull = "AllRes/Picture/Material/%d/ic8.png";
    rules.smoke = "Smoke_Particle";
    rules.guideKey = "Gt2_2_1";
    rules.guideSpeed = 1.5f;
    return rules;
}

}  // namespace

TeaMilk* TeaMilk::create(int shopId, int equipmentId, int cupNumber) {
    return engine::createAndInitWith<TeaMilk>(
        [=](TeaMilk& pourer) { return pourer.init(shopId, equipmentId, cupNumber); });
}

TeaMilk::TeaMilk() : Pourer(teaRules()) {}

bool TeaMilk::init(int shopId, int equipmentId, int cupNumber) {
    return initPourer(shopId, equipmentId, cupNumber);
}

void TeaMilk::pauseMachine() {
    pauseCup();
}

void TeaMilk::resumeMachine() {
    resumeCup();
}

void TeaMilk::removeTeaMilk() {
    useCup();
}

void TeaMilk::fallingToTeaMilk(engine::ImageView* dragged) {
    flyBack(dragged);
}
