/*
 * Configures a three-slot tray through TrayRules and leaves placing, lifting and landing of foods
 * to TrayMachine. The class's own work is getOperateMaterialImgVec, which gives the base's slot
 * pictures as image views.
 */
#include "restaurants/barbecue/BbcKeepHot.h"

#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"

namespace {

const char* const kFrames = "AllRes/Picture/Material/11/";

std::string frame(int n) {
    return kFrames + std::string("bbc") + std::to_string(n) + ".png";
}

TrayRules bbcRules() {
    TrayRules rules;
    rules.layout = "Scene/BbcScene/BbcKeepHot/BbcKeepHot.csb";
    rules.slots = 3;
    rules.anchor = "Node_%d";
    rules.glow.clear();
    rules.lock.clear();
    rules.particle = "Particle_%d";
    rules.collision = "Collision_Panel%d";
    rules.slotPicture = "Machine_Image%d";
    // One pair of frames per slot, in slot order: slot 0 takes bbc1 and bbc2, slot 2 takes bbc5
    // and bbc6.
    rules.slotFrames = {{frame(1), frame(2)}, {frame(3), frame(4)}, {frame(5), frame(6)}};
    rules.foodOffsets = {{1252, engine::Vec2(-5.0f, -10.0f)}};
    rules.addSound = "voice/In_Plate";
    rules.landSound = "voice/In_Plate";
    rules.pickSound = "voice/pickup_bottle";
    rules.addStepsOn = {{"Gt11_20_4", 0, 1256, "Gt11_20_5"}};
    return rules;
}

}  // namespace

BbcKeepHot* BbcKeepHot::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<BbcKeepHot>(
        [=](BbcKeepHot& tray) { return tray.init(shopId, chapterId, equipmentId); });
}

BbcKeepHot::BbcKeepHot() : TrayMachine(bbcRules()) {}

bool BbcKeepHot::init(int shopId, int chapterId, int equipmentId) {
    return initTray(shopId, chapterId, equipmentId);
}

const std::vector<engine::ImageView*>* BbcKeepHot::getOperateMaterialImgVec() {
    // Refilled at each call, so the returned pointer stays the same while its entries match the
    // slots only as of the latest call; don't keep them across a food change. The cast is
    // unchecked and needs each picture to be an ImageView.
    m_vfoodimg.clear();
    for (engine::Node* picture : m_vfoodimage) m_vfoodimg.push_back(static_cast<engine::ImageView*>(picture));
    return &m_vfoodimg;
}
