/*
 * Drives the real-name reward from the map's button to each of its outcomes: the reward is paid,
 * the player is sent to register, a tip opens, or the tap just makes its sound. The fixture
 * scripts the host's answers first; the view's label and its reaction to a tap follow
 * "hasRegisterRealName" and, for a player not registered, "getChannelName". The results are read
 * from the player's and the activity tables, the host's recorded calls and the view stack, and for
 * the payment also from the saved data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/host/RecordingHost.h"
#include "host/HostCallbacks.h"
#include "meta/RealNamePrize.h"
#include "meta/RealNameTip.h"
#include "support/HeldWriter.h"
#include "support/MainMapTest.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using Calls = std::vector<std::vector<int>>;
constexpr const char* kPrizeView = "CommonPrizeView/CommonPrizeView.csb";

// The real-name reward of 2000 gold and 20 diamonds (the sample row), opened by the map's button: the host's
// switch 5 on, the network there.
class RealNameTest : public testing_support::MainMapTest {
protected:
    void SetUp() override {
        MainMapTest::SetUp();
        hostSwitch(5, true);
        hostAnswers("isNetworkAvalible", true);
        showTexts({"text2", "text434", "text999", "text1001", "text1008"});
    }
    // The host's calls are cleared after the map is entered and before the tap, so the event sent
    // by the opening itself is the first one recorded.
    RealNamePrize* openReward() {
        if (!map() && !enterMap()) return nullptr;
        m_host->clearCalls();
        tapWidget("RealName_Button");
        stepSeconds(0.25f);
        return topView<RealNamePrize>();
    }
    // Sets what the host answers from now on; it may be changed while the view is open.
    void registered(bool done) { hostAnswers("hasRegisterRealName", done); }
};

TEST_F(RealNameTest, RegisteredBeforeOpeningATapClosesTheViewAndPaysTheReward) {
    registered(true);
    ASSERT_NE(openReward(), nullptr);
    EXPECT_EQ(textInTop("Title_FontLabel"), UiManager::getStrByKey("text999"));
    EXPECT_EQ(textInTop("Des"), UiManager::getStrByKey("text1001"));
    EXPECT_EQ(textInTop("Num1"), "X2000");
    EXPECT_EQ(textInTop("Num2"), "X20");
    EXPECT_EQ(textInTop("Charge_Label", "Charge_Button"), UiManager::getStrByKey("text2"));
    // Each inner list holds the arguments of one call. Opening the view reports 1, a tap that
    // collects reports 3, and a tap that leads to the registration or the tip reports 2.
    EXPECT_EQ(hostInts("RealNameEvent"), (Calls{{1}}));

    const int gold = player().at("glod").asInt();
    const int diamonds = player().at("diamond").asInt();
    // Saves still pending from the map are finished first, so that the held writer counts nothing
    // but the tap's own.
    drain();
    testing_support::HeldWriter writer;
    tapInTop("Charge_Button");
    EXPECT_EQ(writer.queued(), 1u) << "the reward and its mark in one save task";
    // Lets the held save through; the onDisk checks at the end depend on it.
    writer.release();
    EXPECT_EQ(player().at("glod").asInt(), gold + 2000);
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 20);
    EXPECT_EQ(activity().at("RealNameState").asInt(), 1);
    EXPECT_EQ(hostInts("RealNameEvent"), (Calls{{1}, {3}}));
    EXPECT_EQ(eventCount("Event_RecRealName"), 1);
    // The prize view is on top as soon as the tap returns, while the reward view may still be
    // closing; half a second later the prize view is alone on the stack.
    ASSERT_EQ(openViews().back().path, kPrizeView);
    EXPECT_EQ(openViews().back().values, PrizeEntry::listOf(2000, 20));
    stepSeconds(0.5f);
    EXPECT_EQ(openPaths(), std::vector<std::string>{kPrizeView});
    EXPECT_FALSE(findNode("RealName_Button")->isVisible()) << "the map's button goes once collected";
    EXPECT_EQ(onDisk("RealNameState", "activitydata"), "1");
    EXPECT_EQ(onDisk("glod"), std::to_string(gold + 2000));
    EXPECT_EQ(onDisk("diamond"), std::to_string(diamonds + 20));
}

TEST_F(RealNameTest, ARegistrationReportedWhileOpenSwitchesTheLabelAndTheNextTapCollects) {
    registered(false);
    // Channel 0 sends an unregistered player to the host's registration. If the tap still went by
    // the old answer, a "gotoRegisterRealName" call would show up in the last check.
    hostAnswers("getChannelName", 0);
    ASSERT_NE(openReward(), nullptr);
    EXPECT_EQ(textInTop("Charge_Label", "Charge_Button"), UiManager::getStrByKey("text434"));
    // The answer changes before the callback, so the view finds the new state whether it asks the
    // host during the callback or at the tap.
    registered(true);
    CpRegisterRealNameOk();
    step();
    EXPECT_EQ(textInTop("Charge_Label", "Charge_Button"), UiManager::getStrByKey("text2"));
    tapInTop("Charge_Button");
    EXPECT_EQ(activity().at("RealNameState").asInt(), 1);
    EXPECT_EQ(openViews().back().path, kPrizeView);
    EXPECT_TRUE(hostInts("gotoRegisterRealName").empty());
}

TEST_F(RealNameTest, OnceCollectedTheButtonOnlyPlaysItsSound) {
    registered(true);
    ASSERT_NE(enterMap(), nullptr);
    // The map's button disappears once the reward is collected, so the mark is set by hand and the
    // view is shown directly instead of through openReward().
    setColumn("activitydata", "RealNameState", Variant(1));
    UiManager::ShowUI(RealNamePrize::kLayout, {}, CloseType::Code, 2.0f);
    stepSeconds(0.25f);
    // Drops the event sent by the opening, so that an empty list below speaks for the tap.
    m_host->clearCalls();
    const int gold = player().at("glod").asInt();
    const int taps = soundsPlayed("voice/Tap_Button");
    tapInTop("Charge_Button");
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    EXPECT_EQ(player().at("glod").asInt(), gold);
    EXPECT_TRUE(hostInts("RealNameEvent").empty());
    EXPECT_EQ(openPaths(), std::vector<std::string>{RealNamePrize::kLayout});
}

// Not registered, by host channel: the host's registration, the tip, or nothing but the sound.
TEST_F(RealNameTest, UnregisteredTheTapFollowsTheHostChannel) {
    struct ChannelCase {
        int channel;
        bool registration;
        bool tip;
    };
    // Channels 0 and 1 lead to the host's registration and 2 to the tip; -1 and 3 stand for
    // channels with neither.
    const ChannelCase cases[] = {
        {0, true, false}, {1, true, false}, {2, false, true}, {-1, false, false}, {3, false, false}};
    registered(false);
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.channel);
        hostAnswers("getChannelName", c.channel);
        ASSERT_NE(openReward(), nullptr);
        // Opening has already reported 1; without this clearing the expected list would have to
        // start with it.
        m_host->clearCalls();
        const int taps = soundsPlayed("voice/Tap_Button");
        tapInTop("Charge_Button");
        stepSeconds(0.25f);
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        EXPECT_EQ(hostInts("RealNameEvent"), c.registration || c.tip ? Calls{{2}} : Calls{});
        EXPECT_EQ(hostInts("gotoRegisterRealName").size(), c.registration ? 1u : 0u);
        std::vector<std::string> open = {RealNamePrize::kLayout};
        if (c.tip) open.push_back(RealNameTip::kLayout);
        EXPECT_EQ(openPaths(), open);
        EXPECT_EQ(activity().at("RealNameState").asInt(), 0);
        if (c.tip) {
            EXPECT_EQ(textInTop("Title_FontLabel"), UiManager::getStrByKey("text999"));
            EXPECT_EQ(textInTop("Des"), UiManager::getStrByKey("text1008"));
            // The tap goes to the top view, so this closes the tip and leaves the reward view
            // below it open.
            tapInTop("Close_Button");
            stepSeconds(0.5f);
            EXPECT_EQ(openPaths(), std::vector<std::string>{RealNamePrize::kLayout});
        }
        // The next pass taps the map's button again, which needs the map free of views.
        closeViews();
    }
}

}  // namespace
