/*
 * Describes one event level through tables. The constructor fills the inherited m_tables with
 * machine factories, touch and drop order, self-running machines, food routes and guide gates,
 * while the touch methods call the base with this level's drag kinds and holding points. The
 * lambdas capture the scene and read its machine pointers when called, so they can be stored
 * before any machine exists. Those pointers start null, which is why the self-running entries and
 * toOven test them first.
 */
#include "events/christmas/ChristmasScene.h"

#include "engine/base/Log.h"
#include "events/christmas/ChmAccessories.h"
#include "events/christmas/ChmCandyMachine.h"
#include "events/christmas/ChmOven.h"
#include "events/christmas/ChmRedWineMachine.h"
#include "events/christmas/ChmSlaver.h"
#include "host/SDKManager.h"
#include "level/DragMaterialType.h"

using namespace engine;

namespace {

// Gives the drag kind as the plain int that the machine table, the touch methods and the plate
// target work with; constexpr, so the constants below are fixed at compile time.
constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kRedWine = kind(DragMaterialType::ChmRedWineMachine);
constexpr int kCandy = kind(DragMaterialType::ChmCandyMachine);
constexpr int kPlates = kind(DragMaterialType::ChmSlaver);
constexpr int kShelf = kind(DragMaterialType::ChmAccessories);
constexpr int kOven = kind(DragMaterialType::ChmOven);

// The oven and the red-wine machine carry their equipment number in their own kEquipment, and the
// shelf is created without one, so just these two are listed here.
constexpr int kCandyEquipment = 2102;
constexpr int kPlatesEquipment = 2103;

constexpr int kAny = GuideGate::kAny;

// A glass is held by its foot; every other food by its middle.
const Vec2 kCentre(0.5f, 0.5f);
const Vec2 kFoot(0.5f, 0.0f);

// Evaluated as the argument of the base constructor, before any member of ChristmasScene exists,
// so it has to stay free of scene state and use constants and static calls only.
EventRules christmasRules() {
    EventRules rules;
    rules.layout = ChristmasScene::kLayoutPath;
    rules.title = "text869";
    rules.description = "text870";
    rules.pauseView = "ChmPauseView/ChmPauseView.csb";
    rules.settlementView = "ChmSettlementView/ChmSettlementView.csb";
    rules.diamondsPerStar = 2;
    rules.showsDiamonds = true;
    rules.starEmpty = "AllRes/Picture/Christmas/Chm103.png";
    rules.starFull = "AllRes/Picture/Christmas/Chm102.png";
    rules.entered = [] { SDKManager::EnterChristmasEvent(1); };
    // Three stars report 6. The factor is written separately from diamondsPerStar above, so
    // changing one leaves the other as it was.
    rules.won = [](int stars) { SDKManager::ChristmasGameEvent(2 * stars); };
    return rules;
}

}  // namespace

ChristmasScene* ChristmasScene::create() {
    return createEvent<ChristmasScene>();
}

Scene* ChristmasScene::createScene() {
    return createEventScene<ChristmasScene>();
}

ChristmasScene::ChristmasScene() : EventScene(christmasRules()) {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/christmas";
    // Each entry ties a member pointer, an anchor node and a drag kind to a factory. The factories
    // run at the level's set-up, not here, so they capture the scene and read the shop and chapter
    // ids as they stand then.
    t.machines = {
        mapped<ChmAccessories>(m_pchmaccessories, "ChmAccessories_Node", kShelf,
                               [this] { return ChmAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<ChmCandyMachine>(
            m_pchmcandy, "ChmCandyMachine_Node", kCandy,
            [this] { return ChmCandyMachine::create(m_nshopid, m_nchapterid, kCandyEquipment); }),
        mapped<ChmRedWineMachine>(m_pchmredwine, "ChmRedWineMachine_Node", kRedWine,
                                  [this] {
                                      return ChmRedWineMachine::create(m_nshopid, m_nchapterid,
                                                                       ChmRedWineMachine::kEquipment);
                                  }),
        mapped<ChmOven>(m_pchmoven, "ChmOven_Node", kOven,
                        [this] { return ChmOven::create(m_nshopid, m_nchapterid, ChmOven::kEquipment); }),
        mapped<ChmSlaver>(m_pchmslaver, "ChmSlaver_Node", kPlates,
                          [this] { return ChmSlaver::create(m_nshopid, m_nchapterid, kPlatesEquipment); }),
    };
    // The wine machine is started cup by cup, from index 0 up to the size of its own list, so the
    // number of cups is not repeated here; the candy machine starts with a single call.
    t.selfRunning = {[this] {
                         if (!m_pchmredwine) return;
                         for (size_t cup = 0; cup < m_pchmredwine->getOperateAnivec()->size(); ++cup)
                             m_pchmredwine->activeMachine(static_cast<int>(cup));
                     },
                     [this] {
                         if (m_pchmcandy) m_pchmcandy->actionMachine();
                     }};
    // Keyed by the oven's equipment number, unlike the machine table, which goes by drag kind.
    t.routes = {{ChmOven::kEquipment, [this](int foodId) { toOven(foodId); }}};
    // The position in this list decides who is asked first, so moving an entry changes which
    // machine gets a touch where two areas overlap.
    t.touchOrder = {[this](const Vec2& point) { return touchChmAccessories(point); },
                    [this](const Vec2& point) { return touchChmCandyMachine(point); },
                    [this](const Vec2& point) { return touchChmRedWineMachine(point); },
                    [this](const Vec2& point) { return touchChmOven(point); },
                    [this](const Vec2& point) { return touchChmSlaver(point); }};
    // Built once and kept in a member because touchendcheckChmSlaver uses it again for each drop.
    // The refusesOwnDrags flag keeps a dish dragged from a plate from landing on the plates again.
    m_slavertarget = plateTarget(m_pchmslaver, kPlates);
    m_slavertarget.refusesOwnDrags = true;
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckChmSlaver(point, image); }};
    t.lid = {"Chm1.png", "Chm3.png"};
    // Gt14_1_7 and Gt14_1_21 end in null here but reappear in trashGate with the same numbers,
    // 1295 and 1299, and a name at the end, so a change to either of them concerns both tables.
    t.pickGate = {{"Gt14_1_2", kAny, 1292, "Gt14_1_3"},   {"Gt14_1_7", kAny, 1295, nullptr},
                  {"Gt14_1_9", kAny, 1292, "Gt14_1_10"},  {"Gt14_1_11", kAny, 1294, nullptr},
                  {"Gt14_1_12", kAny, 1290, nullptr},     {"Gt14_1_14", kAny, 5020, nullptr},
                  {"Gt14_1_16", kAny, 1296, "Gt14_1_17"}, {"Gt14_1_21", kAny, 1299, nullptr},
                  {"Gt14_1_23", kAny, 1296, "Gt14_1_24"}, {"Gt14_1_25", kAny, 1298, nullptr},
                  {"Gt14_1_26", kAny, 1288, nullptr},     {"Gt14_1_28", kAny, 5023, nullptr}};
    t.trashGate = {{"Gt14_1_7", kAny, 1295, "Gt14_1_8"}, {"Gt14_1_21", kAny, 1299, "Gt14_1_22"}};
    t.refusalEndsDrop = false;
    t.pickLift = false;
}

// The false sets the shelf apart: what is taken from it does not keep the finger's offset, while
// the four machines below pass true.
bool ChristmasScene::touchChmAccessories(const Vec2& point) {
    return touchMapped(point, kShelf, false, kCentre);
}

bool ChristmasScene::touchChmCandyMachine(const Vec2& point) {
    return touchMapped(point, kCandy, true, kCentre);
}

bool ChristmasScene::touchChmRedWineMachine(const Vec2& point) {
    return touchMapped(point, kRedWine, true, kFoot);
}

bool ChristmasScene::touchChmOven(const Vec2& point) {
    return touchMapped(point, kOven, true, kCentre);
}

bool ChristmasScene::touchChmSlaver(const Vec2& point) {
    return touchMapped(point, kPlates, true, kCentre);
}

bool ChristmasScene::touchendcheckChmSlaver(const Vec2& point, ImageView* image) {
    // The map holds the plates only while they were made.
    return dropOnList(m_slavertarget, point, image);
}

// Reached through the route for the oven's equipment number. Without an oven the food is logged
// and dropped, not queued, so such a tap has no later effect.
void ChristmasScene::toOven(int foodId) {
    if (!m_pchmoven) {
        Log::warn("Level", "%s: food %d for the oven has no oven to go to; ignored", kClassName, foodId);
        return;
    }
    m_pchmoven->addMaterial(m_nshopid, foodId);
}
