/*
 * Drives a frying pan of the hamburger shop and checks how a patty goes from raw to cooked to
 * burnt, or on to another station. A test sets machine level, food level or tutorial key first,
 * then makes the pan, adds foods and steps time. Results are read from the pan's records, its slot
 * widgets and the sounds those records name. Two numberings run side by side: a slot is a fixed
 * place in the pan, an item is a position in filling order, and a record's "index" gives its slot.
 * Foods handed on show up in m_jumps, posted tutorial keys in m_guideKeys.
 */
#include <gtest/gtest.h>

#include <string>

#include "StationFixture.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/hamburger/FryingPan.h"

using namespace engine;

namespace {

// Slots count from 0 in the tests and from 1 in the layout, so "Meat_Image" with slot 0 gives
// "Meat_Image1".
std::string slotName(const char* pattern, int slot) {
    return pattern + std::to_string(slot + 1);
}

}  // namespace

// Finds a pan's widgets by slot and its records by item. The widget lookups are given only a name,
// so a test that makes several pans takes each one out of the tree before it makes the next.
class FryingPanTest : public StationTest {
protected:
    FryingPan* makePan() { return place(FryingPan::create(kShop, kChapter, 2004)); }

    ImageView* picture(int slot) { return find<ImageView>(slotName("Meat_Image", slot)); }
    ImageView* lock(int slot) { return find<ImageView>(slotName("Lock_Image", slot)); }
    LoadingBar* bar(int slot) { return find<LoadingBar>(slotName("Cooked_LoadingBar", slot)); }
    Panel* panel(int slot) { return find<Panel>(slotName("Collision_Panel", slot)); }
    Node* effect(int slot) { return findNode(slotName("MeatEffect", slot)); }
    ParticleSystem* sizzle(int slot) { return find<ParticleSystem>("Particle_" + std::to_string(slot + 1)); }
    ParticleSystem* smoke(int slot) { return find<ParticleSystem>(slotName("Smoke_Particle", slot)); }

    // Takes an item, not a slot: once item 0 has left, the patty in slot 1 is item 0. The
    // reference points into the pan's own list, so it is fetched again for each reading instead of
    // being kept across steps.
    static const VariantMap& record(FryingPan* pan, int item) { return pan->getMeatData().at(item).asMap(); }
    static int recordInt(FryingPan* pan, int item, const char* key) {
        return record(pan, item).at(key).asInt();
    }
    static float recordFloat(FryingPan* pan, int item, const char* key) {
        return record(pan, item).at(key).asFloat();
    }
};

// Level 0 opens two of the four slots and level 1 three; level 5 is held at the last entry and
// gives three again. Level -1, a machine not owned, opens none, so all four locks show and all
// four bars hide.
TEST_F(FryingPanTest, TheLevelsNumOpensItsSlotsAndTheOthersShowTheirLock) {
    struct Case {
        int level;
        int open;
    };
    // A level past the end of "lv" takes the last entry instead of failing.
    const Case cases[] = {{0, 2}, {1, 3}, {5, 3}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(2004, c.level);
        FryingPan* pan = makePan();
        ASSERT_NE(pan, nullptr);
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(lock(slot)->isVisible(), slot >= c.open);
            EXPECT_EQ(bar(slot)->isVisible(), slot < c.open);
            EXPECT_FALSE(picture(slot)->isVisible());
        }
        pan->addSlicedMeat(kShop, 1002);
        pan->addSlicedMeat(kShop, 1002);
        pan->addSlicedMeat(kShop, 1002);
        pan->addSlicedMeat(kShop, 1002);
        EXPECT_EQ(pan->getMeatData().size(), static_cast<size_t>(c.open));
        EXPECT_EQ(pan->getfreefrypanindex(), -1);
        pan->removeFromParent();
    }
    // Not owned, the pan takes nothing and says nothing.
    EXPECT_FALSE(Log::capturedContains("Machineid"));
}

TEST_F(FryingPanTest, TheBarsDrawWithNearestNeighbourFiltering) {
    makePan();
    auto* sprite = dynamic_cast<Sprite*>(bar(0)->getVirtualRenderer());
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_FALSE(sprite->getTexture()->isAntiAlias());
}

// A stage waits the food's "wt" less the pan's "time", which is 2 at this level: 1002 has 8 and
// waits 8 - 2 = 6 s. A "wt" of -1 takes the pan's time itself, so 1006 waits 2 s.
TEST_F(FryingPanTest, AFoodWaitsItsWtLessThePansTimeOrTheTimeForWtMinusOne) {
    struct Case {
        int food;
        float wait;
    };
    const Case cases[] = {{1002, 6.0f}, {1006, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        FryingPan* pan = makePan();
        pan->addSlicedMeat(kShop, c.food);
        ASSERT_EQ(pan->getMeatData().size(), 1u);
        EXPECT_FLOAT_EQ(recordFloat(pan, 0, "totalwaittime"), c.wait);
        // "Meatstatus" is 0 for raw, 1 for cooked and 2 for burnt, while "meatid" changes to the
        // food of the new stage.
        EXPECT_EQ(recordInt(pan, 0, "Meatstatus"), 0);
        EXPECT_TRUE(picture(0)->isVisible());
        EXPECT_EQ(picture(0)->getTag(), c.food);
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/1/dp73.png");
        EXPECT_TRUE(isPlaying(recordInt(pan, 0, "audioid")));

        // Stops just short of the change. The bar moves in ticks of 0.1 s, so after 5.95 s it
        // still shows the tick at 5.9 s: 5.9 / 6, about 98.3 percent.
        stepSeconds(c.wait - 0.05f);
        EXPECT_EQ(recordInt(pan, 0, "meatid"), c.food);
        EXPECT_NEAR(bar(0)->getPercent(), 100.0f * (c.wait - 0.1f) / c.wait, 0.5f);
        stepSeconds(0.2f);
        EXPECT_EQ(recordInt(pan, 0, "meatid"), 1010);
        EXPECT_EQ(recordInt(pan, 0, "Meatstatus"), 1);
        EXPECT_EQ(picture(0)->getTag(), 1010);
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Gameshop/1/dp57.png");
        pan->removeSlicedMeat(0);
        pan->removeFromParent();
    }
}

// A wait of 0 s means two things. For the food just put in, it is a stage that ends on the next
// tick; for a stage that follows another, it marks the burnt end, which no longer counts down.
TEST_F(FryingPanTest, ALaterStageWithoutWaitIsBurntAndAFirstOneChangesOnTheNextTick) {
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1007);  // "wt" 2 at "time" 2: a first stage of 0 s
    const int heating = recordInt(pan, 0, "audioid");
    EXPECT_FLOAT_EQ(recordFloat(pan, 0, "totalwaittime"), 0.0f);
    stepSeconds(0.1f);
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1010);
    EXPECT_EQ(recordInt(pan, 0, "Meatstatus"), 1);
    EXPECT_TRUE(isPlaying(heating));  // the sizzle goes on when cooked

    stepSeconds(6.1f);  // the cooked stage waits 8 - 2 s; its next stage 1012 waits 2 - 2 = 0
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1012);
    EXPECT_EQ(recordInt(pan, 0, "Meatstatus"), 2);
    EXPECT_EQ(picture(0)->getPictureName(), "AllRes/Picture/Gameshop/1/burnt.png");
    EXPECT_FLOAT_EQ(picture(0)->getScale(), 0.9f);
    EXPECT_FALSE(isPlaying(heating));
    const int burning = recordInt(pan, 0, "audioid");
    EXPECT_NE(burning, heating);
    EXPECT_TRUE(isPlaying(burning));

    // A burnt patty stays, with an empty bar and smoke, until it is taken.
    stepSeconds(3.0f);
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1012);
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_TRUE(smoke(0)->isVisible());
    EXPECT_FALSE(effect(0)->isVisible());
    EXPECT_FALSE(sizzle(0)->isVisible());
}

// A food with no wait goes straight to the next station and leaves no record, but the pan still
// asks for a free slot first. With both slots filled the second 1009 is dropped, and m_jumps keeps
// its single entry.
TEST_F(FryingPanTest, AFoodWithoutWaitIsHandedOnOnlyThroughAFreeSlot) {
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1009);
    EXPECT_EQ(m_jumps, std::vector<int>{1009});
    EXPECT_TRUE(pan->getMeatData().empty());
    EXPECT_FALSE(picture(0)->isVisible());

    pan->addSlicedMeat(kShop, 1002);
    pan->addSlicedMeat(kShop, 1002);
    pan->addSlicedMeat(kShop, 1009);  // full: lost without a word
    pan->addSlicedMeat(kShop, 1002);
    EXPECT_EQ(m_jumps, std::vector<int>{1009});
    EXPECT_EQ(pan->getMeatData().size(), 2u);
}

TEST_F(FryingPanTest, RefusedFoodsLeaveThePanAsItWas) {
    struct Case {
        int shop;
        int food;
        const char* prompt;
    };
    const Case cases[] = {
        {2, 1002, "shopid is error"},
        {kShop, 1020, "Machineid is null"},
        {kShop, 1004, "Machineid is not matching"},
        {kShop, 9999, nullptr},
    };
    FryingPan* pan = makePan();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        // A fresh capture per case drops the messages of the one before, so a prompt cannot match
        // an earlier row and the last row can ask for an empty log.
        Log::stopCapture();
        Log::startCapture();
        pan->addSlicedMeat(c.shop, c.food);
        EXPECT_TRUE(pan->getMeatData().empty());
        EXPECT_FALSE(picture(0)->isVisible());
        if (c.prompt)
            EXPECT_TRUE(Log::capturedContains(c.prompt));
        else
            EXPECT_TRUE(Log::captured().empty());
    }
    EXPECT_TRUE(m_jumps.empty());
}

// The level set for 1002 picks the picture of its cooked stage too, although that stage is food
// 1010. Level 2 takes the third picture both times, raw3 at scale 1.1 and then cooked3.
TEST_F(FryingPanTest, TheSlotShowsThePictureOfTheIngredientsLevel) {
    struct Case {
        int level;
        const char* raw;     // after adding 1002
        const char* cooked;  // after its stage change
        float rawScale;
    };
    // Past the list the raw stage keeps the picture the slot had; a later stage takes the first entry.
    const Case cases[] = {
        {0, "raw1.png", "cooked1.png", 1.0f},
        {2, "raw3.png", "cooked3.png", 1.1f},
        {7, "dp81.png", "cooked1.png", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setFoodLevel(1002, c.level);
        FryingPan* pan = makePan();
        pan->addSlicedMeat(kShop, 1002);
        EXPECT_EQ(picture(0)->getPictureName(), std::string("AllRes/Picture/Gameshop/1/") + c.raw);
        EXPECT_FLOAT_EQ(picture(0)->getScale(), c.rawScale);
        stepSeconds(6.15f);
        EXPECT_EQ(picture(0)->getPictureName(), std::string("AllRes/Picture/Gameshop/1/") + c.cooked);
        pan->removeFromParent();
    }
}

TEST_F(FryingPanTest, AnEmptyPictureListKeepsTheSlotsPicture) {
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1016);
    EXPECT_EQ(picture(0)->getPictureName(), "AllRes/Picture/Gameshop/1/dp81.png");
    stepSeconds(1.15f);
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1017);
    EXPECT_EQ(picture(0)->getPictureName(), "AllRes/Picture/Gameshop/1/dp81.png");
    EXPECT_EQ(picture(0)->getTag(), 1017);
}

// At each of these keys the raw stage of 1002 waits 1 s instead of 6. Just the first row shortens
// the cooked stage as well; the others keep its 8 - 2 = 6 s.
TEST_F(FryingPanTest, TheTutorialShortensTheStagesItWaitsOnAndHearsTheirEnd) {
    struct Case {
        const char* key;
        float cookedWait;
        const char* posted;
    };
    const Case cases[] = {
        {"Gt1_1_4", 1.0f, "Gt1_1_5"},
        {"Gt1_1_11", 6.0f, "Gt1_1_12"},
        {"Gt1_6_2", 6.0f, "Gt1_6_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The posted keys pile up over the loop. Clearing them lets the comparison below ask for a
        // list of exactly one key, so a key posted twice would fail.
        m_guideKeys.clear();
        setGuide(c.key);
        FryingPan* pan = makePan();
        pan->addSlicedMeat(kShop, 1002);
        EXPECT_FLOAT_EQ(recordFloat(pan, 0, "totalwaittime"), 1.0f);
        stepSeconds(0.95f);
        EXPECT_TRUE(m_guideKeys.empty());
        stepSeconds(0.1f);
        EXPECT_EQ(recordInt(pan, 0, "meatid"), 1010);
        EXPECT_FLOAT_EQ(recordFloat(pan, 0, "totalwaittime"), c.cookedWait);
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posted});
        // The cooked effects show at once for the tutorial's next overlay.
        EXPECT_TRUE(sizzle(0)->isVisible());
        pan->removeFromParent();
    }
}

TEST_F(FryingPanTest, BurningAtItsTutorialStepPostsTheNextKeyAndStaysQuiet) {
    setGuide("Gt1_1_6");
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1007);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(recordFloat(pan, 0, "totalwaittime"), 1.0f);  // the cooked stage waits 1 s here
    const int heating = recordInt(pan, 0, "audioid");
    stepSeconds(1.05f);
    EXPECT_EQ(recordInt(pan, 0, "Meatstatus"), 2);
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt1_1_7"});
    EXPECT_TRUE(smoke(0)->isVisible());
    EXPECT_FALSE(isPlaying(heating));
    // A burning loop would have put its own id in the record, as it does outside this tutorial
    // step. The record still names the heating loop, which has stopped.
    EXPECT_EQ(recordInt(pan, 0, "audioid"), heating);  // no burning loop was started
}

// The fry timeline shows from the first tick on, and the sizzle joins it when the patty is cooked.
// Ticks repeat the same state ten times a second, so an effect has to start on a change of state
// and not on a tick.
TEST_F(FryingPanTest, TheEffectsFollowTheStageAndNeverRestartPerTick) {
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1002);
    stepSeconds(0.1f);
    EXPECT_TRUE(effect(0)->isVisible());
    EXPECT_EQ(effect(0)->getNumberOfRunningActions(), 1u);  // the fry timeline, looping
    EXPECT_FALSE(sizzle(0)->isVisible());
    EXPECT_FALSE(smoke(0)->isVisible());
    stepSeconds(2.0f);
    EXPECT_EQ(effect(0)->getNumberOfRunningActions(), 1u);

    stepSeconds(4.1f);  // cooked
    EXPECT_TRUE(sizzle(0)->isVisible());
    EXPECT_TRUE(sizzle(0)->isActive());
    // The count is taken once the sizzle runs, so a later reset, which would make the particles
    // begin again, shows as a difference.
    const int resets = sizzle(0)->getResetCount();
    stepSeconds(2.0f);
    EXPECT_EQ(sizzle(0)->getResetCount(), resets);
    EXPECT_EQ(effect(0)->getNumberOfRunningActions(), 1u);
}

// Level 1 opens three slots. With item 0 gone, slots 1 and 2 become items 0 and 1. The next food
// fills slot 0 but goes to the end of the list, which then reads 1, 2, 0.
TEST_F(FryingPanTest, ItemsFollowFillingOrderAndATakenItemFreesItsSlot) {
    setEquipmentLevel(2004, 1);
    FryingPan* pan = makePan();
    for (int i = 0; i < 3; ++i) pan->addSlicedMeat(kShop, 1002);
    const int sound = recordInt(pan, 0, "audioid");
    stepSeconds(1.0f);

    pan->dragfromFrypan(0);
    pan->removeSlicedMeat(0);
    EXPECT_EQ(indexesOf(pan->getMeatData()), (std::vector<int>{1, 2}));
    EXPECT_FALSE(picture(0)->isVisible());
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_TRUE(bar(0)->isVisible());
    EXPECT_FALSE(isPlaying(sound));
    // The picture and panel lists must keep step with the records, entry for entry, because an
    // item number found in one is used for the others.
    EXPECT_EQ(pan->getOperateImgVec(), (std::vector<ImageView*>{picture(1), picture(2)}));
    EXPECT_EQ(pan->getOperColVec(), (std::vector<Panel*>{panel(1), panel(2)}));

    pan->addSlicedMeat(kShop, 1006);
    EXPECT_EQ(indexesOf(pan->getMeatData()), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(pan->getOperateImgVec().back()->getTag(), 1006);
}

// Both foods are due on the same tick at 1 s. Handing on 1008 removes its record and ends that
// tick, so 1013, now item 0, changes only on the tick after.
TEST_F(FryingPanTest, AHandOnEndsTheTickAndFreesTheSlotAtOnce) {
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1008);  // 1 s, then its next stage belongs to the chips tray
    pan->addSlicedMeat(kShop, 1013);  // 1 s, then cooked here
    const int sound = recordInt(pan, 0, "audioid");
    stepSeconds(0.95f);
    EXPECT_TRUE(m_jumps.empty());

    stepSeconds(0.1f);
    EXPECT_EQ(m_jumps, std::vector<int>{1008});
    ASSERT_EQ(pan->getMeatData().size(), 1u);
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1013);  // its change waits for the next tick
    EXPECT_EQ(recordInt(pan, 0, "index"), 1);
    EXPECT_FALSE(picture(0)->isVisible());
    EXPECT_EQ(picture(0)->getTag(), -1);
    EXPECT_FALSE(isPlaying(sound));
    EXPECT_EQ(bar(0)->getPercent(), 0.0f);
    EXPECT_FALSE(effect(0)->isVisible());
    EXPECT_EQ(pan->getfreefrypanindex(), 0);

    stepSeconds(0.1f);
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1010);
}

// Dragging parks the slot's picture and collision panel, pauses the sound and stops the countdown,
// while the record stays in the list. All of it comes back when the flying picture lands, not when
// it is dropped.
TEST_F(FryingPanTest, ADraggedPattyKeepsItsWaitAndFliesBackToItsSlot) {
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1002);
    const int sound = recordInt(pan, 0, "audioid");
    const Vec2 home = picture(0)->getPosition();
    stepSeconds(2.0f);
    const float left = recordFloat(pan, 0, "waittime");

    pan->dragfromFrypan(0);
    EXPECT_EQ(picture(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(isPaused(sound));
    EXPECT_FALSE(effect(0)->isVisible());
    EXPECT_EQ(effect(0)->getNumberOfRunningActions(), 0u);
    stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(recordFloat(pan, 0, "waittime"), left);

    // Dropped 1500 points from its slot: half a second of flight at 3000 points per second.
    const Vec2 slotWorld = picture(0)->getParent()->convertToWorldSpace(home);
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/1/raw1.png", slotWorld + Vec2(1500.0f, 0.0f));
    dragged->setScale(2.0f);
    // The picture leaves the drag panel when it lands, which may free it. The extra reference
    // keeps the pointer good for the null-parent check and is given back right after.
    dragged->retain();
    pan->fallingToFrypan(dragged, 0);
    // After 0.45 of 0.5 s nine tenths of the way is done, so the scale has gone from 2 to 0.5 +
    // 1.5 * 0.1 = 0.65.
    stepSeconds(0.45f);
    EXPECT_EQ(dragged->getParent(), m_dragPanel);
    EXPECT_TRUE(isPaused(sound));
    EXPECT_NEAR(dragged->getScale(), 0.5f + 1.5f * 0.1f, 0.05f);  // towards the slot's width, 1 / 2
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_EQ(picture(0)->getPosition(), home);
    EXPECT_TRUE(isPlaying(sound));
    EXPECT_TRUE(effect(0)->isVisible());
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1002);

    // The patty landed about 0.05 s ago. After this step some 0.15 s of its wait remain, and the
    // next 0.3 s carry it past the end, which shows that neither drag nor flight used up any of
    // it.
    stepSeconds(left - 0.2f);
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1002);
    stepSeconds(0.3f);
    EXPECT_EQ(recordInt(pan, 0, "meatid"), 1010);
}

// The pause lasts 5 s, far longer than the 1 s that 1006 has left, yet it stays raw. Once resumed,
// that same second runs out within the 1.05 s stepped.
TEST_F(FryingPanTest, APausedPanNeitherCountsNorSounds) {
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1002);
    pan->addSlicedMeat(kShop, 1006);
    stepSeconds(1.0f);
    pan->pausefryingpan();
    const float left = recordFloat(pan, 0, "waittime");
    EXPECT_TRUE(isPaused(recordInt(pan, 0, "audioid")));
    EXPECT_TRUE(isPaused(recordInt(pan, 1, "audioid")));
    stepSeconds(5.0f);
    EXPECT_FLOAT_EQ(recordFloat(pan, 0, "waittime"), left);
    EXPECT_EQ(recordInt(pan, 1, "meatid"), 1006);

    pan->resumefryingpan();
    EXPECT_TRUE(isPlaying(recordInt(pan, 0, "audioid")));
    EXPECT_TRUE(isPlaying(recordInt(pan, 1, "audioid")));
    stepSeconds(1.05f);
    EXPECT_EQ(recordInt(pan, 1, "meatid"), 1010);
    EXPECT_LT(recordFloat(pan, 0, "waittime"), left);
}

// The scene names the dragged patty by the index it had when the drag began; an earlier patty handed on
// meanwhile moves it down, and the pan still reaches the patty in the player's hand.
TEST_F(FryingPanTest, TheDraggedPattyIsReachedAfterAnEarlierOneWasHandedOn) {
    // Three slots are filled and the last one is dragged. After 2 s 1008 leaves, so the dragged
    // patty is now item 1, but both branches below still name it 2, as the scene would.
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "served" : "dropped nowhere");
        m_jumps.clear();
        setEquipmentLevel(2004, 1);  // "time" 1
        FryingPan* pan = makePan();
        pan->addSlicedMeat(kShop, 1008);  // 2 s, then handed on
        pan->addSlicedMeat(kShop, 1002);  // 7 s
        pan->addSlicedMeat(kShop, 1006);  // 1 s at "time" 1, but dragged
        const int draggedSound = recordInt(pan, 2, "audioid");
        const Vec2 home = picture(2)->getPosition();
        pan->dragfromFrypan(2);
        stepSeconds(2.05f);
        ASSERT_EQ(m_jumps, std::vector<int>{1008});
        EXPECT_EQ(indexesOf(pan->getMeatData()), (std::vector<int>{1, 2}));
        EXPECT_EQ(recordInt(pan, 1, "meatid"), 1006);  // still raw: its wait stood still

        if (used) {
            pan->removeSlicedMeat(2);
            EXPECT_EQ(indexesOf(pan->getMeatData()), std::vector<int>{1});
            EXPECT_EQ(recordInt(pan, 0, "meatid"), 1002);
            EXPECT_FALSE(picture(2)->isVisible());
            EXPECT_FALSE(isPlaying(draggedSound));
        } else {
            ImageView* dragged = pickUp("AllRes/Picture/Gameshop/1/raw1.png", Vec2(400.0f, 300.0f));
            pan->fallingToFrypan(dragged, 2);
            stepSeconds(0.5f);
            EXPECT_EQ(picture(2)->getPosition(), home);
            EXPECT_TRUE(isPlaying(draggedSound));
            // 1006 was picked up before its first tick and still has its full wait of 1 s, the
            // pan's "time" at this level.
            stepSeconds(1.0f);
            EXPECT_EQ(recordInt(pan, 1, "meatid"), 1010);  // counting again once home
        }
        pan->removeFromParent();
    }
}

// The pan holds one item, number 0, so 3, 1 and 4 name nothing. Records and slot stay as they are,
// but a dropped picture must still leave the drag panel or it would hang there.
TEST_F(FryingPanTest, AnItemThePanDoesNotHoldIsLoggedAndIgnored) {
    FryingPan* pan = makePan();
    pan->addSlicedMeat(kShop, 1002);
    pan->dragfromFrypan(3);
    EXPECT_NE(picture(0)->getPosition(), MachineParking::parkingPoint());
    pan->removeSlicedMeat(1);
    EXPECT_EQ(pan->getMeatData().size(), 1u);
    EXPECT_TRUE(Log::capturedContains("removeSlicedMeat of item 1"));
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/1/raw1.png", Vec2(400.0f, 300.0f));
    pan->fallingToFrypan(dragged, 4);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());  // nothing to fly to: the picture goes at once
}
