/*
 * Describes the Thanksgiving level to the shared event scene as data. The constructor fills
 * m_tables with machine factories, food routes, the touch order, drop targets and gates, most of
 * them as lambdas over this scene. The machine members are still null at that point, so the
 * lambdas look them up when they run. Drops come back through the two touchendcheck methods, and
 * foods meant for the pan or the oven through routeTo.
 */
#include "events/thanksgiving/ThanksScene.h"

#include "engine/base/Log.h"
#include "events/thanksgiving/ThsAccessories.h"
#include "events/thanksgiving/ThsFrypan.h"
#include "events/thanksgiving/ThsJuice.h"
#include "events/thanksgiving/ThsKeepHot.h"
#include "events/thanksgiving/ThsOven.h"
#include "events/thanksgiving/ThsSlaver.h"
#include "host/SDKManager.h"
#include "level/DragMaterialType.h"

using namespace engine;

namespace {

// The tables and targets hold drag kinds as plain ints, so the enum is converted here once, at
// compile time.
constexpr int kind(DragMaterialType type) {
    return static_cast<int>(type);
}
constexpr int kShelf = kind(DragMaterialType::ThsAccessories);
constexpr int kFrypan = kind(DragMaterialType::ThsFrypan);
constexpr int kJuice = kind(DragMaterialType::ThsJuice);
constexpr int kTray = kind(DragMaterialType::ThsKeepHot);
constexpr int kOven = kind(DragMaterialType::ThsOven);
constexpr int kPlates = kind(DragMaterialType::ThsSlaver);

// The pan's and the oven's ids each serve twice, to create the machine and to key its food route;
// one constant for both keeps the two in step.
constexpr int kFrypanEquipment = ThsFrypan::kEquipment;
constexpr int kPlatesEquipment = 2073;
constexpr int kOvenEquipment = ThsOven::kEquipment;

constexpr int kAny = GuideGate::kAny;

// The machines in the order they are offered a touch; only the juice cups keep the finger's offset.
const struct {
    DragMaterialType kind;
    bool keepOffset;
} kTouchOrder[] = {
    {DragMaterialType::ThsAccessories, false}, {DragMaterialType::ThsFrypan, false},
    {DragMaterialType::ThsJuice, true},        {DragMaterialType::ThsKeepHot, false},
    {DragMaterialType::ThsOven, false},        {DragMaterialType::ThsSlaver, false},
};

// Runs before the scene's own members exist, because its result is the argument of the base
// constructor; it must therefore not depend on the scene.
EventRules thanksgivingRules() {
    EventRules rules;
    rules.layout = ThanksScene::kLayoutPath;
    rules.title = "text838";
    rules.description = "text858";
    rules.pauseView = "ThanksPauseView/ThanksPauseView.csb";
    rules.settlementView = "ThanksSettlementView/ThanksSettlementView.csb";
    rules.starEmpty = "AllRes/Picture/ThankGiving/Thg33.png";
    rules.starFull = "AllRes/Picture/ThankGiving/Thg34.png";
    rules.entered = [] { SDKManager::EnterThanksGivingEvent(1); };
    // The star count itself goes into the coupon event, so a win with 3 stars reports 3.
    rules.won = [](int stars) { SDKManager::ReceiveCornCouponEvent(stars); };
    rules.lost = [] { SDKManager::ThankingGivingGameFailEvent(); };
    return rules;
}

}  // namespace

ThanksScene* ThanksScene::create() {
    return createEvent<ThanksScene>();
}

Scene* ThanksScene::createScene() {
    return createEventScene<ThanksScene>();
}

ThanksScene::ThanksScene() : EventScene(thanksgivingRules()) {
    Tables& t = m_tables;
    t.music = "res/AllRes/Music/backmusic/thanksgiving";
    // These factories run during the level's set-up, not here, and so use the shop and chapter ids
    // as they stand then.
    t.machines = {
        mapped<ThsAccessories>(m_paccessories, "ThsAccessories_Node", kShelf,
                               [this] { return ThsAccessories::create(m_nshopid, m_nchapterid); }),
        mapped<ThsSlaver>(m_pslaver, "ThsSlaver_Node", kPlates,
                          [this] { return ThsSlaver::create(m_nshopid, m_nchapterid, kPlatesEquipment); }),
        mapped<ThsFrypan>(m_pfrypan, "ThsFrypan_Node", kFrypan,
                          [this] { return ThsFrypan::create(m_nshopid, m_nchapterid, kFrypanEquipment); }),
        mapped<ThsJuice>(m_pjuice, "ThsJuice_Node", kJuice,
                         [this] { return ThsJuice::create(m_nshopid, m_nchapterid, ThsJuice::kEquipment); }),
        mapped<ThsKeepHot>(
            m_pkeephot, "ThsKeepHot_Node", kTray,
            [this] { return ThsKeepHot::create(m_nshopid, m_nchapterid, ThsKeepHot::kEquipment); }),
        mapped<ThsOven>(m_poven, "ThsOven_Node", kOven,
                        [this] { return ThsOven::create(m_nshopid, m_nchapterid, kOvenEquipment); }),
    };
    // Starts each cup by its index: with three entries in the animation list, cups 0, 1 and 2. A
    // level without the juice machine starts nothing.
    t.selfRunning = {[this] {
        if (!m_pjuice) return;
        for (size_t cup = 0; cup < m_pjuice->getOperateAnivec()->size(); ++cup)
            m_pjuice->activeMachine(static_cast<int>(cup));
    }};
    // The key is an equipment id while routeTo expects a drag kind, so each lambda translates: a
    // food for kOvenEquipment is sent on with kOven.
    t.routes = {{kFrypanEquipment, [this](int foodId) { routeTo(kFrypan, foodId); }},
                {kOvenEquipment, [this](int foodId) { routeTo(kOven, foodId); }}};
    // The order of the pushes is the order in which machines get the touch. Kind and offset are
    // captured by value because the locals end with each pass while the lambda stays in the table.
    for (const auto& row : kTouchOrder) {
        const int machine = kind(row.kind);
        const bool keepOffset = row.keepOffset;
        t.touchOrder.push_back([this, machine, keepOffset](const Vec2& point) {
            return touchMapped(point, machine, keepOffset);
        });
    }
    m_slavertarget = plateTarget(m_pslaver, kPlates);
    m_slavertarget.refusesOwnDrags = true;
    // The add function uses m_pkeephot without a check; touchendcheckThsKeepHot makes that check
    // before the target is used.
    m_traytarget.kind = kTray;
    m_traytarget.add = [this](int foodId, int slot) {
        return m_pkeephot->addMaterial(m_nshopid, foodId, slot);
    };
    m_traytarget.refusesOwnDrags = true;
    t.targets = {
        [this](const Vec2& point, ImageView* image) { return touchendcheckThsSlaver(point, image); },
        [this](const Vec2& point, ImageView* image) { return touchendcheckThsKeepHot(point, image); }};
    t.lid = {"ths6.png", "ths5.png"};
    // The keys Gt13_1_3 and Gt13_1_10, given here with food 1207, are the ones ThsFrypan lists as
    // quickAddKeys, so a renamed key has to change in both places.
    t.pickGate = {{"Gt13_1_2", kAny, 1207, "Gt13_1_3"},  {"Gt13_1_7", kAny, 1210, nullptr},
                  {"Gt13_1_9", kAny, 1207, "Gt13_1_10"}, {"Gt13_1_12", kAny, 1209, nullptr},
                  {"Gt13_1_14", kAny, 1209, nullptr},    {"Gt13_1_16", kAny, 1213, "Gt13_1_17"},
                  {"Gt13_1_18", kAny, 1215, nullptr},    {"Gt13_1_19", kAny, 1212, nullptr},
                  {"Gt13_1_20", kAny, 1211, nullptr}};
    // Gt13_1_7 with food 1210 also has a row in pickGate, but only this one names a further key,
    // Gt13_1_8.
    t.trashGate = {{"Gt13_1_7", kAny, 1210, "Gt13_1_8"}};
    t.refusalEndsDrop = false;
    t.pickLift = false;
}

bool ThanksScene::touchendcheckThsSlaver(const Vec2& point, ImageView* image) {
    // The map holds the plates only while they were made.
    return dropOnList(m_slavertarget, point, image);
}

// The null check has to come first, since the target's add function would otherwise call through a
// null tray. Without a tray the answer is false.
bool ThanksScene::touchendcheckThsKeepHot(const Vec2& point, ImageView* image) {
    return m_pkeephot && dropOnList(m_traytarget, point, image);
}

// Each kind other than kFrypan ends at the oven, so a third routed machine needs a branch of its
// own. The cast gives both choices the common type PicturePan. Nothing is returned, so the caller
// does not learn whether the food arrived.
void ThanksScene::routeTo(int kind, int foodId) {
    PicturePan* machine = kind == kFrypan ? static_cast<PicturePan*>(m_pfrypan) : m_poven;
    if (!machine) {
        Log::warn("Level", "%s: food %d for drag kind %d has no machine to go to; ignored", kClassName,
                  foodId, kind);
        return;
    }
    machine->addMaterial(m_nshopid, foodId);
}
