/*
 * Sets up a tray that hands out its slot pictures as images, with rules shared by the trays built
 * on it. init has to succeed before the image list is used, as it is empty until then.
 */
#include "level/machines/OpenSlotTray.h"

#include "engine/ui/ImageView.h"
#include "level/machines/StationLayout.h"

OpenSlotTray::OpenSlotTray(TrayRules rules) : TrayMachine(std::move(rules)) {}

TrayRules OpenSlotTray::sharedRules(const std::string& layout) {
    TrayRules rules;
    rules.layout = layout;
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
    return rules;
}

bool OpenSlotTray::init(int shopId, int chapterId, int equipmentId) {
    // This comes before trayPicture, which needs the player's level of the tray.
    if (!initTray(shopId, chapterId, equipmentId)) return false;
    if (auto* machine = StationLayout::find<engine::ImageView>(this, "Machine_Image"))
        machine->loadTexture(trayPicture());
    // The cast is not checked, so each slot picture in the layout must be an ImageView; slot order
    // is kept.
    for (engine::Node* picture : m_vfoodimage) m_vfoodimg.push_back(static_cast<engine::ImageView*>(picture));
    initData();
    return true;
}
