#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "events/thanksgiving/ThsFrypan.h"
#include "level/machines/MachineParking.h"

using namespace engine;

namespace {

constexpr int kThanks = 13;
constexpr int kPan = ThsFrypan::kEquipment;
constexpr int kRaw = 1300;
constexpr int kCooked = 1301;

// Level 0 one slot, level 1 none, level 2 three by its "num".
const char* const kFacility = R"([
  {"sid": 13, "ID": 2073, "name": "Plates", "lv": [{"time": 0, "num": 4}]},
  {"sid": 13, "ID": 2072, "name": "Pan",
   "lv": [{"time": 2, "num": 1}, {"time": 2, "num": 0}, {"time": 2, "num": 3}]}
])";

std::string material(const char* name) {
    return std::string("AllRes/Picture/Material/13/") + name + ".png";
}

}  // namespace

// The pan on the sample tree's layout, with the pan foods from 1300 ("wt" 8 raw, 10 cooked, 1 quick; the
// other station the plates), owned at level 0 unless a test says otherwise.
class ThsFrypanTest : public PanTest {
protected:
    StationTables tables() const override {
        return panTables(kThanks, {{kRaw, kPan, 2073, 8.0f, 10.0f, 1.0f}}, kFacility,
                         {"res/GameScene/Scene/ThanksGiving/ThsFrypan/ThsFrypan.csb.json"}, {2073, kPan});
    }

    ThsFrypan* makePan(int level = 0) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kPan, level);
        return place(ThsFrypan::create(kThanks, kChapter, kPan));
    }

    ImageView* food() { return find<ImageView>("Material_Image1"); }
    LoadingBar* bar() { return find<LoadingBar>("Cooked_LoadingBar1"); }
    Node* effect() { return find<Node>("MeatEffect1"); }
    ParticleSystem* sparkle() { return find<ParticleSystem>("Particle_1"); }
    ParticleSystem* smoke() { return find<ParticleSystem>("Smoke_Particle1"); }
    Panel* panel() { return find<Panel>("Collision_Panel1"); }

    static int status(ThsFrypan* pan) { return recordInt(pan->getMeatData(), 0, "Materialstatus"); }
    static int sound(ThsFrypan* pan) { return recordInt(pan->getMeatData(), 0, "audioid"); }
    static float total(ThsFrypan* pan) { return recordFloat(pan->getMeatData(), 0, "totalwaittime"); }
    static float left(ThsFrypan* pan) { return recordFloat(pan->getMeatData(), 0, "waittime"); }
};

// Not owned there is no pan. It has one slot whatever its "num", none at "num" 0; a food without "wt"
// passes straight on only through a free slot.
TEST_F(ThsFrypanTest, OneSlotWhateverItsNumAndAFoodWithoutAWaitPassesOnlyThroughAFreeSlot) {
    setEquipmentLevel(kPan, -1);
    EXPECT_EQ(ThsFrypan::create(kThanks, kChapter, kPan), nullptr);
    EXPECT_EQ(find<Node>("Material_Image2"), nullptr);
    struct Case {
        int level;
        size_t taken;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.level);
        ThsFrypan* pan = makePan(c.level);
        ASSERT_NE(pan, nullptr);
        m_jumps.clear();
        pan->addMaterial(kThanks, kRaw + 5);
        EXPECT_EQ(m_jumps, c.taken ? std::vector<int>{kRaw + 5} : std::vector<int>{});
        EXPECT_TRUE(pan->getMeatData().empty());
        pan->addMaterial(kThanks, kRaw);
        pan->addMaterial(kThanks, kRaw);
        EXPECT_EQ(pan->getMeatData().size(), c.taken);
        m_jumps.clear();
        pan->addMaterial(kThanks, kRaw + 5);
        EXPECT_TRUE(m_jumps.empty());
    }
}

// Raw: the fry effect runs, bar "ths35", picture "ths12", the frying loop. Cooked: the effect stops, bar
// "ths36", picture "ths13", the sparkle, "voice/Steak_Tips", the loop goes on. Burnt: bar "ths35" at 0 for
// good, "ths14", the smoke, "voice/Steak_Fail_Tips" and the loop stopped.
TEST_F(ThsFrypanTest, AFoodFriesCooksAndBurnsWithItsBarsPicturesEffectsAndSounds) {
    ThsFrypan* pan = makePan();
    pan->addMaterial(kThanks, kRaw);
    const int loop = sound(pan);
    EXPECT_EQ(soundOf(loop), "voice/Steak_Heating");
    EXPECT_TRUE(isPlaying(loop));
    EXPECT_TRUE(effect()->isVisible());
    EXPECT_EQ(bar()->getPictureName(), material("ths35"));
    EXPECT_EQ(food()->getPictureName(), material("ths12"));
    EXPECT_EQ(food()->getTag(), kRaw);
    EXPECT_FLOAT_EQ(total(pan), 6.0f);
    stepSeconds(3.0f);
    EXPECT_NEAR(bar()->getPercent(), 50.0f, 3.0f);

    ASSERT_TRUE(stepUntil([&] { return status(pan) == 1; }, 3.2f));
    EXPECT_FALSE(effect()->isVisible());
    EXPECT_EQ(bar()->getPictureName(), material("ths36"));
    EXPECT_EQ(food()->getPictureName(), material("ths13"));
    EXPECT_EQ(food()->getTag(), kCooked);
    EXPECT_TRUE(sparkle()->isVisible());
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), 1);
    EXPECT_TRUE(isPlaying(loop));
    EXPECT_FLOAT_EQ(total(pan), 8.0f);

    ASSERT_TRUE(stepUntil([&] { return status(pan) == 2; }, 8.2f));
    EXPECT_EQ(bar()->getPictureName(), material("ths35"));
    EXPECT_EQ(food()->getPictureName(), material("ths14"));
    EXPECT_TRUE(smoke()->isVisible());
    EXPECT_FALSE(sparkle()->isVisible());
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 1);
    EXPECT_FALSE(isPlaying(loop));
    stepSeconds(2.0f);
    EXPECT_EQ(status(pan), 2);
    EXPECT_FLOAT_EQ(bar()->getPercent(), 0.0f);
}

// "Gt13_1_3" makes both stages 1 s and hears the food cooked; "Gt13_1_10" only the raw one; at "Gt13_1_5"
// burning posts "Gt13_1_6".
TEST_F(ThsFrypanTest, TheTutorialShortensItsStagesAndHearsThemCookAndBurn) {
    struct Case {
        const char* guide;
        float cookedWait;
        const char* cooked;
    };
    for (const Case& c : {Case{"Gt13_1_3", 1.0f, "Gt13_1_4"}, Case{"Gt13_1_10", 8.0f, "Gt13_1_11"}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        ThsFrypan* pan = makePan();
        pan->addMaterial(kThanks, kRaw);
        EXPECT_FLOAT_EQ(total(pan), 1.0f);
        ASSERT_TRUE(stepUntil([&] { return status(pan) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(total(pan), c.cookedWait);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.cooked});
    }
    m_guideKeys.clear();
    setGuide("Gt13_1_3");
    ThsFrypan* pan = makePan();
    pan->addMaterial(kThanks, kRaw);
    ASSERT_TRUE(stepUntil([&] { return status(pan) == 1; }, 1.2f));
    setGuide("Gt13_1_5");
    ASSERT_TRUE(stepUntil([&] { return status(pan) == 2; }, 1.2f));
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt13_1_4", "Gt13_1_6"}));
}

// A drag hides the food, parks its panel, stops the effect and pauses the loop, and the wait stands still;
// a fly-back goes on where it stood with the loop, but without the fry effect. Landing while the pan is
// paused leaves the loop paused.
TEST_F(ThsFrypanTest, ADragFreezesTheFoodAndAFlyBackFriesOnWithoutTheEffect) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        ThsFrypan* pan = makePan();
        pan->addMaterial(kThanks, kRaw);
        stepSeconds(1.0f);
        const float standing = left(pan);
        pan->touchMaterial(0);
        EXPECT_FALSE(food()->isVisible());
        EXPECT_FALSE(effect()->isVisible());
        EXPECT_EQ(panel()->getPosition(), MachineParking::parkingPoint());
        EXPECT_TRUE(isPaused(sound(pan)));
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(left(pan), standing);
        if (paused) pan->pauseMachine();
        pan->fallingToMachine(pickUpFood(kThanks, kRaw, Vec2(400.0f, 300.0f)), 0);
        stepSeconds(0.5f);
        EXPECT_TRUE(m_dragPanel->getChildren().empty());
        EXPECT_TRUE(food()->isVisible());
        EXPECT_FALSE(effect()->isVisible());
        EXPECT_NE(panel()->getPosition(), MachineParking::parkingPoint());
        EXPECT_EQ(isPaused(sound(pan)), paused);
        if (paused) continue;
        stepSeconds(0.3f);
        EXPECT_LT(left(pan), standing);
    }
}

// A food whose next stage belongs to another station leaves the one slot free (untagged, silent, bar
// empty), so the pan takes the next food; a used food frees it as well.
TEST_F(ThsFrypanTest, AFoodHandedOnOrUsedFreesTheOneSlot) {
    ThsFrypan* pan = makePan();
    pan->addMaterial(kThanks, kRaw + 6);  // 1 s less 2: handed on at the first tick
    const int loop = sound(pan);
    ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 0.2f));
    EXPECT_EQ(m_jumps, std::vector<int>{kRaw + 6});
    EXPECT_TRUE(pan->getMeatData().empty());
    EXPECT_EQ(food()->getTag(), -1);
    EXPECT_FALSE(food()->isVisible());
    EXPECT_FALSE(effect()->isVisible());
    EXPECT_FALSE(isPlaying(loop));
    pan->addMaterial(kThanks, kRaw);
    ASSERT_EQ(foodsOf(pan->getMeatData()), std::vector<int>{kRaw});
    pan->touchMaterial(0);
    pan->removeMaterial(0);
    EXPECT_TRUE(pan->getMeatData().empty());
    EXPECT_EQ(food()->getTag(), -1);
    pan->addMaterial(kThanks, kRaw);
    EXPECT_EQ(pan->getMeatData().size(), 1u);
}
