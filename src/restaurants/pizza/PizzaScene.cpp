/*
 * Wires the pizza level together: the constructor fills the base scene's tables with machines,
 * touch order, drop targets, prices and tutorial gates, and the base calls back through them. A
 * touch is offered to the machines in order until one uses it, and the drag's kind and index then
 * tell where the food came from. The drop checks and the trash price read those two to find the
 * foods behind a carried pizza, so they must still hold when these run. Raw pizza goes from plate
 * to oven, and what leaves the oven may go on to the tray.
 */
#include "restaurants/pizza/PizzaScene.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/DragMaterialType.h"
#include "restaurants/pizza/PizzaAccessories.h"
#include "restaurants/pizza/PizzaColaMachine.h"
#include "restaurants/pizza/PizzaKeepHot.h"
#include "restaurants/pizza/PizzaOven.h"
#include "restaurants/pizza/PizzaSlaver.h"
#include "restaurants/pizza/PlateOven.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::PizzaAccessories);
constexpr int kColaTaps = kind(DragMaterialType::PizzaColaMachine);
constexpr int kTray = kind(DragMaterialType::PizzaKeepHot);
constexpr int kOven = kind(DragMaterialType::PizzaOven);
constexpr int kPlates = kind(DragMaterialType::PizzaSlaver);

constexpr int kColaEquipment = 2065;
constexpr int kTrayEquipment = 2068;
constexpr int kPlatesEquipment = 2066;

constexpr int kAny = GuideGate::kAny;

// What a raw or burnt pizza thrown away is priced at when its contents cost nothing.
constexpr int kEmptyPizzaCost = 4;

}  // namespace

PizzaScene* PizzaScene::createWithfile(const std::string& layoutPath) {
    return createLevel<PizzaScene>(layoutPath);
}

Scene* PizzaScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<PizzaScene>(layoutPath);
}

PizzaScene::PizzaScene() {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/9";
    // The create functions read the shop and chapter ids when they are called, not while this
    // constructor runs.
    t.machines = {
        mapped<PizzaColaMachine>(
            m_pcolamachine, "PizzaColaMachine_Node", kColaTaps,
            [this] { return PizzaColaMachine::create(m_nshopid, m_nchapterid, kColaEquipment); }),
        ovenRow(),
        mapped<PizzaKeepHot>(
            m_pkeephot, "PizzaKeepHot_Node", kTray,
            [this] { return PizzaKeepHot::create(m_nshopid, m_nchapterid, kTrayEquipment); }),
        mapped<PizzaAccessories>(m_paccessories, "PizzaAccessories_Node", kShelf,
                                 [this] { return PizzaAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<PizzaSlaver>(
            m_pslaver, "PizzaSlaver_Node", kPlates,
            [this] { return PizzaSlaver::create(m_nshopid, m_nchapterid, kPlatesEquipment); }),
    };
    // Every tap pours, after the tutorial is set up and before play.
    t.selfRunning = {[this] {
        // Without taps in the level there is nothing to start.
        if (!m_pcolamachine) return;
        const size_t taps = m_pcolamachine->getOperateAnivec()->size();
        for (size_t tap = 0; tap < taps; ++tap) m_pcolamachine->activeMachine(static_cast<int>(tap));
    }};
    // Order matters where areas overlap: the first step that returns true keeps the touch from the
    // later ones.
    t.touchOrder = {
        [this](const Vec2& point) { return touchPizzaColaMachine(point); },
        [this](const Vec2& point) { return touchPizzaOven(point); },
        [this](const Vec2& point) { return touchPizzaKeepHot(point); },
        [this](const Vec2& point) { return touchPizzaSlaver(point); },
        [this](const Vec2& point) { return touchPizzaAccessories(point); },
    };
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckPizzaSlaver(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckPizzaOven(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckPizzaKeepHot(point, image); },
    };
    t.lid = {"pizza30_0.png", "pizza30.png"};
    t.penalty = [this](int foodId) {
        DataManager* data = DataManager::shareDataManager();
        long long cost = 0;
        // These two ids stand for pizzas of varying make, so the price comes from the foods
        // inside. A baked dish has its own id and takes the other branch.
        if (foodId == PizzaSlaver::kRawPizza || foodId == kBurntPizza) {
            const VariantList contents = pizzaContents();
            cost = data->getMaterialCostWithVec(m_nshopid, &contents);
            // Half is taken below, so a pizza whose foods cost nothing is charged 2, not 4.
            if (cost == 0) cost = kEmptyPizzaCost;
        } else {
            cost = data->getMaterialCost(m_nshopid, foodId);
        }
        // The half is rounded down: a cost of 7 gives 3.5 and is charged as 3.
        return truncateToWhole<int>(std::floor(static_cast<double>(cost) * 0.5));
    };
    // No step posts from here: the plates, the oven and the trash move the tutorial on.
    t.pickGate = {{"Gt9_1_2", kAny, 1198, nullptr},
                  {"Gt9_1_3", kAny, PizzaSlaver::kRawPizza, nullptr},
                  {"Gt9_1_7_1", kAny, kBurntPizza, nullptr},
                  {"Gt9_1_9", kAny, 1198, nullptr},
                  {"Gt9_1_10", kAny, PizzaSlaver::kRawPizza, nullptr},
                  {"Gt9_1_12_1", kAny, 4646, nullptr},
                  {"Gt9_1_13_1", kAny, 1191, nullptr},
                  {"Gt9_8_3", kAny, PizzaSlaver::kRawPizza, nullptr},
                  {"Gt9_8_5_1", kAny, 4646, nullptr}};
    // In order: the step, the slot (any here), the food and the step posted, so a burnt pizza
    // thrown away at Gt9_1_7_1 moves the tutorial to Gt9_1_8.
    t.trashGate = {{"Gt9_1_7_1", kAny, kBurntPizza, "Gt9_1_8"}};
    t.refusalEndsDrop = false;
    t.pickLift = false;

    m_platepick.kind = kPlates;
    // Uses the plates without a null check, because touchPizzaSlaver tests m_pslaver before it
    // hands this pick to the base.
    m_platepick.contents = [this](int plate) { return m_pslaver->getMaterialVec(plate); };
    // A plate holding its one base only has nothing to bake.
    m_platepick.skip = [](const VariantList& held) { return held.size() == 1; };
    m_platepick.shownOnly = false;
    // Whatever lies on the plate, it is carried as 4703, the one food the oven's rules accept.
    m_platepick.food = [](int) { return PizzaSlaver::kRawPizza; };
    m_platepick.pictureBase = [](int) { return PizzaSlaver::kRawPizza; };
    // The oven may be absent, in which case a plate can still be picked, with no door to open.
    m_platepick.afterPick = [this](int) {
        if (m_poven) m_poven->openFreeOven();
    };
    m_platetarget = plateTarget(m_pslaver, kPlates);
    m_traytarget.kind = kTray;
    m_traytarget.add = [this](int foodId, int slot) {
        // The tray pointer is tested in touchendcheckPizzaKeepHot before this target is used.
        return m_pkeephot->addMaterial(m_nshopid, foodId, slot);
    };
}

StationScene::Machine PizzaScene::ovenRow() {
    Machine row;
    row.node = "PizzaOven_Node";
    row.mapKind = kOven;
    // Not owned, there is no oven: nothing to build, nothing to log.
    row.equipment = PizzaOven::kEquipment;
    row.create = [this] {
        return static_cast<Node*>(PizzaOven::create(m_nshopid, m_nchapterid, PizzaOven::kEquipment));
    };
    // The cast goes down to PizzaOven first, because Node and PlateOven are separate bases of it
    // and the compiler must adjust the pointer between them. Casting straight from one to the
    // other with static_cast would not compile.
    row.keep = [this](Node* made) { m_poven = static_cast<PizzaOven*>(made); };
    return row;
}

void PizzaScene::touchimgfalling() {
    // Runs before the base call, while the drag fields still describe the plate being carried.
    // Other foods opened no door, so they leave the oven alone.
    if (m_pdragimg && m_ndragtype == kPlates && m_poven) m_poven->closeFreeOven();
    StationScene::touchimgfalling();
}

bool PizzaScene::touchPizzaColaMachine(const Vec2& point) {
    return touchMapped(point, kColaTaps, false);
}

bool PizzaScene::touchPizzaOven(const Vec2& point) {
    return touchMapped(point, kOven, false);
}

bool PizzaScene::touchPizzaKeepHot(const Vec2& point) {
    return touchMapped(point, kTray, false);
}

bool PizzaScene::touchPizzaSlaver(const Vec2& point) {
    // The null test comes first, since the pick's contents function uses the plates directly.
    return m_pslaver && touchSpecialMachineBegin(point, m_platepick);
}

bool PizzaScene::touchPizzaAccessories(const Vec2& point) {
    return touchMapped(point, kShelf, false);
}

bool PizzaScene::touchendcheckPizzaSlaver(const Vec2& point, ImageView* image) {
    return m_pslaver && dropOnList(m_platetarget, point, image);
}

bool PizzaScene::touchendcheckPizzaOven(const Vec2& point, ImageView* image) {
    // The oven takes only a carried plate.
    if (!playing() || !image || !m_poven || !m_pslaver || m_ndragtype != kPlates) return false;
    BaseMachine* oven = mappedMachine(kOven);
    // The box is asked from the machine registered under the oven's kind; with no such machine or
    // no box, the drop passes on to the next target.
    Node* box = oven ? oven->getCollision() : nullptr;
    if (!box || !CommonMethod::getWorldBoundingBox(box).containsPoint(point)) return false;
    // The foods are read from the plate by the drag index, so this must come before the picture is
    // removed. If the oven refuses, the picture stays and the drop goes on to the tray check,
    // which turns down anything not from the oven.
    if (!m_poven->addMaterial(m_nshopid, image->getTag(), m_pslaver->getMaterialVec(m_ndragindex)))
        return false;
    touchimgremove();
    return true;
}

bool PizzaScene::touchendcheckPizzaKeepHot(const Vec2& point, ImageView* image) {
    // The tray takes only what comes out of the oven.
    return m_pkeephot && m_ndragtype == kOven && dropOnList(m_traytarget, point, image);
}

VariantList PizzaScene::pizzaContents() const {
    // The index means an oven slot or a plate depending on the drag's kind, so the kind is tested
    // first. Index 1 from the oven reads slot 1's record, while from the plates it reads plate 1.
    if (m_ndragtype == kOven && m_poven) return m_poven->getMaterialVec(m_ndragindex);
    if (m_ndragtype == kPlates && m_pslaver) return m_pslaver->getMaterialVec(m_ndragindex);
    return {};
}
