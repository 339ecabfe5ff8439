/*
 * Gives SelfRunningMachine the rules, pictures and skeleton of the Christmas candy machine and
 * overrides its display hooks. findSlot collects each slot's picture and sparkle, showProduct and
 * showEmpty then switch a slot by its index, and showWorking changes the skeleton's loop. A
 * picture's tag carries the food id, so a slot's state lies in both its visibility and its tag.
 */
#include "events/christmas/ChmCandyMachine.h"

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

const int kCandy = 1287;
const char* const kSkeleton = "zhitangji/zhitangji";

ProducerRules candyRules() {
    ProducerRules rules;
    rules.layout = "Scene/Christmas/ChmCandyMachine/ChmCandyMachine.csb";
    rules.foodId = kCandy;
    rules.bar.clear();
    rules.makingLoop = "voice/Make_Tea";
    rules.pickSound = "voice/Cup_pickUp";
    rules.tick = 0.2f;
    rules.realCountdown = true;
    rules.slotCollision = "Collision_Panel%d";
    rules.maxSlots = ChmCandyMachine::kSlots;
    return rules;
}

}  // namespace

ChmCandyMachine* ChmCandyMachine::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<ChmCandyMachine>(
        [=](ChmCandyMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

ChmCandyMachine::ChmCandyMachine() : SelfRunningMachine(candyRules()) {}

ChmCandyMachine::~ChmCandyMachine() {
    // Gives back the particles that findSlot appended; m_vmaterialimage is inherited and is left
    // to the base.
    RetainedNodes::releaseAll(m_vparticle);
}

bool ChmCandyMachine::init(int shopId, int chapterId, int equipmentId) {
    m_nfoodid = kCandy;
    if (!initProducer(shopId, chapterId, equipmentId)) return false;
    m_nfoodlv = FoodPicture::foodLevel(m_nshopid, m_nfoodid);
    // The skeleton is optional: without the anchor or the animation files m_pskeleton stays null,
    // init still succeeds and showWorking does nothing.
    if (Node* anchor = StationLayout::find<Node>(this, "Animation_Node")) {
        m_pskeleton = SkeletonAnimation::createWithJsonFile(std::string(kSkeleton) + ".json",
                                                            std::string(kSkeleton) + ".atlas", 1.0f);
        if (m_pskeleton) {
            m_pskeleton->setAnimation(0, "daiji", true);
            anchor->addChild(m_pskeleton);
        }
    }
    return true;
}

bool ChmCandyMachine::findSlot(Node* root, int slot) {
    auto* picture = StationLayout::find<ImageView>(root, StationLayout::slotName("Material_Image%d", slot));
    auto* particle = StationLayout::find<ParticleSystem>(root, StationLayout::slotName("Particle%d", slot));
    // Both nodes must exist before either is stored, which keeps the two lists the same length.
    // Slots have to arrive in order from 0, since the other hooks use the slot number as the index
    // into both.
    if (!picture || !particle) return false;
    // Stopped here so that the sparkle does not run over an empty slot; showProduct restarts it
    // with resetSystem.
    particle->stopSystem();
    RetainedNodes::append(m_vparticle, particle);
    RetainedNodes::append(m_vmaterialimage, picture);
    // An open slot carries its candy's id from the start; hidden, it cannot be picked.
    picture->setVisible(false);
    picture->setTag(m_nfoodid);
    return true;
}

void ChmCandyMachine::showProduct(int slot) {
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    picture->setVisible(true);
    picture->setTag(m_nfoodid);
    if (static_cast<size_t>(slot) < m_vparticle.size()) m_vparticle[static_cast<size_t>(slot)]->resetSystem();
}

void ChmCandyMachine::showEmpty(int slot) {
    ImageView* picture = m_vmaterialimage[static_cast<size_t>(slot)];
    picture->setVisible(false);
    // A slot emptied here loses its food id, unlike one fresh from findSlot, which is hidden but
    // still tagged 1287. showProduct therefore sets the tag again.
    picture->setTag(-1);
}

void ChmCandyMachine::showWorking(bool working) {
    if (m_pskeleton) m_pskeleton->setAnimation(0, working ? "play" : "daiji", true);
}
