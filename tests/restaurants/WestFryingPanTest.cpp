/*
 * Steps time over a steak pan and compares three views of it: the records in getMeatData, the
 * nodes of the slots, and the sounds and events it gives out. Tests set the equipment level and
 * guide key before they place a pan, then add foods by id and step until a record changes. Two
 * kinds of index are used: an item index into the records moves down when an earlier steak leaves,
 * while a slot number stays with its nodes. Tests that loop over cases take one case's pan out
 * before they place the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/western/WestFryingPan.h"

using namespace engine;

namespace {

// The same number is the "sid" of the machine rows below and the folder in the picture paths,
// Gameshop/3.
constexpr int kWestern = 3;
constexpr int kSteakPan = 2020;
// At "time" 5: a raw steak (1100) waits 15 s, a cooked one (1101) 10 s, a quick one (1112 and the others
// of "wt" 6) 1 s.
const PanFoods kSteaks{1100, kSteakPan, 2021, 20.0f, 15.0f, 6.0f};

}  // namespace

// The western steak pan on the sample tree's layout: "time" 5 at both levels, two slots at level 0, four at
// level 1.
class WestFryingPanTest : public PanTest {
protected:
    // The waits follow from these numbers: "wt" less "time" gives 20 - 5 = 15 s for the raw steak,
    // 15 - 5 = 10 s for the cooked one and 6 - 5 = 1 s for the quick ones. Changing "time"
    // therefore shifts the limits and percentages in the tests below.
    StationTables tables() const override {
        return panTables(
            kWestern, {kSteaks},
            R"([{"sid": 3, "ID": 2020, "name": "Steak pan", "lv": [{"time": 5, "num": 2}, {"time": 5, "num": 4}]},
                             {"sid": 3, "ID": 2021, "name": "Oven", "lv": [{"time": 0, "num": 1}]}])",
            {"res/GameScene/Scene/WesternFood/WestFryingPan/WestFryingPan.csb.json"}, {kSteakPan, 2021});
    }

    WestFryingPan* makePan() { return place(WestFryingPan::create(kWestern, kChapter, kSteakPan)); }

    // These accessors take a slot, not an item index. After an earlier steak has left, item 1 can
    // still lie in slot 2.
    ImageView* picture(int slot) { return slotNode<ImageView>("Meat_Image%d", slot); }
    ImageView* lock(int slot) { return slotNode<ImageView>("Lock_Image%d", slot); }
    LoadingBar* bar(int slot) { return slotNode<LoadingBar>("Cooked_LoadingBar%d", slot); }
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }
    Node* effect(int slot) { return slotNode<Node>("MeatEffect%d", slot); }
    ParticleSystem* smoke(int slot) { return slotNode<ParticleSystem>("Smoke_Particle%d", slot); }

    // Reads by item index. In the tests below the status is 1 for a cooked steak and 2 for a burnt
    // one.
    static int status(WestFryingPan* pan, int item) {
        return recordInt(pan->getMeatData(), item, "Meatstatus");
    }
    static int food(WestFryingPan* pan, int item) { return recordInt(pan->getMeatData(), item, "meatid"); }
    // The id can be kept in a local and still be asked about after the record is gone or holds
    // another sound.
    static int sound(WestFryingPan* pan, int item) { return recordInt(pan->getMeatData(), item, "audioid"); }
};

TEST_F(WestFryingPanTest, ItsLevelOpensSlotsAndAPanNotOwnedShowsFourLocks) {
    struct Case {
        int level;
        int open;
    };
    // At level -1 the pan is still built, but no slot opens, so nothing can be added.
    for (const Case& c : {Case{-1, 0}, Case{0, 2}}) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(kSteakPan, c.level);
        WestFryingPan* pan = makePan();
        ASSERT_NE(pan, nullptr);
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(lock(slot)->isVisible(), slot >= c.open);
            EXPECT_EQ(bar(slot)->isVisible(), slot < c.open);
        }
        // Three steaks are one more than level 0 has slots for: the third is dropped and the
        // records stay at two.
        for (int i = 0; i < 3; ++i) pan->addSlicedMeat(kWestern, 1100);
        EXPECT_EQ(pan->getMeatData().size(), static_cast<size_t>(c.open));
        EXPECT_EQ(foodsOf(pan->getMeatData()), std::vector<int>(static_cast<size_t>(c.open), 1100));
        pan->removeFromParent();
    }
}

TEST_F(WestFryingPanTest, ASteakWaitsItsWtLessTheTimeTheTimeForMinusOneAndASecondInTheTutorial) {
    struct Case {
        int food;
        const char* guide;
        float wait;
    };
    // 1103 waits 5 s, the pan's whole "time". At both guide keys the same 1100 waits 1 s in place
    // of 15.
    const Case cases[] = {
        {1100, "", 15.0f}, {1103, "", 5.0f}, {1100, "Gt3_1_3", 1.0f}, {1100, "Gt3_1_10", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " " + c.guide);
        setGuide(c.guide);
        WestFryingPan* pan = makePan();
        pan->addSlicedMeat(kWestern, c.food);
        // Read before any step, so this is the wait as stored when the steak was added.
        EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "totalwaittime"), c.wait);
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/3/wf101.png");
        EXPECT_TRUE(isPlaying(sound(pan, 0)));
        EXPECT_EQ(soundOf(sound(pan, 0)), "voice/Steak_Heating");
        pan->removeFromParent();
    }
}

TEST_F(WestFryingPanTest, TheBarsAreSmoothAndShowTheStoredWaitABurntSteakNone) {
    WestFryingPan* pan = makePan();
    // The cast gives null if the renderer is not a Sprite, so the assertion has to come before the
    // texture is used.
    auto* sprite = dynamic_cast<Sprite*>(bar(0)->getVirtualRenderer());
    ASSERT_TRUE(sprite && sprite->getTexture());
    EXPECT_TRUE(sprite->getTexture()->isAntiAlias());

    pan->addSlicedMeat(kWestern, 1112);
    // 1112 turns into the cooked 1101 after 1 s, which spares the test the 15 s of 1100. The limit
    // of 1.2 s leaves room for the tick that makes the change.
    ASSERT_TRUE(stepUntil([&] { return food(pan, 0) == 1101; }, 1.2f));
    EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/3/wf100.png");
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    stepSeconds(2.5f);  // of the cooked steak's 10 s
    EXPECT_NEAR(bar(0)->getPercent(), 25.0f, 0.01f);
    // 2.5 of the 10 s are gone, so the remaining 7.5 s fit into the limit of 8 s.
    ASSERT_TRUE(stepUntil([&] { return status(pan, 0) == 2; }, 8.0f));
    // A bar still counting would have moved within this second; the burnt steak's stays at 0.
    stepSeconds(1.0f);
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/3/wf100.png");
}

// 1105 leaves no record when its id is posted. Once two 1100 fill both slots, another 1105 posts
// nothing, so the list still holds a single id.
TEST_F(WestFryingPanTest, ASteakWithoutWaitPostsItsOwnIdOnlyWithASlotFree) {
    WestFryingPan* pan = makePan();
    pan->addSlicedMeat(kWestern, 1105);
    EXPECT_EQ(m_jumps, std::vector<int>{1105});
    EXPECT_TRUE(pan->getMeatData().empty());
    pan->addSlicedMeat(kWestern, 1100);
    pan->addSlicedMeat(kWestern, 1100);
    pan->addSlicedMeat(kWestern, 1105);
    EXPECT_EQ(m_jumps, std::vector<int>{1105});
}

TEST_F(WestFryingPanTest, TheBackSlotsShowTheSteakAtNineTenths) {
    setEquipmentLevel(kSteakPan, 1);
    WestFryingPan* pan = makePan();
    for (int i = 0; i < 4; ++i) pan->addSlicedMeat(kWestern, 1112);  // "pics" 1.2 at level 0
    // Slots 2 and 3 take nine tenths of the food's scale: 1.2 * 0.9 = 1.08.
    const float scales[] = {1.2f, 1.2f, 1.08f, 1.08f};
    for (int slot = 0; slot < 4; ++slot) EXPECT_FLOAT_EQ(picture(slot)->getScale(), scales[slot]) << slot;
    ASSERT_TRUE(stepUntil([&] { return food(pan, 3) == 1101; }, 1.2f));
    // The new stage changes the picture but has to keep each slot's own scale.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(picture(slot)->getPictureName(), "AllRes/Picture/Gameshop/3/p1101_1.png");
        EXPECT_FLOAT_EQ(picture(slot)->getScale(), scales[slot]) << slot;
    }
}

// A cooked steak whose next stage has no wait is burnt in the same tick; its smoke shows from the next one,
// when the tick looks again. At its tutorial step the pan says so at once and stays quiet.
TEST_F(WestFryingPanTest, ACookedSteakBurnsInOneTickAndAtItsStepPostsAndStaysQuiet) {
    // At Gt3_1_5 the cooked stage lasts 1 s, otherwise 10 s; the limit of 10.2 s below covers
    // both.
    for (const bool guided : {false, true}) {
        SCOPED_TRACE(guided);
        m_guideKeys.clear();
        setGuide(guided ? "Gt3_1_5" : "");
        WestFryingPan* pan = makePan();
        pan->addSlicedMeat(kWestern, 1112);
        // Kept because the unguided burn puts another sound id into the record, and the first
        // sound must still be shown to have stopped.
        const int heating = sound(pan, 0);
        ASSERT_TRUE(stepUntil([&] { return status(pan, 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "totalwaittime"), guided ? 1.0f : 10.0f);
        // Counted only after the steak is cooked, so that the difference below belongs to the
        // burning alone.
        const int tips = timesPlayed("voice/Steak_Fail_Tips");
        ASSERT_TRUE(stepUntil([&] { return status(pan, 0) == 2; }, 10.2f));
        EXPECT_EQ(food(pan, 0), 1102);
        EXPECT_EQ(timesPlayed("voice/Steak_Fail_Tips"), tips + 1);
        EXPECT_FALSE(isPlaying(heating));
        EXPECT_EQ(smoke(0)->isVisible(), guided);
        if (guided) {
            EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt3_1_6"});
            // The record keeps the old id although that sound has stopped.
            EXPECT_EQ(sound(pan, 0), heating);  // no burning loop
        } else {
            EXPECT_TRUE(m_guideKeys.empty());
            EXPECT_EQ(soundOf(sound(pan, 0)), "voice/Steak_Heating_Fail");
            EXPECT_TRUE(isPlaying(sound(pan, 0)));
        }
        stepSeconds(0.1f);
        EXPECT_TRUE(smoke(0)->isVisible());
        EXPECT_FALSE(effect(0)->isVisible());
        pan->removeFromParent();
    }
}

TEST_F(WestFryingPanTest, TheTutorialHearsASteakTurnCookedAtItsSteps) {
    struct Case {
        const char* guide;
        const char* posted;
        float cookedWait;
    };
    // Being at a step matters twice: Gt3_1_3 posts a key and shortens the cooked wait to 1 s,
    // Gt3_1_10 posts a key but leaves the wait at 10 s, and Gt3_1_4 does neither.
    for (const Case& c : {Case{"Gt3_1_3", "Gt3_1_4", 1.0f}, Case{"Gt3_1_10", "Gt3_1_11", 10.0f},
                          Case{"Gt3_1_4", nullptr, 10.0f}}) {
        SCOPED_TRACE(c.guide);
        m_guideKeys.clear();
        setGuide(c.guide);
        WestFryingPan* pan = makePan();
        pan->addSlicedMeat(kWestern, 1112);
        ASSERT_TRUE(stepUntil([&] { return status(pan, 0) == 1; }, 1.2f));
        EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "totalwaittime"), c.cookedWait);
        // Comparing the whole list also catches a key posted twice.
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
        pan->removeFromParent();
    }
}

// The first of two steaks due in the same tick goes on to another station and ends the tick, its slot free
// at once; the second changes on the next tick.
TEST_F(WestFryingPanTest, OfTwoDueSteaksTheOneAfterAHandOnChangesATickLater) {
    WestFryingPan* pan = makePan();
    pan->addSlicedMeat(kWestern, 1106);
    pan->addSlicedMeat(kWestern, 1112);
    // The record of 1106 is erased when it is handed on, so its sound id has to be read now.
    const int handedOn = sound(pan, 0);
    ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 1.2f));
    EXPECT_EQ(m_jumps, std::vector<int>{1106});
    // stepUntil stops on the first frame with a jump, so this sees the state before the next tick:
    // 1112 is due but unchanged.
    EXPECT_EQ(foodsOf(pan->getMeatData()), std::vector<int>{1112});
    EXPECT_FALSE(picture(0)->isVisible());
    // A tag of -1 marks a slot without food.
    EXPECT_EQ(picture(0)->getTag(), -1);
    EXPECT_FALSE(isPlaying(handedOn));
    // Slot 0 is offered again while the remaining steak still lies in slot 1.
    EXPECT_EQ(pan->getfreefrypanindex(), 0);
    stepSeconds(0.1f);
    EXPECT_EQ(foodsOf(pan->getMeatData()), std::vector<int>{1101});
}

TEST_F(WestFryingPanTest, ADraggedSteakStandsStillThenFliesBackAndGoesOn) {
    WestFryingPan* pan = makePan();
    pan->addSlicedMeat(kWestern, 1100);
    // Read before the drag, which moves the slot's picture to the parking point.
    const Vec2 home = worldPositionOf(picture(0));
    stepSeconds(2.0f);
    const float left = recordFloat(pan->getMeatData(), 0, "waittime");
    pan->dragfromFrypan(0);
    EXPECT_EQ(picture(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(isPaused(sound(pan, 0)));
    EXPECT_FALSE(effect(0)->isVisible());
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "waittime"), left);

    // The dragged picture is a separate node on the drag panel; the slot's own picture stays
    // parked until this one lands. From 1500 units away the flight ends between 0.45 and 0.55 s,
    // which the two steps below bracket.
    ImageView* dragged = pickUpFood(kWestern, 1100, home + Vec2(1500.0f, 0.0f));
    pan->fallingToFrypan(dragged, 0);
    stepSeconds(0.45f);
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    EXPECT_TRUE(isPaused(sound(pan, 0)));
    stepSeconds(0.1f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_EQ(worldPositionOf(picture(0)), home);
    EXPECT_TRUE(isPlaying(sound(pan, 0)));
    EXPECT_TRUE(effect(0)->isVisible());
    // Counting goes on from the value held during the drag, not from a fresh wait.
    EXPECT_LT(recordFloat(pan->getMeatData(), 0, "waittime"), left);

    // Unlike a drag, which holds one steak, this stops the pan's own counting while the steak lies
    // in its slot.
    pan->pauseWestFryingPan();
    const float paused = recordFloat(pan->getMeatData(), 0, "waittime");
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "waittime"), paused);
    EXPECT_TRUE(isPaused(sound(pan, 0)));
    pan->resumeWestFryingPan();
    EXPECT_TRUE(isPlaying(sound(pan, 0)));
}

// The scene names the dragged steak by the index it had when the drag began; a steak before it handed on
// meanwhile moves it down, and the pan still reaches the steak in the player's hand.
TEST_F(WestFryingPanTest, TheDraggedSteakIsReachedAfterAnEarlierOneHandsOn) {
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "dropped nowhere");
        m_jumps.clear();
        // Three steaks need more than the two slots of level 0.
        setEquipmentLevel(kSteakPan, 1);
        WestFryingPan* pan = makePan();
        pan->addSlicedMeat(kWestern, 1106);  // 1 s, then handed on
        pan->addSlicedMeat(kWestern, 1100);
        pan->addSlicedMeat(kWestern, 1112);  // dragged
        const int dragged = sound(pan, 2);
        pan->dragfromFrypan(2);
        ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 1.2f));
        ASSERT_EQ(foodsOf(pan->getMeatData()), (std::vector<int>{1100, 1112}));
        if (used) {
            // Index 2 is now past the end of the two records, yet it must still mean 1112, which
            // has become item 1.
            pan->removeSlicedMeat(2);
            EXPECT_EQ(foodsOf(pan->getMeatData()), std::vector<int>{1100});
            // The slot did not move with the index: 1112 lay in slot 2 all along.
            EXPECT_FALSE(picture(2)->isVisible());
            EXPECT_FALSE(isPlaying(dragged));
        } else {
            pan->fallingToFrypan(pickUpFood(kWestern, 1112, Vec2(400.0f, 300.0f)), 2);
            stepSeconds(0.5f);
            EXPECT_TRUE(m_dragPanel->getChildren().empty());
            EXPECT_TRUE(isPlaying(dragged));
            // The dragged steak is looked up at its new index 1, and its 1 s wait runs only after
            // it has landed.
            EXPECT_TRUE(stepUntil([&] { return food(pan, 1) == 1101; }, 1.2f));  // counting again
        }
        pan->removeFromParent();
    }
}

// A stage whose picture list is empty keeps the picture the slot shows.
TEST_F(WestFryingPanTest, AStageWithoutPicturesKeepsTheSlotsPicture) {
    WestFryingPan* pan = makePan();
    pan->addSlicedMeat(kWestern, 1108);
    ASSERT_TRUE(stepUntil([&] { return food(pan, 0) == 1109; }, 1.2f));
    EXPECT_EQ(picture(0)->getPictureName(), "AllRes/Picture/Gameshop/3/p1108_1.png");
    // The tag follows the food even when the picture does not, so it is the tag that tells which
    // stage lies in the slot.
    EXPECT_EQ(picture(0)->getTag(), 1109);
}

// A stage without wait is a burnt one here, whatever came before it.
TEST_F(WestFryingPanTest, ARawSteakWhoseNextStageHasNoWaitIsBurntAtOnce) {
    WestFryingPan* pan = makePan();
    pan->addSlicedMeat(kWestern, 1113);
    ASSERT_TRUE(stepUntil([&] { return food(pan, 0) == 1114; }, 1.2f));
    // The status goes to 2 without the record ever resting at a cooked stage.
    EXPECT_EQ(status(pan, 0), 2);
    EXPECT_EQ(soundOf(sound(pan, 0)), "voice/Steak_Heating_Fail");
}
