/*
 * Compares the tutorial's position, asked of GlobalData on each call, with lists of keys, and
 * posts a key when a step is completed. Nothing about the position is stored here.
 */
#include "level/machines/StationGuide.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/GlobalData.h"

bool GuideGate::pass(int item, int food) const {
    const GuideGateRow* row = current();
    if (!row) return true;
    // A row with item 2 and food kAny lets item 2 pass with food 7, but holds back item 1. A
    // refused action posts nothing.
    if ((row->item != kAny && row->item != item) || (row->food != kAny && row->food != food)) return false;
    if (row->posts) StationGuide::post(row->posts);
    return true;
}

const GuideGateRow* GuideGate::current() const {
    const GlobalData* store = GlobalData::shareGlobalData();
    for (const GuideGateRow& row : m_rows) {
        // The first match wins, so of two rows with the same key the later one is not reached.
        if (store->isGuideEvent(row.at)) return &row;
    }
    return nullptr;
}

bool StationGuide::standsAtAny(const std::vector<std::string>& keys) {
    const GlobalData* store = GlobalData::shareGlobalData();
    for (const std::string& key : keys) {
        if (store->isGuideEvent(key)) return true;
    }
    return false;
}

const GuideStep* StationGuide::current(const std::vector<GuideStep>& steps) {
    const GlobalData* store = GlobalData::shareGlobalData();
    for (const GuideStep& step : steps) {
        if (store->isGuideEvent(step.at)) return &step;
    }
    return nullptr;
}

void StationGuide::post(const std::string& key) {
    // Listeners receive a pointer into this copy, which ends with the call; one that keeps the key
    // must copy the text.
    std::string text = key;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_UpdateGuideData",
                                                                               text.data());
}
