#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "level/machines/CookingPan.h"

using namespace engine;

namespace {

// A pan of another restaurant in the family: the patty pan's layout and data, with a rule of its own.
class RulePan : public CookingPan {
public:
    static RulePan* create(PanRules rules) {
        auto* pan = new RulePan(std::move(rules));
        if (!pan->initPan(1, 1, 2004)) {
            delete pan;
            return nullptr;
        }
        pan->autorelease();
        return pan;
    }

private:
    explicit RulePan(PanRules rules) : CookingPan(std::move(rules)) {}
};

PanRules rulesWith(bool minusOneWait, bool statusFromOld, bool endTick) {
    PanRules rules;
    rules.layout = "Scene/HamburgerScene/FryingPan/FryingPan.csb";
    rules.firstStageBar = "AllRes/Picture/Gameshop/%d/dp73.png";
    rules.laterStageBar = "AllRes/Picture/Gameshop/%d/dp57.png";
    rules.minusOneWaitAtStageChange = minusOneWait;
    rules.statusFromOldStatus = statusFromOld;
    rules.endTickAfterHandOn = endTick;
    return rules;
}

int recordInt(CookingPan* pan, int item, const char* key) {
    return pan->getMeatData().at(item).asMap().at(key).asInt();
}

std::vector<int> foodsOfItems(CookingPan* pan) {
    std::vector<int> foods;
    for (const Variant& r : pan->getMeatData()) foods.push_back(r.asMap().at("meatid").asInt());
    return foods;
}

}  // namespace

using CookingPanTest = StationTest;

TEST_F(CookingPanTest, AWtOfMinusOneAtAStageChangeWaitsTheTimeOnlyWhereThePanSaysSo) {
    for (const bool rule : {false, true}) {
        SCOPED_TRACE(rule);
        CookingPan* pan = place(RulePan::create(rulesWith(rule, false, true)));
        pan->addSlicedMeat(kShop, 1022);  // 1 s, then 1023 with "wt" -1
        stepSeconds(1.05f);
        ASSERT_EQ(recordInt(pan, 0, "meatid"), 1023);
        const float wait = pan->getMeatData()[0].asMap().at("totalwaittime").asFloat();
        // Without the rule -1 - 2 s, over on the next tick.
        EXPECT_FLOAT_EQ(wait, rule ? 2.0f : -3.0f);
        stepSeconds(0.1f);
        EXPECT_EQ(recordInt(pan, 0, "meatid"), rule ? 1023 : 1012);
        pan->removeFromParent();
    }
}

TEST_F(CookingPanTest, AStageWithoutWaitBurnsUnlessThePanCountsStatusUpByOne) {
    for (const bool rule : {false, true}) {
        SCOPED_TRACE(rule);
        CookingPan* pan = place(RulePan::create(rulesWith(false, rule, true)));
        pan->addSlicedMeat(kShop, 1024);  // 1 s, then 1012, a stage of 0 s
        const int heating = recordInt(pan, 0, "audioid");
        stepSeconds(1.05f);
        ASSERT_EQ(recordInt(pan, 0, "meatid"), 1012);
        EXPECT_EQ(recordInt(pan, 0, "Meatstatus"), rule ? 1 : 2);
        // Cooked keeps the heating loop; burnt trades it for the burning one.
        EXPECT_EQ(recordInt(pan, 0, "audioid") == heating, rule);
        EXPECT_TRUE(isPlaying(recordInt(pan, 0, "audioid")));
        pan->removeFromParent();
    }
}

TEST_F(CookingPanTest, AfterAHandOnThePanEndsItsTickOrGoesOnWithTheNextPosition) {
    for (const bool endTick : {true, false}) {
        SCOPED_TRACE(endTick);
        m_jumps.clear();
        setEquipmentLevel(2004, 1);  // three slots, "time" 1
        CookingPan* pan = place(RulePan::create(rulesWith(false, false, endTick)));
        pan->addSlicedMeat(kShop, 1008);  // all three end in the same tick; the first is handed on
        pan->addSlicedMeat(kShop, 1013);
        pan->addSlicedMeat(kShop, 1013);
        stepSeconds(2.05f);
        EXPECT_EQ(m_jumps, std::vector<int>{1008});
        // Going on, the position after the freed one is served; the record that moved into it waits.
        EXPECT_EQ(foodsOfItems(pan),
                  endTick ? (std::vector<int>{1013, 1013}) : (std::vector<int>{1013, 1010}));
        stepSeconds(0.1f);
        EXPECT_EQ(foodsOfItems(pan), (std::vector<int>{1010, 1010}));
        pan->removeFromParent();
    }
}
