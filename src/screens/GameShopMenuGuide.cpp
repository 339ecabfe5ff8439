#include "screens/GameShopMenu.h"
#include "state/GlobalData.h"

using namespace engine;

// The tutorials of the upgrade tabs are the shared UpgradeGuide's; the screen gives its keys.

UpgradeGuideRules GameShopMenu::guideRules() {
    return {3,
            5,
            7,
            {{"Gt0_3_3", 3, "Gt0_3_4"},
             {"Gt0_3_5", 4, "Gt0_3_6"},
             {"Gt0_5_1", 3, "Gt0_5_2"},
             {"Gt0_7_1", 3, "Gt0_7_2"}},
            {{"Gt0_5_2", 2004, "Gt0_5_3"}, {"Gt0_7_2", 2003, "Gt0_7_3"}},
            {{"Gt0_5_4", "Gt0_5_5"}, {"Gt0_7_4", "Gt0_7_5"}}};
}

void GameShopMenu::setupGuide() {
    m_guide.start(m_nshopid);
}

void GameShopMenu::guideNextClicked() {
    if (GlobalData::shareGlobalData()->isGuideEvent("Gt0_3_9")) postGuideKey("Gt0_3_10");
}
