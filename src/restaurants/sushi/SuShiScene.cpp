/*
 * Sets up the sushi level by filling the station template's tables in the constructor, mostly with
 * lambdas that reach the machines through this scene's member pointers. A touch passes from the
 * touch order to a handler, which gives its pick row to the template's pickAt. A released picture
 * is offered to the making stations first and then to the keep-warm slots, and its tag tells which
 * food it is. The picked item's kind is the key under which the removal and give-back tables find
 * the machine it came from. The drop checks act only while the level is playing, and the recipe
 * book has its own condition on the tutorial.
 */
#include "restaurants/sushi/SuShiScene.h"

#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "level/DragMaterialType.h"
#include "restaurants/sushi/AlcoholMachine.h"
#include "restaurants/sushi/AlcoholTray.h"
#include "restaurants/sushi/Dessert.h"
#include "restaurants/sushi/SuShiAccessories.h"
#include "restaurants/sushi/SuShiKeepHot.h"
#include "restaurants/sushi/SuShiSlaver.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// These ids go to the machines' create calls; kWarmerEquipment is also the key of the route table,
// so the route and the warmer must keep using the same one.
constexpr int kKeepHotEquipment = 2026;
constexpr int kStationsEquipment = 2027;
constexpr int kWarmerEquipment = 2028;
constexpr int kDessertEquipment = 2029;

// The tables and m_ndragtype work with plain ints, so the enum is converted once here and the
// names below serve as keys and in comparisons.
constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::SuShiAccessories);
constexpr int kTray = kind(DragMaterialType::SuShiKeepHot);
constexpr int kWarmer = kind(DragMaterialType::AlcoholMachine);
constexpr int kBottles = kind(DragMaterialType::AlcoholTray);
constexpr int kDessert = kind(DragMaterialType::Dessert);
constexpr int kStations = kind(DragMaterialType::SuShiSlaver);

constexpr int kAny = GuideGate::kAny;

// The tutorial's step at which the recipe book is opened.
constexpr const char* kRecipesStep = "Gt4_1_10";
// What the failed dish costs in the trash when its row names no price.
constexpr int kFailedDishPrice = 10;

// A null zone counts as a miss. The test uses the zone's world bounding box, so the point must be
// in world space too.
bool contains(const Node* zone, const Vec2& point) {
    return zone && CommonMethod::getWorldBoundingBox(zone).containsPoint(point);
}

}  // namespace

SuShiScene* SuShiScene::createWithfile(const std::string& layoutPath) {
    return createLevel<SuShiScene>(layoutPath);
}

Scene* SuShiScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<SuShiScene>(layoutPath);
}

SuShiScene::SuShiScene() {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/4";
    // Each entry ties a member pointer to a layout node and a factory. The shop and chapter ids
    // are read when the factory runs, not while this constructor runs, so they may be set in
    // between.
    t.machines = {
        machine<SuShiAccessories>(m_psushiaccessories, "SuShiAccessories_Node", nullptr, 0,
                                  [this] { return SuShiAccessories::create(m_nshopid, m_nchapterid); }),
        machine<SuShiKeepHot>(
            m_psushikeephot, "SuShiKeepHot_Node", nullptr, 0,
            [this] { return SuShiKeepHot::create(m_nshopid, m_nchapterid, kKeepHotEquipment); }),
        machine<AlcoholMachine>(
            m_palcoholmachine, "AlcoholMachine_Node", nullptr, 0,
            [this] { return AlcoholMachine::create(m_nshopid, m_nchapterid, kWarmerEquipment); }),
        machine<AlcoholTray>(m_palcoholtray, "AlcoholTray_Node", nullptr, 0,
                             [this] { return AlcoholTray::create(m_nshopid, m_nchapterid); }),
        machine<Dessert>(m_pdessert, "Dessert_Node", nullptr, 0,
                         [this] { return Dessert::create(m_nshopid, m_nchapterid, kDessertEquipment); }),
        machine<SuShiSlaver>(
            m_psushislaver, "SuShiSlaver_Node", nullptr, 0,
            [this] { return SuShiSlaver::create(m_nshopid, m_nchapterid, kStationsEquipment); }),
    };
    // Food routed to the warmer's equipment id is added to the warmer. Without a warmer the call
    // does nothing.
    t.routes = {{kWarmerEquipment, [this](int food) {
                     if (m_palcoholmachine) m_palcoholmachine->addMaterial(m_nshopid, food);
                 }}};

    // Every handler gates its foods, picks only a tagged item and posts a tapped food's own id.
    PickRow gated;
    gated.gate = true;

    // The prototype is copied by value, so each row starts with its gate on and the settings that
    // follow touch that row alone.
    m_shelfrow = gated;
    // The pictures and zones are fetched anew whenever the offer is asked for, so they follow the
    // machine's present state. A missing machine gives an empty offer, and dragStart relies on
    // that: it uses the pointer unchecked and must only be called for an item that was offered.
    m_shelfrow.offer = [this]() -> Offer {
        if (!m_psushiaccessories) return {};
        return {m_psushiaccessories->getOperateImgVec(), m_psushiaccessories->getCollisionVec()};
    };
    m_shelfrow.form = PickForm::Shelf;
    m_shelfrow.dragStart = [this](int item) { m_psushiaccessories->touchMaterial(item); };
    m_shelfrow.reference = PickReference::None;
    m_shelfrow.kind = kShelf;

    m_trayrow = gated;
    m_trayrow.offer = [this]() -> Offer {
        if (!m_psushikeephot) return {};
        return {m_psushikeephot->getOperateImgVec(), m_psushikeephot->getCollisionVec()};
    };
    m_trayrow.dragStart = [this](int slot) { m_psushikeephot->touchMaterial(slot); };
    m_trayrow.kind = kTray;

    m_bottlesrow = gated;
    m_bottlesrow.offer = [this]() -> Offer {
        if (!m_palcoholtray) return {};
        // The tray has a single picture and a single zone, each wrapped into a list of one. That
        // is why the bottle handlers ignore the index they are given.
        return {one(m_palcoholtray->getOperateImg()), one(m_palcoholtray->getCollision())};
    };
    // The tray clicks at every touch it takes, a tap as well as a drag.
    m_bottlesrow.dragStart = [this](int) { m_palcoholtray->touchMaterial(); };
    m_bottlesrow.toldAtTap = true;
    m_bottlesrow.kind = kBottles;

    m_warmerrow = gated;
    m_warmerrow.offer = [this]() -> Offer {
        if (!m_palcoholmachine) return {};
        return {nodes(m_palcoholmachine->getOperateMaterialVec()), m_palcoholmachine->getCollisionVec()};
    };
    m_warmerrow.dragStart = [this](int slot) { m_palcoholmachine->touchMaterial(slot); };
    m_warmerrow.kind = kWarmer;

    m_dessertrow = gated;
    m_dessertrow.offer = [this]() -> Offer {
        if (!m_pdessert) return {};
        // The list of boxes stays empty on purpose, because the shared panel below stands in for
        // one box per dessert.
        Offer offer{m_pdessert->getOperateImgVec(), {}};
        // One panel over the shelf: a touch on it takes the first dessert left.
        offer.sharedBox = m_pdessert->getCollisionPanel();
        return offer;
    };
    m_dessertrow.form = PickForm::Shelf;
    m_dessertrow.dragStart = [this](int dessert) { m_pdessert->touchMaterial(dessert); };
    m_dessertrow.kind = kDessert;

    m_stationsrow = gated;
    m_stationsrow.offer = [this]() -> Offer {
        if (!m_psushislaver) return {};
        return {nodes(m_psushislaver->getOperateSuShiSlaver()), nodes(m_psushislaver->getCollisionVec())};
    };
    m_stationsrow.dragStart = [this](int station) { m_psushislaver->dragfromMachine(station); };
    m_stationsrow.kind = kStations;

    // The sequence decides which machine is asked first about a touch; a handler returns true when
    // it has used it.
    t.touchOrder = {
        [this](const Vec2& point) { return touchSuShiAccessories(point); },
        [this](const Vec2& point) { return touchSuShiKeepHot(point); },
        [this](const Vec2& point) { return touchAlcoholTray(point); },
        [this](const Vec2& point) { return touchAlcoholMachine(point); },
        [this](const Vec2& point) { return touchDessert(point); },
        [this](const Vec2& point) { return touchSuShiSlaver(point); },
    };
    // Both checks get the release point and the dragged picture. A food that no station takes can
    // still land on the keep-warm tray.
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckSuShiSlaver(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckSuShiKeepHot(point, image); }};

    // The shelf and the bottle tray never run out: they are told nothing, and a food of theirs that nothing
    // takes simply goes.
    t.removal = {
        {kTray, [this](int slot) { m_psushikeephot->removeMaterial(slot); }},
        {kWarmer, [this](int slot) { m_palcoholmachine->removeMaterial(slot); }},
        {kDessert, [this](int dessert) { m_pdessert->removeMaterial(dessert); }},
        {kStations, [this](int station) { m_psushislaver->removeSuShiSlaver(station); }},
    };
    // Each entry sends the dragged picture back to its machine and returns true, or returns false
    // when that machine does not exist, so the caller knows the picture is still its own to deal
    // with. The shelf has no entry, because its foods simply go.
    t.giveBack = {
        {kTray,
         [this](ImageView* dragged, int slot) {
             if (!m_psushikeephot) return false;
             m_psushikeephot->fallingToMachine(dragged, slot);
             return true;
         }},
        {kWarmer,
         [this](ImageView* dragged, int slot) {
             if (!m_palcoholmachine) return false;
             m_palcoholmachine->MaterialfallingToHolder(dragged, slot);
             return true;
         }},
        {kBottles,
         [this](ImageView* dragged, int) {
             if (!m_palcoholtray) return false;
             m_palcoholtray->fallingToAlcoholTray(dragged);
             return true;
         }},
        {kDessert,
         [this](ImageView* dragged, int dessert) {
             if (!m_pdessert) return false;
             m_pdessert->fallingToMachine(dragged, dessert);
             return true;
         }},
        {kStations,
         [this](ImageView* dragged, int station) {
             if (!m_psushislaver) return false;
             m_psushislaver->fallingToSuShiSlaver(dragged, station);
             return true;
         }},
    };
    t.goneWhenNotTaken = {kShelf, kBottles};
    t.lid = {"ssf57.png", "ssf58.png", true};
    t.penalty = [this](int food) { return penaltyOf(food); };
    // A row holds the tutorial step, the item index, the food allowed and the step to post. At
    // "Gt4_1_2" only food 1072 may be picked, and the null leaves the step as it is: the laying
    // gate in SuShiSlaver.cpp names the step that follows. The "Gt4_3_2" row names its follower
    // itself, "Gt4_3_3".
    t.pickGate = {{"Gt4_1_2", kAny, 1072, nullptr},    {"Gt4_1_3", kAny, 1077, nullptr},
                  {"Gt4_1_4", kAny, 1071, nullptr},    {"Gt4_1_8", kAny, kFailedDish, nullptr},
                  {"Gt4_1_13", kAny, 1072, nullptr},   {"Gt4_1_14", kAny, 1071, nullptr},
                  {"Gt4_1_17_1", kAny, 4416, nullptr}, {"Gt4_3_2", kAny, 1080, "Gt4_3_3"},
                  {"Gt4_3_4", kAny, 1082, nullptr},    {"Gt4_5_3", kAny, 1079, nullptr},
                  {"Gt4_8_2", kAny, 1072, nullptr},    {"Gt4_8_3", kAny, 1071, nullptr},
                  {"Gt4_8_7", kAny, 4416, nullptr}};
    // While the tutorial stands elsewhere, nothing can be picked.
    t.unlistedPicks = false;
    // Here the act of throwing away moves the tutorial on: the failed dish in the trash at
    // "Gt4_1_8" leads to "Gt4_1_9".
    t.trashGate = {{"Gt4_1_8", kAny, kFailedDish, "Gt4_1_9"}};
    // Each machine is checked for null on its own, so a missing one does not keep the others from
    // pausing. A machine added to this list needs its partner in the resume list below, or it
    // would stay paused.
    t.pause = {[this] {
                   if (m_psushislaver) m_psushislaver->pauseMachine();
               },
               [this] {
                   if (m_psushikeephot) m_psushikeephot->pauseMachine();
               },
               [this] {
                   if (m_psushiaccessories) m_psushiaccessories->pauseMachine();
               },
               [this] {
                   if (m_pdessert) m_pdessert->pauseMachine();
               },
               [this] {
                   if (m_palcoholtray) m_palcoholtray->pauseMachine();
               },
               [this] {
                   if (m_palcoholmachine) m_palcoholmachine->pauseAlcoholMachine();
               }};
    t.resume = {[this] {
                    if (m_psushislaver) m_psushislaver->resumeMachine();
                },
                [this] {
                    if (m_psushikeephot) m_psushikeephot->resumeMachine();
                },
                [this] {
                    if (m_psushiaccessories) m_psushiaccessories->resumeMachine();
                },
                [this] {
                    if (m_pdessert) m_pdessert->resumeMachine();
                },
                [this] {
                    if (m_palcoholtray) m_palcoholtray->resumeMachine();
                },
                [this] {
                    if (m_palcoholmachine) m_palcoholmachine->resumeAlcoholMachine();
                }};
}

// The template's set-up comes first, and the operation panel is searched only after it. A layout
// without the button is logged and the level goes on without a recipe book.
void SuShiScene::setUpApparatus() {
    StationScene::setUpApparatus();
    m_pmenubutton = UiManager::GetChildByName(m_poperationpanel, "MenuClicked_Panel");
    // Casting a null pointer gives null again, so the single check below covers both a missing
    // node and one that is not a widget.
    auto* button = dynamic_cast<Widget*>(m_pmenubutton);
    if (!button) {
        Log::error("Assets", "%s: the layout has no MenuClicked_Panel; the recipe book cannot be opened",
                   kClassName);
        return;
    }
    // Whatever the level's state: the views above the level keep the click from it.
    button->addClickEventListener([this](Ref*) { openRecipes(); });
}

// A pending tutorial closes the book except at its own step; once the guide status is false the
// step no longer matters.
bool SuShiScene::touchFoodMenu() {
    GlobalData* store = GlobalData::shareGlobalData();
    return !store->GetGuideStatus(m_nshopid, m_nchapterid) || store->isGuideEvent(kRecipesStep);
}

// The condition is tested before the sound, so a refused click stays silent and leaves the game
// state alone.
void SuShiScene::openRecipes() {
    if (!touchFoodMenu()) return;
    AudioManager::shareManager()->PlayVoiceEffect("voice/Turn_Book", false);
    ChangeGameState(kGameStateCookBook);
}

// This handler and the five after it differ only in the row they pass. To change what a machine
// offers or how its items are picked, change its row in the constructor.
bool SuShiScene::touchSuShiAccessories(const Vec2& point) {
    return pickAt(m_shelfrow, point);
}

bool SuShiScene::touchSuShiKeepHot(const Vec2& point) {
    return pickAt(m_trayrow, point);
}

bool SuShiScene::touchAlcoholTray(const Vec2& point) {
    return pickAt(m_bottlesrow, point);
}

bool SuShiScene::touchAlcoholMachine(const Vec2& point) {
    return pickAt(m_warmerrow, point);
}

bool SuShiScene::touchDessert(const Vec2& point) {
    return pickAt(m_dessertrow, point);
}

bool SuShiScene::touchSuShiSlaver(const Vec2& point) {
    return pickAt(m_stationsrow, point);
}

// Looks for the first station that can use the food and lies under the point, and that station's
// answer is final. Dropping food 1077 where 1077 already lies fails isUsefullMaterial, so the loop
// moves on and the result is false if no other station fits.
bool SuShiScene::touchendcheckSuShiSlaver(const Vec2& point, ImageView* image) {
    if (!playing() || !m_psushislaver || !image) return false;
    const int foodId = image->getTag();
    const auto& stations = m_psushislaver->getCollisionVec();
    for (size_t i = 0; i < stations.size(); ++i) {
        const int station = static_cast<int>(i);
        if (!m_psushislaver->isUsefullMaterial(foodId, station) || !contains(stations[i], point)) continue;
        // The ingredients come from the shelf, which is told nothing.
        return m_psushislaver->addMaterial(foodId, station);
    }
    return false;
}

// The first slot under the point decides: when it refuses the food, no further slot is tried, even
// if its box overlaps.
bool SuShiScene::touchendcheckSuShiKeepHot(const Vec2& point, ImageView* image) {
    if (!playing() || !m_psushikeephot || !image) return false;
    // A food lifted from the tray goes back to its own slot, never onto another.
    if (m_ndragtype == kTray) return false;
    const auto& slots = m_psushikeephot->getCollisionVec();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!contains(slots[i], point)) continue;
        const bool taken = m_psushikeephot->addMaterial(m_nshopid, image->getTag(), static_cast<int>(i));
        // The source is cleared only after the slot has accepted the food. Doing it earlier would
        // lose the food whenever the slot refuses.
        if (taken) touchimgremove();
        return taken;
    }
    return false;
}

// Each gap in the data ends at the same fallback: no row, no "lv", an empty list, or an "sp" that
// is absent or 0. Only the first level entry counts, so a list with "sp" 25 and then 40 gives 25.
int SuShiScene::penaltyOf(int foodId) {
    if (foodId != kFailedDish) return BaseGameScene::trashPenalty(foodId);
    const VariantMap* food = DataManager::shareDataManager()->getFoodData(m_nshopid, foodId);
    if (!food || !food->contains("lv")) return kFailedDishPrice;
    const VariantList& levels = food->at("lv").asList();
    if (levels.empty()) return kFailedDishPrice;
    const VariantMap& first = levels.front().asMap();
    // An absent price is read as 0 so that it meets the same fallback as a stored 0 on the next
    // line.
    const int price = first.contains("sp") ? first.at("sp").asInt() : 0;
    return price == 0 ? kFailedDishPrice : price;
}
