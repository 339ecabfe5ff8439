/*
 * Configures a keep-warm tray with one level and leaves laying, lifting and emptying foods to the
 * base class, which the header's calls reach by slot.
 */
#include "restaurants/sushi/SuShiKeepHot.h"

#include "engine/base/Ref.h"

namespace {

TrayRules trayRules() {
    TrayRules rules;
    rules.layout = "Scene/SuShi/SuShiKeepHot/SuShiKeepHot.csb";
    rules.anchor = "Node_%d";
    rules.singleLevel = true;
    rules.addSound = "voice/In_Plate";
    // Laying a food moves the tutorial from the first key to the second.
    rules.addSteps = {{"Gt4_8_7", "Gt4_8_8"}};
    return rules;
}

}  // namespace

SuShiKeepHot* SuShiKeepHot::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<SuShiKeepHot>(
        [=](SuShiKeepHot& tray) { return tray.init(shopId, chapterId, equipmentId); });
}

SuShiKeepHot::SuShiKeepHot() : KeepWarmTray(trayRules()) {}

bool SuShiKeepHot::init(int shopId, int chapterId, int equipmentId) {
    return initTray(shopId, chapterId, equipmentId);
}
