/*
 * Checks the bar shelf's nine items by level and through pick-up, use and failed drop, over tables
 * the fixture writes itself. An index into kFoods is also the index given to item, box and lock; 6
 * to 8 are bottles, which have a shadow as well. A pick-up begins with touchMaterial and ends in
 * removeMaterial when used or fallingToMachine when dropped. The tests compare the sounds logged
 * on the way, so SetUp and some tests clear that log first.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ShelfTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "restaurants/bar/BarAccessories.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The JSON rows below write this number out as "sid", and the picture paths hold it as a folder,
// so a change here must be made there too.
constexpr int kBar = 7;
// In the shelf's order: six garnishes, three bottles.
const int kFoods[BarAccessories::kItems] = {1154, 1157, 1155, 1153, 1156, 1152, 1159, 1158, 1160};

}  // namespace

// The bar shelf on the sample tree's layout and sheets: every food owned at level 0 unless a test says
// otherwise.
class BarAccessoriesTest : public ShelfTest<BarAccessories> {
protected:
    BarAccessoriesTest() : ShelfTest(kBar) {}

    StationTables tables() const override {
        StationTables tables;
        tables.shop = kBar;
        std::ostringstream food;
        food << "[";
        // After the "[" the stream stands at 1, so the first row gets a bare line break and each
        // later one a comma before it; a comma in front of the first row would not be valid JSON.
        for (int id : kFoods)
            food << (food.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 7, "ID": )" << id << R"(, "name": "Food )"
                 << id << R"(", "did": 2054, "ct": 2, "wt": 0})";
        tables.food = food.str() + "\n]";
        // The foods' "did" of 2054 points at this facility, which has a single level.
        tables.facility = R"([{"sid": 7, "ID": 2054, "lv": [{"time": 0, "num": 1}]}])";
        tables.compose = R"([{"sid": 7, "psid": 1154, "hecheng": [1154]}])";
        tables.sampleFiles = {"res/GameScene/Scene/BarScene/BarAccessories/BarAccessories.csb.json",
                              "res/AllRes/Picture/Material/7/Material7.plist.json",
                              "res/AllRes/Picture/Gameshop/7/Gameshop7.plist.json"};
        for (const char* sound : {"Food_Click", "Click_Bottle", "Drop"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.foods.assign(std::begin(kFoods), std::end(kFoods));
        return tables;
    }

    // The log is cleared after the base set-up, so a test's first played() holds just what the
    // test itself caused.
    void SetUp() override {
        StationTest::SetUp();
        AudioEngine::clearCalls();
    }

    // The shadow under bottle index (6 to 8).
    static Node* shadow(BaseMachine* shelf, int index) {
        // The layout numbers shadows from 1: index 6 gives "Shadow_Image1", index 8
        // "Shadow_Image3".
        return UiManager::GetChildByName(shelf, "Shadow_Image" + std::to_string(index - 5));
    }
    // A dragged picture as the level builds it, standing at a world point; kept until the test ends.
    ImageView* dragged(const Vec2& world) {
        // The shelf takes the picture off its parent when the drop ends, and the tests read
        // getParent() after that. The extra reference keeps the object alive for that read.
        ImageView* picture = pickUp("AllRes/Picture/Material/7/bar91.png", world);
        picture->retain();
        m_pictures.push_back(picture);
        return picture;
    }
    // A node's position is in its parent's space, so the parent does the conversion; the node must
    // have one.
    static Vec2 worldOf(const Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Gives back the one reference dragged() took on each picture, before the base fixture is torn
    // down.
    void TearDown() override {
        for (ImageView* picture : m_pictures) picture->release();
        StationTest::TearDown();
    }

    std::vector<ImageView*> m_pictures;
};

TEST_F(BarAccessoriesTest, EachItemShowsThePictureOfItsLevelOrItsLockWithItsShadowIfABottle) {
    struct LevelCase {
        int index, level;
        const char* look;  // the item's frame; "": not owned
        float scale;
    };
    // The levels pick consecutive pictures for garnish 0 (bar24 to bar26). Garnishes stand at
    // scale 0.6, bottles at full size, and level -1 means not owned.
    const LevelCase cases[] = {
        {0, 0, "bar24.png", 0.6f},
        {0, 1, "bar25.png", 0.6f},
        {0, 2, "bar26.png", 0.6f},
        {5, 1, "bar22.png", 0.6f},
        {2, -1, "", 0},
        {6, 0, "bar91.png", 1.0f},
        {7, 2, "bar99.png", 1.0f},
        {8, 1, "bar95.png", 1.0f},
        {8, -1, "", 0},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(kFoods[c.index]) + " at level " + std::to_string(c.level));
        setFoodLevel(kFoods[c.index], c.level);
        BaseMachine* machine = shelf();
        const bool owned = *c.look != '\0';
        ImageView* shown = item(machine, c.index);
        EXPECT_EQ(shown->isVisible(), owned);
        EXPECT_EQ(lock(machine, c.index)->isVisible(), !owned);
        // The item and its touch box both carry the food's ID as tag, or -1 when the food is not
        // owned.
        EXPECT_EQ(shown->getTag(), owned ? kFoods[c.index] : -1);
        EXPECT_EQ(box(machine, c.index)->getTag(), owned ? kFoods[c.index] : -1);
        // Garnishes have no shadow: index 0 would ask for "Shadow_Image-5".
        if (c.index >= 6) {
            EXPECT_EQ(shadow(machine, c.index)->isVisible(), owned);
        }
        if (owned) {
            EXPECT_EQ(shown->getPictureName(), std::string("AllRes/Picture/Material/7/") + c.look);
            EXPECT_FLOAT_EQ(shown->getScale(), c.scale);
        }
        // The items around it are owned: shown, their locks hidden.
        const int other = c.index == 0 ? 1 : c.index - 1;
        // Index 0 looks at 1, the others at the one before, so bottle 6 is checked against garnish
        // 5, across the border between the two kinds.
        EXPECT_TRUE(item(machine, other)->isVisible());
        EXPECT_FALSE(lock(machine, other)->isVisible());
        // Takes the old shelf away and puts the food back to level 0, so each case differs from
        // the fixture's default in one food only.
        m_operationPanel->removeAllChildren();
        setFoodLevel(kFoods[c.index], 0);
    }
    // The engine reads the image list; there is no node list.
    EXPECT_EQ(shelf()->getOperateMaterialVec(), nullptr);
}

TEST_F(BarAccessoriesTest, AGarnishStaysWhileDraggedAndAGarnishGivenBackIsGoneAtOnce) {
    BaseMachine* machine = shelf();
    machine->touchMaterial(2);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Food_Click.ogg"});
    EXPECT_TRUE(item(machine, 2)->isVisible());
    machine->removeMaterial(2);
    // Still just the click: using up a garnish makes no sound, unlike a bottle.
    EXPECT_EQ(played().size(), 1u);
    ImageView* picture = dragged(Vec2(900, 500));
    AudioEngine::clearCalls();
    machine->fallingToMachine(picture, 2);
    // No time has been stepped, so a garnish's picture is removed within the call and has no
    // flight to wait for.
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Drop.ogg"});
    EXPECT_TRUE(item(machine, 2)->isVisible());
}

TEST_F(BarAccessoriesTest, ABottleLeavesWithItsShadowAndBothAreBackAtOnceWhenUsed) {
    BaseMachine* machine = shelf();
    machine->touchMaterial(7);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Click_Bottle.ogg"});
    EXPECT_FALSE(item(machine, 7)->isVisible());
    EXPECT_FALSE(shadow(machine, 7)->isVisible());
    // The other bottles stay on theirs.
    EXPECT_TRUE(shadow(machine, 6)->isVisible());
    machine->removeMaterial(7);
    EXPECT_TRUE(item(machine, 7)->isVisible());
    EXPECT_TRUE(shadow(machine, 7)->isVisible());
    // The log was not cleared in between, so this also fixes the order: the click on touch, then
    // the drop when the bottle is put back.
    EXPECT_EQ(played(), (std::vector<std::string>{"voice/Click_Bottle.ogg", "voice/Drop.ogg"}));
}

TEST_F(BarAccessoriesTest, ABottleDroppedNowhereIsBackWithItsShadowWhenItsFlightEnds) {
    BaseMachine* machine = shelf();
    Node* bottle = item(machine, 6);
    // Taken before the touch; the picture then starts 1500 above this point, which gives it a way
    // to fly.
    const Vec2 home = worldOf(bottle);
    machine->touchMaterial(6);
    ImageView* picture = dragged(home + Vec2(0.0f, 1500.0f));
    AudioEngine::clearCalls();
    machine->fallingToMachine(picture, 6);
    // The sound comes at the start of the flight.
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Drop.ogg"});
    // The flight must still run at 0.45 seconds and be over at 0.55, so a change to its duration
    // shows up here.
    stepSeconds(0.45f);
    EXPECT_NE(picture->getParent(), nullptr);
    EXPECT_FALSE(bottle->isVisible());
    EXPECT_FALSE(shadow(machine, 6)->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_TRUE(bottle->isVisible());
    EXPECT_TRUE(shadow(machine, 6)->isVisible());
    // Landing adds no second sound to the one from the start.
    EXPECT_EQ(played().size(), 1u);
}
