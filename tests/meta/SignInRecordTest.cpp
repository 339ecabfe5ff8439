/*
 * Checks how the sign-in record derives today's day and the length of the run from what the
 * player's row holds, and what the calendar does once a claim closes it. The first two tests set a
 * record through the fixture and ask SignInRecord directly; the first also updates the record and
 * compares the row in memory, the saved row and the best-run statistic. The last test goes through
 * the view by a tap and reads the order of the posted events. Each test starts the game before it
 * sets a record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "meta/SignInRecord.h"
#include "state/GlobalData.h"
#include "support/SignInTest.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::LocalClock;

namespace {

using SignInRecordTest = testing_support::SignInTest;

constexpr int64_t kDay = 86400;

TEST_F(SignInRecordTest, TheDayFollowsTheLastOneAndTheRunGoesOnOnlyWithinADay) {
    struct RecordCase {
        const char* name;
        int signcount, run;
        int64_t ago;  // 0: never signed
        int day, runAfter;
    };
    // The day is signcount + 1 and wraps after 7, so 6 gives 7 and 7 gives 1, however long ago the
    // last sign-in was. The run grows by one up to and including 86400 seconds and falls back to 1
    // at 86401: a run of 2 becomes 3 or 1.
    const RecordCase cases[] = {
        {"the first sign-in", 0, 0, 0, 1, 1},        {"a day after day 3", 3, 2, kDay, 4, 3},
        {"a day after day 6", 6, 5, kDay, 7, 6},     {"a day after day 7", 7, 6, kDay, 1, 7},
        {"a second too late", 3, 2, kDay + 1, 4, 1}, {"25 hours later", 3, 2, 25 * 3600, 4, 1},
        {"three days gone", 3, 4, 3 * kDay, 4, 1},
    };
    startGame();
    int best = signInStatistic();
    ASSERT_EQ(best, 0);
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        setRecord(c.signcount, c.run, c.ago);
        // A nonzero count beforehand makes the reset to 0 by updateSignData visible.
        setColumn("userdata", "Clickedcount", Variant(4));
        EXPECT_EQ(SignInRecord::getSignDayIndex(), c.day);
        EXPECT_EQ(SignInRecord::getContinuousSignDayIndex(), c.runAfter);

        SignInRecord::updateSignData();
        // The runs are 1, 3, 6, 7, 1, 1, 1, so the expected best climbs 1, 3, 6, 7 and then stays
        // at 7.
        best = std::max(best, c.runAfter);
        const std::string now = std::to_string(LocalClock::now());
        EXPECT_EQ(player().at("signcount").asInt(), c.day);
        EXPECT_EQ(player().at("continuoussign").asInt(), c.runAfter);
        EXPECT_EQ(player().at("signtime").asString(), now);
        EXPECT_EQ(player().at("Clickedcount").asInt(), 0);
        EXPECT_EQ(signInStatistic(), best) << "raised to the run, never lowered";
        EXPECT_EQ(saved("select signcount || ' ' || continuoussign || ' ' || signtime || ' ' || Clickedcount "
                        "from userdata"),
                  std::to_string(c.day) + " " + std::to_string(c.runAfter) + " " + now + " 0");
        EXPECT_EQ(saved("select value from achievevalue where type = 8 and subtype = 0"),
                  std::to_string(best));
    }
}

TEST_F(SignInRecordTest, AMomentFromTheFarPastOrADayBeforeDayOneStartsAfresh) {
    startGame();
    setRecord(-2, 3, 0);
    // This is the smallest int64_t, so the time elapsed since it does not fit in that type; the
    // run must still restart at 1.
    setColumn("userdata", "signtime", Variant("-9223372036854775808"));
    EXPECT_EQ(SignInRecord::getSignDayIndex(), 1);
    EXPECT_TRUE(logged("\"signcount\" -2 names no day; today is day 1"));
    EXPECT_EQ(SignInRecord::getContinuousSignDayIndex(), 1);
    // A sign-in moved into the future by a clock set back still continues the run, as a recent one does.
    setRecord(2, 3, -3600);
    EXPECT_EQ(SignInRecord::getSignDayIndex(), 3);
    EXPECT_EQ(SignInRecord::getContinuousSignDayIndex(), 4);
}

// The calendar's closing, after a claim: the first tutorial when it is still ahead, else the arrival goes on.
TEST_F(SignInRecordTest, TheCalendarClosesIntoThePendingTutorialOrLetsTheArrivalGoOn) {
    enum class Tutorial { Pending, Done };
    struct CloseCase {
        const char* name;
        Tutorial tutorial;
    };
    const CloseCase cases[] = {
        {"the tutorial ahead", Tutorial::Pending},
        {"the tutorial done", Tutorial::Done},
    };
    startGame();
    std::vector<int>& checks = recordInts("Event_CheckActivity");
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiManager::CloseGuide();
        if (c.tutorial == Tutorial::Pending) pendFirstLevelTutorial();
        if (c.tutorial == Tutorial::Done) finishFirstLevelTutorial();
        // The previous case's claim moved the record on, so a due sign-in is set again before
        // arriving.
        setRecord(1, 1, kDay);
        ASSERT_NE(arrive(), nullptr);
        // Events up to here belong to the arrival; the slice taken after the claim leaves them
        // out.
        const size_t before = events().size();
        checks.clear();
        tapCalendar("Rec_Button");
        stepSeconds(2.5f);
        ASSERT_FALSE(calendarOpen());
        const std::vector<std::string> after(events().begin() + static_cast<long>(before), events().end());
        const auto closedAd = std::find(after.begin(), after.end(), "Event_UICloseShowAd");
        ASSERT_NE(closedAd, after.end());
        const auto check = std::find(after.begin(), after.end(), "Event_CheckActivity");
        if (c.tutorial == Tutorial::Pending) {
            EXPECT_EQ(check, after.end());
            EXPECT_TRUE(tutorialShown());
            EXPECT_EQ(store()->guideEvent, "Gt0_0_1");
        } else {
            ASSERT_NE(check, after.end());
            EXPECT_LT(closedAd, check);
            EXPECT_EQ(checks, std::vector<int>{0});
            EXPECT_FALSE(tutorialShown());
        }
    }
}

}  // namespace
