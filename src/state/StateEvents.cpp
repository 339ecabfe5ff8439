#include "state/StateEvents.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

void StateEvents::post(const char* name) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, nullptr);
}

void StateEvents::post(const char* name, int value) {
    int copy = value;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &copy);
}
