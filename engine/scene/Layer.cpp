/*
 * Gives a layer the size of the design area and an optional keyboard listener that forwards to its
 * virtual key hooks. The listener is created when the keyboard is enabled and held by a reference
 * of the layer's own. It must leave the dispatcher before the layer is gone, because its callbacks
 * capture a bare this.
 */
#include "engine/scene/Layer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/DesignArea.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return createAndInit<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    coverDesignArea(*this);
    return true;
}

Layer::~Layer() {
    if (m_keyboardListener) {
        // Only peeks, so that a layer destroyed after the director does not bring a new one to
        // life.
        if (Director* director = Director::peekInstance())
            director->getEventDispatcher()->removeEventListener(m_keyboardListener);
        releaseAndClear(m_keyboardListener);
    }
}

void Layer::setKeyboardEnabled(bool enabled) {
    // A listener that exists means enabled, so a repeated call never makes a second one.
    if (enabled == (m_keyboardListener != nullptr)) {
        // A clean-up removed the listener from the dispatcher: register it again.
        if (enabled && !m_keyboardListener->isRegistered())
            getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_keyboardListener, this);
        return;
    }
    if (enabled) {
        m_keyboardListener = EventListenerKeyboard::create();
        m_keyboardListener->retain();
        m_keyboardListener->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
        m_keyboardListener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_keyboardListener, this);
    } else {
        getEventDispatcher()->removeEventListener(m_keyboardListener);
        releaseAndClear(m_keyboardListener);
    }
}

void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}
// Claims no touch unless a subclass overrides it.
bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}

}  // namespace engine
