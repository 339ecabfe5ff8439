#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "IndiaPanFixture.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/india/IndiaBakingPan.h"

using namespace engine;

namespace {

constexpr int kPan = IndiaBakingPan::kEquipment;
constexpr int kRaw = 1278;
constexpr int kBaked = 1279;
constexpr int kBurnt = 1280;

}  // namespace

class IndiaBakingPanTest : public IndiaPanTest {
protected:
    IndiaBakingPan* makePan() { return place(IndiaBakingPan::create(kIndia, kChapter, kPan)); }
    static const VariantList& records(IndiaBakingPan* pan) { return pan->getMeatData(); }
};

// Its level opens slots, the others locked without a bar; not owned, all three are locked. Only the raw
// bread is taken, into an open slot, whatever another food's station.
TEST_F(IndiaBakingPanTest, ItsLevelOpensSlotsAndOnlyTheRawBreadIsTaken) {
    struct Case {
        int level;
        int open;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 3}, Case{1, 2}}) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(kPan, c.level);
        IndiaBakingPan* pan = makePan();
        ASSERT_NE(pan, nullptr);
        ASSERT_NE(pan->getCollision(), nullptr);
        EXPECT_EQ(pan->getCollision()->getName(), "Collision_Panel");
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(lock(slot)->isVisible(), slot >= c.open);
            EXPECT_EQ(bar(slot)->isVisible(), slot < c.open);
            EXPECT_FALSE(food(slot)->isVisible());
            EXPECT_EQ(food(slot)->getTag(), -1);
            EXPECT_FALSE(heat(slot)->isVisible());
        }
        for (int other : {1281, 1270, kBaked}) EXPECT_FALSE(pan->addMaterial(kIndia, other)) << other;
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(pan->addMaterial(kIndia, kRaw), slot < c.open);
        EXPECT_EQ(records(pan).size(), static_cast<size_t>(c.open));
        EXPECT_TRUE(m_jumps.empty());
        pan->removeFromParent();
    }
}

// A raw bread without a wait passes straight on and leaves its slot free.
TEST_F(IndiaBakingPanTest, ARawBreadWithoutAWaitPassesStraightOn) {
    setWait(kRaw, std::nullopt);
    IndiaBakingPan* pan = makePan();
    EXPECT_TRUE(pan->addMaterial(kIndia, kRaw));
    EXPECT_EQ(m_jumps, std::vector<int>{kRaw});
    EXPECT_TRUE(records(pan).empty());
    EXPECT_EQ(food(0)->getTag(), -1);
}

// Raw, the bread is out of reach under heat; baked, it can be picked and the heat goes on with a tip; burnt,
// it smokes with an empty bar and the fail loop, no tip, until it is thrown away.
TEST_F(IndiaBakingPanTest, RawOutOfReachBakedPickableBurntSmokingUntilThrownAway) {
    IndiaBakingPan* pan = makePan();
    const Vec2 home = panel(0)->getPosition();
    ASSERT_TRUE(pan->addMaterial(kIndia, kRaw));
    const int heating = sound(records(pan), 0);
    EXPECT_EQ(soundOf(heating), "voice/Steak_Heating");
    EXPECT_FLOAT_EQ(total(records(pan), 0), 6.0f);
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(food(0)->getPictureName(), gameshop(35));
    EXPECT_EQ(food(0)->getTag(), kRaw);
    EXPECT_EQ(bar(0)->getPictureName(), barPicture(17));
    EXPECT_TRUE(heat(0)->isVisible());
    EXPECT_FALSE(smoke(0)->isVisible());
    stepSeconds(3.0f);
    EXPECT_NEAR(bar(0)->getPercent(), 50.0f, 3.0f);

    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 3.2f));
    EXPECT_EQ(panel(0)->getPosition(), home);
    EXPECT_EQ(food(0)->getPictureName(), gameshop(36));
    EXPECT_EQ(food(0)->getTag(), kBaked);
    EXPECT_EQ(bar(0)->getPictureName(), barPicture(16));
    EXPECT_FLOAT_EQ(total(records(pan), 0), 8.0f);
    EXPECT_TRUE(heat(0)->isVisible());
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), 1);
    EXPECT_EQ(sound(records(pan), 0), heating);
    EXPECT_TRUE(isPlaying(heating));
    EXPECT_TRUE(m_jumps.empty());

    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 2; }, 8.2f));
    stepSeconds(1.0f);
    EXPECT_EQ(panel(0)->getPosition(), home);
    EXPECT_EQ(food(0)->getPictureName(), gameshop(70));
    EXPECT_EQ(food(0)->getTag(), kBurnt);
    EXPECT_EQ(bar(0)->getPictureName(), barPicture(17));
    EXPECT_FLOAT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_TRUE(smoke(0)->isVisible());
    EXPECT_FALSE(heat(0)->isVisible());
    EXPECT_FALSE(isPlaying(heating));
    const int fail = sound(records(pan), 0);
    EXPECT_EQ(soundOf(fail), "voice/Steak_Heating_Fail");
    EXPECT_TRUE(isPlaying(fail));
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 0);

    pan->touchMaterial(0);
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_FALSE(smoke(0)->isVisible());
    EXPECT_TRUE(isPaused(fail));
    pan->removeMaterial(0);
    EXPECT_FALSE(isPlaying(fail));
    EXPECT_EQ(food(0)->getTag(), -1);
    EXPECT_EQ(panel(0)->getPosition(), home);
    EXPECT_TRUE(records(pan).empty());
}

// The baked stage waits "wt" less "time"; none, or -1, waits "time"; at or below "time" it ends on the next
// tick with an empty bar. At level 2 ("time" 10) the raw stage too is over at once.
TEST_F(IndiaBakingPanTest, ANextStageWaitsItsOwnLessTimeOrTimeWithoutOne) {
    struct Case {
        std::optional<float> wait;
        float total;
    };
    for (const Case& c : {Case{std::nullopt, 2.0f}, Case{-1.0f, 2.0f}, Case{5.0f, 3.0f}, Case{2.0f, 0.0f},
                          Case{1.5f, -0.5f}}) {
        SCOPED_TRACE(c.wait ? std::to_string(*c.wait) : "none");
        setWait(kBaked, c.wait);
        IndiaBakingPan* pan = makePan();
        pan->addMaterial(kIndia, kRaw);
        ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 6.2f));
        EXPECT_FLOAT_EQ(total(records(pan), 0), c.total);
        step(7);
        EXPECT_EQ(status(records(pan), 0), c.total > 0.0f ? 1 : 2);
        EXPECT_NEAR(bar(0)->getPercent(), c.total > 0.0f ? 10.0f / c.total : 0.0f, 0.5f);
        pan->removeFromParent();
    }
    setEquipmentLevel(kPan, 2);
    IndiaBakingPan* pan = makePan();
    pan->addMaterial(kIndia, kRaw);
    EXPECT_FLOAT_EQ(total(records(pan), 0), -2.0f);
    step(7);
    EXPECT_EQ(status(records(pan), 0), 1);
}

// A drag freezes the wait and a drop nowhere flies the bread back to bake on; one landing while the level
// is paused stays silent until it resumes, and the resume wakes a dragged bread's loop too.
TEST_F(IndiaBakingPanTest, ADragFreezesTheWaitAndAPausedLandingStaysSilentUntilResume) {
    setWait(kBaked, 20.0f);
    IndiaBakingPan* pan = makePan();
    pan->addMaterial(kIndia, kRaw);
    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 6.2f));
    const int heating = sound(records(pan), 0);
    pan->touchMaterial(0);
    const float standing = left(records(pan), 0);
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(left(records(pan), 0), standing);
    pan->fallingToMachine(picked(), 0);
    stepSeconds(0.5f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_TRUE(heat(0)->isVisible());
    EXPECT_NE(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(isPlaying(heating));
    EXPECT_LT(left(records(pan), 0), standing);

    pan->touchMaterial(0);
    pan->pauseMachine();
    pan->fallingToMachine(picked(), 0);
    stepSeconds(0.5f);
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_TRUE(isPaused(heating));
    pan->resumeMachine();
    EXPECT_TRUE(isPlaying(heating));

    pan->touchMaterial(0);
    pan->pauseMachine();
    pan->resumeMachine();
    EXPECT_TRUE(isPlaying(heating));
}

// The records stand in filling order: once the first-filled slot's bread is used, another slot's record is
// item 0, and the free slot takes the next bread.
TEST_F(IndiaBakingPanTest, AfterTheFirstFilledSlotIsUsedAnotherSlotsRecordIsItemZero) {
    setWait(kRaw, 2.5f);
    IndiaBakingPan* pan = makePan();
    for (int i = 0; i < 3; ++i) pan->addMaterial(kIndia, kRaw);
    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 2) == 1; }, 0.7f));
    pan->touchMaterial(0);
    pan->removeMaterial(0);
    EXPECT_EQ(indexesOf(records(pan)), (std::vector<int>{1, 2}));
    EXPECT_EQ(pan->getOperateMaterialImgVec()->front(), food(1));
    EXPECT_EQ(pan->getCollisionVec()->front(), panel(1));
    pan->addMaterial(kIndia, kRaw);
    EXPECT_EQ(indexesOf(records(pan)), (std::vector<int>{1, 2, 0}));
}

// At "Gt12_15_3" the bread bakes in 1 s, posting "Gt12_15_4", and burns 1 s later; at "Gt12_15_10" it bakes
// in 1 s, posting "Gt12_15_11", and burns in its own time; burning at "Gt12_15_5" posts "Gt12_15_6" and
// the fail loop starts all the same.
TEST_F(IndiaBakingPanTest, TheTutorialShortensItsStagesAndHearsThemBakeAndBurn) {
    struct Case {
        const char* guide;
        float burning;
        const char* baked;
    };
    for (const Case& c : {Case{"Gt12_15_3", 1.0f, "Gt12_15_4"}, Case{"Gt12_15_10", 8.0f, "Gt12_15_11"}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        IndiaBakingPan* pan = makePan();
        pan->addMaterial(kIndia, kRaw);
        EXPECT_FLOAT_EQ(total(records(pan), 0), 1.0f);
        ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(total(records(pan), 0), c.burning);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.baked});
        EXPECT_TRUE(heat(0)->isVisible());
        pan->removeFromParent();
    }
    m_guideKeys.clear();
    setGuide("Gt12_15_3");
    IndiaBakingPan* pan = makePan();
    pan->addMaterial(kIndia, kRaw);
    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 1; }, 1.2f));
    setGuide("Gt12_15_5");
    ASSERT_TRUE(stepUntil([&] { return status(records(pan), 0) == 2; }, 1.2f));
    EXPECT_EQ(m_guideKeys, (std::vector<std::string>{"Gt12_15_4", "Gt12_15_6"}));
    EXPECT_TRUE(smoke(0)->isVisible());
    EXPECT_EQ(soundOf(sound(records(pan), 0)), "voice/Steak_Heating_Fail");
    EXPECT_TRUE(isPlaying(sound(records(pan), 0)));
}
