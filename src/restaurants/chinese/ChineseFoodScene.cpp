#include "restaurants/chinese/ChineseFoodScene.h"

#include <cmath>
#include <map>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "level/DragMaterialType.h"
#include "restaurants/chinese/ChFoodAccessories.h"
#include "restaurants/chinese/ChFryingPan.h"
#include "restaurants/chinese/ChMeatClipBuns.h"
#include "restaurants/chinese/ChSlaver.h"
#include "restaurants/chinese/ChTeaTable.h"

using namespace engine;

namespace {

constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::ChFoodAccessories);
constexpr int kWok = kind(DragMaterialType::ChFryingPan);
constexpr int kBunMaker = kind(DragMaterialType::ChMeatClipBuns);
constexpr int kPlates = kind(DragMaterialType::ChSlaver);
constexpr int kTeaPots = kind(DragMaterialType::ChTeaTable);

constexpr int kTeaPotsId = 2078;
constexpr int kBunMakerId = 2079;
constexpr int kWokId = ChFryingPan::kEquipment;
constexpr int kPlatesId = 2081;

constexpr int kAny = GuideGate::kAny;

// What a generic dish thrown away is priced at when its contents cost nothing.
constexpr int kEmptyPlateCost = 4;

}  // namespace

ChineseFoodScene* ChineseFoodScene::createWithfile(const std::string& layoutPath) {
    return createLevel<ChineseFoodScene>(layoutPath);
}

Scene* ChineseFoodScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<ChineseFoodScene>(layoutPath);
}

ChineseFoodScene::ChineseFoodScene() {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/chinesefood_bgm";
    t.machines = {
        mapped<ChFryingPan>(m_pfryingpan, "ChFryingPan_Node", kWok,
                            [this] { return ChFryingPan::create(m_nshopid, m_nchapterid, kWokId); }),
        mapped<ChMeatClipBuns>(
            m_pmeatclipbuns, "ChMeatClipBuns_Node", kBunMaker,
            [this] { return ChMeatClipBuns::create(m_nshopid, m_nchapterid, kBunMakerId); }),
        mapped<ChSlaver>(m_pslaver, "ChSlaver_Node", kPlates,
                         [this] { return ChSlaver::create(m_nshopid, m_nchapterid, kPlatesId); }),
        mapped<ChFoodAccessories>(m_paccessories, "ChFoodAccessories_Node", kShelf,
                                  [this] { return ChFoodAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<ChTeaTable>(m_pteatable, "ChTeaTable_Node", kTeaPots,
                           [this] { return ChTeaTable::create(m_nshopid, m_nchapterid, kTeaPotsId); }),
    };
    // The wok, the maker and the tea pots are not built while the player does not own them.
    const std::map<int, int> ownedOnly = {{kWok, kWokId}, {kBunMaker, kBunMakerId}, {kTeaPots, kTeaPotsId}};
    for (Machine& row : t.machines) {
        auto equipment = ownedOnly.find(row.mapKind);
        if (equipment != ownedOnly.end()) row.equipment = equipment->second;
    }
    t.selfRunning = {[this] {
                         if (m_pteatable) m_pteatable->activeMachine();
                     },
                     [this] {
                         if (m_pmeatclipbuns) m_pmeatclipbuns->actionMachine();
                     }};
    // The wok's only way in: a tapped food, or a stage handed on, whose station is the wok.
    t.routes = {{kWokId, [this](int food) {
                     if (m_pfryingpan) {
                         m_pfryingpan->addMaterial(m_nshopid, food);
                         return;
                     }
                     Log::warn("Level", "%s: food %d for the wok: the wok was not made, the food is lost",
                               getDescription().c_str(), food);
                 }}};
    t.touchOrder = {
        [this](const Vec2& point) { return touchChMeatClipBuns(point); },
        [this](const Vec2& point) { return touchChTeaTable(point); },
        [this](const Vec2& point) { return touchChFryingPan(point); },
        [this](const Vec2& point) { return touchChSlaver(point); },
        [this](const Vec2& point) { return touchChFoodAccessories(point); },
    };
    t.targets = {[this](const Vec2& point, ImageView* image) { return touchendcheckChSlaver(point, image); }};
    t.lid = {"chfequ7.png", "chfequ6.png"};
    t.penalty = [this](int foodId) {
        DataManager* data = DataManager::shareDataManager();
        long long cost = 0;
        if (foodId == ChSlaver::kGenericPlate) {
            // The list of the plate the drag came from; none when it came from elsewhere.
            const VariantList none;
            const bool fromPlate = m_ndragtype == kPlates && m_pslaver;
            cost = data->getMaterialCostWithVec(m_nshopid,
                                                fromPlate ? &m_pslaver->getMaterialVec(m_ndragindex) : &none);
            if (cost == 0) cost = kEmptyPlateCost;
        } else {
            // A plate that makes a dish is priced as the dish.
            cost = data->getMaterialCost(m_nshopid, foodId);
        }
        return truncateToWhole<int>(std::floor(static_cast<double>(cost) * 0.5));
    };
    // The first chapter runs its keys in its guide data's order: the pancake's drop onto the plate posts
    // "Gt10_1_13", at which the noodles' tap posts "Gt10_1_3".
    t.pickGate = {{"Gt10_1_2", kAny, 1223, nullptr},     {"Gt10_1_7", kAny, 1233, nullptr},
                  {"Gt10_1_9", kAny, 1230, "Gt10_1_10"}, {"Gt10_1_11", kAny, 1232, nullptr},
                  {"Gt10_1_12", kAny, 1227, nullptr},    {"Gt10_1_13", kAny, 1230, "Gt10_1_3"},
                  {"Gt10_1_15", kAny, 4723, nullptr},    {"Gt10_1_17", kAny, 1221, nullptr}};
    t.trashGate = {{"Gt10_1_7", kAny, 1233, "Gt10_1_8"}};
    t.refusalEndsDrop = false;
    t.pickLift = false;

    m_platepick.kind = kPlates;
    m_platepick.contents = [this](int plate) { return m_pslaver->getMaterialVec(plate); };
    // A plate of one entry (its base alone) is never picked up, shown or not. The food the pick stands for
    // is the plate picture's tag: the dish its list makes, else 4846.
    m_platepick.skip = [](const VariantList& held) { return held.size() == 1; };
    m_platepick.shownOnly = false;
    m_platepick.pictureBase = [](int) { return ChSlaver::kGenericPlate; };
    m_platetarget = plateTarget(m_pslaver, kPlates);
}

void ChineseFoodScene::touchimgfalling() {
    BaseGameScene::touchimgfalling();
}

bool ChineseFoodScene::touchChMeatClipBuns(const Vec2& point) {
    return touchMapped(point, kBunMaker, false);
}

bool ChineseFoodScene::touchChTeaTable(const Vec2& point) {
    return touchMapped(point, kTeaPots, false);
}

bool ChineseFoodScene::touchChFryingPan(const Vec2& point) {
    return touchMapped(point, kWok, false);
}

bool ChineseFoodScene::touchChSlaver(const Vec2& point) {
    return m_pslaver && touchSpecialMachineBegin(point, m_platepick);
}

bool ChineseFoodScene::touchChFoodAccessories(const Vec2& point) {
    return touchMapped(point, kShelf, false);
}

bool ChineseFoodScene::touchendcheckChSlaver(const Vec2& point, ImageView* image) {
    return m_pslaver && dropOnList(m_platetarget, point, image);
}
