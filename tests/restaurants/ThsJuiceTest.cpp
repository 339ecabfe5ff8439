#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "events/thanksgiving/ThsJuice.h"
#include "level/machines/MachineParking.h"

using namespace engine;

namespace {

constexpr int kThanks = 13;
constexpr int kJuice = ThsJuice::kJuice;
constexpr int kDrink = 1206;

std::string lamp(const char* name) {
    return std::string("AllRes/Picture/Material/13/") + name + ".png";
}

}  // namespace

// The dispenser on the sample tree's layout and cup skeleton ("play" 2 s), over tables of its own: juice
// 1205 of the fixture's "wt" (8 unless a suite says otherwise) going on to 1206; "lv" {"time" 3, "num" 2},
// {"time" 8, "num" 3}. Owned at level 0 unless a test says otherwise.
class ThsJuiceTest : public StationTest {
protected:
    virtual int juiceWait() const { return 8; }

    StationTables tables() const override {
        StationTables tables;
        tables.shop = kThanks;
        tables.food = R"([
  {"sid": 13, "ID": 1205, "name": "Juice", "did": 2070, "ct": 0, "wt": )" +
                      std::to_string(juiceWait()) + R"(, "upid": 1206},
  {"sid": 13, "ID": 1206, "did": 2070, "ct": 2, "img": [{"pic": "juice.png"}]}
])";
        tables.facility = R"([{"sid": 13, "ID": 2070, "name": "Juice dispenser",
            "lv": [{"time": 3, "num": 2}, {"time": 8, "num": 3}]}])";
        tables.compose = "[]";
        tables.sampleFiles = {"res/GameScene/Scene/ThanksGiving/ThsJuice/ThsJuice.csb.json",
                              "res/AllRes/Spine/ThsJuicer/gnyinliao.json",
                              "res/AllRes/Picture/Material/13/Material13.plist.json",
                              "res/AllRes/voice/Infused_red_wine.ogg", "res/AllRes/voice/Add_Cola_Over.ogg"};
        tables.files.emplace_back("audio-lengths.json", R"({"default": 1.0})");
        tables.equipment = {ThsJuice::kEquipment};
        tables.foods = {kJuice};
        return tables;
    }

    ThsJuice* build(int level = 0) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(ThsJuice::kEquipment, level);
        ThsJuice* juice = ThsJuice::create(kThanks, kChapter, ThsJuice::kEquipment);
        return juice ? place(juice) : nullptr;
    }
    // Built, and every cup started as play begins.
    ThsJuice* buildStarted(int level = 0) {
        ThsJuice* juice = build(level);
        if (!juice) return nullptr;
        for (size_t cup = 0; cup < juice->getOperateAnivec()->size(); ++cup)
            juice->activeMachine(static_cast<int>(cup));
        return juice;
    }
    SkeletonAnimation* cup(ThsJuice* juice, int index) {
        return juice->getOperateAnivec()->at(static_cast<size_t>(index));
    }
    static float field(ThsJuice* juice, int index, const char* key) {
        return juice->getSlotData().at(static_cast<size_t>(index)).asMap().at(key).asFloat();
    }
};

// The juice with "wt" -1.
class ThsJuiceOfTimeTest : public ThsJuiceTest {
protected:
    int juiceWait() const override { return -1; }
};

// "wt" 8 less "time" 3 pours in 5 s; "wt" 8 at "time" 8 leaves no wait, so "play" runs its own 2 s. While
// pouring a cup carries the juice and the lamp "ths15"; full, the drink, "daiji" and "ths16".
TEST_F(ThsJuiceTest, APourLastsTheWaitLessTheTimeAndTheLampTellsPouringFromFull) {
    EXPECT_EQ(build(-1), nullptr);
    struct Case {
        int level;
        size_t cups;
        float seconds;
    };
    for (const Case& c : {Case{0, 2, 5.0f}, Case{1, 3, 2.0f}}) {
        SCOPED_TRACE(c.level);
        ThsJuice* juice = buildStarted(c.level);
        ASSERT_NE(juice, nullptr);
        ASSERT_EQ(juice->getOperateAnivec()->size(), c.cups);
        EXPECT_EQ(juice->getCollisionVec()->size(), c.cups);
        stepSeconds(c.seconds - 0.1f);
        for (size_t index = 0; index < c.cups; ++index) {
            SkeletonAnimation* poured = cup(juice, static_cast<int>(index));
            EXPECT_TRUE(poured->isVisible());
            EXPECT_EQ(poured->getTag(), kJuice);
        }
        EXPECT_EQ(juice->getDotImage()->getPictureName(), lamp("ths15"));
        stepSeconds(0.2f);
        EXPECT_EQ(cup(juice, 0)->getTag(), kDrink);
        EXPECT_EQ(animationOn(cup(juice, 0)), "daiji");
        EXPECT_EQ(juice->getDotImage()->getPictureName(), lamp("ths16"));
        EXPECT_EQ(timesPlayed("voice/Add_Cola_Over") > 0, true);
    }
}

TEST_F(ThsJuiceOfTimeTest, AWaitOfMinusOnePoursInTheLevelsTime) {
    ThsJuice* juice = buildStarted();
    EXPECT_FLOAT_EQ(field(juice, 0, "totalwaittime"), 3.0f);
    stepSeconds(2.9f);
    EXPECT_EQ(cup(juice, 0)->getTag(), kJuice);
    stepSeconds(0.2f);
    EXPECT_EQ(cup(juice, 0)->getTag(), kDrink);
}

// A served cup pours again at once, the other stays full; a cup dropped nowhere flies back still full.
TEST_F(ThsJuiceTest, AServedCupPoursAgainAndTheOthersStayFull) {
    ThsJuice* juice = buildStarted();
    stepSeconds(5.2f);
    juice->touchMaterial(0);
    EXPECT_FALSE(cup(juice, 0)->isVisible());
    EXPECT_EQ(juice->getCollisionVec()->at(0)->getPosition(), MachineParking::parkingPoint());
    juice->removeMaterial(0);
    EXPECT_NE(juice->getCollisionVec()->at(0)->getPosition(), MachineParking::parkingPoint());
    stepSeconds(0.1f);
    EXPECT_TRUE(cup(juice, 0)->isVisible());
    EXPECT_EQ(cup(juice, 0)->getTag(), kJuice);
    EXPECT_EQ(cup(juice, 1)->getTag(), kDrink);
    EXPECT_EQ(animationOn(cup(juice, 1)), "daiji");

    juice->touchMaterial(1);
    juice->fallingToMachine(pickUp("AllRes/Picture/Material/13/ths15.png", Vec2(400.0f, 300.0f)), 1);
    stepSeconds(1.0f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_TRUE(cup(juice, 1)->isVisible());
    EXPECT_EQ(cup(juice, 1)->getTag(), kDrink);
    EXPECT_NE(juice->getCollisionVec()->at(1)->getPosition(), MachineParking::parkingPoint());
}

// Pausing during a pour holds the cup and its loop; resuming goes on where it stood.
TEST_F(ThsJuiceTest, APauseHoldsThePourAndItsLoop) {
    ThsJuice* juice = buildStarted();
    stepSeconds(2.0f);
    const int loop = static_cast<int>(field(juice, 0, "audioid"));
    EXPECT_EQ(soundOf(loop), "voice/Infused_red_wine");
    juice->pauseMachine();
    EXPECT_TRUE(isPaused(loop));
    stepSeconds(5.0f);
    EXPECT_EQ(cup(juice, 0)->getTag(), kJuice);
    juice->resumeMachine();
    EXPECT_TRUE(isPlaying(loop));
    stepSeconds(2.9f);
    EXPECT_EQ(cup(juice, 0)->getTag(), kJuice);
    stepSeconds(0.2f);
    EXPECT_EQ(cup(juice, 0)->getTag(), kDrink);
    EXPECT_FALSE(isPlaying(loop));
}

// At "Gt1_1_1" a starting pour goes at the whole seconds of "play" as its pace (2: 1 s); the next one,
// outside the step, at its natural pace again.
TEST_F(ThsJuiceTest, TheTutorialSpeedsUpAStartingPour) {
    setGuide("Gt1_1_1");
    ThsJuice* juice = buildStarted();
    EXPECT_FLOAT_EQ(cup(juice, 0)->getTimeScale(), 2.0f);
    stepSeconds(1.1f);
    EXPECT_EQ(cup(juice, 0)->getTag(), kDrink);
    setGuide("");
    juice->touchMaterial(0);
    juice->removeMaterial(0);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(cup(juice, 0)->getTimeScale(), 0.4f);
}
