#include "level/machines/SkeletonPotLook.h"

#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

Node* slotNode(Node* root, const char* panel, const char* pattern, int slot) {
    auto* parent = StationLayout::find<Node>(root, panel);
    return parent ? StationLayout::find<Node>(parent, StationLayout::slotName(pattern, slot)) : nullptr;
}

}  // namespace

SkeletonPotLook::SkeletonPotLook(PotLook look) : m_look(std::move(look)) {}

SkeletonPotLook::~SkeletonPotLook() {
    RetainedNodes::releaseAll(m_vpot, m_vlid, m_vsteam, m_vpan);
}

bool SkeletonPotLook::build(Node* root, int slot, const PanLookContext& context) {
    m_npanlevel = context.panLevel;
    // The pot is chosen once, by the player's level of its food.
    if (!m_ppot)
        m_ppot = &PanLook::byLevel(m_look.pots, FoodPicture::foodLevel(context.shopId, m_look.skeletonFood),
                                   "pot skeleton");
    Node* potAnchor = slotNode(root, "Crab_Panel", "Crab_Node%d", slot);
    Node* lidAnchor = slotNode(root, "Cover_Panel", "Cover_Node%d", slot);
    auto* steams = StationLayout::find<Node>(root, "Particle_Panel");
    auto* steam =
        steams ? StationLayout::find<ParticleSystem>(steams, StationLayout::slotName("Particle_%d", slot))
               : nullptr;
    ImageView* pan = PanLook::findPanPicture(root, slot);
    if (!potAnchor || !lidAnchor || !steam || !pan) return false;
    SkeletonAnimation* pot = SkeletonAnimation::createWithJsonFile(m_ppot->file, m_ppot->atlas, 1.0f);
    SkeletonAnimation* lid = SkeletonAnimation::createWithJsonFile(m_look.lid.file, m_look.lid.atlas, 1.0f);
    if (!pot || !lid) return false;
    const float scale = PanLook::byLevel(m_look.scales, slot, "pot scale");
    pot->setAnimation(0, m_look.lifted.front(), true);
    pot->setScale(scale);
    potAnchor->addChild(pot);
    lid->setAnimation(0, m_look.lidAnimation, true);
    lid->setUserObject(slot);
    lid->setScale(scale);
    lidAnchor->addChild(lid);
    lid->setVisible(false);
    pan->setVisible(false);
    RetainedNodes::append(m_vpot, pot);
    RetainedNodes::append(m_vlid, lid);
    RetainedNodes::append(m_vsteam, steam);
    RetainedNodes::append(m_vpan, pan);
    return true;
}

void SkeletonPotLook::open(int slot) {
    PanLook::showPanPicture(m_vpan[static_cast<size_t>(slot)], m_look.panPictures, m_npanlevel);
}

void SkeletonPotLook::filled(int slot) {
    play(slot, m_look.inPot, 0);
    lid(slot)->setVisible(true);
}

void SkeletonPotLook::staged(int slot, int status) {
    lid(slot)->setVisible(false);
    play(slot, m_look.inPot, status);
}

void SkeletonPotLook::lifted(int slot, int status) {
    play(slot, m_look.lifted, status);
}

void SkeletonPotLook::landed(int slot, int status) {
    play(slot, m_look.inPot, status);
}

void SkeletonPotLook::emptied(int slot) {
    lid(slot)->setVisible(false);
}

void SkeletonPotLook::play(int slot, const std::vector<std::string>& rows, int status) {
    food(slot)->setAnimation(0, PanLook::byLevel(rows, status, "pot animation"), true);
}
