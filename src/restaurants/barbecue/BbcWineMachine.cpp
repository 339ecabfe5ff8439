/*
 * Sets a row of self-filling cups on the shared PourTaps through one rules table; the base does
 * the pouring.
 */
#include "restaurants/barbecue/BbcWineMachine.h"

#include "engine/base/Ref.h"

namespace {

// A free function, because it runs while the base is still being constructed, when no member of
// the machine can be used yet.
PourTapRules wineRules() {
    PourTapRules rules;
    rules.layout = "Scene/BbcScene/BbcWineMachine/BbcWineMachine%d.csb";
    rules.foodId = 1241;
    rules.skeleton = "bbcwine/zhenlujiu%d";
    rules.guideKey = "Gt11_1_1";
    rules.pourSound = "voice/Infused_red_wine";
    rules.pourSoundLoops = true;
    rules.pickSound = "voice/Cup_pickUp";
    rules.pourAnimation = "daocha";
    rules.fullAnimation = "man";
    rules.streamAnimation = "chahu";
    return rules;
}

}  // namespace

BbcWineMachine* BbcWineMachine::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<BbcWineMachine>(
        [=](BbcWineMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

BbcWineMachine::BbcWineMachine() : PourTaps(wineRules()) {}

bool BbcWineMachine::init(int shopId, int chapterId, int equipmentId) {
    return initTaps(shopId, chapterId, equipmentId);
}
