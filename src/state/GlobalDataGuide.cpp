/*
 * Walks the player through a scripted tutorial, one sub-step at a time. SetUpGuideStepData picks
 * the tutorial and puts its first event into guideEvent; posts of "Event_UpdateGuideData" then
 * reach updateGuideData, which moves guideSubStep on and answers with "Event_Guide". Past the last
 * sub-step it marks the saved rows done, resets the shared guideStep, guideSubStep and guideEvent,
 * and posts "Event_GuideOverGame". The pause and touch queries read the sub-step those fields
 * point at, so they depend on the set-up having run first.
 */
#include <string>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

const VariantList& subSteps(const VariantMap& guide) {
    return ConfigValue::require(guide, "substep", "guide").asList();
}

// The sub-step the overlay shows now, or null.
const VariantMap* currentSubStep(int step, int subStep) {
    const VariantMap* guide = DataManager::shareDataManager()->getGuideDataByStep(step);
    if (!guide) return nullptr;
    const VariantList& steps = subSteps(*guide);
    // The range check also covers the -1 that updateGuideData stores once a tutorial is over.
    if (subStep < 0 || subStep >= static_cast<int>(steps.size())) return nullptr;
    return ConfigValue::asRow(steps[static_cast<size_t>(subStep)]);
}

}  // namespace

void GlobalData::registerGuideEventDispatcher() {
    // A second call must not add another listener, or each post would advance the tutorial twice.
    if (m_guideListener) return;
    m_guideListener =
        getEventDispatcher()->addCustomEventListener("Event_UpdateGuideData", [this](EventCustom* event) {
            // A post without its key has nothing to report.
            if (const char* key = static_cast<const char*>(event->getUserData())) updateGuideData(key);
        });
    m_guideListener->retain();
}

// True while the tutorial is still to be played: its row exists and "status" is 0 or absent.
// finishGuide writes 1, which turns this false; a pair without a row gives false too.
bool GlobalData::GetGuideStatus(int shopid, int chapterid) {
    const VariantMap* row = getGuideDataById(shopid, chapterid);
    if (!row) return false;
    auto status = row->find("status");
    return status == row->end() || status->second.asInt() == 0;
}

// Returns null when no tutorial matches; guideStep and guideSubStep are replaced by then, while
// guideEvent is set only on success.
const VariantMap* GlobalData::SetUpGuideStepData(int shopid, int chapterid) {
    DataManager* data = DataManager::shareDataManager();
    guideStep = data->getGuideIndexById(shopid, chapterid);
    guideSubStep = 0;
    const VariantMap* guide = data->getGuideDataByStep(guideStep);
    if (!guide) return nullptr;
    const VariantList& steps = subSteps(*guide);
    if (steps.empty()) {
        Log::error("Data", "table \"guide\": the tutorial of restaurant %d chapter %d has no sub-steps",
                   shopid, chapterid);
        throw KeyNotFound();
    }
    guideEvent = ConfigValue::require(steps.front().asMap(), "event", "guide").asString();
    return guide;
}

bool GlobalData::isGuideEvent(const std::string& key) const {
    return key == guideEvent;
}

bool GlobalData::isGuideRuning() const {
    return !guideEvent.empty();
}

bool GlobalData::isGuidePause() {
    const VariantMap* step = currentSubStep(guideStep, guideSubStep);
    if (!step) return false;
    auto pause = step->find("pause");
    return pause != step->end() && pause->second.asInt() == 1;
}

// A sub-step lacking one of the four columns has no touch area. With rectx 100 and rectwidth 50, x
// from 100 to 150 is inside.
bool GlobalData::GetGuideTouchInSide(const Vec2& point) {
    const VariantMap* step = currentSubStep(guideStep, guideSubStep);
    if (!step) return false;
    for (const char* name : {"rectx", "recty", "rectwidth", "rectheight"}) {
        if (!step->contains(name)) return false;
    }
    const float x = step->at("rectx").asFloat();
    const float y = step->at("recty").asFloat();
    // Every edge belongs to the rectangle.
    return point.x >= x && point.x <= x + step->at("rectwidth").asFloat() && point.y >= y &&
           point.y <= y + step->at("rectheight").asFloat();
}

// The first sub-step whose event equals the key counts as done, so guideSubStep becomes the one
// after it. With three sub-steps, a match at index 1 gives 2 and the tutorial goes on; a match at
// index 2 gives 3 and ends it. An unknown key leaves guideSubStep alone.
void GlobalData::updateGuideData(const std::string& key) {
    guideEvent = key;
    const VariantMap* guide = DataManager::shareDataManager()->getGuideDataByStep(guideStep);
    if (!guide) return;
    const VariantList& steps = subSteps(*guide);
    for (size_t i = 0; i < steps.size(); ++i) {
        if (ConfigValue::require(steps[i].asMap(), "event", "guide").asString() == key) {
            guideSubStep = static_cast<int>(i) + 1;
            break;
        }
    }
    if (guideSubStep < static_cast<int>(steps.size())) {
        // Listeners get their own copy, valid while the post lasts.
        std::string copy = key;
        getEventDispatcher()->dispatchCustomEvent("Event_Guide", copy.data());
        return;
    }
    finishGuide(ConfigValue::require(*guide, "sid", "guide").asInt(),
                ConfigValue::require(*guide, "lv", "guide").asInt());
    // A tutorial can finish a second one with it.
    if (guide->contains("bsid") && guide->contains("blv")) {
        finishGuide(guide->at("bsid").asInt(), guide->at("blv").asInt());
    }
    // Reset before the post, so listeners that ask isGuideRuning already get false.
    guideStep = -1;
    guideSubStep = -1;
    guideEvent.clear();
    getEventDispatcher()->dispatchCustomEvent("Event_GuideOverGame", nullptr);
}

void GlobalData::finishGuide(int shopid, int chapterid) {
    VariantMap* row = getGuideDataById(shopid, chapterid);
    if (!row) {
        Log::warn("DB", "guidedata: no row of restaurant %d chapter %d to mark done", shopid, chapterid);
        return;
    }
    // Logged first, so the cause is on record before the look-up of the missing column fails.
    if (!row->contains("status")) Log::error("DB", "guidedata: a row has no \"status\"");
    row->at("status") = 1;
    FlushGuideData(shopid, chapterid, true);
}
