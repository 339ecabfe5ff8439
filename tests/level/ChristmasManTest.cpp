#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "events/christmas/ChristmasMan.h"
#include "support/LevelTest.h"

using namespace engine;

namespace {

class ChristmasManTest : public testing_support::LevelTest {};

}  // namespace

TEST_F(ChristmasManTest, TakesTheDishesOfHisOrderAndAsksForANewOneHalfASecondAfterTheLast) {
    ASSERT_NE(enterLevel(1, 2), nullptr);
    ChristmasMan* visitor = ChristmasMan::createWithId(1, 2, 19, {Variant(1000), Variant(1004)});
    ASSERT_NE(visitor, nullptr);
    scene()->addChild(visitor);
    int newOrders = 0;
    visitor->setUpDateFoodCallback([&newOrders](ChristmasMan*) { ++newOrders; });

    EXPECT_FALSE(visitor->receiveFood(1002));
    EXPECT_TRUE(visitor->receiveFood(1000));
    EXPECT_FALSE(visitor->receiveFood(1000));
    EXPECT_TRUE(visitor->receiveFood(1004));
    EXPECT_EQ(visitor->getServedCount(), 2);
    EXPECT_TRUE(visitor->getOrder().empty());

    stepSeconds(0.4f);
    EXPECT_EQ(newOrders, 0);
    visitor->pauseChristmasMan();
    stepSeconds(1.0f);
    EXPECT_EQ(newOrders, 0);
    visitor->resumeChristmasMan();
    stepSeconds(0.2f);
    EXPECT_EQ(newOrders, 1);

    visitor->updateRoleDemondFood({Variant(1005)});
    EXPECT_TRUE(visitor->receiveFood(1005));
    EXPECT_EQ(visitor->getServedCount(), 3);
}

TEST_F(ChristmasManTest, WalksToHisPlaceInOneSecondAndOffersADropAreaThere) {
    ASSERT_NE(enterLevel(1, 2), nullptr);
    ChristmasMan* visitor = ChristmasMan::createWithId(1, 2, 19, {});
    scene()->addChild(visitor);
    visitor->activeWithDestination(Vec2(600.0f, 300.0f));
    stepSeconds(0.5f);
    EXPECT_NE(visitor->getPosition(), Vec2(600.0f, 300.0f));
    stepSeconds(0.5f);
    EXPECT_EQ(visitor->getPosition(), Vec2(600.0f, 300.0f));
    const Rect drop = visitor->getRoleWorldRect();
    EXPECT_EQ(drop.origin, Vec2(600.0f, 300.0f));
    EXPECT_EQ(drop.size, Size(354.0f, 270.0f));
}
