#include "app/GlobalSchedule.h"

#include "engine/base/SingletonRegistry.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {
GlobalSchedule* s_instance = nullptr;
}

GlobalSchedule* GlobalSchedule::shareGlobalSchedule() {
    if (!s_instance) {
        auto* schedule = new GlobalSchedule();
        if (!schedule->init()) {
            schedule->release();
            return nullptr;
        }
        s_instance = schedule;  // the one reference it is born with keeps it for the whole process
        SingletonRegistry::add("GlobalSchedule", &GlobalSchedule::destroyInstance);
    }
    return s_instance;
}

void GlobalSchedule::destroyInstance() {
    if (!s_instance) return;
    GlobalSchedule* old = s_instance;
    s_instance = nullptr;
    old->release();  // a node leaves the live director's scheduler as it goes
}

bool GlobalSchedule::init() {
    if (!Node::init()) return false;
    // Straight on the scheduler and not paused: a node outside a running scene would otherwise wait.
    Director::getInstance()->getScheduler()->schedule(&GlobalSchedule::globalsceduleCallBack, this,
                                                      kTickInterval, Scheduler::REPEAT_FOREVER, 0.0f, false);
    return true;
}

void GlobalSchedule::globalsceduleCallBack(float elapsed) {
    float seconds = elapsed;
    post(kTimeUpdateEvent, &seconds);
    // Listeners of the tick see the game state as it was before this second's update.
    GlobalData* data = GlobalData::shareGlobalData();
    data->updateglobalCallBack(elapsed);
    data->updateglobalData(elapsed);
}

void GlobalSchedule::pushevent(const std::string& name, int value) {
    int copy = value;
    post(name, &copy);
}

void GlobalSchedule::pusheventmap(const std::string& name, const EventTextMap& map) {
    post(name, const_cast<EventTextMap*>(&map));
}

void GlobalSchedule::post(const std::string& name, void* userData) {
    EventCustom event(name);
    event.setUserData(userData);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
