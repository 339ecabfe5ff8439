/*
 * Runs the shrimp and the corn pan through the same checks, using their common base class and a
 * table of what differs between them. A test typically sets levels or a guide key, makes the pan,
 * adds foods, steps the clock and then compares the food records with the nodes of each place.
 * Time moves in ticks of 0.1 s, and several limits and expected waits depend on that. Places are
 * fixed, but records close up when a food leaves, so item and slot numbers can drift apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SeafoodPanFixture.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/seafood/CornFryingPan.h"
#include "restaurants/seafood/ShrimpFryingPan.h"

using namespace engine;

namespace {

using OilMember = MaterialPan<OilPlaceLook>;

// What tells the two oil pans apart.
struct OilPanRow {
    const char* name;
    std::function<OilMember*(int shop, int chapter)> create;
    // The level of this equipment decides how many places open: two at level 0, three at level 1.
    int equipment;
    // The heater's level picks the pan picture and supplies the wait for foods that have none of
    // their own. Without a heater no place opens.
    int heater;
    int base;  // the pan's foods (PanFoods)
    const char* food;
    // Indexed by heater level; a level past the end uses the last picture, so level 5 shows index
    // 2.
    const char* pans[3];
    // While this guide key is set, a raw food waits 1 s instead of its own time.
    const char* guide;
    // The key posted when a food gets cooked during that guide step.
    const char* cooked;
    // True when a raw food turning cooked ends the tick, so that the foods after it lose one
    // countdown step.
    bool rawStageEndsTick;
};

// The tests address foods as offsets from base, so both pans need foods with the same behaviour at
// the same offsets. A further row would need them too.
const OilPanRow kPans[] = {
    {"shrimp",
     [](int shop, int chapter) -> OilMember* { return ShrimpFryingPan::create(shop, chapter, 2040); },
     2040,
     2043,
     1200,
     "Shrimp_Image%d",
     {"sf75", "sf76", "sf77"},
     "Gt5_14_3",
     "Gt5_14_4",
     false},
    {"corn",
     [](int shop, int chapter) -> OilMember* { return CornFryingPan::create(shop, chapter, 2041); },
     2041,
     2044,
     1300,
     "Corn_Image%d",
     {"sf78", "sf79", "sf80"},
     "Gt5_10_3",
     "Gt5_10_4",
     true},
};

}  // namespace

// The shrimp and corn pans, each test run on both of them.
class OilPanTest : public SeafoodPanTest {
protected:
    OilMember* makePan(const OilPanRow& row) { return place(row.create(kSeafood, kChapter)); }

    // The food picture's node name differs between the pans and therefore comes from the row; the
    // nodes below are named alike in both.
    ImageView* picture(const OilPanRow& row, int slot) { return slotNode<ImageView>(row.food, slot); }
    ImageView* lock(int slot) { return slotNode<ImageView>("Lock_Image%d", slot); }
    ImageView* pan(int slot) { return slotNode<ImageView>("Pan_Image%d", slot); }
    ImageView* oil(int slot) { return slotNode<ImageView>("Oil_Image%d", slot); }
    LoadingBar* bar(int slot) { return slotNode<LoadingBar>("Cooked_LoadingBar%d", slot); }
    Panel* panel(int slot) { return slotNode<Panel>("Collision_Panel%d", slot); }
    Node* effect(int slot) { return slotNode<Node>("MeatEffect%d", slot); }
    ParticleSystem* steam(int slot) { return slotNode<ParticleSystem>("Particle_%d", slot); }
    ParticleSystem* smoke(int slot) { return slotNode<ParticleSystem>("Smoke_Particle%d", slot); }

    // Here and in the readers below, item is an index into the food records. It equals the slot
    // only as long as no earlier food has left.
    static int status(OilMember* pan, int item) {
        return recordInt(pan->getMeatData(), item, "Materialstatus");
    }
    static int food(OilMember* pan, int item) { return recordInt(pan->getMeatData(), item, "materialid"); }
    static int sound(OilMember* pan, int item) { return recordInt(pan->getMeatData(), item, "audioid"); }
    static float waitLeft(OilMember* pan, int item) {
        return recordFloat(pan->getMeatData(), item, "waittime");
    }
    // Builds the expected path, for example gameshop(1200, 1, 1) gives
    // "AllRes/Picture/Gameshop/5/p1201_1.png".
    static std::string gameshop(int base, int offset, int n) {
        return "AllRes/Picture/Gameshop/5/p" + std::to_string(base + offset) + "_" + std::to_string(n) +
               ".png";
    }
};

TEST_F(OilPanTest, PlacesOpenOnAPanOfTheHeatersLevelAndWithoutTheHeaterStayLocked) {
    struct Case {
        int pan;
        int heater;
        int open;
        int picture;  // of the pan pictures
    };
    for (const OilPanRow& row : kPans) {
        // Covers two and three open places, a heater level beyond the pictures, and a level of -1
        // for the heater and for the pan, either of which alone locks everything.
        for (const Case& c :
             {Case{0, 0, 2, 0}, Case{1, 1, 3, 1}, Case{0, 5, 2, 2}, Case{0, -1, 0, 0}, Case{-1, 0, 0, 0}}) {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(c.pan) + " " +
                         std::to_string(c.heater));
            setEquipmentLevel(row.equipment, c.pan);
            setEquipmentLevel(row.heater, c.heater);
            OilMember* pan = makePan(row);
            ASSERT_NE(pan, nullptr);
            for (int slot = 0; slot < 3; ++slot) {
                SCOPED_TRACE(slot);
                EXPECT_EQ(lock(slot)->isVisible(), slot >= c.open);
                // The local variable pan hides the fixture's method of that name, hence this->.
                EXPECT_EQ(this->pan(slot)->isVisible(), slot < c.open);
                EXPECT_EQ(bar(slot)->isVisible(), slot < c.open);
                EXPECT_FALSE(oil(slot)->isVisible());
                EXPECT_FALSE(picture(row, slot)->isVisible());
            }
            if (c.open > 0) {
                EXPECT_EQ(this->pan(0)->getPictureName(),
                          std::string("AllRes/Picture/Material/5/") + row.pans[c.picture] + ".png");
            }
            // Three adds are tried whatever is open; those without a free place must leave no
            // record, so two open places give two records.
            for (int i = 0; i < 3; ++i) pan->addMaterial(kSeafood, row.base);
            EXPECT_EQ(pan->getMeatData().size(), static_cast<size_t>(c.open));
            pan->removeFromParent();
        }
    }
}

TEST_F(OilPanTest, AWtOfMinusOneWaitsTheHeatersTimeAtTheAddAndEndsOnTheNextTickAtAStageChange) {
    for (const OilPanRow& row : kPans) {
        SCOPED_TRACE(row.name);
        OilMember* pan = makePan(row);
        pan->addMaterial(kSeafood, row.base + 3);
        EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "totalwaittime"), 2.0f);
        // The heater's 2 s take twenty ticks; the limit leaves two more.
        ASSERT_TRUE(stepUntil([&] { return food(pan, 0) == row.base + 4; }, 2.2f));
        // Reached through a stage change, the same kind of wait becomes negative instead of taking
        // the heater's time. It is therefore already over, and one tick later the food is burnt.
        EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "totalwaittime"), -3.0f);
        stepSeconds(0.1f);
        EXPECT_EQ(food(pan, 0), row.base + 2);
        EXPECT_EQ(status(pan, 0), 2);
        pan->removeFromParent();
    }
}

TEST_F(OilPanTest, AtItsStepAFoodWaitsOneSecondItsCookedStageItsOwnAndCookedItPostsTheNextKey) {
    for (const OilPanRow& row : kPans) {
        for (const char* guide : {row.guide, "Gt5_1_3"}) {
            SCOPED_TRACE(std::string(row.name) + " " + guide);
            const bool own = guide == row.guide;
            // Clears the keys posted in the previous pass, which would otherwise be counted for
            // this guide.
            m_guideKeys.clear();
            setGuide(guide);
            OilMember* pan = makePan(row);
            pan->addMaterial(kSeafood, row.base);
            EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "totalwaittime"), own ? 1.0f : 10.0f);
            // The limit has to cover the ordinary 10 s wait; with the pan's own guide key the
            // change comes after 1 s.
            ASSERT_TRUE(stepUntil([&] { return status(pan, 0) == 1; }, 10.2f));
            // The shortened wait applies to the raw stage alone, so the cooked stage gets its 10 s
            // under either key.
            EXPECT_FLOAT_EQ(recordFloat(pan->getMeatData(), 0, "totalwaittime"), 10.0f);
            EXPECT_EQ(m_guideKeys, own ? std::vector<std::string>{row.cooked} : std::vector<std::string>{});
            pan->removeFromParent();
        }
    }
}

// Places further back show their food smaller: at the add by 1, 1 and 0.9, from the first stage change on
// by 1, 0.9 and 0.81; a stage whose ingredient level has no picture shows the first at the add's sizes.
TEST_F(OilPanTest, FoodsShrinkTowardsTheBackAndSomeOnceTheyChangeStage) {
    struct Case {
        int level;
        float added[3];
        float changed[3];
        int picture;
    };
    // At level 0 the picture's own scale is 1.2, so the third place shows 1.2 * 0.9 = 1.08 at the
    // add and 1.2 * 0.81 = 0.972 after the change. Level 5 has no picture: the places keep scale 1
    // at the add and take the add's factors at the change.
    const Case cases[] = {{0, {1.2f, 1.2f, 1.08f}, {1.2f, 1.08f, 0.972f}, 1},
                          {5, {1.0f, 1.0f, 1.0f}, {1.2f, 1.2f, 1.08f}, 1}};
    for (const OilPanRow& row : kPans) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(c.level));
            // Level 1 opens the third place, the only one whose size is already reduced at the
            // add.
            setEquipmentLevel(row.equipment, 1);
            // The cooked stage's ingredient is the first raw food before it.
            setFoodLevel(row.base + 12, c.level);
            setFoodLevel(row.base, c.level);
            OilMember* pan = makePan(row);
            for (int i = 0; i < 3; ++i) pan->addMaterial(kSeafood, row.base + 12);
            for (int slot = 0; slot < 3; ++slot)
                EXPECT_FLOAT_EQ(picture(row, slot)->getScale(), c.added[slot]);
            // Waits for the last food, because in the corn pan the three changes fall on
            // successive ticks: at 1.0, 1.1 and 1.2 s. The limit is just long enough for the
            // third.
            ASSERT_TRUE(stepUntil([&] { return status(pan, 2) == 1; }, 1.2f));
            for (int slot = 0; slot < 3; ++slot) {
                EXPECT_EQ(picture(row, slot)->getPictureName(), gameshop(row.base, 1, c.picture));
                EXPECT_FLOAT_EQ(picture(row, slot)->getScale(), c.changed[slot]) << slot;
            }
            pan->removeFromParent();
        }
    }
}

// A raw food turning cooked ends the corn pan's tick: the foods after it count down from the next tick. The
// shrimp pan goes on with them in the same tick.
TEST_F(OilPanTest, ARawFoodsStageChangeEndsTheCornPansTickOnly) {
    for (const OilPanRow& row : kPans) {
        SCOPED_TRACE(row.name);
        OilMember* pan = makePan(row);
        pan->addMaterial(kSeafood, row.base + 12);  // 1 s
        pan->addMaterial(kSeafood, row.base);       // 10 s
        ASSERT_TRUE(stepUntil([&] { return status(pan, 0) == 1; }, 1.2f));
        // The first food changes on the tenth tick. The shrimp pan has then counted the second
        // food down ten times, 10 - 1.0 = 9.0, the corn pan nine times, 10 - 0.9 = 9.1.
        EXPECT_NEAR(waitLeft(pan, 1), row.rawStageEndsTick ? 9.1f : 9.0f, 0.001f);
        // From here both pans count the second food again, so the difference of one tick stays.
        stepSeconds(0.1f);
        EXPECT_NEAR(waitLeft(pan, 1), row.rawStageEndsTick ? 9.0f : 8.9f, 0.001f);
        pan->removeFromParent();
    }
}

// The oil shows the food's status while the food is in the pan: raw, cooked with its steam, burnt with
// its smoke and the burnt loop; a lifted food takes its oil and effects away until it is given back.
TEST_F(OilPanTest, TheOilAndEffectsFollowTheFoodsStatus) {
    for (const OilPanRow& row : kPans) {
        SCOPED_TRACE(row.name);
        OilMember* pan = makePan(row);
        pan->addMaterial(kSeafood, row.base + 12);
        EXPECT_TRUE(oil(0)->isVisible());
        EXPECT_EQ(oil(0)->getPictureName(), "AllRes/Picture/Gameshop/5/sf133.png");
        EXPECT_TRUE(effect(0)->isVisible());
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Material/5/sf86.png");
        // The id is kept because the record gets another one when the food burns, and the old
        // sound must then be shown to have stopped.
        const int heating = sound(pan, 0);
        EXPECT_EQ(soundOf(heating), "voice/Steak_Heating");

        ASSERT_TRUE(stepUntil([&] { return status(pan, 0) == 1; }, 1.2f));
        EXPECT_EQ(oil(0)->getPictureName(), "AllRes/Picture/Gameshop/5/sf134.png");
        EXPECT_TRUE(steam(0)->isVisible());
        EXPECT_TRUE(effect(0)->isVisible());
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Material/5/sf85.png");
        EXPECT_TRUE(isPlaying(heating));
        // 2.5 s of the cooked stage's 10 s fill the bar to a quarter.
        stepSeconds(2.5f);
        const float percent = bar(0)->getPercent();
        EXPECT_NEAR(percent, 25.0f, 1.0f);

        // Taken before the lift, since afterwards the picture is at the parking point.
        const Vec2 home = worldPositionOf(picture(row, 0));
        pan->dragfromFrypan(0);
        EXPECT_EQ(picture(row, 0)->getPosition(), MachineParking::parkingPoint());
        EXPECT_EQ(panel(0)->getPosition(), MachineParking::parkingPoint());
        EXPECT_FALSE(oil(0)->isVisible());
        EXPECT_FALSE(effect(0)->isVisible());
        EXPECT_FALSE(steam(0)->isVisible());
        EXPECT_TRUE(isPaused(heating));
        // A lifted food still owns its place, so the first free one is 1 and nothing can be added
        // where the food may return.
        EXPECT_EQ(pan->getfreefrypanindex(), 1);
        // The countdown stands still while the food is lifted, so the bar must not move.
        stepSeconds(1.0f);
        EXPECT_EQ(bar(0)->getPercent(), percent);
        // From 1500 units away the flight takes about 0.5 s, which the following step of 0.55 s
        // covers.
        pan->fallingToFrypan(pickUpFood(kSeafood, row.base + 1, home + Vec2(1500.0f, 0.0f)), 0);
        stepSeconds(0.55f);
        EXPECT_TRUE(m_dragPanel->getChildren().empty());
        EXPECT_EQ(worldPositionOf(picture(row, 0)), home);
        EXPECT_TRUE(oil(0)->isVisible());
        EXPECT_TRUE(steam(0)->isVisible());
        EXPECT_TRUE(isPlaying(heating));

        // At most about 7.5 s of the cooked stage are left after the 2.5 s above, so 8 s is
        // enough.
        ASSERT_TRUE(stepUntil([&] { return status(pan, 0) == 2; }, 8.0f));
        EXPECT_EQ(oil(0)->getPictureName(), "AllRes/Picture/Gameshop/5/sf132.png");
        EXPECT_TRUE(smoke(0)->isVisible());
        EXPECT_FALSE(steam(0)->isVisible());
        EXPECT_FALSE(effect(0)->isVisible());
        EXPECT_EQ(bar(0)->getPictureName(), "AllRes/Picture/Material/5/sf86.png");
        EXPECT_FALSE(isPlaying(heating));
        EXPECT_EQ(soundOf(sound(pan, 0)), "voice/Steak_Heating_Fail");
        // A burnt food has no further stage to wait for: the bar stays empty and the burnt sound
        // goes on playing.
        stepSeconds(2.0f);
        EXPECT_EQ(bar(0)->getPercent(), 0.0f);
        EXPECT_TRUE(isPlaying(sound(pan, 0)));

        pan->dragfromFrypan(0);
        pan->removeMaterial(0);
        EXPECT_FALSE(oil(0)->isVisible());
        EXPECT_FALSE(picture(row, 0)->isVisible());
        // A tag of -1 marks an empty place; otherwise the tag is the id of the food shown.
        EXPECT_EQ(picture(row, 0)->getTag(), -1);
        // The bar belongs to the open place rather than to the food, so it outlasts the removal.
        EXPECT_TRUE(bar(0)->isVisible());
        pan->removeFromParent();
    }
}

TEST_F(OilPanTest, TheLiftedFoodIsReachedAfterAnEarlierOneHandsOn) {
    for (const OilPanRow& row : kPans) {
        for (const bool used : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (used ? " used" : " dropped nowhere"));
            m_jumps.clear();
            setEquipmentLevel(row.equipment, 1);
            OilMember* pan = makePan(row);
            pan->addMaterial(kSeafood, row.base + 6);  // 1 s, then handed on
            pan->addMaterial(kSeafood, row.base);
            // Lifted before any time passes, so its whole 1 s wait is still ahead when it comes
            // back.
            pan->addMaterial(kSeafood, row.base + 12);  // lifted
            const int lifted = sound(pan, 2);
            pan->dragfromFrypan(2);
            ASSERT_TRUE(stepUntil([&] { return !m_jumps.empty(); }, 1.2f));
            // The food is handed on under its raw id, and its place is free again at once.
            EXPECT_EQ(m_jumps, std::vector<int>{row.base + 6});
            EXPECT_FALSE(picture(row, 0)->isVisible());
            EXPECT_FALSE(oil(0)->isVisible());
            EXPECT_EQ(pan->getfreefrypanindex(), 0);
            // The records have closed up: the lifted food is now item 1, though its place is still
            // 2.
            ASSERT_EQ(foodsOf(pan->getMeatData()), (std::vector<int>{row.base, row.base + 12}));
            if (used) {
                // The number is the one given at the lift. Treating it as a record index would
                // miss the food, as only items 0 and 1 are left.
                pan->removeMaterial(2);
                EXPECT_EQ(foodsOf(pan->getMeatData()), std::vector<int>{row.base});
                EXPECT_FALSE(picture(row, 2)->isVisible());
                EXPECT_FALSE(isPlaying(lifted));
            } else {
                pan->fallingToFrypan(pickUpFood(kSeafood, row.base + 12, Vec2(400.0f, 300.0f)), 2);
                stepSeconds(0.5f);
                EXPECT_TRUE(m_dragPanel->getChildren().empty());
                EXPECT_TRUE(oil(2)->isVisible());
                EXPECT_TRUE(isPlaying(lifted));
                // Read as item 1 after the shift. The food resumes its countdown once it has
                // landed and turns cooked within the limit.
                EXPECT_TRUE(stepUntil([&] { return food(pan, 1) == row.base + 1; }, 1.2f));
            }
            pan->removeFromParent();
        }
    }
}

TEST_F(OilPanTest, AStageWithoutPicturesKeepsThePlacesPictureAndOneWithoutANextStageStays) {
    for (const OilPanRow& row : kPans) {
        SCOPED_TRACE(row.name);
        OilMember* pan = makePan(row);
        pan->addMaterial(kSeafood, row.base + 8);
        pan->addMaterial(kSeafood, row.base + 10);
        // Both foods must have changed at the same moment; in the corn pan the first change ends
        // the tick, so the second may come a tick later.
        ASSERT_TRUE(
            stepUntil([&] { return food(pan, 0) == row.base + 9 && food(pan, 1) == row.base + 11; }, 1.3f));
        // The new stage has no picture, so the one of base + 8 stays, while the tag already names
        // the new food. Code that needs the food's id must therefore go by the tag.
        EXPECT_EQ(picture(row, 0)->getPictureName(), gameshop(row.base, 8, 1));
        EXPECT_EQ(picture(row, 0)->getTag(), row.base + 9);
        // Long after its change the second food is still there, cooked and with an empty bar:
        // without a next stage it neither burns nor leaves.
        stepSeconds(12.0f);
        EXPECT_EQ(food(pan, 1), row.base + 11);
        EXPECT_EQ(status(pan, 1), 1);
        EXPECT_EQ(bar(1)->getPercent(), 0.0f);
        pan->removeFromParent();
    }
}

// The status goes up one stage at a time: a stage without wait after the raw one is cooked, and burns on the
// next tick.
TEST_F(OilPanTest, AStageWithoutWaitAfterTheRawOneIsCookedAndBurnsNext) {
    for (const OilPanRow& row : kPans) {
        SCOPED_TRACE(row.name);
        OilMember* pan = makePan(row);
        pan->addMaterial(kSeafood, row.base + 13);
        ASSERT_TRUE(stepUntil([&] { return food(pan, 0) == row.base + 14; }, 1.2f));
        // Although the new stage is due at once, the status may not jump from 0 to 2; the food is
        // seen as cooked for one tick, and its oil shows that.
        EXPECT_EQ(status(pan, 0), 1);
        EXPECT_EQ(oil(0)->getPictureName(), "AllRes/Picture/Gameshop/5/sf134.png");
        stepSeconds(0.1f);
        EXPECT_EQ(food(pan, 0), row.base + 2);
        EXPECT_EQ(status(pan, 0), 2);
        pan->removeFromParent();
    }
}

// A raw food without a next stage stays raw; its due wait does not hold up the foods after it in the corn
// pan, whose tick ends only when a raw food really changes.
TEST_F(OilPanTest, ARawFoodWithoutANextStageStaysAndHoldsUpNoOther) {
    for (const OilPanRow& row : kPans) {
        SCOPED_TRACE(row.name);
        OilMember* pan = makePan(row);
        pan->addMaterial(kSeafood, row.base + 15);  // 1 s, then nothing
        pan->addMaterial(kSeafood, row.base);       // 10 s
        // Thirty ticks, with half a tick to spare so that rounding cannot lose one.
        stepSeconds(3.05f);
        EXPECT_EQ(food(pan, 0), row.base + 15);
        EXPECT_EQ(status(pan, 0), 0);
        EXPECT_EQ(bar(0)->getPercent(), 0.0f);
        // 10 - 3.0 = 7.0 in both pans. If the stuck food ended the corn pan's tick each time it
        // was due, this wait would stop at about 9.1.
        EXPECT_NEAR(waitLeft(pan, 1), 7.0f, 0.001f);
        pan->removeFromParent();
    }
}
