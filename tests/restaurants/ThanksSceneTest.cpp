#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Scene.h"
#include "level/Customer.h"
#include "events/thanksgiving/ThanksScene.h"
#include "level/GameState.h"
#include "state/GlobalData.h"

using namespace engine;

namespace {

constexpr int kShop = 13;

}  // namespace

// The Thanksgiving scene with its members open to the tests.
class TestThanksScene : public OpenStationScene<ThanksScene> {
public:
    static Scene* make(const std::string& /*layoutPath*/) { return createEventScene<TestThanksScene>(); }

    using BaseGameScene::m_flefttime;
    using BaseGameScene::m_nleftcustomer;
    using BaseGameScene::m_nstar;
    using BaseGameScene::m_ntotalcustomer;
    using BaseGameScene::m_psettlementview;
    using BaseGameScene::m_strstarempty;
    using BaseGameScene::m_strstarfull;
};

// The Thanksgiving level on the sample tree (three chapters alike, a gold target of 20, 24 or 28 with its
// stars at three fifths, four fifths and all of it); the tutorial of chapter 1 of twenty-one dialogue steps;
// no customer comes unless a test seats one.
class ThanksSceneTest : public RestaurantSceneFixture {
protected:
    ThanksSceneTest() : RestaurantSceneFixture(kShop, ThanksScene::kLayoutPath) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        addTutorials({1}, 21);
    }

    TestThanksScene* enterPlaying(int chapter, bool guided = false) {
        return RestaurantSceneFixture::enterPlaying<TestThanksScene>(&TestThanksScene::make, {}, guided,
                                                                     chapter);
    }
    int coupons() const { return std::stoi(saveValue("select CornCouponcount from userdata")); }
};

TEST_F(ThanksSceneTest, ChapterThreeWithTheChapterOneTutorialOpenRunsItAndReportsChapterOne) {
    TestThanksScene* level = enterPlaying(3, true);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_nchapterid, 1);
    EXPECT_TRUE(GlobalData::shareGlobalData()->GetGuideStatus(kShop, 1));
    EXPECT_EQ(level->m_strstarempty, "AllRes/Picture/ThankGiving/Thg33.png");
    EXPECT_EQ(level->m_strstarfull, "AllRes/Picture/ThankGiving/Thg34.png");
    EXPECT_EQ(hostInts("EnterThanksGivingEvent"), (std::vector<std::vector<int>>{{1}}));
}

TEST_F(ThanksSceneTest, WithoutThatTutorialTheDrawnChapterStays) {
    TestThanksScene* level = enterPlaying(3, false);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_nchapterid, 3);
}

// At the end of play every star is a corn coupon, the gold is added whatever the stars, and the settlement
// opens once with the values of the level; without stars the level counts as failed.
TEST_F(ThanksSceneTest, TheSettlementGrantsACouponPerStarAndTheGoldOnce) {
    struct EndCase {
        int bills, tips, stars;
    };
    const EndCase cases[] = {{2, 1, 0}, {10, 7, 2}, {15, 10, 3}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.stars);
        TestThanksScene* level = enterPlaying(1);
        ASSERT_NE(level, nullptr);
        drain();
        const int couponsBefore = coupons();
        const int goldBefore = playerGold();
        m_host->clearCalls();
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        level->m_nleftcustomer = 0;
        tick(3);
        EXPECT_EQ(level->m_ngamestate, kGameStateFinish);
        EXPECT_EQ(level->m_nstar, c.stars);
        ASSERT_NE(level->m_psettlementview, nullptr);
        const ViewArgs* values = viewValues(level->m_psettlementview);
        ASSERT_NE(values, nullptr);
        ASSERT_EQ(values->size(), 7u);
        EXPECT_EQ(values->at(1).asInt(), 1);
        EXPECT_EQ(values->at(2).asInt(), c.stars);
        EXPECT_EQ(values->at(3).asInt(), level->m_ntotalcustomer);
        EXPECT_EQ(values->at(4).asInt(), c.tips);
        EXPECT_EQ(values->at(5).asInt(), c.bills);
        EXPECT_EQ(values->at(6).asInt(), c.stars);
        EXPECT_EQ(GlobalData::shareGlobalData()->lastLevelFailed, c.stars == 0);
        EXPECT_EQ(hostInts("ReceiveCornCouponEvent").size(), c.stars > 0 ? 1u : 0u);
        EXPECT_EQ(hostInts("ThankingGivingGameFailEvent").size(), c.stars > 0 ? 0u : 1u);
        tick(5);  // once: the settlement's state books nothing more
        drain();
        EXPECT_EQ(coupons(), couponsBefore + c.stars);
        EXPECT_EQ(playerGold(), goldBefore + c.bills + c.tips);
        EXPECT_EQ(hostInts("bonus").size(), 1u);
    }
}

// When the time is up with a customer present, play goes on until the room is empty; nobody new comes.
TEST_F(ThanksSceneTest, TimeUpWithACustomerPresentWaitsForTheRoomToEmpty) {
    TestThanksScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    Customer* customer = seatWaiting(level, {5301}, 0);
    ASSERT_NE(customer, nullptr);
    level->m_bcreatecustomer = true;
    level->m_flefttime = 0.05f;
    tick(3);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    EXPECT_EQ(level->m_vcustomer.size(), 1u);
    level->customerLeaveCallBack(customer);
    customer->removeFromParent();
    tick(3);
    EXPECT_EQ(level->m_ngamestate, kGameStateFinish);
}
