/*
 * Supplies the layout, slot count and step names of the tray as TrayRules and passes them to the
 * KeepWarmTray constructor, so they are set before create runs init, which hands over to initTray.
 */
#include "restaurants/hamburger/KeepHot.h"

#include "engine/base/Ref.h"

namespace {

TrayRules trayRules() {
    TrayRules rules;
    rules.layout = "Scene/HamburgerScene/KeepHot/KeepHot.csb";
    rules.slots = 3;
    rules.addSteps = {{"Gt1_6_4", "Gt1_6_5"}};
    return rules;
}

}  // namespace

KeepHot* KeepHot::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<KeepHot>(
        [=](KeepHot& tray) { return tray.init(shopId, chapterId, equipmentId); });
}

KeepHot::KeepHot() : KeepWarmTray(trayRules()) {}

bool KeepHot::init(int shopId, int chapterId, int equipmentId) {
    return initTray(shopId, chapterId, equipmentId);
}
