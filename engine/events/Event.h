#pragma once

#include <string>
#include <vector>

#include "engine/events/KeyCode.h"

namespace engine {

class Node;
class Touch;

// What the dispatcher hands to listeners. Events live on the poster's stack: listeners copy what they keep.
class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type) : m_type(type) {}
    virtual ~Event() = default;

    Type getType() const { return m_type; }
    // Later listeners do not get this event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    // The node of the scene-graph listener being called (null for fixed-priority listeners).
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

// A named event with one untyped user-data pointer, valid only during the dispatch.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::Custom), m_name(std::move(name)) {}

    const std::string& getEventName() const { return m_name; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

private:
    std::string m_name;
    void* m_userData = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::Touch), m_code(code), m_touches(std::move(touches)) {}

    EventCode getEventCode() const { return m_code; }
    const std::vector<Touch*>& getTouches() const { return m_touches; }

private:
    EventCode m_code;
    std::vector<Touch*> m_touches;
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), m_key(key), m_pressed(pressed) {}

    KeyCode getKeyCode() const { return m_key; }
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_key;
    bool m_pressed;
};

}  // namespace engine
