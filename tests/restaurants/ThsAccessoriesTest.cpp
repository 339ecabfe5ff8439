/*
 * Builds the Thanksgiving shelf from small hand-written tables and the sample layout, then checks
 * what it offers and how it reacts to a drag. The fixture supplies the tables and a helper that
 * starts a drag; the first test reads the shelf at rest, the second takes it through a pick
 * followed by either a use or a return. Both compare the items with one list of food ids in slot
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShelfTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "events/thanksgiving/ThsAccessories.h"
#include "level/BaseMachine.h"

using namespace engine;

namespace {

constexpr int kThanks = 13;
// Slot order matters: the item at index i must carry kFoods[i] as its tag and in its picture name,
// so index 1 is 1211 and shows "ths1211.png".
const int kFoods[ThsAccessories::kItems] = {1207, 1211, 1212, 1213};

}  // namespace

// The Thanksgiving shelf on the sample tree's layout; the save has no row of its foods: the shelf asks for
// no level.
class ThsAccessoriesTest : public ShelfTest<ThsAccessories> {
protected:
    ThsAccessoriesTest() : ShelfTest(kThanks) {}

    // Only 1211 has a food row here, yet the tests expect all four items.
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kThanks;
        tables.food = R"([{"sid": 13, "ID": 1211, "name": "Sauce", "did": 2073, "ct": 2}])";
        tables.facility = R"([{"sid": 13, "ID": 2073, "lv": [{"time": 0, "num": 4}]}])";
        tables.compose = R"([{"sid": 13, "psid": 1216, "hecheng": [1216]}])";
        tables.sampleFiles = {"res/GameScene/Scene/ThanksGiving/ThsAccessories/ThsAccessories.csb.json",
                              "res/AllRes/Picture/Material/13/Material13.plist.json"};
        for (const char* sound : {"Food_Click", "In_Plate"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        return tables;
    }

    // Starts a drag in two steps: a copy with the item's picture is picked up, then the shelf is
    // told of the touch. The caller must finish it with removeMaterial or fallingToMachine.
    ImageView* dragged(ThsAccessories* shelf, int index) {
        ImageView* image =
            pickUp(shelf->getOperateMaterialImgVec()->at(static_cast<size_t>(index))->getPictureName(),
                   Vec2(100.0f, 100.0f));
        shelf->touchMaterial(index);
        return image;
    }
};

TEST_F(ThsAccessoriesTest, FourFoodsAreAlwaysOfferedAsTheLayoutDrawsThem) {
    ThsAccessories* machine = shelf();
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->getOperateMaterialVec(), nullptr);
    ASSERT_EQ(machine->getOperateMaterialImgVec()->size(), 4u);
    ASSERT_EQ(machine->getCollisionVec()->size(), 4u);
    for (int i = 0; i < ThsAccessories::kItems; ++i) {
        SCOPED_TRACE(i);
        ImageView* item = machine->getOperateMaterialImgVec()->at(static_cast<size_t>(i));
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->getTag(), kFoods[i]);
        EXPECT_EQ(item->getPictureName(),
                  "AllRes/Picture/Material/13/ths" + std::to_string(kFoods[i]) + ".png");
        // Panel names count from 1 while the vectors count from 0, so index 0 pairs with
        // "Collision_Panel1".
        EXPECT_EQ(machine->getCollisionVec()->at(static_cast<size_t>(i))->getName(),
                  "Collision_Panel" + std::to_string(i + 1));
    }
}

// A pick clicks and leaves the item; a use changes nothing; a food given back is gone at once, the first
// item's with "voice/In_Plate".
TEST_F(ThsAccessoriesTest, APickClicksAndAFoodGivenBackGoesAtOnce) {
    struct GiveBackCase {
        int index;
        bool used;  // served or plated, else dropped nowhere
        int inPlate;
    };
    // Index 0 appears both ways, showing that its sound belongs to the return and not to the use.
    const GiveBackCase cases[] = {{0, false, 1}, {1, false, 0}, {3, false, 0}, {0, true, 0}, {2, true, 0}};
    for (const GiveBackCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.used ? " used" : " given back"));
        m_operationPanel->removeAllChildren();
        ThsAccessories* machine = shelf();
        ImageView* image = dragged(machine, c.index);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(timesPlayed("voice/Food_Click"), 1);
        if (c.used) {
            machine->removeMaterial(c.index);
            // On a use the test itself takes the dragged picture away; on a return that is left to
            // fallingToMachine.
            image->removeFromParent();
        } else {
            machine->fallingToMachine(image, c.index);
        }
        // No time is stepped before this check, so a picture still flying home would fail it.
        EXPECT_TRUE(m_dragPanel->getChildren().empty());
        EXPECT_EQ(timesPlayed("voice/In_Plate"), c.inPlate);
        ImageView* item = machine->getOperateMaterialImgVec()->at(static_cast<size_t>(c.index));
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->getTag(), kFoods[c.index]);
    }
}
