/*
 * Forwards a new listener's four touch callbacks to the layer's virtual handlers, so each layer
 * class decides for itself how to react.
 */
#include "app/WatchTouches.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"

using namespace engine;

void watchTouches(Layer* layer, bool swallow) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The handler's answer is passed back because it claims the touch: without a claim, its later
    // events are not delivered. The captured layer is a raw pointer and must outlive the listener.
    listener->onTouchBegan = [layer](Touch* touch, Event* event) {
        return layer->onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [layer](Touch* touch, Event* event) { layer->onTouchMoved(touch, event); };
    listener->onTouchEnded = [layer](Touch* touch, Event* event) { layer->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [layer](Touch* touch, Event* event) {
        layer->onTouchCancelled(touch, event);
    };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}
