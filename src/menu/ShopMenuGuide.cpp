#include "menu/ShopMenu.h"
#include "state/GlobalData.h"

// The menu's part in the shop-0 tutorials; every decision reads the save store's current key.

void ShopMenu::setupGuide() {
    GlobalData* store = GlobalData::shareGlobalData();
    if (store->GetGuideStatus(0, 0)) {
        // The first level's tutorial started on the map; the menu's opening is its next step.
        if (store->isGuideEvent("Gt0_0_1")) postGuideKey("Gt0_0_2");
        return;
    }
}

bool ShopMenu::guideThemeClicked(int /*tab*/) {
    return true;
}

void ShopMenu::guideThemeClickedupdateStatus(int /*tab*/) {}

bool ShopMenu::guideequipmentmaterialclicked(int /*id*/) {
    return true;
}

void ShopMenu::guideEquipmentUpGrade() {}
