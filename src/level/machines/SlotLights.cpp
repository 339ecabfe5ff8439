/*
 * Switches each slot's lamp picture and glow as its food goes from baking to done and perhaps to
 * burnt. With glowOnly the lamp list stays empty, lamp() returns null, and the state methods then
 * change at most the glow.
 */
#include "level/machines/SlotLights.h"

#include "engine/ui/ImageView.h"
#include "level/machines/PanLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/SlotBlink.h"
#include "level/machines/StationLayout.h"

using namespace engine;

SlotLights::SlotLights(SlotLightNames names) : m_names(std::move(names)) {}

SlotLights::~SlotLights() {
    RetainedNodes::releaseAll(m_vlamp, m_vglow);
}

bool SlotLights::build(Node* root, int slot, int shopId) {
    auto* glow = StationLayout::find<ImageView>(root, StationLayout::slotName(m_names.glow.c_str(), slot));
    if (!glow) return false;
    glow->setVisible(false);
    if (!m_names.glowOnly) {
        m_idle = PanLook::withShop(m_names.idlePicture, shopId);
        m_done = PanLook::withShop(m_names.donePicture, shopId);
        auto* lamp =
            StationLayout::find<ImageView>(root, StationLayout::slotName(m_names.lamp.c_str(), slot));
        auto* effect = StationLayout::find<Node>(root, StationLayout::slotName(m_names.effect.c_str(), slot));
        // Both lists are appended to after the last lookup, so a failed slot adds to neither and
        // lamp and glow keep the same index.
        if (!lamp || !effect) return false;
        lamp->loadTexture(m_idle);
        effect->setVisible(false);
        RetainedNodes::append(m_vlamp, lamp);
    }
    RetainedNodes::append(m_vglow, glow);
    return true;
}

void SlotLights::baking(int slot) {
    SlotBlink::set(glow(slot), true);
    if (ImageView* idle = lamp(slot)) idle->loadTexture(m_idle);
}

void SlotLights::done(int slot) {
    SlotBlink::set(glow(slot), false);
    if (ImageView* idle = lamp(slot)) idle->loadTexture(m_done);
}

// The glow is left as it is: done() is what stops the blink, so it has to come before this.
void SlotLights::burnt(int slot) {
    if (ImageView* idle = lamp(slot)) idle->loadTexture(m_idle);
}
