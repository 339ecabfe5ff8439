#include <utility>

#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/ui/Button.h"
#include "host/SDKManager.h"
#include "level/BaseGameScene.h"
#include "meta/VideoTag.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kUnlockCloseDelay = 0.2f;  // seconds from the notice's closing to the target prompt

// The int an event points at; fallback when it carries none.
int intOf(const EventCustom* event, int fallback) {
    const auto* value = static_cast<const int*>(event->getUserData());
    return value ? *value : fallback;
}

void hide(Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

void BaseGameScene::listen(const char* eventName, std::function<void(EventCustom*)> effect) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(effect));
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BaseGameScene::registerEventDispatcher() {
    listen("Event_ResumeGame", [this](EventCustom*) { onResumeGame(); });
    listen("Event_ChangeFinishMenuState", [this](EventCustom*) {
        m_pgameshopmenu = nullptr;
        for (Node* node : {m_pcustomernode, m_pexpnode, m_pgoldnode, m_ptimernode}) hide(node);
        hide(m_ppausebutton);
        ChangeGameState(kGameStateFinishMenu);
    });
    listen("Event_FinishFoodJump", [this](EventCustom* event) { routeFood(event, true); });
    listen("Event_UnlockViewClose", [this](EventCustom*) {
        // The scene itself until the delay is over, so state 0 does not open the notice again.
        m_punlockview = this;
        runAction(Sequence::create(DelayTime::create(kUnlockCloseDelay), CallFunc::create([this] {
                                       m_punlockview = nullptr;
                                       ChangeGameState(kGameStateReady);
                                   })));
    });
    listen("Event_AddFood", [this](EventCustom* event) { routeFood(event, false); });
    listen("Event_EvaluateFinish", [this](EventCustom*) {
        // A second report pays nothing and keeps what the first paid for the prompt's closing.
        const int paid = evaluatefinish();
        if (paid > 0) m_nratingreward = paid;
    });
    listen("Event_EvaluteClose", [this](EventCustom*) { onEvaluteClose(); });
    listen("Event_NYPrizePromptClose", [this](EventCustom*) {
        m_predpackageview = nullptr;
        chooseSurpriseBoxOrSettlement();
    });
    listen("Event_ClosePrizeBoxView", [this](EventCustom*) {
        m_pprizeboxview = nullptr;
        ChangeGameState(kGameStateFinish);
    });
    listen("Event_GoBackGround", [this](EventCustom*) { onGoBackGround(); });
    listen("Event_GoForeGround", [this](EventCustom* event) { onGoForeGround(intOf(event, -1)); });
    // Developer finishes: the level ends won or lost with what is in the restaurant settled at once.
    listen("Event_FastSuccess", [this](EventCustom*) {
        m_flefttime = 0.0f;
        m_ntipnum = m_ntargetgold;
        m_npaynum = m_ntargetgold;
        calculateCustomerAndMoney();
    });
    listen("Event_FastFail", [this](EventCustom*) {
        m_npaynum = 0;
        m_ntipnum = 0;
        m_flefttime = 0.0f;
        calculateCustomerAndMoney();
    });
    // The host's reports of the settlement view's advertisements; another view's are not ours.
    listen("Event_WatchVideo", [this](EventCustom*) {
        if (takeSettlementAd()) videofinish();
    });
    listen("Event_ClickedInterstitial", [this](EventCustom*) {
        if (takeSettlementAd()) Interstitialfinish();
    });
    listen("Event_ChangeFinishRecipesState", [this](EventCustom*) {
        m_precipesview = nullptr;
        resumeGameUpdate();
        ChangeGameState(kGameStatePlaying);
    });
    listen("Event_ChristmasPrizeViewClose", [this](EventCustom*) {
        m_pchristmasprizeview = nullptr;
        resumeGameUpdate();
        ChangeGameState(kGameStatePlaying);
    });
}

void BaseGameScene::registerGuideEventDispatcher() {
    listen("Event_Guide", [](EventCustom*) { UiManager::ShowGuidebyStep(-1, -1); });
    listen("Event_GuidePauseGame", [this](EventCustom* event) {
        m_bguidepause = intOf(event, 0) == 1;
        if (m_bguidepause) {
            pauseGameUpdate();
        } else {
            resumeGameUpdate();
        }
    });
    listen("Event_GuideOverGame", [this](EventCustom*) {
        UiManager::CloseGuide();
        m_bguidepause = false;
        if (m_ngamestate != kGameStateFinishMenu) resumeGameUpdate();
        SDKManager::showBanner(1);
    });
}

void BaseGameScene::startPlay(const std::function<void()>& startMachines, int tutorialChapter) {
    m_ptargetprompt = nullptr;
    GlobalData* store = GlobalData::shareGlobalData();
    const int chapter = tutorialChapter > 0 ? tutorialChapter : m_nchapterid;
    const bool tutorial = store->GetGuideStatus(m_nshopid, chapter);
    if (tutorial) {
        // The level's data stay the drawn chapter's; the tutorial's gates and reports go by its chapter.
        m_nchapterid = chapter;
        store->SetUpGuideStepData(m_nshopid, chapter);
    }
    if (startMachines) startMachines();
    ChangeGameState(kGameStatePlaying);
    if (tutorial) UiManager::ShowGuidebyStep(-1, -1);
}

void BaseGameScene::onResumeGame() {
    m_ppauseview = nullptr;
    SDKManager::QZGameResume();
    resumeGameUpdate();
    // From anywhere else the level stays paused, and the pause view opens again on the next tick.
    if (m_nprestate == kGameStateChristmasMan || m_nprestate == kGameStatePlaying)
        ChangeGameState(m_nprestate);
}

void BaseGameScene::routeFood(const EventCustom* event, bool next) {
    const auto* food = static_cast<const int*>(event->getUserData());
    if (!food) {
        Log::error("Level", "%s without a food id", event->getEventName().c_str());
        return;
    }
    DataManager* data = DataManager::shareDataManager();
    int foodId = *food;
    const VariantMap* record = data->getFoodData(m_nshopid, foodId);
    if (record && next) {
        // A food without a next stage stays where it is.
        if (!record->contains("upid")) return;
        foodId = record->at("upid").asInt();
        record = data->getFoodData(m_nshopid, foodId);
    }
    if (!record || !record->contains("did")) {
        Log::error("Level", "%s: food %d of shop %d has %s; nothing takes it", event->getEventName().c_str(),
                   foodId, m_nshopid, record ? "no \"did\"" : "no record");
        return;
    }
    MachineAddMaterial(record->at("did").asInt(), foodId);
}

bool BaseGameScene::takeSettlementAd() {
    return VideoTag::take("settle");
}

bool BaseGameScene::tutorialUndone() const {
    return GlobalData::shareGlobalData()->GetGuideStatus(m_nshopid, m_nchapterid);
}

void BaseGameScene::onGoBackGround() {
    if (tutorialUndone()) {
        m_bguidepause = true;
        pauseGameUpdate();
        return;
    }
    switch (m_ngamestate) {
        case kGameStateChristmasMan:
        case kGameStatePlaying:
            SDKManager::pausegoBgRepeatAd();
            pauseGameUpdate();
            m_nbgstate = m_ngamestate;
            ChangeGameState(kGameStatePause);
            break;
        case kGameStateFinish:
            SDKManager::SettlementgoBgRepeatAd(m_nstar >= 1);
            break;
        default:
            break;
    }
}

void BaseGameScene::onGoForeGround(int value) {
    if (tutorialUndone()) {
        if (!GlobalData::shareGlobalData()->isGuidePause()) {
            m_bguidepause = false;
            resumeGameUpdate();
        }
        return;
    }
    // With the clock moved on meanwhile (-1) the level stays paused: the pause view opens on the next tick.
    if (value == 1 && (m_nbgstate == kGameStatePlaying || m_nbgstate == kGameStateChristmasMan)) {
        ChangeGameState(static_cast<GameState>(m_nbgstate));
        resumeGameUpdate();
    }
    m_nbgstate = -1;
}
