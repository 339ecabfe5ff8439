/*
 * Checks a tray with three slots that keeps finished foods hot, by building a real one on the
 * station fixture and comparing its named child nodes with its vectors. Levels and guide keys are
 * set before the tray is made. Slots are fixed places, while items are numbered in filling order,
 * so the same food can have a different number in each. A food is lifted with touchMaterial first,
 * and then either removed or flown back to its slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "StationFixture.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/hamburger/KeepHot.h"

using namespace engine;

class KeepHotTest : public StationTest {
protected:
    KeepHot* makeTray() { return place(KeepHot::create(kShop, kChapter, 2005)); }

    // Slots count from 0 here but from 1 in the node names, so slot 0 is looked up as
    // "Meat_Image1".
    static std::string number(int slot) { return std::to_string(slot + 1); }
    ImageView* picture(int slot) { return find<ImageView>("Meat_Image" + number(slot)); }
    ImageView* glow(int slot) { return find<ImageView>("Hot_Image" + number(slot)); }
    ImageView* lock(int slot) { return find<ImageView>("Lock_Image" + number(slot)); }
    Panel* panel(int slot) { return find<Panel>("Collision_Panel" + number(slot)); }
    ParticleSystem* particle(int slot) { return find<ParticleSystem>("Particle_" + number(slot)); }

    // All four signs must agree. Asking for exactly one running action also catches a pulse that
    // is started a second time on top of the first, for instance when a food comes back.
    bool holdsFood(int slot) {
        return picture(slot)->isVisible() && glow(slot)->isVisible() && particle(slot)->isActive() &&
               glow(slot)->getNumberOfRunningActions() == 1;
    }
};

TEST_F(KeepHotTest, TheUsableSlotsAreTheDropAreasAndTheOthersShowTheirLock) {
    struct Case {
        int level;
        int open;
    };
    // Level -1 opens no slot, yet the tray must still be created and show three locks.
    const Case cases[] = {{0, 2}, {1, 3}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(2005, c.level);
        KeepHot* tray = makeTray();
        ASSERT_NE(tray, nullptr);
        // This has to stop the test on a mismatch, because the loop below indexes the vector up to
        // c.open.
        ASSERT_EQ(tray->getCollisionVec().size(), static_cast<size_t>(c.open));
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(lock(slot)->isVisible(), slot >= c.open);
            EXPECT_FALSE(picture(slot)->isVisible());
            EXPECT_FALSE(glow(slot)->isVisible());
            if (slot < c.open) {
                EXPECT_EQ(tray->getCollisionVec()[slot], panel(slot));
            }
        }
        // Slot 2 takes food only when it is open.
        EXPECT_EQ(tray->addSlicedMeat(kShop, 1010, 2), c.open == 3);
        EXPECT_EQ(picture(2)->isVisible(), c.open == 3);
        // The next case builds a tray whose nodes carry the same names, so this one must be gone
        // before they are looked up again.
        tray->removeFromParent();
    }
}

TEST_F(KeepHotTest, OnlyListedFoodsOnFreeSlotsAreTaken) {
    struct Case {
        int shop;
        int food;
        int slot;
        bool taken;
    };
    // The rows share one tray and depend on their order: 1010 fills slot 1, which makes 1012 fail
    // there, and slot 0 is still free for 1012 only because the three foods before it were
    // refused.
    const Case cases[] = {
        {kShop, 1010, 1, true},  {kShop, 1012, 1, false},  // the slot is full now
        {kShop, 1002, 0, false},                           // not in "cids"
        {2, 1002, 0, false},     {kShop, 9999, 0, false},
        {kShop, 1012, 0, true},  {kShop, 1010, 2, false},  // locked at "num" 2
    };
    KeepHot* tray = makeTray();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.food << " on " << c.slot);
        EXPECT_EQ(tray->addSlicedMeat(c.shop, c.food, c.slot), c.taken);
    }
    EXPECT_FALSE(Log::capturedContains("Machineid"));  // refusals are silent

    // Items in filling order; taking item 0 leaves slot 0 as item 0.
    EXPECT_EQ(indexesOf(tray->getMeatData()), (std::vector<int>{1, 0}));
    // These vectors run parallel to the items, not to the slots: slot 1 was filled first, so its
    // picture and panel come first. getCollisionVec, in contrast, is in slot order.
    EXPECT_EQ(tray->getOperateImgVec(), (std::vector<ImageView*>{picture(1), picture(0)}));
    EXPECT_EQ(tray->getOperCollisionVec(), (std::vector<Panel*>{panel(1), panel(0)}));
    EXPECT_EQ(picture(1)->getTag(), 1010);
    EXPECT_TRUE(holdsFood(1));

    // Both calls take an item number, so 0 means the food in slot 1 here.
    tray->touchMaterial(0);
    tray->removeSlicedMeat(0);
    EXPECT_EQ(indexesOf(tray->getMeatData()), std::vector<int>{0});
    EXPECT_EQ(tray->getOperateImgVec(), std::vector<ImageView*>{picture(0)});
    EXPECT_FALSE(picture(1)->isVisible());
    EXPECT_FALSE(glow(1)->isVisible());
    EXPECT_FALSE(particle(1)->isActive());
    // The lift moved the picture to the parking point. Removal has to bring it back, or the next
    // food put in slot 1 would be shown there.
    EXPECT_NE(picture(1)->getPosition(), MachineParking::parkingPoint());
    EXPECT_TRUE(tray->addSlicedMeat(kShop, 1010, 1));
}

TEST_F(KeepHotTest, ASinglePictureServesEveryIngredientLevel) {
    struct Case {
        int food;
        int level;
        const char* picture;
        float scale;
    };
    const Case cases[] = {
        {1012, 0, "burnt.png", 0.9f},   {1012, 2, "burnt.png", 0.9f}, {1010, 1, "cooked2.png", 1.0f},
        {1010, 2, "cooked3.png", 1.2f}, {1010, 3, "dp82.png", 1.0f},  // past the list: the slot keeps its
                                                                      // picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.food << " at " << c.level);
        // The level belongs to ingredient 1002, not to the food that is added. For 1010, level 1
        // gives cooked2.png and level 2 gives cooked3.png at scale 1.2, while 1012 looks the same
        // at levels 0 and 2.
        setFoodLevel(1002, c.level);
        KeepHot* tray = makeTray();
        ASSERT_TRUE(tray->addSlicedMeat(kShop, c.food, 0));
        EXPECT_EQ(picture(0)->getPictureName(), std::string("AllRes/Picture/Gameshop/1/") + c.picture);
        EXPECT_FLOAT_EQ(picture(0)->getScale(), c.scale);
        tray->removeFromParent();
    }
}

TEST_F(KeepHotTest, TheGlowPulsesUnderAHeldFood) {
    KeepHot* tray = makeTray();
    ASSERT_TRUE(tray->addSlicedMeat(kShop, 1010, 0));
    // One swing takes 0.3 s, so the opacity is low at 0.3 s, full at 0.6 s and low again at 0.9 s.
    // The third reading shows that the pulse repeats.
    stepSeconds(0.3f);
    EXPECT_NEAR(glow(0)->getOpacity(), 100, 3);
    stepSeconds(0.3f);
    EXPECT_NEAR(glow(0)->getOpacity(), 255, 3);
    stepSeconds(0.3f);
    EXPECT_NEAR(glow(0)->getOpacity(), 100, 3);
}

TEST_F(KeepHotTest, PuttingAFoodOnTheTrayCompletesItsTutorialStep) {
    for (const char* key : {"Gt1_6_4", "Gt1_6_3", ""}) {
        SCOPED_TRACE(key);
        // The posted keys pile up in the fixture; without this the key from the first case would
        // fail the following ones.
        m_guideKeys.clear();
        setGuide(key);
        KeepHot* tray = makeTray();
        ASSERT_TRUE(tray->addSlicedMeat(kShop, 1010, 0));
        EXPECT_EQ(m_guideKeys, std::string(key) == "Gt1_6_4" ? std::vector<std::string>{"Gt1_6_5"}
                                                             : std::vector<std::string>{});
        tray->removeFromParent();
    }
}

TEST_F(KeepHotTest, AFoodDroppedNowhereFliesBackAndGlowsAgain) {
    KeepHot* tray = makeTray();
    ASSERT_TRUE(tray->addSlicedMeat(kShop, 1010, 0));
    ASSERT_TRUE(tray->addSlicedMeat(kShop, 1012, 1));
    // Both positions must be read before the lift, which moves picture and panel to the parking
    // point.
    const Vec2 home = picture(1)->getPosition();
    const Vec2 panelHome = panel(1)->getPosition();

    tray->touchMaterial(1);
    EXPECT_EQ(picture(1)->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(panel(1)->getPosition(), MachineParking::parkingPoint());
    EXPECT_FALSE(glow(1)->isVisible());
    EXPECT_EQ(glow(1)->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(particle(1)->isActive());
    // A lifted food remains an item until it is removed, so the count stays at two.
    EXPECT_EQ(tray->getMeatData().size(), 2u);
    EXPECT_TRUE(holdsFood(0));

    // The dragged picture hangs under another parent, so the distance is measured in world space:
    // 600 units in 0.2 s is 3000 units per second.
    const Vec2 slotWorld = picture(1)->getParent()->convertToWorldSpace(home);
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/1/burnt.png", slotWorld + Vec2(0.0f, 600.0f));
    tray->fallingToFrypan(dragged, 1);
    // At 0.15 s the picture is still in the air and the glow must stay off; the next 0.1 s carries
    // it past the landing at 0.2 s.
    stepSeconds(0.15f);  // 0.2 s of flight
    EXPECT_FALSE(glow(1)->isVisible());
    stepSeconds(0.1f);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    EXPECT_EQ(picture(1)->getPosition(), home);
    EXPECT_EQ(panel(1)->getPosition(), panelHome);
    EXPECT_TRUE(holdsFood(1));
    EXPECT_EQ(indexesOf(tray->getMeatData()), (std::vector<int>{0, 1}));
}

TEST_F(KeepHotTest, AnItemTheTrayDoesNotHoldIsLoggedAndIgnored) {
    KeepHot* tray = makeTray();
    ASSERT_TRUE(tray->addSlicedMeat(kShop, 1010, 0));
    tray->touchMaterial(2);
    // With one item held, 1 is the first number out of range.
    tray->removeSlicedMeat(1);
    EXPECT_TRUE(Log::capturedContains("removeSlicedMeat of item 1"));
    EXPECT_EQ(tray->getMeatData().size(), 1u);
    EXPECT_TRUE(holdsFood(0));
}
