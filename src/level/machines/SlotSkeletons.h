#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

// Two looping skeletons per slot under the slot's anchor (a fryer's oil: one while the food fries, one once
// it burns; no second file: the first shows throughout), made only for the slots that open; at most one of
// them shows.
struct SlotSkeletonNames {
    struct Skeleton {
        std::string file;
        std::string atlas;
    };
    // The slot's anchor ("%d" takes the slot's number from 1), found below the layout's root; empty: none.
    std::string anchor;
    Skeleton first;
    Skeleton second;
    std::string animation = "play";

    bool empty() const { return anchor.empty(); }
};

class SlotSkeletons {
public:
    enum class Shown { None, First, Second };

    explicit SlotSkeletons(SlotSkeletonNames names);
    SlotSkeletons(SlotSkeletons&&) = default;
    SlotSkeletons(const SlotSkeletons&) = delete;
    SlotSkeletons& operator=(const SlotSkeletons&) = delete;
    ~SlotSkeletons();

    // The slot's anchor; false when it is missing.
    bool find(engine::Node* root, int slot);
    // Both skeletons of an open slot, hidden. One that cannot be read is left out (logged).
    void make(int slot);
    void show(int slot, Shown shown);

    engine::SkeletonAnimation* first(int slot) const { return at(m_vfirst, slot); }
    engine::SkeletonAnimation* second(int slot) const { return at(m_vsecond, slot); }

private:
    static engine::SkeletonAnimation* at(const std::vector<engine::SkeletonAnimation*>& list, int slot) {
        return static_cast<size_t>(slot) < list.size() ? list[static_cast<size_t>(slot)] : nullptr;
    }
    engine::SkeletonAnimation* build(const SlotSkeletonNames::Skeleton& skeleton, int slot);

    SlotSkeletonNames m_names;
    std::vector<engine::Node*> m_vanchor;
    // By slot; null for a slot that is not open.
    std::vector<engine::SkeletonAnimation*> m_vfirst;
    std::vector<engine::SkeletonAnimation*> m_vsecond;
};
