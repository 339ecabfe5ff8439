#include "engine/actions/Actions.h"
#include "host/SDKManager.h"
#include "screens/GameShopMenu.h"
#include "screens/MaterialWidgets.h"
#include "ui/CommonMethod.h"

using namespace engine;

// The material panel of the three material tabs, written once in MaterialPanel; the screen answers its
// questions and forwards its operations.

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

void GameShopMenu::materialWobble(Node* mark) {
    CommonMethod::PlayShake(mark, 3, 0.04f, 20, CommonMethod::getRand(1, 2),
                            CallFuncN::create([this](Node* node) { shakeEnd(node); }));
}

int GameShopMenu::generateRecommendUpGradeFoodid() {
    return m_material.generateRecommendUpGrade(1);
}

int GameShopMenu::generateRecommendUpGradeEquipmentid() {
    return m_material.generateRecommendUpGrade(2);
}

int GameShopMenu::generateRecommendUpGradeInteriorid() {
    return m_material.generateRecommendUpGrade(3);
}

void GameShopMenu::initThemeMaterial() {
    m_material.bind(MaterialWidgets::find(m_pmaterialpanel, kMaterialLayout));
}

void GameShopMenu::updatemateriallistview() {
    m_material.updatemateriallistview();
}

void GameShopMenu::updateMaterialBtnStatus() {
    m_material.updateMaterialBtnStatus();
}

void GameShopMenu::updateHotDotData(const std::string& kind, int unused, int id) {
    m_material.updateHotDotData(kind, unused, id);
}

void GameShopMenu::updateMaterialAttriStatus(MChangeType change) {
    m_material.updateMaterialAttriStatus(change);
}

void GameShopMenu::updateInteriorUpgradeUI() {
    m_material.updateInteriorUpgradeUI();
}

void GameShopMenu::materialItemclicked(Ref* sender) {
    m_material.materialItemclicked(sender);
}
