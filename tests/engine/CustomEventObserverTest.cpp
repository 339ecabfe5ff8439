/*
 * Follows posts through a dispatcher that has both an observer and a listener, which write into
 * one list so that their order can be compared, also for a post made inside the listener.
 */
#include <gtest/gtest.h>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CustomEventObserverTest : public testing_support::EngineTest {};

TEST_F(CustomEventObserverTest, SeesEveryCustomPostBeforeItsListenersAndTellsWhetherItWasDelivered) {
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    std::vector<std::string> seen;
    dispatcher->setCustomEventObserver([&seen](const EventCustom& event, bool delivered) {
        seen.push_back("observed " + event.getEventName() + (delivered ? "" : " (nobody)"));
    });
    dispatcher->addCustomEventListener("Event_A", [&seen, dispatcher](EventCustom*) {
        seen.push_back("listener Event_A");
        dispatcher->dispatchCustomEvent("Event_B");
    });

    dispatcher->dispatchCustomEvent("Event_A");
    // While the dispatcher is off the observer is still told, with delivered false, but the
    // listener does not run.
    dispatcher->setEnabled(false);
    dispatcher->dispatchCustomEvent("Event_A");
    dispatcher->setEnabled(true);
    dispatcher->setCustomEventObserver(nullptr);
    dispatcher->dispatchCustomEvent("Event_A");

    // Event_B has no listener and still counts as delivered. The last post leaves only the
    // listener's line, because the observer is gone by then.
    EXPECT_EQ(seen, (std::vector<std::string>{"observed Event_A", "listener Event_A", "observed Event_B",
                                              "observed Event_A (nobody)", "listener Event_A"}));
}

}  // namespace
