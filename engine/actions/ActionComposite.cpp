#include "engine/actions/ActionComposite.h"

namespace engine {

ActionComposite::ActionComposite(const std::vector<FiniteTimeAction*>& parts) : ActionInterval(0.0) {
    for (FiniteTimeAction* part : parts) {
        if (!part) continue;
        part->retain();
        m_actions.push_back(part);
    }
}

ActionComposite::~ActionComposite() {
    for (FiniteTimeAction* part : m_actions) part->release();
}

void ActionComposite::update(float progress) {
    seekTo(static_cast<double>(progress) * m_duration);
}

std::vector<FiniteTimeAction*> ActionComposite::cloneParts() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* part : m_actions) copies.push_back(part->clone());
    return copies;
}

}  // namespace engine
