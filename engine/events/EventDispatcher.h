#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Scene;

// Synchronous dispatch of custom, keyboard and touch events.
//
// Order for each event: fixed-priority listeners below 0 (lowest first), then scene-graph listeners by their
// node's draw order (front-most first; listeners of one node in the order they were added), then fixed
// priorities above 0 (lowest first); equal priorities keep registration order. A scene-graph listener is
// called only while its node is in the running scene (and, for a touch that begins, visible with all its
// ancestors).
//
// Re-entrant: a listener may post events (delivered before its own post returns) and add or remove
// listeners. A listener removed during a dispatch is not called afterwards; one added during a dispatch
// takes part from the next event on. While the dispatcher is disabled, posts and touches reach nobody.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // The dispatcher takes a reference; a listener can be registered once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // The priority must not be 0 (that place belongs to the scene graph).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Sees every custom event posted, before its listeners; delivered is false when the dispatcher is
    // disabled and the event reaches nobody. One observer (a host's run log); an empty one removes it.
    using CustomEventObserver = std::function<void(const EventCustom& event, bool delivered)>;
    void setCustomEventObserver(CustomEventObserver observer) { m_customEventObserver = std::move(observer); }

    bool hasEventListener(const std::string& listenerId) const;
    size_t getListenerCount(const std::string& listenerId) const;
    size_t getListenerCountForTarget(const Node* node) const;

private:
    struct Placed {
        EventListener* listener = nullptr;
        bool visible = true;  // its node and every ancestor
    };
    struct Group {
        std::vector<EventListener*> fixed;       // sorted by priority, then registration
        std::vector<EventListener*> sceneGraph;  // registration order
        // The scene-graph listeners whose nodes are in the running scene, front-most first, as they stood
        // at a graph revision; kept until the graph or the group changes.
        std::vector<Placed> ordered;
        uint64_t orderedRevision = UINT64_MAX;
        const Scene* orderedScene = nullptr;
    };
    struct DrawPlace {
        size_t index = 0;
        bool visible = true;
    };

    // Takes the dispatcher's reference; false (and a logged error) when the listener is registered already.
    bool registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    // The listeners that take part, in dispatch order, each retained (release with releaseAll).
    std::vector<EventListener*> collect(const std::string& listenerId, bool touchBegan);
    void refreshDrawOrder();
    // The group's scene-graph listeners in dispatch order, sorted again only after a change.
    const std::vector<Placed>& sceneGraphOrder(Group& group);
    bool isCallable(EventListener* listener) const;
    void dispatchToListeners(Event* event, const std::string& listenerId);
    void dispatchTouch(EventTouch* event);

    std::unordered_map<std::string, Group> m_groups;
    std::unordered_map<const Node*, std::vector<EventListener*>> m_nodeListeners;
    std::unordered_map<const Node*, DrawPlace> m_drawPlaces;
    uint64_t m_drawOrderRevision = UINT64_MAX;
    const Scene* m_drawOrderScene = nullptr;
    bool m_enabled = true;
    CustomEventObserver m_customEventObserver;
};

}  // namespace engine
