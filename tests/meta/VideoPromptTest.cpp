/*
 * Checks two prompts that offer a video: ShowInterstitialPrompt, whose confirm button asks for one
 * and then closes, and VideoView, which asks at each tap and stays open. Both write the shared
 * source tag along with the request to the host. The tests look at that tag, the recorded host
 * calls, the posted events and the tap sounds, and they step frames between taps because opening
 * and closing are animated.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "MetaViewTest.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextBMFont.h"
#include "meta/ShowInterstitialPrompt.h"
#include "meta/VideoView.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using Calls = std::vector<std::vector<int>>;
constexpr const char* kPrompt = ShowInterstitialPrompt::kLayout;
constexpr const char* kVideoView = VideoView::kLayout;

// The two video prompts over the fixture's scene, with the texts of the sample language table (each of
// the font "Font_Common").
class VideoPromptTest : public MetaViewTest {
protected:
    static std::string& tag() { return GlobalData::shareGlobalData()->videoSourceTag; }
    // The sample texts are of the type that sets the font only.
    std::string font(const char* label) const { return find<TextBMFont>(label)->getFntFile(); }
};

TEST_F(VideoPromptTest, ConfirmAsksForTheVideoAndPostsBeforeItsCloseWhetherAVideoIsReadyOrNot) {
    // Holds the number of open views at each post, which tells a post made before the close from
    // one made after it. One listener serves both passes of the loop, so the list is emptied in
    // each.
    std::vector<int> openWhenPosted;
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_ShowInterstitialAd",
        [&openWhenPosted](EventCustom*) { openWhenPosted.push_back(UiManager::getUiCount()); });
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        // "(I)Z" is a JNI signature: one int argument and a boolean result.
        hostAnswers("hasAwardAd", "(I)Z", ready);
        openWhenPosted.clear();
        // Starting from another view's tag makes it visible that Confirm replaces it with
        // "settle".
        tag() = "mainvideo";
        m_host->clearCalls();
        ASSERT_NE(UiManager::ShowUI(kPrompt, {}, CloseType::Code, 2.0f), nullptr);
        // Calls{{}} is one call without int arguments, while Calls{} further down means no call at
        // all.
        EXPECT_EQ(hostInts("hideNative"), Calls{{}});
        EXPECT_EQ(font("Title_FontLabel"), "Font_Common.fnt");
        EXPECT_EQ(font("Cancel_Label"), "Font_Common.fnt");
        EXPECT_EQ(font("Confirm_Label"), "Font_Common.fnt");
        step(12);
        const int taps = plays("voice/Tap_Button");
        const size_t before = events().size();
        tapWidget("Confirm_Button");
        // Three frames are too few for the prompt to finish closing, so the second tap meets it
        // while it shrinks.
        step(3);
        tapWidget("Confirm_Button");  // again while it shrinks: nothing more
        EXPECT_EQ(plays("voice/Tap_Button"), taps + 1);
        EXPECT_EQ(tag(), "settle");
        EXPECT_EQ(hostInts("showAwardAd"), Calls{{0}});
        EXPECT_EQ(openWhenPosted, std::vector<int>{1}) << "posted while the prompt is still open";
        step(12);
        EXPECT_FALSE(UiManager::isexistUI(kPrompt));
        // Its close posts nothing of its own.
        EXPECT_EQ(std::vector<std::string>(events().begin() + static_cast<long>(before), events().end()),
                  std::vector<std::string>{"Event_ShowInterstitialAd"});
    }
}

TEST_F(VideoPromptTest, CancelOnlyClosesAndTheBackKeyLeavesThePromptOpen) {
    tag() = "mainvideo";
    ASSERT_NE(UiManager::ShowUI(kPrompt, {}, CloseType::Code, 2.0f), nullptr);
    step(12);
    EXPECT_FALSE(UiManager::EscCloseUI());
    step(12);
    EXPECT_TRUE(UiManager::isexistUI(kPrompt));
    // Opening the prompt makes host calls of its own, so they are dropped before Cancel is tapped.
    m_host->clearCalls();
    const size_t before = events().size();
    tapWidget("Cancel_Button");
    step(12);
    EXPECT_FALSE(UiManager::isexistUI(kPrompt));
    EXPECT_EQ(events().size(), before) << "nothing posted";
    EXPECT_EQ(tag(), "mainvideo");
    EXPECT_EQ(hostInts("showAwardAd"), Calls{});
    EXPECT_EQ(plays("voice/Tap_Button"), 1);
}

TEST_F(VideoPromptTest, TheMapsVideoPromptAsksForAVideoAtEachTapStaysOpenAndClosesByTheBackKey) {
    // The view needs an argument: with an empty list its creation throws, while {Variant(0)} opens
    // it.
    EXPECT_THROW(UiManager::createUi(kVideoView, {}), std::out_of_range);
    m_host->clearCalls();
    ASSERT_NE(UiManager::ShowUI(kVideoView, {Variant(0)}, CloseType::Code, 2.0f), nullptr);
    EXPECT_EQ(hostInts("hideNative"), Calls{{}});
    EXPECT_EQ(font("Title_Label"), "Font_Common.fnt");
    EXPECT_EQ(font("Watch_FontLabel"), "Font_Common.fnt");
    step(12);
    tapWidget("Watch_Button");
    // Emptying the tag between the taps shows that the second tap writes it again. The same tap
    // sends a second request, so the host records two.
    tag().clear();
    tapWidget("Watch_Button");
    EXPECT_EQ(tag(), "mainvideo");
    EXPECT_EQ(hostInts("showAwardAd"), (Calls{{0}, {0}}));
    // Unlike the confirm and cancel buttons of the other prompt, this one plays no tap sound.
    EXPECT_EQ(plays("voice/Tap_Button"), 0);
    step(30);
    EXPECT_TRUE(UiManager::isexistUI(kVideoView));
    EXPECT_TRUE(UiManager::EscCloseUI());
    step(12);
    EXPECT_FALSE(UiManager::isexistUI(kVideoView));
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), 1);
}

}  // namespace
