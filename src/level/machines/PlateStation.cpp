#include "level/machines/PlateStation.h"

#include <algorithm>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/EquipmentLevel.h"
#include "level/machines/FlyBack.h"
#include "level/machines/MachineParking.h"
#include "level/machines/RetainedNodes.h"
#include "level/machines/StationFood.h"
#include "level/machines/StationLayout.h"
#include "ui/CommonMethod.h"

using namespace engine;

PlateStation::PlateStation(PlateRules rules) : m_rules(std::move(rules)) {}

PlateStation::~PlateStation() {
    RetainedNodes::releaseAll(m_vlockimg, m_vplateimg, m_vplatepanel, m_vfoodnode, m_voperateimg,
                              m_voperatepanel);
}

bool PlateStation::initPlates(int shopId, int chapterId, int equipmentId) {
    EquipmentLevel level;
    Node* root = setUpStation(shopId, chapterId, equipmentId, m_rules.layout, level);
    m_nplatenum = level.num;
    if (!findPlateNodes(root)) return false;
    m_vplatedata.clear();
    return true;
}

bool PlateStation::findPlateNodes(Node* root) {
    if (!root) return false;
    for (int plate = 0; plate < m_rules.plates; ++plate) {
        auto* lock = StationLayout::find<ImageView>(root, StationLayout::slotName("Lock_Image%d", plate));
        auto* image = StationLayout::find<ImageView>(root, StationLayout::slotName("Plate_Image%d", plate));
        auto* food = StationLayout::find<Node>(image, StationLayout::slotName("FoodNode%d", plate));
        auto* panel = StationLayout::find<Panel>(root, StationLayout::slotName("Collision_Panel%d", plate));
        if (!lock || !image || !food || !panel) return false;
        RetainedNodes::append(m_vlockimg, lock);
        RetainedNodes::append(m_vplateimg, image);
        RetainedNodes::append(m_vfoodnode, food);
        RetainedNodes::append(m_vplatepanel, panel);
        m_vfoodnodepos.push_back(food->getPosition());
        if (auto* sprite = dynamic_cast<Sprite*>(image->getVirtualRenderer())) {
            if (Texture2D* texture = sprite->getTexture()) texture->setAntiAliasTexParameters();
        }
        lock->setVisible(true);
        image->setVisible(false);
        if (plate < m_nplatenum) {
            lock->setVisible(false);
            image->setVisible(true);
        }
    }
    return true;
}

int PlateStation::getfreeplateindex() const {
    const int usable = std::min(m_nplatenum, static_cast<int>(m_vfoodnode.size()));
    for (int plate = 0; plate < usable; ++plate) {
        if (m_vfoodnode[plate]->getChildrenCount() == 0) return plate;
    }
    return -1;
}

void PlateStation::addBase(int shopId, int foodId) {
    if (m_nmateriallv < 0) return;
    if (!StationFood::accept(shopId, foodId, m_nshopid, m_nequipmentid)) return;
    const int plate = getfreeplateindex();
    if (plate < 0) return;
    ImageView* picture = contentPicture(foodId);
    if (!picture) {
        Log::warn("Level", "plates %d: food %d has no picture, the food is lost", m_nequipmentid, foodId);
        return;
    }
    m_vfoodnode[plate]->addChild(picture);
    RetainedNodes::append(m_voperateimg, picture);
    RetainedNodes::append(m_voperatepanel, m_vplatepanel[plate]);
    m_vplatedata.emplace_back(VariantMap{{"index", plate}, {"foodid", foodId}});
}

int PlateStation::getCombinationId(int /*unused*/, int item) const {
    if (item < 0 || item >= static_cast<int>(m_vplatedata.size())) return -1;
    return m_vplatedata[static_cast<size_t>(item)].asMap().at("foodid").asInt();
}

int PlateStation::combinedDish(int shopId, int foodId, int item) {
    if (m_nmateriallv < 0) return -1;
    DataManager* data = DataManager::shareDataManager();
    if (!data->getFoodData(shopId, foodId)) return -1;
    if (shopId != m_nshopid) {
        CommonMethod::ShowDebugWavePrompt("shopid is error");
        return -1;
    }
    const int current = getCombinationId(0, item);
    if (current == -1) return -1;
    // A content the table does not know cannot grow into a dish the table knows.
    const VariantMap* row = data->getComposeData(shopId, current);
    if (!row) return -1;
    VariantList candidate = ConfigValue::read(*row, "hecheng").asList();
    candidate.emplace_back(foodId);
    return data->getComposeId(shopId, candidate);
}

bool PlateStation::isUsefullMaterial(int shopId, int foodId, int item) {
    return combinedDish(shopId, foodId, item) != -1;
}

bool PlateStation::addOtherMaterial(int shopId, int foodId, int item) {
    const int next = combinedDish(shopId, foodId, item);
    if (next == -1) return false;
    ImageView* picture = contentPicture(next);
    if (!picture) {
        Log::warn("Level", "plates %d: dish %d has no picture, food %d not taken", m_nequipmentid, next,
                  foodId);
        return false;
    }
    VariantMap& record = m_vplatedata[static_cast<size_t>(item)].asMap();
    Node* food = m_vfoodnode[record.at("index").asInt()];
    food->removeAllChildren();
    food->addChild(picture);
    RetainedNodes::replace(m_voperateimg, static_cast<size_t>(item), picture);
    record["foodid"] = next;
    addguideMaterialEvent();
    return true;
}

void PlateStation::addguideMaterialEvent() {
    if (const GuideStep* step = StationGuide::current(m_rules.combineSteps)) StationGuide::post(step->posts);
}

void PlateStation::parkContent(int item) {
    if (!validItem(item, "touch")) return;
    MachineParking::park(m_voperateimg[static_cast<size_t>(item)]);
}

void PlateStation::removeContent(int item) {
    if (!validItem(item, "remove")) return;
    const size_t at = static_cast<size_t>(item);
    m_vfoodnode[m_vplatedata[at].asMap().at("index").asInt()]->removeAllChildren();
    m_vplatedata.erase(m_vplatedata.begin() + item);
    RetainedNodes::erase(m_voperateimg, at);
    RetainedNodes::erase(m_voperatepanel, at);
}

void PlateStation::fallingToPlate(ImageView* dragged, int item) {
    if (!validItem(item, "fallingToPlate")) {
        // Nothing to fly back to; the picture must not stay on screen.
        dragged->removeFromParent();
        return;
    }
    const size_t at = static_cast<size_t>(item);
    const int plate = m_vplatedata[at].asMap().at("index").asInt();
    ImageView* content = m_voperateimg[at];
    FlyBack::start(dragged, m_vplateimg[plate], m_vfoodnodepos[plate], content, this,
                   [content] { MachineParking::goHome(content, Vec2(0.0f, 0.0f)); });
}

ImageView* PlateStation::contentPicture(int dishId) const {
    ImageView* picture = DataManager::shareDataManager()->generateimgbyid(m_nshopid, dishId);
    if (!picture) return nullptr;
    picture->setAnchorPoint(Vec2(0.5f, 0.0f));
    picture->setTag(dishId);
    return picture;
}
