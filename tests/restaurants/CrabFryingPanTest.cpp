/*
 * Checks how the crab pots of the seafood station open, fill, cook, burn, lift and hand on their
 * crabs. Each test sets equipment, food or guide levels where it needs them, places a fresh
 * machine, feeds it food ids and steps the clock until a stage has ended. Results are read from
 * two sides: the machine's list of records (food, status, times, sound) and the widgets of the
 * fixed pots. The two are numbered differently, since a record moves up when an earlier one leaves
 * while a pot keeps its number, so a test has to pick the right index for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeafoodPanFixture.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/seafood/CrabFryingPan.h"

using namespace engine;

namespace {

// Equipment id of the pots themselves; the fire under them has its own id, 2042, and its own
// level, and the tests set the two separately.
constexpr int kCrabPots = 2039;

// Name of the animation on track 0. An idle skeleton gives an empty string, so a comparison with a
// row name fails as an ordinary expectation and no null entry is read.
std::string rowOf(const SkeletonAnimation* skeleton) {
    const TrackEntry* entry = skeleton->getCurrent(0);
    return entry ? entry->getAnimationName() : "";
}

}  // namespace

// Helpers taking a slot look up the widgets of a fixed pot by the number in their names; helpers
// taking an item read the record at that place in getMeatData(). Slot and item agree only while
// the pots have filled in order and no record has left.
class CrabFryingPanTest : public SeafoodPanTest {
protected:
    CrabFryingPan* makePots() { return place(CrabFryingPan::create(kSeafood, kChapter, kCrabPots)); }

    // The skeleton has to be the first child of its layout node; a child of another kind would
    // come back as null from the cast.
    SkeletonAnimation* pot(int slot) {
        return dynamic_cast<SkeletonAnimation*>(slotNode<Node>("Crab_Node%d", slot)->getChildren().at(0));
    }
    SkeletonAnimation* lid(int slot) {
        return dynamic_cast<SkeletonAnimation*>(slotNode<Node>("Cover_Node%d", slot)->getChildren().at(0));
    }
    ImageView* lock(int slot) { return slotNode<ImageView>("Lock_Image%d", slot); }
    ImageView* pan(int slot) { return slotNode<ImageView>("Pan_Image%d", slot); }
    LoadingBar* bar(int slot) { return slotNode<LoadingBar>("Cooked_LoadingBar%d", slot); }
    // The hit area is a widget apart from the skeleton, so it can be parked while the pot stays in
    // view.
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }
    ParticleSystem* steam(int slot) { return slotNode<ParticleSystem>("Particle_%d", slot); }
    ParticleSystem* smoke(int slot) { return slotNode<ParticleSystem>("Smoke_Particle%d", slot); }

    // The tests read 1 as cooked and 2 as burnt.
    static int status(CrabFryingPan* pots, int item) {
        return recordInt(pots->getMeatData(), item, "Materialstatus");
    }
    static int food(CrabFryingPan* pots, int item) {
        return recordInt(pots->getMeatData(), item, "materialid");
    }
    // The handle of the loop the record is playing. It changes when a stage starts another loop,
    // so a test that asks about the earlier one has to keep its handle beforehand.
    static int sound(CrabFryingPan* pots, int item) {
        return recordInt(pots->getMeatData(), item, "audioid");
    }
};

TEST_F(CrabFryingPanTest, PotsOpenOnlyWhenTheStationAndWhatHeatsItAreOwned) {
    struct Case {
        int station;
        int fire;
        int open;
    };
    // Station level 0 opens two pots and level 1 the third. A level of -1, for the station or for
    // the fire, leaves them all locked whatever the other level is.
    for (const Case& c : {Case{0, 0, 2}, Case{1, 0, 3}, Case{0, -1, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.station) + " " + std::to_string(c.fire));
        setEquipmentLevel(kCrabPots, c.station);
        setEquipmentLevel(2042, c.fire);
        CrabFryingPan* pots = makePots();
        ASSERT_NE(pots, nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(lock(slot)->isVisible(), slot >= c.open);
            EXPECT_EQ(pan(slot)->isVisible(), slot < c.open);
            EXPECT_EQ(bar(slot)->isVisible(), slot < c.open);
            EXPECT_FALSE(pot(slot)->isVisible());
            EXPECT_FALSE(lid(slot)->isVisible());
        }
        // Three crabs are offered whatever is open, so the record count also shows that a crab
        // without a free pot is dropped: with two pots open the third leaves no record.
        for (int i = 0; i < 3; ++i) pots->addMaterial(kSeafood, 1100);
        EXPECT_EQ(pots->getMeatData().size(), static_cast<size_t>(c.open));
        pots->removeFromParent();
    }
}

// The pan picture follows what heats the pots, the pot's skeleton the crab's own level; a level past
// either list shows its last entry and says so.
TEST_F(CrabFryingPanTest, ThePanPictureAndPotFollowTheirLevelsAndPastTheEndTheLast) {
    struct Case {
        int fire;
        const char* pan;
        int crab;
        const char* skeleton;
        const char* atlas;
        bool logged;
    };
    // Fire and crab levels vary independently, which shows that neither picture depends on the
    // other's level. Skeleton and atlas are named apart because they need not match: crab level 1
    // pairs guo_2 with the atlas guo_3. The last row goes past both lists and expects the log
    // line.
    const Case cases[] = {
        {0, "sf81", 0, "guo_1", "guo_1", false},
        {1, "sf82", 1, "guo_2", "guo_3", false},
        {0, "sf81", 2, "guo_3", "guo_3", false},
        {5, "sf83", 5, "guo_3", "guo_3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fire) + " " + std::to_string(c.crab));
        // The capture is restarted for each case so that the check below speaks of this case's
        // pots alone.
        Log::stopCapture();
        Log::startCapture();
        setEquipmentLevel(2042, c.fire);
        setFoodLevel(1091, c.crab);
        CrabFryingPan* pots = makePots();
        ASSERT_NE(pots, nullptr);
        EXPECT_EQ(pan(0)->getPictureName(), std::string("AllRes/Picture/Material/5/") + c.pan + ".png");
        const SkeletonData* data = pot(0)->getSkeletonData();
        EXPECT_NE(data->getSkeletonFile().find(std::string("CrabPan/") + c.skeleton + ".json"),
                  std::string::npos);
        EXPECT_NE(data->getAtlasFile().find(std::string("CrabPan/") + c.atlas + ".atlas"), std::string::npos);
        EXPECT_EQ(Log::capturedContains("the last serves"), c.logged);
        pots->removeFromParent();
    }
    // The fire's last level takes 3 s off: a crab of "wt" 12 boils 9 s.
    CrabFryingPan* pots = makePots();
    // The fire still has the level 5 set by the last case, so the entry that serves past the end
    // supplies the time as well as the picture.
    pots->addMaterial(kSeafood, 1100);
    EXPECT_FLOAT_EQ(recordFloat(pots->getMeatData(), 0, "totalwaittime"), 9.0f);
}

TEST_F(CrabFryingPanTest, PotsFillInOrderShrinkingAndAServedPotTakesTheNextCrabAsTheLastRecord) {
    setEquipmentLevel(kCrabPots, 1);
    CrabFryingPan* pots = makePots();
    // Each pot is drawn at 0.9 of the one before it: 1, 0.9, then 0.9 * 0.9 = 0.81. The lid has to
    // shrink with its pot.
    const float scales[] = {1.0f, 0.9f, 0.81f};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FLOAT_EQ(pot(slot)->getScale(), scales[slot]);
        EXPECT_FLOAT_EQ(lid(slot)->getScale(), scales[slot]);
        EXPECT_EQ(lid(slot)->getUserObject(), slot);
        EXPECT_EQ(rowOf(lid(slot)), "gaizi");
        EXPECT_TRUE(lid(slot)->getCurrent(0)->getLoop());
        pots->addMaterial(kSeafood, 1100);
    }
    EXPECT_EQ(indexesOf(pots->getMeatData()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(pot(0)->getTag(), 1100);
    EXPECT_EQ(rowOf(pot(0)), "xiesheng1");
    EXPECT_TRUE(lid(0)->isVisible());
    EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Material/5/sf86.png");
    const int boiling = sound(pots, 0);
    EXPECT_EQ(soundOf(boiling), "voice/boil_seafood");
    stepSeconds(1.0f);

    // Serving is two calls, the lift and then the removal. Afterwards the tag of -1 marks the pot
    // as empty, and its bar stays visible at 0 because the pot is still open.
    pots->dragfromFrypan(0);
    pots->removeMaterial(0);
    EXPECT_FALSE(pot(0)->isVisible());
    EXPECT_EQ(pot(0)->getTag(), -1);
    EXPECT_FALSE(lid(0)->isVisible());
    EXPECT_TRUE(bar(0)->isVisible());
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_FALSE(isPlaying(boiling));
    pots->addMaterial(kSeafood, 1103);
    // The new crab goes into pot 0, the free one, but its record is appended, so the slots now
    // read 1, 2, 0. The operate vectors keep the order of the records, which is why their last
    // entries belong to pot 0.
    EXPECT_EQ(indexesOf(pots->getMeatData()), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(pots->getOperateVec().back(), pot(0));
    EXPECT_EQ(pots->getOperColVec().back(), panel(0));
}

TEST_F(CrabFryingPanTest, ACrabWaitsItsWtLessTheFireTheFireForMinusOneAndASecondInTheTutorial) {
    struct Case {
        int food;
        const char* guide;
        float wait;
    };
    // 1100 has a "wt" of 12 and the fire takes 2 s off, leaving 10; 1103 has -1 and waits the
    // fire's 2 s themselves. Both guide keys replace the 10 s of 1100 with 1 s.
    const Case cases[] = {
        {1100, "", 10.0f}, {1103, "", 2.0f}, {1100, "Gt5_1_3", 1.0f}, {1100, "Gt5_1_10", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " " + c.guide);
        setGuide(c.guide);
        CrabFryingPan* pots = makePots();
        pots->addMaterial(kSeafood, c.food);
        EXPECT_FLOAT_EQ(recordFloat(pots->getMeatData(), 0, "totalwaittime"), c.wait);
        pots->removeFromParent();
    }
    // A stage change reads a "wt" of -1 as the fire's time too.
    setGuide("");
    CrabFryingPan* pots = makePots();
    pots->addMaterial(kSeafood, 1103);
    ASSERT_TRUE(stepUntil([&] { return food(pots, 0) == 1104; }, 2.2f));
    EXPECT_FLOAT_EQ(recordFloat(pots->getMeatData(), 0, "totalwaittime"), 2.0f);
}

TEST_F(CrabFryingPanTest, AFoodWithoutWaitNeedsAFreePotAndPostsItsOwnId) {
    CrabFryingPan* pots = makePots();
    pots->addMaterial(kSeafood, 1105);
    EXPECT_EQ(m_jumps, std::vector<int>{1105});
    EXPECT_TRUE(pots->getMeatData().empty());
    // Two crabs fill the pots that are open here. The second 1105 then posts nothing, although the
    // first one left no record and took up no pot.
    pots->addMaterial(kSeafood, 1100);
    pots->addMaterial(kSeafood, 1100);
    pots->addMaterial(kSeafood, 1105);
    EXPECT_EQ(m_jumps, std::vector<int>{1105});
}

// Cooked, the lid comes off, the steam rises and the boiling turns to the cooked loop; burnt, the smoke
// rises and the cooked loop goes on until the crab is taken. Each stage starts with an empty bar.
TEST_F(CrabFryingPanTest, ACrabIsCookedUnderItsLidAndBurnsKeepingTheCookedLoop) {
    // 1112 boils 1 s into 1101, which stays cooked for 10 s and then burns into 1102.
    CrabFryingPan* pots = makePots();
    pots->addMaterial(kSeafood, 1112);
    const int boiling = sound(pots, 0);
    const int tips = timesPlayed("voice/Steak_Tips");
    ASSERT_TRUE(stepUntil([&] { return status(pots, 0) == 1; }, 1.2f));
    EXPECT_EQ(food(pots, 0), 1101);
    EXPECT_EQ(pot(0)->getTag(), 1101);
    EXPECT_EQ(rowOf(pot(0)), "xieshu1");
    EXPECT_FALSE(lid(0)->isVisible());
    EXPECT_TRUE(steam(0)->isVisible());
    EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Material/5/sf85.png");
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_EQ(timesPlayed("voice/Steak_Tips"), tips + 1);
    EXPECT_FALSE(isPlaying(boiling));
    const int cooked = sound(pots, 0);
    EXPECT_EQ(soundOf(cooked), "voice/cooked_seafood");
    EXPECT_TRUE(isPlaying(cooked));
    // Half of the cooked stage's 10 s, hence 50 %; the remaining 5 s fit the 5.2 s limit of the
    // next wait.
    stepSeconds(5.0f);
    EXPECT_NEAR(bar(0)->getPercent(), 50.0f, 1.0f);

    ASSERT_TRUE(stepUntil([&] { return status(pots, 0) == 2; }, 5.2f));
    EXPECT_EQ(rowOf(pot(0)), "xiehu1");
    EXPECT_TRUE(smoke(0)->isVisible());
    EXPECT_FALSE(steam(0)->isVisible());
    EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Material/5/sf86.png");
    EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), 1);
    stepSeconds(3.0f);
    EXPECT_EQ(food(pots, 0), 1102);
    // The same handle as in the cooked stage: burning must not restart the loop, only add the
    // smoke and the fail sound.
    EXPECT_EQ(sound(pots, 0), cooked);
    EXPECT_TRUE(isPlaying(cooked));
    EXPECT_TRUE(smoke(0)->isVisible());
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
}

TEST_F(CrabFryingPanTest, ACrabWithoutANextStageKeepsItsStageWithAnEmptyBar) {
    CrabFryingPan* pots = makePots();
    pots->addMaterial(kSeafood, 1110);
    ASSERT_TRUE(stepUntil([&] { return food(pots, 0) == 1111; }, 1.2f));
    // Longer than the 10 s after which 1101 burns, so a crab that burnt by time alone would show
    // here.
    stepSeconds(12.0f);
    EXPECT_EQ(food(pots, 0), 1111);
    EXPECT_EQ(status(pots, 0), 1);
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
}

// A lifted crab stays in its pot, shown lifted out of the water: the pot is not free, only the hit panel is
// parked, the crab does not count down, its sound is paused and its steam off. Dropped nowhere it flies
// back over the pot's width and goes on.
TEST_F(CrabFryingPanTest, ALiftedCrabKeepsItsPotStandsStillAndComesBack) {
    CrabFryingPan* pots = makePots();
    pots->addMaterial(kSeafood, 1112);
    ASSERT_TRUE(stepUntil([&] { return status(pots, 0) == 1; }, 1.2f));
    stepSeconds(2.0f);
    // Position and remaining time are taken before the lift, as the reference for a pot that must
    // not move and a countdown that must stand still.
    const Vec2 home = worldPositionOf(pot(0));
    const float left = recordFloat(pots->getMeatData(), 0, "waittime");
    pots->dragfromFrypan(0);
    // Pot 1 is the first free one: the lifted crab still occupies pot 0, so no other crab can be
    // put there before it returns.
    EXPECT_EQ(pots->getfreefrypanindex(), 1);
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(worldPositionOf(pot(0)), home);
    EXPECT_EQ(rowOf(pot(0)), "xieshu2");
    EXPECT_TRUE(isPaused(sound(pots, 0)));
    EXPECT_FALSE(steam(0)->isVisible());
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(recordFloat(pots->getMeatData(), 0, "waittime"), left);

    ImageView* dragged = pickUpFood(kSeafood, 1101, home + Vec2(1500.0f, 0.0f));
    pots->fallingToFrypan(dragged, 0);
    // The flight ends between 0.45 s and 0.55 s. Until then the dragged picture is still a child
    // of the drag panel; once it lands the panel is empty and the pot takes up its animation,
    // steam, sound and countdown again.
    stepSeconds(0.45f);
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    stepSeconds(0.1f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_NE(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(rowOf(pot(0)), "xieshu1");
    EXPECT_TRUE(steam(0)->isVisible());
    EXPECT_TRUE(isPlaying(sound(pots, 0)));
    EXPECT_LT(recordFloat(pots->getMeatData(), 0, "waittime"), left);

    pots->pauseMachine();
    EXPECT_TRUE(isPaused(sound(pots, 0)));
    const float paused = recordFloat(pots->getMeatData(), 0, "waittime");
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(recordFloat(pots->getMeatData(), 0, "waittime"), paused);
    pots->resumeMachine();
    EXPECT_TRUE(isPlaying(sound(pots, 0)));
}

TEST_F(CrabFryingPanTest, TheTutorialShortensTheCrabsItWaitsOnAndHearsThemCookAndBurn) {
    struct Case {
        const char* guide;
        float cookedWait;
        const char* cooked;
    };
    // With Gt5_1_3 both the raw and the cooked stage last 1 s; with Gt5_1_10 only the raw one is
    // shortened and the cooked stage keeps its 10 s. Reaching cooked within 1.2 s proves the first
    // half, as 1100 would otherwise boil for 10 s.
    for (const Case& c : {Case{"Gt5_1_3", 1.0f, "Gt5_1_4"}, Case{"Gt5_1_10", 10.0f, "Gt5_1_11"}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        CrabFryingPan* pots = makePots();
        pots->addMaterial(kSeafood, 1100);
        ASSERT_TRUE(stepUntil([&] { return status(pots, 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(recordFloat(pots->getMeatData(), 0, "totalwaittime"), c.cookedWait);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.cooked});
        pots->removeFromParent();
    }
    m_guideKeys.clear();
    setGuide("Gt5_1_5");
    CrabFryingPan* pots = makePots();
    pots->addMaterial(kSeafood, 1112);
    // 1 s raw and 10 s cooked make 11 s, so this key shortens neither stage; it is answered when
    // the crab burns, and being cooked on the way reports nothing.
    ASSERT_TRUE(stepUntil([&] { return status(pots, 0) == 2; }, 11.5f));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt5_1_6"});
    EXPECT_TRUE(smoke(0)->isVisible());
}

// The pots go on after a crab leaves for another station; the scene still names the lifted crab by the
// index it had, and reaches it.
TEST_F(CrabFryingPanTest, TheLiftedCrabIsReachedAfterAnEarlierOneHandsOn) {
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "dropped nowhere");
        m_jumps.clear();
        setEquipmentLevel(kCrabPots, 1);
        CrabFryingPan* pots = makePots();
        pots->addMaterial(kSeafood, 1106);  // 1 s, then handed on
        pots->addMaterial(kSeafood, 1100);
        pots->addMaterial(kSeafood, 1112);  // lifted
        // Kept now, because the lifted crab's record moves from item 2 to item 1 once the first
        // crab has left.
        const int lifted = sound(pots, 2);
        pots->dragfromFrypan(2);
        ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 1.2f));
        EXPECT_EQ(m_jumps, std::vector<int>{1106});
        EXPECT_FALSE(pot(0)->isVisible());
        EXPECT_EQ(pot(0)->getTag(), -1);
        EXPECT_EQ(pots->getfreefrypanindex(), 0);
        ASSERT_EQ(foodsOf(pots->getMeatData()), (std::vector<int>{1100, 1112}));
        if (used) {
            // Index 2 is the one from the lift, although only items 0 and 1 remain. The call must
            // take out 1112 and leave 1100 in place.
            pots->removeMaterial(2);
            EXPECT_EQ(foodsOf(pots->getMeatData()), std::vector<int>{1100});
            EXPECT_FALSE(pot(2)->isVisible());
            EXPECT_FALSE(isPlaying(lifted));
        } else {
            pots->fallingToFrypan(pickUpFood(kSeafood, 1112, Vec2(400.0f, 300.0f)), 2);
            stepSeconds(0.5f);
            EXPECT_TRUE(m_dragPanel->getChildren().empty());
            EXPECT_EQ(rowOf(pot(2)), "xiesheng1");
            EXPECT_TRUE(isPlaying(lifted));
            // Read at item 1, the record's present place, while its pot is still slot 2. The crab
            // was lifted before any time had passed, so its whole 1 s is still to run after the
            // landing.
            EXPECT_TRUE(stepUntil([&] { return food(pots, 1) == 1101; }, 1.2f));
        }
        pots->removeFromParent();
    }
}

// The status goes up one stage at a time: a stage without wait after the raw one is cooked, and burns on the
// next tick.
TEST_F(CrabFryingPanTest, AStageWithoutWaitAfterTheRawOneIsCookedAndBurnsNext) {
    CrabFryingPan* pots = makePots();
    pots->addMaterial(kSeafood, 1113);
    ASSERT_TRUE(stepUntil([&] { return food(pots, 0) == 1114; }, 1.2f));
    // The missing wait does not make the stage burnt by itself: status goes from raw to 1, and the
    // cooked loop starts even though the stage is over at the next tick.
    EXPECT_EQ(status(pots, 0), 1);
    EXPECT_EQ(soundOf(sound(pots, 0)), "voice/cooked_seafood");
    stepSeconds(0.1f);
    EXPECT_EQ(food(pots, 0), 1102);
    EXPECT_EQ(status(pots, 0), 2);
}
