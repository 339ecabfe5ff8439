/*
 * Describes the bar level to StationScene as tables of machines, touch steps, drop targets and
 * tutorial gates, filled once in the constructor. A touch runs through the touchBar methods, which
 * pass it to the template with their drag kind; a drop runs through the two touchendcheck methods
 * with the targets prepared here. The mix cup is the special case: it is lifted whole as the
 * cocktail, and penaltyOf looks into the dragged cup to price it.
 */
#include "restaurants/bar/BarScene.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/base/WholeNumber.h"
#include "level/DragMaterialType.h"
#include "restaurants/bar/BarAccessories.h"
#include "restaurants/bar/BarBeerMachine.h"
#include "restaurants/bar/BarIceMachine.h"
#include "restaurants/bar/BarSlaver.h"
#include "restaurants/bar/BarWineMachine.h"

using namespace engine;

namespace {

// The tables and targets take the drag kind as an int; constexpr fixes the constants below at
// compile time.
constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::BarAccessories);
constexpr int kBeerTaps = kind(DragMaterialType::BarBeerMachine);
constexpr int kIceMachine = kind(DragMaterialType::BarIceMachine);
constexpr int kPlates = kind(DragMaterialType::BarSlaver);
constexpr int kMixer = kind(DragMaterialType::BarWineMachine);

constexpr int kBeerEquipment = 2053;
constexpr int kPlatesEquipment = 2054;
constexpr int kMixerEquipment = 2055;
constexpr int kIceEquipment = 2056;
// The cocktail: a mix cup is dragged, served and thrown away as this food, whatever it holds.
constexpr int kCocktail = 4555;
// What a thrown cocktail costs when its ingredients cost nothing.
constexpr int kCocktailPrice = 4;

constexpr int kAny = GuideGate::kAny;
// A food no item holds: a gate row of it lets nothing be picked.
constexpr int kNothing = -2;

}  // namespace

BarScene* BarScene::createWithfile(const std::string& layoutPath) {
    return createLevel<BarScene>(layoutPath);
}

Scene* BarScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<BarScene>(layoutPath);
}

BarScene::BarScene() {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/7";
    // These lambdas read the ids when they are called, not here. The machine pointers are still
    // null in this constructor, so the lambdas further down also go through this instead of
    // copying a pointer.
    t.machines = {
        mapped<BarAccessories>(m_paccessories, "BarAccessories_Node", kShelf,
                               [this] { return BarAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<BarIceMachine>(
            m_picemachine, "BarIceMachine_Node", kIceMachine,
            [this] { return BarIceMachine::create(m_nshopid, m_nchapterid, kIceEquipment); }),
        mapped<BarBeerMachine>(
            m_pbeermachine, "BarBeerMachine_Node", kBeerTaps,
            [this] { return BarBeerMachine::create(m_nshopid, m_nchapterid, kBeerEquipment); }),
        mapped<BarSlaver>(m_pslaver, "BarSlaver_Node", kPlates,
                          [this] { return BarSlaver::create(m_nshopid, m_nchapterid, kPlatesEquipment); }),
        mapped<BarWineMachine>(
            m_pwinemachine, "BarWineMachine_Node", kMixer,
            [this] { return BarWineMachine::create(m_nshopid, m_nchapterid, kMixerEquipment); }),
    };
    // Every beer tap, then the ice machine.
    t.selfRunning = {[this] {
                         if (!m_pbeermachine) return;
                         // Counts the slots rather than kTaps, since a tap past the level's number
                         // has no slot to start.
                         const int taps =
                             static_cast<int>(m_pbeermachine->getOperateMaterialImgVec()->size());
                         for (int tap = 0; tap < taps; ++tap) m_pbeermachine->actionMachine(tap);
                     },
                     [this] {
                         if (m_picemachine) m_picemachine->actionMachine();
                     }};
    t.touchOrder = {
        [this](const Vec2& point) { return touchBarAccessories(point); },
        [this](const Vec2& point) { return touchBarIceMachine(point); },
        [this](const Vec2& point) { return touchBarWineMachine(point); },
        [this](const Vec2& point) { return touchBarSlaver(point); },
        [this](const Vec2& point) { return touchBarBeerMachine(point); },
    };
    m_platetarget = plateTarget(m_pslaver, kPlates);
    m_cuptarget.kind = kMixer;
    // This one just asks, while add changes the cup. addMaterial does not check again whether the
    // food fits, so the question has to come first.
    m_cuptarget.useful = [this](int foodId, int cup) {
        return m_pwinemachine->isUsefullMaterial(m_nshopid, foodId, cup);
    };
    m_cuptarget.add = [this](int foodId, int cup) {
        return m_pwinemachine->addMaterial(m_nshopid, foodId, cup);
    };
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckBarSlaver(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckBarWineMachine(point, image); }};
    // A cup is carried away whole once something is in it, whatever shows; it goes as the cocktail.
    m_cuppick.kind = kMixer;
    m_cuppick.contents = [this](int cup) { return m_pwinemachine->getMaterialVec(cup); };
    // A fresh cup's list holds the empty cup alone, so a size of 1 means there is nothing to carry
    // away.
    m_cuppick.skip = [](const VariantList& contents) { return contents.size() == 1; };
    m_cuppick.shownOnly = false;
    m_cuppick.food = [](int) { return kCocktail; };
    m_cuppick.pictureBase = [](int) { return kCocktail; };
    m_cuppick.touch = [this](int cup) { m_pwinemachine->touchSpecialMaterial(cup); };
    t.penalty = [this](int foodId) { return penaltyOf(foodId); };
    t.lid = {"bar5.png", "bar6.png"};
    // These foods have to agree with the add gates of the mixer and the plate, or a step's food
    // could be picked but not dropped: 1155 at Gt7_1_2 goes into cup 0, 1152 at Gt7_18_3 onto the
    // plate. Gt7_1_8 is the step at which the mixer's button works, so no food is picked there.
    t.pickGate = {{"Gt7_1_2", kAny, 1155, nullptr},     {"Gt7_1_4", kAny, kCocktail, nullptr},
                  {"Gt7_1_6", kAny, 1159, nullptr},     {"Gt7_1_7", kAny, 1161, nullptr},
                  {"Gt7_1_8", kAny, kNothing, nullptr}, {"Gt7_1_11", kAny, 4500, nullptr},
                  {"Gt7_15_3", kAny, 1151, nullptr},    {"Gt7_18_3", kAny, 1152, nullptr},
                  {"Gt7_18_4", kAny, 1154, nullptr},    {"Gt7_18_5", kAny, 4531, nullptr}};
    // Goes with the pick row of the same key: the cocktail that may be lifted at Gt7_1_4 is the
    // food thrown away in that step.
    t.trashGate = {{"Gt7_1_4", kAny, kCocktail, "Gt7_1_5"}};
    t.refusalEndsDrop = false;
    t.pickLift = false;
    t.playsWithVisitor = true;
    t.visitorFirst = true;
}

bool BarScene::touchBarAccessories(const Vec2& point) {
    return touchMapped(point, kShelf, false);
}

bool BarScene::touchBarIceMachine(const Vec2& point) {
    return touchMapped(point, kIceMachine, false);
}

bool BarScene::touchBarWineMachine(const Vec2& point) {
    // The order matters. A finished cup keeps its ingredient list until removeMaterial, so the
    // size test of the whole-cup pick would not pass it over; trying the finished drinks first
    // makes the touch take the drink and not the cup.
    return touchMapped(point, kMixer, true) || touchSpecialMachineBegin(point, m_cuppick);
}

bool BarScene::touchBarSlaver(const Vec2& point) {
    // The plate's picture hangs from its bottom middle.
    return touchMapped(point, kPlates, true, Vec2(0.5f, 0.0f));
}

bool BarScene::touchBarBeerMachine(const Vec2& point) {
    return touchMapped(point, kBeerTaps, true);
}

bool BarScene::touchendcheckBarSlaver(const Vec2& point, ImageView* image) {
    return dropOnList(m_platetarget, point, image);
}

bool BarScene::touchendcheckBarWineMachine(const Vec2& point, ImageView* image) {
    return dropOnList(m_cuptarget, point, image);
}

int BarScene::penaltyOf(int foodId) {
    // Without a mixer there is no cup to price, so the base class decides, as it does for other
    // foods.
    if (foodId != kCocktail || !m_pwinemachine) return BaseGameScene::trashPenalty(foodId);
    // The cocktail costs what the dragged cup holds.
    const VariantList& contents = m_pwinemachine->getMaterialVec(m_ndragindex);
    int cost = DataManager::shareDataManager()->getMaterialCostWithVec(m_nshopid, &contents);
    if (cost == 0) cost = kCocktailPrice;
    // Half, rounded down: ingredients worth 7 cost 3, and a cup worth nothing costs half of 4, so
    // 2.
    return truncateToWhole<int>(std::floor(static_cast<double>(cost) * 0.5));
}
