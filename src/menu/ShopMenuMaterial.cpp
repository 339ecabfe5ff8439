/*
 * Supplies the shared upgrade panel with what differs per menu tab, and passes the layout's
 * widgets and data refreshes on to it.
 */
#include "host/SDKManager.h"
#include "menu/ShopMenu.h"
#include "screens/MaterialWidgets.h"

using namespace engine;

// The upgrade panel of the foods, equipment and interior tabs, written once in MaterialPanel; the menu
// answers its questions.

MaterialPanelRules ShopMenu::materialRules() {
    return {"Gt0_1_7",
            "Gt0_1_8",
            {{8, &SDKManager::AdjustRecordData, 12}, {5, &SDKManager::AdjustRecordDataIos, 14}}};
}

// Gathers the current id, the recorded id and index, and the jump value of one tab. Theme 1 is
// food, 2 equipment; 3 and every other number give the interior.
MaterialPanelOwner::Tab ShopMenu::materialTab(int theme) {
    switch (theme) {
        case 1:
            return {m_nfoodid, m_nrecfoodid, m_nrecfoodindex, m_vthemejump.at(1)};
        case 2:
            return {m_nequipmentid, m_nrecequipmentid, m_nrecequipmentindex, m_vthemejump.at(2)};
        default:
            return {m_ninteriorid, m_nrecinteriorid, m_nrecinteriorindex, m_vthemejump.at(3)};
    }
}

// The bind looks up widgets below m_pmaterialmenu, so that node has to be loaded first.
void ShopMenu::initThemeMaterial() {
    m_material.bind(MaterialWidgets::find(m_pmaterialmenu, kMaterialLayout));
}

void ShopMenu::FlushMaterialData(const std::string& kind, int shopId, int id, bool count) {
    m_material.FlushMaterialData(kind, shopId, id, count);
}
