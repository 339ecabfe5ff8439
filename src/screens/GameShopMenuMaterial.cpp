#include "host/SDKManager.h"
#include "screens/GameShopMenu.h"
#include "screens/MaterialWidgets.h"

using namespace engine;

// The material panel of the three material tabs, written once in MaterialPanel; the screen answers its
// questions.

MaterialPanelRules GameShopMenu::materialRules() {
    return {"Gt0_3_7", "Gt0_3_8", {{8, &SDKManager::AdjustRecordData, 12}}};
}

MaterialPanelOwner::Tab GameShopMenu::materialTab(int theme) {
    switch (theme) {
        case 1:
            return {m_nselectfoodid, m_nrecommendfoodid, m_nrecommendfoodpos, m_vthemejump.at(1)};
        case 2:
            return {m_nselectequipid, m_nrecommendequipid, m_nrecommendequippos, m_vthemejump.at(2)};
        default:
            return {m_nselectinteriorid, m_nrecommendinteriorid, m_nrecommendinteriorpos, m_vthemejump.at(3)};
    }
}

void GameShopMenu::initThemeMaterial() {
    m_material.bind(MaterialWidgets::find(m_pmaterialpanel, kMaterialLayout));
}
