/*
 * Runs the level as a state machine: updateGameLogic calls the handler of the current state, and
 * ChangeGameState picks the handler of the next call. A handler that opens a view uses the view's
 * member as a latch: null means the state still has its work to do, anything else that it is done.
 * Views are looked up in a table, the scene's own first, and one that cannot be built is treated
 * as closed by sending its closing event. After the rating prompt the rewards follow in order: red
 * packet, then prize box or settlement.
 */
#include "app/GameSceneManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextAtlas.h"
#include "events/christmas/ChristmasMan.h"
#include "host/SDKManager.h"
#include "level/BaseGameScene.h"
#include "level/Customer.h"
#include "level/LevelExit.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Handed to views opened without an effect, whatever their close type; the effect variant of
// openStateView passes no delay.
constexpr float kViewDelay = 2.0f;

using StateView = BaseGameScene::StateView;

// The view each state opens once per entry, unless the scene gives its own.
const StateView kStateViews[] = {
    {kGameStateUnlock, "UnlockView/UnlockView.csb", CloseType::Timed, "Event_UnlockViewClose"},
    {kGameStateReady, "TargetPrompt/TargetPrompt.csb", CloseType::Timed, "Event_TargetPromptClose"},
    {kGameStateChristmasPrize, "ChristmasPrizeView/ChristmasPrizeView.csb", CloseType::Timed,
     "Event_ChristmasPrizeViewClose"},
    {kGameStatePause, "PauseView/PauseView.csb", CloseType::Code, "Event_ResumeGame"},
    {kGameStateEvalute, "Evaluate/Evaluate.csb", CloseType::Code, "Event_EvaluteClose"},
    {kGameStateRedPackage, "NYPrizePrompt/NYPrizePrompt.csb", CloseType::Timed, "Event_NYPrizePromptClose"},
    {kGameStateSurprisePrizeBox, "SettlementView/PrizeBoxView.csb", CloseType::Code,
     "Event_ClosePrizeBoxView"},
    {kGameStateFinishMenu, "GameShopMenu/GameShopMenu.csb", CloseType::Code, nullptr},
    {kGameStateCookBook, "Recipes/RecipesView.csb", CloseType::Code, "Event_ChangeFinishRecipesState"},
};

// The scene's rows are searched first, so one of them hides the shared row for the same state. The
// result points into the scene's vector or the shared table: do not keep it across a change of
// that vector. Null means neither has the state.
const StateView* stateViewOf(const std::vector<StateView>& own, GameState state) {
    for (const StateView& view : own)
        if (view.state == state) return &view;
    for (const StateView& view : kStateViews)
        if (view.state == state) return &view;
    return nullptr;
}

// The opened view's root into member; one that could not be built is logged and member becomes the scene.
bool keepStateView(GameState state, const StateView* view, Node* root, Node* scene, Node*& member) {
    if (root) {
        member = root;
        return true;
    }
    Log::error("Level", "state %d: its view %s could not be built; taken as closed", static_cast<int>(state),
               view ? view->path : "(none)");
    // The scene serves as a non-null marker: the handlers test only for null, so the next tick
    // neither tries the view again nor repeats the bookkeeping that follows it. A set member is
    // therefore no proof that a view exists.
    member = scene;
    return false;
}

}  // namespace

const VariantMap& BaseGameScene::configGroupRow(const char* group, size_t position) {
    return DataManager::shareDataManager()->requireMainConfigItemRow(group, position);
}

// Hands out the save's own row, so assigning to it changes the loaded save, and FlushChapterData
// has to follow, as it does for "newyear". Callers need no null check: a missing row throws.
VariantMap& BaseGameScene::levelSaveRow() {
    VariantMap* row = GlobalData::shareGlobalData()->getChapterDatabyid(m_nshopid, m_nchapterid);
    if (!row) {
        Log::error("Data", "chapterdata: no row for shop %d chapter %d", m_nshopid, m_nchapterid);
        throw KeyNotFound();
    }
    return *row;
}

void BaseGameScene::updateGameLogic(float dt) {
    // The state is read once per call: a handler that changes it leaves the new state's work to
    // the next call.
    switch (m_ngamestate) {
        case kGameStateUnlock:
            UnlockStateUpdate(dt);
            break;
        case kGameStateReady:
            ReadyStateUpdate(dt);
            break;
        case kGameStateChristmasMan:
            ChristmasManStateUpdate(dt);
            break;
        case kGameStateChristmasPrize:
            ChristmasPrizeStateUpdate(dt);
            break;
        case kGameStatePlaying:
            PlayingStateUpdate(dt);
            break;
        case kGameStatePause:
            PauseStateUpdate(dt);
            break;
        case kGameStateEvalute:
            EvaluteStateUpdate(dt);
            break;
        case kGameStateRedPackage:
            RedPackageStateUpdate(dt);
            break;
        case kGameStateSurprisePrizeBox:
            SurprisePrizeBoxStateUpdate(dt);
            break;
        case kGameStateFinish:
            FinishStateUpdate(dt);
            break;
        case kGameStateFinishMenu:
            FinishMenuStateUpdate(dt);
            break;
        case kGameStateCookBook:
            CookBookStateUpdate(dt);
            break;
        default:
            break;
    }
}

void BaseGameScene::ChangeGameState(GameState state) {
    // One step back is kept, no more. View members are not reset here, so re-entering a state
    // whose member is still set opens nothing; finishEvaluate clears its member itself.
    m_nprestate = m_ngamestate;
    m_ngamestate = state;
}

bool BaseGameScene::openStateView(GameState state, const ViewArgs& values, Node*& member) {
    const StateView* view = stateViewOf(m_vstateviews, state);
    Node* root = view ? UiManager::ShowUI(view->path, values, view->closeType, kViewDelay) : nullptr;
    return keepStateView(state, view, root, this, member);
}

bool BaseGameScene::openStateView(GameState state, const ViewArgs& values, Node*& member, UiEffectType effect,
                                  const ViewArgs& effectValues) {
    const StateView* view = stateViewOf(m_vstateviews, state);
    Node* root = view ? UiManager::ShowUIWithEffect(view->path, values, view->closeType, effect, effectValues)
                      : nullptr;
    return keepStateView(state, view, root, this, member);
}

void BaseGameScene::closeUnbuiltStateView(GameState state) {
    const StateView* view = stateViewOf(m_vstateviews, state);
    // The shared row of kGameStateFinishMenu has no closing event, so without that menu the way
    // out is the main map.
    if (view && view->closingEvent) {
        getEventDispatcher()->dispatchCustomEvent(view->closingEvent);
        return;
    }
    Log::error("Level", "state %d: no screen to leave the level from; back to the main map",
               static_cast<int>(state));
    LevelExit::toScene(kSceneMainMap);
}

void BaseGameScene::UnlockStateUpdate(float /*dt*/) {
    if (m_punlockview) return;
    const int stars = ConfigValue::require(levelSaveRow(), "starlv", "chapterdata").asInt();
    // The unlock view is for a level with no star yet and a food to present; -1 is no food.
    if (stars > 0 || m_ntipfoodid == -1) {
        ChangeGameState(kGameStateReady);
        return;
    }
    if (!openStateView(kGameStateUnlock, {Variant(m_nshopid), Variant(m_ntipfoodid)}, m_punlockview))
        closeUnbuiltStateView(kGameStateUnlock);
}

void BaseGameScene::ReadyStateUpdate(float /*dt*/) {
    if (m_ptargetprompt) return;
    GlobalData* store = GlobalData::shareGlobalData();
    // The chapter index counts from 0 and the prompt from 1: index 4 is shown as 5.
    const bool shown = openStateView(
        kGameStateReady, {Variant(store->curChapterIndex + 1), Variant(m_ntargetgold)}, m_ptargetprompt);
    SDKManager::startLevel(m_nshopid, m_nchapterid, store->levelEntryPage == "lvpage" ? 0 : 1);
    SDKManager::QZGameStart(m_nshopid, m_nchapterid);
    // The start is reported with or without a prompt, and before the closing event can move the
    // level on.
    if (!shown) closeUnbuiltStateView(kGameStateReady);
}

void BaseGameScene::ChristmasPrizeStateUpdate(float /*dt*/) {
    if (m_pchristmasprizeview) return;
    int prize = 1;
    if (const VariantList* rows = DataManager::shareDataManager()->getMainConfigItemData("ChristmasPrize")) {
        for (const Variant& value : *rows) {
            const VariantMap& row = value.asMap();
            // The last row that passes wins, so the rows must stand in rising "num" order, and the
            // comparison is strict. With num 0, 3, 6 and prizes 1, 2, 4, a count of 6 passes 0 and
            // 3 but not 6: prize 2. If none passes, the prize stays 1.
            if (ConfigValue::require(row, "num", "continuousconfig ChristmasPrize").asInt() <
                m_nchristmasserved)
                prize = ConfigValue::require(row, "prize", "continuousconfig ChristmasPrize").asInt();
        }
    }
    const bool shown = openStateView(kGameStateChristmasPrize, {Variant(prize)}, m_pchristmasprizeview);
    // Credited as the view opens, not as it closes; the latch above keeps later ticks from paying
    // again.
    GlobalData::shareGlobalData()->updateUserData(0, prize, 0);
    if (!shown) closeUnbuiltStateView(kGameStateChristmasPrize);
}

void BaseGameScene::PauseStateUpdate(float /*dt*/) {
    if (m_ppauseview) return;
    const ViewArgs values{Variant(SDKManager::hasNative() ? 1 : 0), Variant(true), Variant(earnedGold())};
    const bool shown = openStateView(kGameStatePause, values, m_ppauseview);
    SDKManager::QZGamePause();
    pauseGameUpdate();
    putdownFood();
    // The closing event asks for a resume, so it may go out only after customers and machines have
    // been paused.
    if (!shown) closeUnbuiltStateView(kGameStatePause);
}

void BaseGameScene::EvaluteStateUpdate(float /*dt*/) {
    if (m_pevaluteview) return;
    // The level has ended: nothing to hold while the prompt is up.
    m_nratingreward = 0;
    const int diamonds =
        ConfigValue::require(configGroupRow("evaluate"), "diamond", "continuousconfig evaluate").asInt();
    if (!openStateView(kGameStateEvalute, {Variant(diamonds)}, m_pevaluteview))
        closeUnbuiltStateView(kGameStateEvalute);
}

void BaseGameScene::SurprisePrizeBoxStateUpdate(float /*dt*/) {
    if (m_pprizeboxview) return;
    if (!openStateView(kGameStateSurprisePrizeBox, {}, m_pprizeboxview))
        closeUnbuiltStateView(kGameStateSurprisePrizeBox);
}

void BaseGameScene::FinishMenuStateUpdate(float /*dt*/) {
    if (m_pgameshopmenu) return;
    const int shopIndex = GlobalData::shareGlobalData()->curShopIndex;
    if (!openStateView(kGameStateFinishMenu, {Variant(shopIndex), Variant(m_nstar)}, m_pgameshopmenu))
        closeUnbuiltStateView(kGameStateFinishMenu);
}

void BaseGameScene::CookBookStateUpdate(float /*dt*/) {
    if (m_precipesview) return;
    const bool shown = openStateView(kGameStateCookBook, {Variant(m_nshopid)}, m_precipesview);
    pauseGameUpdate();
    putdownFood();
    if (!shown) closeUnbuiltStateView(kGameStateCookBook);
}

void BaseGameScene::pauseGameUpdate() {
    // The label's user object tells the timer's state: 1 turns to 2 as its actions are paused. On
    // a second pause it is already 2 and the label is left alone.
    if (m_ptimerlabel && m_ptimerlabel->getUserObject() == 1) {
        m_ptimerlabel->setUserObject(2);
        Director::getInstance()->getActionManager()->pauseTarget(m_ptimerlabel);
    }
    for (Customer* customer : m_vcustomer) customer->pauseCustomer();
    if (m_pchristmasman) m_pchristmasman->pauseChristmasMan();
    pauseMachine();
}

void BaseGameScene::resumeGameUpdate() {
    // The timer label is resumed by the playing state itself.
    for (Customer* customer : m_vcustomer) customer->resumeCustomer();
    if (m_pchristmasman) m_pchristmasman->resumeChristmasMan();
    resumeMachine();
}

void BaseGameScene::startRewardChain() {
    if (m_nstar < 1) {
        ChangeGameState(kGameStateFinish);
        return;
    }
    // RedPackageStateUpdate sets this to 1, so a replay of the level goes straight on to the prize
    // box or the settlement.
    if (ConfigValue::require(levelSaveRow(), "newyear", "chapterdata").asInt() == 0) {
        ChangeGameState(kGameStateRedPackage);
        return;
    }
    chooseSurpriseBoxOrSettlement();
}

void BaseGameScene::chooseSurpriseBoxOrSettlement() {
    const bool video = SDKManager::isIncludeAd() && SDKManager::hasAwardAd(0);
    ChangeGameState(video ? kGameStateSurprisePrizeBox : kGameStateFinish);
}

void BaseGameScene::finishEvaluate(Node* /*scene*/) {
    // Cleared first, so the prompt can open again if the state is entered later.
    m_pevaluteview = nullptr;
    startRewardChain();
}
