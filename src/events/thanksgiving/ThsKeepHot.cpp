/*
 * Configures an open-slot tray: the shared rules with its own layout and one tutorial gate.
 */
#include "events/thanksgiving/ThsKeepHot.h"

#include "engine/base/Ref.h"

namespace {

TrayRules trayRules() {
    TrayRules rules = OpenSlotTray::sharedRules("Scene/ThanksGiving/ThsKeepHot/ThsKeepHot.csb");
    // In order: the tutorial step, the slot, the food and the step posted.
    rules.addGate = {{"Gt13_1_12", 0, 1209, "Gt13_1_13"}};
    return rules;
}

}  // namespace

ThsKeepHot* ThsKeepHot::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<ThsKeepHot>(
        [=](ThsKeepHot& tray) { return tray.init(shopId, chapterId, equipmentId); });
}

ThsKeepHot::ThsKeepHot() : OpenSlotTray(trayRules()) {}
