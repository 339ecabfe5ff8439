/*
 * Checks how reported statistics move the achievement counters, mark goals as reached and post the
 * status event. A report carries an amount and a best value: with a best of -1 the amount is
 * added, otherwise the counter is raised to the best. Counters belong to a type and subtype, which
 * several achievements may share, while the receive flag belongs to one achievement and goes from
 * 0 to 1 when reached and to kAchieveClaimed when claimed. Posted events gather in m_events, and
 * saved rows are read back with SQL.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "state/AchieveType.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {
using Rows = std::vector<std::vector<std::string>>;
using Events = std::vector<std::pair<std::string, int>>;
}  // namespace

// The world's achievements: 2 and 3 count earned gold (goals 100 and 1000), 1 counts served bun 1001 (goal
// 10), 7 and 8 count upgrades of subtypes 0 and 1, 9 the stars held in shop 1 (goal 3).
class AchievementsTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        start();
        // Listening begins after start(), so events posted during loading stay out of m_events.
        listen({"Event_AchieveStatus"});
    }

    int counter(int type, int subtype) {
        // The pair must name an existing row, because the lookup's result is used without a check.
        return m_store->getAchieveValuebyIdandType(type, subtype)->at("value").asInt();
    }
    int receive(int achieveid, int type, int subtype) {
        return m_store->getAchieveDatabyIdandType(achieveid, type, subtype)->at("receive").asInt();
    }
};

TEST_F(AchievementsTest, StatisticsReachEachGoalOnceAndAnnounceIt) {
    struct Step {
        int amount;
        int counterAfter;
        int claimableAfter;
        Events posted;
    };
    // The goals are 100 and 1000. Going from 110 to 2110 leaves the counter above both, but only
    // the second is newly reached, so one event is posted and the claimable count goes from 1 to
    // 2.
    const Step steps[] = {
        {50, 50, 0, {}},
        {49, 99, 0, {}},                            // one short of the goal
        {1, 100, 1, {{"Event_AchieveStatus", 1}}},  // exactly the goal
        {10, 110, 1, {}},                           // reached already: not again
        {2000, 2110, 2, {{"Event_AchieveStatus", 1}}},
        {0, 2110, 2, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.counterAfter);
        // Cleared for each step, so that the comparison sees this step's events alone.
        m_events.clear();
        m_store->addupStatistics(kAchieveGoldEarned, 0, s.amount, -1);
        EXPECT_EQ(counter(2, 0), s.counterAfter);
        EXPECT_EQ(m_store->getUnReceiveAchieveCount(), s.claimableAfter);
        EXPECT_EQ(m_events, s.posted);
    }
    // Rows are saved through a queue, which must be empty before the file is read.
    drain();
    EXPECT_EQ(rows("select type, subtype, value from achievevalue where type = 2"),
              (Rows{{"2", "0", "2110"}}));
    EXPECT_EQ(rows("select achieveid, receive from achievedata where type = 2"),
              (Rows{{"2", "1"}, {"3", "1"}}));
}

TEST_F(AchievementsTest, BothGoalsOfOnePairReachedByOneReportPostTwice) {
    // One report takes the shared counter from 0 to 1000, past the first goal and exactly onto the
    // second. Events are posted per achievement reached, not per report.
    m_store->addupStatistics(kAchieveGoldEarned, 0, 1000, -1);
    EXPECT_EQ(m_events, (Events{{"Event_AchieveStatus", 1}, {"Event_AchieveStatus", 1}}));
    EXPECT_EQ(m_store->getUnReceiveAchieveCount(), 2);
}

TEST_F(AchievementsTest, RaiseModeNeverLowersTheCounterAndComparesGoalsWithTheBest) {
    struct Step {
        int best;
        int counterAfter;
        int reachedAfter;  // receive of achievement 9 (goal 3)
    };
    // A best of 1 after 2 leaves the counter at 2. A best of 3 meets the goal and sets the flag,
    // and the later 2 clears neither.
    const Step steps[] = {{2, 2, 0}, {1, 2, 0}, {3, 3, 1}, {2, 3, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.best);
        m_store->addupStatistics(kAchieveStarsInShop, 1, 0, s.best);
        EXPECT_EQ(counter(7, 0), s.counterAfter);
        EXPECT_EQ(receive(9, 7, 0), s.reachedAfter);
    }
    // The stored counter is not what raise mode compares: a best below it still marks a goal it meets.
    m_store->getAchieveValuebyIdandType(0, 0)->operator[]("value") = 50;
    // The row was edited directly, so the flag is still 0 although 50 is above the goal of 10. The
    // best of 10 meets the goal and sets the flag, while the counter stays at 50.
    m_store->addupStatistics(kAchieveDishesServed, 1001, 0, 10);
    EXPECT_EQ(counter(0, 0), 50);
    EXPECT_EQ(receive(1, 0, 0), 1);
}

TEST_F(AchievementsTest, AReportOnlyCountsForTheTargetsAndSubtypesItNames) {
    m_store->addupStatistics(kAchieveDishesServed, 9999, 1, -1);  // no achievement lists food 9999
    m_store->addupStatistics(kAchieveStarsInShop, 2, 0, 3);       // the star achievement is shop 1's
    EXPECT_EQ(counter(0, 0), 0);
    EXPECT_EQ(counter(7, 0), 0);
    EXPECT_TRUE(m_events.empty());

    // This call names the subtype as well, so only the counter of subtype 1 moves, and a single
    // upgrade is enough to reach achievement 8.
    m_store->addupStatisticsbytype(kAchieveUpgradesBought, 1, 0, 1, -1);
    EXPECT_EQ(counter(1, 0), 0);
    EXPECT_EQ(counter(1, 1), 1);
    EXPECT_EQ(receive(7, 1, 0), 0);
    EXPECT_EQ(receive(8, 1, 1), 1);
    EXPECT_EQ(m_events, (Events{{"Event_AchieveStatus", 1}}));
}

TEST_F(AchievementsTest, TheClaimableCountLeavesOutClaimedAchievements) {
    m_store->addupStatistics(kAchieveGoldEarned, 0, 1000, -1);
    m_store->addupStatistics(kAchieveDishesServed, 1001, 10, -1);
    // The 1000 gold reaches achievements 2 and 3, and the ten dishes reach achievement 1.
    EXPECT_EQ(m_store->getUnReceiveAchieveCount(), 3);
    (*m_store->getAchieveDatabyIdandType(2, 2, 0))["receive"] = static_cast<int>(kAchieveClaimed);
    EXPECT_EQ(m_store->getUnReceiveAchieveCount(), 2);
    // A claimed achievement is not reached again.
    m_events.clear();
    // The counter goes to 1005 and still meets both goals, but 2 is claimed and 3 was reached
    // before, so neither posts.
    m_store->addupStatistics(kAchieveGoldEarned, 0, 5, -1);
    EXPECT_EQ(receive(2, 2, 0), static_cast<int>(kAchieveClaimed));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(AchievementsTest, CheckingTheStatusAnnouncesWhetherSomethingWaitsToBeClaimed) {
    EXPECT_FALSE(m_store->CheckAchieveStatus());
    m_store->addupStatistics(kAchieveDiamondsEarned, 0, 10, -1);
    EXPECT_TRUE(m_store->CheckAchieveStatus());
    (*m_store->getAchieveDatabyIdandType(4, 3, 0))["receive"] = static_cast<int>(kAchieveClaimed);
    EXPECT_FALSE(m_store->CheckAchieveStatus());
    // Four events come from three checks and one report: 0 from the first check, 1 from the report
    // that reaches achievement 4, 1 from the second check, and 0 once it is claimed.
    EXPECT_EQ(m_events, (Events{{"Event_AchieveStatus", 0},
                                {"Event_AchieveStatus", 1},
                                {"Event_AchieveStatus", 1},
                                {"Event_AchieveStatus", 0}}));
    // With no rows at all there is nothing to claim, and the check still posts its 0.
    m_store->achieveRows.clear();
    m_events.clear();
    EXPECT_FALSE(m_store->CheckAchieveStatus());
    EXPECT_EQ(m_events, (Events{{"Event_AchieveStatus", 0}}));
}

TEST_F(AchievementsTest, ReachedFlagsAndCountersSurviveARestart) {
    // 150 lies between the goals of 100 and 1000, so exactly one achievement must be claimable
    // after the restart.
    m_store->addupStatistics(kAchieveGoldEarned, 0, 150, -1);
    stop();
    GlobalData* store = start();
    EXPECT_EQ(store->getAchieveValuebyIdandType(2, 0)->at("value").asInt(), 150);
    EXPECT_EQ(store->getUnReceiveAchieveCount(), 1);
}
