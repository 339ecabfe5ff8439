/*
 * Adds a pan and an oil picture to each picture slot. build hides both, open shows the pan,
 * showStatus shows the oil, and lifted or emptied hides the oil again while the pan stays. The two
 * picture lists are read by slot without a check, so a slot must be built before any other call
 * names it.
 */
#include "level/machines/OilPlaceLook.h"

#include "engine/ui/ImageView.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

ImageSlotNames oilSlotNames(const OilLook& look) {
    ImageSlotNames names;
    names.foodPanel = look.foodPanel;
    names.food = look.food;
    names.steamPanel = "Particle_Panel";
    return names;
}

}  // namespace

// The base is built before m_look, so the names are read from look before it is moved away.
OilPlaceLook::OilPlaceLook(OilLook look) : ImageSlotLook(oilSlotNames(look)), m_look(std::move(look)) {}

OilPlaceLook::~OilPlaceLook() {
    RetainedNodes::releaseAll(m_vpan, m_voil);
}

bool OilPlaceLook::build(Node* root, int slot, const PanLookContext& context) {
    if (!ImageSlotLook::build(root, slot, context)) return false;
    m_nshopid = context.shopId;
    m_npanlevel = context.panLevel;
    ImageView* pan = PanLook::findPanPicture(root, slot);
    auto* oils = StationLayout::find<Node>(root, "Oil_Panel");
    auto* oil =
        oils ? StationLayout::find<ImageView>(oils, StationLayout::slotName("Oil_Image%d", slot)) : nullptr;
    // Both pictures are required; nothing is appended unless both are found, which keeps the two
    // lists equally long.
    if (!pan || !oil) return false;
    pan->setVisible(false);
    oil->setVisible(false);
    // Appending makes the position the slot number, so slots have to be built in order from 0.
    RetainedNodes::append(m_vpan, pan);
    RetainedNodes::append(m_voil, oil);
    return true;
}

void OilPlaceLook::open(int slot) {
    PanLook::showPanPicture(m_vpan[static_cast<size_t>(slot)], m_look.panPictures, m_npanlevel);
}

void OilPlaceLook::showStatus(int slot, int status) {
    ImageView* oil = m_voil[static_cast<size_t>(slot)];
    // Any status past the table shows as the first, a raw food's.
    const size_t at = status >= 0 && static_cast<size_t>(status) < m_look.oilPictures.size()
                          ? static_cast<size_t>(status)
                          : 0;
    // With three pictures, status 2 takes the last, while 3 or -1 takes entry 0, so the table
    // needs at least one entry.
    oil->loadTexture(PanLook::withShop(m_look.oilPictures[at], m_nshopid));
    oil->setVisible(true);
}

void OilPlaceLook::lifted(int slot, int status) {
    ImageSlotLook::lifted(slot, status);
    m_voil[static_cast<size_t>(slot)]->setVisible(false);
}

void OilPlaceLook::emptied(int slot) {
    m_voil[static_cast<size_t>(slot)]->setVisible(false);
}
