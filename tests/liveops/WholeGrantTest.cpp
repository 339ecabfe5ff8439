// A grant's writes reach the save together: one I/O task, one transaction.
#include <functional>
#include <future>
#include <random>
#include <string>

#include "CalendarTest.h"
#include "data/DBUtil.h"
#include "engine/platform/TaskPool.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "support/ChildProcess.h"

namespace liveops_test {
namespace {

using namespace engine;

class WholeGrantTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        setGroup("PreferentialRechargePack", R"([{"money": 30, "gold": 600, "diamond": 3},
            {"money": 68, "gold": 1360, "diamond": 6}, {"money": 98, "gold": 1960, "diamond": 9}])");
        setGroup("PigStorage", R"([{"money": 30}, {"money": 68}])");
    }
    int onDisk(const std::string& column, const char* table = "userdata") {
        return std::stoi(saveValue("select " + column + " from " + table + " where id = 1"));
    }
};

TEST_F(WholeGrantTest, EachGrantIsOneQueuedTaskAndAnOuterGroupTakesInTheGrantsInside) {
    start();
    drain();
    TaskPool* pool = TaskPool::getInstance();
    std::promise<void> release = holdTheWriter();
    activity()["PigCur"] = 50;
    store()->PayOkCallBack(48, false);  // player, statistics and activity rows
    EXPECT_EQ(pool->pending(), 2u);
    store()->PayRedeemCodeOkCallBack(0, false);
    EXPECT_EQ(pool->pending(), 3u);
    {
        SaveWriteGroup calendarStep;
        store()->PayOkCallBack(20, false);
        store()->PayOkCallBack(21, false);
        store()->FlushCountDownData(true);
        EXPECT_EQ(pool->pending(), 3u);
    }
    EXPECT_EQ(pool->pending(), 4u);
    release.set_value();
    drain();
    EXPECT_EQ(onDisk("PigIndex", "activitydata"), 1);
    EXPECT_EQ(onDisk("DiscountLimitCount2", "activitydata"), -1);
    EXPECT_EQ(onDisk("glod"), player().at("glod").asInt());
    EXPECT_EQ(onDisk("diamond"), player().at("diamond").asInt());
}

TEST_F(WholeGrantTest, AStatementThatFailsRollsTheWholeGrantBackAndIsLogged) {
    start();
    drain();
    const int gold = onDisk("glod");
    ASSERT_EQ(DBUtil::TestSqlData("create trigger refuse before update on activitydata begin select "
                                  "raise(abort, 'refused by the test'); end;"),
              0);
    store()->PayOkCallBack(20, false);  // gold and diamonds, then the pack's limit
    drain();
    EXPECT_EQ(onDisk("glod"), gold) << "the player row went back with the refused activity row";
    EXPECT_TRUE(logged("rolled back"));
    EXPECT_TRUE(logged("refused by the test"));
    EXPECT_EQ(player().at("glod").asInt(), gold + 600) << "memory keeps the grant for the next write";

    ASSERT_EQ(DBUtil::TestSqlData("drop trigger refuse;"), 0);
    store()->PayOkCallBack(21, false);
    drain();
    EXPECT_EQ(onDisk("glod"), gold + 600 + 1360);
    EXPECT_EQ(onDisk("DiscountLimitCount1", "activitydata"), -1);
    EXPECT_EQ(onDisk("DiscountLimitCount2", "activitydata"), -1);
}

// Any change of the balances is a grant of its own: gold and its statistic go back together when a statement
// fails. Inside a group even a synchronous write waits for the group's task, so it never lands before the
// group's earlier writes of the same row, nor outside their transaction.
TEST_F(WholeGrantTest, ABalanceAndItsStatisticAreOneTransactionAndASynchronousWriteJoinsAnOpenGroup) {
    start();
    drain();
    const int gold = onDisk("glod");
    const std::string earned = "select value from achievevalue where type = 2 and subtype = 0";
    const std::string earnedBefore = saveValue(earned);
    ASSERT_EQ(DBUtil::TestSqlData("create trigger refuse before update on achievevalue begin select "
                                  "raise(abort, 'refused by the test'); end;"),
              0);
    ASSERT_TRUE(store()->updateUserData(500, 0, 0));
    drain();
    EXPECT_EQ(onDisk("glod"), gold) << "the gold went back with its refused statistic";
    EXPECT_EQ(saveValue(earned), earnedBefore);
    EXPECT_TRUE(logged("rolled back"));
    ASSERT_EQ(DBUtil::TestSqlData("drop trigger refuse;"), 0);

    TaskPool* pool = TaskPool::getInstance();
    std::promise<void> release = holdTheWriter();
    {
        SaveWriteGroup group;
        player()["glod"] = 7;
        store()->FlushUserData(true);
        player()["glod"] = 8;
        store()->FlushUserData(false);
    }
    EXPECT_EQ(pool->pending(), 2u) << "the writer's hold and the group's one task";
    EXPECT_EQ(onDisk("glod"), gold) << "nothing of the group before its task";
    release.set_value();
    drain();
    EXPECT_EQ(onDisk("glod"), 8) << "the later write last";
}

TEST_F(WholeGrantTest, ARefusedCreditIsLoggedWithItsPayIndexAndBooksNoSpending) {
    setGroup("FailRechargePack", R"([{"money": 6, "diamond": -1000000}])");
    start();
    record({"Event_PaySuccessOver"});
    const int diamonds = player().at("diamond").asInt();
    store()->PayOkCallBack(14, false);
    EXPECT_TRUE(logged("Pay: pay index 14: the credit of 0 gold and -1000000 diamonds was refused"));
    EXPECT_EQ(player().at("diamond").asInt(), diamonds);
    EXPECT_EQ(player().at("costdollar").asInt(), 0);
    EXPECT_EQ(events(), std::vector<std::string>{"Event_PaySuccessOver=14"});
}

// The child grants piggy-bank breaks (the first one free, as the piggy bank offers it while no break was
// taken) and discount packs until it is killed. Every break adds 100 diamonds, pack 20 600 gold and 3
// diamonds, pack 21 1360 gold and 6 diamonds; the paid breaks cost 68, the packs 30 and 68.
TEST_F(WholeGrantTest, AKilledProcessNeverLeavesHalfAGrantOnDisk) {
    start();
    drain();
    const int gold0 = onDisk("glod"), diamonds0 = onDisk("diamond");
    endProcess();

    int breaks = 0;
    killWhileChanging(
        12, 20241120u,
        [](GlobalData& data, int k) {
            VariantMap& activity = data.getActivityData();
            activity["PigCur"] = 100;
            data.PayOkCallBack(48, activity.at("PigIndex").asInt() == 0);
            data.PayOkCallBack(20 + k % 2, false);
        },
        [&] {
            breaks = onDisk("PigIndex", "activitydata");
            const int packs20 = -onDisk("DiscountLimitCount1", "activitydata");
            const int packs21 = -onDisk("DiscountLimitCount2", "activitydata");
            ASSERT_GE(breaks, 1);
            EXPECT_EQ(onDisk("diamond"), diamonds0 + 100 * breaks + 3 * packs20 + 6 * packs21)
                << breaks << " breaks, " << packs20 << " + " << packs21 << " packs";
            EXPECT_EQ(onDisk("glod"), gold0 + 600 * packs20 + 1360 * packs21);
            EXPECT_EQ(onDisk("costdollar"), 6800 * (breaks - 1) + 3000 * packs20 + 6800 * packs21)
                << "the free first break was paid once, and never booked";
            EXPECT_EQ(onDisk("PigCur", "activitydata"), 0);
        });
    EXPECT_GT(breaks, 12) << "the rounds granted too little to say much";
}

}  // namespace
}  // namespace liveops_test
