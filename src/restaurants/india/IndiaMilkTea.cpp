/*
 * Sets up the shared self-pouring taps for milk tea; the rules are fixed at construction and init
 * only forwards the ids. The scene starts the first pours through activeMachine.
 */
#include "restaurants/india/IndiaMilkTea.h"

#include "engine/base/Ref.h"

namespace {

PourTapRules milkTeaRules() {
    PourTapRules rules;
    rules.layout = "Scene/India/IndiaMilkTea/IndiaMilkTea.csb";
    rules.foodId = IndiaMilkTea::kMilkTea;
    rules.skeleton = "milktea/12yinliao_%d";
    rules.guideKey = "Gt12_1_1";
    rules.pourSound = "voice/Infused_red_wine";
    // The asset tree carries this spelling beside the wine's "Cup_pickUp".
    rules.pickSound = "voice/Cup_pickup";
    rules.showWhenFull = false;
    // This counts the taps drawn in the layout, not those that pour: with a level "num" of 2, the
    // third is closed.
    rules.layoutTaps = 3;
    rules.closedPicture = "Tap_Image%d";
    return rules;
}

}  // namespace

IndiaMilkTea* IndiaMilkTea::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<IndiaMilkTea>(
        [=](IndiaMilkTea& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

IndiaMilkTea::IndiaMilkTea() : PourTaps(milkTeaRules()) {}

bool IndiaMilkTea::init(int shopId, int chapterId, int equipmentId) {
    return initTaps(shopId, chapterId, equipmentId);
}
