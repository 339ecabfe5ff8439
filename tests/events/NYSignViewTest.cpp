/*
 * Walks the New Year sign-in calendar from the arrival on the map to its closing. Each case sets a
 * sign-in record, arrives so that the calendar opens, taps a day's button and steps through the
 * mark's pop-in and the closing. The tap records the day and pays its packets at once, while the
 * animations only delay the close, after which a pending tutorial or the rest of the arrival
 * follows. Cases within a test share one running game, so counts, sounds and host calls are either
 * cleared or compared with earlier values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "state/GlobalData.h"
#include "support/SignInTest.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

using Calls = std::vector<std::vector<int>>;
constexpr int64_t kDay = 86400;
constexpr float kTapToClosed = 1.2f;  // the mark's pop-in, half a second, the calendar's closing

// The New Year calendar on the fixture's seven days, the window open; a sign-in due since yesterday.
class NYSignViewTest : public testing_support::SignInTest {
protected:
    // Starts the game on the first call only and then sets the record and arrives again, so a test
    // can go through several days. Host calls are cleared last, which leaves those of the arrival
    // out of the later comparisons. Callers check the result for null before using the calendar.
    Node* arriveForDay(int signcount) {
        if (!started()) startGame();
        setRecord(signcount, 1, kDay);
        Node* root = arrive(true);
        m_host->clearCalls();
        return root;
    }
    Node* slot(int day) const { return calendarNode("SignBg_Image" + std::to_string(day)); }
    // The seven slots use the same widget names, so the search starts from one day's slot. The
    // result is null when the widget is of another type.
    template <typename T>
    T* inSlot(int day, const char* name) const {
        return dynamic_cast<T*>(UiManager::GetChildByName(slot(day), name));
    }
    // Taps the button's place on screen instead of calling its handler, so a disabled or
    // untouchable button is put to the test as well.
    void tapDay(int day) {
        Button* button = inSlot<Button>(day, "Rec_Button");
        ASSERT_NE(button, nullptr);
        tap(worldCenterOf(button));
    }
    int packets(int kind) const { return player().at("RedPackets" + std::to_string(kind)).asInt(); }
};

TEST_F(NYSignViewTest, TheSlotsShowClaimedTodayAndLaterDaysAndOnlyTodaysButtonSigns) {
    showTexts({"text906", "text907", "text908", "text909"});
    // The first day, the last day, and a full week, after which the calendar starts again at day
    // 1.
    for (int signcount : {0, 6, 7}) {
        SCOPED_TRACE(signcount);
        ASSERT_NE(arriveForDay(signcount), nullptr);
        const int today = signcount < 7 ? signcount + 1 : 1;
        EXPECT_EQ(calendar<TextBMFont>("Title_FontLabel")->getString(), UiManager::getStrByKey("text906"));
        auto* lantern = dynamic_cast<SkeletonAnimation*>(calendarNode("Lantern_Node")->getChildren().at(0));
        ASSERT_NE(lantern, nullptr);
        ASSERT_NE(lantern->getCurrent(0), nullptr);
        EXPECT_EQ(lantern->getCurrent(0)->getAnimationName(), "play");
        EXPECT_TRUE(lantern->getCurrent(0)->getLoop());
        for (int day = 1; day <= 7; ++day) {
            SCOPED_TRACE(day);
            auto* button = inSlot<Button>(day, "Rec_Button");
            ASSERT_NE(button, nullptr);
            const bool week = day == 7;
            // The seventh day has a pair of pictures of its own: NY5 when it is today and NY6
            // otherwise, against NY3 and NY4 for the other days.
            const std::string picture = day == today ? (week ? "NY5" : "NY3") : (week ? "NY6" : "NY4");
            EXPECT_EQ(button->getNormalPicture(), "AllRes/Picture/NewYear/" + picture + ".png");
            EXPECT_EQ(button->getPressedPicture(), "");
            EXPECT_EQ(button->getDisabledPicture(), "");
            EXPECT_EQ(button->getTag(), day);
            // After a full week today is 1, so no day counts as claimed and every mark is hidden
            // again.
            EXPECT_EQ(inSlot<ImageView>(day, "RecTab_Image")->isVisible(), day < today);
            EXPECT_EQ(button->isEnabled(), day <= today) << "a claimed day keeps its look";
            // Two separate switches: a claimed day stays enabled but takes no touch, a later day
            // takes touches but is disabled, and only today has both.
            EXPECT_EQ(button->isTouchEnabled(), day >= today);
            const char* label = day < today ? "text907" : day == today ? "text908" : "text909";
            EXPECT_EQ(inSlot<TextBMFont>(day, "Rec_Label")->getString(), UiManager::getStrByKey(label));
            EXPECT_EQ(inSlot<TextAtlas>(day, "Num_Label")->getString(),
                      "+" + std::to_string(kDays[day - 1].packets));
            // Day 1 shows S158 and day 7 shows S164.
            EXPECT_EQ(inSlot<ImageView>(day, "Num_Image")->getPictureName(),
                      "AllRes/Picture/Common/S" + std::to_string(157 + day) + ".png");
        }
        // The back key leaves it open, and so does a later day's button.
        pressKey(KeyCode::KEY_BACK);
        // When today is the seventh day there is no later one, and this tap would sign.
        if (today < 7) tapDay(7);
        stepSeconds(0.5f);
        ASSERT_TRUE(calendarOpen());
        EXPECT_EQ(player().at("signcount").asInt(), signcount);

        tapDay(today);
        stepSeconds(kTapToClosed);
        EXPECT_FALSE(calendarOpen());
        // The count written is today's number, so signing after a full week takes it from 7 back
        // to 1.
        EXPECT_EQ(saved("select signcount from userdata"), std::to_string(today));
        // Reported only when the seventh day is signed, which completes the week.
        EXPECT_EQ(hostInts("AdjustRecordData"), today == 7 ? Calls{{4}} : Calls{});
    }
}

TEST_F(NYSignViewTest, KindsOneAndTwoPayTheirPacketsWithAReportEachAndOtherKindsOnlySign) {
    showTexts({"text907"});
    struct PacketCase {
        int signcount;  // today is the day after
        int kind, paid;
        // One entry for each packet, not for each tap, with the kind counted from 0: two packets
        // of kind 1 give {0} twice.
        Calls reports;
    };
    const PacketCase cases[] = {
        {0, 1, 2, {{0}, {0}}},  // two packets of kind 1
        {2, 2, 1, {{1}}},
        {1, 3, 0, {}},  // kind 3: recorded, nothing paid
        {5, 0, 0, {}},
    };
    for (const PacketCase& c : cases) {
        SCOPED_TRACE(c.signcount);
        ASSERT_NE(arriveForDay(c.signcount), nullptr);
        // Packets paid in one case stay for the next, so each case measures its own gain.
        const int before[] = {packets(1), packets(2), packets(3)};
        const int day = c.signcount + 1;
        tapDay(day);
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), 1);
        EXPECT_EQ(hostInts("ReceiveNewYearRedPackage"), c.reports);
        for (int kind = 1; kind <= 3; ++kind)
            EXPECT_EQ(packets(kind), before[kind - 1] + (kind == c.kind ? c.paid : 0)) << kind;
        // No time has been stepped since the tap, so the record does not wait for the mark or the
        // closing.
        EXPECT_EQ(player().at("signcount").asInt(), day) << "recorded at once";
        Button* button = inSlot<Button>(day, "Rec_Button");
        // Taking no more touches keeps the day from being claimed again while the calendar is
        // still open.
        EXPECT_FALSE(button->isTouchEnabled());
        EXPECT_EQ(button->getNormalPicture(), "AllRes/Picture/NewYear/NY4.png");
        EXPECT_EQ(inSlot<TextBMFont>(day, "Rec_Label")->getString(), UiManager::getStrByKey("text907"));
        auto* mark = inSlot<ImageView>(day, "RecTab_Image");
        EXPECT_TRUE(mark->isVisible());

        // The mark pops in for 0.2 s, the calendar starts to close half a second later.
        stepSeconds(0.2f);
        EXPECT_FLOAT_EQ(mark->getScale(), 1.0f);
        stepSeconds(0.45f);
        // At 0.65 s the close, due 0.7 s after the tap, has not begun, so the calendar is at full
        // size. The next step brings the time to 1.2 s, past the end of it.
        EXPECT_FLOAT_EQ(m_calendar->getScale(), 1.0f);
        stepSeconds(0.55f);
        EXPECT_FALSE(calendarOpen());
        EXPECT_EQ(saved("select RedPackets1 || ' ' || RedPackets2 || ' ' || RedPackets3 || ' ' || signcount "
                        "from userdata"),
                  std::to_string(packets(1)) + " " + std::to_string(packets(2)) + " " +
                      std::to_string(packets(3)) + " " + std::to_string(day));
        // The next case expects exactly one tap sound, so this case's must be cleared.
        AudioEngine::clearCalls();
    }
}

TEST_F(NYSignViewTest, ClosingStartsThePendingTutorialInsteadOfTheRestOfTheArrival) {
    startGame();
    // Collects the event's values over both rounds. The pending round comes first and must leave
    // it empty; the second adds the single 0.
    std::vector<int>& checks = recordInts("Event_CheckActivity");
    for (bool pending : {true, false}) {
        SCOPED_TRACE(pending);
        // Removes the guide left by the round before, which would otherwise count as a tutorial
        // shown.
        UiManager::CloseGuide();
        if (pending)
            pendFirstLevelTutorial();
        else
            finishFirstLevelTutorial();
        ASSERT_NE(arriveForDay(3), nullptr);
        const int closed = eventCount("Event_UICloseShowAd");
        tapDay(4);
        stepSeconds(kTapToClosed);
        ASSERT_FALSE(calendarOpen());
        EXPECT_EQ(eventCount("Event_UICloseShowAd"), closed + 1);
        EXPECT_EQ(tutorialShown(), pending);
        EXPECT_EQ(checks, pending ? std::vector<int>{} : std::vector<int>{0});
    }
}

}  // namespace
