#include "menu/ShopMenu.h"
#include "state/GlobalData.h"

// The menu's part in the shop-0 tutorials; every decision reads the save store's current key. The
// upgrade tabs' tutorials are the shared UpgradeGuide's, with the menu's keys.

UpgradeGuideRules ShopMenu::guideRules() {
    return {1,
            4,
            6,
            {{"Gt0_1_1", 2, "Gt0_1_2"},
             {"Gt0_1_3", 3, "Gt0_1_4"},
             {"Gt0_1_5", 4, "Gt0_1_6"},
             {"Gt0_4_1", 3, "Gt0_4_2"},
             {"Gt0_6_1", 3, "Gt0_6_2"}},
            {{"Gt0_4_2", 2004, "Gt0_4_3"}, {"Gt0_6_2", 2003, "Gt0_6_3"}},
            {{"Gt0_4_4", "Gt0_4_5"}, {"Gt0_6_4", "Gt0_6_5"}}};
}

void ShopMenu::setupGuide() {
    GlobalData* store = GlobalData::shareGlobalData();
    if (store->GetGuideStatus(0, 0)) {
        // The first level's tutorial started on the map; the menu's opening is its next step.
        if (store->isGuideEvent("Gt0_0_1")) postGuideKey("Gt0_0_2");
        return;
    }
    m_guide.start(m_nshopid);
}
