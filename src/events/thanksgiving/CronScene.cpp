/*
 * Runs the corn game as a state machine on a 0.1 s tick: the start prompt comes first, its closing
 * event picks the tutorial or play, play runs the clock down, and the finish opens the end screen
 * and books the cobs. Events, keys and the pause button mostly just set the state, and the next
 * tick acts on it. A view pointer per state doubles as the mark that its view is already up, so a
 * view opens once and not on every tick. Touches are handled in CronSceneTouch.cpp, which shares
 * the clock, the counts, the grains, the tutorial flag and the celebration time with the tick.
 */
#include "events/thanksgiving/CronScene.h"

#include <cstdio>

#include "app/AudioManager.h"
#include "app/GameSceneManager.h"
#include "app/GlobalSchedule.h"
#include "app/WatchTouches.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/KeyCode.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "host/SDKManager.h"
#include "level/LevelExit.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/RootLayer.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr int kFinishParticles = 6;
constexpr const char* kGrainParticle = "AllRes/Partical/particle_shouzhi.plist";
constexpr float kGrainParticleScale = 0.3f;
constexpr const char* kConfigGroup = "ThanksGiving";
constexpr const char* kTargetPrompt = "ThanksTargetPrompt/ThanksTargetPrompt.csb";
constexpr const char* kPauseView = "CornPauseView/CornPauseView.csb";
constexpr const char* kEndScreen = "CornSettlementView/CornSettlementView.csb";
constexpr float kViewDelay = 2.0f;
constexpr const char* kHandLayout = "Guide/GuideClick.csb";
const Vec2 kHandFrom(692.0f, 242.0f);
const Vec2 kHandTo(909.0f, 573.0f);
constexpr float kHandPress = 0.41666666f;  // 5/12 s: the "clickeddown" press before the swipe
// The swipe's length in time follows from this: (692, 242) to (909, 573) is about 396 points, so
// the hand takes about 0.79 s.
constexpr float kHandSpeed = 500.0f;       // points per second
constexpr float kHandRest = 0.2f;
// Share of the starting time, not of the time won since: with a "gametime" of 60 the bar blinks
// from 18 s down.
constexpr float kBlinkShare = 0.3f;
constexpr uint8_t kBlinkLow = 100;
constexpr float kBlinkHalf = 0.5f;
constexpr int kDeveloperCobs = 10;

void playTap() {
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
}

template <typename T>
T* widget(Node* below, const char* name) {
    return UiManager::GetWidgetByName<T>(below, name, CronScene::kLayoutPath);
}

}  // namespace

// Gives back the references registerUI took on grains and particles. The finish callback captures
// this layer, so it has to be gone before the layer is; -1 means no grain sound is playing.
CronScene::~CronScene() {
    if (m_nvoiceid != -1) AudioEngine::setFinishCallback(m_nvoiceid, nullptr);
    for (Node* grain : m_vgrains) grain->release();
    for (ParticleSystem* particle : m_vgrainparticles)
        if (particle) particle->release();
    for (ParticleSystem* particle : m_vfinishparticles) particle->release();
}

CronScene* CronScene::create() {
    return createAndInit<CronScene>();
}

Scene* CronScene::createScene() {
    return sceneWithRootLayer(create());
}

// The order matters: a failed layout returns before any listener exists, and setUpUIWithData comes
// last because showTime writes to the widgets that registerUI finds.
bool CronScene::init() {
    if (!Layer::init()) return false;
    if (!registerUI()) return false;
    registerEventDispatcher();
    registerGameSceneSystemKeyBoard();
    setUpUIWithData();
    return true;
}

// Only a missing layout makes this fail. The pause button, the bar, the labels and the particles
// may be absent: they are skipped or stay null, and the code that uses them tests for that.
bool CronScene::registerUI() {
    m_prootnode = LayoutLoader::createNode(kLayoutPath);
    if (!m_prootnode) {
        Log::error("Assets", "%s: the corn game's layout cannot be loaded", kLayoutPath);
        return false;
    }
    addChild(m_prootnode);

    if (auto* pause = widget<Button>(m_prootnode, "Pause_Button")) {
        pause->addClickEventListener([this](Ref*) {
            playTap();
            enterPause();
        });
    }
    // Looks for FinishParticle_1 to FinishParticle_6. A missing one is skipped, so the vector can
    // be shorter than six or empty.
    for (int n = 1; n <= kFinishParticles; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "FinishParticle_%d", n);
        auto* particle = widget<ParticleSystem>(m_prootnode, name);
        if (!particle) continue;
        // Kept silent until checkfinishparticle starts them with resetSystem.
        particle->stopSystem();
        particle->retain();
        m_vfinishparticles.push_back(particle);
    }
    Node* barBack = widget<Node>(m_prootnode, "LoadingBg_Image");
    m_ptimebar = widget<LoadingBar>(barBack, "LoadingBar");
    m_pcountlabel = widget<TextAtlas>(barBack, "Cur_Label");
    if (m_pcountlabel) m_pcountlabel->setRotation(0.0f);
    m_pdiamondparticle = widget<ParticleSystem>(barBack, "Diamond_Particle");
    if (m_pdiamondparticle) m_pdiamondparticle->stopSystem();
    m_pcornnode = widget<Node>(m_prootnode, "Corn_Node");

    Node* model = widget<Node>(m_pcornnode, "CornModel");
    // The grains of all four panels go into one flat list, so husking a cob means hiding every
    // entry, whichever panel it sits in.
    for (const char* panelName : {"Panel1", "Panel2", "Panel3", "Panel4"}) {
        Node* panel = widget<Node>(model, panelName);
        if (!panel) continue;
        for (Node* grain : panel->getChildren()) {
            grain->retain();
            m_vgrains.push_back(grain);
        }
    }
    bool missingParticle = false;
    for (Node* grain : m_vgrains) {
        ParticleSystem* particle = ParticleSystem::create(kGrainParticle);
        if (particle) {
            particle->setScale(kGrainParticleScale);
            model->addChild(particle);
            particle->stopSystem();
            // The particle hangs below the model while the grain's position is relative to its
            // panel, so the point is converted from one space to the other.
            particle->setPosition(
                CommonMethod::getInNodePoint(grain->getParent(), grain->getPosition(), model));
            particle->retain();
        } else {
            missingParticle = true;
        }
        // Pushed even when null: checkGrainfinish uses one index for both vectors, and a skipped
        // entry would shift every later particle to the wrong grain.
        m_vgrainparticles.push_back(particle);
    }
    if (missingParticle)
        Log::warn("Assets", "%s: no particle descriptor; the grains go without", kGrainParticle);

    watchTouches(this, true);
    schedule(&CronScene::updateGameLogic, kTickSeconds);
    return true;
}

// Sets up one run. Of the three times that start equal, m_finittime stays fixed as the bar's full
// length, m_fremaintime runs down and gains seconds per cob, and m_ftotaltime only gains. With a
// "gametime" of 60, an "AddTime" of 3 and four cobs, the total ends at 72 while the bar is still
// measured against 60.
void CronScene::setUpUIWithData() {
    AudioManager::shareManager()->PlayBackgroundmusic("res/AllRes/Music/backmusic/corn_game");
    m_nvoiceid = -1;
    const VariantMap& config = DataManager::shareDataManager()->requireMainConfigItemRow(kConfigGroup, 0);
    const int gameTime = ConfigValue::require(config, "gametime", "continuousconfig ThanksGiving").asInt();
    const float addTime = ConfigValue::require(config, "AddTime", "continuousconfig ThanksGiving").asFloat();
    m_ffinishtime = 0.0f;
    m_finittime = m_ftotaltime = m_fremaintime = static_cast<float>(gameTime);
    m_ncorncount = m_nhuskcount = 0;
    m_faddtime = addTime;
    m_btouchlock = false;
    showTime();
    ChangeGameState(kCornGameReady);
    SDKManager::EnterThanksGivingEvent(2);
}

void CronScene::showTime() {
    if (m_pcountlabel) m_pcountlabel->setString(std::to_string(m_ncorncount));
    // A "gametime" of 0 would divide by zero: the bar then stands empty.
    if (m_ptimebar) m_ptimebar->setPercent(m_finittime > 0.0f ? m_fremaintime / m_finittime * 100.0f : 0.0f);
}

// Binds an event to a member function without arguments, so the handlers need not take the event.
void CronScene::listen(const char* eventName, void (CronScene::*effect)()) {
    EventListenerCustom* listener =
        EventListenerCustom::create(eventName, [this, effect](EventCustom*) { (this->*effect)(); });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void CronScene::registerEventDispatcher() {
    listen("Event_TargetPromptClose", &CronScene::onTargetPromptClose);
    listen("Event_ResumeGame", &CronScene::onResumeGame);
    listen("Event_GoBackGround", &CronScene::onGoBackGround);
    listen("Event_GoForeGround", &CronScene::onGoForeGround);
    // Developer finishes: the game ends at the next Playing tick; the cobs husked stay what they are.
    EventListenerCustom* fastSuccess = EventListenerCustom::create("Event_FastSuccess", [this](EventCustom*) {
        // PlayingStateUpdate tests for this before it counts down, which is what ends the game. In
        // another state the zero waits until play goes on.
        m_fremaintime = 0.0f;
        m_ncorncount = kDeveloperCobs;
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(fastSuccess, this);
    // Takes the same way to the end screen as the fast success, only with no cobs counted, so 0 is
    // booked.
    EventListenerCustom* fastFail = EventListenerCustom::create("Event_FastFail", [this](EventCustom*) {
        m_fremaintime = 0.0f;
        m_ncorncount = 0;
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(fastFail, this);
}

void CronScene::registerGameSceneSystemKeyBoard() {
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event* event) { GameSceneonKeyPressed(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Back acts only in the pause and playing states; during the start prompt, the tutorial and the
// finish it does nothing.
void CronScene::GameSceneonKeyPressed(KeyCode key, Event* /*event*/) {
    switch (key) {
        case KeyCode::KEY_BACK:
            if (m_ncornstate == kCornGamePause) {
                // The menu posts "Event_ResumeGame" once it has closed.
                playTap();
                // The state is left alone here: onResumeGame changes it when the menu's event
                // arrives.
                UiManager::CloseUI(0.0f);
            } else if (m_ncornstate == kCornGamePlaying) {
                playTap();
                enterPause();
            }
            break;
        case KeyCode::KEY_F1:
            GlobalSchedule::shareGlobalSchedule()->pushevent("Event_FastSuccess", -1);
            break;
        case KeyCode::KEY_F2:
            GlobalSchedule::shareGlobalSchedule()->pushevent("Event_FastFail", -1);
            break;
        default:
            break;
    }
}

void CronScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    SDKManager::showBanner(1);
}

void CronScene::cleanup() {
    SDKManager::hideBanner();
    SDKManager::hideNative();
    // The grain sound may outlive the layer.
    if (m_nvoiceid != -1) AudioEngine::setFinishCallback(m_nvoiceid, nullptr);
    // The destructor then finds -1 and leaves the callback alone.
    m_nvoiceid = -1;
    Layer::cleanup();
}

void CronScene::ChangeGameState(CornGameState state) {
    m_ncornstate = state;
}

// The test keeps a second call during a pause from storing the pause itself as the state to return
// to, which would leave the game paused after the menu closes. A pause from the tutorial stores
// kCornGameGuide and leads back there.
void CronScene::enterPause() {
    if (m_ncornstate != kCornGamePause) m_npausedfrom = m_ncornstate;
    ChangeGameState(kCornGamePause);
}

// Runs one state's step per tick, so a state set inside a step is acted on at the following tick:
// play that ends on one tick opens the end screen on the next.
void CronScene::updateGameLogic(float dt) {
    switch (m_ncornstate) {
        case kCornGameReady:
            ReadyStateUpdate();
            break;
        case kCornGamePlaying:
            PlayingStateUpdate(dt);
            break;
        case kCornGamePause:
            PauseStateUpdate();
            break;
        case kCornGameFinish:
            FinishStateUpdate();
            break;
        case kCornGameGuide:
            GuideStateUpdate();
            break;
        default:
            break;
    }
    // Outside the switch, so a celebration also runs out while the game is paused or finished.
    checkfinishparticle(dt);
}

// Opens the prompt on the first tick and then waits; the state moves on only through
// onTargetPromptClose.
void CronScene::ReadyStateUpdate() {
    if (m_preadyprompt) return;
    m_preadyprompt = UiManager::ShowUI(kTargetPrompt, {Variant("text847"), Variant("text848")},
                                       CloseType::Timed, kViewDelay);
    if (m_preadyprompt) return;
    // Taken as shown and closed, so the game starts instead of waiting for a closing that never comes.
    Log::error("Level", "%s: the start prompt could not be built; taken as closed", kClassName);
    m_preadyprompt = this;
    onTargetPromptClose();
}

// A "CornGuide" of 0 leads to the tutorial, anything else straight to play. The state has to
// change along with the cleared pointer, since a tick still in the ready state would open the
// prompt again.
void CronScene::onTargetPromptClose() {
    m_preadyprompt = nullptr;
    VariantMap& activity = GlobalData::shareGlobalData()->getActivityData();
    const int guided = ConfigValue::require(activity, "CornGuide", "activitydata").asInt();
    m_bguide = guided == 0;
    ChangeGameState(guided != 0 ? kCornGamePlaying : kCornGameGuide);
}

// The first tick puts up the hand; later ticks wait until checkGrainfinish clears m_bguide at the
// first husked grain, then remove the hand and start play. The clock stands still meanwhile,
// because only PlayingStateUpdate counts it down.
void CronScene::GuideStateUpdate() {
    if (m_pguidehand) {
        if (m_bguide) return;
        m_pguidehand->removeFromParent();
        m_pguidehand = nullptr;
        ChangeGameState(kCornGamePlaying);
        return;
    }
    m_pguidehand = LayoutLoader::createNode(kHandLayout);
    if (!m_pguidehand) {
        // The game goes on untaught rather than standing in the tutorial.
        Log::error("Assets", "%s: the tutorial hand cannot be loaded; play goes on without it", kHandLayout);
        m_bguide = false;
        ChangeGameState(kCornGamePlaying);
        return;
    }
    addChild(m_pguidehand);
    m_pguidehand->setPosition(kHandFrom);
    // Each round begins by putting the hand back at its start; without that, the repeated MoveTo
    // would find it already at the end of the swipe.
    auto press = CallFuncN::create([](Node* hand) {
        hand->setPosition(kHandFrom);
        UiManager::PlayAnimation(hand, kHandLayout, "clickeddown", 0.0f, 1);
    });
    const float swipe = CommonMethod::GetDistanceInPoints(kHandFrom, kHandTo) / kHandSpeed;
    m_pguidehand->runAction(RepeatForever::create(Sequence::create(
        press, DelayTime::create(kHandPress), MoveTo::create(swipe, kHandTo), DelayTime::create(kHandRest))));
}

// The clock is tested before it is lowered, so the game ends one tick after the time runs out. A
// cob finished in between still saves it: 0.05 s left falls to -0.05, an "AddTime" of 3 lifts it
// to 2.95, and play goes on.
void CronScene::PlayingStateUpdate(float dt) {
    if (m_fremaintime <= 0.0f) {
        ChangeGameState(kCornGameFinish);
        return;
    }
    m_fremaintime -= dt;
    showTime();
    if (!m_ptimebar) return;
    // The blink is the action looked for here. Without this test a new endless blink would be
    // added to the bar on every tick.
    const bool running = m_ptimebar->getNumberOfRunningActions() > 0;
    if (m_finittime * kBlinkShare >= m_fremaintime) {
        if (running) return;
        m_ptimebar->setOpacity(255);
        m_ptimebar->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(kBlinkHalf, kBlinkLow), FadeTo::create(kBlinkHalf, 255))));
    } else if (running) {
        // Reached when a cob lifts the time back above the blink limit. The fade can stop anywhere
        // between 100 and 255, hence the opacity set by hand.
        m_ptimebar->stopAllActions();
        m_ptimebar->setOpacity(255);
    }
}

// Opens the menu once per pause. The clock is not touched in this state, so the time left is the
// same afterwards.
void CronScene::PauseStateUpdate() {
    if (m_ppauseview) return;
    m_ppauseview = UiManager::ShowUI(kPauseView, {Variant(SDKManager::hasNative() ? 1 : 0)}, CloseType::Code,
                                     kViewDelay);
    if (m_ppauseview) return;
    Log::error("Level", "%s: the pause menu could not be built; taken as closed", kClassName);
    // Stands in for the menu only until the event below, the same one the menu's closing posts,
    // lets onResumeGame clear it and restore the earlier state.
    m_ppauseview = this;
    getEventDispatcher()->dispatchCustomEvent("Event_ResumeGame");
}

void CronScene::onResumeGame() {
    // Cleared in every case, since a pointer left set would keep the next pause from opening its
    // menu.
    m_ppauseview = nullptr;
    // Back where the pause came from: the tutorial's hand and its wait for the first grain go on.
    if (m_ncornstate == kCornGamePause) ChangeGameState(static_cast<CornGameState>(m_npausedfrom));
}

// Only running play needs a pause here; in the other states the clock does not move.
void CronScene::onGoBackGround() {
    if (m_ncornstate != kCornGamePlaying) return;
    enterPause();
    // Marks the pause as caused by the background, so that onGoForeGround does not undo one the
    // player asked for.
    m_nbackstate = 1;
}

void CronScene::onGoForeGround() {
    // Once the menu opened it stays, and play waits for its closing.
    if (m_nbackstate == 1 && m_ncornstate == kCornGamePause && !m_ppauseview)
        ChangeGameState(kCornGamePlaying);
    // Any return to the foreground uses up the mark.
    m_nbackstate = -1;
}

// Shows the result and books it, on the first tick in the finish state only.
void CronScene::FinishStateUpdate() {
    // Granted once: the end screen's root (or the layer, when it could not be built) stays set.
    if (m_pendview) return;
    SDKManager::hasNative();
    m_pendview = UiManager::ShowUIWithEffect(kEndScreen, {Variant(m_nhuskcount), Variant(m_ncorncount)},
                                             CloseType::Code, UiEffectType::HornRibbon, {Variant(1)});
    const bool shown = m_pendview != nullptr;
    // Any non-null value closes the guard at the top. Without it, a failed end screen would book
    // the cobs again on the next tick.
    if (!shown) m_pendview = this;
    GlobalData* store = GlobalData::shareGlobalData();
    store->lastLevelFailed = false;
    store->updateUserData(0, m_ncorncount, 0);
    SDKManager::CornRewardEvent(m_ncorncount);
    // The starting time plus all seconds won, cut to whole seconds: 62.5 is reported as 62.
    SDKManager::CornDurationEvent(truncateToWhole<int>(m_ftotaltime));
    if (shown) return;
    Log::error("Level", "%s: the end screen could not be built; back to the main map", kClassName);
    LevelExit::toScene(kSceneMainMap);
}

// m_ffinishtime is the celebration time left, which checkGrainfinish tops up per grain. While it
// is positive the particles are started again whenever they have run out. Only the tick that takes
// it to zero or below can stop them, because later ticks return at the first line. One grain gives
// 0.3 s, about three ticks.
void CronScene::checkfinishparticle(float dt) {
    if (m_ffinishtime <= 0.0f) return;
    m_ffinishtime -= dt;
    if (m_vfinishparticles.empty()) return;
    // The first of the six speaks for all of them.
    const bool active = m_vfinishparticles.front()->isActive();
    if (m_ffinishtime > 0.0f && !active) {
        for (ParticleSystem* particle : m_vfinishparticles) particle->resetSystem();
    } else if (m_ffinishtime <= 0.0f && active) {
        for (ParticleSystem* particle : m_vfinishparticles) particle->stopSystem();
    }
}

void CronScene::voiceEndCallback(int /*audioId*/, const std::string& /*path*/) {
    // Lets the next grain start its sound; while an id is stored, checkGrainfinish starts none.
    m_nvoiceid = -1;
}
