#include "engine/actions/ActionManager.h"

#include <utility>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Empty entries left by targets that lost their actions between frames are erased in one pass once they
// are this many and at least half of all entries, so that tearing down a big tree stays linear.
constexpr size_t kSweepAtLeast = 32;
}  // namespace

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = m_indexOf.find(target);
    return it == m_indexOf.end() ? nullptr : &m_elements[it->second];
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_indexOf.find(target);
    return it == m_indexOf.end() ? nullptr : &m_elements[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        m_indexOf[target] = m_elements.size();
        element = &m_elements.emplace_back();
        element->target = target;
        target->retain();
    }
    element->paused = paused;
    action->retain();
    const Slot slot{action, m_updating ? m_updates : 0, 1};
    if (element->slotCount == 0)
        element->first = slot;
    else
        element->more.push_back(slot);
    ++element->slotCount;
    ++element->liveCount;
    action->startWithTarget(target);
}

void ActionManager::killSlot(Element& element, size_t index) {
    Slot& slot = element.slot(index);
    if (!slot.alive) return;
    slot.alive = 0;
    --element.liveCount;
    m_needsCompaction = true;
    // A stopped action does nothing more, also when it is stopped from inside its own step.
    slot.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element& element : m_elements) {
        if (!element.alive()) continue;
        for (size_t i = 0; i < element.slotCount; ++i) {
            if (element.slot(i).alive && element.slot(i).action == action) {
                killSlot(element, i);
                compactElement(element);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slotCount; ++i) {
        if (element->slot(i).alive && element->slot(i).action->getTag() == tag) {
            killSlot(*element, i);
            break;
        }
    }
    compactElement(*element);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slotCount; ++i) killSlot(*element, i);
    compactElement(*element);
}

void ActionManager::removeAllActions() {
    for (Element& element : m_elements)
        for (size_t i = 0; i < element.slotCount; ++i) killSlot(element, i);
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = find(target);
    if (!element) return nullptr;
    for (size_t i = 0; i < element->slotCount; ++i) {
        const Slot& slot = element->slot(i);
        if (slot.alive && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? element->liveCount : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const Element& element : m_elements) count += element.liveCount;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    m_updating = true;
    const uint64_t current = ++m_updates;
    // Targets that get their first action during the update are appended; they wait for the next frame.
    const size_t elementCount = m_elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        // The next target's first action is wanted soon: ask for it while this one runs.
        if (e + 1 < elementCount) __builtin_prefetch(m_elements[e + 1].first.action);
        const Element& element = m_elements[e];
        if (!element.alive() || element.paused) continue;
        if (element.slotCount == 1) {
            // The usual target: one action. An action it runs on itself meanwhile waits for the next frame.
            const Slot& slot = element.first;
            if (slot.runDuring == current) continue;
            Action* action = slot.action;
            action->step(dt);
            // Looked up again after the step: it may have added targets and actions, moving the entries.
            Element& after = m_elements[e];
            if (after.first.alive && action->isDone()) killSlot(after, 0);
            continue;
        }
        stepSlots(e, dt, current);
    }
    m_updating = false;
    compact();
    if (m_emptyEntries > 0) sweep();
}

void ActionManager::stepSlots(size_t e, float dt, uint64_t current) {
    for (size_t i = 0; i < m_elements[e].slotCount; ++i) {
        Element& element = m_elements[e];
        if (!element.alive() || element.paused) return;
        Slot& slot = element.slot(i);
        if (!slot.alive || slot.runDuring == current) continue;
        Action* action = slot.action;
        action->step(dt);
        // Looked up again after the step: it may have added targets and actions, moving the entries.
        Element& after = m_elements[e];
        if (after.slot(i).alive && action->isDone()) killSlot(after, i);
    }
}

Node* ActionManager::dropDeadSlots(Element& element, std::vector<Action*>& released) {
    size_t kept = 0;
    for (size_t i = 0; i < element.slotCount; ++i) {
        const Slot slot = element.slot(i);
        if (!slot.alive)
            released.push_back(slot.action);
        else
            element.slot(kept++) = slot;
    }
    element.more.resize(kept > 0 ? kept - 1 : 0);
    element.slotCount = static_cast<uint32_t>(kept);
    if (!element.target || element.alive()) return nullptr;
    Node* target = element.target;
    m_indexOf.erase(target);
    element = Element();
    ++m_emptyEntries;
    return target;
}

void ActionManager::compactElement(Element& element) {
    if (m_updating) return;  // the update's end takes care of it
    std::vector<Action*> actions;
    Node* target = dropDeadSlots(element, actions);
    if (m_emptyEntries >= kSweepAtLeast && m_emptyEntries * 2 >= m_elements.size()) sweep();
    // Released last: a release may delete a node whose destructor calls back in here.
    for (Action* action : actions) action->release();
    if (target) target->release();
}

void ActionManager::compact() {
    if (m_updating || !m_needsCompaction) return;
    m_needsCompaction = false;
    // Collect first, release afterwards: a release may delete a node whose destructor calls back in here.
    std::vector<Action*> actions;
    std::vector<Node*> targets;
    for (Element& element : m_elements)
        if (Node* target = dropDeadSlots(element, actions)) targets.push_back(target);
    sweep();
    for (Action* action : actions) action->release();
    for (Node* target : targets) target->release();
}

void ActionManager::sweep() {
    size_t kept = 0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (!m_elements[i].target) continue;
        if (kept != i) {
            m_elements[kept] = std::move(m_elements[i]);
            m_indexOf[m_elements[kept].target] = kept;
        }
        ++kept;
    }
    m_elements.resize(kept);
    m_emptyEntries = 0;
}

}  // namespace engine
