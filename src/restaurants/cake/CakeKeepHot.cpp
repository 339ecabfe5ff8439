/*
 * Sets up the shared OpenSlotTray with one tutorial step of its own and chooses the tray's picture
 * from its level.
 */
#include "restaurants/cake/CakeKeepHot.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/8/";
constexpr int kLastLevel = 2;

TrayRules cakeRules() {
    TrayRules rules = OpenSlotTray::sharedRules("Scene/CakeScene/CakeKeepHot/CakeKeepHot.csb");
    rules.addStepsOn = {{"Gt8_10_5", 0, 1180, "Gt8_10_6"}};
    return rules;
}

}  // namespace

CakeKeepHot* CakeKeepHot::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<CakeKeepHot>(
        [=](CakeKeepHot& tray) { return tray.init(shopId, chapterId, equipmentId); });
}

CakeKeepHot::CakeKeepHot() : OpenSlotTray(cakeRules()) {}

std::string CakeKeepHot::levelPicture(int level) {
    // Must be ruled out first, or level -1 would come out as cake23 below.
    if (level < 0) return kPictures + std::string("cake173.png");
    if (level > kLastLevel) {
        // Logged before the level is cut down, so the warning carries the level asked for: 5 is
        // reported as 5 and then shows cake26.
        engine::Log::warn("Level", "keep-warm tray: level %d is past its pictures, the last serves", level);
        level = kLastLevel;
    }
    return kPictures + std::string("cake") + std::to_string(24 + level) + ".png";
}
