/*
 * Checks how the supply shelves of three shops show, offer and hand out their foods. The fixture
 * writes the data tables, names the sample layouts and sheets, then sets each food to level 0; a
 * test changes levels before it creates a shelf, because what the shelf shows depends on them.
 * Items are reached by index through the shelf's item and collision vectors, then picks and
 * fly-backs are driven in simulated time and compared by visibility, tag, picture and scale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "restaurants/icecream/Accessories.h"
#include "restaurants/icecream/Cream.h"
#include "restaurants/seafood/SeaAccessoriesL.h"
#include "restaurants/seafood/SeaAccessoriesR.h"
#include "restaurants/western/ChickenOrigin.h"
#include "restaurants/western/WestAccessories.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

struct ShelfFoods {
    int shop;
    std::vector<int> foods;
};
// Both the food table's rows and the levels set in SetUp come from this list, so a food added here
// gets both.
const ShelfFoods kShelfFoods[] = {{2, {1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037}},
                                  {3, {1050, 1051, 1052, 1053, 1054, 1055, 1056}},
                                  {5, {1085, 1086, 1087, 1091, 1095, 1099}}};

}  // namespace

// The six shelves of shops 2, 3 and 5 on the sample tree's layouts and sheets, every food owned at level 0.
class SupplyShelfTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = 2;
        std::ostringstream food;
        food << "[";
        // The stream position is 1 after the opening bracket, so row 1030 gets a bare line break
        // and 1031 and later rows a comma first. The JSON list thus has no trailing comma.
        for (const ShelfFoods& shop : kShelfFoods)
            for (int id : shop.foods)
                food << (food.tellp() > 1 ? ",\n" : "\n") << R"({"sid": )" << shop.shop << R"(, "ID": )" << id
                     << R"(, "name": "Food )" << id << R"(", "did": 2021, "ct": 2, "wt": 0})";
        tables.food = food.str() + "\n]";
        tables.facility = R"([{"sid": 2, "ID": 2021, "lv": [{"time": 0, "num": 2}]}])";
        tables.compose = R"([{"sid": 2, "psid": 1030, "hecheng": [1030]}])";
        for (const char* layout :
             {"IceCream/Accessories/Accessories", "IceCream/Cream/Cream",
              "WesternFood/WestAccessories/WestAccessories", "WesternFood/ChickenOrigin/ChickenOrigin",
              "SeaFood/SeaAccessoriesL/SeaAccessoriesL", "SeaFood/SeaAccessoriesR/SeaAccessoriesR"})
            tables.sampleFiles.push_back(std::string("res/GameScene/Scene/") + layout + ".csb.json");
        // Layout files count from 1 and owned levels from 0: food 1052 at level 2 is shown by
        // 3.csb.json, with the picture wf1052_3.png.
        for (int level = 1; level <= 3; ++level) {
            const std::string n = std::to_string(level) + ".csb.json";
            for (int cream : {1030, 1031, 1032, 1033})
                tables.sampleFiles.push_back("res/GameScene/Scene/IceCream/Cream/" + std::to_string(cream) +
                                             "/" + n);
            tables.sampleFiles.push_back("res/GameScene/Scene/WesternFood/WestAccessories/1052/" + n);
            tables.sampleFiles.push_back("res/GameScene/Scene/SeaFood/SeaAccessoriesL/1085/" + n);
        }
        for (const char* shop : {"2", "3", "5"}) {
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/Material/") + shop + "/Material" +
                                         shop + ".plist.json");
            tables.sampleFiles.push_back(std::string("res/AllRes/Picture/Gameshop/") + shop + "/Gameshop" +
                                         shop + ".plist.json");
        }
        for (const char* sound : {"bowl_pickUp", "asparagus_pickUp", "Food_Click"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        return tables;
    }

    // The base set-up runs first, then the listed foods are set to level 0, so a test states just
    // what differs, such as -1 for a food not owned.
    void SetUp() override {
        StationTest::SetUp();
        for (const ShelfFoods& shop : kShelfFoods)
            for (int id : shop.foods) setFoodLevel(shop.shop, id, 0);
    }

    // The shelf that holds a food, built now, and the food's item on it.
    struct Built {
        Node* shelf = nullptr;
        // Points at the vector inside the shelf, not at a copy, so it must not be used once the
        // shelf is gone.
        const std::vector<Node*>* items = nullptr;
        const std::vector<Node*>* panels = nullptr;
        int item = -1;
    };
    // Creates the matching shelf alone, since each row holds a function and not a finished shelf.
    // The order inside a row is the item order on the shelf, not numeric order: build(1085)
    // matches the second entry of {1086, 1085, 1087}, so the result has item 1. The ice creams
    // 1030 to 1033 are in no row; their tests create Cream directly.
    Built build(int food) {
        const struct {
            std::vector<int> foods;
            std::function<Built()> make;
        } shelves[] = {
            {{1034, 1035, 1036, 1037}, [] { return made(Accessories::create(2, 1)); }},
            {{1050, 1051, 1052, 1053, 1054, 1055}, [] { return made(WestAccessories::create(3, 1)); }},
            {{1056}, [] { return made(ChickenOrigin::create(3, 1)); }},
            {{1086, 1085, 1087}, [] { return made(SeaAccessoriesL::create(5, 1)); }},
            {{1091, 1095, 1099}, [] { return made(SeaAccessoriesR::create(5, 1)); }},
        };
        for (const auto& shelf : shelves) {
            for (size_t item = 0; item < shelf.foods.size(); ++item) {
                if (shelf.foods[item] != food) continue;
                Built built = shelf.make();
                built.item = static_cast<int>(item);
                m_operationPanel->addChild(built.shelf);
                return built;
            }
        }
        // A fatal assertion cannot stand in a function that returns a value, so the failure is
        // recorded and the caller gets a null shelf to stop on.
        ADD_FAILURE() << "no shelf holds " << food;
        return {};
    }

    // Taking these addresses works because the getters return references. The item stays -1 until
    // build() fills it in.
    template <typename T>
    static Built made(T* shelf) {
        return Built{shelf, &shelf->getOperateImgVec(), &shelf->getCollisionVec(), -1};
    }

    // Counts lines, not occurrences: a line that holds the text twice still adds 1.
    static int linesWith(const std::vector<std::string>& lines, const std::string& text) {
        int count = 0;
        for (const std::string& line : lines) count += line.find(text) != std::string::npos;
        return count;
    }
};

// At level -1 the cover shows and the item hides, but the expected tag differs by shelf: 1036 and
// 1056 keep their food number, while 1053 and 1085 get -1.
TEST_F(SupplyShelfTest, EachItemShowsItsFoodByTheOwnedLevelOrItsCover) {
    struct ShelfCase {
        int shop, food, level;
        bool covered;
        int tag;
        const char* look;  // the picture's frame, or the picture of the layout the item carries; "": hidden
        // 0 goes with a hidden item and is not compared; 1.0 marks a food shown by a carried
        // layout instead of the item's own picture.
        float scale;
    };
    const char* m2 = "AllRes/Picture/Material/2/";
    const char* m3 = "AllRes/Picture/Material/3/";
    const char* m5 = "AllRes/Picture/Material/5/";
    const ShelfCase cases[] = {
        {2, 1036, -1, true, 1036, "", 0},
        {2, 1036, 0, false, 1036, "ic70.png", 0.70f},
        {2, 1036, 1, false, 1036, "ic71.png", 0.66f},
        {2, 1036, 2, false, 1036, "ic72.png", 0.62f},
        {3, 1053, -1, true, -1, "", 0},
        {3, 1053, 0, false, 1053, "dp53.png", 0.6f},
        {3, 1053, 1, false, 1053, "dp49.png", 0.5f},
        {3, 1052, 2, false, 1052, "wf1052_3.png", 1.0f},
        {3, 1056, -1, true, 1056, "", 0},
        {3, 1056, 2, false, 1056, "wf11.png", 0.55f},
        {5, 1086, 0, false, 1086, "sf20.png", 0.65f},
        {5, 1086, 1, false, 1086, "sf21.png", 0.6f},
        {5, 1086, 2, false, 1086, "sf22.png", 0.65f},
        {5, 1085, 1, false, 1085, "sf1085_2.png", 1.0f},
        {5, 1085, -1, true, -1, "", 0},
        {5, 1095, 0, false, 1095, "sf32.png", 0.55f},
    };
    for (const ShelfCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " at level " + std::to_string(c.level));
        setFoodLevel(c.shop, c.food, c.level);
        const Built built = build(c.food);
        ASSERT_NE(built.shelf, nullptr);
        Node* item = built.items->at(static_cast<size_t>(built.item));
        // Covers are numbered from 1: 1036 is item 2, so its cover is Cover_Image3. The shelf of
        // 1056 has a single item, and its cover has no number.
        const std::string number = c.food == 1056 ? "" : std::to_string(built.item + 1);
        EXPECT_EQ(UiManager::GetChildByName(built.shelf, "Cover_Image" + number)->isVisible(), c.covered);
        EXPECT_EQ(item->isVisible(), !c.covered);
        EXPECT_EQ(item->getTag(), c.tag);
        EXPECT_EQ(built.panels->at(static_cast<size_t>(built.item))->getTag(), c.tag);
        if (*c.look) {
            const std::string folder = c.shop == 2 ? m2 : c.shop == 3 ? m3 : m5;
            // A row with scale 1.0 goes to the other branch even if its item is an ImageView,
            // because there the picture hangs inside the layout that the item carries.
            if (auto* picture = dynamic_cast<ImageView*>(item); picture && c.scale != 1.0f) {
                EXPECT_EQ(picture->getPictureName(), folder + c.look);
                // The picture's own size, as the sheet gives it.
                EXPECT_EQ(picture->getContentSize(), c.food == 1056 ? Size(110, 80) : Size(90, 70));
                EXPECT_FLOAT_EQ(item->getScale(), c.scale);
            } else {
                ASSERT_EQ(item->getChildrenCount(), 1u);
                Node* carried = item->getChildren().at(0);
                EXPECT_FLOAT_EQ(carried->getScale(), c.scale);
                auto* shown = dynamic_cast<ImageView*>(UiManager::GetChildByName(carried, "Item_Image"));
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->getPictureName(), folder + c.look);
            }
        }
        // Empties the panel for the next round; the pointers in built must not be used after this.
        m_operationPanel->removeAllChildren();
        setFoodLevel(c.shop, c.food, 0);
    }
}

// The pictures of 1036 run from level 0 to 2, so level 3 is expected to look like level 2, with
// one log line that names the food and the level.
TEST_F(SupplyShelfTest, ALevelPastThePictureTableShowsItsLastEntryAndSaysSo) {
    setFoodLevel(2, 1036, 3);
    // Ends the running capture and opens a new one right before the build, so that the count below
    // is made on what building logs. The later pair leaves capture running again.
    Log::stopCapture();
    Log::startCapture();
    const Built built = build(1036);
    const std::vector<std::string> lines = Log::stopCapture();
    Log::startCapture();
    auto* picture = dynamic_cast<ImageView*>(built.items->at(2));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->getPictureName(), "AllRes/Picture/Material/2/ic72.png");
    EXPECT_FLOAT_EQ(picture->getScale(), 0.62f);
    EXPECT_EQ(linesWith(lines, "food 1036 at level 3"), 1);
}

// Indexes follow each shelf's own order: on the left 0 is 1086, 1 is 1085 and 2 is 1087, on the
// right 1 is 1095, among the toppings 3 is 1037. Four picks succeed but three plays are expected,
// so a true result does not imply a sound.
TEST_F(SupplyShelfTest, APickSoundsItsItemsSoundOnlyWhenTheItemIsShownAndLeavesTheShelfAsItWas) {
    setFoodLevel(5, 1087, -1);
    auto* left = place(SeaAccessoriesL::create(5, 1));
    auto* right = place(SeaAccessoriesR::create(5, 1));
    auto* toppings = place(Accessories::create(2, 1));
    AudioEngine::clearCalls();
    EXPECT_FALSE(left->touchMaterial(2));  // not owned: hidden
    EXPECT_TRUE(AudioEngine::calls().empty());
    EXPECT_TRUE(left->touchMaterial(1));
    EXPECT_TRUE(left->touchMaterial(0));
    EXPECT_TRUE(right->touchMaterial(1));
    EXPECT_TRUE(toppings->touchMaterial(3));
    std::vector<std::string> played;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play") played.push_back(call.file);
    EXPECT_EQ(played, (std::vector<std::string>{"voice/bowl_pickUp.ogg", "voice/asparagus_pickUp.ogg",
                                                "voice/Food_Click.ogg"}));
    // A pick, the drop that serves it and the next pick find the same item.
    stepSeconds(1.0f);
    EXPECT_TRUE(left->getOperateImgVec()[0]->isVisible());
    EXPECT_EQ(left->getOperateImgVec()[0]->getTag(), 1086);
    EXPECT_TRUE(left->offers(0));
    EXPECT_FALSE(left->offers(2));
    // Index 7 lies past the shelf's three items, and such a pick has to be refused.
    EXPECT_FALSE(left->touchMaterial(7));
}

// The two steps bracket the landing: 1500 points in 0.5 s is 3000 points a second, so the picture
// must still have its parent at 0.45 s and have lost it by 0.55 s.
TEST_F(SupplyShelfTest, AFlyBackOf1500PointsLastsHalfASecondAndEndsAtTheItemsWidth) {
    auto* toppings = place(Accessories::create(2, 1));
    Node* item = toppings->getOperateImgVec()[1];
    const Vec2 home = item->getParent()->convertToWorldSpace(item->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Material/2/ic67.png", home + Vec2(1500.0f, 0.0f));
    dragged->setScale(1.5f);
    // Landing detaches the picture from its parent, which could free it; this reference keeps it
    // readable until the release() below.
    dragged->retain();
    toppings->fallingToAccessories(dragged, 1);
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    // With no parent left, the position is converted through the drag panel the picture flew in.
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    // The scale is the item's width (90 at 0.7) over the dragged picture's (90 at 1.5).
    EXPECT_FLOAT_EQ(dragged->getScale(), (90.0f * 0.7f) / (90.0f * 1.5f));
    dragged->release();
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->getTag(), 1035);
}

// A layout lacking a node the shelf names: one line names it, and that item is hidden and never offered.
TEST_F(SupplyShelfTest, AnItemWhoseNodeTheLayoutLacksIsNotOfferedAndNamedOnce) {
    const std::string key = "res/GameScene/Scene/WesternFood/WestAccessories/WestAccessories.csb.json";
    std::string layout = testing_support::readFile(std::string(SW_TEST_ASSETS) + "/" + key);
    const size_t at = layout.find("\"Collision_Panel2\"");
    ASSERT_NE(at, std::string::npos);
    // The search text is 18 characters long with its quotes, and the quotes keep a longer name
    // from matching. The new name has the same length, so the rest of the layout stays as it was.
    // The file has to be written before create() loads it.
    layout.replace(at, 18, "\"Collision_Other2\"");
    writeAsset(key, layout);
    Log::stopCapture();
    Log::startCapture();
    auto* shelf = place(WestAccessories::create(3, 1));
    const std::vector<std::string> lines = Log::stopCapture();
    Log::startCapture();
    ASSERT_EQ(shelf->getOperateImgVec().size(), 6u);
    EXPECT_EQ(linesWith(lines, "Collision_Panel2"), 1);
    // Panel 2 belongs to index 1, food 1051. Its neighbours must still be offered, so one missing
    // node does not disable the whole shelf.
    EXPECT_FALSE(shelf->getOperateImgVec()[1]->isVisible());
    EXPECT_EQ(shelf->getOperateImgVec()[1]->getTag(), -1);
    EXPECT_FALSE(shelf->offers(1));
    EXPECT_TRUE(shelf->offers(0));
    EXPECT_TRUE(shelf->offers(2));
}

class CreamPotsTest : public SupplyShelfTest {
protected:
    Node* potLayoutOf(Cream* pots, int slot) {
        return pots->getOperateImgVec()[static_cast<size_t>(slot)]->getParent();
    }
};

// Pots do not follow the food numbers: 1031 is in the first, 1030 in the third and 1032 in the
// fourth. An owned food's layout takes the place of the empty pot, so a slot must not hold both.
TEST_F(CreamPotsTest, EachPotHoldsItsIceCreamsLayoutByLevelOrTheEmptyPot) {
    setFoodLevel(2, 1030, 1);
    setFoodLevel(2, 1032, -1);
    auto* pots = place(Cream::create(2, 1));
    const std::vector<Node*>& pictures = pots->getOperateImgVec();
    ASSERT_EQ(pictures.size(), 4u);
    // 1030 sits in the third pot, its level-2 layout tagged with it.
    EXPECT_EQ(pictures[2]->getName(), "PotBg_Image");
    EXPECT_EQ(pictures[2]->getTag(), 1030);
    EXPECT_EQ(potLayoutOf(pots, 2)->getTag(), 1030);
    EXPECT_EQ(dynamic_cast<ImageView*>(pictures[2])->getPictureName(),
              "AllRes/Picture/Gameshop/2/Pot1030_2.png");
    EXPECT_EQ(UiManager::GetChildByName(findNode("Cream_Node3"), "NullPot3"), nullptr);
    EXPECT_TRUE(pots->offers(2));
    // 1032 is not owned: the fourth pot is the empty one, tagged -1, never offered.
    EXPECT_EQ(potLayoutOf(pots, 3)->getName(), "NullPot4");
    EXPECT_EQ(potLayoutOf(pots, 3)->getTag(), -1);
    EXPECT_EQ(pictures[3]->getTag(), -1);
    EXPECT_EQ(pots->spoonOf(3), nullptr);
    EXPECT_FALSE(pots->offers(3));
}

// Follows one spoon through both ends of a scoop. removeCream() shows it at once, while
// fallingToCream() shows it on landing: 300 points at 3000 points a second take 0.1 s, so it is
// still hidden at 0.05 s and back by 0.15 s.
TEST_F(CreamPotsTest, AScoopHidesTheSpoonUntilItIsUsedOrHasFlownBack) {
    auto* pots = place(Cream::create(2, 1));
    Node* spoon = pots->spoonOf(0);
    ASSERT_NE(spoon, nullptr);
    pots->touchMaterial(0);
    EXPECT_FALSE(spoon->isVisible());
    pots->removeCream(0);
    EXPECT_TRUE(spoon->isVisible());

    pots->touchMaterial(0);
    const Vec2 home = spoon->getParent()->convertToWorldSpace(spoon->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/2/Spoon.png", home + Vec2(300.0f, 0.0f));
    dragged->retain();
    pots->fallingToCream(dragged, 0);
    stepSeconds(0.05f);
    EXPECT_FALSE(spoon->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    dragged->release();
    EXPECT_TRUE(spoon->isVisible());
    EXPECT_EQ(pots->getOperateImgVec()[0]->getTag(), 1031);

    Log::stopCapture();
    Log::startCapture();
    // The four pots have indexes 0 to 3, so 4 is the first out of range: it must log one line and
    // leave each spoon showing.
    pots->touchMaterial(4);
    const std::vector<std::string> lines = Log::stopCapture();
    Log::startCapture();
    EXPECT_EQ(linesWith(lines, "item 4"), 1);
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(pots->spoonOf(slot)->isVisible()) << slot;
}
