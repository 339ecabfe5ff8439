#include <rapidjson/document.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "support/MainMapTest.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

// The column of side buttons in slot order.
const char* const kColumn[] = {
    "Activity_Button",       "OneArmBandit_Button",    "Video_Button",       "NewPlayer_Button",
    "ThanksActivity_Button", "ThanksGame_Button",      "Corn_Button",        "ChristmasActivity_Button",
    "ChristmasGame_Button",  "NewYearActivity_Button", "OpenNewYear_Button", "DailyTask_Button",
    "Evaluate_Button",       "OneYuan_Button"};

class MainSceneTest : public testing_support::MainMapTest {
protected:
    TextAtlas* atlas(const std::string& name) const { return find<TextAtlas>(name); }
    // What the atlas shows after each of the next frames.
    std::vector<std::string> shownOver(const std::string& name, int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            step();
            shown.push_back(atlas(name)->getString());
        }
        return shown;
    }
    std::vector<Node*> stars() const {
        std::vector<Node*> found;
        for (Node* child : findNode("BackGround")->getChildren())
            if (child->getName() == "StartTwinkle") found.push_back(child);
        return found;
    }
};

TEST_F(MainSceneTest, TheIdleCountKeepsWholeSecondsAndAsksForTheInterstitialEveryThirtySeconds) {
    hostAnswers("hasInterstitial", true);
    MainScene* map = enterMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getidletime(), 0);

    // A long frame's fraction is dropped each time, never carried to the next tick.
    for (int i = 0; i < 3; ++i) map->updateMainScene(1.02f);
    EXPECT_EQ(map->getidletime(), 3);
    map->updateMainScene(1.99f);
    EXPECT_EQ(map->getidletime(), 4);
    map->touchlayercallback();

    stepSeconds(29.0f);
    EXPECT_EQ(map->getidletime(), 29);
    EXPECT_TRUE(hostInts("showInterstitial").empty());
    stepSeconds(1.0f);
    EXPECT_EQ(hostInts("showInterstitial"), (std::vector<std::vector<int>>{{3}}));
    EXPECT_EQ(map->getidletime(), 0);
    stepSeconds(30.0f);
    EXPECT_EQ(hostInts("showInterstitial").size(), 2u);

    // Without an interstitial ready nothing is shown, and the count starts again all the same.
    hostAnswers("hasInterstitial", false);
    stepSeconds(30.0f);
    EXPECT_EQ(hostInts("showInterstitial").size(), 2u);
    EXPECT_EQ(hostInts("hasInterstitial").size(), 3u);
    EXPECT_EQ(map->getidletime(), 0);
}

TEST_F(MainSceneTest, ATouchAnywhereRestartsTheIdleCountThroughTheTouchLayer) {
    MainScene* map = enterMap();
    ASSERT_NE(map, nullptr);
    stepSeconds(10.0f);
    tapWidget("Set_Button");  // the settings open over the map
    ASSERT_EQ(openPaths(), std::vector<std::string>{"SetView/SetView.csb"});
    EXPECT_EQ(map->getidletime(), 0);
    stepSeconds(20.0f);
    EXPECT_EQ(map->getidletime(), 20);
    // A touch on the open view, which the view's dimmed panel takes from the map.
    tap(Vec2(832.0f, 384.0f));
    EXPECT_EQ(map->getidletime(), 0);
    drag(Vec2(100.0f, 100.0f), Vec2(300.0f, 120.0f));
    EXPECT_EQ(map->getidletime(), 0);
}

TEST_F(MainSceneTest, HiddenButtonsTakeNoSlotAndTheOthersCloseUpInColumnOrder) {
    hostSwitch(1, true);               // the lottery shows
    hostAnswers("isIncludeAd", true);  // and the video
    ASSERT_NE(enterMap(), nullptr);
    // The slots are where the layout places the column's buttons.
    Node* layout = LayoutLoader::createNode(MainScene::kLayoutPath);
    ASSERT_NE(layout, nullptr);
    std::vector<Vec2> slots;
    for (const char* name : kColumn) slots.push_back(UiManager::GetChildByName(layout, name)->getPosition());
    auto expectColumn = [&](const std::vector<std::string>& shown) {
        std::vector<std::string> visible;
        for (const char* name : kColumn) {
            if (!findNode(name)->isVisible()) continue;
            SCOPED_TRACE(name);
            EXPECT_EQ(findNode(name)->getPosition(), slots[visible.size()]);
            visible.push_back(name);
        }
        EXPECT_EQ(visible, shown);
    };

    // Before the first fifteen minutes no offer shows; the daily tasks' window is open.
    expectColumn({"OneArmBandit_Button", "Video_Button", "DailyTask_Button", "OneYuan_Button"});
    // Hidden buttons keep their place.
    EXPECT_EQ(findNode("Activity_Button")->getPosition(), slots[0]);
    EXPECT_EQ(findNode("NewPlayer_Button")->getPosition(), slots[3]);

    // The offers switch on: on the next tick the first-purchase pack takes its slot and the later ones
    // move down (the daily pack opens too, but the tasks' window keeps the offer button hidden).
    setColumn("userdata", "playtime", Variant(15));
    tick(2);
    expectColumn(
        {"OneArmBandit_Button", "Video_Button", "NewPlayer_Button", "DailyTask_Button", "OneYuan_Button"});
}

TEST_F(MainSceneTest, TheCountersRollInAboutASecondFromWhatTheyShowed) {
    startGame();
    player()["glod"] = 100;
    enterMap();
    ASSERT_NE(map(), nullptr);
    // The first fill rolls from 0: 100 units, two a frame.
    EXPECT_EQ(atlas("Gold_Label")->getString(), "2");
    step(60);
    ASSERT_EQ(atlas("Gold_Label")->getString(), "100");

    struct RollCase {
        int gain;
        int framesPerStep, unitsPerStep;
        int frames;  // until the target shows
    };
    const RollCase kRolls[] = {
        {30, 2, 1, 60},    // one unit every 1/30 s
        {900, 1, 15, 60},  // fifteen units a frame
        {61, 1, 2, 31},    // two units a frame, about half a second
    };
    for (const RollCase& c : kRolls) {
        SCOPED_TRACE(c.gain);
        ASSERT_TRUE(store()->updateUserData(c.gain, 0, 0));  // posts "Event_UserDataUpdate"
        // The label shows the new value at once; the counter's first step takes it back to the roll.
        EXPECT_EQ(atlas("Gold_Label")->getString(), std::to_string(100 + c.gain));
        const std::vector<std::string> shown = shownOver("Gold_Label", 90);
        int expected = 100;
        for (int frame = 1; frame <= 90; ++frame) {
            if (frame % c.framesPerStep == 0 && expected < 100 + c.gain)
                expected = std::min(expected + c.unitsPerStep, 100 + c.gain);
            if (frame < c.framesPerStep) continue;  // before the first step the new value shows
            ASSERT_EQ(shown[static_cast<size_t>(frame - 1)], std::to_string(expected)) << "frame " << frame;
        }
        EXPECT_NE(shown[static_cast<size_t>(c.frames - 2)], std::to_string(100 + c.gain));
        EXPECT_EQ(shown[static_cast<size_t>(c.frames - 1)], std::to_string(100 + c.gain));
        // Spent again, it rolls back down the same way.
        ASSERT_TRUE(store()->updateUserData(-c.gain, 0, 0));
        step(120);
        ASSERT_EQ(atlas("Gold_Label")->getString(), "100");
    }
}

TEST_F(MainSceneTest, TheBarShowsLevelExperienceAndTheNeedFromTheTableWhenTheRowHasNone) {
    startGame();
    const int need = DataManager::shareDataManager()->getExpDataByLevel(1)->at("xp").asInt();  // level 2
    player()["level"] = 2;
    player()["curexp"] = 30;
    player()["maxexp"] = 0;
    player()["diamond"] = 7;
    enterMap();
    ASSERT_NE(map(), nullptr);

    EXPECT_EQ(player().at("maxexp").asInt(), need);
    EXPECT_FLOAT_EQ(find<LoadingBar>("Exp_LoadingBar")->getPercent(), static_cast<float>(30 * 100.0 / need));
    EXPECT_EQ(atlas("LV_Label")->getString(), "2");
    step(90);
    EXPECT_EQ(atlas("Exp_Label")->getString(), "30/" + std::to_string(need));
    EXPECT_EQ(atlas("Diamond_Label")->getString(), "7");
    // Only in memory: the row on disk still holds 0.
    drain();
    EXPECT_EQ(saveValue("select maxexp from userdata"), "0");
}

TEST_F(MainSceneTest, ANeedOfZeroInTheTableTooShowsAnEmptyBarNotNaN) {
    editTable("confinglv", [](rapidjson::Document& rows) { rows[0u]["xp"].SetInt(0); });
    startGame();
    player()["level"] = 1;
    player()["curexp"] = 40;
    player()["maxexp"] = 0;
    enterMap();
    ASSERT_NE(map(), nullptr);
    const float percent = find<LoadingBar>("Exp_LoadingBar")->getPercent();
    EXPECT_FALSE(std::isnan(percent));
    EXPECT_EQ(percent, 0.0f);
    step(90);
    // A maximum of 0 is not shown: the counter's "%d" form.
    EXPECT_EQ(atlas("Exp_Label")->getString(), "40");
}

TEST_F(MainSceneTest, StarsComeInBatchesOfOneOrTwoAndTheNextBatchAfterAPauseOfWholeSeconds) {
    struct StarCase {
        int count;
        int pause;  // whole seconds after the batch's last star
    };
    startGame();  // its loading draws the day's goals
    for (const StarCase& c : {StarCase{2, 2}, StarCase{1, 0}}) {
        SCOPED_TRACE(c.count);
        drawNext(c.count, 1, 2);
        for (int i = 1; i <= c.count; ++i) {
            drawNext(100 * i, 0, 1664);
            drawNext(500 + 100 * i, 500, 768);
        }
        drawNext(0, 0, 5);  // the cars
        drawNext(1, 1, 2);
        drawNext(0, 0, 5);
        drawNext(1, 1, 2);
        drawNext(0, 0, 5);
        drawNext(1, 1, 2);
        drawNext(c.pause, 0, 2);
        drawNext(1, 1, 2);  // the next batch: one star at (832, 700)
        drawNext(832, 0, 1664);
        drawNext(700, 500, 768);
        ASSERT_NE(enterMap(), nullptr);

        std::vector<Node*> batch = stars();
        ASSERT_EQ(batch.size(), static_cast<size_t>(c.count));
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_EQ(batch[static_cast<size_t>(i - 1)]->getTag(), i);
            EXPECT_EQ(batch[static_cast<size_t>(i - 1)]->getPosition(),
                      Vec2(100.0f * i, 500.0f + 100.0f * i));
        }
        // "Twinkle" lasts a second; then the stars go, and the pause runs.
        stepSeconds(0.9f);
        EXPECT_EQ(stars().size(), static_cast<size_t>(c.count));
        stepSeconds(0.2f);
        EXPECT_TRUE(stars().empty() || c.pause == 0);
        if (c.pause > 0) {
            stepSeconds(static_cast<float>(c.pause) - 0.2f);
            EXPECT_TRUE(stars().empty());
            stepSeconds(0.3f);
        }
        ASSERT_EQ(stars().size(), 1u);
        EXPECT_EQ(stars()[0]->getPosition(), Vec2(832.0f, 700.0f));
    }
}

TEST_F(MainSceneTest, CarsDriveAtAHundredPointsASecondAndStartAgainWhenTheThirdArrives) {
    removeFromMapLayout("BackGround");  // a still sky: no star draws between the cars'
    startGame();
    const int heights[] = {0, 2, 5};
    const int gaps[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        drawNext(heights[i], 0, 5);
        drawNext(gaps[i], 1, 2);
    }
    for (int i = 0; i < 3; ++i) {  // the second round
        drawNext(4, 0, 5);
        drawNext(2, 1, 2);
    }
    ASSERT_NE(enterMap(), nullptr);
    const float width = findNode("Car_Panel")->getContentSize().width;
    const float distance = width + 80.0f;
    const float starts[] = {0.0f, 1.0f, 3.0f};
    std::vector<Node*> cars = {findNode("Car_Image1"), findNode("Car_Image2"), findNode("Car_Image3")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cars[i]->getTag(), i);
        EXPECT_EQ(cars[i]->getPositionY(), 31.0f + heights[i]);
    }

    auto expectAt = [&](float seconds) {
        SCOPED_TRACE(seconds);
        for (int i = 0; i < 3; ++i) {
            const float run = std::min(std::max(0.0f, (seconds - starts[i]) * 100.0f), distance);
            EXPECT_NEAR(cars[i]->getPositionX(), run, 2.0f) << "car " << i;
        }
    };
    stepSeconds(2.5f);
    expectAt(2.5f);
    stepSeconds(2.5f);
    expectAt(5.0f);  // the first car waits where it arrived
    const float thirdArrives = starts[2] + distance / 100.0f;
    stepSeconds(thirdArrives - 5.0f - 0.1f);
    expectAt(thirdArrives - 0.1f);
    EXPECT_EQ(cars[0]->getPositionY(), 31.0f);

    // The third has arrived: all three set off again, at new heights.
    stepSeconds(0.6f);
    EXPECT_NEAR(cars[0]->getPositionX(), 50.0f, 2.0f);
    EXPECT_EQ(cars[0]->getPositionY(), 35.0f);
    EXPECT_EQ(cars[1]->getPositionX(), 0.0f);
    EXPECT_EQ(cars[2]->getPositionX(), 0.0f);
}

TEST_F(MainSceneTest, EdgeElementsMoveToTheEdgesTheScreenShows) {
    struct ScreenCase {
        float frameWidth;
        float leftPanel, buttonPanel, airBoat;
    };
    // The design's 4:3 middle is x 320 to 1344; a 4:3 screen shows only that.
    const ScreenCase kScreens[] = {{1664.0f, 0.0f, 1464.0f, 100.0f}, {1024.0f, 320.0f, 1144.0f, 420.0f}};
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.frameWidth);
        glView()->setFrameSize(c.frameWidth, 768.0f);
        glView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NO_BORDER);
        ASSERT_NE(enterMap(), nullptr);
        EXPECT_EQ(findNode("Left_Panel")->getPositionX(), c.leftPanel);
        EXPECT_EQ(findNode("Button_Panel")->getPositionX(), c.buttonPanel);
        EXPECT_EQ(findNode("AirBoat")->getPositionX(), c.airBoat);
    }
}

TEST_F(MainSceneTest, TheFirstFillFollowsTheHostAndTheSave) {
    struct FillCase {
        bool ads, lotterySwitch;
        int newYearOpen;
        bool freeSpin;
    };
    for (const FillCase& c : {FillCase{true, true, 1, true}, FillCase{false, false, 0, false}}) {
        SCOPED_TRACE(c.ads);
        hostAnswers("isIncludeAd", c.ads);
        hostSwitch(1, c.lotterySwitch);
        if (!started()) startGame();
        activity()["NewYearopen"] = c.newYearOpen;
        scriptMapDraws();
        ASSERT_NE(enterMap(), nullptr);
        EXPECT_EQ(stars().at(0)->getPosition(), Vec2(832.0f, 600.0f));
        EXPECT_EQ(findNode("Car_Image3")->getPositionY(), 36.0f);
        Node* video = findNode("Video_Button");
        EXPECT_EQ(video->isVisible(), c.ads);
        EXPECT_EQ(video->getNumberOfRunningActions() > 0, c.ads);  // it pulses when it shows
        EXPECT_EQ(findNode("OneArmBandit_Button")->isVisible(), c.lotterySwitch);
        EXPECT_EQ(findNode("OneArmBandit_Button")->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(findNode("Light_Image")->isVisible(), c.newYearOpen == 1);
        EXPECT_GT(findNode("Evaluate_Button")->getNumberOfRunningActions(), 0u);
        EXPECT_GT(findNode("PigLight")->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(findNode("Activity_Button")->getTag(), -1);
        EXPECT_EQ(AudioManager::shareManager()->getMusicName(), MainScene::kMusic);

        // The free spin's dot follows the game state on each tick.
        store()->freeLotteryReady = c.freeSpin;
        stepSeconds(1.0f);
        EXPECT_EQ(findNode("LuckyDot_Image")->isVisible(), c.freeSpin);
        store()->freeLotteryReady = !c.freeSpin;
        stepSeconds(1.0f);
        EXPECT_EQ(findNode("LuckyDot_Image")->isVisible(), !c.freeSpin);
    }
}

TEST_F(MainSceneTest, ALayoutLackingANamedNodeLogsItOnceAndTheMapStillComesUp) {
    for (const char* name :
         {"LuckyDot_Image", "Car_Image2", "Video_Button", "Set_Button", "Exp_LoadingBar"}) {
        SCOPED_TRACE(name);
        removeFromMapLayout(name);
        Log::stopCapture();
        Log::startCapture();
        ASSERT_NE(enterMap(), nullptr);
        const std::string quoted = std::string("\"") + name + "\"";
        EXPECT_EQ(loggedLines(quoted), 1);
        EXPECT_TRUE(logged(std::string(MainScene::kLayoutPath) + ": no widget " + quoted));
        EXPECT_EQ(findNode(name), nullptr);
        // The map goes on: ticks, the bar, the cars, a tap.
        store()->freeLotteryReady = true;
        ASSERT_TRUE(store()->updateUserData(10, 0, 0));
        stepSeconds(8.0f);
        tapWidget("Trophy_Button");
        EXPECT_EQ(openPaths().size(), 1u);
        UiManager::CloseUI(0.0f);
        step(30);
        restoreMapLayout();
    }
}

TEST_F(MainSceneTest, OnceReplacedTheMapHearsNoPostAndNoKey) {
    MainScene* map = enterMap();
    ASSERT_NE(map, nullptr);
    Node* bar = findNode("TopNavigation");
    bar->setVisible(false);
    director()->getEventDispatcher()->dispatchCustomEvent("Event_CloseOneArmBandit");
    EXPECT_TRUE(bar->isVisible());  // the running map hears it

    map->retain();
    bar->retain();
    m_host->clearCalls();
    director()->replaceScene(Scene::create());
    step();
    // Leaving, the map hides the banner and the native advertisement.
    EXPECT_EQ(hostInts("hideBanner").size(), 1u);
    EXPECT_EQ(hostInts("hideNative").size(), 1u);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCountForTarget(map), 0u);

    bar->setVisible(false);
    for (const char* name : {"Event_CloseOneArmBandit", "Event_ShowExit", "Event_UserDataUpdate",
                             "Event_GoBackGround", "Event_Guide", "Event_GuideOverGame"})
        director()->getEventDispatcher()->dispatchCustomEvent(name);
    pressKey(KeyCode::KEY_BACK);
    pressKey(KeyCode::KEY_F3);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(openPaths().empty());
    EXPECT_TRUE(hostInts("exit").empty());
    bar->release();
    map->release();
}

TEST_F(MainSceneTest, BackgroundAndForegroundPauseAndResumeAllSound) {
    ASSERT_NE(enterMap(), nullptr);
    auto operations = [] {
        std::vector<std::string> found;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == "pauseAll" || call.operation == "resumeAll")
                found.push_back(call.operation);
        return found;
    };
    director()->getEventDispatcher()->dispatchCustomEvent("Event_GoBackGround");
    director()->getEventDispatcher()->dispatchCustomEvent("Event_GoForeGround");
    EXPECT_EQ(operations(), (std::vector<std::string>{"pauseAll", "resumeAll"}));
}

TEST_F(MainSceneTest, TheHostsExitAndTheTutorialsStepsReachTheirViews) {
    ASSERT_NE(enterMap(), nullptr);
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    dispatcher->dispatchCustomEvent("Event_ShowExit");
    const auto views = openViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].path, "ExitPrompt/ExitPrompt.csb");
    EXPECT_TRUE(views[0].values.empty());

    store()->SetUpGuideStepData(1, 1);
    dispatcher->dispatchCustomEvent("Event_Guide");
    EXPECT_NE(scene()->getChildByName("guidelayer"), nullptr);
    dispatcher->dispatchCustomEvent("Event_GuideOverGame");
    step();
    EXPECT_EQ(scene()->getChildByName("guidelayer"), nullptr);
}

}  // namespace
