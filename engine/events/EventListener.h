#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;

// Base of the listeners the dispatcher calls. A listener is registered once, either with a fixed priority
// (for objects in no scene) or with the scene-graph priority of a node (called only while that node is in
// the running scene; removed with the node's clean-up).
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return m_type; }
    // Listeners of one id receive the same events: the event name for custom listeners.
    const std::string& getListenerId() const { return m_listenerId; }

    // A disabled listener stays registered and is skipped.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool isRegistered() const { return m_registered; }
    Node* getAssociatedNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }

    // Handles one event; the dispatcher calls it only for events of this listener's id.
    virtual void handle(Event* event) = 0;
    virtual bool checkAvailable() const = 0;

protected:
    EventListener(Type type, std::string listenerId) : m_type(type), m_listenerId(std::move(listenerId)) {}

private:
    friend class EventDispatcher;

    Type m_type;
    std::string m_listenerId;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
};

}  // namespace engine
