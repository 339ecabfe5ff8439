/*
 * Runs the stored callback when a touch begins and ignores the rest of the gesture.
 */
#include "app/TouchLayer.h"

#include "app/WatchTouches.h"

using namespace engine;

TouchLayer* TouchLayer::create() {
    return createAndInit<TouchLayer>();
}

bool TouchLayer::init() {
    if (!Layer::init()) return false;
    m_touchCallback = nullptr;
    watchTouches(this);
    return true;
}

bool TouchLayer::onTouchBegan(Touch*, Event*) {
    // The callback is empty until settouchcallback supplies one, and calling an empty
    // std::function throws.
    if (m_touchCallback) m_touchCallback();
    return true;
}

void TouchLayer::onTouchMoved(Touch*, Event*) {}
void TouchLayer::onTouchEnded(Touch*, Event*) {}
void TouchLayer::onTouchCancelled(Touch*, Event*) {}
