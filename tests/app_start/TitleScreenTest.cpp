/*
 * Follows the player from the splash over the title to the first loading, frame by frame. The
 * tests put a scene in place without launch(), step until the director has taken it over, and then
 * look at the transition, the widgets and the recorded sound calls. Scene changes are seen through
 * sceneClass() and loading(), which look past a fade at the incoming scene.
 */
#include <algorithm>
#include <string>

#include "StartTest.h"
#include "app/AdviceScene.h"
#include "app/LoadingScene.h"
#include "app/RegisterScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace app_start {
namespace {

using namespace engine;

// Matches part of the path, so folders in front of it or an extension behind it make no
// difference. The result is a running total, which is why the tests expect 1 and then 2.
int tapSounds() {
    const auto& calls = AudioEngine::calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const AudioEngine::Call& call) {
        return call.operation == "play" && call.file.find("voice/Tap_Button") != std::string::npos;
    }));
}

class TitleScreenTest : public StartTest {
protected:
    void SetUp() override {
        StartTest::SetUp();
        addStartUpSearchPaths();
    }

    void showTitle() {
        director()->replaceScene(RegisterScene::createScene());
        step();
        ASSERT_EQ(sceneClass(), "RegisterScene");
    }
};

TEST_F(TitleScreenTest, TheSplashFadesIntoTheTitleAfterTwoSeconds) {
    director()->replaceScene(AdviceScene::createScene());
    step();  // the splash enters at the end of this frame; its two seconds start with the next
    ASSERT_EQ(sceneClass(), "AdviceScene");
    // Stops one frame short of the two seconds: if they took 120 frames, 119 pass here without a
    // fade and the single step below must start it.
    step(framesFor(2.0f) - 1);
    EXPECT_EQ(dynamic_cast<TransitionFade*>(scene()), nullptr);
    step();
    auto* fade = dynamic_cast<TransitionFade*>(scene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(sceneClass(), "RegisterScene");
    stepSeconds(1.0f);
    EXPECT_EQ(dynamic_cast<TransitionFade*>(scene()), nullptr);
    EXPECT_EQ(sceneClass(), "RegisterScene");
}

TEST_F(TitleScreenTest, TheAgeButtonShowsTheNoticeAndItsCloseButtonHidesIt) {
    showTitle();
    Node* panel = findNode("AgePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(tapSounds(), 0);

    tapWidget("Age_Button");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(tapSounds(), 1);
    tapWidget("Close_Button");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(tapSounds(), 2);
}

TEST_F(TitleScreenTest, ThePlayButtonFadesIntoTheFirstLoadingAndNothingCanBePressedDuringTheFade) {
    showTitle();
    tapWidget("Play_Button");
    EXPECT_EQ(tapSounds(), 1);
    step();
    auto* fade = dynamic_cast<TransitionFade*>(scene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getDuration(), 1.0f);
    ASSERT_NE(loading(), nullptr);
    EXPECT_EQ(loading()->getLoadingType(), kLoadingFirstStart);

    // The button is taken from the leaving scene, which is still drawn during the fade. The tap
    // sound count must stay at the 1 left by the play button.
    tap(worldCenterOf(findNode("Age_Button", fade->getOutScene())));
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_FALSE(findNode("AgePanel", fade->getOutScene())->isVisible());
}

}  // namespace
}  // namespace app_start
