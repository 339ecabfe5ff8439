#include "level/machines/PlateListStation.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/FoodPicture.h"
#include "level/machines/MachineSounds.h"
#include "level/machines/PlateLook.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationLayout.h"
#include "ui/CommonMethod.h"

using namespace engine;

PlateListStation::PlateListStation(PlateListRules rules) : m_rules(std::move(rules)) {}

PlateListStation::~PlateListStation() {
    RetainedNodes::releaseAll(m_vlockimg, m_vfoodnode, m_vfoodimg, m_vcollision);
}

bool PlateListStation::initPlates(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* root =
        setUpStation(shopId, chapterId, equipmentId, m_rules.layout, level, EquipmentLevel::Keys::Num);
    m_nnum = level.num;
    if (m_rules.failsWhenNotOwned && !level.owned()) return false;
    if (!root) return false;
    m_vmaterial.assign(static_cast<size_t>(m_rules.plates), VariantList());
    for (int plate = 0; plate < m_rules.plates; ++plate) {
        auto* lock =
            StationLayout::find<Node>(root, StationLayout::slotName(m_rules.lockImage.c_str(), plate));
        auto* food = StationLayout::find<Node>(root, StationLayout::slotName("FoodNode%d", plate));
        auto* panel = StationLayout::find<Panel>(root, StationLayout::slotName("Collision_Panel%d", plate));
        if (!lock || !food || !panel) return false;
        RetainedNodes::append(m_vlockimg, lock);
        RetainedNodes::append(m_vfoodnode, food);
        RetainedNodes::append(m_vcollision, static_cast<Node*>(panel));
        m_vcollisionpos.push_back(panel->getPosition());
        lock->setVisible(!open(plate));
        if (open(plate)) m_vmaterial[static_cast<size_t>(plate)] = m_rules.acceptance.start();
    }
    initData();
    return true;
}

void PlateListStation::initData() {
    RetainedNodes::releaseAll(m_vfoodimg);
    for (int plate = 0; plate < m_rules.plates; ++plate) {
        ImageView* picture = nullptr;
        if (open(plate)) {
            picture = restingPicture(plate);
        } else {
            picture = ImageView::create(m_rules.lockedPicture);
            picture->setTag(-1);
            picture->setVisible(false);
        }
        picture->setScale(PlateLook::scaleOf(m_rules.scales, plate));
        m_vfoodnode[static_cast<size_t>(plate)]->addChild(picture);
        RetainedNodes::append(m_vfoodimg, picture);
    }
}

int PlateListStation::genericId(int plate) const {
    return m_rules.genericBase + plate % std::max(m_rules.genericCycle, 1);
}

int PlateListStation::idOf(int plate, const VariantList& list) const {
    const int dish = DataManager::shareDataManager()->getComposeId(m_nshopid, list);
    return dish == -1 ? genericId(plate) : dish;
}

ImageView* PlateListStation::restingPicture(int plate) {
    const VariantList& list = m_vmaterial[static_cast<size_t>(plate)];
    const int id = idOf(plate, list);
    ImageView* picture = DataManager::shareDataManager()->generateimgbyIdVec(m_nshopid, id, list, false);
    if (!picture) {
        Log::warn("Level", "plates %d: plate %d (id %d) has no picture, it shows the empty one",
                  m_nequipmentid, plate + 1, id);
        picture = ImageView::create(FoodPicture::kEmpty);
    }
    picture->setTag(id);
    return picture;
}

void PlateListStation::show(int plate, ImageView* picture) {
    const size_t at = static_cast<size_t>(plate);
    picture->setScale(PlateLook::scaleOf(m_rules.scales, plate));
    m_vfoodnode[at]->removeAllChildren();
    m_vfoodnode[at]->addChild(picture);
    RetainedNodes::replace(m_vfoodimg, at, picture);
}

const VariantList& PlateListStation::getMaterialVec(int plate) const {
    if (plate < 0 || static_cast<size_t>(plate) >= m_vmaterial.size()) return m_none;
    return m_vmaterial[static_cast<size_t>(plate)];
}

int PlateListStation::plateId(int plate) const {
    if (plate < 0 || static_cast<size_t>(plate) >= m_vfoodimg.size()) return -1;
    return m_vfoodimg[static_cast<size_t>(plate)]->getTag();
}

bool PlateListStation::isUsefullMaterial(int shopId, int foodId, int plate) {
    if (m_nmateriallv < 0) return false;
    if (!m_rules.acceptance.accepts(foodId)) return false;
    if (!DataManager::shareDataManager()->getFoodData(shopId, foodId)) return false;
    if (shopId != m_nshopid) {
        CommonMethod::ShowDebugWavePrompt("shopid is error");
        return false;
    }
    // No test of the plate being open: a locked plate's empty list passes, addMaterial refuses it.
    return m_rules.acceptance.fits(getMaterialVec(plate), foodId);
}

bool PlateListStation::addMaterial(int shopId, int foodId, int plate) {
    if (m_nmateriallv < 0 || !DataManager::shareDataManager()->getFoodData(shopId, foodId)) return false;
    if (shopId != m_nshopid) {
        CommonMethod::ShowDebugWavePrompt("shopid is error");
        return false;
    }
    if (!open(plate) || !validPlate(plate, "an add")) return false;
    VariantList grown = m_vmaterial[static_cast<size_t>(plate)];
    grown.emplace_back(foodId);
    // Drawn before the tutorial hears of the drop, so a plate that cannot show the food refuses it whole.
    ImageView* picture =
        DataManager::shareDataManager()->generateimgbyIdVec(m_nshopid, genericId(plate), grown, true);
    if (!picture) {
        Log::warn("Level", "plates %d: plate %d cannot show food %d, not taken", m_nequipmentid, plate + 1,
                  foodId);
        return false;
    }
    if (!addmaterialGuideEvent(plate, foodId)) return false;
    picture->setTag(idOf(plate, grown));
    m_vmaterial[static_cast<size_t>(plate)] = std::move(grown);
    show(plate, picture);

    const std::string* sound = &m_rules.addSound;
    for (const PlateSound& range : m_rules.addSounds) {
        if (foodId >= range.firstFood && foodId <= range.lastFood) {
            sound = &range.sound;
            break;
        }
    }
    if (!sound->empty()) MachineSounds::playOnce(*sound);
    return true;
}

bool PlateListStation::addmaterialGuideEvent(int plate, int foodId) {
    return m_rules.addGate.pass(plate, foodId);
}

void PlateListStation::touchMaterial(int plate) {
    if (!validPlate(plate, "a pick")) return;
    const size_t at = static_cast<size_t>(plate);
    PlateLook::lift(m_vfoodnode[at], m_vcollision[at]);
    if (!m_rules.pickSound.empty()) MachineSounds::playOnce(m_rules.pickSound);
}

void PlateListStation::removeMaterial(int plate) {
    if (!validPlate(plate, "a use")) return;
    if (!open(plate)) {
        Log::warn("Level", "plates %d: plate %d is locked, nothing to start again", m_nequipmentid,
                  plate + 1);
        return;
    }
    const size_t at = static_cast<size_t>(plate);
    m_vmaterial[at] = m_rules.acceptance.start();
    ImageView* picture = restingPicture(plate);
    show(plate, picture);
    PlateLook::popIn(picture, PlateLook::scaleOf(m_rules.scales, plate));
    PlateLook::putBack(m_vfoodnode[at], m_vcollision[at], m_vcollisionpos[at]);
}

void PlateListStation::fallingToMachine(ImageView* image, int plate) {
    if (!image) return;
    if (!validPlate(plate, "a give-back")) {
        // Nothing to fly back to; the picture must not stay on screen.
        image->removeFromParent();
        return;
    }
    FlyBack::toItem(image, m_vfoodimg[static_cast<size_t>(plate)], this, [this, plate] {
        const size_t at = static_cast<size_t>(plate);
        PlateLook::putBack(m_vfoodnode[at], m_vcollision[at], m_vcollisionpos[at]);
    });
}
