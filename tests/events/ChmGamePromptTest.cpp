// The Christmas restaurant's start prompt over the main map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChristmasViewsTest.h"
#include "app/AudioManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using events_test::ChristmasViewsTest;

// Drives the start prompt with taps and the back key and checks what they leave behind: pictures
// and labels, the try count on disk, the chosen scene, and the recorded host and audio calls. The
// fixture puts the prompt's two texts in place, then a test enters the map with a number of tries
// before opening the prompt. Start spends a try and leaves the prompt standing for the scene
// change, while Close and the back key take it down with one event.
constexpr const char* kPrompt = "Christmas/ChmGamePrompt.csb";

class ChmGamePromptTest : public ChristmasViewsTest {
protected:
    void SetUp() override {
        ChristmasViewsTest::SetUp();
        showTexts({"text850", "text868"});
    }
};

TEST_F(ChmGamePromptTest, StartShowsTodaysTriesAndStartsOneLevelWhileOneIsLeft) {
    // With 150 tries the label stops at 99 while the stored count goes from 150 to 149, so the cap
    // belongs to the display alone.
    const struct {
        int tries;
        bool native;
    } cases[] = {{0, false}, {2, true}, {2, false}, {150, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tries) + (c.native ? " with a native ad" : ""));
        ASSERT_NO_FATAL_FAILURE(enterWithTries(c.tries));
        hostAnswers("hasNative", c.native);
        // A started case leaves 4 here, so without the reset the next case could pass on its
        // predecessor's value.
        store()->nextSceneId = 0;
        ASSERT_NE(open(kPrompt), nullptr);
        EXPECT_EQ(textInTop("Title_Label"), UiManager::getStrByKey("text850"));
        EXPECT_EQ(textInTop("Describe_Label"), UiManager::getStrByKey("text868"));
        const bool some = c.tries >= 1;
        EXPECT_EQ(button("Start_Button")->isTouchEnabled(), some);
        EXPECT_EQ(pictureInTop("Start_Image"), std::string(kCommon) + (some ? "S18.png" : "S173.png"));
        EXPECT_EQ(pictureInTop("ChmBg_Image"), std::string(kChristmas) + (some ? "Chm57.png" : "Chm98.png"));
        EXPECT_EQ(textInTop("ChmNum_Label"), c.tries == 150 ? "99" : std::to_string(c.tries));

        // Fixed before the tap, because Start picks its level then; the leading 2 comes back as
        // curChapterId below.
        drawNext(2, 1, 3);
        tapWidget("Start_Button");
        tapWidget("Start_Button");  // before the scene has changed
        if (!some) {
            EXPECT_EQ(tries(), 0);
            EXPECT_EQ(store()->nextSceneId, 0);
            continue;
        }
        EXPECT_EQ(onDisk("ChristmasGameLimitCount", "activitydata"), std::to_string(c.tries - 1))
            << "one spent however often tapped";
        GlobalData* data = store();
        EXPECT_EQ((std::vector<int>{data->nextSceneId, data->curShopId, data->curChapterId}),
                  (std::vector<int>{4, 14, 2}));
        EXPECT_EQ(UiManager::getUiCount(), 1) << "not closed: it goes with the scene";
        step();
        EXPECT_TRUE(loadingOfType(c.native ? 2 : 1));
    }
    EXPECT_FALSE(logged("no widget")) << "and no back button looked for";
}

// At its opening the prompt hides the native ad and the banner; Start silences every sound before its tap.
TEST_F(ChmGamePromptTest, ItHidesTheAdsAtOpeningAndStartStopsAllSoundBeforeItsTap) {
    ASSERT_NO_FATAL_FAILURE(enterWithTries(1));
    // Drops the calls made while entering the map, so that the counts of 1 belong to the opening.
    m_host->clearCalls();
    ASSERT_NE(open(kPrompt), nullptr);
    EXPECT_EQ(hostInts("hideNative").size(), 1u);
    EXPECT_EQ(hostInts("hideBanner").size(), 1u);

    const int loop = AudioManager::shareManager()->PlayVoiceEffect("voice/Fry", true);
    ASSERT_NE(loop, -1);
    const size_t mark = AudioEngine::calls().size();
    drawNext(2, 1, 3);
    tapWidget("Start_Button");
    EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::AudioState::Error) << "stopped";
    // Zero stands for "not found", which relies on the log holding at least one call before mark.
    size_t stopped = 0, tapped = 0;
    for (size_t i = mark; i < AudioEngine::calls().size(); ++i) {
        const AudioEngine::Call& call = AudioEngine::calls()[i];
        if (!stopped && call.operation == "stop" && call.id == loop) stopped = i;
        if (!tapped && call.operation == "play" && call.file.find("voice/Tap_Button") != std::string::npos)
            tapped = i;
    }
    // Without a stop in the log, 0 would still be less than tapped, so both finds are checked
    // before their order.
    ASSERT_NE(stopped, 0u);
    ASSERT_NE(tapped, 0u);
    EXPECT_LT(stopped, tapped);
}

TEST_F(ChmGamePromptTest, CloseAndTheBackKeyCloseItWithOnePost) {
    ASSERT_NO_FATAL_FAILURE(enterWithTries(1));
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Close_Button" : "back key");
        ASSERT_NE(open(kPrompt), nullptr);
        // Both rounds add to the same event log, so each compares with its own starting count.
        const int posts = eventCount("Event_UICloseShowAd");
        const int tapsBefore = taps();
        if (byButton) {
            tapWidget("Close_Button");
            tapWidget("Close_Button");  // while it shrinks
        } else {
            EXPECT_TRUE(UiManager::EscCloseUI());
        }
        stepSeconds(0.5f);
        EXPECT_EQ(UiManager::getUiCount(), 0);
        EXPECT_EQ(eventCount("Event_UICloseShowAd"), posts + 1);
        // The second tap on the shrinking button adds no sound, and the back key makes none.
        EXPECT_EQ(taps(), tapsBefore + (byButton ? 1 : 0));
    }
    EXPECT_EQ(tries(), 1) << "closing spends nothing";
}

}  // namespace
