/*
 * Checks a shelf of six items that are on offer all the time and never run out. Each test places a
 * shelf on the station, drives it through the pick, use and failed-drop calls, and looks at the
 * item pictures, their tags and the sounds played. An index means the same item in the picture
 * list, the hit box list and the calls on the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChristmasStationTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChmAccessories.h"
#include "ui/UiManager.h"

using namespace engine;

namespace events_test {

namespace {

// The foods are in item order. The last id breaks the run, so a tag cannot be worked out from the
// index.
const int kFoods[ChmAccessories::kItems] = {1288, 1289, 1290, 1291, 1292, 1296};

}  // namespace

class ChmAccessoriesTest : public ChristmasStationTest {
protected:
    // The audio record is cleared after placing the shelf, so that soundsPlayed holds only what
    // the test itself causes.
    ChmAccessories* shelf() {
        ChmAccessories* shelf = place(ChmAccessories::create(kChristmas, 1));
        AudioEngine::clearCalls();
        return shelf;
    }
    static ImageView* item(BaseMachine* shelf, int index) {
        return shelf->getOperateMaterialImgVec()->at(static_cast<size_t>(index));
    }
};

// The six items are the layout's own pictures, shown and tagged with their foods, each with its own hit
// box; the shelf offers images only.
TEST_F(ChmAccessoriesTest, SixItemsShownAndTaggedWithTheirFoodsEachWithItsHitBox) {
    ChmAccessories* machine = shelf();
    ASSERT_EQ(machine->getOperateMaterialImgVec()->size(), static_cast<size_t>(ChmAccessories::kItems));
    ASSERT_EQ(machine->getCollisionVec()->size(), static_cast<size_t>(ChmAccessories::kItems));
    EXPECT_EQ(machine->getOperateMaterialVec(), nullptr);
    EXPECT_EQ(machine->getOperateAnivec(), nullptr);
    // The hit boxes come as a list with one entry per item, so there is no single box for the
    // whole machine.
    EXPECT_EQ(machine->getCollision(), nullptr);
    EXPECT_NE(UiManager::GetChildByName(machine, "Plate_Panel"), nullptr);
    for (int index = 0; index < ChmAccessories::kItems; ++index) {
        SCOPED_TRACE(index);
        // Node names count from 1 while the lists count from 0.
        const std::string number = std::to_string(index + 1);
        EXPECT_EQ(item(machine, index)->getName(), "Material_Image" + number);
        EXPECT_EQ(item(machine, index)->getParent()->getName(), "Material_Panel");
        EXPECT_TRUE(item(machine, index)->isVisible());
        EXPECT_EQ(item(machine, index)->getTag(), kFoods[index]);
        Node* box = machine->getCollisionVec()->at(static_cast<size_t>(index));
        EXPECT_EQ(box->getName(), "Collision_Panel" + number);
        EXPECT_EQ(box->getParent()->getName(), "Collision_Panel");
    }
}

// Owning nothing changes nothing: the shelf reads no save row.
TEST_F(ChmAccessoriesTest, ItemsStayOnOfferWhateverThePlayerOwns) {
    // The levels are set before the shelf is built, so that a shelf reading them at creation would
    // be caught as well.
    for (int food : kFoods) setFoodLevel(food, -1);
    ChmAccessories* machine = shelf();
    for (int index = 0; index < ChmAccessories::kItems; ++index) {
        EXPECT_TRUE(machine->offers(index));
        EXPECT_EQ(item(machine, index)->getTag(), kFoods[index]);
    }
}

TEST_F(ChmAccessoriesTest, AnItemPickedTwiceInARowStaysAndEachPickAndUseSounds) {
    ChmAccessories* machine = shelf();
    machine->touchMaterial(2);
    // The second pick comes with no use or drop in between, and it must sound again and leave the
    // item in place.
    machine->touchMaterial(2);
    EXPECT_TRUE(item(machine, 2)->isVisible());
    EXPECT_EQ(item(machine, 2)->getTag(), 1290);
    machine->removeMaterial(2);
    EXPECT_EQ(soundsPlayed(),
              (std::vector<std::string>{"voice/Food_Click.ogg", "voice/Food_Click.ogg", "voice/Drop.ogg"}));
    EXPECT_TRUE(machine->offers(2));
}

// A failed drop takes the dragged picture away at once, with no flight and no sound; the item stays.
TEST_F(ChmAccessoriesTest, AFailedDropLeavesNoPictureBehind) {
    ChmAccessories* machine = shelf();
    machine->touchMaterial(4);
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/14/piece1288.png", Vec2(600.0f, 400.0f));
    // The machine takes the picture off its parent, which may drop the last reference. The extra
    // one keeps it valid for the checks until the release at the end.
    dragged->retain();
    // The pick has already made its sound. Clearing here makes an empty list mean that the drop
    // itself was silent.
    AudioEngine::clearCalls();
    machine->fallingToMachine(dragged, 4);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_TRUE(m_dragPanel->getChildren().empty());
    // A picture flying back would still have an action running, so zero actions shows that no
    // flight was started.
    EXPECT_EQ(dragged->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_TRUE(item(machine, 4)->isVisible());
    dragged->release();
}

}  // namespace events_test
