#include "level/machines/ImageSlotLook.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

ImageSlotLook::ImageSlotLook(ImageSlotNames names) : m_names(std::move(names)) {}

ImageSlotLook::~ImageSlotLook() {
    RetainedNodes::releaseAll(m_vfood, m_vsteam, m_veffect);
}

bool ImageSlotLook::build(Node* root, int slot, const PanLookContext&) {
    auto* foods = StationLayout::find<Node>(root, m_names.foodPanel);
    auto* effects = StationLayout::find<Node>(root, m_names.effectPanel);
    Node* steams = m_names.steamPanel.empty() ? nullptr : StationLayout::find<Node>(root, m_names.steamPanel);
    if (!foods || !effects || (!m_names.steamPanel.empty() && !steams)) return false;
    auto* food = StationLayout::find<ImageView>(foods, StationLayout::slotName(m_names.food.c_str(), slot));
    auto* effect = StationLayout::find<Node>(effects, StationLayout::slotName(m_names.effect.c_str(), slot));
    if (!food || !effect) return false;
    auto* steam = StationLayout::find<ParticleSystem>(steams ? steams : food,
                                                      StationLayout::slotName("Particle_%d", slot));
    if (!steam) return false;
    RetainedNodes::append(m_vfood, food);
    RetainedNodes::append(m_vsteam, steam);
    RetainedNodes::append(m_veffect, effect);
    return true;
}

void ImageSlotLook::lifted(int slot, int) {
    MachineParking::park(food(slot));
}
