#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "events/thanksgiving/ThsOven.h"
#include "level/machines/MachineParking.h"

using namespace engine;

namespace {

constexpr int kThanks = 13;
constexpr int kOven = ThsOven::kEquipment;
constexpr int kRaw = 1400;
constexpr int kRoast = 1401;

// Level 0 three slots, level 1 more than the layout holds, level 2 one.
const char* const kFacility = R"([
  {"sid": 13, "ID": 2073, "name": "Plates", "lv": [{"time": 0, "num": 4}]},
  {"sid": 13, "ID": 2074, "name": "Oven",
   "lv": [{"time": 2, "num": 3}, {"time": 2, "num": 5}, {"time": 2, "num": 1}]}
])";

std::string material(const char* name) {
    return std::string("AllRes/Picture/Material/13/") + name + ".png";
}

}  // namespace

// The oven on the sample tree's layout, with the pan foods from 1400 ("wt" 8 raw, 10 roast, 1 quick; the
// other station the plates), owned at level 0 unless a test says otherwise.
class ThsOvenTest : public PanTest {
protected:
    StationTables tables() const override {
        StationTables t = panTables(kThanks, {{kRaw, kOven, 2073, 8.0f, 10.0f, 1.0f}}, kFacility,
                                    {"res/GameScene/Scene/ThanksGiving/ThsOven/ThsOven.csb.json",
                                     "res/AllRes/Picture/Gameshop/8/Gameshop8.plist.json"},
                                    {2073, kOven});
        t.files.emplace_back("res/AllRes/voice/Roast_Turkey.ogg", "");
        return t;
    }

    ThsOven* makeOven(int level = 0) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kOven, level);
        return place(ThsOven::create(kThanks, kChapter, kOven));
    }

    ImageView* food(int slot) { return slotNode<ImageView>("Chicken_Image%d", slot); }
    ImageView* lamp(int slot) { return slotNode<ImageView>("Light_Image%d", slot); }
    ImageView* glow(int slot) { return slotNode<ImageView>("BakeLight_Image%d", slot); }
    bool isOpen(int slot) {
        return slotNode<ImageView>("CoverOpen_Image%d", slot)->isVisible() &&
               !slotNode<ImageView>("Cover_Image%d", slot)->isVisible();
    }
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }

    static int status(ThsOven* oven, int item) {
        return recordInt(oven->getMeatData(), item, "Materialstatus");
    }
    static int sound(ThsOven* oven, int item) { return recordInt(oven->getMeatData(), item, "audioid"); }
    static float total(ThsOven* oven, int item) {
        return recordFloat(oven->getMeatData(), item, "totalwaittime");
    }
    static float left(ThsOven* oven, int item) { return recordFloat(oven->getMeatData(), item, "waittime"); }
};

// Not owned there is no oven. "num" 3 fills slots 1, 2, 3 and refuses a fourth; freeing slot 1 makes it
// the next one filled. A "num" past the layout's three sets uses the three; "num" 1 only the first.
TEST_F(ThsOvenTest, ItsNumGivesItsSlotsAsFarAsTheLayoutHasThem) {
    setEquipmentLevel(kOven, -1);
    EXPECT_EQ(ThsOven::create(kThanks, kChapter, kOven), nullptr);
    struct Case {
        int level;
        size_t slots;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 3}, Case{2, 1}}) {
        SCOPED_TRACE(c.level);
        ThsOven* oven = makeOven(c.level);
        ASSERT_NE(oven, nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_TRUE(isOpen(slot));
            EXPECT_FALSE(glow(slot)->isVisible());
            EXPECT_EQ(lamp(slot)->getPictureName(), material("ths17"));
        }
        for (int i = 0; i < 4; ++i) oven->addMaterial(kThanks, kRaw);
        EXPECT_EQ(indexesOf(oven->getMeatData()).size(), c.slots);
    }
    ThsOven* oven = makeOven();
    for (int i = 0; i < 3; ++i) oven->addMaterial(kThanks, kRaw);
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{0, 1, 2}));
    oven->touchMaterial(0);
    oven->removeMaterial(0);
    EXPECT_TRUE(isOpen(0));
    EXPECT_EQ(lamp(0)->getPictureName(), material("ths18"));
    oven->addMaterial(kThanks, kRaw);
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{1, 2, 0}));
}

// Raw: door closed, glow blinking, lamp "ths17", the roasting loop, picture ths10. Roasted: door open, glow
// off at full opacity, lamp "ths18", loop stopped, particles, ths11. Burnt: lamp "ths17" again, the cake
// shop's burnt picture by the food's level.
TEST_F(ThsOvenTest, ATurkeyRoastsThenBurnsWithItsDoorGlowLampAndSound) {
    struct Case {
        int level;
        const char* burnt;
    };
    for (const Case& c : {Case{0, "cake33"}, Case{2, "cake35"}}) {
        SCOPED_TRACE(c.level);
        setFoodLevel(kRaw, c.level);
        const int burntTips = timesPlayed("voice/Steak_Fail_Tips");
        ThsOven* oven = makeOven();
        oven->addMaterial(kThanks, kRaw);
        const int loop = sound(oven, 0);
        EXPECT_EQ(soundOf(loop), "voice/Roast_Turkey");
        EXPECT_TRUE(isPlaying(loop));
        EXPECT_FALSE(isOpen(0));
        EXPECT_TRUE(glow(0)->isVisible());
        EXPECT_EQ(glow(0)->getNumberOfRunningActions(), 1);
        EXPECT_EQ(food(0)->getPictureName(), "AllRes/Picture/Gameshop/13/ths10.png");
        EXPECT_FLOAT_EQ(total(oven, 0), 6.0f);
        stepSeconds(0.5f);
        EXPECT_LT(glow(0)->getOpacity(), 255);

        ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 1; }, 6.2f));
        EXPECT_TRUE(isOpen(0));
        EXPECT_FALSE(glow(0)->isVisible());
        EXPECT_EQ(glow(0)->getNumberOfRunningActions(), 0);
        EXPECT_EQ(glow(0)->getOpacity(), 255);
        EXPECT_EQ(lamp(0)->getPictureName(), material("ths18"));
        EXPECT_FALSE(isPlaying(loop));
        EXPECT_TRUE(slotNode<ParticleSystem>("Particle_%d", 0)->isVisible());
        EXPECT_EQ(food(0)->getPictureName(), "AllRes/Picture/Gameshop/13/ths11.png");
        EXPECT_EQ(food(0)->getTag(), kRoast);

        ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 2; }, 8.2f));
        EXPECT_TRUE(isOpen(0));
        EXPECT_EQ(lamp(0)->getPictureName(), material("ths17"));
        EXPECT_EQ(food(0)->getPictureName(), std::string("AllRes/Picture/Gameshop/8/") + c.burnt + ".png");
        EXPECT_FALSE(slotNode<ParticleSystem>("Particle_%d", 0)->isVisible());
        EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), burntTips + 1);
    }
}

// At "Gt13_1_17" only the raw stage takes 1 s and the roast posts "Gt13_1_18"; burning posts nothing.
TEST_F(ThsOvenTest, TheTutorialShortensOnlyTheRawStage) {
    setGuide("Gt13_1_17");
    ThsOven* oven = makeOven();
    oven->addMaterial(kThanks, kRaw);
    EXPECT_FLOAT_EQ(total(oven, 0), 1.0f);
    ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 1; }, 1.2f));
    EXPECT_FLOAT_EQ(total(oven, 0), 8.0f);
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt13_1_18"});
    ASSERT_TRUE(stepUntil([&] { return status(oven, 0) == 2; }, 8.2f));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt13_1_18"});
}

// A dragged turkey hides and its wait stands still, doors and glow as they were; dropped nowhere it flies
// back and roasts on; a landing while the oven is paused keeps the loop paused. A turkey handed on frees
// its slot as a used one does.
TEST_F(ThsOvenTest, ADragFreezesATurkeyAndOneHandedOnFreesItsSlot) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        ThsOven* oven = makeOven();
        oven->addMaterial(kThanks, kRaw);
        stepSeconds(1.0f);
        const float standing = left(oven, 0);
        oven->touchMaterial(0);
        EXPECT_FALSE(food(0)->isVisible());
        EXPECT_FALSE(isOpen(0));
        EXPECT_TRUE(glow(0)->isVisible());
        EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
        EXPECT_TRUE(isPaused(sound(oven, 0)));
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(left(oven, 0), standing);
        if (paused) oven->pauseMachine();
        oven->fallingToMachine(pickUpFood(kThanks, kRaw, Vec2(400.0f, 300.0f)), 0);
        stepSeconds(0.5f);
        EXPECT_TRUE(food(0)->isVisible());
        EXPECT_EQ(isPaused(sound(oven, 0)), paused);
        EXPECT_EQ(isPlaying(sound(oven, 0)), !paused);
    }
    ThsOven* oven = makeOven();
    oven->addMaterial(kThanks, kRaw + 6);  // 1 s less 2: handed on at the first tick
    const int loop = sound(oven, 0);
    ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 0.2f));
    EXPECT_TRUE(oven->getMeatData().empty());
    EXPECT_EQ(food(0)->getTag(), -1);
    EXPECT_TRUE(isOpen(0));
    EXPECT_FALSE(glow(0)->isVisible());
    EXPECT_EQ(lamp(0)->getPictureName(), material("ths18"));
    EXPECT_FALSE(isPlaying(loop));
}
