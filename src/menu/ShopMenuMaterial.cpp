#include "menu/ShopMenu.h"

using namespace engine;

// The upgrade panel of the foods, equipment and interior tabs.

int ShopMenu::generateRecommendUpGradeFoodid() {
    m_nrecfoodindex = 0;
    return -1;
}

int ShopMenu::generateRecommendUpGradeEquipmentid() {
    m_nrecequipmentindex = 0;
    return -1;
}

int ShopMenu::generateRecommendUpGradeInteriorid() {
    m_nrecinteriorindex = 0;
    return -1;
}

void ShopMenu::initThemeMaterial() {}

void ShopMenu::updatemateriallistview() {}

void ShopMenu::updateMaterialBtnStatus() {}

void ShopMenu::updateHotDotData(const std::string& /*kind*/, int /*unused*/, int /*id*/) {}

void ShopMenu::materialItemclicked(Ref* /*sender*/) {}

void ShopMenu::updateMaterialAttriStatus(MChangeType /*change*/) {}

void ShopMenu::updateInteriorUpgradeUI() {}

void ShopMenu::FlushMaterialData(const std::string& /*kind*/, int /*shopId*/, int /*id*/, bool /*count*/) {}
