/*
 * Wires the seafood restaurant together by filling tables that the inherited level code works
 * from: which machines to make, how a touch picks food up, where a drop may land, and what to call
 * when food is used, given back or paused. The constructor fills the tables before any machine
 * exists, so the rows reach the machines through the scene's member pointers at the time they run.
 * A pick goes from a touch handler through its PickRow; the row's kind then selects the removal or
 * give-back entry when the drag ends.
 */
#include "restaurants/seafood/SeaFoodScene.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/DragMaterialType.h"
#include "restaurants/seafood/CakesMachine.h"
#include "restaurants/seafood/CornFryingPan.h"
#include "restaurants/seafood/CrabFryingPan.h"
#include "restaurants/seafood/CrabSlaver.h"
#include "restaurants/seafood/Juicer.h"
#include "restaurants/seafood/SeaAccessoriesL.h"
#include "restaurants/seafood/SeaAccessoriesR.h"
#include "restaurants/seafood/ShrimpFryingPan.h"
#include "restaurants/seafood/ShrimpSlaver.h"

using namespace engine;

namespace {

// The ids of the crab pots, the shrimp pan and the corn pan serve twice in fillMachines: to create
// the machine and as its key in the routes. The others are only used to create theirs.
constexpr int kJuicerEquipment = 2035;
constexpr int kPuddingEquipment = 2036;
constexpr int kCrabPlatesEquipment = 2037;
constexpr int kShrimpPlatesEquipment = 2038;
constexpr int kCrabPotsEquipment = 2039;
constexpr int kShrimpPanEquipment = 2040;
constexpr int kCornPanEquipment = 2041;

// The tables key on int, so the enum is converted once here; being constexpr, it lets the kinds
// below be compile-time constants.
constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kPudding = kind(DragMaterialType::CakesMachine);
constexpr int kCorn = kind(DragMaterialType::CornFryingPan);
constexpr int kCrab = kind(DragMaterialType::CrabFryingPan);
constexpr int kCrabPlates = kind(DragMaterialType::CrabSlaver);
constexpr int kJuice = kind(DragMaterialType::Juicer);
constexpr int kLeftShelf = kind(DragMaterialType::SeaAccessoriesL);
constexpr int kRightShelf = kind(DragMaterialType::SeaAccessoriesR);
constexpr int kShrimp = kind(DragMaterialType::ShrimpFryingPan);
constexpr int kShrimpPlates = kind(DragMaterialType::ShrimpSlaver);

constexpr int kAny = GuideGate::kAny;

// A give-back row: false while the machine is absent, so that the scene removes the picture itself.
template <class T, class Owner>
std::function<bool(ImageView*, int)> flyBack(T*& machine, void (Owner::*fly)(ImageView*, int)) {
    // The pointer is captured by reference because it is filled in after this row is built; a copy
    // would keep the value from construction time. The reference is to a scene member, so a row
    // must not outlive its scene. Owner is a separate parameter because a method such as
    // fallingToFrypan may be inherited, and its pointer type then names the base class.
    return [&machine, fly](ImageView* dragged, int index) {
        if (!machine) return false;
        (machine->*fly)(dragged, index);
        return true;
    };
}

// A removal row: the source is told that its food was used, while it is there.
template <class T, class Owner, class Result>
std::function<void(int)> usedIn(T*& machine, Result (Owner::*use)(int)) {
    // Result is left open because the methods differ: removeJuicer returns bool. The value is
    // dropped, so a refill that does not start goes unnoticed here.
    return [&machine, use](int index) {
        if (machine) (machine->*use)(index);
    };
}

// A pause or resume row of a machine that may be absent.
template <class T, class Owner>
std::function<void()> whenPresent(T*& machine, void (Owner::*call)()) {
    // Takes only methods without arguments, and does nothing while the machine is absent.
    return [&machine, call] {
        if (machine) (machine->*call)();
    };
}

}  // namespace

SeaFoodScene* SeaFoodScene::createWithfile(const std::string& layoutPath) {
    return createLevel<SeaFoodScene>(layoutPath);
}

Scene* SeaFoodScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<SeaFoodScene>(layoutPath);
}

// The order of the four fills is free: each writes its own tables and stores callbacks without
// calling them.
SeaFoodScene::SeaFoodScene() {
    m_tables.music = "res/AllRes/Music/backmusic/5";
    fillMachines();
    fillPicks();
    fillDrops();
    fillPause();
}

// Sets up how machines come into being and how food first reaches them: the creation rows, the
// routes into the pots and pans, and the starts of the machines that run by themselves. Each
// creation row ties a member pointer to a named layout node and a factory that runs later, when
// the shop and chapter ids are read.
void SeaFoodScene::fillMachines() {
    Tables& t = m_tables;
    // Every machine is made whatever the player owns; the juice machine cannot be built unless owned.
    t.machines = {
        machine<Juicer>(m_pjuicer, "Juicer_Node", nullptr, 0,
                        [this] { return Juicer::create(m_nshopid, kJuicerEquipment); }),
        machine<CakesMachine>(
            m_pcakesmachine, "CakesMachine_Node", nullptr, 0,
            [this] { return CakesMachine::create(m_nshopid, m_nchapterid, kPuddingEquipment); }),
        machine<CrabSlaver>(
            m_pcrabslaver, "CrabSlaver_Node", nullptr, 0,
            [this] { return CrabSlaver::create(m_nshopid, m_nchapterid, kCrabPlatesEquipment); }),
        machine<ShrimpSlaver>(
            m_pshrimpslaver, "ShrimpSlaver_Node", nullptr, 0,
            [this] { return ShrimpSlaver::create(m_nshopid, m_nchapterid, kShrimpPlatesEquipment); }),
        machine<SeaAccessoriesL>(m_pseaaccessoriesl, "SeaAccessoriesL_Node", "OperateBg_Panel", 0,
                                 [this] { return SeaAccessoriesL::create(m_nshopid, m_nchapterid); }),
        machine<SeaAccessoriesR>(m_pseaaccessoriesr, "SeaAccessoriesR_Node", "OperateBg_Panel", 0,
                                 [this] { return SeaAccessoriesR::create(m_nshopid, m_nchapterid); }),
        machine<CrabFryingPan>(
            m_pcrabfryingpan, "CrabFryingPan_Node", nullptr, 0,
            [this] { return CrabFryingPan::create(m_nshopid, m_nchapterid, kCrabPotsEquipment); }),
        machine<ShrimpFryingPan>(
            m_pshrimpfryingpan, "ShrimpFryingPan_Node", nullptr, 0,
            [this] { return ShrimpFryingPan::create(m_nshopid, m_nchapterid, kShrimpPanEquipment); }),
        machine<CornFryingPan>(
            m_pcornfryingpan, "CornFryingPan_Node", nullptr, 0,
            [this] { return CornFryingPan::create(m_nshopid, m_nchapterid, kCornPanEquipment); }),
    };
    // Keyed by the equipment that is to receive the food: a food sent to 2039 goes to the crab
    // pots' addMaterial. A route returns nothing, so the caller does not learn whether the food
    // was taken or the machine was absent.
    t.routes = {
        {kCrabPotsEquipment,
         [this](int food) {
             if (m_pcrabfryingpan) m_pcrabfryingpan->addMaterial(m_nshopid, food);
         }},
        {kShrimpPanEquipment,
         [this](int food) {
             if (m_pshrimpfryingpan) m_pshrimpfryingpan->addMaterial(m_nshopid, food);
         }},
        {kCornPanEquipment,
         [this](int food) {
             if (m_pcornfryingpan) m_pcornfryingpan->addMaterial(m_nshopid, food);
         }},
    };
    // Every cup fills by itself from the start, then the maker makes its first pudding.
    t.selfRunning = {[this] {
                         if (!m_pjuicer) return;
                         // The list has an entry for every place, null ones included, so the loop
                         // also asks places without a cup; activeMachine answers false for those
                         // and changes nothing.
                         const size_t cups = m_pjuicer->getOperateJuicer().size();
                         for (size_t cup = 0; cup < cups; ++cup)
                             m_pjuicer->activeMachine(static_cast<int>(cup));
                     },
                     [this] {
                         if (m_pcakesmachine) m_pcakesmachine->actionMachine();
                     }};
}

// Builds one PickRow per machine from two templates, shelfForm and machineForm, then lists the
// touch handlers and the tutorial's pick steps. The rows are members because the handlers read
// them on each touch, long after this method has returned. A row copied from another keeps every
// field that is not set again, so offer, dragStart and kind need checking in each copy.
void SeaFoodScene::fillPicks() {
    // The shelves' form: the food is under the finger where it was touched. Every handler asks the
    // tutorial's gate.
    PickRow shelfForm;
    shelfForm.gate = true;
    shelfForm.form = PickForm::Shelf;
    shelfForm.reference = PickReference::None;

    m_leftshelfrow = shelfForm;
    m_leftshelfrow.offer = [this]() -> Offer {
        // An absent shelf offers nothing. dragStart below uses the pointer without a check and
        // relies on this, as do the other rows with a dragStart.
        if (!m_pseaaccessoriesl) return {};
        return {m_pseaaccessoriesl->getOperateImgVec(), nodes(m_pseaaccessoriesl->getCollisionVec())};
    };
    m_leftshelfrow.test = ItemTest::Shown;
    m_leftshelfrow.dragStart = [this](int item) { m_pseaaccessoriesl->touchMaterial(item); };
    m_leftshelfrow.kind = kLeftShelf;

    // Copied from the left shelf's row and not from shelfForm, so it also takes over the Shown
    // test.
    m_rightshelfrow = m_leftshelfrow;
    m_rightshelfrow.offer = [this]() -> Offer {
        if (!m_pseaaccessoriesr) return {};
        return {m_pseaaccessoriesr->getOperateImgVec(), nodes(m_pseaaccessoriesr->getCollisionVec())};
    };
    // Cleared because the copied callback would call touchMaterial on the left shelf.
    m_rightshelfrow.dragStart = nullptr;
    m_rightshelfrow.kind = kRightShelf;

    // The pudding maker's slots share its one panel; the pudding grows from its slot.
    m_puddingrow = shelfForm;
    m_puddingrow.offer = [this]() -> Offer {
        if (!m_pcakesmachine) return {};
        Offer offer;
        offer.items = nodes(m_pcakesmachine->getOperateMaterialVec());
        // One box stands for all slots here, where the other rows give a box for each item.
        offer.sharedBox = m_pcakesmachine->getCollision();
        return offer;
    };
    // Overrides the None that shelfForm set; the other fields of that form stay.
    m_puddingrow.reference = PickReference::Item;
    m_puddingrow.dragStart = [this](int slot) { m_pcakesmachine->touchMaterial(slot); };
    m_puddingrow.kind = kPudding;

    // The machines' form: the food lifts off its place keeping the finger's offset; a tap without "wt"
    // hands on its next stage.
    PickRow machineForm;
    machineForm.gate = true;
    machineForm.tap = TapNumber::NextStage;

    m_juicerrow = machineForm;
    m_juicerrow.offer = [this]() -> Offer {
        if (!m_pjuicer) return {};
        // Both lists are indexed by cup and equally long, with null in the first where a place has
        // no cup, so an index found in one fits the other and can go straight to dragfromMachine.
        return {nodes(m_pjuicer->getOperateJuicer()), nodes(m_pjuicer->getCollisionVec())};
    };
    m_juicerrow.anchorBottom = true;
    m_juicerrow.dragStart = [this](int cup) { m_pjuicer->dragfromMachine(cup); };
    m_juicerrow.kind = kJuice;

    m_crabrow = machineForm;
    m_crabrow.offer = [this]() -> Offer {
        if (!m_pcrabfryingpan) return {};
        return {nodes(m_pcrabfryingpan->getOperateVec()), nodes(m_pcrabfryingpan->getOperColVec())};
    };
    m_crabrow.anchorBottom = true;
    // Of the rows made from machineForm, only this one sets the reference to None; the others keep
    // the PickRow default.
    m_crabrow.reference = PickReference::None;
    m_crabrow.dragStart = [this](int item) { m_pcrabfryingpan->dragfromFrypan(item); };
    m_crabrow.kind = kCrab;

    m_shrimprow = machineForm;
    m_shrimprow.offer = [this]() -> Offer {
        if (!m_pshrimpfryingpan) return {};
        return {nodes(m_pshrimpfryingpan->getOperateVec()), nodes(m_pshrimpfryingpan->getOperColVec())};
    };
    // Neither this row nor the corn pan's sets anchorBottom, unlike the juice, crab and plate
    // rows.
    m_shrimprow.dragStart = [this](int item) { m_pshrimpfryingpan->dragfromFrypan(item); };
    m_shrimprow.kind = kShrimp;

    m_cornrow = machineForm;
    m_cornrow.offer = [this]() -> Offer {
        if (!m_pcornfryingpan) return {};
        return {nodes(m_pcornfryingpan->getOperateVec()), nodes(m_pcornfryingpan->getOperColVec())};
    };
    m_cornrow.dragStart = [this](int item) { m_pcornfryingpan->dragfromFrypan(item); };
    m_cornrow.kind = kCorn;

    m_crabplatesrow = machineForm;
    m_crabplatesrow.offer = [this]() -> Offer {
        if (!m_pcrabslaver) return {};
        return {nodes(m_pcrabslaver->getOperateImgVec()), nodes(m_pcrabslaver->getCollisionVec())};
    };
    m_crabplatesrow.anchorBottom = true;
    m_crabplatesrow.dragStart = [this](int plate) { m_pcrabslaver->touchSlaver(plate); };
    m_crabplatesrow.kind = kCrabPlates;

    // Takes gate, tap and anchorBottom from the crab plates; the three fields set below are those
    // that name the machine.
    m_shrimpplatesrow = m_crabplatesrow;
    m_shrimpplatesrow.offer = [this]() -> Offer {
        if (!m_pshrimpslaver) return {};
        return {nodes(m_pshrimpslaver->getOperateImgVec()), nodes(m_pshrimpslaver->getCollisionVec())};
    };
    m_shrimpplatesrow.dragStart = [this](int plate) { m_pshrimpslaver->touchSlaver(plate); };
    m_shrimpplatesrow.kind = kShrimpPlates;

    // The shelves come first, then juice and puddings, then the pots and pans, and the plates
    // last. Each entry passes on the answer of its handler, which is what pickAt returned.
    m_tables.touchOrder = {
        [this](const Vec2& point) { return touchSeaAccessoriesL(point); },
        [this](const Vec2& point) { return touchSeaAccessoriesR(point); },
        [this](const Vec2& point) { return touchJuicer(point); },
        [this](const Vec2& point) { return touchCakesMachine(point); },
        [this](const Vec2& point) { return touchCrabFryingPan(point); },
        [this](const Vec2& point) { return touchShrimpFryingPan(point); },
        [this](const Vec2& point) { return touchCornFryingPan(point); },
        [this](const Vec2& point) { return touchCrabSlaver(point); },
        [this](const Vec2& point) { return touchShrimpSlaver(point); },
    };
    // A row names the step, the food to be picked in it and the step that follows. Where the last
    // is null, the pick leaves the step as it is and another table moves on: 1091 picked in
    // Gt5_1_9 leads to Gt5_1_10, the cooked crab to Gt5_1_11, and there picking 1093 changes
    // nothing until CrabSlaver's addGate sees it on a plate and goes to Gt5_1_12. A renamed step
    // therefore has to be renamed in the machines' rules as well.
    m_tables.pickGate = {{"Gt5_1_2", kAny, 1091, "Gt5_1_3"},  {"Gt5_1_7", kAny, 1094, nullptr},
                         {"Gt5_1_9", kAny, 1091, "Gt5_1_10"}, {"Gt5_1_11", kAny, 1093, nullptr},
                         {"Gt5_1_12", kAny, 1087, nullptr},   {"Gt5_1_16", kAny, 1104, nullptr},
                         {"Gt5_5_3", kAny, 1088, nullptr},    {"Gt5_10_2", kAny, 1099, "Gt5_10_3"},
                         {"Gt5_10_5", kAny, 1101, nullptr},   {"Gt5_14_2", kAny, 1095, "Gt5_14_3"},
                         {"Gt5_14_4", kAny, 1097, nullptr},   {"Gt5_14_5", kAny, 1087, nullptr}};
}

// Fills what happens at the end of a drag: the plates to try, then by drag kind the call for food
// that was used and the call for food that goes back. The kinds are those the pick rows carry, so
// a kind without a row here would have no machine to answer for it.
void SeaFoodScene::fillDrops() {
    Tables& t = m_tables;
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckCrabSlaver(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckShrimpSlaver(point, image); },
    };
    // The two shelves have no row: using a shelf food calls nothing on the shelf. For the other
    // kinds the call frees or restarts the place the food came from; for juice it starts the next
    // fill.
    t.removal = {
        {kPudding, usedIn(m_pcakesmachine, &CakesMachine::removeMaterial)},
        {kCorn, usedIn(m_pcornfryingpan, &CornFryingPan::removeMaterial)},
        {kCrab, usedIn(m_pcrabfryingpan, &CrabFryingPan::removeMaterial)},
        {kCrabPlates, usedIn(m_pcrabslaver, &CrabSlaver::removeCrabSlaver)},
        {kJuice, usedIn(m_pjuicer, &Juicer::removeJuicer)},
        {kShrimp, usedIn(m_pshrimpfryingpan, &ShrimpFryingPan::removeMaterial)},
        {kShrimpPlates, usedIn(m_pshrimpslaver, &ShrimpSlaver::removeShrimpSlaver)},
    };
    // Every kind flies back, the shelves' foods too: no picture is removed by the drop itself.
    t.giveBack = {
        {kPudding, flyBack(m_pcakesmachine, &CakesMachine::MaterialfallingToHolder)},
        {kCorn, flyBack(m_pcornfryingpan, &CornFryingPan::fallingToFrypan)},
        {kCrab, flyBack(m_pcrabfryingpan, &CrabFryingPan::fallingToFrypan)},
        {kCrabPlates, flyBack(m_pcrabslaver, &CrabSlaver::fallingToPlate)},
        {kJuice, flyBack(m_pjuicer, &Juicer::fallingToJuicer)},
        {kLeftShelf, flyBack(m_pseaaccessoriesl, &SeaAccessoriesL::fallingToSeaAccessoriesL)},
        {kRightShelf, flyBack(m_pseaaccessoriesr, &SeaAccessoriesR::fallingToSeaAccessoriesR)},
        {kShrimp, flyBack(m_pshrimpfryingpan, &ShrimpFryingPan::fallingToFrypan)},
        {kShrimpPlates, flyBack(m_pshrimpslaver, &ShrimpSlaver::fallingToPlate)},
    };
    t.lid = {"sf102.png", "sf101.png", false};
    // Completes the pick row of the same step: picking up 1094 in Gt5_1_7 does not move on,
    // dropping it in the trash leads to Gt5_1_8.
    t.trashGate = {{"Gt5_1_7", kAny, 1094, "Gt5_1_8"}};
}

// All nine machines stand in both lists, in the same order. A new machine needs a row in each:
// with a pause row alone it would stay stopped after the first pause.
void SeaFoodScene::fillPause() {
    m_tables.pause = {
        whenPresent(m_pcakesmachine, &CakesMachine::pauseCakesMachine),
        whenPresent(m_pcornfryingpan, &CornFryingPan::pauseMachine),
        whenPresent(m_pcrabfryingpan, &CrabFryingPan::pauseMachine),
        whenPresent(m_pcrabslaver, &CrabSlaver::pauseMachine),
        whenPresent(m_pjuicer, &Juicer::pauseMachine),
        whenPresent(m_pseaaccessoriesl, &SeaAccessoriesL::pauseMachine),
        whenPresent(m_pseaaccessoriesr, &SeaAccessoriesR::pauseMachine),
        whenPresent(m_pshrimpfryingpan, &ShrimpFryingPan::pauseMachine),
        whenPresent(m_pshrimpslaver, &ShrimpSlaver::pauseMachine),
    };
    // The counterpart of each row above; resumeCakesMachine and pauseCakesMachine are named
    // differently from the other machines' methods but fill the same places.
    m_tables.resume = {
        whenPresent(m_pcakesmachine, &CakesMachine::resumeCakesMachine),
        whenPresent(m_pcornfryingpan, &CornFryingPan::resumeMachine),
        whenPresent(m_pcrabfryingpan, &CrabFryingPan::resumeMachine),
        whenPresent(m_pcrabslaver, &CrabSlaver::resumeMachine),
        whenPresent(m_pjuicer, &Juicer::resumeMachine),
        whenPresent(m_pseaaccessoriesl, &SeaAccessoriesL::resumeMachine),
        whenPresent(m_pseaaccessoriesr, &SeaAccessoriesR::resumeMachine),
        whenPresent(m_pshrimpfryingpan, &ShrimpFryingPan::resumeMachine),
        whenPresent(m_pshrimpslaver, &ShrimpSlaver::resumeMachine),
    };
}

// This and the touch handlers after it differ only in the row they pass; whatever sets one
// machine's picks apart belongs in fillPicks.
bool SeaFoodScene::touchSeaAccessoriesL(const Vec2& point) {
    return pickAt(m_leftshelfrow, point);
}

bool SeaFoodScene::touchSeaAccessoriesR(const Vec2& point) {
    return pickAt(m_rightshelfrow, point);
}

bool SeaFoodScene::touchJuicer(const Vec2& point) {
    return pickAt(m_juicerrow, point);
}

bool SeaFoodScene::touchCakesMachine(const Vec2& point) {
    return pickAt(m_puddingrow, point);
}

bool SeaFoodScene::touchCrabFryingPan(const Vec2& point) {
    return pickAt(m_crabrow, point);
}

bool SeaFoodScene::touchShrimpFryingPan(const Vec2& point) {
    return pickAt(m_shrimprow, point);
}

bool SeaFoodScene::touchCornFryingPan(const Vec2& point) {
    return pickAt(m_cornrow, point);
}

bool SeaFoodScene::touchCrabSlaver(const Vec2& point) {
    return pickAt(m_crabplatesrow, point);
}

bool SeaFoodScene::touchShrimpSlaver(const Vec2& point) {
    return pickAt(m_shrimpplatesrow, point);
}

// The list in braces holds the crab pots' kind, as the shrimp plates' call holds the shrimp pan's.
// It is not all that reaches these plates: CrabSlaver's addGate also waits for 1087, a food of the
// left shelf.
bool SeaFoodScene::touchendcheckCrabSlaver(const Vec2& point, ImageView* image) {
    return dropOnPlates(m_pcrabslaver, point, image, {kCrab});
}

bool SeaFoodScene::touchendcheckShrimpSlaver(const Vec2& point, ImageView* image) {
    return dropOnPlates(m_pshrimpslaver, point, image, {kShrimp});
}
