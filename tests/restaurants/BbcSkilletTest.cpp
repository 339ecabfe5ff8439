#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BbcPanFixture.h"

using namespace engine;

using BbcSkilletTest = BbcPanTest;

// Each slot's small pan holds the food and its soup: a drag lifts the whole small pan, a failed drop
// brings it back with both, and a food used leaves it standing empty.
TEST_F(BbcSkilletTest, ADragLiftsTheSmallPanAndAUsedFoodLeavesItEmpty) {
    PicturePan* skillet = make(kSkillet);
    skillet->addMaterial(kBbc, kSkillet.base);
    EXPECT_TRUE(soup(0)->isVisible());
    EXPECT_EQ(soup(0)->getPictureName(), gameshop(93));
    EXPECT_FALSE(soup(1)->isVisible());
    skillet->touchMaterial(0);
    EXPECT_FALSE(smallPan(0)->isVisible());
    EXPECT_FALSE(soup(0)->isVisible());
    flyBack(skillet, 0, kSkillet.base);
    EXPECT_TRUE(smallPan(0)->isVisible());
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_TRUE(soup(0)->isVisible());
    skillet->touchMaterial(0);
    skillet->removeMaterial(0);
    EXPECT_TRUE(smallPan(0)->isVisible());
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_EQ(food(0)->getTag(), -1);
    EXPECT_FALSE(soup(0)->isVisible());
}

// The food boils until it is cooked; then "voice/cooked_seafood" loops, on through burning (its soup
// burnt too), paused by a drag, resumed by a failed drop and stopped only by removal.
TEST_F(BbcSkilletTest, TheCookedLoopStartsWhenCookedAndGoesOnWhenBurnt) {
    PicturePan* skillet = make(kSkillet);
    skillet->addMaterial(kBbc, kSkillet.base + 12);  // 1 - 2 s raw
    const int boiling = sound(skillet, 0);
    EXPECT_EQ(soundOf(boiling), "voice/boil_seafood");
    ASSERT_TRUE(stepUntil([&] { return status(skillet, 0) == 1; }, 0.2f));
    EXPECT_FALSE(isPlaying(boiling));
    const int cooked = sound(skillet, 0);
    EXPECT_EQ(soundOf(cooked), "voice/cooked_seafood");
    EXPECT_TRUE(isPlaying(cooked));
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), 1);
    EXPECT_EQ(soup(0)->getPictureName(), gameshop(93));
    ASSERT_TRUE(stepUntil([&] { return status(skillet, 0) == 2; }, 8.2f));
    EXPECT_EQ(sound(skillet, 0), cooked);
    EXPECT_TRUE(isPlaying(cooked));
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 1);
    EXPECT_EQ(timesPlayed("voice/Steak_Heating_Fail"), 0);
    EXPECT_EQ(soup(0)->getPictureName(), gameshop(143));
    skillet->touchMaterial(0);
    EXPECT_TRUE(isPaused(cooked));
    flyBack(skillet, 0, kSkillet.base + 2);
    EXPECT_TRUE(isPlaying(cooked));
    skillet->touchMaterial(0);
    skillet->removeMaterial(0);
    EXPECT_FALSE(isPlaying(cooked));
}

// In the tutorial of chapter 20 a food placed at "Gt11_20_2" cooks in 1 s, posts "Gt11_20_3" and then
// keeps its normal cooked wait.
TEST_F(BbcSkilletTest, AtTheChapterTwentyStepAFoodCooksInOneSecond) {
    setGuide("Gt11_20_2");
    PicturePan* skillet = make(kSkillet);
    skillet->addMaterial(kBbc, kSkillet.base);
    EXPECT_FLOAT_EQ(total(skillet, 0), 1.0f);
    ASSERT_TRUE(stepUntil([&] { return status(skillet, 0) == 1; }, 1.2f));
    EXPECT_FLOAT_EQ(total(skillet, 0), 8.0f);
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt11_20_3"});
}
