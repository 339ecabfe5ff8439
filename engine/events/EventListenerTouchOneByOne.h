#pragma once

#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Touch;

// Touches one at a time. A touch reaches moved, ended and cancelled only if began returned true for it (the
// claim); a refused began drops the rest of that touch for this listener. A swallowing listener that claims a
// touch keeps it from every listener after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // The dispatcher routes touches itself (claims, swallowing); handle is not used for them.
    void handle(Event*) override {}
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    bool hasClaimed(const Touch* touch) const;
    ~EventListenerTouchOneByOne() override;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne();
    void claim(Touch* touch);
    void unclaim(Touch* touch);

    bool m_swallowTouches = false;
    std::vector<Touch*> m_claimedTouches;
};

}  // namespace engine
