/*
 * Finds the nodes of one pan slot at a time in the pan's layout (food picture, steam particle,
 * optional fry effect) and keeps them retained in lists until the look is destroyed. build makes
 * its lookups before it appends, so a slot that lacks a node leaves the lists untouched. Because
 * entries are appended, build has to run for slots 0, 1, 2 in that order, or food() and steam()
 * return another slot's node.
 */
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

namespace {

Node* panelOf(Node* root, const std::string& name) {
    return name.empty() ? root : StationLayout::find<Node>(root, name);
}

}  // namespace

bool ImageSlotLook::build(Node* root, int slot, const PanLookContext&) {
    const bool effects = !m_names.effect.empty();
    Node* foods = panelOf(root, m_names.foodPanel);
    Node* effectPanel = effects ? panelOf(root, m_names.effectPanel) : nullptr;
    Node* steams = !m_names.steamPanel.empty() ? StationLayout::find<Node>(root, m_names.steamPanel)
                   : m_names.steamBelowRoot    ? root
                                               : nullptr;
    if (!foods || (effects && !effectPanel) || (!m_names.steamPanel.empty() && !steams)) return false;
    auto* food = StationLayout::find<ImageView>(foods, StationLayout::slotName(m_names.food.c_str(), slot));
    auto* effect = effects ? StationLayout::find<Node>(effectPanel,
                                                       StationLayout::slotName(m_names.effect.c_str(), slot))
                           : nullptr;
    if (!food || (effects && !effect)) return false;
    // With neither a steam panel nor steamBelowRoot, the search starts at the slot's food picture;
    // slot 0 looks for "Particle_1".
    auto* steam = StationLayout::find<ParticleSystem>(steams ? steams : food,
                                                      StationLayout::slotName("Particle_%d", slot));
    if (!steam) return false;
    RetainedNodes::append(m_vfood, food);
    RetainedNodes::append(m_vsteam, steam);
    if (effect) RetainedNodes::append(m_veffect, effect);
    return true;
}

void ImageSlotLook::lifted(int slot, int) {
    MachineParking::park(food(slot));
}
