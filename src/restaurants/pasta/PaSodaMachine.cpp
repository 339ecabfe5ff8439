/*
 * Runs a soda machine whose slots are each shown by a skeleton animation. The SlotProducerMachine
 * base gets the rules at construction and does the making; the hooks here only create and switch
 * the skeletons. findSlot fills two parallel lists, one of anchors and one of skeletons, and
 * showMaking and showReady index the skeletons by slot, so slots must be found in order from 0.
 * The destructor releases both lists.
 */
#include "restaurants/pasta/PaSodaMachine.h"

#include <string>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/machines/PanLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

namespace {

const char* const kGuideKey = "Gt6_1_1";
const char* const kSkeleton = "WaterMachine/zhishuiji";

// The levels the skeleton's animations have: "daiji1" to "daiji3", "play1_1" to "play3_3".
constexpr int kLevels = 3;
// By equipment level: the skeleton's place in its anchor.
const std::vector<Vec2> kOffsets = {Vec2(0.0f, 0.0f), Vec2(1.5f, 0.0f), Vec2(2.0f, -1.0f)};

SlotProducerRules sodaRules() {
    SlotProducerRules rules;
    rules.layout = "Scene/Pasta/PaSodaMachine/PaSodaMachine%d.csb";
    rules.foodId = 1120;
    // The position in the list counts, not the number in the name: pa55 stands last, and sorting
    // the names would change which picture each position holds.
    rules.pictures = {"AllRes/Picture/Material/6/pa56.png", "AllRes/Picture/Material/6/pa57.png",
                      "AllRes/Picture/Material/6/pa55.png"};
    rules.makingLoop = "voice/soda";
    rules.pickSound = "voice/soda_pickup";
    rules.quickKey = kGuideKey;
    return rules;
}

// The number the animations carry for a level: the level + 1, within the levels the skeleton has.
int animationNumber(int level) {
    // Level 0 gives 1 and level 2 gives 3; level 5 also gives 3 and -1 gives 1, so the result
    // always names an existing animation.
    return level < 0 ? 1 : (level >= kLevels ? kLevels : level + 1);
}

}  // namespace

PaSodaMachine* PaSodaMachine::create(int shopId, int chapterId, int equipmentId) {
    return createAndInitWith<PaSodaMachine>(
        [=](PaSodaMachine& machine) { return machine.init(shopId, chapterId, equipmentId); });
}

PaSodaMachine::PaSodaMachine() : SlotProducerMachine(sodaRules()) {}

PaSodaMachine::~PaSodaMachine() {
    // Counterpart of the two append calls in findSlot; another list filled there has to be
    // released here too.
    RetainedNodes::releaseAll(m_vanimnode, m_vskeleton);
}

bool PaSodaMachine::init(int shopId, int chapterId, int equipmentId) {
    return initSlots(shopId, chapterId, equipmentId);
}

bool PaSodaMachine::findSlot(Node* root, int slot) {
    Node* anchor = StationLayout::find<Node>(root, StationLayout::slotName("Anim_Node%d", slot));
    if (!anchor) return false;
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithJsonFile(
        std::string(kSkeleton) + ".json", std::string(kSkeleton) + ".atlas", 1.0f);
    // Both failure exits come before the first append, so the two lists stay equally long.
    if (!skeleton) return false;
    // Levels past the tables take the last place and idle animation (logged once a slot).
    skeleton->setPosition(PanLook::byLevel(kOffsets, m_nmateriallv, "soda skeleton place"));
    skeleton->setAnimation(0, "daiji" + std::to_string(animationNumber(m_nmateriallv)), false);
    anchor->addChild(skeleton);
    RetainedNodes::append(m_vanimnode, anchor);
    RetainedNodes::append(m_vskeleton, skeleton);
    return true;
}

void PaSodaMachine::showMaking(int slot) {
    // The first number follows the machine's level, the second the soda's: machine level 1 with
    // soda level 0 plays "play2_1". It loops until showReady replaces it.
    const std::string name = "play" + std::to_string(animationNumber(m_nmateriallv)) + "_" +
                             std::to_string(animationNumber(m_nfoodlv));
    m_vskeleton[static_cast<size_t>(slot)]->setAnimation(0, name, true);
}

void PaSodaMachine::showReady(int slot) {
    // Uses the same track 0 as showMaking, which is what ends the looping pour; the idle animation
    // itself plays once.
    m_vskeleton[static_cast<size_t>(slot)]->setAnimation(
        0, "daiji" + std::to_string(animationNumber(m_nmateriallv)), false);
}
