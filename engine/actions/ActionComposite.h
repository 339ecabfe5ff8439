#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// An action made of parts on its own time line (sequence, spawn, repeat). The parts are retained for the
// action's life, and a progress is a time along the whole, so an easing around it moves the parts with it.
class ActionComposite : public ActionInterval {
public:
    ~ActionComposite() override;
    void update(float progress) override;
    bool seeksByProgress() const override { return false; }

protected:
    // Null parts are left out; the subclass sets the duration from the parts kept.
    explicit ActionComposite(const std::vector<FiniteTimeAction*>& parts);
    // Fresh copies of the parts, for clone().
    std::vector<FiniteTimeAction*> cloneParts() const;

    FiniteTimeAction* const* parts() const {
        return m_partCount <= kInlineParts ? m_inlineParts : m_heapParts;
    }
    FiniteTimeAction* const* partsEnd() const { return parts() + m_partCount; }

    // A sequence's part under way (null when none is) and where it starts: the lengths before it summed in
    // order, as the duration is; with its position and the count they fill the first cache line of the
    // action, so that a frame inside a part reads no other. Whether the part seeks by progress is asked once,
    // when it starts.
    uint32_t m_partIndex : 31;
    uint32_t m_partSeeksByProgress : 1;
    uint32_t m_partCount = 0;
    FiniteTimeAction* m_part = nullptr;
    double m_partStart = 0.0;

private:
    // A few parts sit in the second line of the action's own block, so that going on to the next part reads
    // no block of its own; longer lists live on the heap.
    static constexpr size_t kInlineParts = 8;
    union {
        FiniteTimeAction* m_inlineParts[kInlineParts];
        FiniteTimeAction** m_heapParts;
    };
};

}  // namespace engine
