/*
 * Holds up to two looping skeletons per slot under the slot's anchor and shows one of them at a
 * time. find must run for the slots in order, since it adds the anchor and the empty entries that
 * make later fills. Skeletons start hidden until show picks one.
 */
#include "level/machines/SlotSkeletons.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"

using namespace engine;

SlotSkeletons::SlotSkeletons(SlotSkeletonNames names) : m_names(std::move(names)) {}

SlotSkeletons::~SlotSkeletons() {
    for (auto* list : {&m_vfirst, &m_vsecond})
        for (SkeletonAnimation* skeleton : *list)
            if (skeleton) skeleton->release();
    RetainedNodes::releaseAll(m_vanchor);
}

bool SlotSkeletons::find(Node* root, int slot) {
    auto* anchor = StationLayout::find<Node>(root, StationLayout::slotName(m_names.anchor.c_str(), slot));
    if (!anchor) return false;
    RetainedNodes::append(m_vanchor, anchor);
    m_vfirst.push_back(nullptr);
    m_vsecond.push_back(nullptr);
    return true;
}

void SlotSkeletons::make(int slot) {
    const size_t at = static_cast<size_t>(slot);
    // A slot that already has a skeleton is not built twice; one where nothing could be read is
    // tried again on the next call.
    if (at >= m_vanchor.size() || m_vfirst[at] || m_vsecond[at]) return;
    m_vfirst[at] = build(m_names.first, slot);
    if (!m_names.second.file.empty()) m_vsecond[at] = build(m_names.second, slot);
}

SkeletonAnimation* SlotSkeletons::build(const SlotSkeletonNames::Skeleton& skeleton, int slot) {
    SkeletonAnimation* animation = SkeletonAnimation::createWithJsonFile(skeleton.file, skeleton.atlas, 1.0f);
    if (!animation) {
        Log::error("Level", "slot %d: skeleton %s cannot be read, the slot goes without it", slot + 1,
                   skeleton.file.c_str());
        return nullptr;
    }
    animation->setAnimation(0, m_names.animation, true);
    animation->setVisible(false);
    // This reference is the one the destructor releases; it keeps the stored pointer valid even if
    // the anchor drops its child.
    animation->retain();
    m_vanchor[static_cast<size_t>(slot)]->addChild(animation);
    return animation;
}

void SlotSkeletons::show(int slot, Shown shown) {
    if (SkeletonAnimation* skeleton = first(slot)) skeleton->setVisible(shown == Shown::First);
    if (SkeletonAnimation* skeleton = second(slot)) skeleton->setVisible(shown == Shown::Second);
}
