/*
 * Keeps the list of touches a listener has claimed, holding one reference for each entry from
 * claim until unclaim or destruction.
 */
#include "engine/events/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/events/Touch.h"

namespace engine {

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne, LISTENER_ID) {}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() {
    for (Touch* touch : m_claimedTouches) touch->release();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touch) != m_claimedTouches.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // A repeated claim must not retain again, because unclaim releases once.
    if (hasClaimed(touch)) return;
    touch->retain();
    m_claimedTouches.push_back(touch);
}

void EventListenerTouchOneByOne::unclaim(Touch* touch) {
    auto it = std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touch);
    if (it == m_claimedTouches.end()) return;
    // The entry goes before the release, which may destroy the touch, so the list holds no
    // dangling pointer.
    m_claimedTouches.erase(it);
    touch->release();
}

}  // namespace engine
