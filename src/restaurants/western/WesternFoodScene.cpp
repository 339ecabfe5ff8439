/*
 * Wires the western restaurant into the shared level scene. The constructor fills tables with
 * functions that make the machines, route finished food, read touches, empty slots, return dropped
 * food and pause or resume. A touch goes through a handler to a pick row, which names the nodes
 * that can be dragged; the drag's kind and slot then lead to the matching entry for removing the
 * food or flying it back. Machine pointers can be null, so most entries test them first. The salad
 * machine is the exception among the handlers: it is tapped, not dragged from.
 */
#include "restaurants/western/WesternFoodScene.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/DragMaterialType.h"
#include "restaurants/western/ChickenOrigin.h"
#include "restaurants/western/ChickenOven.h"
#include "restaurants/western/RedWineMachine.h"
#include "restaurants/western/SaladMachine.h"
#include "restaurants/western/SaladSlaver.h"
#include "restaurants/western/WestAccessories.h"
#include "restaurants/western/WestFryingPan.h"
#include "restaurants/western/WesternSlaver.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr int kWineEquipment = 2017;
constexpr int kSaladMachineEquipment = 2018;
constexpr int kBowlsEquipment = 2022;
constexpr int kPlatesEquipment = 2019;
constexpr int kPanEquipment = 2020;
constexpr int kOvenEquipment = 2021;

// Pick rows and tables are keyed by plain integers, so the drag types are converted once, here.
constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::WestAccessories);
constexpr int kChicken = kind(DragMaterialType::ChickenOrigin);
constexpr int kOven = kind(DragMaterialType::ChickenOven);
constexpr int kPlates = kind(DragMaterialType::WesternSlaver);
constexpr int kWine = kind(DragMaterialType::RedWineMachine);
constexpr int kBowls = kind(DragMaterialType::SaladSlaver);
constexpr int kPan = kind(DragMaterialType::WestFryingPan);

constexpr int kAny = GuideGate::kAny;

// The tutorial's step at which the salad machine is tapped.
constexpr const char* kSaladStep = "Gt3_8_2";

}  // namespace

WesternFoodScene* WesternFoodScene::createWithfile(const std::string& layoutPath) {
    return createLevel<WesternFoodScene>(layoutPath);
}

Scene* WesternFoodScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<WesternFoodScene>(layoutPath);
}

// Nothing is built in the constructor. The functions stored here capture the scene and read the
// shop and chapter numbers only when they are called, so those may be set later.
WesternFoodScene::WesternFoodScene() {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/3";
    // The bowls, the ingredient shelf and the chicken pass 0 where the other machines pass their
    // equipment number; the bowls' own function still builds them with 2022.
    t.machines = {
        machine<RedWineMachine>(m_predwinemachine, "RedWineMachine_Node", nullptr, kWineEquipment,
                                [this] { return RedWineMachine::create(m_nshopid, kWineEquipment); }),
        machine<SaladMachine>(m_psaladmachine, "SaladMachine_Node", "OperateBg_Panel", kSaladMachineEquipment,
                              [this] { return SaladMachine::create(m_nshopid, kSaladMachineEquipment); }),
        machine<SaladSlaver>(
            m_psaladslaver, "SaladSlaver_Node", nullptr, 0,
            [this] { return SaladSlaver::create(m_nshopid, m_nchapterid, kBowlsEquipment); }),
        machine<WesternSlaver>(
            m_pwesternslaver, "WesternSlaver_Node", nullptr, kPlatesEquipment,
            [this] { return WesternSlaver::create(m_nshopid, m_nchapterid, kPlatesEquipment); }),
        machine<WestFryingPan>(
            m_pwestfryingpan, "WestFryingPan_Node", nullptr, kPanEquipment,
            [this] { return WestFryingPan::create(m_nshopid, m_nchapterid, kPanEquipment); }),
        machine<ChickenOven>(m_pchickenoven, "ChickenOven_Node", nullptr, kOvenEquipment,
                             [this] { return ChickenOven::create(m_nshopid, m_nchapterid, kOvenEquipment); }),
        machine<WestAccessories>(m_pwestaccessories, "Accessories_Node", "OperateBg_Panel", 0,
                                 [this] { return WestAccessories::create(m_nshopid, m_nchapterid); }),
        machine<ChickenOrigin>(m_pchickenorigin, "ChickenOrigin_Node", "OperateBg_Panel", 0,
                               [this] { return ChickenOrigin::create(m_nshopid, m_nchapterid); }),
    };
    // Keyed by the equipment that receives the food: what is sent to 2022 goes to the bowls. Food
    // for a machine that was not built is dropped without effect.
    t.routes = {
        {kPanEquipment,
         [this](int food) {
             if (m_pwestfryingpan) m_pwestfryingpan->addSlicedMeat(m_nshopid, food);
         }},
        {kOvenEquipment,
         [this](int food) {
             if (m_pchickenoven) m_pchickenoven->addChicken(m_nshopid, food);
         }},
        {kBowlsEquipment,
         [this](int food) {
             if (m_psaladslaver) m_psaladslaver->addSalad(m_nshopid, food);
         }},
    };
    // The wine machine is started from here and not by a tap; its touch handler only picks up the
    // full glass.
    t.selfRunning = {[this] {
        if (m_predwinemachine) m_predwinemachine->activeMachine();
    }};

    // The nodes are asked for anew at each call, since the machine may not exist yet or at all; an
    // empty offer leaves nothing to touch. Pictures and hit panels are paired by index.
    m_shelfrow.offer = [this]() -> Offer {
        if (!m_pwestaccessories) return {};
        return {m_pwestaccessories->getOperateImgVec(), m_pwestaccessories->getCollisionVec()};
    };
    m_shelfrow.test = ItemTest::Shown;
    m_shelfrow.gate = true;
    m_shelfrow.form = PickForm::Shelf;
    m_shelfrow.reference = PickReference::None;
    m_shelfrow.kind = kShelf;

    // Copies the finished shelf row, so test, gate, form and reference carry over and only the
    // offer and the kind are replaced. Settings added to the shelf row below this line would not
    // reach the chicken.
    m_chickenrow = m_shelfrow;
    m_chickenrow.offer = [this]() -> Offer {
        if (!m_pchickenorigin) return {};
        return {one(m_pchickenorigin->getOperateImg()), one(m_pchickenorigin->getCollision())};
    };
    m_chickenrow.kind = kChicken;

    // The machines' form: the food lifts off its place, standing on its bottom middle.
    PickRow machineForm;
    // The machine rows below start as copies of this one, so a change here reaches wine, bowls,
    // plates, pan and oven alike.
    machineForm.anchorBottom = true;
    machineForm.tap = TapNumber::NextStage;

    m_winerow = machineForm;
    m_winerow.offer = [this]() -> Offer {
        if (!m_predwinemachine) return {};
        return {one(m_predwinemachine->getOperateRedWine()), one(m_predwinemachine->getCollisionPanel())};
    };
    m_winerow.gate = true;
    // Takes no null test because a missing machine makes the offer above empty, so no drag can
    // begin from this row. The other rows' drag starts rely on the same rule.
    m_winerow.dragStart = [this](int) { m_predwinemachine->touchMaterial(); };
    m_winerow.kind = kWine;

    m_bowlsrow = machineForm;
    m_bowlsrow.offer = [this]() -> Offer {
        if (!m_psaladslaver) return {};
        return {m_psaladslaver->getOperateVec(), m_psaladslaver->getCollisionVec()};
    };
    m_bowlsrow.dragStart = [this](int bowl) { m_psaladslaver->touchSalad(bowl); };
    m_bowlsrow.kind = kBowls;

    m_platesrow = machineForm;
    m_platesrow.offer = [this]() -> Offer {
        if (!m_pwesternslaver) return {};
        // The plates keep typed pictures and panels, so both lists are turned into plain node
        // lists; the bowls above already hold nodes.
        return {nodes(m_pwesternslaver->getOperateImgVec()), nodes(m_pwesternslaver->getCollisionVec())};
    };
    m_platesrow.dragStart = [this](int plate) { m_pwesternslaver->touchSlaver(plate); };
    m_platesrow.kind = kPlates;

    m_panrow = machineForm;
    m_panrow.offer = [this]() -> Offer {
        if (!m_pwestfryingpan) return {};
        return {nodes(m_pwestfryingpan->getOperateImgVec()), nodes(m_pwestfryingpan->getOperColVec())};
    };
    m_panrow.dragStart = [this](int item) { m_pwestfryingpan->dragfromFrypan(item); };
    m_panrow.kind = kPan;

    m_ovenrow = machineForm;
    m_ovenrow.offer = [this]() -> Offer {
        if (!m_pchickenoven) return {};
        // Only the pictures need converting here, as the oven's hit areas are stored as plain
        // nodes.
        return {nodes(m_pchickenoven->getOperateChickenVec()), m_pchickenoven->getCollisionVec()};
    };
    m_ovenrow.dragStart = [this](int slot) { m_pchickenoven->touchChicken(slot); };
    // Overrides the copied NextStage: for the oven the tap goes by the id of the food touched.
    m_ovenrow.tap = TapNumber::TappedId;
    m_ovenrow.kind = kOven;

    // Lists the handlers in the order in which touches are offered, the two supplies ahead of the
    // machines. Each returns whether it took the touch.
    t.touchOrder = {
        [this](const Vec2& point) { return touchWestAccessories(point); },
        [this](const Vec2& point) { return touchChickenOrigin(point); },
        [this](const Vec2& point) { return touchRedWineMachine(point); },
        [this](const Vec2& point) { return touchSaladMachine(point); },
        [this](const Vec2& point) { return touchSaladSalver(point); },
        [this](const Vec2& point) { return touchWesternSlaver(point); },
        [this](const Vec2& point) { return touchWestFryingPan(point); },
        [this](const Vec2& point) { return touchChickenOven(point); },
    };
    // The plates are the one drop target registered in this table.
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckWesternSlaver(point, image); }};

    // Empties the place a dragged food came from, by drag kind. Shelf ingredients and raw chicken
    // have no entry, as a supply has no slot to empty.
    t.removal = {
        {kOven, [this](int slot) { m_pchickenoven->removeChicken(slot); }},
        {kPlates, [this](int plate) { m_pwesternslaver->removeWesternSlaver(plate); }},
        {kWine, [this](int) { m_predwinemachine->removeRedWine(); }},
        {kBowls, [this](int bowl) { m_psaladslaver->removeSalad(bowl); }},
        {kPan, [this](int item) { m_pwestfryingpan->removeSlicedMeat(item); }},
    };
    // Sends a dropped food back to where it was lifted. True means the machine has taken over the
    // flight of the dragged picture; false means there is no machine to fly to.
    t.giveBack = {
        {kChicken,
         [this](ImageView* dragged, int) {
             if (!m_pchickenorigin) return false;
             m_pchickenorigin->fallingToChickenOrigin(dragged);
             return true;
         }},
        {kOven,
         [this](ImageView* dragged, int slot) {
             if (!m_pchickenoven) return false;
             m_pchickenoven->ChickenfallingToHolder(dragged, slot);
             return true;
         }},
        {kPlates,
         [this](ImageView* dragged, int plate) {
             if (!m_pwesternslaver) return false;
             m_pwesternslaver->fallingToPlate(dragged, plate);
             return true;
         }},
        {kWine,
         [this](ImageView* dragged, int) {
             if (!m_predwinemachine) return false;
             m_predwinemachine->fallingToRedWineMachine(dragged);
             return true;
         }},
        {kBowls,
         [this](ImageView* dragged, int bowl) {
             if (!m_psaladslaver) return false;
             m_psaladslaver->SaladfallingToHolder(dragged, bowl);
             return true;
         }},
        {kPan,
         [this](ImageView* dragged, int item) {
             if (!m_pwestfryingpan) return false;
             m_pwestfryingpan->fallingToFrypan(dragged, item);
             return true;
         }},
    };
    // Shelf ingredients have no entry in giveBack and are listed here instead, while raw chicken,
    // the other supply, does fly back.
    t.goneWhenNotTaken = {kShelf};
    t.lid = {"wf124.png", "wf123.png", true};
    // The bin depends on the plates having been built.
    t.trashOpen = [this] { return m_pwesternslaver != nullptr; };
    // Each row ties a tutorial step to the food that may be picked and, in the last column, the
    // step that follows. At Gt3_1_2 food 1054 leads to Gt3_1_3, a key the steak pan's rules also
    // use; nullptr means the pick itself moves nothing on.
    t.pickGate = {{"Gt3_1_2", kAny, 1054, "Gt3_1_3"},   {"Gt3_1_9", kAny, 1054, "Gt3_1_10"},
                  {"Gt3_1_7", kAny, 1060, nullptr},     {"Gt3_1_12", kAny, 1050, nullptr},
                  {"Gt3_1_13", kAny, 1052, nullptr},    {"Gt3_1_17", kAny, 1057, nullptr},
                  {"Gt3_27_2", kAny, 1056, "Gt3_27_3"}, {"Gt3_27_6", kAny, 1050, nullptr},
                  {"Gt3_27_7", kAny, 1052, nullptr}};
    // Food 1060 at Gt3_1_7 is in both gates: picking it up leaves the step as it is, and throwing
    // it away leads to Gt3_1_8.
    t.trashGate = {{"Gt3_1_7", kAny, 1060, "Gt3_1_8"}};
    // Holds the four machines that run on time: wine, salad, pan and oven. The resume list mirrors
    // it, so a machine added to one belongs in the other too, or it would stay stopped.
    t.pause = {[this] {
                   if (m_predwinemachine) m_predwinemachine->pauseRedWineMachine();
               },
               [this] {
                   if (m_psaladmachine) m_psaladmachine->pauseMachine();
               },
               [this] {
                   if (m_pwestfryingpan) m_pwestfryingpan->pauseWestFryingPan();
               },
               [this] {
                   if (m_pchickenoven) m_pchickenoven->pauseChickenOven();
               }};
    t.resume = {[this] {
                    if (m_predwinemachine) m_predwinemachine->resumeRedWineMachine();
                },
                [this] {
                    if (m_psaladmachine) m_psaladmachine->resumeMachine();
                },
                [this] {
                    if (m_pwestfryingpan) m_pwestfryingpan->resumeWestFryingPan();
                },
                [this] {
                    if (m_pchickenoven) m_pchickenoven->resumeChickenOven();
                }};
}

bool WesternFoodScene::touchWestAccessories(const Vec2& point) {
    return pickAt(m_shelfrow, point);
}

bool WesternFoodScene::touchChickenOrigin(const Vec2& point) {
    return pickAt(m_chickenrow, point);
}

bool WesternFoodScene::touchRedWineMachine(const Vec2& point) {
    return pickAt(m_winerow, point);
}

// Needs no pick row because a tap starts the machine and nothing is lifted from it.
bool WesternFoodScene::touchSaladMachine(const Vec2& point) {
    if (!playing() || !m_psaladmachine) return false;
    if (!CommonMethod::getWorldBoundingBox(m_psaladmachine->getCollisionPanel()).containsPoint(point))
        return false;
    GlobalData* store = GlobalData::shareGlobalData();
    // In a guided level the tap counts only at the salad step, so the player cannot start a salad
    // out of turn; elsewhere this test lets it through.
    if (store->GetGuideStatus(m_nshopid, m_nchapterid) && !store->isGuideEvent(kSaladStep)) return false;
    // False while a salad is being made or handed on, so such a tap is not reported as taken.
    return m_psaladmachine->activeMachine();
}

bool WesternFoodScene::touchSaladSalver(const Vec2& point) {
    return pickAt(m_bowlsrow, point);
}

bool WesternFoodScene::touchWesternSlaver(const Vec2& point) {
    return pickAt(m_platesrow, point);
}

bool WesternFoodScene::touchWestFryingPan(const Vec2& point) {
    return pickAt(m_panrow, point);
}

bool WesternFoodScene::touchChickenOven(const Vec2& point) {
    return pickAt(m_ovenrow, point);
}

// Hands the drop to the shared plate check, naming the two cooking machines, oven and pan, as drag
// kinds.
bool WesternFoodScene::touchendcheckWesternSlaver(const Vec2& point, ImageView* image) {
    return dropOnPlates(m_pwesternslaver, point, image, {kOven, kPan});
}
