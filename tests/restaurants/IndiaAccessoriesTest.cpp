/*
 * Builds the Indian food shelf on its own, without a scene, and checks how its eight items look
 * and behave at given food levels. The fixture prepares the data tables, a test sets a food's
 * level, and shelf() then makes a machine that reflects it. The rice is the exception throughout:
 * it is shown whatever its level, and even when the food table has no row for it. A derived
 * fixture removes that row to test the second case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShelfTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "restaurants/india/IndiaAccessories.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The shop's number, which also names its picture folders, and the id of the one food that is
// never locked.
constexpr int kIndia = 12;
constexpr int kRice = 1262;
// In the shelf's order; the rice last.
const int kFoods[IndiaAccessories::kItems] = {1263, 1264, 1265, 1266, 1269, 1273, 1277, kRice};

}  // namespace

// The Indian shelf on the sample tree's layout, sheets and tables: every shelf food owned at level 0 unless
// a test says otherwise; a fresh save's suite has no row of the rice at all.
class IndiaAccessoriesTest : public ShelfTest<IndiaAccessories> {
protected:
    IndiaAccessoriesTest() : ShelfTest(kIndia) {}

    // Gathers the tables, layout and sheets that the shelf reads. The derived fixture changes the
    // outcome only through riceRow().
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kIndia;
        tables.food = sampleText("res/AllRes/Data/food.json");
        if (!riceRow()) {
            // Cuts from the newline before the rice's row up to, but not including, the newline
            // after it. One whole line disappears and the rows around it stay separated. This
            // needs the row to stand on a line of its own.
            const size_t row = tables.food.find("\"sid\": 12, \"ID\": 1262,");
            const size_t start = tables.food.rfind('\n', row);
            tables.food.erase(start, tables.food.find('\n', row) - start);
        }
        tables.facility = sampleText("res/AllRes/Data/facility.json");
        tables.compose = sampleText("res/AllRes/Data/confihecheng.json");
        tables.sampleFiles = {"res/GameScene/Scene/India/IndiaAccessories/IndiaAccessories.csb.json",
                              "res/AllRes/Picture/Material/12/Material12.plist.json",
                              "res/AllRes/Picture/Gameshop/12/Gameshop12.plist.json"};
        for (const char* sound : {"Food_Drop", "Drop"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        // Without its row the rice is also left out of the owned foods.
        for (int id : kFoods)
            if (id != kRice || riceRow()) tables.foods.push_back(id);
        return tables;
    }
    virtual bool riceRow() const { return true; }

    // A shelf alone in the operation panel.
    BaseMachine* shelf() {
        // The shelf of an earlier call is taken out, so a test must use the newly returned one
        // from then on.
        m_operationPanel->removeAllChildren();
        return ShelfTest::shelf();
    }
};

TEST_F(IndiaAccessoriesTest, EachFoodShowsThePictureOfItsLevelOrItsLockAndTheRiceAlwaysItsOwn) {
    struct LevelCase {
        int food, level;
        const char* picture;  // null: locked
    };
    // The levels 0 to 2 select one of a food's three pictures. For 1263 that is "indo11.png" at 0
    // and "indo13.png" at 2, and level 3 falls back to "indo13.png".
    const LevelCase cases[] = {
        {1265, -1, nullptr},
        {1263, 0, "indo11.png"},
        {1263, 2, "indo13.png"},
        {1277, 1, "indo27.png"},
        {1264, 2, "indo3.png"},
        // Past the table: the last picture, logged.
        {1263, 3, "indo13.png"},
        // The rice whatever its level, in the layout's picture.
        {kRice, -1, "indo7.png"},
        {kRice, 2, "indo7.png"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " at level " + std::to_string(c.level));
        // The food's place in kFoods is its index on the shelf: 1265 gives 2 and the rice gives 7.
        const int index = static_cast<int>(std::find(std::begin(kFoods), std::end(kFoods), c.food) - kFoods);
        // Set before the shelf is made, so that the new shelf shows this level.
        setFoodLevel(c.food, c.level);
        Log::stopCapture();
        Log::startCapture();
        BaseMachine* machine = shelf();
        ASSERT_EQ(machine->getOperateMaterialImgVec()->size(), 8u);
        ASSERT_EQ(machine->getCollisionVec()->size(), 8u);
        const bool owned = c.picture != nullptr;
        // A locked food has the tag -1 on both its picture and its touch box, so neither carries
        // the id of a food that is not owned.
        const int tag = owned ? c.food : -1;
        EXPECT_EQ(item(machine, index)->isVisible(), owned);
        EXPECT_EQ(item(machine, index)->getTag(), tag);
        EXPECT_EQ(box(machine, index)->getTag(), tag);
        EXPECT_EQ(lock(machine, index)->isVisible(), !owned);
        if (owned) {
            EXPECT_EQ(item(machine, index)->getPictureName(),
                      std::string("AllRes/Picture/Material/12/") + c.picture);
        }
        // Only level 3 lies past the pictures. The rice at -1 or 2 must not log anything.
        EXPECT_EQ(static_cast<int>(std::count_if(Log::captured().begin(), Log::captured().end(),
                                                 [](const std::string& line) {
                                                     return line.find("past its 3 pictures") !=
                                                            std::string::npos;
                                                 })),
                  c.level == 3 ? 1 : 0);
        // Back to the fixture's level, so that the next case differs from it in one food only.
        setFoodLevel(c.food, 0);
    }
}

TEST_F(IndiaAccessoriesTest, APickOfAShownItemSoundsAndAFoodGivenBackFliesHomeInDistanceOver3000Seconds) {
    BaseMachine* machine = shelf();
    machine->touchMaterial(0);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Food_Drop.ogg"});
    EXPECT_TRUE(item(machine, 0)->isVisible());
    // Used: nothing changes, silently.
    AudioEngine::clearCalls();
    machine->removeMaterial(0);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(item(machine, 0)->isVisible());

    // Given back from 1500 points away: "voice/Drop" at once, home after 0.5 s, the item shown.
    const Vec2 home = CommonMethod::getWorldPoint(item(machine, 0));
    // The copy starts 1500 points above its home; at 3000 points a second the flight takes 0.5 s.
    ImageView* copy = pickUp("AllRes/Picture/Material/12/indo11.png", home + Vec2(0.0f, 1500.0f));
    // Keeps the copy alive after the flight has removed it from its parent, so that getParent()
    // can still be asked. The release() below balances it.
    copy->retain();
    // Hidden by hand, as touching the item leaves it shown, so that its return to view can be
    // seen.
    item(machine, 0)->setVisible(false);
    machine->fallingToMachine(copy, 0);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Drop.ogg"});
    // At 0.45 s the copy is still under way; the further 0.1 s brings it to 0.55 s, past the end
    // of the flight.
    stepSeconds(0.45f);
    EXPECT_NE(copy->getParent(), nullptr);
    EXPECT_FALSE(item(machine, 0)->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_TRUE(item(machine, 0)->isVisible());
    copy->release();

    // A locked item makes no sound when touched.
    setFoodLevel(1265, -1);
    machine = shelf();
    machine->touchMaterial(2);
    EXPECT_TRUE(played().empty());
}

// A fresh save has no row of the rice: it is on offer all the same.
class IndiaAccessoriesOnAFreshSaveTest : public IndiaAccessoriesTest {
protected:
    // Takes the rice out of both the food table and the list of owned foods.
    bool riceRow() const override { return false; }
};

// The rice is the last of the eight items, at index 7. It must carry its own tag on picture and
// box and show no lock, though no table row describes it.
TEST_F(IndiaAccessoriesOnAFreshSaveTest, TheRiceIsOnOffer) {
    BaseMachine* machine = shelf();
    EXPECT_TRUE(item(machine, 7)->isVisible());
    EXPECT_EQ(item(machine, 7)->getTag(), kRice);
    EXPECT_EQ(box(machine, 7)->getTag(), kRice);
    EXPECT_FALSE(lock(machine, 7)->isVisible());
    EXPECT_EQ(item(machine, 7)->getPictureName(), "AllRes/Picture/Material/12/indo7.png");
}
