#include "restaurants/cake/CakeKeepHot.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "level/machines/StationLayout.h"

namespace {

const char* const kPictures = "AllRes/Picture/Material/8/";
constexpr int kLastLevel = 2;

TrayRules cakeRules() {
    TrayRules rules;
    rules.layout = "Scene/CakeScene/CakeKeepHot/CakeKeepHot.csb";
    rules.slots = 3;
    rules.ownPictures = true;
    rules.openSlotsOnly = true;
    rules.freeByTag = true;
    rules.picture = "Material_Image%d";
    rules.glow.clear();
    rules.lock.clear();
    rules.particle = "Particle_%d";
    rules.particleStaysShown = true;
    rules.collision = "Collision_Panel%d";
    rules.unifyEveryPicture = true;
    rules.pictureFolder = "Material";
    rules.addSound = "voice/In_Plate";
    rules.landSound = "voice/In_Plate";
    rules.pickSound = "voice/Food_Click";
    rules.addStepsOn = {{"Gt8_10_5", 0, 1180, "Gt8_10_6"}};
    return rules;
}

}  // namespace

CakeKeepHot* CakeKeepHot::create(int shopId, int chapterId, int equipmentId) {
    return engine::createAndInitWith<CakeKeepHot>(
        [=](CakeKeepHot& tray) { return tray.init(shopId, chapterId, equipmentId); });
}

CakeKeepHot::CakeKeepHot() : KeepWarmTray(cakeRules()) {}

std::string CakeKeepHot::levelPicture(int level) {
    if (level < 0) return kPictures + std::string("cake173.png");
    if (level > kLastLevel) {
        engine::Log::warn("Level", "keep-warm tray: level %d is past its pictures, the last serves", level);
        level = kLastLevel;
    }
    return kPictures + std::string("cake") + std::to_string(24 + level) + ".png";
}

bool CakeKeepHot::init(int shopId, int chapterId, int equipmentId) {
    if (!initTray(shopId, chapterId, equipmentId)) return false;
    if (auto* machine = StationLayout::find<engine::ImageView>(this, "Machine_Image"))
        machine->loadTexture(levelPicture(m_nmateriallv));
    for (engine::Node* picture : m_vfoodimage) m_vfoodimg.push_back(static_cast<engine::ImageView*>(picture));
    initData();
    return true;
}
