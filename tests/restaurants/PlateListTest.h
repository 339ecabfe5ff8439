#pragma once

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/ui/ImageView.h"
#include "ui/UiManager.h"

// A restaurant's list plates (Plates, made by Plates::create(shop, chapter, equipment)) tested alone on the
// station fixture: built at an owned level and read plate by plate.
template <class Plates>
class PlateListTest : public StationTest {
protected:
    PlateListTest(int shop, int equipment) : m_plateShop(shop), m_plateEquipment(equipment) {}

    // The sample tree's food, machine and dish tables, the plates' equipment owned.
    StationTables sampleTables() const {
        StationTables tables;
        tables.shop = m_plateShop;
        tables.food = sampleText("res/AllRes/Data/food.json");
        tables.facility = sampleText("res/AllRes/Data/facility.json");
        tables.compose = sampleText("res/AllRes/Data/confihecheng.json");
        tables.equipment = {m_plateEquipment};
        return tables;
    }

    // The plates at the owned level (1 unless said), placed in the operation panel (the ones built before
    // gone).
    Plates* build(int level = 1) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(m_plateEquipment, level);
        m_plates = Plates::create(m_plateShop, 1, m_plateEquipment);
        if (m_plates) place(m_plates);
        return m_plates;
    }
    engine::ImageView* picture(int plate) const {
        return m_plates->getOperateMaterialImgVec()->at(static_cast<size_t>(plate));
    }
    engine::Node* box(int plate) const { return m_plates->getCollisionVec()->at(static_cast<size_t>(plate)); }
    // The plate's node of a layout name pattern ("PlateNode" -> "PlateNode1" for plate 0).
    engine::Node* named(const char* pattern, int plate) const {
        return UiManager::GetChildByName(m_plates, std::string(pattern) + std::to_string(plate + 1));
    }
    std::vector<int> list(int plate) const { return idsOf(m_plates->getMaterialVec(plate)); }
    bool useful(int food, int plate) { return m_plates->isUsefullMaterial(m_plateShop, food, plate); }
    bool add(int food, int plate) { return m_plates->addMaterial(m_plateShop, food, plate); }

    Plates* m_plates = nullptr;

private:
    int m_plateShop;
    int m_plateEquipment;
};
