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
    static const std::vector<ImageView*>& grains(CronScene* game) { return game->*(&Corn::m_vgrains); }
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
    for (ImageView* grain : Corn::grains(game)) hidden += !grain->isVisible();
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
    EXPECT_EQ(views[0].second.at(0).asInt(), 0);  // no native ad
    const float paused = Corn::remaining(game);
    tick(5);
    EXPECT_FLOAT_EQ(Corn::remaining(game), paused);
    pressKey(KeyCode::KEY_BACK);
    ASSERT_TRUE(stepUntil([game] { return Corn::state(game) == kCornGamePlaying; }, 2.0f));
    EXPECT_EQ(Corn::pauseView(game), nullptr);
    EXPECT_EQ(UiManager::getUiCount(), 0);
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

TEST_F(CornGameTest, ACornGameThatCannotBeBuiltGivesTheMainMap) {
    startGame();
    writeAsset(std::string(CronScene::kLayoutPath) + ".json", "{");
    GlobalData::shareGlobalData()->nextSceneId = kSceneCorn;
    Scene* built = GameSceneManager::getSceneById(kSceneCorn);
    EXPECT_EQ(logLinesWith("the corn game cannot be built; the main map instead"), 1);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getChildByName("rootlayer")->getDescription(), "MainScene");
}
