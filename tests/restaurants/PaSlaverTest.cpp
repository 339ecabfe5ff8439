/*
 * Builds pasta plates over small generated tables and checks which foods each plate takes, which
 * picture it then shows, and what happens when it is picked up, served or dropped back. One food
 * list and one dish list feed the food rows, compose rows, picture layouts and frames, so the
 * tables agree with each other. A test first calls build with a level, which sets how many plates
 * are open, then drops foods and reads back the held list, the picture's tag and the node states.
 * The last test needs no tables: it runs the list rules directly on hand-made ids.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PlateListTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/ListAcceptance.h"
#include "restaurants/pasta/PaSlaver.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// The JSON below spells this shop id and the plates' id 2047 as literals, in the rows and in the
// picture paths, so a change here must be made there too.
constexpr int kPasta = 6;
constexpr int kPlates = 2047;

// What a plate can hold, and 1134, a food of the restaurant that no plate takes.
const std::vector<int> kFoods = {1123, 1124, 1125, 1126, 1127, 1128, 1129, 1130,
                                 1131, 1132, 1133, 1134, 1136, 1140, 1144, 1146};

// A dish is the complete content of a plate, so its foods include the base 1146 that a plate holds
// before any drop.
struct Dish {
    int id;
    std::vector<int> foods;
};
// 4463 lists its foods out of order; 4464 makes a dish of one more food on 4460.
const Dish kDishes[] = {
    {4460, {1146, 1136, 1132}}, {4463, {1132, 1125, 1146, 1140}}, {4464, {1146, 1136, 1132, 1130}}};

// After the opening bracket the stream position is 1, so the first row goes out without a comma
// and every later row gets one. The food 1146 differs from the rest by its "ct" of 0.
std::string foodRows() {
    std::ostringstream rows;
    rows << "[";
    for (int id : kFoods)
        rows << (rows.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 6, "ID": )" << id
             << R"(, "name": "Food", "did": 2047, "ct": )" << (id == 1146 ? 0 : 2)
             << R"(, "lv": [{"sp": 2}]})";
    // The generic plates and the dishes need food rows as well. These rows can begin with a comma
    // unconditionally because the foods have already been written.
    for (int id : {4496, 4497, 4460, 4463, 4464})
        rows << ",\n"
             << R"({"sid": 6, "ID": )" << id << R"(, "name": "Dish", "did": 2047, "ct": 2})";
    return rows.str() + "\n]";
}

// The generic plates draw one piece per food they hold (4497 a wider base); each dish its own picture.
std::string pictureLayouts() {
    std::ostringstream out;
    out << "[";
    for (int generic : {4496, 4497}) {
        out << (generic == 4496 ? "\n" : ",\n") << R"({"mid": )" << generic
            << R"(, "mw": 160, "mh": 100, "items": [)";
        // Each generic plate has an item for every food, even 1134, so the refusal of 1134 cannot
        // come from a missing picture. Only the base piece on 4497 is 150 wide; all others are
        // 140.
        for (size_t i = 0; i < kFoods.size(); ++i)
            out << (i ? ", " : "") << R"({"itemid": )" << kFoods[i] << R"(, "lv": [{"pic": [{"pn": "piece)"
                << kFoods[i] << R"(", "x": 10, "y": 10, "w": )"
                << (kFoods[i] == 1146 && generic == 4497 ? 150 : 140) << R"(, "h": 20}]}]})";
        out << "]}";
    }
    // A dish hangs its whole picture on the base food 1146, which is in each dish's list, so one
    // item is enough to draw it.
    for (const Dish& dish : kDishes)
        out << ",\n"
            << R"({"mid": )" << dish.id
            << R"(, "mw": 120, "mh": 100, "items": [{"itemid": 1146, "lv": [{"pic": [{"pn": "dish)" << dish.id
            << R"("}]}]}]})";
    return out.str() + "\n]";
}

}  // namespace

// The pasta plates on the sample tree's layout, over tables of their own: the foods above, owned at level
// 0, the dishes above; "num" 2, 3 and 4 at levels 0 to 2.
class PaSlaverTest : public PlateListTest<PaSlaver> {
protected:
    PaSlaverTest() : PlateListTest(kPasta, kPlates) {}

    StationTables tables() const override {
        StationTables tables;
        tables.shop = kPasta;
        tables.food = foodRows();
        tables.facility =
            R"([{"sid": 6, "ID": 2047, "name": "Plates", "lv": [{"time": 0, "num": 2}, {"time": 0, "num": 3},
                                                          {"time": 0, "num": 4}]}])";
        std::ostringstream compose;
        compose << "[";
        // The foods are written in the order they have in kDishes, unsorted, so the out-of-order
        // row of 4463 reaches the plates as it stands.
        for (const Dish& dish : kDishes) {
            compose << (compose.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 6, "psid": )" << dish.id
                    << R"(, "hecheng": [)";
            for (size_t i = 0; i < dish.foods.size(); ++i) compose << (i ? ", " : "") << dish.foods[i];
            compose << "]}";
        }
        tables.compose = compose.str() + "\n]";
        tables.pictureLayouts = pictureLayouts();
        tables.sampleFiles = {"res/GameScene/Scene/Pasta/PaSlaver/PaSlaver.csb.json",
                              "res/AllRes/Picture/Gameshop/6/Gameshop6.plist.json"};
        tables.frames.push_back({"AllRes/Picture/Common/null.png", 2, 2});
        // Every piece is 140 by 20 and every dish 120 by 100, the sizes the layouts use. The
        // fly-back test relies on the 140 when it works out the dragged picture's final scale.
        for (int id : kFoods)
            tables.frames.push_back(
                {"AllRes/Picture/Gameshop/6/piece" + std::to_string(id) + ".png", 140, 20});
        for (const Dish& dish : kDishes)
            tables.frames.push_back(
                {"AllRes/Picture/Gameshop/6/dish" + std::to_string(dish.id) + ".png", 120, 100});
        for (const char* sound : {"Food_Drop", "Black_pepper", "TakeUp_Plate"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kPlates};
        tables.foods = kFoods;
        return tables;
    }
};

TEST_F(PaSlaverTest, TheOwnedLevelOpensItsPlatesOnTheirBaseAndHidesTheLockedOnesBehindTheEmptyPicture) {
    ASSERT_NE(build(0), nullptr);
    ASSERT_EQ(m_plates->getOperateMaterialImgVec()->size(), 4u);
    ASSERT_EQ(m_plates->getCollisionVec()->size(), 4u);
    // The resting scale belongs to the plate's place, not to its state: plates 0 and 1 rest at
    // full size, 2 and 3 at 0.9, locked or open.
    const float scales[] = {1.0f, 1.0f, 0.9f, 0.9f};
    for (int plate = 0; plate < 4; ++plate) {
        SCOPED_TRACE(plate);
        // Level 0 has "num" 2, so plates 0 and 1 are open and 2 and 3 are locked.
        const bool open = plate < 2;
        EXPECT_EQ(named("Lock_Image", plate)->isVisible(), !open);
        EXPECT_EQ(picture(plate)->getParent(), named("FoodNode", plate));
        EXPECT_FLOAT_EQ(picture(plate)->getScale(), scales[plate]);
        EXPECT_EQ(picture(plate)->isVisible(), open);
        if (open) {
            // The base alone makes no dish: the generic plate of its index, showing only the plate.
            EXPECT_EQ(list(plate), std::vector<int>{1146});
            // Even plates use 4496 and odd ones 4497, so plate 0 gets 4496 and plate 1 gets 4497.
            EXPECT_EQ(picture(plate)->getTag(), 4496 + plate % 2);
            EXPECT_EQ(picture(plate)->getChildrenCount(), 1u);
        } else {
            EXPECT_TRUE(list(plate).empty());
            EXPECT_EQ(picture(plate)->getTag(), -1);
            EXPECT_EQ(picture(plate)->getPictureName(), "AllRes/Picture/Common/null.png");
        }
    }
    // A locked plate passes the usefulness test but takes nothing.
    EXPECT_TRUE(m_plates->isUsefullMaterial(kPasta, 1130, 3));
    // The two calls answer different questions: the usefulness test looks at the food against the
    // plate's list, and the drop itself also turns down a locked plate.
    EXPECT_FALSE(add(1130, 3));
    EXPECT_TRUE(list(3).empty());
    EXPECT_EQ(picture(3)->getTag(), -1);
}

TEST_F(PaSlaverTest, WithoutTheEquipmentThereAreNoPlates) {
    EXPECT_EQ(build(-1), nullptr);
}

// Level 2 has "num" 4 and opens all four plates. Each case has a plate to itself, since the plates
// are not rebuilt between cases and a shared one would still hold the previous drops.
TEST_F(PaSlaverTest, DropsInAnyOrderMakeOneDishAndOneMoreFoodMakesItGenericUnlessTheLongerListIsADish) {
    ASSERT_NE(build(2), nullptr);
    struct OrderCase {
        int plate;
        std::vector<int> drops;
        std::vector<int> tags;  // after each drop
    };
    // On plate 0, 1146 with 1136 is no dish, so the tag is 4496; adding 1132 completes 4460; 1133
    // makes a list no dish has, so it is 4496 again. On plate 1 the fourth food, 1130, turns 4460
    // into 4464 instead. Plates 2 and 3 reach 4463 with their drops in different orders.
    const OrderCase cases[] = {
        {0, {1136, 1132, 1133}, {4496, 4460, 4496}},
        {1, {1132, 1136, 1130}, {4497, 4460, 4464}},
        {2, {1125, 1140, 1132}, {4496, 4496, 4463}},
        {3, {1140, 1125, 1132, 1131}, {4497, 4497, 4463, 4497}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.plate);
        // The list keeps the order of the drops behind the base, even though the match with a dish
        // ignores order.
        std::vector<int> held = {1146};
        for (size_t i = 0; i < c.drops.size(); ++i) {
            ASSERT_TRUE(m_plates->isUsefullMaterial(kPasta, c.drops[i], c.plate));
            ASSERT_TRUE(add(c.drops[i], c.plate));
            held.push_back(c.drops[i]);
            EXPECT_EQ(list(c.plate), held);
            EXPECT_EQ(picture(c.plate)->getTag(), c.tags[i]);
            // While it grows the plate shows the generic layout with what it holds, a dish or not.
            EXPECT_EQ(picture(c.plate)->getChildrenCount(), held.size());
            EXPECT_EQ(picture(c.plate)->getParent(), named("FoodNode", c.plate));
        }
    }
}

TEST_F(PaSlaverTest, APlateRefusesWhatItHoldsASecondCookedPastaAndFoodsOutsideItsSets) {
    ASSERT_NE(build(2), nullptr);
    // Plate 0 now holds 1146, 1136 and 1130, and the cases below are judged against that content.
    ASSERT_TRUE(add(1136, 0));
    ASSERT_TRUE(add(1130, 0));
    struct RefusalCase {
        int shop, food;
        bool useful;
    };
    const RefusalCase cases[] = {
        {6, 1146, false},                                      // the base
        {6, 1130, false},                                      // held already
        {6, 1140, false}, {6, 1144, false}, {6, 1136, false},  // one cooked pasta per plate
        {6, 1134, false},                                      // a food of the restaurant no plate takes
        {6, 1135, false},                                      // no food row
        {5, 1131, false},                                      // another restaurant's
        {6, 1131, true},  {6, 1123, true},  {6, 1133, true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.shop) + " " + std::to_string(c.food));
        EXPECT_EQ(m_plates->isUsefullMaterial(c.shop, c.food, 0), c.useful);
    }
    // The cooked pastas go on another plate, but one only.
    EXPECT_TRUE(m_plates->isUsefullMaterial(kPasta, 1144, 1));
    ASSERT_TRUE(add(1144, 1));
    EXPECT_FALSE(m_plates->isUsefullMaterial(kPasta, 1136, 1));
    // Another restaurant's food is refused.
    EXPECT_FALSE(m_plates->addMaterial(5, 1131, 2));
    // The refused drop leaves no trace: the plate still holds its base alone.
    EXPECT_EQ(list(2), std::vector<int>{1146});
}

TEST_F(PaSlaverTest, ThePepperSoundsItsOwnSoundEveryOtherFoodTheDropAndAPickTheTakeUp) {
    ASSERT_NE(build(0), nullptr);
    // Cleared after the build, so the counts below cover only the drops and the pick.
    AudioEngine::clearCalls();
    ASSERT_TRUE(add(1125, 0));
    EXPECT_EQ(timesPlayed("voice/Black_pepper"), 1);
    // The pepper's sound replaces the drop sound and is not added to it, so this count stays at 0
    // until the next food lands.
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 0);
    ASSERT_TRUE(add(1132, 0));
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 1);
    m_plates->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/TakeUp_Plate"), 1);
    // The plate leaves the counter with the drag: its content hidden, its hit box out of reach.
    EXPECT_FALSE(named("FoodNode", 0)->isVisible());
    // The served-plate test compares with this same position to see that the box has come back.
    EXPECT_EQ(box(0)->getPosition(), Vec2(3328.0f, 1536.0f));
}

TEST_F(PaSlaverTest, AtGt6_1_11AndGt6_1_12OnlyTheirFoodOnTheFirstPlateIsTakenAndPostsTheNextKey) {
    struct GateCase {
        const char* key;
        int plate, food;
        bool taken;
        const char* posted;  // null: nothing
    };
    const GateCase cases[] = {
        {"Gt6_1_11", 0, 1136, true, "Gt6_1_12"}, {"Gt6_1_11", 1, 1136, false, nullptr},
        {"Gt6_1_11", 0, 1132, false, nullptr},   {"Gt6_1_12", 0, 1132, true, "Gt6_1_13"},
        {"Gt6_1_12", 0, 1140, false, nullptr},   {"Gt6_1_12", 1, 1132, false, nullptr},
        {"Gt6_1_5", 1, 1130, true, nullptr},  // a key no row lists
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " plate " + std::to_string(c.plate) + " food " +
                     std::to_string(c.food));
        // Each case gets fresh plates, so a taken food makes a list of two and a refused one
        // leaves the base alone. It also shows that 1132 is taken under Gt6_1_12 without 1136
        // having been dropped first.
        ASSERT_NE(build(2), nullptr);
        setGuide(c.key);
        // Cleared after the key is set, so that only what the drop itself posts is compared.
        m_guideKeys.clear();
        EXPECT_EQ(add(c.food, c.plate), c.taken);
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
        EXPECT_EQ(list(c.plate).size(), c.taken ? 2u : 1u);
    }
}

TEST_F(PaSlaverTest, AServedPlateStartsAgainOnItsBaseGrowingInOverAFifthOfASecond) {
    ASSERT_NE(build(2), nullptr);
    ASSERT_TRUE(add(1136, 2));
    ASSERT_TRUE(add(1132, 2));
    ASSERT_EQ(picture(2)->getTag(), 4460);
    m_plates->touchMaterial(2);
    m_plates->removeMaterial(2);
    EXPECT_EQ(list(2), std::vector<int>{1146});
    EXPECT_EQ(picture(2)->getTag(), 4496);
    // The dish's picture must be gone from the node and not merely covered: the new base picture
    // is its only child.
    EXPECT_EQ(named("FoodNode", 2)->getChildrenCount(), 1u);
    EXPECT_TRUE(named("FoodNode", 2)->isVisible());
    EXPECT_NE(box(2)->getPosition(), Vec2(3328.0f, 1536.0f));
    EXPECT_FLOAT_EQ(picture(2)->getScale(), 0.01f);
    // The growth is sampled at 0.1 s, when it must have begun but not ended, and again at 0.25 s,
    // past its end at 0.2 s. The end value is 0.9, the resting scale of plate 2, not 1.
    stepSeconds(0.1f);
    EXPECT_GT(picture(2)->getScale(), 0.01f);
    EXPECT_NE(picture(2)->getScale(), 0.9f);
    stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(picture(2)->getScale(), 0.9f);
}

TEST_F(PaSlaverTest, APlateDroppedNowhereFliesBackAt3000PointsASecondAndIsTouchableAgainUnchanged) {
    ASSERT_NE(build(2), nullptr);
    ASSERT_TRUE(add(1130, 1));
    ImageView* content = picture(1);
    const Vec2 boxHome = box(1)->getPosition();
    m_plates->touchMaterial(1);
    const Vec2 home = named("FoodNode", 1)->convertToWorldSpace(content->getPosition());
    // Starting 1500 points above home at 3000 points a second, the flight takes 0.5 s. The checks
    // at 0.45 s and 0.55 s stand on either side of the landing.
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/6/piece1146.png", home + Vec2(0.0f, 1500.0f));
    // The picture leaves its parent on landing, yet its position and scale are read afterwards.
    // This reference keeps it alive until the matching release.
    dragged->retain();
    m_plates->fallingToMachine(dragged, 1);
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_FALSE(named("FoodNode", 1)->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    // At the width of the plate's picture: 160 over the dragged picture's 140.
    EXPECT_FLOAT_EQ(dragged->getScale(), 160.0f / 140.0f);
    dragged->release();
    EXPECT_TRUE(named("FoodNode", 1)->isVisible());
    EXPECT_EQ(box(1)->getPosition(), boxHome);
    // The same picture object is shown again, not a new one built from the list, and the list and
    // the tag are as they were before the pick.
    EXPECT_EQ(picture(1), content);
    EXPECT_EQ(list(1), (std::vector<int>{1146, 1130}));
    EXPECT_EQ(content->getTag(), 4497);
}

// Mends: a plate whose picture cannot be drawn refuses the food and stays as it was; a resting plate that
// cannot be drawn shows the empty picture and still carries its id.
TEST_F(PaSlaverTest, APictureThatCannotBeDrawnRefusesTheDropOrShowsTheEmptyPictureWithThePlatesId) {
    // The level is set before the build, as it is for 1146 further down, where the plates are
    // built a second time under the new level.
    setFoodLevel(kPasta, 1133, -1);
    ASSERT_NE(build(2), nullptr);
    setGuide("Gt6_1_11");
    m_guideKeys.clear();
    ImageView* before = picture(0);
    EXPECT_TRUE(m_plates->isUsefullMaterial(kPasta, 1133, 0));
    EXPECT_FALSE(add(1133, 0));
    EXPECT_EQ(list(0), std::vector<int>{1146});
    // Compared by pointer: the plate must keep the very picture it had, not swap in an equal one.
    EXPECT_EQ(picture(0), before);
    // The tutorial heard nothing of a food the plate could not show.
    setGuide("");
    EXPECT_TRUE(m_guideKeys.empty());

    setFoodLevel(kPasta, 1146, -1);
    ASSERT_NE(build(2), nullptr);
    for (int plate : {0, 1}) {
        SCOPED_TRACE(plate);
        EXPECT_EQ(picture(plate)->getPictureName(), "AllRes/Picture/Common/null.png");
        // This tag sets an open plate apart from a locked one: both show the empty picture, but
        // the locked plate's tag is -1.
        EXPECT_EQ(picture(plate)->getTag(), 4496 + plate);
    }
    // Resetting a plate draws its base again, so the same fallback has to hold here as after a
    // build.
    m_plates->removeMaterial(1);
    EXPECT_EQ(picture(1)->getPictureName(), "AllRes/Picture/Common/null.png");
    EXPECT_EQ(picture(1)->getTag(), 4497);
}

// The rule set the plates and the bar's mixer share.
TEST(ListAcceptanceTest, ATakenFoodIsAcceptedNewOutsideItsHeldGroupAndAfterWhatItNeeds) {
    ListAcceptance rules;
    rules.base = 10;
    // Each pair is a range with both ends included: {10, 10} accepts just 10, and {20, 25} accepts
    // 20 but not 26.
    rules.accepted = {{10, 10}, {20, 25}, {30, 30}};
    rules.exclusiveGroups = {{21, 22}};
    // One of the listed foods is enough: 30 fits once 24 is held, without 23.
    rules.prerequisites = {{30, {23, 24}}};
    struct FitCase {
        std::vector<int> held;
        int food;
        bool fits;
    };
    // With 21 held, 22 is refused as a member of the same group, while 23 is outside it and fits.
    // The base follows the same rule against repeats as other foods: 10 fits an empty list but not
    // one that already has it.
    const FitCase cases[] = {
        {{10}, 20, true},      {{10}, 26, false},     {{10}, 10, false},
        {{10, 20}, 20, false}, {{10, 21}, 22, false}, {{10, 21}, 23, true},
        {{10}, 30, false},     {{10, 24}, 30, true},  {{}, 10, true},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.food);
        VariantList held;
        for (int id : c.held) held.emplace_back(id);
        EXPECT_EQ(rules.fits(held, c.food), c.fits);
    }
    // The starting list counts as base only, and a single further food ends that.
    EXPECT_TRUE(rules.baseOnly(rules.start()));
    EXPECT_FALSE(rules.baseOnly({Variant(10), Variant(20)}));
}
