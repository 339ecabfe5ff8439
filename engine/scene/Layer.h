#pragma once

#include "engine/events/KeyCode.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventListenerKeyboard;
class Touch;

// A full-screen node that takes input. The touch handlers are there to be overridden and bound to a touch
// listener by the subclass; the key switch registers a keyboard listener (scene-graph priority of the layer)
// that calls onKeyPressed and onKeyReleased.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;
    std::string getDescription() const override { return "Layer"; }

    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return m_keyboardListener != nullptr; }
    // The back key arrives through the same listener.
    void setKeypadEnabled(bool enabled) { setKeyboardEnabled(enabled); }
    bool isKeypadEnabled() const { return isKeyboardEnabled(); }

    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

private:
    EventListenerKeyboard* m_keyboardListener = nullptr;
};

}  // namespace engine
