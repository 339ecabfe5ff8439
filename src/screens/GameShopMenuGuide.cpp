#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/ListView.h"
#include "screens/GameShopMenu.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The shop-0 guides the screen starts, in the order they are tried.
constexpr int kGuideShop = 0;
constexpr int kDecorationGuide = 3;
constexpr int kFirstMachineGuide = 5;
constexpr int kSecondMachineGuide = 7;
constexpr int kGuideRestaurant = 1;
constexpr int kGuideDecoration = 10004;
constexpr int kGuideChapter = 11;
constexpr int kFirstGuideMachine = 2004;
constexpr int kSecondGuideMachine = 2003;

// The item has a save row at level 0, and the player can pay its level 1. A missing row, or an item
// without a level 1, is no reason to start the guide.
bool firstUpgradeAffordable(const VariantMap* saved, const VariantMap* config, const char* table) {
    if (!saved || !config) return false;
    if (ConfigValue::require(*saved, "materiallv", table).asInt() != 0) return false;
    const VariantList& levels = ConfigValue::require(*config, "lv", table).asList();
    if (levels.size() < 2) return false;
    const VariantMap& next = levels[1].asMap();
    const VariantMap& player = GlobalData::shareGlobalData()->getPlayerData();
    return ConfigValue::require(player, "glod", "userdata").asInt() >=
               ConfigValue::require(next, "sg", table).asInt() &&
           ConfigValue::require(player, "diamond", "userdata").asInt() >=
               ConfigValue::require(next, "sd", table).asInt();
}

bool decorationGuideHolds(GlobalData* store, DataManager* data) {
    if (!store->GetGuideStatus(kGuideShop, kDecorationGuide)) return false;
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

// A tab click while the tutorial stands at a key: the tab it wants and the key it moves on to.
struct TabGate {
    const char* standsAt;
    int tab;
    const char* next;
};
const TabGate kTabGates[] = {
    {"Gt0_3_3", 3, "Gt0_3_4"},
    {"Gt0_3_5", 4, "Gt0_3_6"},
    {"Gt0_5_1", 3, "Gt0_5_2"},
    {"Gt0_7_1", 3, "Gt0_7_2"},
};

}  // namespace

void GameShopMenu::setupGuide() {
    if (m_nshopid != kGuideRestaurant) return;
    GlobalData* store = GlobalData::shareGlobalData();
    DataManager* data = DataManager::shareDataManager();
    int guide = -1;
    if (decorationGuideHolds(store, data))
        guide = kDecorationGuide;
    else if (machineGuideHolds(store, data, kFirstMachineGuide, kFirstGuideMachine))
        guide = kFirstMachineGuide;
    else if (machineGuideHolds(store, data, kSecondMachineGuide, kSecondGuideMachine))
        guide = kSecondMachineGuide;
    if (guide < 0) return;
    store->SetUpGuideStepData(kGuideShop, guide);
    UiManager::ShowGuidebyStep(-1, -1);
}

bool GameShopMenu::guideThemeClicked(int tab) {
    GlobalData* store = GlobalData::shareGlobalData();
    for (const TabGate& gate : kTabGates) {
        if (!store->isGuideEvent(gate.standsAt)) continue;
        if (tab != gate.tab) return false;
        postGuideKey(gate.next);
        return true;
    }
    return true;
}

void GameShopMenu::guideThemeClickedupdateStatus(int tab) {
    GlobalData* store = GlobalData::shareGlobalData();
    if (tab != 3 || !(store->isGuideEvent("Gt0_5_2") || store->isGuideEvent("Gt0_7_2"))) return;
    // The machine the tutorial points at must stay where the pointer is.
    if (ListView* list = m_material.widgets().m_pmateriallist) list->setDirection(ScrollDirection::None);
}

bool GameShopMenu::guideequipmentmaterialclicked(int machineId) {
    struct MachineGate {
        const char* standsAt;
        int machine;
        const char* next;
    };
    static const MachineGate kGates[] = {{"Gt0_5_2", kFirstGuideMachine, "Gt0_5_3"},
                                         {"Gt0_7_2", kSecondGuideMachine, "Gt0_7_3"}};
    GlobalData* store = GlobalData::shareGlobalData();
    for (const MachineGate& gate : kGates) {
        if (!store->isGuideEvent(gate.standsAt)) continue;
        if (machineId != gate.machine) return false;
        postGuideKey(gate.next);
        // The tab's tap froze the list under the pointer; it scrolls again from here.
        if (ListView* list = m_material.widgets().m_pmateriallist) {
            list->setDirection(ScrollDirection::Vertical);
            list->doLayout();
        }
        return true;
    }
    return true;
}

void GameShopMenu::guideEquipmentUpGrade() {
    GlobalData* store = GlobalData::shareGlobalData();
    if (store->isGuideEvent("Gt0_5_4")) postGuideKey("Gt0_5_5");
    if (store->isGuideEvent("Gt0_7_4")) postGuideKey("Gt0_7_5");
}

void GameShopMenu::guideNextClicked() {
    if (GlobalData::shareGlobalData()->isGuideEvent("Gt0_3_9")) postGuideKey("Gt0_3_10");
}
