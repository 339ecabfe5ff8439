#pragma once

#include <cstddef>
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
        bool alive = true;
        bool fresh = false;
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Slot> slots;
        bool paused = false;
        size_t liveCount = 0;
        // An element that lost its last action may get a new one in the same frame.
        bool alive() const { return liveCount > 0; }
    };

    Element* find(const Node* target) const;
    void killSlot(Element& element, size_t index);
    // Erases the dead slots and elements, when there are any and no update runs over them.
    void compact();

    std::vector<Element*> m_elements;
    std::unordered_map<const Node*, Element*> m_byTarget;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
