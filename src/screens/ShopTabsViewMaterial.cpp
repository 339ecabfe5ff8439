/*
 * Passes the view's material calls on to m_material unchanged, so callers need only the view; the
 * three recommendation calls differ just in the kind number they add.
 */
#include "screens/ShopTabsView.h"

using namespace engine;

// The material panel's operations, written once in MaterialPanel.

int ShopTabsView::generateRecommendUpGradeFoodid() {
    // Kinds 1, 2 and 3 (foods, machines, decorations) equal the theme numbers that selectTheme
    // takes, so the two numberings must change together.
    return m_material.generateRecommendUpGrade(1);
}

int ShopTabsView::generateRecommendUpGradeEquipmentid() {
    return m_material.generateRecommendUpGrade(2);
}

int ShopTabsView::generateRecommendUpGradeInteriorid() {
    return m_material.generateRecommendUpGrade(3);
}

void ShopTabsView::updatemateriallistview() {
    m_material.updatemateriallistview();
}

void ShopTabsView::updateMaterialBtnStatus() {
    m_material.updateMaterialBtnStatus();
}

void ShopTabsView::updateHotDotData(const std::string& kind, int unused, int id) {
    m_material.updateHotDotData(kind, unused, id);
}

void ShopTabsView::materialItemclicked(Ref* sender) {
    m_material.materialItemclicked(sender);
}

void ShopTabsView::updateMaterialAttriStatus(MChangeType change) {
    m_material.updateMaterialAttriStatus(change);
}

void ShopTabsView::updateInteriorUpgradeUI() {
    m_material.updateInteriorUpgradeUI();
}
