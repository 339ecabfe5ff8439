/*
 * Draws pots whose food is a skeleton animation, in one of two ways. Uncached, each slot gets its
 * own pot skeleton in build and keeps it; cached, animations are kept per kind of food, hung on a
 * slot's anchor by filled and taken off by emptied. In between, staged, lifted and landed choose
 * the animation row by status, and play puts it on whatever food returns. build must have
 * succeeded for a slot before the other calls use its index.
 */
#include "level/machines/SkeletonPotLook.h"

#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

// Null when either the panel or the slot's node in it is missing, so callers need one check for
// both.
Node* slotNode(Node* root, const std::string& panel, const std::string& pattern, int slot) {
    auto* parent = StationLayout::find<Node>(root, panel.c_str());
    return parent ? StationLayout::find<Node>(parent, StationLayout::slotName(pattern.c_str(), slot))
                  : nullptr;
}

}  // namespace

// The cache is sized from m_look, since look has been moved from by then; this needs m_look to be
// declared before m_vcache.
SkeletonPotLook::SkeletonPotLook(PotLook look) : m_look(std::move(look)), m_vcache(m_look.kinds.size()) {}

// The cached animations are released apart from the slot lists, as they are held by kind and not
// by slot.
SkeletonPotLook::~SkeletonPotLook() {
    RetainedNodes::releaseAll(m_vpot, m_vanchor, m_vlid, m_vsteam, m_vpan);
    for (auto& kind : m_vcache) RetainedNodes::releaseAll(kind);
}

// The lists grow only after the last check that can fail. A slot that returns false therefore adds
// no entry, and the lists stay in step with each other.
bool SkeletonPotLook::build(Node* root, int slot, const PanLookContext& context) {
    m_npanlevel = context.panLevel;
    Node* anchor = slotNode(root, m_look.foodPanel, m_look.foodNode, slot);
    auto* steam = dynamic_cast<ParticleSystem*>(slotNode(root, "Particle_Panel", "Particle_%d", slot));
    ImageView* pan = PanLook::findPanPicture(root, slot);
    if (!anchor || !steam || !pan) return false;
    const float scale = PanLook::byLevel(m_look.scales, slot, "pot scale");

    Node* lid = nullptr;
    // The lid is either a picture already in the layout or, without a picture name, a looping
    // skeleton hung on the slot's cover node. Both end up in m_vlid, so later calls needn't tell
    // them apart.
    if (!m_look.coverImage.empty()) {
        lid = dynamic_cast<ImageView*>(slotNode(root, "Cover_Panel", m_look.coverImage, slot));
        if (!lid) return false;
    } else {
        Node* lidAnchor = slotNode(root, "Cover_Panel", "Cover_Node%d", slot);
        SkeletonAnimation* skeleton =
            lidAnchor ? SkeletonAnimation::createWithJsonFile(m_look.lid.file, m_look.lid.atlas, 1.0f)
                      : nullptr;
        if (!skeleton) return false;
        skeleton->setAnimation(0, m_look.lidAnimation, true);
        skeleton->setUserObject(slot);
        skeleton->setScale(scale);
        lidAnchor->addChild(skeleton);
        lid = skeleton;
    }
    if (!cached()) {
        // The pot is chosen once, by the player's level of its food.
        if (!m_ppot)
            m_ppot = &PanLook::byLevel(
                m_look.pots, FoodPicture::foodLevel(context.shopId, m_look.skeletonFood), "pot skeleton");
        SkeletonAnimation* pot = SkeletonAnimation::createWithJsonFile(m_ppot->file, m_ppot->atlas, 1.0f);
        if (!pot) return false;
        pot->setAnimation(0, m_look.lifted.front(), true);
        pot->setScale(scale);
        anchor->addChild(pot);
        RetainedNodes::append(m_vpot, pot);
    }
    lid->setVisible(false);
    pan->setVisible(false);
    RetainedNodes::append(m_vanchor, anchor);
    RetainedNodes::append(m_vlid, lid);
    RetainedNodes::append(m_vsteam, steam);
    RetainedNodes::append(m_vpan, pan);
    return true;
}

void SkeletonPotLook::open(int slot) {
    PanLook::showPanPicture(m_vpan[static_cast<size_t>(slot)], m_look.panPictures, m_npanlevel);
    // Reading a skeleton is slow: the first pots have one of each kind ready before play.
    if (slot < m_look.cachedSlots)
        for (size_t kind = 0; kind < m_vcache.size(); ++kind) grow(static_cast<int>(kind));
}

// In cached mode the pot's food is the anchor's first child, so nothing else may be hung there
// before it. Null means the pot is empty.
SkeletonAnimation* SkeletonPotLook::food(int slot) const {
    if (!cached()) return m_vpot[static_cast<size_t>(slot)];
    const std::vector<Node*>& held = m_vanchor[static_cast<size_t>(slot)]->getChildren();
    return held.empty() ? nullptr : dynamic_cast<SkeletonAnimation*>(held.front());
}

// If no animation can be had, the pot stays without food and its lid stays as it was.
void SkeletonPotLook::filled(int slot, int foodId) {
    if (cached()) {
        SkeletonAnimation* animation = freeAnimation(kindOf(foodId));
        if (!animation) return;
        m_vanchor[static_cast<size_t>(slot)]->addChild(animation);
        // Set at each filling, because a cached animation moves between slots and their scales can
        // differ.
        animation->setScale(PanLook::byLevel(m_look.scales, slot, "pot scale"));
    }
    play(slot, m_look.inPot, 0);
    lid(slot)->setVisible(true);
}

// The lid shown by filled goes away with the first stage reported here.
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

// An uncached pot keeps its skeleton and loses just its lid.
void SkeletonPotLook::emptied(int slot) {
    lid(slot)->setVisible(false);
    // Back to the cache, which keeps it.
    if (cached()) m_vanchor[static_cast<size_t>(slot)]->removeAllChildrenWithCleanup(false);
}

// Kind 0 is for foods not listed. With kindFoods 20 and 30 and three kinds, 20 gives 1, 30 gives 2
// and 40 gives 0. The second bound keeps the result a valid index into m_vcache.
int SkeletonPotLook::kindOf(int foodId) const {
    for (size_t k = 0; k < m_look.kindFoods.size() && k + 1 < m_vcache.size(); ++k)
        if (m_look.kindFoods[k] == foodId) return static_cast<int>(k) + 1;
    return 0;
}

// Tag -1 means free. An animation must carry another tag while it is in a pot, or the next filling
// of that kind would take it again.
SkeletonAnimation* SkeletonPotLook::freeAnimation(int kind) {
    for (SkeletonAnimation* animation : m_vcache.at(static_cast<size_t>(kind)))
        if (animation->getTag() == -1) return animation;
    return grow(kind);
}

// Adds one animation to the kind's cache, which shrinks only on destruction, so a kind holds as
// many as were ever needed at once or read ahead.
SkeletonAnimation* SkeletonPotLook::grow(int kind) {
    const PotLook::Skeleton& skeleton = m_look.kinds.at(static_cast<size_t>(kind));
    SkeletonAnimation* animation = SkeletonAnimation::createWithJsonFile(skeleton.file, skeleton.atlas, 1.0f);
    if (!animation) {
        Log::error("Level", "pot skeleton %s cannot be read: no food of kind %d goes in",
                   skeleton.file.c_str(), kind);
        return nullptr;
    }
    animation->setAnimation(0, m_look.inPot.front(), false);
    animation->setTag(-1);
    RetainedNodes::append(m_vcache[static_cast<size_t>(kind)], animation);
    return animation;
}

// Does nothing for a pot without food, so a stage or a lift on an empty cached pot does no harm.
void SkeletonPotLook::play(int slot, const std::vector<std::string>& rows, int status) {
    if (SkeletonAnimation* animation = food(slot))
        animation->setAnimation(0, PanLook::byLevel(rows, status, "pot animation"), true);
}
