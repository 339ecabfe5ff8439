/*
 * Drives a Customer through its whole visit in a running scene: it walks to its seat, opens its
 * order, loses tip and patience by the tick, takes or refuses dishes, pays and walks off. The
 * tests build customers with the fixture's makeCustomer, move time on in ticks, frames or seconds,
 * and then read the customer's getters and what its callbacks left in m_payments, m_leaves and
 * m_guideKeys. Those records, the sound list and the global data pile up within a test, so steps
 * that count from zero clear them first. Random choices and tutorial steps must be set before the
 * action that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/Customer.h"
#include "state/GlobalData.h"
#include "support/ChildProcess.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// Name of the environment variable that tells a child process it was started on purpose.
// APlayListOfOneEntryIsFatalOnArrival sets it and the disabled test looks for it.
constexpr const char* kFatalChild = "SW_CUSTOMER_FATAL_CHILD";

class CustomerTest : public CustomerFixture {
protected:
    static Node* part(Customer* customer, const std::string& name) {
        return UiManager::GetChildByName(customer, name);
    }
    // The order pictures in the bubble, in order.
    static std::vector<Node*> pictures(Customer* customer) {
        return part(customer, "Food_Panel")->getChildren();
    }
    // Reads the saved counter that serving raises; subtype 1 is the cola's. The data is global and
    // not reset here, so compare with an earlier reading instead of a fixed number.
    static int servedDishes(int subtype) {
        return GlobalData::shareGlobalData()->getAchieveValuebyIdandType(0, subtype)->at("value").asInt();
    }
    // A null order and an empty one both come back as an empty vector. Where the difference
    // matters, the tests compare getDemondFood() with nullptr themselves.
    static std::vector<int> order(Customer* customer) {
        std::vector<int> ids;
        if (const VariantList* foods = customer->getDemondFood())
            for (const Variant& id : *foods) ids.push_back(id.asInt());
        return ids;
    }
    // Fixes the draw that picks the exit side: the highest value sends the customer right, 0 sends
    // it left. Call it before the dish or the forced leave that starts the departure.
    static void scriptExit(bool right) { RandomSource::script({right ? RandomSource::kRandMax : 0}); }
};

// The example role: wait 30, tipTime 20, maxTip 10; the float sum of the ticks decides the tip's last step.
TEST_F(CustomerTest, TheExampleLosesTipAndPatienceTickByTick) {
    Customer* customer = makeCustomer(kExample, {4002, 1020});
    ASSERT_NE(customer, nullptr);
    arriveAndWait(customer);
    EXPECT_EQ(customer->getTip(), 10);
    EXPECT_EQ(customer->getOriginCost(), 10);  // the salad has no picture

    // A tick is 0.1 s, so 50 ticks use 5 s. The tip is rounded up: (20 - 5) / 20 x 10 = 7.5 gives
    // 8, while the ring shows (30 - 5) / 30 of the patience.
    patienceTicks(customer, 50);
    EXPECT_EQ(customer->getTip(), 8);
    EXPECT_EQ(customer->getPatienceRing()->getPercentage(), 0x1.4d5558p+6f);  // 83.33334
    EXPECT_EQ(customer->getAnimation(), "idle");

    EXPECT_TRUE(customer->receiveFood(1020));  // no "at": nothing given back
    EXPECT_EQ(customer->getBill(), 4);
    // 199 ticks in all leave 0.1 s of tip time: 0.1 / 20 x 10 = 0.05, which rounds up to 1. The
    // tip therefore reaches 0 only when the summed time is at or past 20 s, as the 20.00004 of the
    // next tick is.
    patienceTicks(customer, 149);
    EXPECT_EQ(customer->getTip(), 1);
    patienceTicks(customer, 1);
    EXPECT_EQ(customer->getElapsed(), 0x1.40002ap+4f);  // 20.00004
    EXPECT_EQ(customer->getTip(), 0);
    EXPECT_EQ(customer->getAnimation(), "wait");
    EXPECT_EQ(soundCount("voice/Customer_Wait"), 1);

    // At 29.9 s the "angry" animation already plays while isAngry() is still false. The animation
    // is a warning stage; the state changes only when the patience is used up, and the order is
    // closed with it.
    patienceTicks(customer, 99);
    EXPECT_FALSE(customer->isAngry());
    EXPECT_EQ(customer->getAnimation(), "angry");
    EXPECT_EQ(soundCount("voice/Customer_Angry"), 1);
    patienceTicks(customer, 1);  // 30 s
    EXPECT_TRUE(customer->isAngry());
    EXPECT_EQ(soundCount("voice/Npc_Angry_male"), 1);
    EXPECT_EQ(customer->getDemondFood(), nullptr);

    // One second is enough for the leaving sequence. An angry customer still pays for what it got,
    // here the salad's 4, while originCost stays the burger's 10.
    stepSeconds(1.0f);
    ASSERT_EQ(m_payments.size(), 1u);
    EXPECT_EQ(m_payments[0].bill, 4);
    EXPECT_EQ(m_payments[0].tip, 0);
    EXPECT_EQ(m_payments[0].originCost, 10);
    EXPECT_EQ(m_payments[0].maxTip, 10);
    EXPECT_EQ(m_leaves, 1);
}

TEST_F(CustomerTest, TheScenesExtrasCountFromTheFirstTick) {
    Customer* customer = makeCustomer(kExample, {4002});
    // The three extras add to patience, tip time and highest tip in that order: 30 + 10 = 40 s, 20
    // + 20 = 40 s and 10 + 4 = 14.
    customer->setAdditionAttri(10, 20, 4);
    arriveAndWait(customer);
    EXPECT_EQ(customer->getTip(), 10);  // "maxTip" alone until the tick runs
    patienceTicks(customer, 1);
    EXPECT_EQ(customer->getTip(), 14);                                      // ceil(39.9 / 40 x 14)
    EXPECT_FLOAT_EQ(customer->getPatienceRing()->getPercentage(), 99.75f);  // of 40 s
}

TEST_F(CustomerTest, AServedDishGivesPatienceBackByTheFoodsLevel) {
    struct Case {
        const char* what;
        // Set only after the customer waits, so the result shows that the level is read when the
        // dish is served. -1 means the food is not owned.
        int level;
        int ticks;
        float elapsedAfter;
        // Read after the ring's flash and one more tick. Tip 9 stands for 2 s up to just under 4 s
        // used, so the 3 s left in the third case still give 9 by then.
        int tipAfter;
    };
    // The first case ends near 11 s used, where the formula alone would give a tip of 5; a tip
    // that once reached 0 must not come back. In the second case 0.3 - 10 would be negative, so
    // the time used is held at 0.
    const Case cases[] = {
        {"a tip at 0 stays 0", 0, 210, 21.000044f - 10.0f, 0},
        {"beyond the time used stops at 0", 0, 3, 0.0f, 10},
        {"a level past the list uses its last entry", 5, 50, 4.9999976f - 2.0f, 9},
        {"not owned gives nothing back", -1, 50, 4.9999976f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the level that the case before changed, so each customer is built with the
        // burger owned at level 0.
        setFoodLevel(4002, 0);
        // The cola is never served. It keeps the order open, so the customer goes on waiting after
        // the burger instead of leaving.
        Customer* customer = makeCustomer(kExample, {1013, 4002});
        arriveAndWait(customer);
        patienceTicks(customer, c.ticks);
        setFoodLevel(4002, c.level);
        ASSERT_TRUE(customer->receiveFood(4002));
        EXPECT_FLOAT_EQ(customer->getElapsed(), c.elapsedAfter);
        const float shown = (30.0f - customer->getElapsed()) * 100.0f / 30.0f;
        EXPECT_FLOAT_EQ(customer->getPatienceRing()->getPercentage(), shown);
        EXPECT_FLOAT_EQ(customer->getFlashRing()->getPercentage(), shown);
        EXPECT_TRUE(customer->getFlashRing()->isVisible());
        // The second ring shows only for a moment after a dish. Once it is hidden, the patience
        // ring must be fully opaque again.
        stepSeconds(0.55f);
        EXPECT_FALSE(customer->getFlashRing()->isVisible());
        EXPECT_EQ(customer->getPatienceRing()->getOpacity(), 255);
        patienceTicks(customer, 1);
        EXPECT_EQ(customer->getTip(), c.tipAfter);
        customer->removeFromParent();
    }
}

TEST_F(CustomerTest, TheLeavingSequenceKeepsItsTimings) {
    struct Timing {
        const char* what;
        std::vector<int> order;
        // Seconds from activeWithDestination until isWaiting(). Two pictures make 1.0 + 0.3 + 2 x
        // 0.15 + 0.4 = 2.0; a food without a picture takes no bump time.
        float expected;
    };
    // Walk 1.0 s, "popout" 0.3 s, the bumps 0.15 s apart and 0.15 s long, then 0.4 s.
    const Timing arrivals[] = {
        {"one picture", {4002}, 1.85f},
        {"two pictures", {4002, 1013}, 2.0f},
        {"three pictures", {4002, 1013, 1079}, 2.15f},
        {"a food without picture adds nothing", {4002, 1020}, 1.85f},
    };
    for (const Timing& t : arrivals) {
        SCOPED_TRACE(t.what);
        Customer* customer = makeCustomer(kExample, t.order);
        customer->activeWithDestination(kSeat);
        // The tolerance is two and a half frames, about 0.04 s. That is well below the 0.15 s of
        // one bump, so a missing or extra bump fails the test.
        EXPECT_NEAR(stepUntil([customer] { return customer->isWaiting(); }), t.expected, 2.5f / 60.0f);
        EXPECT_EQ(customer->getPosition(), kSeat);
        EXPECT_EQ(soundCount("voice/Order"), 1);
        customer->removeFromParent();
        clearSounds();
    }

    // The last dish: the bubble closes 0.5 s later, "popin" 0.2 s, the till 0.1 s after; both callbacks,
    // then the walk of 165 points to (226, 435), bobbing.
    Customer* served = makeCustomer(kExample, {4002});
    arriveAndWait(served);
    // The customer removes itself from its parent at the end of the walk, and the test still reads
    // its parent and position after that. Without this reference it could be freed by then; the
    // release below pairs with it.
    served->retain();
    scriptExit(false);
    ASSERT_TRUE(served->receiveFood(4002));
    EXPECT_NEAR(stepUntil([this] { return !m_payments.empty(); }), 0.8f, 2.5f / 60.0f);
    EXPECT_EQ(m_leaves, 1);
    float lowest = served->getPositionY();
    // The condition runs as time is stepped, so it also records the lowest height on the way.
    // Bobbing shows as a dip of 18 points below the exit's height of 435.
    const float walk = stepUntil([&] {
        lowest = std::min(lowest, served->getPositionY());
        return served->getParent() == nullptr;
    });
    EXPECT_NEAR(walk, 165.0f / 200.0f, 2.5f / 60.0f);
    EXPECT_NEAR(served->getPositionX(), 226.0f, 0.5f);
    EXPECT_NEAR(lowest, 435.0f - 18.0f, 1.0f);
    served->release();

    // Angry with two pictures unserved: both bump at once, the bubble closes 0.3 s later.
    m_payments.clear();
    Customer* angry = makeCustomer(kQuick, {4002, 1013});
    arriveAndWait(angry);
    // 120 ticks are this role's whole 12 s of patience.
    patienceTicks(angry, 120);
    ASSERT_TRUE(angry->isAngry());
    step(6);
    ASSERT_EQ(pictures(angry).size(), 2u);
    EXPECT_NEAR(pictures(angry)[0]->getScale(), 0.6f, 0.01f);  // the burger's 0.5, bumped
    EXPECT_NEAR(pictures(angry)[1]->getScale(), 1.1f, 0.01f);
    // Closing after 0.3 s, "popin" 0.2 s and the till 0.1 s make 0.6 s, less the 0.1 s already
    // spent in the six frames above.
    EXPECT_NEAR(stepUntil([this] { return !m_payments.empty(); }), 0.6f - 0.1f, 2.5f / 60.0f);

    // Forced: the pay callback only, then straight to (1720, 440) without bobbing.
    m_payments.clear();
    m_leaves = 0;
    Customer* forced = makeCustomer(kExample, {4002});
    arriveAndWait(forced);
    forced->retain();
    scriptExit(true);
    forced->payAndLeave(true, 0.0f);
    EXPECT_NEAR(stepUntil([this] { return !m_payments.empty(); }), 0.45f, 2.5f / 60.0f);
    float dip = forced->getPositionY();
    stepUntil([&] {
        dip = std::min(dip, forced->getPositionY());
        return forced->getParent() == nullptr;
    });
    EXPECT_EQ(forced->getPosition(), Vec2(1720.0f, 440.0f));
    // The straight walk only rises from 435 to 440, so any dip below the start would mean bobbing.
    EXPECT_GE(dip, 435.0f);
    EXPECT_EQ(m_leaves, 0);
    EXPECT_EQ(m_payments.size(), 1u);
    forced->release();
}

TEST_F(CustomerTest, ForcedLeaveToTheLeftAndAForcedLeaveReplacesAPendingOne) {
    Customer* customer = makeCustomer(kExample, {4002, 1013});
    arriveAndWait(customer);
    customer->retain();
    ASSERT_TRUE(customer->receiveFood(1013));
    ASSERT_TRUE(customer->receiveFood(4002));  // normal leave pending
    // Shorter than the 0.5 s before the bubble closes, so the normal leave has not paid yet when
    // the forced one comes.
    stepSeconds(0.3f);
    scriptExit(false);
    customer->payAndLeave(true, 0.0f);
    stepUntil([customer] { return customer->getParent() == nullptr; });
    EXPECT_EQ(customer->getPosition(), Vec2(-56.0f, 440.0f));
    // A single payment and no leave callback show that the pending sequence was dropped, not run
    // beside the forced one. Its bill still holds both dishes, 6 + 10.
    ASSERT_EQ(m_payments.size(), 1u);
    EXPECT_EQ(m_payments[0].bill, 16);
    EXPECT_EQ(m_leaves, 0);
    customer->release();
}

TEST_F(CustomerTest, EachWarningSoundsOnceAlsoAfterPatienceCameBack) {
    Customer* customer = makeCustomer(kQuick, {4002, 1013});  // 12 s of patience
    arriveAndWait(customer);
    patienceTicks(customer, 115);  // 0.5 s left
    EXPECT_EQ(soundCount("voice/Npc_Warning"), 3);
    ASSERT_TRUE(customer->receiveFood(4002));  // 10 s back
    // 11.5 s used less the 10 s given back leaves 1.5 s, and 11 s more passes the limit of 12. The
    // last seconds are thus crossed a second time, yet the warning count must stay at 3.
    stepSeconds(11.0f);
    ASSERT_TRUE(customer->isAngry());
    EXPECT_EQ(soundCount("voice/Npc_Warning"), 3);
    EXPECT_EQ(soundCount("voice/Npc_Angry_famale"), 1);
    EXPECT_EQ(soundCount("voice/Npc_Angry_male"), 0);
}

TEST_F(CustomerTest, TheDessertIsTakenByEveryone) {
    // Not ordered: bill, statistics of it and patience grow, the order stays.
    Customer* waiting = makeCustomer(kExample, {4002});
    arriveAndWait(waiting);
    // Uses up more time than the dessert's 3 s, so the full amount given back can be seen and is
    // not cut off at 0.
    patienceTicks(waiting, 50);
    EXPECT_TRUE(waiting->receiveFood(1079));
    EXPECT_EQ(waiting->getBill(), 5);
    EXPECT_FLOAT_EQ(waiting->getElapsed(), 4.9999976f - 3.0f);
    EXPECT_TRUE(waiting->getFlashRing()->isVisible());
    EXPECT_EQ(order(waiting), std::vector<int>{4002});
    EXPECT_EQ(soundCount("voice/Get_Food"), 1);
    waiting->removeFromParent();

    // While paying: taken, the leaving sequence starts again with 0.2 s and the dessert is in the bill.
    Customer* paying = makeCustomer(kExample, {4002});
    arriveAndWait(paying);
    ASSERT_TRUE(paying->receiveFood(4002));
    // Stops inside the 0.8 s that a last dish needs until payment, so the dessert meets a customer
    // who is already leaving.
    stepSeconds(0.5f);
    EXPECT_TRUE(m_payments.empty());
    EXPECT_TRUE(paying->receiveFood(1079));
    // The restarted sequence takes 0.2 s, "popin" 0.2 s and the till 0.1 s. The extra second
    // afterwards would reveal a second payment from the first sequence.
    EXPECT_NEAR(stepUntil([this] { return !m_payments.empty(); }), 0.5f, 2.5f / 60.0f);
    stepSeconds(1.0f);
    ASSERT_EQ(m_payments.size(), 1u);
    EXPECT_EQ(m_payments[0].bill, 15);

    // Ordered: served as a dish (check mark) and once more as the dessert; the customer still waits.
    m_payments.clear();
    Customer* ordered = makeCustomer(kExample, {1079, 4002});
    arriveAndWait(ordered);
    patienceTicks(ordered, 80);
    EXPECT_TRUE(ordered->receiveFood(1079));
    // Both roles of the dessert count: 5 + 5 on the bill and 3 + 3 s of patience back, so 8 s used
    // become 2.
    EXPECT_EQ(ordered->getBill(), 10);
    EXPECT_FLOAT_EQ(ordered->getElapsed(), 7.9999948f - 6.0f);
    EXPECT_EQ(order(ordered), std::vector<int>{4002});
    EXPECT_EQ(pictures(ordered)[0]->getChildrenCount(), 2u);  // its drawing and the check mark
    EXPECT_TRUE(ordered->isWaiting());
    // Longer than the 0.8 s until a payment, so a leave started by mistake would show here.
    stepSeconds(1.0f);
    EXPECT_TRUE(m_payments.empty());
}

TEST_F(CustomerTest, RefusalsAreSilentWhenAngryOrHeldByTheTutorial) {
    Customer* customer = makeCustomer(kExample, {4002, 1013});
    arriveAndWait(customer);
    const int colas = servedDishes(1);
    clearSounds();

    // A food that was not ordered is refused with a sound. The refusals further down, under the
    // tutorial step and when angry, must make none.
    EXPECT_FALSE(customer->receiveFood(1030));
    EXPECT_EQ(sounds(), std::vector<std::string>{"voice/Get_Food_Fail"});

    clearSounds();
    // At this step even an ordered dish is refused, and neither the bill nor the cola's counter
    // may move. Clearing the step makes the same dish acceptable again.
    setGuide("Gt4_8_7");
    EXPECT_TRUE(customer->guideRefuseGetFood());
    EXPECT_FALSE(customer->receiveFood(1013));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(servedDishes(1), colas);
    EXPECT_EQ(customer->getBill(), 0);

    setGuide("");
    EXPECT_TRUE(customer->receiveFood(1013));
    EXPECT_EQ(servedDishes(1), colas + 1);
    EXPECT_EQ(customer->getBill(), 6);

    // More than the 30 s of patience. Hardly any time was used before the cola, so what it gave
    // back cannot stretch the wait past this.
    stepSeconds(32.0f);
    ASSERT_TRUE(customer->isAngry());
    clearSounds();
    EXPECT_FALSE(customer->receiveFood(4002));
    EXPECT_FALSE(customer->receiveFood(1079));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(customer->getBill(), 6);
}

TEST_F(CustomerTest, AtTheFastPatienceStepPatienceRunsFiveTimesAsFastUntilHalf) {
    // Set before the customer is built, because the arrival itself posts this step.
    setGuide("Gt4_5_1");
    Customer* customer = makeCustomer(kExample, {4002});
    arriveAndWait(customer);
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt4_5_1"});
    // 15 s of patience in 150 ticks of 0.02 s.
    EXPECT_NEAR(stepUntil([customer] { return customer->getElapsed() >= 15.0f; }), 3.0f, 3.0f / 60.0f);
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt4_5_1", "Gt4_5_2"}));
    const float half = customer->getElapsed();
    // Past the half, 2 s of play use 2 s of patience again, and the second key must not be posted
    // once more.
    stepSeconds(2.0f);
    EXPECT_NEAR(customer->getElapsed() - half, 2.0f, 0.15f);
    EXPECT_EQ(m_guideKeys.size(), 2u);
}

TEST_F(CustomerTest, EachHookPostsTheStepItCompletes) {
    enum Hook { kArrival, kServed, kPaid, kForced };
    struct Row {
        Hook hook;
        // The tutorial step in force when the hook runs. Paying at "Gt1_1_16" posts "Gt1_1_17",
        // while a forced leave at the same step posts nothing.
        const char* current;
        const char* posted;  // null: nothing
    };
    const Row rows[] = {
        {kArrival, "Gt1_1_1", "Gt1_1_1"},     {kArrival, "Gt9_8_0", "Gt9_8_0"},
        {kArrival, "Gt11_10_1", "Gt11_10_1"}, {kArrival, "Gt1_1_17", "Gt1_1_18"},
        {kArrival, "Gt1_1_14", nullptr},      {kServed, "Gt1_1_14", "Gt1_1_15"},
        {kServed, "Gt9_1_12_1", "Gt9_1_13"},  {kServed, "Gt11_10_14", "Gt11_10_15"},
        {kServed, "Gt1_1_1", nullptr},        {kPaid, "Gt1_1_16", "Gt1_1_17"},
        {kPaid, "Gt11_1_16", "Gt11_1_17"},    {kForced, "Gt1_1_16", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        m_guideKeys.clear();
        // For the other hooks the arrival runs without a step, so it cannot post a key that would
        // be mistaken for theirs.
        setGuide(row.hook == kArrival ? row.current : "");
        Customer* customer = makeCustomer(kExample, {4002, 1013});
        arriveAndWait(customer);
        if (row.hook != kArrival) {
            // Serving the cola first makes the burger the last dish, the one that sets off the
            // payment.
            ASSERT_TRUE(customer->receiveFood(1013));
            m_guideKeys.clear();
            setGuide(row.current);
        }
        if (row.hook == kServed) customer->receiveFood(4002);
        // The last dish is served with no step set, to keep the serving hook quiet. The step is
        // put in place before the payment follows, so only that hook can see it.
        if (row.hook == kPaid) {
            setGuide("");
            customer->receiveFood(4002);
            setGuide(row.current);
        }
        if (row.hook == kForced) customer->payAndLeave(true, 0.0f);
        // Covers the 0.8 s from the last dish to the payment.
        stepSeconds(1.0f);
        if (row.posted) {
            EXPECT_EQ(m_guideKeys, std::vector<std::string>{row.posted});
        } else {
            EXPECT_TRUE(m_guideKeys.empty());
        }
        customer->removeFromParent();
    }
}

TEST_F(CustomerTest, ServedDishMilestonesReachTheAttributionAnalytics) {
    struct Row {
        int served;  // the counter of the cola's statistic before one more
        // The values reported once the counter has gone up by one: 999 becomes 1000 and reports
        // 10, 5 becomes 6 and reports nothing.
        std::vector<int> milestones;
    };
    const Row rows[] = {{999, {10}}, {99, {}}, {5, {}}};  // 100 is reported on the phone's other system only
    for (const Row& row : rows) {
        SCOPED_TRACE(row.served);
        (*GlobalData::shareGlobalData()->getAchieveValuebyIdandType(0, 1))["value"] = row.served;
        // Calls to the host are kept from row to row, so only those added after this point belong
        // to the current dish.
        const size_t before = hostInts("AdjustRecordData").size();
        Customer* customer = makeCustomer(kExample, {1013, 4002});
        arriveAndWait(customer);
        ASSERT_TRUE(customer->receiveFood(1013));
        std::vector<int> reported;
        const auto calls = hostInts("AdjustRecordData");
        for (size_t i = before; i < calls.size(); ++i) reported.push_back(calls[i].at(0));
        EXPECT_EQ(reported, row.milestones);
        customer->removeFromParent();
    }
}

TEST_F(CustomerTest, WhatCannotBeBuiltGivesNoCustomerAndAMissingPictureNoChild) {
    Log::startCapture();
    EXPECT_EQ(makeCustomer(99, {4002}), nullptr);
    EXPECT_TRUE(Log::capturedContains("no row for role 99"));
    EXPECT_EQ(makeCustomer(kNoSkeleton, {4002}), nullptr);
    EXPECT_TRUE(Log::capturedContains("role_gone.json"));

    // No ring frames, no check mark: the customer still serves and waits.
    for (const char* frame : {"AllRes/Picture/Common/S288.png", "AllRes/Picture/Common/S290.png",
                              "AllRes/Picture/Common/S139.png"})
        SpriteFrameCache::getInstance()->removeSpriteFrameByName(frame);
    // Its rings are missing as soon as it is built, so the frames have to be gone before this
    // call.
    Customer* bare = makeCustomer(kExample, {4002, 1013});
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getPatienceRing(), nullptr);
    EXPECT_EQ(part(bare, "Process_Node")->getChildrenCount(), 0u);
    arriveAndWait(bare);
    // Ticks and the dish below must get by without a ring to update.
    patienceTicks(bare, 10);
    EXPECT_TRUE(bare->receiveFood(4002));
    EXPECT_EQ(pictures(bare)[0]->getChildrenCount(), 1u);  // its drawing only
    EXPECT_TRUE(Log::capturedContains("S139.png"));
    Log::stopCapture();
}

TEST_F(CustomerTest, WithoutItsLayoutThereIsNoCustomer) {
    // Must come before the customer is built, since the missing layout is what makes makeCustomer
    // return null.
    std::filesystem::remove(assets().path() + "Customer/Customer.csb.json");
    Log::startCapture();
    EXPECT_EQ(makeCustomer(kExample, {4002}), nullptr);
    EXPECT_TRUE(Log::capturedContains("no layout Customer/Customer.csb"));
    Log::stopCapture();
}

// With a patience of 0 the shares would divide by zero, and a NaN would fail the comparison with
// 0. The first tick must give plain zeros and an angry customer.
TEST_F(CustomerTest, NoPatienceOrTipTimeDividesNothing) {
    Customer* customer = makeCustomer(kNoPatience, {4002});
    arriveAndWait(customer);
    patienceTicks(customer, 1);
    EXPECT_EQ(customer->getPatienceRing()->getPercentage(), 0.0f);
    EXPECT_EQ(customer->getTip(), 0);
    EXPECT_TRUE(customer->isAngry());
}

// The other half of the next test, run in a process of its own: the error stops the engine mid-frame, so
// nothing after it could be torn down.
TEST_F(CustomerTest, DISABLED_ArrivingWithOnePlayEntry) {
    // This test ends the whole process, so a run that includes disabled tests must skip it, or the
    // tests after it would be lost.
    if (!std::getenv(kFatalChild)) GTEST_SKIP() << "started only by APlayListOfOneEntryIsFatalOnArrival";
    Customer* customer = makeCustomer(kOneMood, {4002});
    ASSERT_NE(customer, nullptr);
    Log::startCapture();
    customer->activeWithDestination(kSeat);
    std::string error;
    try {
        // The walk takes 1.0 s, so the arrival, which needs entry 1 of the role's "play" list,
        // falls within this time. If nothing is thrown, the error text stays empty and the exit
        // code is 1.
        stepSeconds(1.5f);
    } catch (const KeyNotFound& fatal) {
        error = fatal.what();
    }
    const bool logged = Log::capturedContains("role 3's \"play\" list has no entry 1");
    // Ended at once, the fixture's folders would stay behind.
    std::filesystem::remove_all(assets().path());
    std::filesystem::remove_all(m_writable.path());
    // The exit code is the only answer the parent test reads: 0 needs both the exact exception
    // text and the log line.
    std::_Exit(error == "unordered_map::at: key not found" && logged ? 0 : 1);
}

TEST_F(CustomerTest, APlayListOfOneEntryIsFatalOnArrival) {
    // Starts this same program again for that one test, with the variable set, and expects exit
    // code 0.
    EXPECT_EQ(testing_support::runThisProgramsTest("CustomerTest.DISABLED_ArrivingWithOnePlayEntry",
                                                   kFatalChild, "1"),
              0);
}

TEST_F(CustomerTest, EachServedFoodMarksItsOwnPictureAndAnOrderWithoutPicturesNeverOpens) {
    // The salad has no picture: the burger's picture is the bubble's only one and gets the mark.
    Customer* mixed = makeCustomer(kExample, {1020, 4002});
    arriveAndWait(mixed);
    ASSERT_EQ(pictures(mixed).size(), 1u);
    // Places are counted over the whole order, pictures only over foods that have one. The burger
    // is second in the order but first in the picture list, and the check mark must follow the
    // picture.
    EXPECT_EQ(pictures(mixed)[0]->getPosition(), Vec2(59.0f, 72.0f));  // second place of two
    EXPECT_FLOAT_EQ(pictures(mixed)[0]->getScale(), 0.5f);
    EXPECT_TRUE(mixed->receiveFood(4002));
    EXPECT_EQ(pictures(mixed)[0]->getChildrenCount(), 2u);
    EXPECT_EQ(order(mixed), std::vector<int>{1020});
    EXPECT_TRUE(mixed->receiveFood(1020));
    stepSeconds(1.0f);
    EXPECT_EQ(m_payments.size(), 1u);

    // Neither food has a picture (the soup's ingredient is not owned): it never waits, never leaves.
    Customer* unseen = makeCustomer(kExample, {1020, 1030});
    // With no picture to show, the order never opens: the list stays null, no patience runs and
    // the original cost is 0.
    unseen->activeWithDestination(kSeat);
    stepSeconds(5.0f);
    EXPECT_FALSE(unseen->isWaiting());
    EXPECT_EQ(unseen->getDemondFood(), nullptr);
    EXPECT_EQ(unseen->getElapsed(), 0.0f);
    EXPECT_EQ(unseen->getOriginCost(), 0);
    // Both dishes are taken all the same, and the second leads to a payment, the second of this
    // test after the first customer's.
    EXPECT_TRUE(unseen->receiveFood(1020));
    EXPECT_TRUE(unseen->receiveFood(1030));
    stepSeconds(1.0f);
    EXPECT_EQ(m_payments.size(), 2u);
}

TEST_F(CustomerTest, PausingHoldsTheCustomersOwnActionsAndTickOnly) {
    Customer* customer = makeCustomer(kExample, {4002});
    customer->activeWithDestination(kSeat);
    // Halfway through the 1.0 s walk, so a pause that failed would show as a changed position.
    stepSeconds(0.5f);
    customer->pauseCustomer();
    const Vec2 held = customer->getPosition();
    const float played = customer->getSkeleton()->getCurrent(0)->getTrackTime();
    stepSeconds(1.0f);
    EXPECT_EQ(customer->getPosition(), held);
    // The skeleton's track goes on during the pause; only the customer's movement and patience
    // tick stand still.
    EXPECT_GT(customer->getSkeleton()->getCurrent(0)->getTrackTime(), played);
    customer->resumeCustomer();
    EXPECT_GE(stepUntil([customer] { return customer->isWaiting(); }), 0.0f);

    customer->pauseCustomer();
    const float elapsed = customer->getElapsed();
    stepSeconds(1.0f);
    EXPECT_EQ(customer->getElapsed(), elapsed);
    customer->resumeCustomer();
    patienceTicks(customer, 1);
}

TEST_F(CustomerTest, TheDropTargetAndTheUnusedOperations) {
    Customer* customer = makeCustomer(kExample, {4002});
    arriveAndWait(customer);
    const Rect target = customer->getcustomerWorldRect();
    // The rectangle starts 60 points left of the seat's x of 391 and at its height, so its left
    // edge is at 331.
    EXPECT_EQ(target.origin, Vec2(391.0f - 60.0f, 435.0f));
    EXPECT_EQ(target.size, Size(238.0f, 270.0f));
    EXPECT_EQ(customer->getRoleId(), kExample);

    // Sets a blend of 1 between different animations, whichever comes first; an animation paired
    // with itself stays at 0.
    customer->MixCustomerAnimation();
    EXPECT_FLOAT_EQ(customer->getSkeleton()->getMix("idle", "wait"), 1.0f);
    EXPECT_FLOAT_EQ(customer->getSkeleton()->getMix("walk", "angry"), 1.0f);
    EXPECT_FLOAT_EQ(customer->getSkeleton()->getMix("idle", "idle"), 0.0f);
    EXPECT_FALSE(customer->guideRefuseGetFood());
}

}  // namespace
