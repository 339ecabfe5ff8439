/*
 * Puts a recording layer between the level base and its callers: an override notes the call, then
 * forwards the same arguments to the base and returns the base's result, so the level behaves as
 * it would without the recording. Because the note comes first, virtual calls that the base makes
 * while handling one operation appear after it in m_hooks. The per-tick state updates go to
 * counters in m_updates instead. The log is never cleared here, so a test interested in one step
 * compares counts before and after it.
 */
#include "support/TestLevelScene.h"

#include <algorithm>

#include "engine/base/RandomSource.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "level/DragMaterialType.h"

namespace testing_support {

using namespace engine;

TestLevelScene* TestLevelScene::createWithfile(const std::string& layoutPath) {
    return createLevel<TestLevelScene>(layoutPath);
}

Scene* TestLevelScene::createSceneWithfile(const std::string& layoutPath) {
    return createLevelScene<TestLevelScene>(layoutPath);
}

// Compares whole strings, so arguments are part of the match: after touchbegin(1000), "touchbegin
// 1000" counts 1 and "touchbegin" counts 0.
int TestLevelScene::hookCount(const std::string& entry) const {
    return static_cast<int>(std::count(m_hooks.begin(), m_hooks.end(), entry));
}

// Looks up with find because operator[] would insert an entry and cannot be used in a const
// method; a state that never ticked gives 0.
int TestLevelScene::updatesOf(GameState state) const {
    auto found = m_updates.find(state);
    return found == m_updates.end() ? 0 : found->second;
}

bool TestLevelScene::onTouchBegan(Touch* touch, Event* event) {
    // Noted before the base decides, so a touch that the base turns down with false is in the log
    // too.
    record("onTouchBegan");
    return BaseGameScene::onTouchBegan(touch, event);
}

void TestLevelScene::onTouchMoved(Touch* touch, Event* event) {
    record("onTouchMoved");
    BaseGameScene::onTouchMoved(touch, event);
}

void TestLevelScene::onTouchEnded(Touch* touch, Event* event) {
    record("onTouchEnded");
    BaseGameScene::onTouchEnded(touch, event);
}

void TestLevelScene::onTouchCancelled(Touch* touch, Event* event) {
    record("onTouchCancelled");
    BaseGameScene::onTouchCancelled(touch, event);
}

bool TestLevelScene::initwithfile(std::string layoutPath) {
    record("initwithfile");
    return BaseGameScene::initwithfile(layoutPath);
}

void TestLevelScene::setUpApparatus() {
    record("setUpApparatus");
    // The snapshot has to be filled before the base's setUpApparatus runs, or it would mix in that
    // method's own effects. A second call overwrites the first one's values.
    m_snapshot.seedCount = RandomSource::seedCount();
    m_snapshot.layoutLoaded = m_prootnode != nullptr;
    m_snapshot.targetGold = m_ntargetgold;
    // Tells that the pointer is set, not that the list behind it has entries.
    m_snapshot.unlockRead = m_vunlockmaterial != nullptr;
    BaseGameScene::setUpApparatus();
}

void TestLevelScene::registerEventDispatcher() {
    record("registerEventDispatcher");
    BaseGameScene::registerEventDispatcher();
    listen("Event_TargetPromptClose", [this](EventCustom*) {
        // The pointer is cleared before the state changes, so whatever ChangeGameState runs
        // already finds no prompt.
        m_ptargetprompt = nullptr;
        ChangeGameState(kGameStatePlaying);
    });
}

void TestLevelScene::registerGuideEventDispatcher() {
    record("registerGuideEventDispatcher");
    BaseGameScene::registerGuideEventDispatcher();
}

void TestLevelScene::registerGameSceneSystemKeyBoard() {
    record("registerGameSceneSystemKeyBoard");
    BaseGameScene::registerGameSceneSystemKeyBoard();
}

// Defines one counting override per line below. The state is given by hand, not derived from the
// method's name, and it is the key that updatesOf looks up, so the pair must match. A missing key
// starts at 0 in the map: three calls of PlayingStateUpdate make updatesOf(kGameStatePlaying) 3.
// What is counted is the call itself, whatever m_ngamestate holds at that moment.
#define SW_COUNTED_UPDATE(Name, State)    \
    void TestLevelScene::Name(float dt) { \
        ++m_updates[State];               \
        BaseGameScene::Name(dt);          \
    }
SW_COUNTED_UPDATE(UnlockStateUpdate, kGameStateUnlock)
SW_COUNTED_UPDATE(ReadyStateUpdate, kGameStateReady)
SW_COUNTED_UPDATE(ChristmasManStateUpdate, kGameStateChristmasMan)
SW_COUNTED_UPDATE(ChristmasPrizeStateUpdate, kGameStateChristmasPrize)
SW_COUNTED_UPDATE(PlayingStateUpdate, kGameStatePlaying)
SW_COUNTED_UPDATE(PauseStateUpdate, kGameStatePause)
SW_COUNTED_UPDATE(EvaluteStateUpdate, kGameStateEvalute)
SW_COUNTED_UPDATE(RedPackageStateUpdate, kGameStateRedPackage)
SW_COUNTED_UPDATE(SurprisePrizeBoxStateUpdate, kGameStateSurprisePrizeBox)
SW_COUNTED_UPDATE(FinishStateUpdate, kGameStateFinish)
SW_COUNTED_UPDATE(FinishMenuStateUpdate, kGameStateFinishMenu)
SW_COUNTED_UPDATE(CookBookStateUpdate, kGameStateCookBook)
#undef SW_COUNTED_UPDATE

void TestLevelScene::MachineAddMaterial(int equipmentId, int foodId) {
    // The order is equipment, then food, separated by single spaces; tests compare the text
    // exactly, so changing the format breaks them.
    record("MachineAddMaterial " + std::to_string(equipmentId) + " " + std::to_string(foodId));
    BaseGameScene::MachineAddMaterial(equipmentId, foodId);
}

void TestLevelScene::pauseMachine() {
    record("pauseMachine");
    BaseGameScene::pauseMachine();
}

void TestLevelScene::resumeMachine() {
    record("resumeMachine");
    BaseGameScene::resumeMachine();
}

bool TestLevelScene::touchMachineBegin(const Vec2& point, BaseMachine* machine, DragMaterialType type,
                                       bool keepOffset, const Vec2& anchor) {
    // The drag type is logged as its enum number, so renumbering DragMaterialType changes the
    // expected text. Point, machine, offset flag and anchor are left out of the entry.
    record("touchMachineBegin " + std::to_string(static_cast<int>(type)));
    return BaseGameScene::touchMachineBegin(point, machine, type, keepOffset, anchor);
}

void TestLevelScene::putdownFood() {
    record("putdownFood");
    BaseGameScene::putdownFood();
}

float TestLevelScene::getfoodpickscale(int shopId, int foodId) {
    // Queries are logged like actions, so asking twice for the same shop and food leaves two equal
    // entries.
    record("getfoodpickscale " + std::to_string(shopId) + " " + std::to_string(foodId));
    return BaseGameScene::getfoodpickscale(shopId, foodId);
}

std::string TestLevelScene::getTrashImageopenName() {
    record("getTrashImageopenName");
    return BaseGameScene::getTrashImageopenName();
}

std::string TestLevelScene::getTrashImagecloseName() {
    record("getTrashImagecloseName");
    return BaseGameScene::getTrashImagecloseName();
}

bool TestLevelScene::touchmovecheckTrash(const Vec2& point, ImageView* image) {
    record("touchmovecheckTrash");
    return BaseGameScene::touchmovecheckTrash(point, image);
}

bool TestLevelScene::touchendcheckTrash(const Vec2& point, ImageView* image) {
    // The entry shows that the check was made, not its outcome; point and image are not in it
    // either, so a test needs the return value or the base's state to tell a hit from a miss.
    record("touchendcheckTrash");
    return BaseGameScene::touchendcheckTrash(point, image);
}

bool TestLevelScene::touchendcheckChristmasMan(const Vec2& point, ImageView* image) {
    record("touchendcheckChristmasMan");
    return BaseGameScene::touchendcheckChristmasMan(point, image);
}

bool TestLevelScene::touchendcheckCustomer(const Vec2& point, ImageView* image) {
    record("touchendcheckCustomer");
    return BaseGameScene::touchendcheckCustomer(point, image);
}

void TestLevelScene::touchimgremove() {
    record("touchimgremove");
    BaseGameScene::touchimgremove();
}

void TestLevelScene::touchimgfalling() {
    record("touchimgfalling");
    BaseGameScene::touchimgfalling();
}

bool TestLevelScene::touchbegin(int foodId) {
    // Differs from the "onTouchBegan" entry of the layer's handler: this one carries the food id.
    record("touchbegin " + std::to_string(foodId));
    return BaseGameScene::touchbegin(foodId);
}

bool TestLevelScene::touchmoveTrash(int foodId) {
    record("touchmoveTrash " + std::to_string(foodId));
    return BaseGameScene::touchmoveTrash(foodId);
}

bool TestLevelScene::touchToTrash(int foodId) {
    record("touchToTrash " + std::to_string(foodId));
    return BaseGameScene::touchToTrash(foodId);
}

}  // namespace testing_support
