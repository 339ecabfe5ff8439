/*
 * Opens three small dialogs over the main map (the rating prompt, the quit confirmation and the
 * about box) and checks their labels, the sounds, events and host calls a tap causes, and which
 * views are left open afterwards. The first fixture shows them directly through UiManager; counts
 * that may have grown earlier are read just before the tap and compared with their change. Closing
 * takes some frames, so the tests step half a second before they look at the view stack. The
 * second fixture runs a level whose game state opens the rating prompt, and follows the close back
 * into the level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "MetaViewTest.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Director.h"
#include "level/GameState.h"
#include "meta/Evalute.h"
#include "meta/ExitPrompt.h"
#include "state/GlobalData.h"
#include "support/MainMapTest.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using testing_support::TestLevelScene;

// The other two dialogs give their path as kLayout of their class; this one is written out here.
constexpr const char* kAbout = "AboutUs/AboutUs.csb";

// The three small dialogs over the map, opened as their openers open them and grown in; their texts show.
class RatingExitAboutTest : public testing_support::MainMapTest {
protected:
    void SetUp() override {
        MainMapTest::SetUp();
        showTexts({"text177", "text184", "text952", "text954", "text955", "text956", "text957", "text958",
                   "text959", "text960", "text961", "text962"});
    }
    // Enters the map only when there is none yet, so a test can open a dialog again in a loop;
    // returns null when the map cannot be entered. The host's calls are cleared just before
    // showing, so hostInts() then counts what this opening and the later taps caused. The quarter
    // second lets the dialog grow in before a tap is sent.
    Node* open(const char* path, const ViewArgs& values = {}) {
        if (!map() && !enterMap()) return nullptr;
        m_host->clearCalls();
        Node* root = UiManager::ShowUI(path, values, CloseType::Code, 2.0f);
        stepSeconds(0.25f);
        return root;
    }
};

TEST_F(RatingExitAboutTest, TheRatingPromptShowsItsDiamondsAndRatingTwiceOnlyAsksTheHostTwice) {
    ASSERT_NE(open(Evalute::kLayout, {Variant(20)}), nullptr);
    EXPECT_EQ(textInTop("DiamondNum_Label"), "+20");
    EXPECT_EQ(textInTop("Descri_Label"), UiManager::getStrByKey("text184"));
    EXPECT_EQ(textInTop("UpGrate_Label", "Evaluate_Button"), UiManager::getStrByKey("text177"));

    // Read after the opening, so the checks below measure the two taps alone.
    const int diamonds = player().at("diamond").asInt();
    const int taps = soundsPlayed("voice/Tap_Button");
    const size_t mark = events().size();
    tapInTop("Evaluate_Button");
    tapInTop("Evaluate_Button");
    // Both taps reach the host: the first neither disables the button nor closes the prompt. The
    // tap itself pays nothing and marks nothing, so "diamond" and "evaluate" stay as they were and
    // no event is posted.
    EXPECT_EQ(hostInts("rateApp").size(), 2u);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps) << "the rating flow takes over without a sound";
    EXPECT_EQ(player().at("diamond").asInt(), diamonds);
    EXPECT_EQ(player().at("evaluate").asInt(), 0);
    EXPECT_TRUE(eventsSince(mark).empty());
    EXPECT_EQ(openPaths(), std::vector<std::string>{Evalute::kLayout});

    // The button pulses for as long as the prompt is open: 0.8 at the turn, every 0.6 s.
    Node* rate = inTop("Evaluate_Button");
    // 5 * 36 frames are five turns of 0.6 s at 60 frames a second. The smallest scale seen is kept
    // because a frame need not fall exactly on the turn, which is also why 0.01 is allowed.
    float smallest = 1.0f;
    for (int frame = 0; frame < 5 * 36; ++frame) {
        step();
        smallest = std::min(smallest, rate->getScale());
    }
    EXPECT_NEAR(smallest, 0.8f, 0.01f);
    // An action still running after five turns shows that the pulse repeats instead of ending.
    EXPECT_GT(rate->getNumberOfRunningActions(), 0u);

    // The back key leaves it open.
    EXPECT_FALSE(UiManager::EscCloseUI());
    // As long as the closing tests wait, so a close that had started would have emptied the stack
    // by now.
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{Evalute::kLayout});
}

TEST_F(RatingExitAboutTest, TheRatingPromptClosedUnratedPostsItsCloseAndPaysNothing) {
    ASSERT_NE(open(Evalute::kLayout, {Variant(20)}), nullptr);
    const int diamonds = player().at("diamond").asInt();
    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Close_Button");
    // The second tap must have no effect: one more tap sound and one close event are expected for
    // the pair.
    tapInTop("Close_Button");  // while it shrinks
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    stepSeconds(0.5f);
    EXPECT_TRUE(openViews().empty());
    // The rating prompt posts a close event of its own, in place of the Event_UICloseShowAd that
    // the quit and about dialogs post.
    EXPECT_EQ(eventCount("Event_EvaluteClose"), 1);
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), 0);
    EXPECT_EQ(player().at("diamond").asInt(), diamonds);
    EXPECT_EQ(player().at("evaluate").asInt(), 0);
    EXPECT_TRUE(hostInts("bonus").empty());
}

TEST_F(RatingExitAboutTest, AnEmptyListIsTheListsOutOfRangeError) {
    // The prompt needs its diamond number as a value, so every opener has to pass one. Calling
    // createUi directly tests the building alone, with no map entered.
    EXPECT_THROW(UiManager::createUi(Evalute::kLayout, {}), std::out_of_range);
}

// Cancel and the back key close the quit confirmation alike, the key without the dialog's tap sound.
TEST_F(RatingExitAboutTest, TheQuitConfirmationClosesByCancelOrTheBackKey) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "Cancel");
        ASSERT_NE(open(ExitPrompt::kLayout), nullptr);
        EXPECT_EQ(hostInts("hideNative").size(), 1u);
        EXPECT_EQ(textInTop("Title_FontLabel"), UiManager::getStrByKey("text954"));
        EXPECT_EQ(textInTop("Cancel_Label", "Cancel_Button"), UiManager::getStrByKey("text955"));
        EXPECT_EQ(textInTop("Confirm_Label", "Confirm_Button"), UiManager::getStrByKey("text956"));
        const int taps = soundsPlayed("voice/Tap_Button");
        // Events add up over both passes, so the second pass starts from 1 and must end at 2. The
        // host's calls start from zero in each pass because open() clears them, hence the plain
        // count of 1 for "hideNative".
        const int closings = eventCount("Event_UICloseShowAd");
        if (byKey)
            EXPECT_TRUE(UiManager::EscCloseUI());
        else
            tapInTop("Cancel_Button");
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + (byKey ? 0 : 1));
        stepSeconds(0.5f);
        EXPECT_TRUE(openViews().empty());
        EXPECT_EQ(eventCount("Event_UICloseShowAd"), closings + 1);
        EXPECT_FALSE(director()->isEndRequested());
    }
}

TEST_F(RatingExitAboutTest, ConfirmingTheQuitEndsTheApplicationWithTheDialogStillOpen) {
    ASSERT_NE(open(ExitPrompt::kLayout), nullptr);
    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Confirm_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    // The end is requested within the tap, before another frame runs. The dialog is not closed on
    // this path, so it is still on the stack half a second later and no closing event is posted.
    EXPECT_TRUE(director()->isEndRequested());
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{ExitPrompt::kLayout});
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), 0);
}

TEST_F(RatingExitAboutTest, TheAboutDialogShowsItsContactLinesAndClosesByItsButtonOrTheBackKey) {
    // Pairs of a label's name and the key of its text; the loop below reports the name of the
    // label that fails.
    const std::pair<const char*, const char*> labels[] = {
        {"Title_FontLabel", "text952"},  {"Email_Label", "text957"},    {"EmailNum_Label", "text958"},
        {"Phone_Label", "text959"},      {"PhoneNum_Label", "text960"}, {"Official_Label", "text961"},
        {"OfficialNum_Label", "text962"}};
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "Close");
        ASSERT_NE(open(kAbout), nullptr);
        EXPECT_EQ(hostInts("hideNative").size(), 1u);
        for (const auto& [name, key] : labels)
            EXPECT_EQ(textInTop(name), UiManager::getStrByKey(key)) << name;
        const int closings = eventCount("Event_UICloseShowAd");
        if (byKey)
            EXPECT_TRUE(UiManager::EscCloseUI());
        else
            tapInTop("Close_Button");
        stepSeconds(0.5f);
        EXPECT_TRUE(openViews().empty());
        EXPECT_EQ(eventCount("Event_UICloseShowAd"), closings + 1);
    }
}

// The level opens the prompt after a won level; closed by its button, the level goes on to its settlement.
class RatingPromptLevelTest : public MetaViewTest {};

TEST_F(RatingPromptLevelTest, ClosedFromTheLevelsRatingStateTheLevelGoesOn) {
    TestLevelScene* level = enterLevel(1, 2);
    ASSERT_NE(level, nullptr);
    // A tick after each state change gives the level a frame to act on it before the next step.
    level->ChangeGameState(kGameStatePlaying);
    tick();
    level->ChangeGameState(kGameStateEvalute);
    tick();
    ASSERT_TRUE(UiManager::isexistUI(Evalute::kLayout));
    // Here the level opens the prompt, not the test, so the values it passed are read back from
    // the dialog's root node: one value, 20 diamonds.
    const ViewArgs* values = viewValues(UiManager::getTopUiPanel()->getChildByName("rootNode"));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(*values, ViewArgs{Variant(20)});
    // Lets the dialog grow in before its button is tapped.
    step(12);
    tapWidget("Close_Button");
    stepSeconds(0.5f);
    EXPECT_FALSE(UiManager::isexistUI(Evalute::kLayout));
    EXPECT_EQ(eventCount("Event_EvaluteClose"), 1);
    // Closing without rating leaves a lasting mark in the player's data as well as moving the
    // level to its finish state.
    EXPECT_EQ(GlobalData::shareGlobalData()->getPlayerData().at("closerate").asInt(), 1);
    EXPECT_EQ(level->m_ngamestate, kGameStateFinish);
}

}  // namespace
