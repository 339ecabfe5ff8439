/*
 * Supplies the settings of the red-wine dispenser and leaves the pouring itself to PourTaps. The
 * constructor hands the finished rules to the base, then create runs init, which passes the three
 * ids on to initTaps.
 */
#include "events/christmas/ChmRedWineMachine.h"

#include "engine/base/Ref.h"

namespace {

PourTapRules wineRules() {
    PourTapRules rules;
    rules.layout = "Scene/Christmas/ChmRedWineMachine/ChmRedWineMachine.csb";
    rules.foodId = ChmRedWineMachine::kWine;
    // One skeleton whatever the wine's level.
    rules.skeleton = "RedWine/hongjiu1";
    rules.pourSound = "voice/Infused_red_wine";
    rules.pourSoundLoops = true;
    rules.pickSound = "voice/Pickup_wine";
    return rules;
}

}  // namespace

ChmRedWineMachine* ChmRedWineMachine::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ChmRedWineMachine>(
        [=](ChmRedWineMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

// The rules go in at construction, so they are complete before init reaches initTaps.
ChmRedWineMachine::ChmRedWineMachine() : PourTaps(wineRules()) {}

bool ChmRedWineMachine::init(int shopId, int chapterId, int equipmentId) {
    return initTaps(shopId, chapterId, equipmentId);
}
