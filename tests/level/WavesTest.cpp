#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "WavesFixture.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Widget.h"
#include "events/christmas/ChristmasMan.h"
#include "level/BaseGameScene.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::TestLevelScene;

namespace {

class WavesTest : public WavesFixture {
protected:
    // Ticks until a countdown of that many seconds has run out, as the level counts it (0.1 s a tick, in
    // floats).
    static int ticksToRunOut(float seconds) {
        int ticks = 0;
        for (float left = seconds; left > 0.0f; left -= 0.1f) ++ticks;
        return ticks;
    }
    // Ticks until done holds; -1 after limit ticks.
    int ticksUntil(const std::function<bool()>& done, int limit = 200) {
        for (int ticks = 0; ticks <= limit; ++ticks) {
            if (done()) return ticks;
            tick();
        }
        return -1;
    }
    int ticksUntilCustomers(TestLevelScene* level, size_t count, int limit = 200) {
        return ticksUntil([level, count] { return level->m_vcustomer.size() == count; }, limit);
    }
    // Serves a customer of the level its one dish once it waits.
    void serveWhenWaiting(Customer* customer, int food = 4002) {
        ASSERT_GE(stepUntil([customer] { return customer->isWaiting(); }), 0.0f);
        ASSERT_TRUE(customer->receiveFood(food));
    }
    static std::vector<int> seatsOf(const TestLevelScene* level) {
        std::vector<int> seats;
        for (const Customer* customer : level->m_vcustomer) seats.push_back(customer->getUserObject());
        return seats;
    }
};

TEST_F(WavesTest, ANewcomerIsDrawnToAFreeSeatFromOneSideAndWiredToTheLevel) {
    TestLevelScene* level = enterHeld(kWaves);
    ASSERT_NE(level, nullptr);
    clearSounds();
    // Seat 2 of four, role 1 of one, one food of one entry, the right-hand side.
    script({{2, 0, 3}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 0, 1}});
    level->loadCustomer();
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    ASSERT_EQ(level->m_vcustomer.size(), 1u);
    Customer* customer = level->m_vcustomer[0];
    EXPECT_EQ(customer->getParent(), level->m_ppersonpanel);
    EXPECT_EQ(customer->getRoleId(), 1);
    EXPECT_EQ(customer->getUserObject(), 2);
    EXPECT_EQ(customer->getLocalZOrder(), -1);
    EXPECT_EQ(customer->getPosition(), Vec2(1374.0f, 435.0f));
    EXPECT_FLOAT_EQ(level->m_fcreatetime, 2.0f);  // the wave's "ti"
    EXPECT_EQ(level->m_nwavecustomer, 1);
    EXPECT_EQ(soundCount("voice/Enter_Npc"), 1);

    ASSERT_GE(stepUntil([customer] { return customer->isWaiting(); }), 0.0f);
    EXPECT_EQ(customer->getPosition(), Vec2(895.0f, 435.0f));
    EXPECT_EQ(ids(*customer->getDemondFood()), std::vector<int>({4002}));
    // The wave's 3 s of patience come on top of the role's 30 and the decorations' bonus.
    const int patience = 30 + static_cast<int>(level->m_fcwt + 3.0f);
    patienceTicks(customer, 10);
    EXPECT_NEAR(customer->getPatienceRing()->getPercentage(), (patience - 1.0f) / patience * 100.0f, 0.01f);

    // Its pay and leave callbacks are the level's.
    const int left = level->m_nleftcustomer;
    ASSERT_TRUE(customer->receiveFood(4002));
    ASSERT_GE(stepUntil([level] { return level->m_vcustomer.empty(); }), 0.0f);
    EXPECT_EQ(level->m_vmoneydata.size(), 1u);
    EXPECT_EQ(level->m_nleftcustomer, left - 1);

    // A draw of 0 brings the next one in from the left (to seat 0 of the free 0, 1, 3).
    script({{0, 0, 2}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}});
    level->loadCustomer();
    ASSERT_EQ(level->m_vcustomer.size(), 1u);
    EXPECT_EQ(level->m_vcustomer[0]->getPosition(), Vec2(290.0f, 435.0f));
}

// Wave 0: two customers, the first after "wt" 1 s, the next "ti" 2 s later, one at a time ("stp" 1). Wave 1:
// one customer after 1.5 s, its countdown of 0.5 s run out while he is still there; wave 2 comes only once he
// has gone.
TEST_F(WavesTest, WavesFollowEachOtherByTheirCountdownsWhileTheRoomHasPlace) {
    TestLevelScene* level = enterPlaying(kWaves);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_ntotalcustomer, 4);
    EXPECT_FLOAT_EQ(level->m_fcreatetime, 1.0f);
    EXPECT_EQ(ticksUntilCustomers(level, 1), ticksToRunOut(1.0f));
    EXPECT_FLOAT_EQ(level->m_fcreatetime, 2.0f);

    // The wave is full: its countdown stands.
    tick(30);
    EXPECT_FLOAT_EQ(level->m_fcreatetime, 2.0f);
    EXPECT_EQ(level->m_vcustomer.size(), 1u);
    serveWhenWaiting(level->m_vcustomer[0]);
    ASSERT_GE(stepUntil([level] { return level->m_vcustomer.empty(); }), 0.0f);
    // From where it stood (a tick may have run since the leave, in the same frame).
    float left = level->m_fcreatetime;
    EXPECT_GE(left, 1.9f);
    EXPECT_EQ(ticksUntilCustomers(level, 1), ticksToRunOut(left));
    EXPECT_EQ(level->m_nwavecustomer, 2);

    // The wave has sent its two; the next one begins when the room is empty and the countdown has run out.
    serveWhenWaiting(level->m_vcustomer[0]);
    ASSERT_GE(stepUntil([level] { return level->m_vcustomer.empty(); }), 0.0f);
    EXPECT_EQ(level->m_nwaveindex, 0);
    left = level->m_fcreatetime;
    EXPECT_GE(left, 1.9f);
    EXPECT_EQ(ticksUntil([level] { return level->m_nwaveindex == 1; }), ticksToRunOut(left));
    EXPECT_EQ(level->m_nwavecustomer, 0);
    EXPECT_FLOAT_EQ(level->m_fcreatetime, 1.5f);
    EXPECT_EQ(ticksUntilCustomers(level, 1), ticksToRunOut(1.5f));

    // Its "stp" of 3 lets the countdown run out, but the wave has sent all it had and he is still there.
    tick(30);
    EXPECT_EQ(level->m_nwaveindex, 1);
    EXPECT_EQ(level->m_vcustomer.size(), 1u);
    serveWhenWaiting(level->m_vcustomer[0]);
    ASSERT_GE(stepUntil([level] { return level->m_vcustomer.empty(); }), 0.0f);
    EXPECT_GE(ticksUntil([level] { return level->m_nwaveindex == 2; }, 1), 0);
    EXPECT_FLOAT_EQ(level->m_fcreatetime, 0.5f);
    EXPECT_EQ(ticksUntilCustomers(level, 1), ticksToRunOut(0.5f));
}

// Four customers take the four seats, each drawn behind the others; a paid customer's pile keeps its seat, so
// with three customers and one pile nobody comes, tick after tick, until the pile is collected.
TEST_F(WavesTest, SeatsHeldByCustomersAndPilesKeepNewcomersOutUntilOneIsFree) {
    TestLevelScene* level = enterPlaying(kFullRoom);
    ASSERT_NE(level, nullptr);
    ASSERT_GE(ticksUntilCustomers(level, 4), 0);
    const std::vector<int> seats = seatsOf(level);
    EXPECT_EQ(std::set<int>(seats.begin(), seats.end()), std::set<int>({0, 1, 2, 3}));
    std::vector<int> zOrders;
    for (const Customer* customer : level->m_vcustomer) zOrders.push_back(customer->getLocalZOrder());
    EXPECT_EQ(zOrders, std::vector<int>({-1, -2, -3, -4}));
    EXPECT_EQ(level->generateDestinationPointindex(), -1);

    Customer* payer = level->m_vcustomer[1];
    const int freed = payer->getUserObject();
    serveWhenWaiting(payer);
    ASSERT_GE(stepUntil([level] { return !level->m_vmoneydata.empty(); }), 0.0f);
    level->m_vmoneydata[0]["lefttime"] = 1000.0f;  // the pile waits for a tap
    ASSERT_GE(stepUntil([level] { return level->m_vcustomer.size() == 3; }), 0.0f);
    EXPECT_EQ(level->m_vmoneynode[0]->getTag(), freed);

    tick(20);
    EXPECT_EQ(level->m_vcustomer.size(), 3u);
    EXPECT_EQ(level->m_nwavecustomer, 4);
    EXPECT_LE(level->m_fcreatetime, 0.0f);  // run out, tried again every tick

    stepSeconds(1.0f);  // the coins have fallen
    auto* panel = dynamic_cast<Widget*>(UiManager::GetChildByName(level->m_vmoneynode[0], "Clicked_Panel"));
    ASSERT_NE(panel, nullptr);
    tap(worldCenterOf(panel));
    // The first tick after the pile has gone brings one in.
    ASSERT_GE(stepUntil([level] { return level->m_vmoneynode.empty(); }), 0.0f);
    ASSERT_GE(ticksUntilCustomers(level, 4, 1), 0);
    EXPECT_EQ(level->m_vcustomer.back()->getUserObject(), freed);
    EXPECT_EQ(level->m_nwavecustomer, 5);
}

// Four piles wait, all laid at seat 0: seats 1 to 3 are free and the wave has room, yet nobody comes until
// one of them is collected.
TEST_F(WavesTest, NobodyComesWhileFourPilesWait) {
    TestLevelScene* level = enterHeld(kFullRoom);
    ASSERT_NE(level, nullptr);
    for (int i = 0; i < 4; ++i) serveWhenWaiting(seatCustomer(level, kExample, {4002}, 0));
    ASSERT_GE(stepUntil([level] { return level->m_vmoneydata.size() == 4 && level->m_vcustomer.empty(); }),
              0.0f);
    for (VariantMap& record : level->m_vmoneydata) record["lefttime"] = 1000.0f;
    level->ChangeGameState(kGameStatePlaying);

    tick(20);
    EXPECT_TRUE(level->m_vcustomer.empty());
    EXPECT_NE(level->generateDestinationPointindex(), -1);

    auto* panel = dynamic_cast<Widget*>(UiManager::GetChildByName(level->m_vmoneynode[0], "Clicked_Panel"));
    ASSERT_NE(panel, nullptr);
    tap(worldCenterOf(panel));
    ASSERT_GE(stepUntil([level] { return level->m_vmoneynode.size() == 3; }), 0.0f);
    ASSERT_GE(ticksUntilCustomers(level, 1, 1), 0);
    EXPECT_NE(level->m_vcustomer[0]->getUserObject(), 0);
}

// Roles 6 and 7 have "change" 0.3; 1 and 2 none.
TEST_F(WavesTest, RolesPreferThoseNotPresentAndPassTheirChange) {
    struct RoleCase {
        const char* name;
        std::vector<int> roles;
        std::vector<int> present;
        std::vector<Draw> draws;
        int role;
    };
    const RoleCase cases[] = {
        {"change 0.3 takes a draw of 30", {kChoosy}, {}, {{0, 0, 0}, {30, 1, 100}}, kChoosy},
        {"and refuses 31, drawing again",
         {kChoosy},
         {},
         {{0, 0, 0}, {31, 1, 100}, {0, 0, 0}, {1, 1, 100}},
         kChoosy},
        {"a role not present is preferred", {1, 2}, {1}, {{0, 0, 0}}, 2},
        {"every role present: the whole list", {1, 2}, {1, 2}, {{0, 0, 1}}, 1},
        {"every free role has a change: the whole list", {1, kChoosy}, {1}, {{0, 0, 1}}, 1},
        {"so two of a role can stand together",
         {kChoosy, kChoosyToo},
         {kChoosy},
         {{0, 0, 1}, {30, 1, 100}},
         kChoosy},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestLevelScene* level = enterHeld(kWaves);
        ASSERT_NE(level, nullptr);
        level->m_vroleid.clear();
        for (int role : c.roles) level->m_vroleid.emplace_back(role);
        for (size_t i = 0; i < c.present.size(); ++i)
            ASSERT_NE(seatCustomer(level, c.present[i], {4002}, static_cast<int>(i)), nullptr);
        script(c.draws);
        EXPECT_EQ(level->generateCustomerId(), c.role);
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
        RandomSource::reset();
    }
}

TEST_F(WavesTest, ARoleRefusedAHundredTimesIsTakenAndLogged) {
    TestLevelScene* level = enterHeld(kWaves);
    ASSERT_NE(level, nullptr);
    level->m_vroleid = {Variant(static_cast<int>(kChoosy))};
    std::vector<Draw> draws;
    for (int i = 0; i < 100; ++i) {
        draws.push_back({0, 0, 0});
        draws.push_back({100, 1, 100});
    }
    script(draws);
    Log::startCapture();
    EXPECT_EQ(level->generateCustomerId(), kChoosy);
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    EXPECT_TRUE(Log::capturedContains("role 6 refused 100 times"));
}

// Waves of chapter 5: 0 "mx" 1; 1 "mx" 2; 2 group 2; 3 "mx" 0. Entries: 0 4002 (gp 1, 1013 at bp 100), 1 1079
// (gp 2, 1013 at bp 0), 2 1020 (gp 2), 3 1030 (p 0).
TEST_F(WavesTest, OrdersAreDrawnByTheirSizeGroupChanceAndCompanions) {
    std::vector<Draw> refusedTenTimes = {{1, 1, 1}};
    for (int i = 0; i < 10; ++i) {
        refusedTenTimes.push_back({3, 0, 3});
        refusedTenTimes.push_back({1, 1, 100});  // even the best draw is above 0
    }
    refusedTenTimes.push_back({3, 0, 3});
    struct OrderCase {
        const char* name;
        int wave;
        std::vector<Draw> draws;
        std::vector<int> order;
    };
    const OrderCase cases[] = {
        {"mx 1 never adds a companion", 0, {{1, 1, 1}, {0, 0, 3}}, {4002}},
        {"bp 100 adds it when there is room", 1, {{2, 1, 2}, {0, 0, 3}, {100, 1, 100}}, {4002, 1013}},
        {"but not past the order's size", 1, {{1, 1, 2}, {0, 0, 3}}, {4002}},
        {"bp 0 never", 1, {{2, 1, 2}, {1, 0, 3}, {1, 1, 100}, {1, 0, 3}}, {1079, 1079}},
        {"p 0 is refused ten times, then taken", 0, refusedTenTimes, {1030}},
        {"a group draws only its entries", 2, {{1, 1, 1}, {1, 0, 1}}, {1020}},
        {"mx 0 counts as 1", 3, {{1, 1, 1}, {0, 0, 3}}, {4002}},
    };
    TestLevelScene* level = enterHeld(kOrders);
    ASSERT_NE(level, nullptr);
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        level->m_nwaveindex = c.wave;
        script(c.draws);
        EXPECT_EQ(ids(level->generateDemondFood()), c.order);
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
        RandomSource::reset();
    }
}

// An order's bubble shows three foods: a wave that allows more draws orders of at most three, said once per
// wave when the level is read.
TEST_F(WavesTest, AWaveOfOrdersLongerThanABubbleShowsDrawsThreeFoodsAtMostLoggedOnce) {
    Log::startCapture();
    TestLevelScene* level = enterHeld(kLongOrders);
    ASSERT_NE(level, nullptr);
    const std::vector<std::string> log = Log::stopCapture();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.find(
                                           "table \"level\", shop 1 chapter 13: wave 1's \"mx\" 100000 is "
                                           "more foods than an order shows; 3 serve") != std::string::npos;
                            }),
              1)
        << ::testing::PrintToString(log);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("\"mx\"") != std::string::npos; }),
              1)
        << "a wave within the bubble is not named";
    for (int wave : {0, 1}) {
        SCOPED_TRACE(wave);
        level->m_nwaveindex = wave;
        script({{3, 1, 3}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
        EXPECT_EQ(ids(level->generateDemondFood()), std::vector<int>({4002, 4002, 4002}));
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
        RandomSource::reset();
    }
}

// Chapter 6 filters: entries 4002, 1013, 1079 (with 4002 at bp 100), orders of up to two.
TEST_F(WavesTest, WithTheFilterAnAwaitedFoodComesOnlyWhenEveryCandidateIsAwaited) {
    TestLevelScene* level = enterHeld(kFiltered);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->m_bfilter);
    Customer* first = seatCustomer(level, kExample, {4002}, 0);
    // Only an open order counts.
    EXPECT_TRUE(level->getCustomerRepeatFoodVec().empty());
    ASSERT_GE(stepUntil([first] { return first->isWaiting(); }), 0.0f);
    EXPECT_EQ(ids(level->getCustomerRepeatFoodVec()), std::vector<int>({4002}));

    struct FilterCase {
        const char* name;
        std::vector<Draw> draws;
        std::vector<int> order;
    };
    const FilterCase awaitingOne[] = {
        {"4002 is left out of the draw", {{1, 1, 2}, {0, 0, 1}}, {1013}},
        {"an awaited companion is left out too", {{2, 1, 2}, {1, 0, 1}, {0, 0, 1}}, {1079, 1013}},
    };
    for (const FilterCase& c : awaitingOne) {
        SCOPED_TRACE(c.name);
        script(c.draws);
        EXPECT_EQ(ids(level->generateDemondFood()), c.order);
        EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    }

    Customer* second = seatCustomer(level, kExample, {1079, 1013, 4002}, 1);
    ASSERT_GE(stepUntil([second] { return second->isWaiting(); }), 0.0f);
    EXPECT_EQ(ids(level->getCustomerRepeatFoodVec()), std::vector<int>({4002, 1079, 1013}));
    SCOPED_TRACE("every candidate awaited: all of them are drawn from");
    script({{1, 1, 2}, {2, 0, 2}});
    EXPECT_EQ(ids(level->generateDemondFood()), std::vector<int>({1079}));
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
}

// Shop 1 chapter 1 has its tutorial to do; at "Gt1_1_1" its customer orders 4002 and 1013 and goes to seat 1,
// whoever stands there.
TEST_F(WavesTest, ATutorialStepFixesTheOrderAndSendsItsCustomerToSeatOne) {
    TestLevelScene* level = enterHeld(1);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(GlobalData::shareGlobalData()->GetGuideStatus(kShop, 1));
    ASSERT_NE(seatCustomer(level, kExample, {4002}, 1), nullptr);
    setGuide("Gt1_1_1");
    // Seat 0 of the free 0, 2, 3; the first role not present; the left side; no draw for the order.
    script({{0, 0, 2}, {0, 0, 5}, {0, 0, 1}});
    level->loadCustomer();
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    ASSERT_EQ(level->m_vcustomer.size(), 2u);
    Customer* guided = level->m_vcustomer[1];
    EXPECT_EQ(guided->getUserObject(), 1);
    ASSERT_GE(stepUntil([guided] { return guided->isWaiting(); }), 0.0f);
    EXPECT_EQ(guided->getPosition(), level->m_vseatpos[1]);
    EXPECT_EQ(ids(*guided->getDemondFood()), std::vector<int>({4002, 1013}));

    // Past that step the order is drawn again, and so is the seat: seat 2 of the free 0, 2, 3, role 5 of the
    // absent 3 to 7, one food of two entries.
    setGuide("Gt1_1_2");
    script({{1, 0, 2}, {2, 0, 4}, {1, 1, 1}, {0, 0, 1}, {0, 0, 1}});
    level->loadCustomer();
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);
    ASSERT_EQ(level->m_vcustomer.size(), 3u);
    EXPECT_EQ(level->m_vcustomer[2]->getUserObject(), 2);
}

TEST_F(WavesTest, AnEmptyRoleListMeansEveryRole) {
    TestLevelScene* level = enterHeld(kEmptyRoles);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(ids(level->m_vroleid), std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
}

// Role 4's figure does not exist: the spawner makes no one and tries again after the wave's "ti".
TEST_F(WavesTest, ACustomerThatCannotBeMadeSpawnsNobody) {
    TestLevelScene* level = enterPlaying(kUnmakeable);
    ASSERT_NE(level, nullptr);
    tick(ticksToRunOut(0.5f));
    EXPECT_TRUE(level->m_vcustomer.empty());
    EXPECT_EQ(level->m_nwavecustomer, 0);
    EXPECT_FLOAT_EQ(level->m_fcreatetime, 1.0f);
    EXPECT_EQ(level->m_nleftcustomer, 2);
    tick(30);
    EXPECT_TRUE(level->m_vcustomer.empty());
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
}

TEST_F(WavesTest, AWaveGroupWithoutEntriesOrAWavePastTheListIsFatalAfterALogLine) {
    TestLevelScene* level = enterHeld(kNoGroupEntry);
    ASSERT_NE(level, nullptr);
    Log::startCapture();
    try {
        level->generateDemondFood();
        ADD_FAILURE() << "an order was drawn";
    } catch (const KeyNotFound& error) {
        EXPECT_STREQ(error.what(), "unordered_map::at: key not found");
    }
    EXPECT_TRUE(Log::capturedContains("shop 1 chapter 12: no order entry of \"req\" has the wave's group 7"));

    // Customers still to come, but no wave left to bring them.
    level->m_nwaveindex = 1;
    Log::startCapture();
    EXPECT_THROW(level->PlayingStateUpdate(0.1f), std::out_of_range);
    EXPECT_TRUE(Log::capturedContains("shop 1 chapter 12 has no wave 1"));
}

// Chapter 9's wave: one food of one entry. The visitor's clock runs 3 s once his bubble has opened; the prize rows give 5
// diamonds above 0 dishes, 10 above 2, 20 above 4.
TEST_F(WavesTest, TheChristmasVisitorOrdersWhileTheClockStandsAndHisPayBringsHisPrize) {
    TestLevelScene* level = enterPlaying(kQuiet);
    ASSERT_NE(level, nullptr);
    tick();
    level->ChangeGameState(kGameStateChristmasMan);
    const float clock = level->m_flefttime;
    const float countdown = level->m_fcreatetime;
    tick();
    ChristmasMan* visitor = level->m_pchristmasman;
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->getParent(), level->m_ppersonpanel);
    EXPECT_EQ(visitor->getLocalZOrder(), 0);
    EXPECT_EQ(ids(visitor->getOrder()), std::vector<int>({4002}));
    stepSeconds(1.0f);
    EXPECT_EQ(visitor->getPosition(), Vec2(705.5f, 435.0f));
    EXPECT_EQ(level->m_flefttime, clock);
    EXPECT_EQ(level->m_fcreatetime, countdown);
    EXPECT_TRUE(level->m_vcustomer.empty());

    // Each served order brings a new one of one or two foods, half a second later, shown once the old
    // icons have gone (0.15 s each) and 0.3 s more.
    script({{2, 1, 2}, {0, 0, 0}, {0, 0, 0}});
    ASSERT_TRUE(visitor->receiveFood(4002));
    stepSeconds(1.0f);
    EXPECT_EQ(ids(visitor->getOrder()), std::vector<int>({4002, 4002}));
    script({{1, 1, 2}, {0, 0, 0}});
    ASSERT_TRUE(visitor->receiveFood(4002));
    ASSERT_TRUE(visitor->receiveFood(4002));
    stepSeconds(1.2f);
    EXPECT_EQ(ids(visitor->getOrder()), std::vector<int>({4002}));
    EXPECT_EQ(RandomSource::scriptedLeft(), 0u);

    visitor->retain();
    const int diamonds = GlobalData::shareGlobalData()->getPlayerData().at("diamond").asInt();
    ASSERT_GE(stepUntil([level] { return level->m_ngamestate == kGameStateChristmasPrize; }, 3.0f), 0.0f);
    EXPECT_EQ(level->m_pchristmasman, nullptr);
    EXPECT_EQ(level->m_nchristmasserved, 3);
    EXPECT_EQ(level->m_nprestate, kGameStateChristmasMan);
    EXPECT_FALSE(visitor->receiveFood(4002));
    stepSeconds(1.0f);
    EXPECT_EQ(visitor->getParent(), nullptr);  // he has walked out
    visitor->release();

    tick();
    ASSERT_NE(level->m_pchristmasprizeview, nullptr);
    const ViewArgs* values = viewValues(level->m_pchristmasprizeview);
    ASSERT_NE(values, nullptr);
    ASSERT_EQ(values->size(), 1u);
    EXPECT_EQ((*values)[0].asInt(), 10);
    EXPECT_EQ(GlobalData::shareGlobalData()->getPlayerData().at("diamond").asInt(), diamonds + 10);
    ASSERT_GE(stepUntil([this] { return eventCount("Event_ChristmasPrizeViewClose") == 1; }, 5.0f), 0.0f);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    tick();
    EXPECT_LT(level->m_flefttime, clock);
}

TEST_F(WavesTest, TheChristmasVisitorIsForAShownEventWithinItsLimit) {
    struct ChristmasCase {
        int showpercent;
        int played;
        bool visitor;
    };
    const ChristmasCase cases[] = {{19, 1, false}, {20, 2, true}, {30, 3, false}};
    for (const ChristmasCase& c : cases) {
        SCOPED_TRACE(c.showpercent * 10 + c.played);
        if (started()) stopGame();
        setGroup("ChristmasMan", R"([{"showpercent": )" + std::to_string(c.showpercent) +
                                     R"(, "LimitNum": 3, "duration": 3}])");
        startGame();
        const std::string saved = saveValue("SELECT ChristmasGame FROM userdata");
        GlobalData::shareGlobalData()->getPlayerData()["ChristmasGame"] = c.played;
        EXPECT_EQ(BaseGameScene::isChristmasGame(), c.visitor);
        drain();
        // Only a yes saves the player row.
        EXPECT_EQ(saveValue("SELECT ChristmasGame FROM userdata"),
                  c.visitor ? std::to_string(c.played) : saved);
    }
}

}  // namespace
