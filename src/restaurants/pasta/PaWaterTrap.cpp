/*
 * Sets up a three-slot tray on the TrayMachine base and keeps a second, typed list of its slot
 * pictures for callers that need images rather than nodes.
 */
#include "restaurants/pasta/PaWaterTrap.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"

namespace {

TrayRules pastaRules() {
    TrayRules rules;
    rules.layout = "Scene/Pasta/PaWaterTrap/PaWaterTrap.csb";
    rules.slots = 3;
    rules.ownPictures = true;
    rules.picture = "Material_Image%d";
    rules.glow.clear();
    rules.particle = "Particle_%d";
    rules.lock = "LockImage%d";
    rules.collision = "Collision_Panel%d";
    rules.unifyLevelPictures = true;
    rules.addSound = "voice/In_Plate";
    rules.addSteps = {{"Gt6_14_4", "Gt6_14_5"}};
    return rules;
}

}  // namespace

PaWaterTrap* PaWaterTrap::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<PaWaterTrap>(
        [=](PaWaterTrap& tray) { return tray.init(shopId, chapterId, equipmentId); });
}

PaWaterTrap::PaWaterTrap() : TrayMachine(pastaRules()) {}

bool PaWaterTrap::init(int shopId, int chapterId, int equipmentId) {
    if (!initTray(shopId, chapterId, equipmentId)) return false;
    // The cast checks nothing, so each "Material_Image%d" node in the layout must really be an
    // ImageView. The list is filled once, after the base has found its slots, and does not follow
    // later changes to m_vfoodimage.
    for (engine::Node* picture : m_vfoodimage) m_vfoodimg.push_back(static_cast<engine::ImageView*>(picture));
    initData();
    return true;
}
