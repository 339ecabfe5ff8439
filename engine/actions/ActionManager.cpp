#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) {
        element = new Element();
        element->target = target;
        target->retain();
        m_elements.push_back(element);
        m_byTarget[target] = element;
    }
    element->paused = paused;
    action->retain();
    element->slots.push_back({action, true, m_updating});
    ++element->liveCount;
    action->startWithTarget(target);
}

void ActionManager::killSlot(Element& element, size_t index) {
    Slot& slot = element.slots[index];
    if (!slot.alive) return;
    slot.alive = false;
    --element.liveCount;
    m_needsCompaction = true;
    // A stopped action does nothing more, also when it is stopped from inside its own step.
    slot.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* element : m_elements) {
        if (!element->alive()) continue;
        for (size_t i = 0; i < element->slots.size(); ++i) {
            if (element->slots[i].alive && element->slots[i].action == action) {
                killSlot(*element, i);
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slots.size(); ++i) {
        if (element->slots[i].alive && element->slots[i].action->getTag() == tag) {
            killSlot(*element, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->slots.size(); ++i) killSlot(*element, i);
    compact();
}

void ActionManager::removeAllActions() {
    for (Element* element : m_elements)
        for (size_t i = 0; i < element->slots.size(); ++i) killSlot(*element, i);
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (const Slot& slot : element->slots)
        if (slot.alive && slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    return element ? element->liveCount : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const Element* element : m_elements) count += element->liveCount;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    m_updating = true;
    size_t elementCount = m_elements.size();
    for (size_t e = 0; e < elementCount && e < m_elements.size(); ++e) {
        Element* element = m_elements[e];
        if (!element->alive() || element->paused) continue;
        for (size_t i = 0; i < element->slots.size(); ++i) {
            if (!element->alive() || element->paused) break;
            Slot& slot = element->slots[i];
            if (!slot.alive || slot.fresh) continue;
            Action* action = slot.action;
            action->step(dt);
            // The step may have added slots (reallocating) or removed this one.
            Slot& after = element->slots[i];
            if (after.alive && action->isDone()) killSlot(*element, i);
        }
    }
    m_updating = false;
    for (Element* element : m_elements)
        for (Slot& slot : element->slots) slot.fresh = false;
    compact();
}

void ActionManager::compact() {
    if (m_updating || !m_needsCompaction) return;
    m_needsCompaction = false;
    // Collect first, release afterwards: a release may delete a node whose destructor calls back in here.
    std::vector<Action*> actions;
    std::vector<Node*> targets;
    for (Element* element : m_elements) {
        auto& slots = element->slots;
        for (const Slot& slot : slots)
            if (!slot.alive) actions.push_back(slot.action);
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.alive; }),
                    slots.end());
    }
    auto dead = std::stable_partition(m_elements.begin(), m_elements.end(),
                                      [](const Element* element) { return element->alive(); });
    for (auto it = dead; it != m_elements.end(); ++it) {
        m_byTarget.erase((*it)->target);
        targets.push_back((*it)->target);
        delete *it;
    }
    m_elements.erase(dead, m_elements.end());
    for (Action* action : actions) action->release();
    for (Node* target : targets) target->release();
}

}  // namespace engine
