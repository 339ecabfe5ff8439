/*
 * Runs the pizza plates through the PlateListTest helpers: build() makes them at an owned level,
 * add() offers a food, and list(), picture() and box() read back what a plate holds, shows and
 * where it can be touched. An open plate's list starts as kBase alone and grows by each accepted
 * topping, while its picture's tag goes from -1 to kRaw with the first one. build() has to come
 * before the other helpers, because m_plates is null until then. What can be drawn depends on
 * tables(), which the last fixture overrides to take the picture layouts away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlateListTest.h"
#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/pizza/PizzaSlaver.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kPizza = 9;
constexpr int kPlates = 2066;
constexpr int kBase = PizzaSlaver::kBase;
constexpr int kRaw = PizzaSlaver::kRawPizza;

}  // namespace

// The pizza plates on the sample tree's layout, tables and pictures: every food owned at level 0; "num" 1,
// 2 and 2 at levels 0 to 2. The sample's pizzas: 4646 [1201, 1198], 4647 [1201, 1192, 1193, 1197], 4648
// [1201, 1194, 1195, 1196].
class PizzaSlaverTest : public PlateListTest<PizzaSlaver> {
protected:
    PizzaSlaverTest() : PlateListTest(kPizza, kPlates) {}

    StationTables tables() const override {
        StationTables tables = sampleTables();
        tables.pictureLayouts = sampleText("res/AllRes/Data/9/9.json");
        tables.sampleFiles = {"res/GameScene/Scene/Pizza/PizzaSlaver/PizzaSlaver.csb.json",
                              "res/AllRes/Picture/Gameshop/9/Gameshop9.plist.json"};
        for (const char* sound : {"Food_Drop", "Pick_up"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        // 1199 and 1200 are owned too, although the plates refuse them, so their refusal below
        // cannot come from a food that is not owned.
        tables.foods = {1192, 1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, kBase};
        return tables;
    }
};

TEST_F(PizzaSlaverTest, OnlyTheOpenPlatesAreListedEachOnItsBaseUntagged) {
    struct Case {
        int level;
        size_t open;
    };
    // Level 0 opens one plate: plate 0 is below 1 and open, plate 1 is locked with an empty list.
    // Level 1 opens both.
    for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{1, 2}}) {
        SCOPED_TRACE(c.level);
        // Not owned, the plates are still made, every one locked.
        ASSERT_NE(build(c.level), nullptr);
        // The picture and collision lists hold open plates only. At level 0 an index of 1 is past
        // their end, so picture() is read only in the open branch below.
        ASSERT_EQ(m_plates->getOperateMaterialImgVec()->size(), c.open);
        ASSERT_EQ(m_plates->getCollisionVec()->size(), c.open);
        for (int plate = 0; plate < 2; ++plate) {
            SCOPED_TRACE(plate);
            const bool open = static_cast<size_t>(plate) < c.open;
            EXPECT_EQ(named("Lock_Image", plate)->isVisible(), !open);
            EXPECT_EQ(list(plate), open ? std::vector<int>{kBase} : std::vector<int>{});
            // A plate with the bare base has no combination yet, so open and locked plates both
            // give -1.
            EXPECT_EQ(m_plates->getCombinationId(kPizza, plate), -1);
            if (open) {
                EXPECT_EQ(picture(plate)->getParent(), named("FoodNode", plate));
                EXPECT_EQ(picture(plate)->getTag(), -1);
            } else {
                // An open plate would take 1192, so this refusal comes from the lock alone.
                EXPECT_FALSE(add(1192, plate));
            }
        }
    }
}

TEST_F(PizzaSlaverTest, TheFirstToppingMakesTheBaseARawPizzaAndNoListEverShowsADish) {
    build();
    AudioEngine::clearCalls();
    ASSERT_TRUE(add(1198, 0));
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 1);
    EXPECT_EQ(list(0), (std::vector<int>{kBase, 1198}));
    // [1201, 1198] is the salami pizza's list, yet the plate carries the raw pizza.
    EXPECT_EQ(picture(0)->getTag(), kRaw);
    EXPECT_EQ(m_plates->getCombinationId(kPizza, 0), kRaw);
    // Drawn from the raw pizza's layout: the base and the salami, not the baked pizza's one picture.
    EXPECT_EQ(picture(0)->getContentSize().width, 120.0f);
    EXPECT_EQ(picture(0)->getChildren().size(), 2u);
    EXPECT_EQ(picture(0)->getParent(), named("FoodNode", 0));
    // Plates count from 0, so 2 is one past the last; asking for it gives -1 like a plate without
    // a combination.
    EXPECT_EQ(m_plates->getCombinationId(kPizza, 2), -1);
}

TEST_F(PizzaSlaverTest, EachToppingGoesOnOnceAndOnlyOneOfTheMeats) {
    build();
    struct Case {
        int food;
        bool takes;
    };
    // The order matters, since the plate keeps what earlier cases put on it: 1197 and 1198 are
    // refused because 1196 already lies there, and 1192 is taken the first time and refused the
    // second.
    const Case cases[] = {
        {1196, true},  {1197, false},  {1198, false}, {1196, false},  // one meat, never twice
        {1192, true},  {1193, true},   {1194, true},  {1195, true},
        {1192, false}, {kBase, false},                 // the base is there already
        {1199, false}, {1200, false},  {4646, false},  // served as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        // Asking must leave the list alone: the add() that follows an accepted answer still has to
        // succeed.
        EXPECT_EQ(m_plates->isUsefullMaterial(kPizza, c.food, 0), c.takes);
        if (c.takes) {
            EXPECT_TRUE(add(c.food, 0));
        }
    }
    // The list keeps the order of adding behind the base and is not sorted: 1196 comes before
    // 1192.
    EXPECT_EQ(list(0), (std::vector<int>{kBase, 1196, 1192, 1193, 1194, 1195}));
    // The other plate has its own list.
    EXPECT_TRUE(m_plates->isUsefullMaterial(kPizza, 1198, 1));
}

TEST_F(PizzaSlaverTest, TheListHandedOutIsACopyThePlateStartsAgainOnlyWhenUsed) {
    build();
    ASSERT_TRUE(add(1198, 1));
    // Read before touchMaterial(), which moves the box to the parking point; removeMaterial() has
    // to bring it back here.
    const Vec2 home = box(1)->getPosition();
    VariantList copy = m_plates->getMaterialVec(1);
    AudioEngine::clearCalls();
    m_plates->touchMaterial(1);
    EXPECT_EQ(timesPlayed("voice/Pick_up"), 1);
    EXPECT_EQ(box(1)->getPosition(), MachineParking::parkingPoint());
    // A change to the copy must not reach the plate, whose list still ends at 1198 although it has
    // been picked up.
    copy.emplace_back(1192);
    EXPECT_EQ(list(1), (std::vector<int>{kBase, 1198}));

    // Only this call empties the plate: the list goes back to the base, the tag to -1 and the box
    // to its place.
    m_plates->removeMaterial(1);
    EXPECT_EQ(list(1), std::vector<int>{kBase});
    EXPECT_EQ(picture(1)->getTag(), -1);
    EXPECT_TRUE(picture(1)->isVisible());
    // No growing in: the plate is at its size at once.
    EXPECT_EQ(picture(1)->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(picture(1)->getScale(), 1.0f);
    EXPECT_EQ(box(1)->getPosition(), home);
    // The copy outlives the reset with its own three foods.
    EXPECT_EQ(idsOf(copy), (std::vector<int>{kBase, 1198, 1192}));
}

TEST_F(PizzaSlaverTest, TheTutorialLetsOnlyTheSalamiOnTheFirstPlate) {
    build();
    struct Case {
        const char* key;
        const char* next;
    };
    for (const Case& c :
         {Case{"Gt9_1_2", "Gt9_1_3"}, Case{"Gt9_1_9", "Gt9_1_10"}, Case{"Gt9_8_2", "Gt9_8_3"}}) {
        SCOPED_TRACE(c.key);
        // Fresh plates for each key: the 1198 added in the case before would otherwise still lie
        // on plate 0, and a second one is refused.
        build();
        setGuide(c.key);
        // Drops the keys recorded up to here, so that the list shows only what the adds below
        // cause.
        m_guideKeys.clear();
        // First the wrong food on the right plate, then the right food on the wrong plate. Neither
        // may change the list or move the tutorial on.
        EXPECT_FALSE(add(1192, 0));
        EXPECT_FALSE(add(1198, 1));
        EXPECT_EQ(list(0), std::vector<int>{kBase});
        EXPECT_TRUE(m_guideKeys.empty());
        EXPECT_TRUE(add(1198, 0));
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.next});
    }
}

// The same plates with no picture layouts at all: the raw pizza cannot be drawn.
class PizzaSlaverWithoutPicturesTest : public PizzaSlaverTest {
protected:
    StationTables tables() const override {
        // Everything but the picture layouts stays as in the parent fixture, so a different result
        // can only come from the pictures.
        StationTables tables = PizzaSlaverTest::tables();
        tables.pictureLayouts = "[]";
        return tables;
    }
};

TEST_F(PizzaSlaverWithoutPicturesTest, APlateShowsTheEmptyPictureAndRefusesWhatItCannotShow) {
    build();
    for (int plate = 0; plate < 2; ++plate) {
        SCOPED_TRACE(plate);
        EXPECT_EQ(picture(plate)->getPictureName(), "AllRes/Picture/Common/null.png");
        EXPECT_EQ(picture(plate)->getTag(), -1);
    }
    AudioEngine::clearCalls();
    // With layouts 1198 is the first topping taken. Here it is turned down before anything
    // changes: the list keeps the base alone and no sound plays.
    EXPECT_FALSE(add(1198, 0));
    EXPECT_EQ(list(0), std::vector<int>{kBase});
    EXPECT_EQ(timesPlayed("voice/Food_Drop"), 0);
    // Resetting a plate that never got a topping is allowed and leaves the empty picture in place.
    m_plates->removeMaterial(0);
    EXPECT_EQ(picture(0)->getPictureName(), "AllRes/Picture/Common/null.png");
    EXPECT_EQ(picture(0)->getTag(), -1);
}
