#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// An action made of parts on its own time line (sequence, spawn, repeat). The parts are retained for the
// action's life, and a progress is a time along the whole, so an easing around it moves the parts with it.
class ActionComposite : public ActionInterval {
public:
    ~ActionComposite() override;
    void update(float progress) override;

protected:
    // Null parts are left out; the subclass sets the duration from the parts kept.
    explicit ActionComposite(const std::vector<FiniteTimeAction*>& parts);
    // Fresh copies of the parts, for clone().
    std::vector<FiniteTimeAction*> cloneParts() const;

    // A sequence's part under way, when m_partStarted, and where it starts: the lengths before it summed in
    // order, as the duration is. Kept here, before the list, so that a frame inside a part reads only the
    // first cache line of the sequence.
    bool m_partStarted = false;
    FiniteTimeAction* m_part = nullptr;
    double m_partStart = 0.0;
    std::vector<FiniteTimeAction*> m_actions;
};

}  // namespace engine
