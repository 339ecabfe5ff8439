/*
 * Builds the barbecue level as data: the constructor fills m_tables with the makers of six
 * machines, the food routes, the touch order, the drop targets and the tutorial gates. Its lambdas
 * capture the scene and read the machine pointers when they run, not when the tables are filled,
 * so they can be set up before any machine exists. A released picture comes back through the
 * target list to the two drop checks at the end, which pass it to dropOnList with the plates' or
 * the tray's target.
 */
#include "restaurants/barbecue/BbcScene.h"

#include "level/DragMaterialType.h"
#include "restaurants/barbecue/BbcAccessories.h"
#include "restaurants/barbecue/BbcFryingPan.h"
#include "restaurants/barbecue/BbcKeepHot.h"
#include "restaurants/barbecue/BbcSkillet.h"
#include "restaurants/barbecue/BbcSlaver.h"
#include "restaurants/barbecue/BbcWineMachine.h"

using namespace engine;

namespace {

constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
// Drag kinds as plain ints, the form in which the machine table, the drop targets and touchMapped
// take them here.
constexpr int kShelf = kind(DragMaterialType::BbcAccessories);
constexpr int kPlates = kind(DragMaterialType::BbcSlaver);
constexpr int kGrillPan = kind(DragMaterialType::BbcFryingPan);
constexpr int kSkillet = kind(DragMaterialType::BbcSkillet);
constexpr int kTray = kind(DragMaterialType::BbcKeepHot);
constexpr int kWine = kind(DragMaterialType::BbcWineMachine);

// Two equipment ids for one BbcSlaver, which is created with both.
constexpr int kLeftPlates = 2086;
constexpr int kRightPlates = 2087;

constexpr int kAny = GuideGate::kAny;

// The machines in the order they are offered a touch; only the shelf's foods are centred on the finger.
const struct {
    DragMaterialType kind;
    bool keepOffset;
} kTouchOrder[] = {
    {DragMaterialType::BbcAccessories, false}, {DragMaterialType::BbcFryingPan, true},
    {DragMaterialType::BbcKeepHot, true},      {DragMaterialType::BbcSkillet, true},
    {DragMaterialType::BbcSlaver, true},       {DragMaterialType::BbcWineMachine, true},
};

}  // namespace

BbcScene* BbcScene::createWithfile(const std::string& layoutPath) {
    return createLevel<BbcScene>(layoutPath);
}

Scene* BbcScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<BbcScene>(layoutPath);
}

BbcScene::BbcScene() {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/11";
    // Each entry ties a pointer member to a layout node, a drag kind and a maker. The shop and
    // chapter ids are read when a maker runs, so they need not be known while the table is
    // written.
    t.machines = {
        mapped<BbcAccessories>(m_paccessories, "BbcAccessories_Node", kShelf,
                               [this] { return BbcAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<BbcSlaver>(
            m_pslaver, "BbcSlaver_Node", kPlates,
            [this] { return BbcSlaver::create(m_nshopid, m_nchapterid, kLeftPlates, kRightPlates); }),
        mapped<BbcFryingPan>(
            m_pfryingpan, "BbcFryingPan_Node", kGrillPan,
            [this] { return BbcFryingPan::create(m_nshopid, m_nchapterid, BbcFryingPan::kEquipment); }),
        mapped<BbcKeepHot>(
            m_pkeephot, "BbcKeepHot_Node", kTray,
            [this] { return BbcKeepHot::create(m_nshopid, m_nchapterid, BbcKeepHot::kEquipment); }),
        mapped<BbcSkillet>(
            m_pskillet, "BbcSkillet_Node", kSkillet,
            [this] { return BbcSkillet::create(m_nshopid, m_nchapterid, BbcSkillet::kEquipment); }),
        mapped<BbcWineMachine>(
            m_pwinemachine, "BbcWineMachine_Node", kWine,
            [this] { return BbcWineMachine::create(m_nshopid, m_nchapterid, BbcWineMachine::kEquipment); }),
    };
    // Every cup pours afresh.
    t.selfRunning = {[this] {
        // Without a wine machine there is nothing to start, and the next line would follow a null
        // pointer.
        if (!m_pwinemachine) return;
        // The number of cups comes from the machine's own animation list, so it needs no count
        // here.
        const size_t cups = m_pwinemachine->getOperateAnivec()->size();
        for (size_t cup = 0; cup < cups; ++cup) m_pwinemachine->activeMachine(static_cast<int>(cup));
    }};
    // The pans' only way in: a tapped food, or a stage handed on, whose station is theirs.
    t.routes = {{BbcFryingPan::kEquipment,
                 [this](int food) {
                     // A food routed to a pan that was not made is dropped without effect; the
                     // skillet's route does the same.
                     if (m_pfryingpan) m_pfryingpan->addMaterial(m_nshopid, food);
                 }},
                {BbcSkillet::kEquipment, [this](int food) {
                     if (m_pskillet) m_pskillet->addMaterial(m_nshopid, food);
                 }}};
    for (const auto& row : kTouchOrder) {
        // Copied into locals and captured by value because the handler outlives this pass of the
        // loop; a reference to either local would dangle.
        const int machine = kind(row.kind);
        const bool keepOffset = row.keepOffset;
        t.touchOrder.push_back([this, machine, keepOffset](const Vec2& point) {
            return touchMapped(point, machine, keepOffset);
        });
    }
    m_slavertarget = plateTarget(m_pslaver, kPlates);
    m_slavertarget.refusesOwnDrags = true;
    m_keephottarget.kind = kTray;
    // The tray pointer is followed unchecked here, so a caller has to test it first, as
    // touchendcheckBbcKeepHot does.
    m_keephottarget.add = [this](int foodId, int slot) {
        return m_pkeephot->addMaterial(m_nshopid, foodId, slot);
    };
    m_keephottarget.refusesOwnDrags = true;
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckBbcSlaver(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckBbcKeepHot(point, image); }};
    t.lid = {"bbc64.png", "bbc63.png"};
    // A row gives the step, a place (kAny for no particular one), the food and the step that
    // follows, or null when the pick itself moves nothing on. For example, picking 1250 at
    // Gt11_1_2 leads to Gt11_1_3, one of the steps that quicken the grill pan. At Gt11_20_4 the
    // pick of 1256 names no next step, because the tray's own rules lead to Gt11_20_5 once the
    // food is added there.
    t.pickGate = {{"Gt11_1_2", kAny, 1250, "Gt11_1_3"},   {"Gt11_1_7", kAny, 1253, nullptr},
                  {"Gt11_1_9", kAny, 1250, "Gt11_1_10"},  {"Gt11_1_11", kAny, 1252, nullptr},
                  {"Gt11_1_12", kAny, 1246, nullptr},     {"Gt11_1_14", kAny, 4919, nullptr},
                  {"Gt11_1_16", kAny, 1242, nullptr},     {"Gt11_10_2", kAny, 1254, "Gt11_10_3"},
                  {"Gt11_10_7", kAny, 1257, nullptr},     {"Gt11_10_9", kAny, 1254, "Gt11_10_10"},
                  {"Gt11_10_11", kAny, 1256, nullptr},    {"Gt11_10_14", kAny, 4906, nullptr},
                  {"Gt11_20_1", kAny, 1254, "Gt11_20_2"}, {"Gt11_20_4", kAny, 1256, nullptr}};
    // These two steps also stand in the pick gate with a null next step: lifting the food there is
    // not enough, and the tutorial moves on when it is thrown away.
    t.trashGate = {{"Gt11_1_7", kAny, 1253, "Gt11_1_8"}, {"Gt11_10_7", kAny, 1257, "Gt11_10_8"}};
    t.refusalEndsDrop = false;
    t.pickLift = false;
}

bool BbcScene::touchendcheckBbcSlaver(const Vec2& point, ImageView* image) {
    // The map holds the plates only while they were made.
    return dropOnList(m_slavertarget, point, image);
}

bool BbcScene::touchendcheckBbcKeepHot(const Vec2& point, ImageView* image) {
    // The null test must come first: the target's add follows m_pkeephot, and without a tray the
    // drop is simply reported as not taken.
    return m_pkeephot && dropOnList(m_keephottarget, point, image);
}
