#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/RecordingHost.h"
#include "host/CallJavaHelper.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {
using Rows = std::vector<std::vector<std::string>>;
using Events = std::vector<std::pair<std::string, int>>;
constexpr int kNoValue = INT_MIN;
}  // namespace

// The world's experience table: levels 1 to 5 need 100, 150, 200, 250 and 300 and pay 10/1, 20/1, 30/2,
// 40/2 and 50/3 gold/diamonds on arrival; reaching level 3 makes shop 2 buyable, level 5 shop 3.
class CurrencyTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        start();
        listen({"Event_GoChargeTip", "Event_UserDataUpdate", "Event_UserUpGrade", "Event_UnLockShop",
                "Event_AchieveStatus"});
    }

    void setPlayer(int level, int curexp, int maxexp, int gold, int diamonds) {
        VariantMap& player = m_store->getPlayerData();
        player["level"] = level;
        player["curexp"] = curexp;
        player["maxexp"] = maxexp;
        player["glod"] = gold;
        player["diamond"] = diamonds;
    }

    std::vector<int> player() {
        const VariantMap& p = m_store->getPlayerData();
        return {p.at("level").asInt(), p.at("curexp").asInt(), p.at("maxexp").asInt(), p.at("glod").asInt(),
                p.at("diamond").asInt()};
    }

    Rows playerOnDisk() { return rows("select level, curexp, maxexp, glod, diamond from userdata"); }
};

TEST_F(CurrencyTest, AChangeThatWouldLeaveABalanceNegativeIsRefused) {
    struct Case {
        int gold, diamonds, experience;
        int tip;  // 1 diamonds short, 0 gold short
    };
    const Case cases[] = {
        {-50, -10, 0, 1},  // gold would do, diamonds decide first
        {-150, 0, 0, 0},
        {-150, -10, 0, 1},  // short of both: diamonds are asked for
        {-101, 0, 500, 0},  // experience does not help
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " " + std::to_string(c.diamonds));
        setPlayer(2, 10, 150, 100, 5);
        m_store->FlushUserData(true);
        drain();
        m_events.clear();
        EXPECT_FALSE(m_store->updateUserData(c.gold, c.diamonds, c.experience));
        EXPECT_EQ(m_events, (Events{{"Event_GoChargeTip", c.tip}}));
        EXPECT_EQ(player(), (std::vector<int>{2, 10, 150, 100, 5}));
        EXPECT_EQ(TaskPool::getInstance()->pending(), 0u);
        drain();
        EXPECT_EQ(playerOnDisk(), (Rows{{"2", "10", "150", "100", "5"}}));
        EXPECT_EQ(value("select sum(value) from achievevalue"), "0");
    }
}

TEST_F(CurrencyTest, AChangeLeavingExactlyZeroIsAccepted) {
    setPlayer(1, 0, 100, 100, 5);
    EXPECT_TRUE(m_store->updateUserData(-100, -5, 0));
    EXPECT_EQ(player(), (std::vector<int>{1, 0, 100, 0, 0}));
    // 100 gold and 5 diamonds spent meet achievements 5 and 6.
    EXPECT_EQ(
        m_events,
        (Events{{"Event_AchieveStatus", 1}, {"Event_AchieveStatus", 1}, {"Event_UserDataUpdate", kNoValue}}));
}

TEST_F(CurrencyTest, AnAcceptedChangePostsItsEventsInOrderAndIsOnDiskAfterDraining) {
    setPlayer(2, 140, 150, 100, 3);
    // 210 experience passes level 3, which pays 30 gold and 2 diamonds and opens shop 2 for buying; the
    // earned gold (30 + 100) then meets achievement 2's goal of 100.
    EXPECT_TRUE(m_store->updateUserData(100, 0, 70));

    EXPECT_EQ(m_events, (Events{{"Event_UnLockShop", 0},
                                {"Event_UserUpGrade", 2},
                                {"Event_AchieveStatus", 1},
                                {"Event_UserDataUpdate", kNoValue}}));
    EXPECT_EQ(player(), (std::vector<int>{3, 60, 200, 230, 5}));
    drain();
    EXPECT_EQ(playerOnDisk(), (Rows{{"3", "60", "200", "230", "5"}}));
    EXPECT_EQ(rows("select shopid, shopstatus from shopdata"), (Rows{{"1", "2"}, {"2", "1"}, {"3", "2"}}));
    EXPECT_EQ(rows("select type, value from achievevalue where value > 0"), (Rows{{"2", "130"}, {"3", "2"}}));
    EXPECT_EQ(rows("select achieveid from achievedata where receive = 1"), (Rows{{"2"}}));
}

TEST_F(CurrencyTest, SpendingCountsAsSpentAndTowardsTheResourceTargetOfItsCurrency) {
    struct Case {
        int restype;  // 1 counts gold, 0 diamonds
        int gold, diamonds;
        const char* curres;
    };
    const Case cases[] = {{1, -40, -2, "40"}, {0, -40, -2, "2"}, {2, -40, -2, "0"}, {1, 40, 2, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restype);
        VariantMap& activity = m_store->getComActData();
        activity["restype"] = c.restype;
        activity["curres"] = 0;
        setPlayer(1, 0, 100, 100, 10);
        for (auto& counter : m_store->achieveValueRows) counter.asMap()["value"] = 0;
        sql("update achievevalue set value = 0;");
        EXPECT_TRUE(m_store->updateUserData(c.gold, c.diamonds, 0));
        drain();
        EXPECT_EQ(value("select curres from comactdata"), c.curres);
        const bool spent = c.gold < 0;
        EXPECT_EQ(rows("select type, value from achievevalue where type in (2, 3, 5, 6) and value > 0"),
                  spent ? (Rows{{"5", "40"}, {"6", "2"}}) : (Rows{{"2", "40"}, {"3", "2"}}));
    }
}

// Only the diamond milestones of 500, 1000 and 2000 reach this host; the others belong to another platform.
TEST_F(CurrencyTest, SpendingReportsEachMilestoneItCrossesOnceBeforeTheCounterGrows) {
    auto host = std::make_shared<RecordingHost>();
    host->answer(CallJavaHelper::kGameUseClass, "AdjustRecordData", "(I)V");
    HostBridge::setBackend(host);
    struct Case {
        int spentBefore, diamonds;
        std::vector<int> reported;
    };
    const Case cases[] = {
        {498, -1, {}},  {499, -1, {5}},        {499, -2, {5}},  {500, -1, {}},
        {999, -1, {6}}, {0, -3000, {5, 6, 7}}, {1999, -1, {7}}, {2000, -500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spentBefore) + " " + std::to_string(c.diamonds));
        setPlayer(1, 0, 100, 0, 5000);
        for (auto& counter : m_store->achieveValueRows)
            if (counter.asMap().at("type").asInt() == 6) counter.asMap()["value"] = c.spentBefore;
        host->clearCalls();
        EXPECT_TRUE(m_store->updateUserData(0, c.diamonds, 0));
        std::vector<int> reported;
        for (const auto& call : host->callsTo("AdjustRecordData")) reported.push_back(call.args.at(0).i);
        EXPECT_EQ(reported, c.reported);
    }
    // Gold milestones are reported to another platform only; and a counter without its row reports nothing.
    host->clearCalls();
    setPlayer(1, 0, 100, 200000, 5000);
    EXPECT_TRUE(m_store->updateUserData(-150000, 0, 0));
    m_store->achieveValueRows.clear();
    m_store->achieveValueIndex.clear();
    EXPECT_TRUE(m_store->updateUserData(-10, -3000, 0));
    EXPECT_EQ(host->countOf("AdjustRecordData"), 0u);
    HostBridge::reset();
}

TEST_F(CurrencyTest, AGainAcrossSeveralLevelsPaysEachLevelOnce) {
    setPlayer(1, 0, 100, 0, 0);
    // 100 for level 2, 150 for level 3, 199 left of the 200 that level 4 needs.
    EXPECT_TRUE(m_store->updateUserData(0, 0, 449));

    EXPECT_EQ(player(), (std::vector<int>{3, 199, 200, 20 + 30, 1 + 2}));
    EXPECT_EQ(
        m_events,
        (Events{{"Event_UnLockShop", 0}, {"Event_UserUpGrade", 2}, {"Event_UserDataUpdate", kNoValue}}));
    drain();
    EXPECT_EQ(playerOnDisk(), (Rows{{"3", "199", "200", "50", "3"}}));
    EXPECT_EQ(rows("select type, value from achievevalue where value > 0"), (Rows{{"2", "50"}, {"3", "3"}}));

    // One more point reaches level 4, and only its own reward is paid.
    m_events.clear();
    EXPECT_TRUE(m_store->updateUserData(0, 0, 1));
    EXPECT_EQ(player(), (std::vector<int>{4, 0, 250, 90, 5}));
    EXPECT_EQ(m_events, (Events{{"Event_UserUpGrade", 3}, {"Event_UserDataUpdate", kNoValue}}));
}

TEST_F(CurrencyTest, AShopAlreadyBuyableOrOpenIsNotUnlockedAgain) {
    for (int status : {1, 0}) {
        SCOPED_TRACE(status);
        m_store->getShopDatabyid(2)->operator[]("shopstatus") = status;
        setPlayer(2, 0, 150, 0, 0);
        m_events.clear();
        EXPECT_TRUE(m_store->updateUserData(0, 0, 150));
        EXPECT_EQ(m_store->getShopDatabyid(2)->at("shopstatus").asInt(), status);
        EXPECT_EQ(m_events, (Events{{"Event_UserUpGrade", 2}, {"Event_UserDataUpdate", kNoValue}}));
    }
}

// A new player's row holds "maxexp" 0; without the repair any change at all would pass a level.
TEST_F(CurrencyTest, APlayerRowWithMaxexpZeroIsRepairedBeforeALevelUp) {
    EXPECT_EQ(player(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(m_store->updateUserData(5, 0, 0));
    EXPECT_EQ(player(), (std::vector<int>{1, 0, 100, 5, 0}));
    EXPECT_TRUE(m_store->updateUserData(0, 0, 99));
    EXPECT_EQ(player(), (std::vector<int>{1, 99, 100, 5, 0}));
    drain();
    EXPECT_EQ(playerOnDisk(), (Rows{{"1", "99", "100", "5", "0"}}));
    EXPECT_TRUE(m_store->updateUserData(0, 0, 1));
    EXPECT_EQ(player(), (std::vector<int>{2, 0, 150, 5 + 20, 1}));

    // A player further on takes the need of the level reached.
    setPlayer(4, 30, 0, 0, 0);
    m_events.clear();
    EXPECT_TRUE(m_store->updateUserData(0, 0, 0));
    EXPECT_EQ(player(), (std::vector<int>{4, 30, 250, 0, 0}));
    EXPECT_EQ(m_events, (Events{{"Event_UserDataUpdate", kNoValue}}));
}

TEST_F(CurrencyTest, TheLastLevelOfTheTableDoesNotLoop) {
    struct Case {
        int level, curexp, maxexp, gain;
        std::vector<int> after;
    };
    const Case cases[] = {
        {5, 290, 300, 1000, {5, 1290, 300, 0, 0}},   // the top level keeps gathering experience
        {4, 200, 250, 5000, {5, 4950, 300, 50, 3}},  // reaches the top once, then stops there
        {7, 0, 0, 10, {7, 10, 300, 0, 0}},           // a level past the table's end (the table shrank)
        {7, 0, 300, 5000, {7, 5000, 300, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setPlayer(c.level, c.curexp, c.maxexp, 0, 0);
        EXPECT_TRUE(m_store->updateUserData(0, 0, c.gain));
        EXPECT_EQ(player(), c.after);
    }
}

TEST_F(CurrencyTest, DiamondsStillNeededForUpgradesCountEveryLevelAboveTheOwnedOne) {
    struct Case {
        int bun, cone, grill, lamp;  // "materiallv" of the four items
        int gems;
    };
    const Case cases[] = {
        {-1, -1, -1, -1, (2 + 3) + 1 + (5 + 0) + 4},  // level 0 of an item not owned is not bought
        {0, 0, 0, 0, 15},
        {1, 1, 1, 0, 3 + 0 + 0 + 4},
        {2, 1, 2, 1, 0},  // every item at its top level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        (*m_store->getFoodDatabyid(1, 1001))["materiallv"] = c.bun;
        (*m_store->getFoodDatabyid(2, 1001))["materiallv"] = c.cone;
        (*m_store->getEquipmentDatabyid(1, 2001))["materiallv"] = c.grill;
        (*m_store->getInteriorDatabyid(1, 10001))["materiallv"] = c.lamp;
        EXPECT_EQ(m_store->checkupGradeNeedGem(), c.gems);
    }
}
