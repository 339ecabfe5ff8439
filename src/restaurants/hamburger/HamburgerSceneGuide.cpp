#include "engine/events/EventDispatcher.h"
#include "restaurants/hamburger/HamburgerScene.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

// While the tutorial stands at the key only that raw food may be taken, and taking it completes posts
// (null: the step goes on elsewhere).
struct RawStockGate {
    const char* key;
    int foodId;
    const char* posts;
};

constexpr RawStockGate kRawStockGates[] = {
    {"Gt1_1_2", 1000, "Gt1_1_3"},   {"Gt1_1_3", 1002, "Gt1_1_4"},   {"Gt1_1_10", 1002, "Gt1_1_11"},
    {"Gt1_6_1", 1002, "Gt1_6_2"},   {"Gt1_9_1", 1000, "Gt1_9_2"},   {"Gt1_9_2", 1004, nullptr},
    {"Gt1_21_2", 1008, "Gt1_21_3"}, {"Gt1_24_2", 1009, "Gt1_24_3"},
};

// The step that teaches the trash: only the burnt patty goes in.
constexpr const char* kTrashStep = "Gt1_1_8";
constexpr const char* kTrashStepDone = "Gt1_1_9";
constexpr int kBurntPatty = 1012;

}  // namespace

bool HamburgerScene::touchbegin(int foodId) {
    const GlobalData* store = GlobalData::shareGlobalData();
    for (const RawStockGate& gate : kRawStockGates) {
        if (!store->isGuideEvent(gate.key)) continue;
        if (foodId != gate.foodId) return false;
        if (gate.posts)
            getEventDispatcher()->dispatchCustomEvent("Event_UpdateGuideData", const_cast<char*>(gate.posts));
        return true;
    }
    return true;
}

bool HamburgerScene::touchmoveTrash(int foodId) {
    GlobalData* store = GlobalData::shareGlobalData();
    if (store->isGuideEvent(kTrashStep)) return foodId == kBurntPatty;
    return !store->GetGuideStatus(m_nshopid, m_nchapterid);
}

bool HamburgerScene::touchToTrash(int foodId) {
    GlobalData* store = GlobalData::shareGlobalData();
    if (store->isGuideEvent(kTrashStep)) {
        if (foodId != kBurntPatty) return false;
        getEventDispatcher()->dispatchCustomEvent("Event_UpdateGuideData", const_cast<char*>(kTrashStepDone));
        return true;
    }
    return !store->GetGuideStatus(m_nshopid, m_nchapterid);
}
