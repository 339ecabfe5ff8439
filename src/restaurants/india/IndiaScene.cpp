/*
 * Wires the Indian restaurant's five machines into the shared level scene. The constructor fills
 * tables of callbacks: how each machine is made, where a food is sent, which machine is asked
 * first on a touch, and where a drag may end. The callbacks read the shop ids and machine pointers
 * when they run, so the tables can be filled before any machine exists. A machine may be absent,
 * which is why most callbacks test its pointer first.
 */
#include "restaurants/india/IndiaScene.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "level/DragMaterialType.h"
#include "restaurants/india/IndiaAccessories.h"
#include "restaurants/india/IndiaBakingPan.h"
#include "restaurants/india/IndiaFryingPan.h"
#include "restaurants/india/IndiaMilkTea.h"
#include "restaurants/india/IndiaSalver.h"

using namespace engine;

namespace {

constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::IndiaAccessories);
constexpr int kBakingPan = kind(DragMaterialType::IndiaBakingPan);
constexpr int kCurryPan = kind(DragMaterialType::IndiaFryingPan);
constexpr int kTaps = kind(DragMaterialType::IndiaMilkTea);
constexpr int kPlates = kind(DragMaterialType::IndiaSalver);

constexpr int kPlatesId = 2096;
constexpr int kCurryPanId = 2097;
constexpr int kBakingPanId = 2098;

constexpr int kAny = GuideGate::kAny;

// What a generic plate thrown away is priced at when its list costs nothing.
constexpr int kEmptyPlateCost = 4;

// These two ids only say that the plate's list makes no dish, with or without the bread base. They
// tell nothing of the contents, so the penalty has to look at the list itself.
bool genericPlate(int foodId) {
    return foodId == IndiaSalver::kGenericPlate || foodId == IndiaSalver::kGenericBreadPlate;
}

}  // namespace

IndiaScene* IndiaScene::createWithfile(const std::string& layoutPath) {
    return createLevel<IndiaScene>(layoutPath);
}

Scene* IndiaScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<IndiaScene>(layoutPath);
}

IndiaScene::IndiaScene() {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/12";
    t.machines = {
        mapped<IndiaFryingPan>(
            m_pfryingpan, "IndiaFryingPan_Node", kCurryPan,
            [this] { return IndiaFryingPan::create(m_nshopid, m_nchapterid, kCurryPanId); }),
        mapped<IndiaBakingPan>(
            m_pbakingpan, "IndiaBakingPan_Node", kBakingPan,
            [this] { return IndiaBakingPan::create(m_nshopid, m_nchapterid, kBakingPanId); }),
        mapped<IndiaSalver>(m_pslaver, "IndiaSalver_Node", kPlates,
                            [this] { return IndiaSalver::create(m_nshopid, m_nchapterid, kPlatesId); }),
        mapped<IndiaAccessories>(m_paccessories, "IndiaAccessories_Node", kShelf,
                                 [this] { return IndiaAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<IndiaMilkTea>(
            m_pmilktea, "IndiaMilkTea_Node", kTaps,
            [this] { return IndiaMilkTea::create(m_nshopid, m_nchapterid, IndiaMilkTea::kEquipment); }),
    };
    // Every open tap pours.
    t.selfRunning = {[this] {
        // The taps are not built when the player does not own them, so there may be nothing to
        // start. Otherwise the machine's own list gives the count, and each index in it gets its
        // first pour.
        if (!m_pmilktea) return;
        const size_t taps = m_pmilktea->getOperateAnivec()->size();
        for (size_t tap = 0; tap < taps; ++tap) m_pmilktea->activeMachine(static_cast<int>(tap));
    }};
    // A pan that was not made takes nothing: the food is dropped.
    t.routes = {{kBakingPanId,
                 [this](int food) {
                     if (m_pbakingpan)
                         m_pbakingpan->addMaterial(m_nshopid, food);
                     else
                         dropForMissingPan(food, kBakingPanId);
                 }},
                {kCurryPanId, [this](int food) {
                     if (m_pfryingpan)
                         m_pfryingpan->addMaterial(m_nshopid, food);
                     else
                         dropForMissingPan(food, kCurryPanId);
                 }}};
    // The order matters where touch areas overlap: the baking pan is asked before the taps and the
    // curry pan, then the plates, and the shelf last. The plates have their own handler because
    // what is picked up depends on their list.
    t.touchOrder = {
        [this](const Vec2& point) { return touchMapped(point, kBakingPan, false); },
        [this](const Vec2& point) { return touchMapped(point, kTaps, false); },
        [this](const Vec2& point) { return touchMapped(point, kCurryPan, false); },
        [this](const Vec2& point) { return touchSpecialMachineBegin(point); },
        [this](const Vec2& point) { return touchMapped(point, kShelf, false); },
    };
    // The plates are the one drop target listed here; pans are fed through the routes above
    // instead.
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckIndiaSalver(point, image); }};
    t.lid = {"indoequi4.png", "indoequi3.png"};
    // A thrown-away food costs half its price, rounded down: a cost of 7 gives 3.5 and so 3. A
    // generic plate whose list costs nothing counts as 4 and gives 2, while an ordinary food that
    // costs nothing stays at 0.
    t.penalty = [this](int foodId) {
        DataManager* data = DataManager::shareDataManager();
        long long cost = 0;
        if (genericPlate(foodId)) {
            // The list of the plate the drag came from; none when it came from elsewhere.
            const VariantList none;
            // The drag index is a plate number only when the drag kind is the plates'; for another
            // machine it would select an unrelated list.
            const bool fromPlate = m_ndragtype == kPlates && m_pslaver;
            cost = data->getMaterialCostWithVec(m_nshopid,
                                                fromPlate ? &m_pslaver->getMaterialVec(m_ndragindex) : &none);
            if (cost == 0) cost = kEmptyPlateCost;
        } else {
            cost = data->getMaterialCost(m_nshopid, foodId);
        }
        return truncateToWhole<int>(std::floor(static_cast<double>(cost) * 0.5));
    };
    // A null next step means that the pick alone does not advance the tutorial. Picking 1269 at
    // "Gt12_1_2" leads straight to "Gt12_1_3", the step at which the curry pan shortens its
    // stages, whereas 1272 at "Gt12_1_7" waits for the trash gate below.
    t.pickGate = {{"Gt12_1_2", kAny, 1269, "Gt12_1_3"},    {"Gt12_1_7", kAny, 1272, nullptr},
                  {"Gt12_1_9", kAny, 1269, "Gt12_1_10"},   {"Gt12_1_11", kAny, 1271, nullptr},
                  {"Gt12_1_12", kAny, 1262, nullptr},      {"Gt12_1_13", kAny, 1263, nullptr},
                  {"Gt12_1_15", kAny, 4965, nullptr},      {"Gt12_1_17", kAny, 1261, nullptr},
                  {"Gt12_15_2", kAny, 1277, "Gt12_15_3"},  {"Gt12_15_7", kAny, 1280, nullptr},
                  {"Gt12_15_9", kAny, 1277, "Gt12_15_10"}, {"Gt12_15_11", kAny, 1279, nullptr},
                  {"Gt12_15_12", kAny, 1263, nullptr},     {"Gt12_15_13", kAny, 1264, nullptr},
                  {"Gt12_15_15", kAny, 5007, nullptr}};
    t.trashGate = {{"Gt12_1_7", kAny, 1272, "Gt12_1_8"}, {"Gt12_15_7", kAny, 1280, "Gt12_15_8"}};
    t.refusalEndsDrop = false;
    t.pickLift = false;

    m_platepick.kind = kPlates;
    // This and the other plate callbacks below use the pointer without a test;
    // touchSpecialMachineBegin checks it before it passes m_platepick on.
    m_platepick.contents = [this](int plate) { return m_pslaver->getMaterialVec(plate); };
    // An empty plate (tagged -1) is never picked up; a hidden one may be.
    m_platepick.skip = [](const VariantList& held) {
        // The size is tested first, so front is not read on an empty list. A plate with only the
        // bread base also holds one entry, but that is 1279, so it can be picked up.
        return held.size() == 1 && held.front().asInt() == IndiaSalver::kEmptyPlate;
    };
    m_platepick.shownOnly = false;
    m_platepick.food = [this](int plate) { return m_pslaver->plateId(plate); };
    m_platepick.pictureBase = [this](int plate) { return m_pslaver->genericPlateId(plate); };
    m_platetarget = plateTarget(m_pslaver, kPlates);
}

// Leaves just a warning in the log; the food is not kept for later or sent to another machine.
void IndiaScene::dropForMissingPan(int food, int equipment) const {
    Log::warn("Level", "%s: food %d for equipment %d: its pan was not made, the food is dropped",
              getDescription().c_str(), food, equipment);
}

bool IndiaScene::touchSpecialMachineBegin(const Vec2& point) {
    // The base name has to be written out, since this class's one-argument method of the same name
    // hides the base's two-argument one. Without plates the result is false and the touch is not
    // taken here.
    return m_pslaver && StationScene::touchSpecialMachineBegin(point, m_platepick);
}

bool IndiaScene::touchendcheckIndiaSalver(const Vec2& point, ImageView* image) {
    // The pointer test comes first, so a drop made while there are no plates is refused before the
    // target is consulted.
    return m_pslaver && dropOnList(m_platetarget, point, image);
}
