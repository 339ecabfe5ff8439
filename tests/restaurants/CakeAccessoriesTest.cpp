/*
 * Checks the cake restaurant's shelf of 13 items, which differ in what leaves the shelf during a
 * drag: a spoon, the item itself or nothing. A test sets its levels, builds the shelf, then
 * touches an item by index and ends the drag either with removeMaterial, for a food that was used,
 * or with fallingToMachine, for one given back. Visibility, tags and the list of sounds played
 * show which of these ways the item took. The sound list adds up over a test, so it is cleared
 * between the steps.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ShelfTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "restaurants/cake/CakeAccessories.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kCake = 8;
// The order is the shelf's own, not that of the IDs: an index here is the item index used in the
// tests. Index 1 is 1176, index 7 is 1167 and index 9 is 1168.
const int kFoods[CakeAccessories::kItems] = {1173, 1176, 1174, 1175, 1177, 1178, 1182,
                                             1167, 1169, 1168, 1170, 1171, 1172};

}  // namespace

// The cake shelf on the sample tree's layouts and sheets: every food owned at level 0 unless a test says
// otherwise.
class CakeAccessoriesTest : public ShelfTest<CakeAccessories> {
protected:
    CakeAccessoriesTest() : ShelfTest(kCake) {}

    StationTables tables() const override {
        StationTables tables;
        tables.shop = kCake;
        std::ostringstream food;
        food << "[";
        // After the opening bracket tellp() is 1, so the first row gets just a line break; from
        // the second row on it is larger and a comma goes in front, which keeps the JSON valid
        // without a trailing comma.
        for (int id : kFoods)
            food << (food.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 8, "ID": )" << id << R"(, "name": "Food )"
                 << id << R"(", "did": 2059, "ct": 2, "wt": 0})";
        tables.food = food.str() + "\n]";
        tables.facility = R"([{"sid": 8, "ID": 2059, "lv": [{"time": 0, "num": 1}]}])";
        tables.compose = R"([{"sid": 8, "psid": 1173, "hecheng": [1173]}])";
        tables.sampleFiles = {"res/GameScene/Scene/CakeScene/CakeAccessories/CakeAccessories.csb.json",
                              "res/AllRes/Picture/Material/8/Material8.plist.json",
                              "res/AllRes/Picture/Gameshop/8/Gameshop8.plist.json"};
        // These three foods, items 7, 8 and 9, have a layout per level, nine files in all,
        // numbered from 1 although food levels count from 0.
        for (int id : {1167, 1169, 1168})
            for (int level = 1; level <= 3; ++level)
                tables.sampleFiles.push_back("res/GameScene/Scene/CakeScene/CakeAccessories/" +
                                             std::to_string(id) + "/" + std::to_string(level) + ".csb.json");
        for (const char* sound : {"Food_Click", "pickup_bottle", "Drop"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.foods.assign(std::begin(kFoods), std::end(kFoods));
        return tables;
    }

    static Node* item(BaseMachine* shelf, int index) {
        return shelf->getOperateMaterialVec()->at(static_cast<size_t>(index));
    }
    static Node* named(Node* under, const std::string& name) {
        return UiManager::GetChildByName(under, name);
    }
    // The search starts at the item and not at the shelf, because several items hold a node of
    // this same name.
    static Node* spoon(BaseMachine* shelf, int index) { return named(item(shelf, index), "Spoon_Image"); }
};

TEST_F(CakeAccessoriesTest, ALockedItemIsHiddenWithItsLevelZeroLookBuilt) {
    // Levels go in before shelf() builds the items. Node names count from 1 and indexes from 0, so
    // item 0 goes with Plate_Image1 and Lock_Image1, and item 7 would go with Lock_Image8.
    setFoodLevel(kCake, 1173, -1);
    setFoodLevel(kCake, 1167, -1);
    setFoodLevel(kCake, 1176, 1);
    CakeAccessories* cakes = shelf();
    ASSERT_EQ(cakes->getOperateMaterialVec()->size(), 13u);
    ASSERT_EQ(cakes->getCollisionVec()->size(), 13u);
    // A locked item on a plate: hidden, untagged, the plate hidden, the lock shown, its picture loaded.
    auto* strawberry = dynamic_cast<ImageView*>(item(cakes, 0));
    ASSERT_NE(strawberry, nullptr);
    EXPECT_FALSE(strawberry->isVisible());
    EXPECT_EQ(strawberry->getTag(), -1);
    EXPECT_FALSE(named(cakes, "Plate_Image1")->isVisible());
    EXPECT_TRUE(named(cakes, "Lock_Image1")->isVisible());
    EXPECT_EQ(strawberry->getPictureName(), "AllRes/Picture/Material/8/cake109.png");
    // An owned one shows on its plate, at its level.
    auto* blueberry = dynamic_cast<ImageView*>(item(cakes, 1));
    EXPECT_TRUE(blueberry->isVisible());
    EXPECT_EQ(blueberry->getTag(), 1176);
    EXPECT_TRUE(named(cakes, "Plate_Image2")->isVisible());
    EXPECT_FALSE(named(cakes, "Lock_Image2")->isVisible());
    EXPECT_EQ(blueberry->getPictureName(), "AllRes/Picture/Material/8/cake122.png");
    // A locked spoon item: hidden, untagged, no lock of its own, its level-0 layout and spoon there.
    EXPECT_FALSE(item(cakes, 7)->isVisible());
    EXPECT_EQ(item(cakes, 7)->getTag(), -1);
    EXPECT_EQ(named(cakes, "Lock_Image8"), nullptr);
    // Finding the spoon also proves that the item has children, which front() below needs; the
    // scale is read from the first child and not from the item.
    ASSERT_NE(spoon(cakes, 7), nullptr);
    EXPECT_FLOAT_EQ(item(cakes, 7)->getChildren().front()->getScale(), 0.51f);
}

TEST_F(CakeAccessoriesTest, ASpoonLeavesWhileItsFoodIsDraggedAndComesBackSilently) {
    CakeAccessories* cakes = shelf();
    Node* jam = spoon(cakes, 9);
    ASSERT_NE(jam, nullptr);
    cakes->touchMaterial(9);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Food_Click.ogg"});
    EXPECT_FALSE(jam->isVisible());
    // The item stays on offer while its spoon is away.
    EXPECT_TRUE(item(cakes, 9)->isVisible());
    EXPECT_EQ(item(cakes, 9)->getTag(), 1168);
    EXPECT_TRUE(cakes->offers(9));

    AudioEngine::clearCalls();
    // Ends the drag as for a used food: the spoon returns at once, with no time stepped.
    cakes->removeMaterial(9);
    EXPECT_TRUE(jam->isVisible());
    EXPECT_TRUE(played().empty());
}

TEST_F(CakeAccessoriesTest, AFoodGivenBackFliesToWhatLeftOrIsGoneAndNothingPlays) {
    CakeAccessories* cakes = shelf();
    struct Case {
        int index;
        bool flies;
    };
    // Item 8 lends its spoon, item 11 leaves as a whole, and item 2 stays in view when touched, so
    // its dragged picture has no gap to fly back to.
    for (const Case& c : {Case{8, true}, Case{11, true}, Case{2, false}}) {
        SCOPED_TRACE(c.index);
        cakes->touchMaterial(c.index);
        Node* leaving = c.index == 8 ? spoon(cakes, 8) : item(cakes, c.index);
        EXPECT_EQ(leaving->isVisible(), !c.flies);
        // Drops the sound of the touch, so that the last check of the loop hears the return alone.
        AudioEngine::clearCalls();
        ImageView* dragged = pickUp("AllRes/Picture/Material/8/cake100.png", Vec2(800, 500));
        // Keeps the picture alive after the shelf has taken it off its parent; without this
        // reference the getParent() calls below could read a freed object. The release() further
        // down balances it.
        dragged->retain();
        cakes->fallingToMachine(dragged, c.index);
        // Read before any time passes: a flying picture still has its parent here, the one of item
        // 2 is already gone. After a second both have left.
        EXPECT_EQ(dragged->getParent() != nullptr, c.flies);
        stepSeconds(1.0f);
        EXPECT_EQ(dragged->getParent(), nullptr);
        dragged->release();
        EXPECT_TRUE(leaving->isVisible());
        EXPECT_TRUE(played().empty());
    }
}

TEST_F(CakeAccessoriesTest, ABottleLeavesWhileDraggedAndIsBackWithItsSoundWhenUsed) {
    CakeAccessories* cakes = shelf();
    cakes->touchMaterial(12);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/pickup_bottle.ogg"});
    EXPECT_FALSE(item(cakes, 12)->isVisible());
    AudioEngine::clearCalls();
    // Unlike a spoon, which comes back silently, this item plays a sound when its food is used.
    cakes->removeMaterial(12);
    EXPECT_TRUE(item(cakes, 12)->isVisible());
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Drop.ogg"});
}
