/*
 * Configures the shared Pourer for red wine and gives its cup calls the names the scene uses. The
 * rules go to the base in the constructor, before init builds the machine from the shop and
 * equipment numbers.
 */
#include "restaurants/western/RedWineMachine.h"

#include "engine/base/Ref.h"

namespace {

PourRules wineRules() {
    PourRules rules;
    rules.layout = "Scene/WesternFood/RedWineMachine/RedWineMachine%d.csb";
    // The number put into the layout path is the owned level, so each level needs its own layout.
    rules.layoutNumber = PourRules::LayoutNumber::OwnedLevel;
    rules.foodId = RedWineMachine::kWineFood;
    rules.skeleton = "RedWine/hongjiu%d";
    rules.pourSound = "voice/Infused_red_wine";
    rules.fullSound = "voice/Add_Cola_Over";
    rules.lampPouring = "AllRes/Picture/Material/%d/wf7.png";
    rules.lampFull = "AllRes/Picture/Material/%d/wf8.png";
    rules.guideKey = "Gt3_1_1";
    rules.guideSpeed = 1.5f;
    rules.widthWhenFilled = true;
    return rules;
}

}  // namespace

RedWineMachine* RedWineMachine::create(int shopId, int equipmentId) {
    return engine::createAndInitWith<RedWineMachine>(
        [=](RedWineMachine& pourer) { return pourer.init(shopId, equipmentId); });
}

RedWineMachine::RedWineMachine() : Pourer(wineRules()) {}

bool RedWineMachine::init(int shopId, int equipmentId) {
    return initPourer(shopId, equipmentId);
}

// Called through the scene's removal table for the wine kind; the slot passed there is ignored, as
// there is one glass.
void RedWineMachine::removeRedWine() {
    useCup();
}

void RedWineMachine::fallingToRedWineMachine(engine::ImageView* dragged) {
    flyBack(dragged);
}

void RedWineMachine::pauseRedWineMachine() {
    pauseCup();
}

void RedWineMachine::resumeRedWineMachine() {
    resumeCup();
}
