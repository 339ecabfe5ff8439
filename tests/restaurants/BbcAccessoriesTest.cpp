/*
 * Checks the barbecue shelf through the machine calls: which picture or lock each of its seven
 * foods shows, and what picking, using and giving back a food do to the shelf and to the sounds
 * played. The food table is built from the ids below, and the expected tags and picture names come
 * from the same two arrays, matched by index. Food levels and the log capture are set before
 * shelf() is called, because the tests compare the state and the log lines that call leaves. A
 * second fixture drops one food from both table and save and checks that only its place changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ShelfTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "restaurants/barbecue/BbcAccessories.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBarbecue = 11;
// In the shelf's order, with the number of each one's level-0 picture "bbc<n>.png".
const int kFoods[BbcAccessories::kItems] = {1245, 1246, 1247, 1248, 1249, 1250, 1254};
// Paired with kFoods by index. The expected picture is this number plus the level: food 1246 at
// level 2 shows bbc201.png (199 + 2).
const int kFirstPicture[BbcAccessories::kItems] = {178, 199, 189, 185, 203, 208, 194};

// Counts lines, not occurrences, over all that the capture holds, so the tests restart the capture
// just before the shelf() call they measure.
int logLines(const std::string& text) {
    const auto& lines = Log::captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace

// The barbecue shelf on the sample tree's layout and sheet: every food owned at level 0 unless a test says
// otherwise; withoutRow names a food the tables (and so the save) lack.
class BbcAccessoriesTest : public ShelfTest<BbcAccessories> {
protected:
    BbcAccessoriesTest() : ShelfTest(kBarbecue) {}

    StationTables tables() const override {
        StationTables tables;
        tables.shop = kBarbecue;
        std::ostringstream food;
        food << "[";
        for (int id : kFoods) {
            if (id == withoutRow()) continue;
            // The stream position stays at 1, just past the "[", until a row is written. The first
            // row therefore gets no comma even when the first food is the one skipped.
            food << (food.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 11, "ID": )" << id
                 << R"(, "name": "Food )" << id << R"(", "did": 2086, "ct": 2})";
        }
        tables.food = food.str() + "\n]";
        tables.facility = R"([{"sid": 11, "ID": 2086, "lv": [{"time": 0, "num": 3}]}])";
        tables.compose = R"([{"sid": 11, "psid": 1243, "hecheng": [1243]}])";
        tables.sampleFiles = {"res/GameScene/Scene/BbcScene/BbcAccessories/BbcAccessories.csb.json",
                              "res/AllRes/Picture/Material/11/Material11.plist.json",
                              "res/AllRes/Picture/Gameshop/11/Gameshop11.plist.json"};
        // The sound files are empty; the tests compare the names played, not their content.
        for (const char* sound : {"Food_Click", "Food_Drop", "Drop"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        for (int id : kFoods)
            if (id != withoutRow()) tables.foods.push_back(id);
        return tables;
    }
    // A food id, not an index. No food has the id -1, so by default both loops in tables() keep
    // all seven.
    virtual int withoutRow() const { return -1; }
};

TEST_F(BbcAccessoriesTest, EachFoodShowsThePictureOfItsLevelAtScale06OrItsLock) {
    struct LevelCase {
        int index, level;
        int picture;  // the offset from the food's first picture; -1: locked
    };
    // The last case, food 1248 at level 3, expects bbc187.png (185 + 2) and one log line.
    const LevelCase cases[] = {
        {0, -1, -1},
        {0, 0, 0},
        {1, 2, 2},
        {5, 1, 1},
        {6, 0, 0},
        {6, -1, -1},
        // Past the table: the last picture.
        {3, 3, 2},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(kFoods[c.index]) + " at level " + std::to_string(c.level));
        setFoodLevel(kFoods[c.index], c.level);
        Log::stopCapture();
        Log::startCapture();
        BaseMachine* machine = shelf();
        ASSERT_EQ(machine->getOperateMaterialVec(), nullptr);
        ASSERT_EQ(machine->getOperateMaterialImgVec()->size(), 7u);
        ASSERT_EQ(machine->getCollisionVec()->size(), 7u);
        ImageView* shown = item(machine, c.index);
        const bool owned = c.picture >= 0;
        // The picture and its hit box carry the same tag: the food id when owned, -1 when locked.
        const int tag = owned ? kFoods[c.index] : -1;
        EXPECT_EQ(shown->isVisible(), owned);
        EXPECT_EQ(shown->getTag(), tag);
        EXPECT_EQ(box(machine, c.index)->getTag(), tag);
        EXPECT_EQ(lock(machine, c.index)->isVisible(), !owned);
        EXPECT_EQ(logLines("at level 3 is past"), c.level == 3 ? 1 : 0);
        if (owned) {
            EXPECT_EQ(shown->getPictureName(), "AllRes/Picture/Material/11/bbc" +
                                                   std::to_string(kFirstPicture[c.index] + c.picture) +
                                                   ".png");
            EXPECT_EQ(shown->getContentSize(), Size(90, 70));  // the picture's own size
            // The content size stays unscaled, so the item is drawn at 54 by 42.
            EXPECT_FLOAT_EQ(shown->getScale(), 0.6f);
        }
        // The others stand as they are.
        const int other = c.index == 0 ? 1 : 0;
        EXPECT_TRUE(item(machine, other)->isVisible());
        EXPECT_FALSE(lock(machine, other)->isVisible());
        // Each case gets its own shelf, and the next one starts with every food owned again.
        m_operationPanel->removeAllChildren();
        setFoodLevel(kFoods[c.index], 0);
    }
}

TEST_F(BbcAccessoriesTest, AFoodUsedOrGivenBackLeavesTheShelfAsItWasAndTheCopyGoesAtOnce) {
    BaseMachine* machine = shelf();
    machine->touchMaterial(2);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Food_Click.ogg"});
    // Picking a food up does not hide it: the shelf never runs out.
    EXPECT_TRUE(item(machine, 2)->isVisible());
    // Used: the item is still there, and can be picked at once.
    machine->removeMaterial(2);
    EXPECT_EQ(played(), (std::vector<std::string>{"voice/Food_Click.ogg", "voice/Drop.ogg"}));
    EXPECT_TRUE(item(machine, 2)->isVisible());
    EXPECT_EQ(item(machine, 2)->getTag(), 1247);
    AudioEngine::clearCalls();
    machine->touchMaterial(2);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Food_Click.ogg"});
    // Given back: the copy vanishes with its sound, no flight.
    ImageView* copy = pickUp("AllRes/Picture/Material/11/bbc189.png", Vec2(900, 500));
    // The copy loses its parent below and is still read after that; this reference keeps it alive
    // until the release() at the end.
    copy->retain();
    AudioEngine::clearCalls();
    machine->fallingToMachine(copy, 2);
    // No time is stepped before this check, so a flight back would still have the copy on the drag
    // panel.
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/Food_Drop.ogg"});
    EXPECT_TRUE(item(machine, 2)->isVisible());
    EXPECT_EQ(m_dragPanel->getChildrenCount(), 0u);
    copy->release();
}

// A food the save has no row of stays behind its lock, and the rest of the shelf is on offer.
class BbcAccessoriesWithoutASaveRowTest : public BbcAccessoriesTest {
protected:
    int withoutRow() const override { return 1249; }
};

TEST_F(BbcAccessoriesWithoutASaveRowTest, ItsFoodStaysLockedAndIsNamedOnce) {
    Log::stopCapture();
    Log::startCapture();
    BaseMachine* machine = shelf();
    EXPECT_EQ(logLines("no save row of food 1249"), 1);
    EXPECT_FALSE(item(machine, 4)->isVisible());
    EXPECT_EQ(item(machine, 4)->getTag(), -1);
    EXPECT_TRUE(lock(machine, 4)->isVisible());
    // The neighbours on both sides, 1248 and 1250, keep their own tags: a missing row does not
    // shift the later foods.
    for (int index : {3, 5}) {
        EXPECT_TRUE(item(machine, index)->isVisible()) << index;
        EXPECT_EQ(item(machine, index)->getTag(), kFoods[index]);
    }
}
