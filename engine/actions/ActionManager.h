#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, once per frame, in the order the nodes got their first running action and
// then in the order each node's actions were run. A target and its actions are retained while it has any,
// so an action may remove its own node (RemoveSelf) without pulling the ground from under itself.
// An action run during a frame's update takes its first step on the next frame.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action on the target at once (start values are read now) and steps it from the next frame.
    // paused is the target's pause state, which every action of the target shares.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Slot {
        Action* action = nullptr;
        // The update it was run during (0: between updates); it takes its first step in the next one.
        uint64_t runDuring : 63;
        uint64_t alive : 1;
    };
    // A target's actions. Most nodes run one action at a time, so the first slot lives in the element and
    // a frame reads each node's element and action without a second block in between.
    struct Element {
        Node* target = nullptr;
        Slot first{nullptr, 0, 0};
        std::vector<Slot> more;
        uint32_t slotCount = 0;
        uint32_t liveCount = 0;
        bool paused = false;

        // An element that lost its last action may get a new one in the same frame.
        bool alive() const { return liveCount > 0; }
        Slot& slot(size_t index) { return index == 0 ? first : more[index - 1]; }
        const Slot& slot(size_t index) const { return index == 0 ? first : more[index - 1]; }
    };

    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void killSlot(Element& element, size_t index);
    // One frame of a target with several actions, in the order they were run.
    void stepSlots(size_t element, float dt, uint64_t current);
    // Erases the element's dead slots, their actions to released; an element left without any becomes an
    // empty entry and its target (to release) comes back.
    Node* dropDeadSlots(Element& element, std::vector<Action*>& released);
    // Lets go of the dead slots of one element (and of the element when none is left), when no update
    // runs over them.
    void compactElement(Element& element);
    // The same for every element, at the end of an update.
    void compact();
    // Erases the elements that were let go of, keeping the order of the others.
    void sweep();

    // In the order the targets got their first running action; elements let go of between updates stay
    // as empty entries until the next sweep.
    std::vector<Element> m_elements;
    std::unordered_map<const Node*, size_t> m_indexOf;
    size_t m_emptyEntries = 0;
    uint64_t m_updates = 0;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
