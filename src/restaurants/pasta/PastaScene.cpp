/*
 * Wires the six pasta machines into the level scene by filling its tables in the constructor: how
 * each machine is made, what runs by itself, the order of touches and drops, prices and tutorial
 * gates. The entries are mostly lambdas that the template calls later, when the machines and the
 * shop and chapter numbers are there. The touch and drop methods at the end are the targets of
 * those lambdas. A machine pointer can be null during play, so it is tested before use.
 */
#include "restaurants/pasta/PastaScene.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/base/WholeNumber.h"
#include "level/DragMaterialType.h"
#include "restaurants/pasta/PaAccessories.h"
#include "restaurants/pasta/PaCakeMachine.h"
#include "restaurants/pasta/PaFryingPan.h"
#include "restaurants/pasta/PaSlaver.h"
#include "restaurants/pasta/PaSodaMachine.h"
#include "restaurants/pasta/PaWaterTrap.h"

using namespace engine;

namespace {

constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::PaAccessories);
constexpr int kCakeMaker = kind(DragMaterialType::PaCakeMachine);
constexpr int kNoodlePot = kind(DragMaterialType::PaFryingPan);
constexpr int kPlates = kind(DragMaterialType::PaSlaver);
constexpr int kSodaMachine = kind(DragMaterialType::PaSodaMachine);
constexpr int kDrainTray = kind(DragMaterialType::PaWaterTrap);
constexpr int kSodaMachineId = 2045;
constexpr int kCakeMakerId = 2046;

// Used both to make the pot and as its route key, so foods sent to this station reach the pot made
// for it.
constexpr int kNoodlePotEquipment = 2048;

constexpr int kAny = GuideGate::kAny;

// What a generic plate thrown away is priced at when its list costs nothing.
constexpr int kEmptyPlateCost = 4;

// Two ids, because the plates alternate between them; this has to match the cycle of 2 in
// PaSlaver's rules.
bool genericPlate(int foodId) {
    return foodId == PaSlaver::kGenericPlate || foodId == PaSlaver::kGenericPlate + 1;
}

}  // namespace

PastaScene* PastaScene::createWithfile(const std::string& layoutPath) {
    return createLevel<PastaScene>(layoutPath);
}

Scene* PastaScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<PastaScene>(layoutPath);
}

PastaScene::PastaScene() {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/6";
    // Each entry ties a member pointer, a name and a drag kind to a factory. The factories capture
    // this and read the shop and chapter when they run, not while the constructor does.
    t.machines = {
        mapped<PaAccessories>(m_paccessories, "PaAccessories", kShelf,
                              [this] { return PaAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<PaCakeMachine>(
            m_pcakemachine, "PaCakeMachine", kCakeMaker,
            [this] { return PaCakeMachine::create(m_nshopid, m_nchapterid, kCakeMakerId); }),
        mapped<PaSodaMachine>(
            m_psodamachine, "PaSodaMachine", kSodaMachine,
            [this] { return PaSodaMachine::create(m_nshopid, m_nchapterid, kSodaMachineId); }),
        mapped<PaFryingPan>(
            m_pfryingpan, "PaFryingPan", kNoodlePot,
            [this] { return PaFryingPan::create(m_nshopid, m_nchapterid, kNoodlePotEquipment); }),
        mapped<PaSlaver>(m_pslaver, "PaSlaver", kPlates,
                         [this] { return PaSlaver::create(m_nshopid, m_nchapterid, 2047); }),
        mapped<PaWaterTrap>(m_pwatertrap, "PaWaterTrap", kDrainTray,
                            [this] { return PaWaterTrap::create(m_nshopid, m_nchapterid, 2050); }),
    };
    // Every soda slot in order, then the cake maker.
    t.selfRunning = {[this] {
                         // The soda machine is not built when it is not owned, so there may be
                         // nothing to start.
                         if (!m_psodamachine) return;
                         const size_t slots = m_psodamachine->getOperateMaterialImgVec()->size();
                         for (size_t slot = 0; slot < slots; ++slot)
                             m_psodamachine->actionMachine(static_cast<int>(slot));
                     },
                     [this] {
                         if (m_pcakemachine) m_pcakemachine->actionMachine();
                     }};
    // The pot's only way in: a tapped food, or a stage handed on, whose station is the pot.
    t.routes = {{kNoodlePotEquipment, [this](int food) {
                     // Without a pot the food is dropped silently here.
                     if (m_pfryingpan) m_pfryingpan->addMaterial(m_nshopid, food);
                 }}};
    // The order matters where hit areas overlap: the shelf is asked first and the drain tray last.
    t.touchOrder = {
        [this](const Vec2& point) { return touchPaAccessories(point); },
        [this](const Vec2& point) { return touchPaCakeMachine(point); },
        [this](const Vec2& point) { return touchPaFryingPan(point); },
        [this](const Vec2& point) { return touchPaSlaver(point); },
        [this](const Vec2& point) { return touchPaSodaMachine(point); },
        [this](const Vec2& point) { return touchPaWaterTrap(point); },
    };
    // The plates are offered a dropped food before the drain tray, so a cooked pasta that fits
    // both goes to the plate under the finger.
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckPaSlaver(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckPaWaterTrap(point, image); },
    };
    t.lid = {"pa129.png", "pa128.png"};
    t.penalty = [this](int foodId) {
        DataManager* data = DataManager::shareDataManager();
        long long cost = 0;
        // A generic id says nothing about what lies on the plate, so the price comes from the
        // plate's list. This needs m_ndragindex to still be the index of the dragged plate when
        // the penalty is asked for.
        if (genericPlate(foodId) && m_pslaver) {
            cost = data->getMaterialCostWithVec(m_nshopid, &m_pslaver->getMaterialVec(m_ndragindex));
            // Applies to generic plates alone; another food that costs 0 stays at 0.
            if (cost == 0) cost = kEmptyPlateCost;
        } else {
            cost = data->getMaterialCost(m_nshopid, foodId);
        }
        return truncateToWhole<int>(std::floor(static_cast<double>(cost) * 0.5));
    };
    // Each entry names a step, the food that may be picked there and the step the pick leads to.
    // With nullptr the pick alone does not move the tutorial on; another table does. At "Gt6_1_11"
    // picking 1136 changes nothing, and PaSlaver's addGate leads on to "Gt6_1_12" when it lands on
    // a plate; at "Gt6_14_4" the drain tray's addSteps do the same.
    t.pickGate = {{"Gt6_1_2", kAny, 1134, "Gt6_1_3"},   {"Gt6_1_7", kAny, 1137, nullptr},
                  {"Gt6_1_9", kAny, 1134, "Gt6_1_10"},  {"Gt6_1_11", kAny, 1136, nullptr},
                  {"Gt6_1_12", kAny, 1132, nullptr},    {"Gt6_1_14", kAny, 4460, nullptr},
                  {"Gt6_1_16", kAny, 1121, nullptr},    {"Gt6_5_3", kAny, 1122, nullptr},
                  {"Gt6_14_2", kAny, 1134, "Gt6_14_3"}, {"Gt6_14_4", kAny, 1136, nullptr}};
    // Completes the pick of 1137 at this step, whose entry above has no next step: throwing it
    // away leads to "Gt6_1_8".
    t.trashGate = {{"Gt6_1_7", kAny, 1137, "Gt6_1_8"}};
    // A food that a customer refuses is still offered to the plates, the tray and then the trash.
    t.refusalEndsDrop = false;
    t.pickLift = false;

    m_platepick.kind = kPlates;
    // Uses m_pslaver without a test; touchPaSlaver makes sure it is there before the pick runs.
    m_platepick.contents = [this](int plate) { return m_pslaver->getMaterialVec(plate); };
    m_platepick.skip = [](const VariantList& held) {
        // A plate holding only 1146 cannot be picked up, while one holding 1146 and 1136 can.
        return held.size() == 1 && held.front().asInt() == PaSlaver::kBase;
    };
    // Plate 2 gives 4496 and plate 3 gives 4497, the same alternation the plates use themselves.
    m_platepick.pictureBase = [](int plate) { return PaSlaver::kGenericPlate + plate % 2; };
    m_platetarget = plateTarget(m_pslaver, kPlates);
    m_traytarget.kind = kDrainTray;
    m_traytarget.add = [this](int foodId, int slot) {
        // Relies on touchendcheckPaWaterTrap having tested the pointer first.
        return m_pwatertrap->addMaterial(m_nshopid, foodId, slot);
    };
    m_traytarget.refusesOwnDrags = true;
}

bool PastaScene::touchPaAccessories(const Vec2& point) {
    return touchMapped(point, kShelf, false);
}

bool PastaScene::touchPaCakeMachine(const Vec2& point) {
    return touchMapped(point, kCakeMaker, false);
}

bool PastaScene::touchPaFryingPan(const Vec2& point) {
    return touchMapped(point, kNoodlePot, true);
}

bool PastaScene::touchPaSlaver(const Vec2& point) {
    // The test must stay on the left: it keeps the pick's contents lambda from running without
    // plates.
    return m_pslaver && touchSpecialMachineBegin(point, m_platepick);
}

bool PastaScene::touchPaSodaMachine(const Vec2& point) {
    return touchMapped(point, kSodaMachine, true);
}

bool PastaScene::touchPaWaterTrap(const Vec2& point) {
    return touchMapped(point, kDrainTray, true);
}

bool PastaScene::touchendcheckPaSlaver(const Vec2& point, ImageView* image) {
    return m_pslaver && dropOnList(m_platetarget, point, image);
}

bool PastaScene::touchendcheckPaWaterTrap(const Vec2& point, ImageView* image) {
    // Without a tray this returns false, which reports the drop as not taken.
    return m_pwatertrap && dropOnList(m_traytarget, point, image);
}
