#include "level/machines/SlotLights.h"

#include "engine/actions/Actions.h"
#include "engine/ui/ImageView.h"
#include "level/machines/PanLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

// One blink of a baking slot's glow: down to this opacity and back, each half in this time.
constexpr uint8_t kGlowLow = 50;
constexpr float kGlowHalf = 0.5f;

}  // namespace

SlotLights::SlotLights(SlotLightNames names) : m_names(std::move(names)) {}

SlotLights::~SlotLights() {
    RetainedNodes::releaseAll(m_vlamp, m_vglow);
}

bool SlotLights::build(Node* root, int slot, int shopId) {
    m_idle = PanLook::withShop(m_names.idlePicture, shopId);
    m_done = PanLook::withShop(m_names.donePicture, shopId);
    auto* lamp = StationLayout::find<ImageView>(root, StationLayout::slotName(m_names.lamp.c_str(), slot));
    auto* glow = StationLayout::find<ImageView>(root, StationLayout::slotName(m_names.glow.c_str(), slot));
    auto* effect = StationLayout::find<Node>(root, StationLayout::slotName(m_names.effect.c_str(), slot));
    if (!lamp || !glow || !effect) return false;
    lamp->loadTexture(m_idle);
    glow->setVisible(false);
    effect->setVisible(false);
    RetainedNodes::append(m_vlamp, lamp);
    RetainedNodes::append(m_vglow, glow);
    return true;
}

void SlotLights::baking(int slot) {
    ImageView* light = glow(slot);
    light->stopAllActions();
    light->setVisible(true);
    light->setOpacity(255);
    light->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(kGlowHalf, kGlowLow), FadeTo::create(kGlowHalf, 255))));
    lamp(slot)->loadTexture(m_idle);
}

void SlotLights::done(int slot) {
    ImageView* light = glow(slot);
    light->setVisible(false);
    light->stopAllActions();
    light->setOpacity(255);
    lamp(slot)->loadTexture(m_done);
}

void SlotLights::burnt(int slot) {
    lamp(slot)->loadTexture(m_idle);
}
