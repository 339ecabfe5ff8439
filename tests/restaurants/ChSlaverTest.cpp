/*
 * Checks the rules by which the Chinese plates collect foods and the tag a plate carries as a
 * result. A built set of plates keeps one food list per plate, which starts with the base food on
 * an open plate and is empty on a locked one. useful() asks whether a plate would take a food and
 * add() puts it there; the plate's picture is then tagged with the dish the list makes, or with
 * the generic plate when it makes none. touchMaterial() and removeMaterial() serve the plate and
 * bring it back to the base alone. The tutorial key narrows what add() accepts and may post a
 * following key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlateListTest.h"
#include "StationFixture.h"
#include "data/DataManager.h"
#include "engine/ui/ImageView.h"
#include "restaurants/chinese/ChSlaver.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kChinese = 10;
constexpr int kPlates = 2081;
constexpr int kBase = ChSlaver::kBase;
constexpr int kPancake = 1223, kNoodles = 1232, kRice = 1236;

}  // namespace

// The Chinese plates on the sample tree's layout, tables and dish pictures: every plate food and the
// noodles and rice the wok fries owned at level 0; "num" 1, 2 and 3 at levels 0 to 2. Dishes of the sample:
// 4723 [1238, 1223, 1232, 1227], 4724 [1238, 1223, 1236, 1228], and each food alone.
class ChSlaverTest : public PlateListTest<ChSlaver> {
protected:
    ChSlaverTest() : PlateListTest(kChinese, kPlates) {}

    StationTables tables() const override {
        StationTables tables = sampleTables();
        tables.sampleFiles = {"res/GameScene/Scene/ChineseFood/ChSlaver/ChSlaver.csb.json",
                              "res/AllRes/Picture/Gameshop/10/Gameshop10.plist.json",
                              "res/AllRes/Data/10/10.json"};
        for (const char* sound : {"Food_Drop", "TakeUp_Plate"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        // 1230 is owned as well although the plates turn it away, so its refusal in the tests is
        // not owed to a food the player lacks.
        tables.foods = {kBase, 1223, 1224, 1225, 1226, 1227, 1228, 1229, 1230, 1234, kNoodles, kRice};
        return tables;
    }
};

TEST_F(ChSlaverTest, OnlyTheOpenPlatesAreListedEachAnUntaggedPlateAtItsScale) {
    struct LevelCase {
        int level;
        size_t open;
    };
    // The scales belong to the plate's position, not to its level: plate 2 has 0.9 whether it is
    // open or locked.
    const float scales[] = {1.0f, 0.95f, 0.9f};
    // Level 0 opens one plate and level 2 all three. At level -1 the station is still built, but
    // with every plate locked and both of its lists empty.
    for (const LevelCase& c : {LevelCase{0, 1}, LevelCase{2, 3}, LevelCase{-1, 0}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        ASSERT_EQ(m_plates->getOperateMaterialImgVec()->size(), c.open);
        ASSERT_EQ(m_plates->getCollisionVec()->size(), c.open);
        for (int plate = 0; plate < 3; ++plate) {
            SCOPED_TRACE(plate);
            const bool open = static_cast<size_t>(plate) < c.open;
            EXPECT_EQ(named("Lock_Image", plate)->isVisible(), !open);
            EXPECT_FALSE(named("PlateImage", plate)->isVisible());
            // Every node shows the plate's own picture, a locked one under its lock.
            Node* holder = named("PlateNode", plate);
            ASSERT_EQ(holder->getChildren().size(), 1u);
            EXPECT_FLOAT_EQ(holder->getChildren().front()->getScale(), scales[plate]);
            EXPECT_EQ(holder->getChildren().front()->getTag(), -1);
            EXPECT_EQ(list(plate), open ? std::vector<int>{kBase} : std::vector<int>{});
            // The base alone is no dish, so an open but bare plate answers -1 just as a locked one
            // does.
            EXPECT_EQ(m_plates->getCombinationId(kChinese, plate), -1);
            if (!open) {
                EXPECT_FALSE(add(1227, plate));
            }
        }
    }
}

TEST_F(ChSlaverTest, FriedNoodlesOrRiceGoOnlyOnThePancakeAndOnlyTheFirstOfThem) {
    ASSERT_NE(build(2), nullptr);
    // A bare plate holds only the base, and without the pancake neither fried food is accepted.
    for (int fried : {kNoodles, kRice}) EXPECT_FALSE(useful(fried, 0)) << fried;

    // Noodles go first on plate 0 and rice first on plate 1, so the exclusion is checked both
    // ways; plate 2 stays bare for the checks after the loop.
    for (const auto& [first, second] : {std::make_pair(kNoodles, kRice), std::make_pair(kRice, kNoodles)}) {
        SCOPED_TRACE(first);
        const int plate = first == kNoodles ? 0 : 1;
        ASSERT_TRUE(add(kPancake, plate));
        ASSERT_TRUE(useful(first, plate));
        ASSERT_TRUE(add(first, plate));
        // Once one fried food lies on the plate, the other is refused, and so is a second helping
        // of the same one or of the pancake.
        EXPECT_FALSE(useful(second, plate));
        EXPECT_FALSE(useful(first, plate));
        EXPECT_FALSE(useful(kPancake, plate));
    }
    // Every other food of the shelf once, in any order.
    for (int food = 1224; food <= 1229; ++food) EXPECT_TRUE(useful(food, 2)) << food;
    // 1230 is refused even on a bare plate, and the base because the list already holds it.
    EXPECT_FALSE(useful(1230, 2));
    EXPECT_FALSE(useful(kBase, 2));
}

TEST_F(ChSlaverTest, APlateCarriesItsDishOrTheGenericDishAndKeepsItsScaleAfterServing) {
    ASSERT_NE(build(2), nullptr);
    struct PlateCase {
        int plate;
        std::vector<int> foods;
        int tag;
    };
    // The base counts in the match: {1223, 1236, 1228} with 1238 gives exactly the list of 4724.
    // The third case holds everything 4723 needs plus 1229, and that one extra food makes it
    // generic. Plate 2 appears twice, so its second case also relies on the first having been
    // served completely.
    const PlateCase cases[] = {
        {0, {kPancake}, ChSlaver::kGenericPlate},
        {1, {kPancake, kRice, 1228}, 4724},
        {2, {1229, kPancake, kNoodles, 1227}, ChSlaver::kGenericPlate},
        {2, {kPancake, kNoodles, 1227}, 4723},
    };
    const float scales[] = {1.0f, 0.95f, 0.9f};
    // The play count runs on over all the cases, so the expected number grows by one with each
    // plate touched.
    int picks = 0;
    for (const PlateCase& c : cases) {
        SCOPED_TRACE(c.tag);
        for (int food : c.foods) ASSERT_TRUE(add(food, c.plate)) << food;
        EXPECT_EQ(picture(c.plate)->getTag(), c.tag);
        EXPECT_EQ(m_plates->getCombinationId(kChinese, c.plate), c.tag);
        EXPECT_FLOAT_EQ(picture(c.plate)->getScale(), scales[c.plate]);
        EXPECT_EQ(picture(c.plate)->getParent(), named("PlateNode", c.plate));
        // Served: the plate alone again, untagged, at its scale, with no growing in.
        m_plates->touchMaterial(c.plate);
        EXPECT_EQ(timesPlayed("voice/TakeUp_Plate"), ++picks);
        m_plates->removeMaterial(c.plate);
        EXPECT_EQ(list(c.plate), std::vector<int>{kBase});
        EXPECT_EQ(picture(c.plate)->getTag(), -1);
        EXPECT_FLOAT_EQ(picture(c.plate)->getScale(), scales[c.plate]);
        // Half a second gives a scale animation time to show itself; the scale must not have moved
        // by then.
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(picture(c.plate)->getScale(), scales[c.plate]);
        EXPECT_TRUE(named("PlateNode", c.plate)->isVisible());
    }
    // With three plates the valid indexes are 0 to 2; index 3 is answered with -1.
    EXPECT_EQ(m_plates->getCombinationId(kChinese, 3), -1);
}

// The tutorial's plate rows let only their food onto the first plate and post the next key.
TEST_F(ChSlaverTest, EachTutorialStepTakesOnlyItsFoodOnTheFirstPlateAndPostsItsKey) {
    ASSERT_NE(build(2), nullptr);
    struct GateCase {
        const char* key;
        int food;
        int plate;
        bool taken;
        const char* posted;
    };
    // The cases build on one another: the three foods taken on plate 0 pile up in order to the
    // list checked at the end. Each refusal changes nothing, and the wrong plate is refused as
    // well as the wrong food. Under "Gt10_1_14" plate 1 takes 1228 and no key is posted.
    const GateCase cases[] = {
        {"Gt10_1_2", 1227, 0, false, nullptr},         {"Gt10_1_2", kPancake, 1, false, nullptr},
        {"Gt10_1_2", kPancake, 0, true, "Gt10_1_13"},  {"Gt10_1_11", 1227, 0, false, nullptr},
        {"Gt10_1_11", kNoodles, 0, true, "Gt10_1_12"}, {"Gt10_1_12", 1228, 0, false, nullptr},
        {"Gt10_1_12", 1227, 0, true, "Gt10_1_14"},     {"Gt10_1_14", 1228, 1, true, nullptr},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.food));
        setGuide(c.key);
        // Cleared after the key is set, so that only what add() posts is compared.
        m_guideKeys.clear();
        EXPECT_EQ(add(c.food, c.plate), c.taken);
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
    }
    // Base, pancake, noodles and 1227 are the list of dish 4723, so the tutorial's steps end in a
    // real dish.
    EXPECT_EQ(list(0), (std::vector<int>{kBase, kPancake, kNoodles, 1227}));
    EXPECT_EQ(picture(0)->getTag(), 4723);
}
