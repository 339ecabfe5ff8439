/*
 * Registers listeners and hands events to them in priority order. A registered listener is
 * retained once and filed in the group of its listener id; one tied to a node is also filed under
 * that node. A dispatch takes a retained snapshot of the group through collect() and checks each
 * listener again just before calling it, so callbacks may add or remove listeners. The order of
 * scene-graph listeners is cached per group and holds until the graph revision or the running
 * scene changes.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Gives back the references that collect() took, so each snapshot must end here exactly once.
void releaseAll(std::vector<EventListener*>& listeners) {
    for (EventListener* listener : listeners) listener->release();
    listeners.clear();
}
}  // namespace

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// A listener can be registered only once at a time. The reference taken here is the one
// unregister() releases; on false nothing has changed.
bool EventDispatcher::registerListener(EventListener* listener) {
    if (listener->m_registered) {
        Log::error("Events", "listener \"%s\" is already registered", listener->getListenerId().c_str());
        return false;
    }
    listener->retain();
    listener->m_registered = true;
    return true;
}

// The node is not retained here, and unregister() calls it, so it has to outlive the registration.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    if (!registerListener(listener)) return;
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    Group& group = m_groups[listener->getListenerId()];
    group.sceneGraph.push_back(listener);
    // Marks the cached order as out of date, so the next sceneGraphOrder() builds it again with
    // this listener.
    group.orderedRevision = UINT64_MAX;
    std::vector<EventListener*>& ofNode = m_nodeListeners[node];
    ofNode.push_back(listener);
    // Its place is kept from now on: changes around it count, changes elsewhere in the scene do not.
    if (ofNode.size() == 1) node->setDrawOrderWatched(true);
    m_drawOrderRevision = UINT64_MAX;  // the cached draw order only knows nodes that had listeners
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) return;
    // collect() picks fixed listeners below and above 0, so one filed under 0 would never be
    // called.
    if (fixedPriority == 0) {
        Log::error("Events", "fixed priority 0 is the scene graph's; listener \"%s\" not added",
                   listener->getListenerId().c_str());
        return;
    }
    if (!registerListener(listener)) return;
    listener->m_node = nullptr;
    listener->m_fixedPriority = fixedPriority;
    auto& fixed = m_groups[listener->getListenerId()].fixed;
    // Inserts after the listeners of equal priority, so they are called in the order they were
    // added: a new 1 in the list -1, 1, 5 goes just before the 5.
    auto pos = std::upper_bound(fixed.begin(), fixed.end(), fixedPriority,
                                [](int p, const EventListener* l) { return p < l->m_fixedPriority; });
    fixed.insert(pos, listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
    auto* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 is above 0, so the callback runs after the scene-graph listeners of the same
    // event name.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Expects a registered listener. The flag drops first, so a dispatch that still has the listener
// in its snapshot skips it. m_node stays set, because it tells which lists to clean and which node
// to stop watching.
void EventDispatcher::unregister(EventListener* listener) {
    listener->m_registered = false;
    auto group = m_groups.find(listener->getListenerId());
    if (group != m_groups.end()) {
        auto& list = listener->m_node ? group->second.sceneGraph : group->second.fixed;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
        if (listener->m_node) {
            // The cached order holds plain pointers and must not keep one to a listener that may
            // be destroyed below.
            group->second.ordered.clear();
            group->second.orderedRevision = UINT64_MAX;
        }
    }
    if (listener->m_node) {
        auto it = m_nodeListeners.find(listener->m_node);
        if (it != m_nodeListeners.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) {
                m_nodeListeners.erase(it);
                listener->m_node->setDrawOrderWatched(false);
            }
        }
    }
    // Comes last, since this may be the final reference and the listener is read up to here.
    listener->release();
}

// The flag makes a second removal do nothing; otherwise the reference would be released twice.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->m_registered) return;
    unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    auto it = m_nodeListeners.find(node);
    if (it != m_nodeListeners.end()) {
        // A copy, because unregister() shrinks this vector and erases it from the map with its
        // last listener.
        std::vector<EventListener*> listeners = it->second;
        for (EventListener* listener : listeners)
            if (listener->m_registered) unregister(listener);
    }
    if (recursive && node)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

// Groups are keyed by id alone, so the type is checked as well: a listener of another type whose
// id equals the event name stays.
void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    auto group = m_groups.find(eventName);
    if (group == m_groups.end()) return;
    std::vector<EventListener*> listeners = group->second.fixed;
    listeners.insert(listeners.end(), group->second.sceneGraph.begin(), group->second.sceneGraph.end());
    for (EventListener* listener : listeners)
        if (listener->getType() == EventListener::Type::Custom && listener->m_registered)
            unregister(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // Gathered first, since unregister() changes the lists being walked.
    std::vector<EventListener*> listeners;
    for (auto& entry : m_groups) {
        for (EventListener* l : entry.second.fixed)
            if (l->getType() == type) listeners.push_back(l);
        for (EventListener* l : entry.second.sceneGraph)
            if (l->getType() == type) listeners.push_back(l);
    }
    for (EventListener* listener : listeners)
        if (listener->m_registered) unregister(listener);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> listeners;
    for (auto& entry : m_groups) {
        listeners.insert(listeners.end(), entry.second.fixed.begin(), entry.second.fixed.end());
        listeners.insert(listeners.end(), entry.second.sceneGraph.begin(), entry.second.sceneGraph.end());
    }
    // Each listener is unregistered before the maps are cleared, because clearing alone would
    // neither release the references nor end the watch on the nodes.
    for (EventListener* listener : listeners)
        if (listener->m_registered) unregister(listener);
    m_groups.clear();
    m_nodeListeners.clear();
}

bool EventDispatcher::hasEventListener(const std::string& listenerId) const {
    return getListenerCount(listenerId) > 0;
}

// Counts what is registered, including listeners that are disabled or whose node is not running.
size_t EventDispatcher::getListenerCount(const std::string& listenerId) const {
    auto group = m_groups.find(listenerId);
    if (group == m_groups.end()) return 0;
    return group->second.fixed.size() + group->second.sceneGraph.size();
}

size_t EventDispatcher::getListenerCountForTarget(const Node* node) const {
    auto it = m_nodeListeners.find(node);
    return it == m_nodeListeners.end() ? 0 : it->second.size();
}

// Gives each node with listeners its place in the draw order, shared by the groups and kept for
// one graph revision and one scene. Without a running scene the places stay empty, and that result
// is cached too.
void EventDispatcher::refreshDrawOrder() {
    Director* director = Director::peekInstance();
    const Scene* scene = director ? director->getRunningScene() : nullptr;
    if (m_drawOrderRevision == Node::getGraphRevision() && m_drawOrderScene == scene) return;
    m_drawPlaces.clear();
    m_drawOrderRevision = Node::getGraphRevision();
    m_drawOrderScene = scene;
    if (!scene || m_nodeListeners.empty()) return;
    size_t index = 0;
    // Only the subtrees that hold nodes with listeners are walked.
    const_cast<Scene*>(scene)->visitWatchedInDrawOrder(
        [this, &index](Node* node, bool visible) {
            // Every visited node counts, with or without listeners, so places can have gaps: if
            // the first and third visited nodes have listeners, they get 1 and 3. Only their order
            // matters.
            ++index;
            if (m_nodeListeners.count(node)) m_drawPlaces[node] = {index, visible};
        },
        true);
}

// Lists the group's scene-graph listeners with the node drawn last first, so what lies on top is
// asked first. The reference is good only until the group is ordered again or loses a listener, so
// collect() copies from it before any callback runs.
const std::vector<EventDispatcher::Placed>& EventDispatcher::sceneGraphOrder(Group& group) {
    Director* director = Director::peekInstance();
    const Scene* scene = director ? director->getRunningScene() : nullptr;
    if (group.orderedRevision == Node::getGraphRevision() && group.orderedScene == scene)
        return group.ordered;
    refreshDrawOrder();
    std::vector<std::pair<size_t, Placed>> placed;
    for (EventListener* l : group.sceneGraph) {
        auto place = m_drawPlaces.find(l->m_node);
        // Nodes outside the running scene have no place and are left out until a later rebuild
        // finds them.
        if (place == m_drawPlaces.end() || !l->m_node->isRunning()) continue;
        placed.push_back({place->second.index, {l, place->second.visible}});
    }
    // Higher places come first, so 3 goes before 1. The stable sort keeps listeners of the same
    // node in the order they were added.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    group.ordered.clear();
    for (const auto& p : placed) group.ordered.push_back(p.second);
    // Whatever changes the draw order, a node's running state or a visibility moves the graph revision.
    group.orderedRevision = Node::getGraphRevision();
    group.orderedScene = scene;
    return group.ordered;
}

// Order of the snapshot: negative fixed priorities, scene graph, positive ones. With fixed -5 and
// 2 and nodes at places 1 and 3, the calls go -5, place 3, place 1, 2. Hidden nodes are left out
// only when a touch begins, so a listener whose node is hidden during a touch can still get its
// end.
std::vector<EventListener*> EventDispatcher::collect(const std::string& listenerId, bool touchBegan) {
    std::vector<EventListener*> result;
    auto groupIt = m_groups.find(listenerId);
    if (groupIt == m_groups.end()) return result;
    Group& group = groupIt->second;
    result.reserve(group.fixed.size() + group.sceneGraph.size());
    for (EventListener* l : group.fixed)
        if (l->m_fixedPriority < 0) result.push_back(l);
    if (!group.sceneGraph.empty()) {
        for (const Placed& p : sceneGraphOrder(group))
            if (!touchBegan || p.visible) result.push_back(p.listener);
    }
    for (EventListener* l : group.fixed)
        if (l->m_fixedPriority > 0) result.push_back(l);
    // Callbacks may remove any listener in the snapshot; the extra reference keeps it alive until
    // releaseAll().
    for (EventListener* l : result) l->retain();
    return result;
}

// Asked right before each call and not in collect(), because an earlier callback may have removed
// or disabled the listener or stopped its node.
bool EventDispatcher::isCallable(EventListener* listener) const {
    if (!listener->m_registered || !listener->m_enabled) return false;
    if (listener->m_node && !listener->m_node->isRunning()) return false;
    return true;
}

// The observer hears of custom events before the listeners do, and even while dispatching is
// disabled; its second argument tells which. The casts rely on the event's type matching its
// class.
void EventDispatcher::dispatchEvent(Event* event) {
    if (event && m_customEventObserver && event->getType() == Event::Type::Custom)
        m_customEventObserver(*static_cast<EventCustom*>(event), m_enabled);
    if (!m_enabled || !event) return;
    switch (event->getType()) {
        case Event::Type::Custom:
            dispatchToListeners(event, static_cast<EventCustom*>(event)->getEventName());
            break;
        case Event::Type::Keyboard:
            dispatchToListeners(event, EventListenerKeyboard::LISTENER_ID);
            break;
        case Event::Type::Touch:
            dispatchTouch(static_cast<EventTouch*>(event));
            break;
    }
}

// The event lives on this stack frame and the listeners run before the return, so userData only
// has to last for the call.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchToListeners(Event* event, const std::string& listenerId) {
    std::vector<EventListener*> listeners = collect(listenerId, false);
    for (EventListener* listener : listeners) {
        if (!isCallable(listener)) continue;
        event->setCurrentTarget(listener->m_node);
        listener->handle(event);
        // Leaves the loop rather than the method, so the snapshot is still released.
        if (event->isStopped()) break;
    }
    releaseAll(listeners);
}

// A listener that answers true to the beginning claims the touch, and only claimants get its later
// phases. Listeners are collected anew for each touch, so what the callbacks of one touch change
// already counts for the next.
void EventDispatcher::dispatchTouch(EventTouch* event) {
    const bool began = event->getEventCode() == EventTouch::EventCode::BEGAN;
    const bool finishing = event->getEventCode() == EventTouch::EventCode::ENDED ||
                           event->getEventCode() == EventTouch::EventCode::CANCELLED;
    for (Touch* touch : event->getTouches()) {
        std::vector<EventListener*> listeners = collect(EventListenerTouchOneByOne::LISTENER_ID, began);
        for (EventListener* base : listeners) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            if (began) {
                if (!isCallable(listener) || !listener->onTouchBegan) continue;
                event->setCurrentTarget(listener->m_node);
                if (listener->onTouchBegan(touch, event)) {
                    // The callback may have removed its own listener, which then must not keep a
                    // claim. It can still swallow the touch.
                    if (listener->m_registered) listener->claim(touch);
                    if (listener->isSwallowTouches()) break;
                }
                continue;
            }
            if (!listener->hasClaimed(touch)) continue;
            bool callable = isCallable(listener);
            // The claim ends even when the listener cannot be called, so a disabled one does not
            // hold on to a finished touch.
            if (finishing) listener->unclaim(touch);
            if (!callable) continue;
            event->setCurrentTarget(listener->m_node);
            switch (event->getEventCode()) {
                case EventTouch::EventCode::MOVED:
                    if (listener->onTouchMoved) listener->onTouchMoved(touch, event);
                    break;
                case EventTouch::EventCode::ENDED:
                    if (listener->onTouchEnded) listener->onTouchEnded(touch, event);
                    break;
                case EventTouch::EventCode::CANCELLED:
                    if (listener->onTouchCancelled) listener->onTouchCancelled(touch, event);
                    break;
                // Not reached, as the branch for beginnings ends in continue; it is listed so the
                // switch covers every code.
                case EventTouch::EventCode::BEGAN:
                    break;
            }
            if (listener->isSwallowTouches()) break;
        }
        releaseAll(listeners);
    }
}

}  // namespace engine
