/*
 * Builds the wheel and keeps its shared state, the rotation in whole degrees and the selected
 * index, outside the node itself. initUI loads the layout, places the ring's pictures and the
 * buildings, works out which restaurants are open, and only then sets the rotation from the state.
 * A building's tag is its row index in "shops" and its user object is its status; the touch
 * handling relies on both. While the wheel turns, a scheduled check copies the rotation back into
 * the state and hides the buildings on the lower half.
 */
#include "mainmap/CircleShop.h"

#include <string>

#include "app/WatchTouches.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/base/WholeNumber.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mainmap/WheelMaths.h"
#include "state/GlobalData.h"
#include "state/ShopStatus.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Step times count closes the circle: 16 spotlights at 22.5 degrees and 24 houses at 15 degrees
// both make 360.
constexpr int kSpotlights = 16;
constexpr float kSpotlightStep = 22.5f;
constexpr int kHouses = 24;
constexpr float kHouseStep = 15.0f;
constexpr int kTreeGroups = 12;
constexpr float kTreeGap = 5.0f;
constexpr float kMixSeconds = 0.2f;
constexpr float kVisibilityStep = 1.0f / 60.0f;
constexpr const char* kVisibilityKey = "CircleShop::updatevisiblestatus";

const char* const kPictures[] = {
    "AllRes/Picture/MainScene/S116.png", "AllRes/Picture/MainScene/S101.png",
    "AllRes/Picture/MainScene/S102.png", "AllRes/Picture/MainScene/S110.png",
    "AllRes/Picture/MainScene/S111.png", "AllRes/Picture/MainScene/S112.png",
    "AllRes/Picture/MainScene/S113.png",
};
// One index into kPictures per house, in ring order; the houses use the first three pictures.
const int kHousePictures[kHouses] = {0, 2, 1, 0, 1, 0, 2, 1, 2, 0, 1, 2, 1, 0, 2, 1, 2, 0, 1, 0, 1, 0, 2, 1};
// Tree entries count from here, so a 0 stands for kPictures[3] and a 3 for kPictures[6], the last
// one.
constexpr int kFirstTreePicture = 3;
// Read in one run across the groups. Sizes of 3, 2 and 2 repeat four times over the 12 groups,
// which uses up the 28 entries; a change to the group count or sizes needs a table of matching
// length, or the read runs past its end.
const int kTreePictures[] = {3, 2, 1, 2, 1, 3, 1, 1, 2, 0, 1, 2, 1, 0,
                             3, 2, 0, 1, 0, 0, 2, 2, 3, 1, 1, 2, 3, 1};

// By ShopStatus.
const char* const kStatusAnimations[] = {"jiesuo", "goumai", "weijiesuo"};
const char* const kMixed[] = {"jiesuo", "goumai", "weijiesuo", CircleShop::kOpening};

// The rotation and the selection every wheel shares, for the life of the process.
struct WheelState {
    int degree = 0;
    int shopIndex = 0;
};
WheelState& wheelState();
void resetWheelState() {
    wheelState() = WheelState();
}
WheelState& wheelState() {
    return SingletonRegistry::registered<WheelState>("CircleShop", &resetWheelState);
}

template <typename T>
T* findBelow(Node* under, const char* name) {
    return UiManager::GetWidgetByName<T>(under, name, CircleShop::kLayout);
}

// A direct child; a layout without it is logged like any missing widget.
Node* childOf(Node* parent, const char* name) {
    Node* child = parent ? parent->getChildByName(name) : nullptr;
    if (!child && parent)
        Log::error("Assets", "%s: no %s under %s", CircleShop::kLayout, name, parent->getName().c_str());
    return child;
}

// A row without the key costs 0, which updateShopStatus takes as free.
int priceOf(const VariantMap& row, const char* key) {
    auto price = row.find(key);
    return price == row.end() ? 0 : price->second.asInt();
}

}  // namespace

CircleShop* CircleShop::create() {
    return createAndInit<CircleShop>();
}

// Gives back the reference buildShops took on each building, whether or not a panel also held it.
CircleShop::~CircleShop() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    m_shopclickedcallback = nullptr;
    for (SkeletonAnimation* building : m_vshoplist) building->release();
}

bool CircleShop::init() {
    if (!Layer::init()) return false;
    initUI();
    watchTouches(this, true);
    return true;
}

void CircleShop::initUI() {
    m_prootnode = LayoutLoader::createNode(kLayout);
    if (!m_prootnode) return;
    addChild(m_prootnode);
    buildRing();

    m_pshopnode = childOf(m_prootnode, "Shop_Node");
    m_pshoppanel = childOf(m_pshopnode, "ShopPanel");
    m_pnewyearpanel = childOf(m_pshopnode, "NewYearPanel");
    buildShops();

    updateShopStatus(true);
    // The call-back is empty after create, so an owner has to set it on the finished wheel.
    m_shopclickedcallback = nullptr;
    // Has to follow updateShopStatus(true), which sets the degree: with restaurant 2 as the newest
    // open one, the wheel starts at -60.
    if (m_pshopnode) m_pshopnode->setRotation(static_cast<float>(wheelState().degree));
    const bool newYearOpen = GlobalData::shareGlobalData()->getActivityData().at("NewYearopen").asInt() == 1;
    if (m_pnewyearpanel) m_pnewyearpanel->setVisible(newYearOpen);

    // Called directly because the scheduled check acts only when rotation and state differ, and
    // here they have just been made equal.
    updateShopVisible();
    schedule([this](float dt) { updatevisiblestatus(dt); }, kVisibilityStep, kVisibilityKey);
}

void CircleShop::buildRing() {
    Node* lights = findBelow<Node>(m_prootnode, "LightPanel");
    m_phousepanel = findBelow<Node>(m_prootnode, "HousePanel");
    m_ptreepanel = findBelow<Node>(m_prootnode, "TreePanel");
    // Houses and trees stand on the spotlights' circle, whichever panel carries them.
    const Size ring = lights ? lights->getContentSize() : Size::ZERO;
    const Vec2 centre(ring.width / 2.0f, ring.height / 2.0f);
    const float radius = WheelMaths::kRingRadius;
    auto place = [&centre, radius](Node* node, float degrees) {
        node->setPosition(WheelMaths::ringPoint(centre, radius, radius, degrees));
        node->setRotation(degrees);
    };

    for (int i = 0; lights && i < kSpotlights; ++i) {
        Node* light = LayoutLoader::createNode(kSpotlight);
        // The same layout serves each spotlight, so one that cannot be loaded ends the loop.
        if (!light) break;
        lights->addChild(light);
        place(light, kSpotlightStep * static_cast<float>(i));
        if (ActionTimeline* timeline = LayoutLoader::createTimeline(kSpotlight)) {
            light->runAction(timeline);
            timeline->play("Rotate", true);
        }
    }

    // The ring's pictures are frames of the map's sheet.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    for (int j = 0; m_phousepanel && j < kHouses; ++j) {
        Sprite* house = Sprite::createWithSpriteFrameName(kPictures[kHousePictures[j]]);
        if (!house) continue;
        // Heights repeat as 0.8, 0.9 and 1.0 of the picture's, by house number.
        house->setScaleY(0.8f + static_cast<float>(j % 3) / 10.0f);
        // Anchored at the bottom middle, the picture stands on the ring and turns about its foot.
        house->setAnchorPoint(Vec2(0.5f, 0.0f));
        m_phousepanel->addChild(house);
        place(house, kHouseStep * static_cast<float>(j));
    }
    int tree = 0;
    for (int k = 0; m_ptreepanel && k < kTreeGroups; ++k) {
        const int count = k % 3 == 0 ? 3 : 2;
        for (int n = 0; n < count; ++n, ++tree) {
            Sprite* picture =
                Sprite::createWithSpriteFrameName(kPictures[kFirstTreePicture + kTreePictures[tree]]);
            // Skipping a picture still advances tree in the loop header, so the pictures after it
            // keep their own table entries.
            if (!picture) continue;
            picture->setAnchorPoint(Vec2(0.5f, 0.0f));
            m_ptreepanel->addChild(picture);
            // Group 1 starts at 30 degrees and has its second tree at 35.
            place(picture,
                  static_cast<float>(WheelMaths::kStepDegrees * k) + kTreeGap * static_cast<float>(n));
        }
    }
}

void CircleShop::buildShops() {
    Node* stage = childOf(m_pshoppanel, "ShopAni_Panel");
    const Size panel = m_pshoppanel ? m_pshoppanel->getContentSize() : Size::ZERO;
    const Vec2 centre(panel.width / 2.0f, panel.height / 2.0f);
    const VariantList* shops = DataManager::shareDataManager()->getMainConfigItemData("shops");
    if (!shops) return;
    for (size_t i = 0; i < shops->size(); ++i) {
        const VariantMap& row = (*shops)[i].asMap();
        const std::string spine = ConfigValue::read(row, "spine").asString();
        SkeletonAnimation* building = SkeletonAnimation::createWithJsonFile(spine + ".json", kAtlas, 1.0f);
        if (!building) {
            // Without its building the wheel's tags would no longer be the rows' indexes.
            Log::error("Assets", "%s: restaurant %zu has no building \"%s.json\"", kLayout, i, spine.c_str());
            continue;
        }
        const int index = static_cast<int>(i);
        const float degrees = static_cast<float>(WheelMaths::kStepDegrees * index);
        building->setAnimation(0, kStatusAnimations[kShopOpen], true);
        MixShopAnimation(building);
        building->setTag(index);
        building->setName(spine);
        if (stage) stage->addChild(building);
        building->setRotation(degrees);
        building->setPosition(
            WheelMaths::ringPoint(centre, WheelMaths::kRingRadius, WheelMaths::kFootRise, degrees));
        // The list keeps its own reference; without it a building with no stage to hold it would
        // leave a dangling pointer in the list.
        building->retain();
        m_vshoplist.push_back(building);
    }
}

void CircleShop::MixShopAnimation(SkeletonAnimation* building) {
    // Pointers are compared, not text: both loops walk the same array, so equal pointers mean the
    // same entry, and an animation gets no mix with itself.
    for (const char* from : kMixed)
        for (const char* to : kMixed)
            if (from != to) building->setMix(from, to, kMixSeconds);
}

// Needs the buildings from buildShops to give them their animation and user object; the saved rows
// are brought up to date even where a building is absent.
void CircleShop::updateShopStatus(bool remember) {
    GlobalData* store = GlobalData::shareGlobalData();
    DataManager* data = DataManager::shareDataManager();
    const int level = store->getPlayerData().at("level").asInt();
    const VariantList* shops = data->getMainConfigItemData("shops");
    if (!shops) return;
    for (size_t i = 0; i < shops->size(); ++i) {
        const VariantMap& shop = (*shops)[i].asMap();
        const int index = static_cast<int>(i);
        const int id = ConfigValue::require(shop, "id", "shops").asInt();
        VariantMap* row = store->getShopDatabyid(id);
        // A restaurant without a saved row ends the whole update by exception; the rows before it
        // have been handled by then.
        if (!row) {
            Log::error("DB", "shopdata: no row of restaurant %d", id);
            throw KeyNotFound();
        }
        const int saved = row->at("shopstatus").asInt();
        const int unlockLevel = data->getUnLockShopLvById(id);
        int status = kShopOpen;
        // A restaurant saved as open stays open, and one with neither a gold nor a diamond price
        // is open at any level. The others go by level: with an unlock level of 8, a player at 7
        // finds it locked and one at 8 finds it buyable.
        if (saved != kShopOpen && (priceOf(shop, "gold") != 0 || priceOf(shop, "diamond") != 0)) {
            status = level < unlockLevel ? kShopLocked : kShopBuyable;
        } else if (remember) {
            // The last open row wins: the newest restaurant comes up at the top.
            wheelState().shopIndex = index;
            wheelState().degree = -WheelMaths::kStepDegrees * index;
        }
        if (SkeletonAnimation* building = buildingAt(index)) {
            building->setAnimation(0, kStatusAnimations[status], true);
            building->setUserObject(status);
        }
        // Only a changed status is written and flushed, so a second call with nothing new leaves
        // the saved data alone.
        if (saved != status) {
            (*row)["shopstatus"] = status;
            store->FlushShopData(id, true);
        }
    }
}

// The state holds whole degrees while the node may stand at a fraction: at 12.5 the state takes
// 12, which still differs on the next tick, so visibility is worked out again until the node rests
// on a whole degree.
void CircleShop::updatevisiblestatus(float /*dt*/) {
    if (!m_pshopnode || m_pshopnode->getRotation() == static_cast<float>(wheelState().degree)) return;
    wheelState().degree = truncateToWhole<int>(m_pshopnode->getRotation());
    updateShopVisible();
}

void CircleShop::updateShopVisible() {
    if (!m_pshopnode) return;
    // World positions are compared because a building's own position stays the same when the wheel
    // turns; only its parent's transform changes.
    const float middle = m_pshopnode->convertToWorldSpace(Vec2::ZERO).y;
    for (SkeletonAnimation* building : m_vshoplist) {
        Node* parent = building->getParent();
        const float y =
            parent ? parent->convertToWorldSpace(building->getPosition()).y : building->getPositionY();
        building->setVisible(y > middle);
    }
}

int CircleShop::getCurSelectShopIndex() {
    return wheelState().shopIndex;
}

// Records the two values without turning anything; the caller has already rotated the node to
// match.
void CircleShop::setSelection(int degree, int index) {
    wheelState().degree = degree;
    wheelState().shopIndex = index;
}

int CircleShop::getCurDegree() {
    return wheelState().degree;
}

SkeletonAnimation* CircleShop::getCurSelectShop() const {
    return buildingAt(wheelState().shopIndex);
}

SkeletonAnimation* CircleShop::buildingAt(int index) const {
    // By tag: a building that could not be made leaves no gap in the list.
    for (SkeletonAnimation* building : m_vshoplist)
        if (building->getTag() == index) return building;
    return nullptr;
}

// The result is in world space, so it includes the wheel's rotation; without a building, or with
// one that has no parent, it is (0, 0).
Vec2 CircleShop::getCurSelectShopWorldPoint() const {
    SkeletonAnimation* building = getCurSelectShop();
    if (!building || !building->getParent()) return Vec2::ZERO;
    return building->getParent()->convertToWorldSpace(building->getPosition());
}
