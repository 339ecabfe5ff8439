/*
 * Chooses which upgrade tutorial starts in restaurant 1, then filters the player's taps while it
 * runs. start tests the save rows against the configuration and sets the chosen guide up in
 * GlobalData. The tap methods compare GlobalData's current guide key with the rules' gates, answer
 * whether the tap may go on, and post the next key through the callback. Nothing about progress is
 * stored here, so each answer depends on the shared guide state at the moment of the call.
 */
#include "screens/UpgradeGuide.h"

#include <utility>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/ListView.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The guides are filed under shop 0, while their chapter, decoration and machines are looked up in
// restaurant 1.
constexpr int kGuideShop = 0;
constexpr int kGuideRestaurant = 1;
constexpr int kGuideDecoration = 10004;
constexpr int kGuideChapter = 11;
constexpr int kFirstGuideMachine = 2004;
constexpr int kSecondGuideMachine = 2003;
constexpr int kMachineTab = 3;

// The item has a save row at level 0, and the player can pay its level 1. A missing row, or an item
// without a level 1, is no reason to start the tutorial.
bool firstUpgradeAffordable(const VariantMap* saved, const VariantMap* config, const char* table) {
    if (!saved || !config) return false;
    if (ConfigValue::require(*saved, "materiallv", table).asInt() != 0) return false;
    const VariantList& levels = ConfigValue::require(*config, "lv", table).asList();
    // "lv" is indexed by level, so entry 1 holds the price of the first upgrade; a list with one
    // entry has no such level.
    if (levels.size() < 2) return false;
    const VariantMap& next = levels[1].asMap();
    const VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    // Both currencies must suffice: 500 gold and 0 diamonds pass a price of 500 and 0, but not one
    // of 500 and 1.
    return ConfigValue::require(player, "glod", "userdata").asInt() >=
               ConfigValue::read(next, "sg").asInt() &&
           ConfigValue::require(player, "diamond", "userdata").asInt() >=
               ConfigValue::read(next, "sd").asInt();
}

bool decorationGuideHolds(GlobalData* store, DataManager* data, int guide) {
    // Asked first, so a guide that is no longer to be played ends here, before the strict save
    // reads.
    if (!store->GetGuideStatus(kGuideShop, guide)) return false;
    const VariantMap* chapter = store->getChapterDatabyid(kGuideRestaurant, kGuideChapter);
    if (!chapter || ConfigValue::require(*chapter, "starlv", "chapterdata").asInt() <= 0) return false;
    return firstUpgradeAffordable(store->getInteriorDatabyid(kGuideRestaurant, kGuideDecoration),
                                  data->getInteriormentData(kGuideRestaurant, kGuideDecoration), "adorn");
}

bool machineGuideHolds(GlobalData* store, DataManager* data, int guide, int machine) {
    if (!store->GetGuideStatus(kGuideShop, guide)) return false;
    return firstUpgradeAffordable(store->getEquipmentDatabyid(kGuideRestaurant, machine),
                                  data->getEquipmentData(kGuideRestaurant, machine), "facility");
}

}  // namespace

UpgradeGuide::UpgradeGuide(UpgradeGuideRules rules, KeyPoster post)
    : m_rules(std::move(rules)), m_post(std::move(post)) {}

bool UpgradeGuide::start(int shopId) const {
    if (shopId != kGuideRestaurant) return false;
    GlobalData* store = GlobalData::shareGlobalData();
    DataManager* data = DataManager::shareDataManager();
    int guide = -1;
    // The first match wins, so the decoration goes before machine 2004, and 2004 before 2003.
    if (decorationGuideHolds(store, data, m_rules.decorationGuide))
        guide = m_rules.decorationGuide;
    else if (machineGuideHolds(store, data, m_rules.firstMachineGuide, kFirstGuideMachine))
        guide = m_rules.firstMachineGuide;
    else if (machineGuideHolds(store, data, m_rules.secondMachineGuide, kSecondGuideMachine))
        guide = m_rules.secondMachineGuide;
    // A negative number means that nothing was chosen, so the rules' guide numbers must be 0 or
    // above.
    if (guide < 0) return false;
    store->SetUpGuideStepData(kGuideShop, guide);
    UiManager::ShowGuidebyStep(-1, -1);
    return true;
}

bool UpgradeGuide::tabClicked(int tab) const {
    GlobalData* store = GlobalData::shareGlobalData();
    for (const UpgradeGuideRules::Gate& gate : m_rules.tabGates) {
        if (!store->isGuideEvent(gate.standsAt)) continue;
        if (tab != gate.answer) return false;
        m_post(gate.next);
        // Stops at the gate that matched. With gates A to B (tab 2) and B to C (tab 3), tab 2
        // posts B; reading on could then test the same tap against the second gate and refuse it.
        return true;
    }
    return true;
}

void UpgradeGuide::tabShown(int tab, ListView* list) const {
    if (tab != kMachineTab || !list) return;
    GlobalData* store = GlobalData::shareGlobalData();
    for (const UpgradeGuideRules::Gate& gate : m_rules.machineGates) {
        if (!store->isGuideEvent(gate.standsAt)) continue;
        // The machine the tutorial points at must stay where the pointer is.
        list->setDirection(ScrollDirection::None);
        return;
    }
}

bool UpgradeGuide::machineClicked(int machineId, ListView* list) const {
    GlobalData* store = GlobalData::shareGlobalData();
    for (const UpgradeGuideRules::Gate& gate : m_rules.machineGates) {
        if (!store->isGuideEvent(gate.standsAt)) continue;
        // A refused tap posts nothing and leaves the list frozen.
        if (machineId != gate.answer) return false;
        m_post(gate.next);
        // The tab's tap froze the list under the pointer; it scrolls again from here.
        if (list) {
            list->setDirection(ScrollDirection::Vertical);
            list->doLayout();
        }
        return true;
    }
    return true;
}

void UpgradeGuide::machineUpgrading() const {
    GlobalData* store = GlobalData::shareGlobalData();
    // Each step reads the key again: the first post may have moved the tutorial.
    for (const UpgradeGuideRules::Step& step : m_rules.upgradeSteps)
        if (store->isGuideEvent(step.standsAt)) m_post(step.next);
}
