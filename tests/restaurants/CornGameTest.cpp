#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "app/AudioManager.h"
#include "app/GameSceneManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "events/thanksgiving/CronScene.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kThanks = 13;
constexpr float kGameTime = 20.0f;  // "gametime" of the tests' configuration
constexpr float kAddTime = 5.0f;    // "AddTime"
constexpr const char* kEndScreen = "CornSettlementView/CornSettlementView.csb";

// What the tests read of the running game; the scene itself is the factory's.
struct Corn : CronScene {
    static int state(CronScene* game) { return game->*(&Corn::m_ncornstate); }
    static int backState(CronScene* game) { return game->*(&Corn::m_nbackstate); }
    static float& remaining(CronScene* game) { return game->*(&Corn::m_fremaintime); }
    static float total(CronScene* game) { return game->*(&Corn::m_ftotaltime); }
    static int counted(CronScene* game) { return game->*(&Corn::m_ncorncount); }
    static int husked(CronScene* game) { return game->*(&Corn::m_nhuskcount); }
    static bool locked(CronScene* game) { return game->*(&Corn::m_btouchlock); }
    static LoadingBar* bar(CronScene* game) { return game->*(&Corn::m_ptimebar); }
    static TextAtlas* label(CronScene* game) { return game->*(&Corn::m_pcountlabel); }
    static ParticleSystem* diamonds(CronScene* game) { return game->*(&Corn::m_pdiamondparticle); }
    static const std::vector<Node*>& grains(CronScene* game) { return game->*(&Corn::m_vgrains); }
    static const std::vector<ParticleSystem*>& bursts(CronScene* game) {
        return game->*(&Corn::m_vgrainparticles);
    }
    static float celebration(CronScene* game) { return game->*(&Corn::m_ffinishtime); }
    static const std::vector<ParticleSystem*>& celebrations(CronScene* game) {
        return game->*(&Corn::m_vfinishparticles);
    }
    static Node* hand(CronScene* game) { return game->*(&Corn::m_pguidehand); }
    static Node* pauseView(CronScene* game) { return game->*(&Corn::m_ppauseview); }
    static Node* endScreen(CronScene* game) { return game->*(&Corn::m_pendview); }
};

int playsOf(const std::string& sound) {
    int plays = 0;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        plays += call.operation == "play" && call.file.find(sound) != std::string::npos;
    return plays;
}

int hiddenGrains(CronScene* game) {
    int hidden = 0;
    for (Node* grain : Corn::grains(game)) hidden += !grain->isVisible();
    return hidden;
}

}  // namespace

// The corn game on the sample tree as the scene factory builds it once a coupon is spent: a cob of four
// rows of six grains, a 20 s game with 5 s a cob.
class CornGameTest : public RestaurantSceneFixture {
protected:
    CornGameTest() : RestaurantSceneFixture(kThanks, CronScene::kLayoutPath) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        setGroup("ThanksGiving",
                 R"([{"Open": 1, "limit": 5, "duration": 1209600, "interval": 3600, "gametime": 20,
                      "AddTime": 5}])");
    }

    // The game entered with the tutorial's flag as given, running in its start prompt.
    CronScene* enterGame(int cornGuide) {
        GlobalData* store = started() ? GlobalData::shareGlobalData() : startGame();
        store->getActivityData()["CornGuide"] = cornGuide;
        store->enterCornGame();
        director()->replaceScene(GameSceneManager::getSceneById(kSceneCorn));
        step();
        Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<CronScene*>(running->getChildByName("rootlayer")) : nullptr;
    }
    // The same, stepped until the start prompt has closed by itself.
    CronScene* enterPlay(int cornGuide) {
        CronScene* game = enterGame(cornGuide);
        if (!game || !stepUntil([game] { return Corn::state(game) != kCornGameReady; }, 5.0f)) return nullptr;
        return game;
    }
    Vec2 grain(CronScene* game, size_t i) { return centre(Corn::grains(game).at(i)); }
    // Every grain touched at its middle, one tap each: the cob is finished by the last.
    void huskCob(CronScene* game) {
        for (size_t i = 0; i < Corn::grains(game).size(); ++i)
            if (Corn::grains(game)[i]->isVisible()) tap(grain(game, i));
    }
    int diamonds() const { return std::stoi(saveValue("select diamond from userdata")); }
    void post(const char* name) { director()->getEventDispatcher()->dispatchCustomEvent(name); }
};

TEST_F(CornGameTest, TheGameIsBuiltFromItsLayoutAndOpensItsStartPrompt) {
    CronScene* game = enterGame(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getName(), "rootlayer");
    EXPECT_EQ(Corn::grains(game).size(), 24u);
    ASSERT_EQ(Corn::bursts(game).size(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        ParticleSystem* burst = Corn::bursts(game)[i];
        ASSERT_NE(burst, nullptr);
        EXPECT_FALSE(burst->isActive());
        EXPECT_FLOAT_EQ(burst->getScale(), 0.3f);
        // At its grain, whatever panel holds the grain.
        EXPECT_EQ(
            burst->getParent()->convertToWorldSpace(burst->getPosition()),
            Corn::grains(game)[i]->getParent()->convertToWorldSpace(Corn::grains(game)[i]->getPosition()));
    }
    EXPECT_FLOAT_EQ(Corn::bar(game)->getPercent(), 100.0f);
    EXPECT_EQ(Corn::label(game)->getString(), "0");
    EXPECT_EQ(AudioManager::shareManager()->getMusicName(), "res/AllRes/Music/backmusic/corn_game");
    EXPECT_EQ(hostInts("EnterThanksGivingEvent"), (std::vector<std::vector<int>>{{2}}));
    tick();
    const auto views = UiManager::getOpenViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].first, "ThanksTargetPrompt/ThanksTargetPrompt.csb");
    ASSERT_EQ(views[0].second.size(), 2u);
    EXPECT_EQ(views[0].second[0].asString(), "text847");
    EXPECT_EQ(views[0].second[1].asString(), "text848");
    // It closes by itself; the game plays, the time running.
    ASSERT_TRUE(stepUntil([game] { return Corn::state(game) == kCornGamePlaying; }, 3.0f));
    tick(10);
    EXPECT_NEAR(Corn::remaining(game), kGameTime - 1.0f, 0.15f);
}

// The banner shows once the game is on screen; the game's leaving hides it and the native ad, once each.
TEST_F(CornGameTest, TheBannerShowsOnEnteringAndGoesWithTheNativeAdWhenTheGameIsLeft) {
    hostAnswers("hasBanner", "()Z", HostValue(true));
    hostAnswers("showBanner", "(I)V", HostValue());
    for (const char* method : {"hideBanner", "hideNative"}) hostAnswers(method, "()V", HostValue());
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(hostInts("showBanner"), (std::vector<std::vector<int>>{{1}}));
    EXPECT_EQ(m_host->countOf("hideBanner"), 0u);
    const size_t nativeHidden = m_host->countOf("hideNative");
    director()->replaceScene(Scene::create());
    step(2);
    EXPECT_EQ(m_host->countOf("hideBanner"), 1u);
    EXPECT_EQ(m_host->countOf("hideNative"), nativeHidden + 1);
    EXPECT_EQ(hostInts("showBanner").size(), 1u);
}

TEST_F(CornGameTest, OneTouchOverThreeGrainsHidesThemWithOneSound) {
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    tap(grain(game, 0));
    EXPECT_EQ(hiddenGrains(game), 1);
    EXPECT_EQ(Corn::bursts(game)[0]->getResetCount(), 1);
    stepSeconds(1.1f);  // the grain sound is over
    AudioEngine::clearCalls();
    // Where the first two grains of the first two rows meet: the first is gone already.
    tap(grain(game, 0) + Vec2(20.0f, 20.0f));
    EXPECT_EQ(hiddenGrains(game), 4);
    for (size_t i : {1u, 6u, 7u}) EXPECT_FALSE(Corn::grains(game)[i]->isVisible()) << i;
    EXPECT_EQ(playsOf("voice/corn_fall_single"), 1);
    EXPECT_EQ(Corn::counted(game), 0);
    EXPECT_FALSE(Corn::locked(game));
}

// Every grain keeps the six celebration particles going 0.3 s longer, up to about 1.3 s ahead.
TEST_F(CornGameTest, TheCelebrationGoesOnWhileGrainsFallAndStopsSoonAfter) {
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(Corn::celebrations(game).size(), 6u);
    auto active = [game] {
        int count = 0;
        for (ParticleSystem* particle : Corn::celebrations(game)) count += particle->isActive();
        return count;
    };
    EXPECT_EQ(active(), 0);
    for (size_t i = 0; i < 8; ++i) tap(grain(game, i));
    EXPECT_NEAR(Corn::celebration(game), 1.2f, 1e-4f);  // from the fifth grain on it stood above 1.0
    tick();
    EXPECT_EQ(active(), 6);
    tick(10);
    EXPECT_EQ(active(), 6);
    tick(2);  // 1.3 s
    EXPECT_EQ(active(), 0);
}

TEST_F(CornGameTest, TheLastGrainCountsTheCobAndTouchesRestForHalfASecond) {
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    const size_t last = Corn::grains(game).size() - 1;
    for (size_t i = 0; i < last; ++i) tap(grain(game, i));
    EXPECT_EQ(Corn::counted(game), 0);
    const float before = Corn::remaining(game);
    const int resetsBefore = Corn::diamonds(game)->getResetCount();
    AudioEngine::clearCalls();
    tap(grain(game, last));
    EXPECT_EQ(Corn::counted(game), 1);
    EXPECT_EQ(Corn::husked(game), 1);
    EXPECT_FLOAT_EQ(Corn::remaining(game), before + kAddTime);
    EXPECT_FLOAT_EQ(Corn::total(game), kGameTime + kAddTime);
    EXPECT_EQ(playsOf("voice/corn_refresh1"), 1);
    EXPECT_EQ(Corn::diamonds(game)->getResetCount(), resetsBefore + 1);
    EXPECT_GT(Corn::label(game)->getNumberOfRunningActions(), 0u);  // the count pops
    EXPECT_TRUE(Corn::locked(game));

    stepSeconds(0.25f);
    tap(grain(game, 0));  // nothing answers
    EXPECT_EQ(hiddenGrains(game), 24);
    stepSeconds(0.1f);  // 0.35 s: the grains are back, touches not yet
    EXPECT_EQ(hiddenGrains(game), 0);
    tap(grain(game, 0));
    EXPECT_EQ(hiddenGrains(game), 0);
    stepSeconds(0.2f);  // 0.55 s
    EXPECT_FALSE(Corn::locked(game));
    tap(grain(game, 0));
    EXPECT_EQ(hiddenGrains(game), 1);
    tick();
    EXPECT_EQ(Corn::label(game)->getString(), "1");
}

TEST_F(CornGameTest, TheBarIsFullAboveTheGameTimeAndBlinksFromThirtyPercentUntilACobLiftsIt) {
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    LoadingBar* bar = Corn::bar(game);
    huskCob(game);  // 25 s left of 20
    tick();
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
    // Down to 30 % (6 s): the blinking starts.
    ASSERT_TRUE(stepUntil([game] { return Corn::remaining(game) <= kGameTime * 0.3f; }, 25.0f));
    EXPECT_EQ(bar->getNumberOfRunningActions(), 1u);
    stepSeconds(0.5f);
    EXPECT_LT(bar->getOpacity(), 255);
    // A cob: 5 s more, above 30 % again.
    stepSeconds(0.5f);
    huskCob(game);
    tick();
    EXPECT_GT(Corn::remaining(game), kGameTime * 0.3f);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(bar->getOpacity(), 255);
}

TEST_F(CornGameTest, TheGameFinishesOnTheTickAfterTheTimeIsOutAndPaysTheCobsOnce) {
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    drain();
    const int before = diamonds();
    huskCob(game);
    stepSeconds(0.6f);
    huskCob(game);
    ASSERT_TRUE(stepUntil([game] { return Corn::remaining(game) <= 0.0f; }, 40.0f));
    EXPECT_EQ(Corn::state(game), kCornGamePlaying);
    // What the finishing tick would have shown, had it shown anything.
    Corn::label(game)->setString("7");
    Corn::bar(game)->setPercent(50.0f);
    m_host->clearCalls();
    tick();
    EXPECT_EQ(Corn::state(game), kCornGameFinish);
    EXPECT_EQ(Corn::label(game)->getString(), "7");
    EXPECT_FLOAT_EQ(Corn::bar(game)->getPercent(), 50.0f);
    tick();
    ASSERT_NE(Corn::endScreen(game), nullptr);
    const auto views = UiManager::getOpenViews();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back().first, kEndScreen);
    EXPECT_EQ(views.back().second.at(0).asInt(), 2);
    EXPECT_EQ(views.back().second.at(1).asInt(), 2);
    EXPECT_FALSE(GlobalData::shareGlobalData()->lastLevelFailed);
    tick(5);
    EXPECT_EQ(hostInts("CornRewardEvent"), (std::vector<std::vector<int>>{{2}}));
    EXPECT_EQ(hostInts("CornDurationEvent"), (std::vector<std::vector<int>>{{30}}));
    drain();
    EXPECT_EQ(diamonds(), before + 2);
}

// The developer keys end the game at its first Playing tick with 10 cobs or none; the end screen's first
// number is what was husked.
TEST_F(CornGameTest, TheDeveloperKeysEndTheGameAtTheFirstPlayingTick) {
    struct KeyCase {
        KeyCode key;
        int cornGuide;  // 0: pressed in the tutorial, after a cob; else in the start prompt
        int husked, counted;
    };
    const KeyCase cases[] = {
        {KeyCode::KEY_F1, 1, 0, 10}, {KeyCode::KEY_F1, 0, 1, 10}, {KeyCode::KEY_F2, 1, 0, 0}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + " " + std::to_string(c.cornGuide));
        CronScene* game = enterGame(c.cornGuide);
        ASSERT_NE(game, nullptr);
        drain();
        const int before = diamonds();
        if (c.cornGuide == 0) {
            ASSERT_TRUE(stepUntil([game] { return Corn::state(game) == kCornGameGuide; }, 5.0f));
            huskCob(game);
        }
        pressKey(c.key);
        EXPECT_FLOAT_EQ(Corn::remaining(game), 0.0f);
        EXPECT_EQ(Corn::husked(game), c.husked);
        ASSERT_TRUE(stepUntil([game] { return Corn::endScreen(game) != nullptr; }, 5.0f));
        const auto views = UiManager::getOpenViews();
        ASSERT_FALSE(views.empty());
        EXPECT_EQ(views.back().first, kEndScreen);
        EXPECT_EQ(views.back().second.at(0).asInt(), c.husked);
        EXPECT_EQ(views.back().second.at(1).asInt(), c.counted);
        drain();
        EXPECT_EQ(diamonds(), before + c.counted);
    }
}

TEST_F(CornGameTest, ThePauseButtonTakesItsTouchBeforeTheLayerAndTheBackKeyResumes) {
    // The menu is told whether a native ad is ready.
    for (const bool native : {false, true}) {
        SCOPED_TRACE(native ? "a native ad ready" : "no native ad");
        if (native) hostAnswers("hasNative", "()Z", HostValue(true));
        CronScene* game = enterPlay(1);
        ASSERT_NE(game, nullptr);
        auto* pause = dynamic_cast<Button*>(UiManager::GetChildByName(game, "Pause_Button"));
        ASSERT_NE(pause, nullptr);
        tap(centre(pause));
        EXPECT_EQ(Corn::state(game), kCornGamePause);
        tick();
        ASSERT_NE(Corn::pauseView(game), nullptr);
        const auto views = UiManager::getOpenViews();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].first, "CornPauseView/CornPauseView.csb");
        ASSERT_EQ(views[0].second.size(), 1u);
        EXPECT_EQ(views[0].second.at(0).asInt(), native ? 1 : 0);
        const float paused = Corn::remaining(game);
        tick(5);
        EXPECT_FLOAT_EQ(Corn::remaining(game), paused);
        pressKey(KeyCode::KEY_BACK);
        ASSERT_TRUE(stepUntil([game] { return Corn::state(game) == kCornGamePlaying; }, 2.0f));
        EXPECT_EQ(Corn::pauseView(game), nullptr);
        EXPECT_EQ(UiManager::getUiCount(), 0);
    }
}

TEST_F(CornGameTest, GoingToTheBackgroundPausesAndTheReturnPlaysUnlessTheMenuOpened) {
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    post("Event_GoBackGround");
    EXPECT_EQ(Corn::state(game), kCornGamePause);
    EXPECT_EQ(Corn::backState(game), 1);
    post("Event_GoForeGround");
    EXPECT_EQ(Corn::state(game), kCornGamePlaying);
    EXPECT_EQ(Corn::backState(game), -1);
    tick();
    EXPECT_EQ(UiManager::getUiCount(), 0);

    // A tick while away opens the menu: the return leaves the game paused under it.
    post("Event_GoBackGround");
    tick();
    ASSERT_NE(Corn::pauseView(game), nullptr);
    post("Event_GoForeGround");
    EXPECT_EQ(Corn::state(game), kCornGamePause);
    EXPECT_EQ(Corn::backState(game), -1);
    pressKey(KeyCode::KEY_BACK);
    ASSERT_TRUE(stepUntil([game] { return Corn::state(game) == kCornGamePlaying; }, 2.0f));
}

TEST_F(CornGameTest, TheTutorialRunsOnceItsFirstGrainEndsItForGood) {
    CronScene* game = enterPlay(0);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Corn::state(game), kCornGameGuide);
    tick();
    Node* hand = Corn::hand(game);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getParent(), game);
    EXPECT_EQ(hand->getPosition(), Vec2(692.0f, 242.0f));
    stepSeconds(0.8f);  // the press and part of the swipe
    EXPECT_GT(hand->getPositionX(), 692.0f);
    EXPECT_FLOAT_EQ(Corn::remaining(game), kGameTime);  // the clock stands
    tap(grain(game, 3));
    EXPECT_EQ(GlobalData::shareGlobalData()->getActivityData().at("CornGuide").asInt(), 1);
    EXPECT_EQ(Corn::state(game), kCornGameGuide);
    tick();
    EXPECT_EQ(Corn::hand(game), nullptr);
    EXPECT_EQ(Corn::state(game), kCornGamePlaying);
    drain();
    EXPECT_EQ(saveValue("select CornGuide from activitydata"), "1");

    // The next game plays at once.
    CronScene* next = enterPlay(GlobalData::shareGlobalData()->getActivityData().at("CornGuide").asInt());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Corn::state(next), kCornGamePlaying);
    tick(3);
    EXPECT_EQ(Corn::hand(next), nullptr);
}

// The hand presses ("clickeddown") at (692, 242) for 5/12 s, swipes the 395.8 points to (909, 573) at 500 a
// second (0.79 s), rests 0.2 s there and starts over with the press.
TEST_F(CornGameTest, TheGuideHandPressesSwipesOverTheCobRestsAndStartsOver) {
    CronScene* game = enterPlay(0);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(stepUntil([game] { return Corn::hand(game) != nullptr; }, 1.0f));
    Node* hand = Corn::hand(game);
    Node* ring = UiManager::GetChildByName(hand, "Ring_Image");
    ASSERT_NE(ring, nullptr);
    const Vec2 from(692.0f, 242.0f), to(909.0f, 573.0f);
    auto at = [hand](const Vec2& point) { return hand->getPosition().distance(point) < 0.5f; };
    step();  // the press begins
    EXPECT_TRUE(at(from));
    EXPECT_FLOAT_EQ(ring->getScale(), 0.6f);
    EXPECT_EQ(ring->getOpacity(), 0);
    step(15);  // 0.25 s: "clickeddown" has grown the ring, which "Clicked" holds at 0.6 until then
    EXPECT_NEAR(ring->getScale(), 0.84f, 0.01f);
    step(9);  // 0.4 s
    EXPECT_TRUE(at(from));
    step(2);  // past 5/12 s
    EXPECT_GT(hand->getPositionX(), from.x);
    step(45);  // 1.18 s: not there yet
    EXPECT_FALSE(at(to));
    step();  // 1.2 s = 5/12 + 0.79 s
    EXPECT_TRUE(at(to)) << hand->getPositionX() << ", " << hand->getPositionY();
    step(11);  // 1.38 s: resting
    EXPECT_TRUE(at(to));
    step();  // 1.4 s: the press again
    EXPECT_TRUE(at(from));
    EXPECT_FLOAT_EQ(ring->getScale(), 0.6f);
    EXPECT_EQ(ring->getOpacity(), 0);
    EXPECT_FLOAT_EQ(Corn::remaining(game), kGameTime);
}

// The menu's closing returns to where the pause came from: a pause in the tutorial keeps the hand and its
// wait for the first grain.
TEST_F(CornGameTest, APauseInTheTutorialResumesTheTutorial) {
    CronScene* game = enterPlay(0);
    ASSERT_NE(game, nullptr);
    tick();
    ASSERT_NE(Corn::hand(game), nullptr);
    tap(centre(UiManager::GetChildByName(game, "Pause_Button")));
    tick();
    ASSERT_NE(Corn::pauseView(game), nullptr);
    pressKey(KeyCode::KEY_BACK);
    ASSERT_TRUE(stepUntil([game] { return Corn::pauseView(game) == nullptr; }, 2.0f));
    EXPECT_EQ(Corn::state(game), kCornGameGuide);
    tick(3);
    EXPECT_NE(Corn::hand(game), nullptr);
    EXPECT_FLOAT_EQ(Corn::remaining(game), kGameTime);
}

// Without its end screen the game pays and reports once, logged, and leaves for the main map.
TEST_F(CornGameTest, WithoutItsEndScreenTheGamePaysOnceAndLeavesForTheMainMap) {
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    drain();
    const int before = diamonds();
    LayoutLoader::getInstance()->unregisterLayout(kEndScreen);
    writeAsset(std::string(kEndScreen) + ".json", "{");
    huskCob(game);
    m_host->clearCalls();
    Corn::remaining(game) = 0.0f;
    tick(3);
    EXPECT_EQ(logLinesWith("the end screen could not be built; back to the main map"), 1);
    EXPECT_EQ(GlobalData::shareGlobalData()->nextSceneId, kSceneMainMap);
    tick(5);
    EXPECT_EQ(hostInts("CornRewardEvent"), (std::vector<std::vector<int>>{{1}}));
    drain();
    EXPECT_EQ(diamonds(), before + 1);
}

// A layout without grains: every touch the layer takes ends a cob.
TEST_F(CornGameTest, ALayoutWithoutGrainsCountsACobPerTouch) {
    startGame();
    writeAsset(std::string(CronScene::kLayoutPath) + ".json",
               R"({"root": {"type": "Node", "name": "CornScene", "size": [1664, 768]}})");
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(Corn::grains(game).empty());
    tap(Vec2(800.0f, 400.0f));
    EXPECT_EQ(Corn::counted(game), 1);
    stepSeconds(0.6f);
    tap(Vec2(100.0f, 100.0f));
    EXPECT_EQ(Corn::counted(game), 2);
}

// Whatever its kind, every child of the four panels is a grain, panel by panel in child order.
TEST_F(CornGameTest, EveryChildOfTheGrainPanelsIsAGrain) {
    startGame();
    writeAsset(std::string(CronScene::kLayoutPath) + ".json",
               R"({"root": {"type": "Node", "name": "CornScene",
        "size": [1664, 768], "children": [{"type": "Node", "name": "Corn_Node", "position": [800, 347],
        "children": [{"type": "Node", "name": "CornModel", "children": [
          {"type": "Node", "name": "Panel2", "position": [0, 100], "children": [
            {"type": "ImageView", "name": "Third", "size": [40, 40]}]},
          {"type": "Node", "name": "Panel1", "children": [
            {"type": "Node", "name": "First", "size": [40, 40]},
            {"type": "ImageView", "name": "Second", "size": [40, 40], "position": [100, 0]}]}]}]}]}})");
    CronScene* game = enterPlay(1);
    ASSERT_NE(game, nullptr);
    std::vector<std::string> names;
    for (Node* grain : Corn::grains(game)) names.push_back(grain->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Third"}));
    ASSERT_EQ(Corn::bursts(game).size(), 3u);
    tap(centre(Corn::grains(game)[0]));
    EXPECT_FALSE(Corn::grains(game)[0]->isVisible());
    EXPECT_EQ(hiddenGrains(game), 1);
    EXPECT_EQ(Corn::counted(game), 0);
}

TEST_F(CornGameTest, ACornGameThatCannotBeBuiltGivesTheMainMap) {
    startGame();
    writeAsset(std::string(CronScene::kLayoutPath) + ".json", "{");
    GlobalData::shareGlobalData()->nextSceneId = kSceneCorn;
    Scene* built = GameSceneManager::getSceneById(kSceneCorn);
    EXPECT_EQ(logLinesWith("the corn game cannot be built; the main map instead"), 1);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getChildByName("rootlayer")->getDescription(), "MainScene");
}
