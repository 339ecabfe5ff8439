/*
 * Fills the station template's tables for the cake shop and leaves the running of the level to the
 * base. The constructor only records how to build, touch and feed the machines; the stored
 * functions use the machine pointers later, when they are called. Picks, batters and drops each
 * have their own table, and the touch and drop methods are thin steps that those tables call in
 * order. The tutorial keys form chains that pass through this scene, the fryer, the oven and the
 * tray.
 */
#include "restaurants/cake/CakeScene.h"

#include "level/DragMaterialType.h"
#include "restaurants/cake/CakeAccessories.h"
#include "restaurants/cake/CakeFryPot.h"
#include "restaurants/cake/CakeKeepHot.h"
#include "restaurants/cake/CakeOven.h"
#include "restaurants/cake/CakeSlaver.h"
#include "restaurants/cake/CakeTeaTable.h"

using namespace engine;

namespace {

// Drag kinds are handled as plain numbers by the base, and a scoped enum would not convert by
// itself.
constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::CakeAccessories);
constexpr int kFryer = kind(DragMaterialType::CakeFryPot);
constexpr int kTray = kind(DragMaterialType::CakeKeepHot);
constexpr int kOven = kind(DragMaterialType::CakeOven);
constexpr int kPlates = kind(DragMaterialType::CakeSlaver);
constexpr int kTeaTable = kind(DragMaterialType::CakeTeaTable);

// The fryer and the oven carry their own number as kEquipment; these three are given to create
// from here.
constexpr int kTeaTableEquipment = 2058;
constexpr int kPlatesEquipment = 2059;
constexpr int kTrayEquipment = 2060;

constexpr int kAny = GuideGate::kAny;

}  // namespace

CakeScene* CakeScene::createWithfile(const std::string& layoutPath) {
    return createLevel<CakeScene>(layoutPath);
}

Scene* CakeScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<CakeScene>(layoutPath);
}

CakeScene::CakeScene() {
    // A reference, so that each assignment below lands in the base's tables and not in a copy.
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/8";
    // The machine pointers are still null while this runs. Each function reads the shop and
    // chapter ids when it is called, not now, so the ids need not be set yet.
    t.machines = {
        mapped<CakeAccessories>(m_paccessories, "CakeAccessories_Node", kShelf,
                                [this] { return CakeAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<CakeFryPot>(
            m_pfrypot, "CakeFryPot_Node", kFryer,
            [this] { return CakeFryPot::create(m_nshopid, m_nchapterid, CakeFryPot::kEquipment); }),
        mapped<CakeKeepHot>(m_pkeephot, "CakeKeepHot_Node", kTray,
                            [this] { return CakeKeepHot::create(m_nshopid, m_nchapterid, kTrayEquipment); }),
        mapped<CakeOven>(m_poven, "CakeOven_Node", kOven,
                         [this] { return CakeOven::create(m_nshopid, m_nchapterid, CakeOven::kEquipment); }),
        mapped<CakeSlaver>(m_pslaver, "CakeSlaver_Node", kPlates,
                           [this] { return CakeSlaver::create(m_nshopid, m_nchapterid, kPlatesEquipment); }),
        mapped<CakeTeaTable>(
            m_pteatable, "CakeTeaTable_Node", kTeaTable,
            [this] { return CakeTeaTable::create(m_nshopid, m_nchapterid, kTeaTableEquipment); }),
    };
    // The check lets a level without a tea maker start all the same.
    t.selfRunning = {[this] {
        if (m_pteatable) m_pteatable->actionMachine();
    }};
    // The fryer's and the oven's only way in: a tapped batter, or a stage handed on, whose station is theirs.
    t.routes = {{CakeFryPot::kEquipment,
                 [this](int food) {
                     // Takes no slot, unlike the tray's call below, as a tapped food has no drop
                     // point; without a fryer the tap adds nothing.
                     if (m_pfrypot) m_pfrypot->addMaterial(m_nshopid, food);
                 }},
                {CakeOven::kEquipment, [this](int food) {
                     if (m_poven) m_poven->addMaterial(m_nshopid, food);
                 }}};
    // The order is the priority: where two machines overlap, the earlier one gets the touch first
    // and the later ones see it only if it was not used.
    t.touchOrder = {
        [this](const Vec2& point) { return touchCakeAccessories(point); },
        [this](const Vec2& point) { return touchCakeFryPot(point); },
        [this](const Vec2& point) { return touchCakeKeepHot(point); },
        [this](const Vec2& point) { return touchCakeOven(point); },
        [this](const Vec2& point) { return touchCakeSlaver(point); },
        [this](const Vec2& point) { return touchCakeTeaTable(point); },
    };
    m_platetarget = plateTarget(m_pslaver, kPlates);
    m_platetarget.refusesOwnDrags = true;
    m_traytarget.kind = kTray;
    // Uses the tray without a null check, so it may run only behind the check in
    // touchendcheckCakeKeepHot.
    m_traytarget.add = [this](int foodId, int slot) {
        return m_pkeephot->addMaterial(m_nshopid, foodId, slot);
    };
    m_traytarget.refusesOwnDrags = true;
    // Plates come before the tray, so a food that both could take at one point ends on a plate.
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckCakeSlaver(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckCakeKeepHot(point, image); }};
    t.lid = {"cake80.png", "cake79.png"};
    // A row reads step, place, food, next step. Food 1178 picked at "Gt8_1_2" leads to "Gt8_1_3",
    // the oven's quick step. A row with nullptr names no next step, since something later moves
    // the tutorial on: at "Gt8_10_5" that is the tray receiving food 1180.
    t.pickGate = {{"Gt8_1_2", kAny, 1178, "Gt8_1_3"},    {"Gt8_1_7", kAny, 1181, nullptr},
                  {"Gt8_1_9", kAny, 1178, "Gt8_1_10"},   {"Gt8_1_11", kAny, 1180, nullptr},
                  {"Gt8_1_12", kAny, 1168, nullptr},     {"Gt8_1_13", kAny, 1173, nullptr},
                  {"Gt8_1_15", kAny, 4593, nullptr},     {"Gt8_5_3", kAny, 1166, nullptr},
                  {"Gt8_10_3", kAny, 1178, "Gt8_10_4"},  {"Gt8_10_5", kAny, 1180, nullptr},
                  {"Gt8_20_2", kAny, 1182, "Gt8_20_3"},  {"Gt8_20_7", kAny, 1185, nullptr},
                  {"Gt8_20_9", kAny, 1182, "Gt8_20_10"}, {"Gt8_20_11", kAny, 1184, nullptr},
                  {"Gt8_20_12", kAny, 1172, nullptr},    {"Gt8_20_14", kAny, 4626, nullptr}};
    // Completes two of the picks above that name no next step: food 1181 picked at "Gt8_1_7" leads
    // to "Gt8_1_8" only when it reaches the trash.
    t.trashGate = {{"Gt8_1_7", kAny, 1181, "Gt8_1_8"}, {"Gt8_20_7", kAny, 1185, "Gt8_20_8"}};
    // A target that refuses the food does not end the drop, so those after it can still be asked.
    t.refusalEndsDrop = false;
    t.pickLift = false;
}

bool CakeScene::touchCakeAccessories(const Vec2& point) {
    // False centres the picture on the finger; the other machines pass true and keep the offset at
    // which it was grabbed.
    return touchMapped(point, kShelf, false);
}

bool CakeScene::touchCakeFryPot(const Vec2& point) {
    return touchMapped(point, kFryer, true);
}

bool CakeScene::touchCakeKeepHot(const Vec2& point) {
    return touchMapped(point, kTray, true);
}

bool CakeScene::touchCakeOven(const Vec2& point) {
    return touchMapped(point, kOven, true);
}

bool CakeScene::touchCakeSlaver(const Vec2& point) {
    return touchMapped(point, kPlates, true);
}

bool CakeScene::touchCakeTeaTable(const Vec2& point) {
    return touchMapped(point, kTeaTable, true);
}

bool CakeScene::touchendcheckCakeSlaver(const Vec2& point, ImageView* image) {
    // The pointer check comes first, so a level without plates passes the drop on to the next
    // target.
    return m_pslaver && dropOnList(m_platetarget, point, image);
}

bool CakeScene::touchendcheckCakeKeepHot(const Vec2& point, ImageView* image) {
    // The check also protects the target's add function, which dereferences the tray.
    return m_pkeephot && dropOnList(m_traytarget, point, image);
}
