#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ChristmasStationTest.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "events/christmas/ChmOven.h"
#include "level/machines/MachineParking.h"

using namespace engine;

namespace events_test {

namespace {

constexpr int kTurkey = 1293;  // roasting, of the origin 1292
constexpr int kRoastTurkey = 1294;
constexpr int kBurntTurkey = 1295;
constexpr int kHam = 1297;  // roasting, of the origin 1296
constexpr int kOther = 1300;

std::string material(const char* name) {
    return std::string("AllRes/Picture/Material/14/") + name + ".png";
}

}  // namespace

// The oven at level 0: "time" 5, two usable of its layout's four slots. The turkey roasts for 10 - 5 s
// unless a suite states its "wt", is done for 8 - 5 s and then burnt.
class ChmOvenTest : public ChristmasStationTest {
protected:
    ChmOven* build() { return place(ChmOven::create(kChristmas, 1, kOven)); }

    template <typename T>
    T* slotNode(const char* pattern, int slot) {
        std::string name = pattern;
        name.replace(name.find("%d"), 2, std::to_string(slot + 1));
        return find<T>(name);
    }
    ImageView* food(int slot) { return slotNode<ImageView>("Material_Image%d", slot); }
    ImageView* light(int slot) { return slotNode<ImageView>("BakeLight_Image%d", slot); }
    LoadingBar* bar(int slot) { return slotNode<LoadingBar>("LoadingBar_%d", slot); }
    ParticleSystem* sparkle(int slot) { return slotNode<ParticleSystem>("Particle_%d", slot); }
    ParticleSystem* smoke(int slot) { return slotNode<ParticleSystem>("Smoke_Particle%d", slot); }
    Panel* box(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }

    static const VariantMap& record(ChmOven* oven, int item) {
        return oven->getMeatData().at(static_cast<size_t>(item)).asMap();
    }
    static int status(ChmOven* oven, int item) { return record(oven, item).at("Materialstatus").asInt(); }
    static int sound(ChmOven* oven, int item) { return record(oven, item).at("audioid").asInt(); }
    static float left(ChmOven* oven, int item) { return record(oven, item).at("waittime").asFloat(); }
    static float total(ChmOven* oven, int item) { return record(oven, item).at("totalwaittime").asFloat(); }

    // 0.1 s ticks straight on the oven (no frame runs) until the record's status changes; their count, or
    // -1 past the limit.
    static int ticksToNextStage(ChmOven* oven, int item, int limit = 1000) {
        const int from = status(oven, item);
        for (int tick = 1; tick <= limit; ++tick) {
            oven->updateMaterialprocess(0.1f);
            if (status(oven, item) != from) return tick;
        }
        return -1;
    }
    // Frames until the status changes; false past the seconds.
    bool stepToNextStage(ChmOven* oven, int item, float seconds) {
        const int from = status(oven, item);
        for (int frame = 0; frame < framesFor(seconds); ++frame) {
            step();
            if (status(oven, item) != from) return true;
        }
        return false;
    }
};

TEST_F(ChmOvenTest, ItsLevelsNumGivesTheUsableSlotsAndAnUnownedOvenIsNotBuilt) {
    ChmOven* oven = build();
    ASSERT_NE(oven, nullptr);
    EXPECT_EQ(oven->getOperateMaterialVec(), nullptr);
    EXPECT_EQ(oven->getOperateAnivec(), nullptr);
    EXPECT_EQ(oven->getCollision(), nullptr);
    for (int slot = 0; slot < ChmOven::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(food(slot)->getTag(), -1);
        EXPECT_FALSE(food(slot)->isVisible());
        EXPECT_FALSE(light(slot)->isVisible());
        EXPECT_FALSE(sparkle(slot)->isVisible());
        EXPECT_FALSE(smoke(slot)->isVisible());
    }
    EXPECT_EQ(oven->getMachineFreeindex(), 0);
    for (int i = 0; i < 3; ++i) oven->addMaterial(kChristmas, kTurkey);
    // A full oven ignores the third turkey; the free index names the first untagged slot, usable or not.
    ASSERT_EQ(oven->getMeatData().size(), 2u);
    EXPECT_EQ(oven->getOperateMaterialImgVec()->size(), 2u);
    EXPECT_EQ(oven->getCollisionVec()->size(), 2u);
    EXPECT_EQ(oven->getCollisionVec()->at(1), box(1));
    EXPECT_EQ(food(2)->getTag(), -1);
    EXPECT_EQ(oven->getMachineFreeindex(), 2);
    oven->removeFromParent();

    setEquipmentLevel(kOven, 1);
    oven = build();
    for (int i = 0; i < 5; ++i) oven->addMaterial(kChristmas, kTurkey);
    EXPECT_EQ(oven->getMeatData().size(), 4u);

    setEquipmentLevel(kOven, -1);
    EXPECT_EQ(ChmOven::create(kChristmas, 1, kOven), nullptr);
}

// Foods of another shop or station are refused with their prompt, a food without a wait goes straight on.
TEST_F(ChmOvenTest, AnotherStationsFoodGetsItsPromptAndNoSlot) {
    ChmOven* oven = build();
    struct Case {
        int shop;
        int food;
        const char* prompt;
    };
    for (const Case& c :
         {Case{2, 1030, "shopid is error"}, Case{kChristmas, 1288, "Machineid is not matching"}}) {
        SCOPED_TRACE(c.food);
        const int before = linesWith(Log::captured(), c.prompt);
        oven->addMaterial(c.shop, c.food);
        EXPECT_EQ(linesWith(Log::captured(), c.prompt), before + 1);
        EXPECT_TRUE(oven->getMeatData().empty());
    }
    oven->addMaterial(kChristmas, 1292);  // the shelf's turkey has no "wt"
    EXPECT_TRUE(oven->getMeatData().empty());
    EXPECT_EQ(m_jumps, std::vector<int>{1292});
}

// A new turkey: its picture, the roasting bar, the blinking bake light and the looping roasting sound.
// Done: the burn countdown's bar, the light off, the sparkle, the tip and the loop stopped. Burnt: the
// roasting bar, the smoke, the failure tip, and the countdown stops.
TEST_F(ChmOvenTest, EachStageShowsItsBarLightEffectsAndSounds) {
    ChmOven* oven = build();
    oven->addMaterial(kChristmas, kTurkey);
    ASSERT_EQ(oven->getMeatData().size(), 1u);
    EXPECT_EQ(food(0)->getTag(), kTurkey);
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_EQ(bar(0)->getPictureName(), material("Chm20"));
    EXPECT_FLOAT_EQ(total(oven, 0), 5.0f);
    const int loop = sound(oven, 0);
    EXPECT_EQ(soundOf(loop), "voice/Roast_Turkey");
    EXPECT_TRUE(isPlaying(loop));
    EXPECT_TRUE(light(0)->isVisible());
    EXPECT_EQ(light(0)->getOpacity(), 255);
    stepSeconds(0.5f);
    EXPECT_NEAR(light(0)->getOpacity(), 50, 5);
    stepSeconds(0.5f);
    EXPECT_NEAR(light(0)->getOpacity(), 255, 5);
    EXPECT_NEAR(bar(0)->getPercent(), 20.0f, 2.1f);

    ASSERT_TRUE(stepToNextStage(oven, 0, 4.2f));
    EXPECT_EQ(status(oven, 0), 1);
    EXPECT_EQ(food(0)->getTag(), kRoastTurkey);
    EXPECT_EQ(bar(0)->getPictureName(), material("Chm21"));
    EXPECT_FLOAT_EQ(total(oven, 0), 3.0f);
    EXPECT_FALSE(light(0)->isVisible());
    EXPECT_EQ(light(0)->getOpacity(), 255);
    EXPECT_EQ(light(0)->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), 1);
    EXPECT_TRUE(sparkle(0)->isVisible());
    EXPECT_FALSE(smoke(0)->isVisible());

    ASSERT_TRUE(stepToNextStage(oven, 0, 3.2f));
    EXPECT_EQ(status(oven, 0), 2);
    EXPECT_EQ(food(0)->getTag(), kBurntTurkey);
    EXPECT_EQ(bar(0)->getPictureName(), material("Chm20"));
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 1);
    EXPECT_EQ(timesPlayed("voice/Roast_Turkey"), 1);
    EXPECT_FALSE(sparkle(0)->isVisible());
    EXPECT_TRUE(smoke(0)->isVisible());
    const float burnt = left(oven, 0);
    stepSeconds(2.0f);
    EXPECT_EQ(left(oven, 0), burnt);
    EXPECT_TRUE(m_jumps.empty());
}

struct Timing {
    const char* wait;   // the roasting stage's "wt"
    const char* guide;  // the tutorial's key
    int roastTicks;
    float burnSeconds;
    std::vector<std::string> posted;
};

void PrintTo(const Timing& c, std::ostream* out) {
    *out << "\"wt\" " << c.wait << " at \"" << c.guide << "\"";
}

class ChmOvenTimingTest : public ChmOvenTest, public testing::WithParamInterface<Timing> {
protected:
    std::string roastWait() const override { return GetParam().wait; }
};

// The roast takes "time" for a "wt" of -1, "wt" - "time" otherwise, 1 s at the tutorial's roasting steps;
// the burn countdown is 1 s only at the first and third of them. Counted down by 0.1 in single precision,
// 50 ticks leave a hair of 5 s, so it is done on the 51st; 25 s and 1 s end on the 250th and the 10th.
TEST_P(ChmOvenTimingTest, TheRoastAndTheBurnCountdownTakeTheirTime) {
    const Timing& c = GetParam();
    setGuide(c.guide);
    ChmOven* oven = build();
    oven->addMaterial(kChristmas, kTurkey);
    const int ticks = ticksToNextStage(oven, 0);
    EXPECT_EQ(ticks, c.roastTicks);
    EXPECT_FLOAT_EQ(total(oven, 0), c.burnSeconds);
    oven->updateMaterialprocess(c.burnSeconds + 0.01f);
    EXPECT_EQ(status(oven, 0), 2);
    EXPECT_EQ(m_guideKeys, c.posted);
}

INSTANTIATE_TEST_SUITE_P(Waits, ChmOvenTimingTest,
                         testing::Values(Timing{"-1", "", 51, 3.0f, {}}, Timing{"30", "", 250, 3.0f, {}},
                                         Timing{"10", "Gt14_1_3", 10, 1.0f, {"Gt14_1_4"}},
                                         Timing{"10", "Gt14_1_10", 10, 3.0f, {"Gt14_1_11"}},
                                         Timing{"10", "Gt14_1_17", 10, 1.0f, {"Gt14_1_18"}},
                                         Timing{"10", "Gt14_1_24", 10, 3.0f, {"Gt14_1_25"}},
                                         Timing{"10", "Gt14_1_5", 51, 3.0f, {"Gt14_1_6"}},
                                         Timing{"10", "Gt14_1_19", 51, 3.0f, {"Gt14_1_20"}},
                                         Timing{"10", "Gt14_1_4", 51, 3.0f, {}}));

// The picture goes by the food's origin and stage; a food of another origin keeps the layout's picture.
TEST_F(ChmOvenTest, ThePictureFollowsTheOriginAndTheStage) {
    struct Case {
        int food;
        std::vector<const char*> pictures;  // roasting, done, burnt
    };
    for (const Case& c : {Case{kTurkey, {"Chm8", "Chm7", "Chm6"}}, Case{kHam, {"Chm28", "Chm29", "Chm27"}}}) {
        SCOPED_TRACE(c.food);
        ChmOven* oven = build();
        oven->addMaterial(kChristmas, c.food);
        for (int stage = 0; stage < 3; ++stage) {
            SCOPED_TRACE(stage);
            EXPECT_EQ(status(oven, 0), stage);
            EXPECT_EQ(food(0)->getPictureName(), material(c.pictures[static_cast<size_t>(stage)]));
            if (stage < 2) ticksToNextStage(oven, 0);
        }
        oven->removeFromParent();
    }
    ChmOven* oven = build();
    const std::string before = food(0)->getPictureName();
    oven->addMaterial(kChristmas, kOther);
    EXPECT_EQ(food(0)->getTag(), kOther);
    EXPECT_EQ(food(0)->getPictureName(), before);
}

// A done turkey dragged: the picture hides, the hit box leaves, the sparkle stops and the countdown
// stands; dropped nowhere it flies back and goes on burning from where it was.
TEST_F(ChmOvenTest, ADoneFoodDroppedNowhereComesBackWithItsBurnCountdown) {
    ChmOven* oven = build();
    oven->addMaterial(kChristmas, kTurkey);
    ticksToNextStage(oven, 0);
    oven->updateMaterialprocess(1.0f);
    const float countdown = left(oven, 0);
    ASSERT_NEAR(countdown, 2.0f, 0.01f);
    const Vec2 home = box(0)->getPosition();

    ImageView* dragged = pickUp(food(0)->getPictureName(), worldCenterOf(food(0)));
    dragged->retain();
    oven->touchMaterial(0);
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_EQ(box(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_FALSE(sparkle(0)->isVisible());
    stepSeconds(1.0f);
    EXPECT_EQ(left(oven, 0), countdown);

    oven->fallingToMachine(dragged, 0);
    stepSeconds(1.0f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(food(0)->isVisible());
    EXPECT_EQ(food(0)->getPictureName(), material("Chm7"));
    EXPECT_EQ(box(0)->getPosition(), home);
    EXPECT_TRUE(sparkle(0)->isVisible());
    EXPECT_LT(left(oven, 0), countdown);
    EXPECT_GT(left(oven, 0), countdown - 1.1f);
}

// A roasting turkey dragged pauses its sound; the fly-back resumes it unless the level is paused.
TEST_F(ChmOvenTest, AFlyBackResumesTheRoastingSoundOnlyWhenNotPaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        ChmOven* oven = build();
        oven->addMaterial(kChristmas, kTurkey);
        const int loop = sound(oven, 0);
        ImageView* dragged = pickUp(food(0)->getPictureName(), worldCenterOf(food(0)));
        oven->touchMaterial(0);
        EXPECT_TRUE(isPaused(loop));
        if (paused) oven->pauseMachine();
        oven->fallingToMachine(dragged, 0);
        stepSeconds(1.0f);
        EXPECT_EQ(isPaused(loop), paused);
        EXPECT_TRUE(light(0)->isVisible());
        oven->removeFromParent();
    }
}

TEST_F(ChmOvenTest, APauseStopsEveryCountdownAndRoastingSoundAndResumeRestartsThem) {
    ChmOven* oven = build();
    oven->addMaterial(kChristmas, kTurkey);
    oven->addMaterial(kChristmas, kHam);
    stepSeconds(1.0f);
    oven->pauseMachine();
    const float first = left(oven, 0);
    const float second = left(oven, 1);
    stepSeconds(3.0f);
    EXPECT_EQ(left(oven, 0), first);
    EXPECT_EQ(left(oven, 1), second);
    for (int item = 0; item < 2; ++item) EXPECT_TRUE(isPaused(sound(oven, item)));
    oven->resumeMachine();
    for (int item = 0; item < 2; ++item) EXPECT_TRUE(isPlaying(sound(oven, item)));
    stepSeconds(1.0f);
    EXPECT_LT(left(oven, 0), first);
    EXPECT_LT(left(oven, 1), second);
}

// The second food used first: the records, the item pictures and hit boxes keep the order the foods went
// in, and a new food takes the freed slot at the end of that order.
TEST_F(ChmOvenTest, RecordsLeavingOutOfOrderKeepTheItemIndexesInRecordOrder) {
    setEquipmentLevel(kOven, 1);
    ChmOven* oven = build();
    for (int i = 0; i < 3; ++i) oven->addMaterial(kChristmas, kTurkey);
    oven->touchMaterial(1);
    oven->removeMaterial(1);
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{0, 2}));
    EXPECT_EQ(food(1)->getTag(), -1);
    EXPECT_FALSE(light(1)->isVisible());
    oven->addMaterial(kChristmas, kHam);
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{0, 2, 1}));
    oven->touchMaterial(0);
    oven->removeMaterial(0);
    EXPECT_EQ(indexesOf(oven->getMeatData()), (std::vector<int>{2, 1}));
    const std::vector<ImageView*>& pictures = *oven->getOperateMaterialImgVec();
    const std::vector<Node*>& boxes = *oven->getCollisionVec();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], food(2));
    EXPECT_EQ(pictures[1], food(1));
    EXPECT_EQ(boxes[0], box(2));
    EXPECT_EQ(boxes[1], box(1));
    EXPECT_EQ(pictures[1]->getTag(), kHam);
}

// A stage of another station hands the food on (the level sends it to that station): its slot is free at once
// and the tick goes on over the record that moved into its place.
TEST_F(ChmOvenTest, AHandOnFreesItsSlotAndTheTickCountsTheNextRecord) {
    ChmOven* oven = build();
    oven->addMaterial(kChristmas, kOther);
    oven->addMaterial(kChristmas, kTurkey);
    const int loop = sound(oven, 0);
    oven->updateMaterialprocess(3.0f);
    EXPECT_EQ(m_jumps, std::vector<int>{kOther});
    ASSERT_EQ(oven->getMeatData().size(), 1u);
    EXPECT_EQ(food(0)->getTag(), -1);
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_FALSE(light(0)->isVisible());
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_FLOAT_EQ(left(oven, 0), 2.0f);
    EXPECT_EQ(oven->getMachineFreeindex(), 0);
}

// While the second food is dragged the first is handed on: the use or the fly-back the scene sends under
// the old item index still reaches the dragged food.
TEST_F(ChmOvenTest, TheDraggedFoodIsFollowedWhenAnEarlierOneLeaves) {
    for (bool used : {true, false}) {
        SCOPED_TRACE(used);
        m_jumps.clear();
        ChmOven* oven = build();
        oven->addMaterial(kChristmas, kOther);
        oven->addMaterial(kChristmas, kTurkey);
        ImageView* dragged = pickUp(food(1)->getPictureName(), worldCenterOf(food(1)));
        oven->touchMaterial(1);
        oven->updateMaterialprocess(3.0f);
        ASSERT_EQ(m_jumps, std::vector<int>{kOther});
        ASSERT_EQ(oven->getMeatData().size(), 1u);
        EXPECT_FLOAT_EQ(left(oven, 0), 5.0f);
        if (used) {
            dragged->removeFromParent();
            oven->removeMaterial(1);
            EXPECT_TRUE(oven->getMeatData().empty());
            EXPECT_EQ(food(1)->getTag(), -1);
        } else {
            oven->fallingToMachine(dragged, 1);
            stepSeconds(1.0f);
            ASSERT_EQ(oven->getMeatData().size(), 1u);
            EXPECT_TRUE(food(1)->isVisible());
            EXPECT_LT(left(oven, 0), 5.0f);
        }
        oven->removeFromParent();
    }
}

}  // namespace events_test
