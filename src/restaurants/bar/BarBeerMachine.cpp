/*
 * Sets up the beer taps for SlotProducerMachine and shows their foam and flow. The constructor
 * hands over the rules, findSlot collects a tap's two particle systems, and showMaking and
 * showReady switch them on and off by slot number. The rest of init deals with the taps beyond the
 * slots, so it runs after initSlots.
 */
#include "restaurants/bar/BarBeerMachine.h"

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

const char* const kGuideKey = "Gt7_15_1";

SlotProducerRules beerRules() {
    SlotProducerRules rules;
    rules.layout = "Scene/BarScene/BarBeerMachine/BarBeerMachine.csb";
    rules.foodId = 1150;
    rules.picture = "Cup_Image%d";
    rules.pictures = {"AllRes/Picture/Material/7/bar11.png", "AllRes/Picture/Material/7/bar12.png",
                      "AllRes/Picture/Material/7/bar13.png"};
    rules.makingLoop = "voice/Add_Cola";
    rules.pickSound = "voice/beer_pickup";
    rules.quickKey = kGuideKey;
    return rules;
}

template <typename T>
T* tapNode(Node* root, const char* pattern, int tap) {
    return StationLayout::find<T>(root, StationLayout::slotName(pattern, tap));
}

// Accepts null, so a tap past the slots may lack its particles without failing init.
void stop(ParticleSystem* particles) {
    if (particles) particles->stopSystem();
}

}  // namespace

BarBeerMachine* BarBeerMachine::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<BarBeerMachine>(
        [=](BarBeerMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

BarBeerMachine::BarBeerMachine() : SlotProducerMachine(beerRules()) {}

BarBeerMachine::~BarBeerMachine() {
    // Gives back the references taken when findSlot appended the particle systems.
    RetainedNodes::releaseAll(m_vfoam, m_vflow);
}

bool BarBeerMachine::init(int shopId, int chapterId, int equipmentId) {
    // The loop below starts at the slot count, so the slots must exist first: with one slot it
    // handles taps 1 and 2, with three it does nothing.
    if (!initSlots(shopId, chapterId, equipmentId)) return false;
    // The taps past the slots stay locked and empty for the level.
    for (int tap = static_cast<int>(m_vmaterialimage.size()); tap < kTaps; ++tap) {
        if (auto* lock = tapNode<Node>(this, "Lock_Image%d", tap)) lock->setVisible(true);
        if (auto* glass = tapNode<Node>(this, "Cup_Image%d", tap)) {
            glass->setVisible(false);
            glass->setTag(-1);
        }
        stop(tapNode<ParticleSystem>(this, "Foam_Particle%d", tap));
        stop(tapNode<ParticleSystem>(this, "Flow_Particle%d", tap));
    }
    return true;
}

bool BarBeerMachine::findSlot(Node* root, int slot) {
    auto* lock = tapNode<Node>(root, "Lock_Image%d", slot);
    auto* foam = tapNode<ParticleSystem>(root, "Foam_Particle%d", slot);
    auto* flow = tapNode<ParticleSystem>(root, "Flow_Particle%d", slot);
    // Checked before anything is changed, so a tap with a missing node adds nothing to either
    // list.
    if (!lock || !foam || !flow) return false;
    lock->setVisible(false);
    foam->stopSystem();
    flow->stopSystem();
    // Both lists grow together and are later indexed by slot, so slots must be found in rising
    // order from 0 without gaps.
    RetainedNodes::append(m_vfoam, foam);
    RetainedNodes::append(m_vflow, flow);
    return true;
}

void BarBeerMachine::showMaking(int slot) {
    const size_t at = static_cast<size_t>(slot);
    // In sight while it fills, but its tag stays -1: nothing can take it yet.
    m_vmaterialimage[at]->setVisible(true);
    m_vfoam[at]->resetSystem();
    m_vflow[at]->resetSystem();
}

void BarBeerMachine::showReady(int slot) {
    const size_t at = static_cast<size_t>(slot);
    m_vfoam[at]->stopSystem();
    m_vflow[at]->stopSystem();
}
