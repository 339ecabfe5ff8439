/*
 * Checks how ThsSlaver opens its plates, joins foods into dishes and gives a lifted dish's place
 * back. Two small lists, the dishes and the foods, generate the food, composition and picture
 * tables, so a combination the tests expect must be entered there first. Each test calls build,
 * which stores the new station in m_plates; the add, dish and named helpers read that pointer and
 * are usable only afterwards. What stands on a plate is read back as the tag of its picture.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "events/thanksgiving/ThsSlaver.h"
#include "level/machines/MachineParking.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The JSON text and frame paths below spell 13 out, so a change here must be made there too; 2073
// for the plates likewise.
constexpr int kThanks = 13;
constexpr int kPlates = 2073;
// The empty plate counts as a food and as a dish: it is the first ingredient of each dish below
// and the tag of a plate with nothing on it.
constexpr int kEmpty = ThsSlaver::kEmptyPlate;

// The id becomes "psid" in the composition table and "mid" in the picture layouts; the foods fill
// "hecheng" and the layout's items, in the same order.
struct Dish {
    int id;
    std::vector<int> foods;
};

// No dish holds 1211 together with 1212 or 1215; the refusal of 1212 on 5301 depends on that gap.
const Dish kDishes[] = {
    {kEmpty, {kEmpty}},     {5301, {kEmpty, 1211}},       {5302, {kEmpty, 1212}},
    {5304, {kEmpty, 1215}}, {5305, {kEmpty, 1215, 1212}},
};
// A food named in a dish must be listed here as well, because this list supplies its food row, its
// picture frame and its ownership.
const int kFoods[] = {kEmpty, 1211, 1212, 1215};

}  // namespace

// The Thanksgiving plates on the sample tree's layout, over tables of their own: the dishes above, every
// food owned at level 0, the plates' "num" 1, 3 and 4 by level; a food of shop 2 to be refused.
class ThsSlaverTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kThanks;
        std::ostringstream food;
        // This row comes first without a comma, which lets each generated row below begin with
        // one.
        food << "[\n"
             << R"(  {"sid": 2, "ID": 1030, "name": "Another shop's food", "did": 2012, "ct": 2})";
        for (int id : kFoods)
            food << ",\n"
                 << R"(  {"sid": 13, "ID": )" << id << R"(, "name": "Food )" << id
                 << R"(", "did": 2073, "ct": )" << (id == kEmpty ? 0 : 2) << "}";
        tables.food = food.str() + "\n]";
        tables.facility =
            R"([{"sid": 13, "ID": 2073, "name": "Plates", "lv": [{"time": 0, "num": 1}, {"time": 0, "num": 3}, {"time": 0, "num": 4}]}])";
        std::ostringstream compose;
        std::ostringstream pictures;
        compose << "[";
        pictures << "[";
        for (const Dish& dish : kDishes) {
            // A position above 1 means a row already follows the opening bracket. The loop index
            // would not do: when the empty plate's row is left out, 5301 is the first one written
            // and must have no comma before it.
            const char* next = compose.tellp() > 1 ? ",\n" : "\n";
            // Only the composition row can be dropped; the picture layout is written either way.
            if (keepsRow(dish.id)) {
                compose << next << R"({"sid": 13, "psid": )" << dish.id << R"(, "hecheng": [)";
                for (size_t i = 0; i < dish.foods.size(); ++i) compose << (i ? ", " : "") << dish.foods[i];
                compose << "]}";
            }
            pictures << (pictures.tellp() > 1 ? ",\n" : "\n") << R"({"mid": )" << dish.id
                     << R"(, "mw": 100, "mh": 80, "items": [)";
            // Pieces are 20 high and stacked by index: for 5305 they lie at y 0, 20 and 40, within
            // the height of 80.
            for (size_t i = 0; i < dish.foods.size(); ++i)
                pictures << (i ? ", " : "") << R"({"itemid": )" << dish.foods[i]
                         << R"(, "lv": [{"pic": [{"pn": "piece)" << dish.foods[i] << R"(", "x": 0, "y": )"
                         << 20 * i << R"(, "w": 100, "h": 20}]}]})";
            pictures << "]}";
        }
        tables.compose = compose.str() + "\n]";
        tables.pictureLayouts = pictures.str() + "\n]";
        tables.sampleFiles = {"res/GameScene/Scene/ThanksGiving/ThsSlaver/ThsSlaver.csb.json",
                              "res/AllRes/Picture/Gameshop/13/Gameshop13.plist.json"};
        // Each frame name must match the "pn" written above, with the shop's folder in front and
        // .png behind.
        for (int id : kFoods)
            tables.frames.push_back(
                {"AllRes/Picture/Gameshop/13/piece" + std::to_string(id) + ".png", 100, 20});
        for (const char* sound : {"Food_Drop", "TakeUp_Plate"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kPlates};
        tables.foods.assign(std::begin(kFoods), std::end(kFoods));
        return tables;
    }
    // What a suite leaves out of the composition table.
    virtual bool keepsRow(int) const { return true; }

    // Replaces the station of an earlier call, so one test can go through several levels. The
    // level is set before creation, and the sound calls are cleared last so that counts start at
    // zero for the test's own steps.
    ThsSlaver* build(int level) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kPlates, level);
        m_plates = place(ThsSlaver::create(kThanks, 1, kPlates));
        AudioEngine::clearCalls();
        return m_plates;
    }
    bool add(int food, int plate, int shop = kThanks) { return m_plates->addMaterial(shop, food, plate); }
    // The list holds opened plates only, so the plate number must be below its size.
    int dish(int plate) const {
        return m_plates->getOperateMaterialImgVec()->at(static_cast<size_t>(plate))->getTag();
    }
    // Plates count from 0 here and from 1 in the layout: plate 0 is "FoodNode1". It finds the
    // nodes of unopened plates too.
    Node* named(const std::string& name, int plate) const {
        return UiManager::GetChildByName(m_plates, name + std::to_string(plate + 1));
    }

    ThsSlaver* m_plates = nullptr;
};

// Only the plates the level opens exist, each on the empty plate; the plate pictures never show.
TEST_F(ThsSlaverTest, TheLevelOpensItsFirstPlatesOnTheEmptyPlateAndHidesEveryPlatePicture) {
    struct LevelCase {
        int level;
        size_t open;
    };
    // Level -1 still creates the station, with no plate open; the others follow "num" 1, 3 and 4.
    const LevelCase cases[] = {{-1, 0}, {0, 1}, {1, 3}, {2, 4}};
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        ThsSlaver* plates = build(c.level);
        ASSERT_NE(plates, nullptr);
        ASSERT_EQ(plates->getOperateMaterialImgVec()->size(), c.open);
        ASSERT_EQ(plates->getCollisionVec()->size(), c.open);
        for (int plate = 0; plate < 4; ++plate) {
            SCOPED_TRACE(plate);
            EXPECT_FALSE(named("PlateImage", plate)->isVisible());
            const bool open = static_cast<size_t>(plate) < c.open;
            EXPECT_EQ(named("FoodNode", plate)->getChildrenCount(), open ? 1u : 0u);
            if (open) {
                EXPECT_EQ(dish(plate), kEmpty);
                EXPECT_EQ(plates->getCollisionVec()->at(static_cast<size_t>(plate)),
                          named("Collision_Panel", plate));
            }
        }
        // Nothing lands on a plate that is not there.
        EXPECT_FALSE(plates->isUsefullMaterial(kThanks, 1211, static_cast<int>(c.open)));
        // The number of open plates is also the first index past them: 1 at level 0, and 4 at
        // level 2, where the layout's four are used up.
        EXPECT_FALSE(add(1211, static_cast<int>(c.open)));
    }
}

TEST_F(ThsSlaverTest, AFoodJoinsTheDishWhenTheTableKnowsTheResultOrIsRefusedSilently) {
    // The foods in before are added with no tutorial step set; guide applies only to the food
    // under test.
    struct AddCase {
        const char* guide;
        int plate;
        std::vector<int> before;  // foods already put on the plate
        int food;
        int shop;
        bool taken;
        int dishAfter;
        const char* posted;  // null: nothing
    };
    // In the second case 1215 turns the empty plate into 5304, and 1212 then makes 5305, whose row
    // lists the empty plate, 1215 and 1212.
    const AddCase cases[] = {
        {"", 0, {}, 1211, kThanks, true, 5301, nullptr},
        {"", 1, {1215}, 1212, kThanks, true, 5305, nullptr},
        // 5301 and the potato make nothing the table knows.
        {"", 0, {1211}, 1212, kThanks, false, 5301, nullptr},
        {"", 0, {}, 1030, 2, false, kEmpty, nullptr},
        {"", 0, {}, 9999, kThanks, false, kEmpty, nullptr},
        // The tutorial's steps: only plate 0, only its food.
        {"Gt13_1_18", 0, {}, 1215, kThanks, true, 5304, "Gt13_1_19"},
        {"Gt13_1_18", 1, {}, 1215, kThanks, false, kEmpty, nullptr},
        {"Gt13_1_18", 0, {}, 1211, kThanks, false, kEmpty, nullptr},
        {"Gt13_1_19", 0, {}, 1212, kThanks, true, 5302, "Gt13_1_20"},
        {"Gt13_1_20", 0, {}, 1211, kThanks, true, 5301, "Gt13_1_21"},
        {"Gt13_1_17", 1, {}, 1211, kThanks, true, 5301, nullptr},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(std::string(c.guide) + " " + std::to_string(c.food) + " on " + std::to_string(c.plate));
        build(2);
        // The guide key of the previous case would otherwise still be set while the preparing
        // foods go on.
        setGuide("");
        for (int food : c.before) ASSERT_TRUE(add(food, c.plate));
        setGuide(c.guide);
        // Cleared after the preparation, so the keys and sounds checked below come from the one
        // add under test.
        m_guideKeys.clear();
        AudioEngine::clearCalls();
        EXPECT_EQ(add(c.food, c.plate, c.shop), c.taken);
        EXPECT_EQ(dish(c.plate), c.dishAfter);
        // Still one child after a join: the new dish takes the old one's place instead of being
        // laid over it.
        EXPECT_EQ(named("FoodNode", c.plate)->getChildrenCount(), 1u);
        EXPECT_EQ(timesPlayed("voice/Food_Drop"), c.taken ? 1 : 0);
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
    }
}

// A dish is lifted whole: hidden, its hit panel parked; once it is used the empty plate grows back in over
// 0.2 s and the panel is home; a dish dropped nowhere flies back to its plate.
TEST_F(ThsSlaverTest, ALiftedDishLeavesTheEmptyPlateGrowingBackOnceUsed) {
    build(1);
    ASSERT_TRUE(add(1211, 1));
    Node* panel = named("Collision_Panel", 1);
    // Copied before the touch, which moves the panel away.
    const Vec2 home = panel->getPosition();
    m_plates->touchMaterial(1);
    EXPECT_FALSE(named("FoodNode", 1)->isVisible());
    EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
    EXPECT_EQ(timesPlayed("voice/TakeUp_Plate"), 1);
    m_plates->removeMaterial(1);
    EXPECT_EQ(dish(1), kEmpty);
    EXPECT_EQ(panel->getPosition(), home);
    EXPECT_TRUE(named("FoodNode", 1)->isVisible());
    ImageView* empty = m_plates->getOperateMaterialImgVec()->at(1);
    // Checked before any time is stepped, while the picture is still at its starting size.
    EXPECT_FLOAT_EQ(empty->getScale(), 0.01f);
    stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(empty->getScale(), 1.0f);
}

// Without a row for the empty plate nothing can be made on it: every food is refused and the plate stays
// as it was.
class ThsSlaverWithoutEmptyPlateRowTest : public ThsSlaverTest {
protected:
    bool keepsRow(int dish) const override { return dish != kEmpty; }
};

TEST_F(ThsSlaverWithoutEmptyPlateRowTest, EveryFoodIsRefusedAndThePlateStaysEmpty) {
    build(2);
    // The tag is compared with itself over time, so the test asks only that a refusal changes
    // nothing.
    const int before = dish(0);
    for (int food : {1211, 1212, 1215}) {
        SCOPED_TRACE(food);
        EXPECT_FALSE(m_plates->isUsefullMaterial(kThanks, food, 0));
        EXPECT_FALSE(add(food, 0));
        EXPECT_EQ(dish(0), before);
    }
    // Covers all three attempts, as nothing clears the calls after build.
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 0);
}
