/*
 * Checks how the Indian plates are filled, refused, picked up, flown back and served. The fixture
 * sets up the sample tables, and each test builds the plates at a level before anything else. It
 * then asks with useful(), changes a plate with add(), touchMaterial(), fallingToMachine() or
 * removeMaterial(), and reads back the food list, picture tag, position and visibility. The list
 * and the picture are checked together because the tag follows from the foods on the plate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlateListTest.h"
#include "StationFixture.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/FlyBack.h"
#include "restaurants/india/IndiaSalver.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kIndia = 12;
constexpr int kPlates = 2096;
constexpr int kEmpty = IndiaSalver::kEmptyPlate;
constexpr int kBread = IndiaSalver::kBreadBase;

}  // namespace

// The Indian plates on the sample tree's layout, tables and dish pictures: every plate food owned at level
// 0; "num" 2, 3 and 4 at levels 0 to 2. Dishes of the sample: 4959 [1268, 1262], 5007 [1279, 1263, 1264],
// and each food alone.
class IndiaSalverTest : public PlateListTest<IndiaSalver> {
protected:
    IndiaSalverTest() : PlateListTest(kIndia, kPlates) {}

    StationTables tables() const override {
        StationTables tables = sampleTables();
        tables.sampleFiles = {"res/GameScene/Scene/India/IndiaSalver/IndiaSalver.csb.json",
                              "res/AllRes/Picture/Gameshop/12/Gameshop12.plist.json",
                              "res/AllRes/Data/12/12.json"};
        tables.files.emplace_back("res/AllRes/voice/TakeUp_Plate.ogg", "");
        tables.foods = {kEmpty, 1262, 1263, 1264, 1265, 1266, 1269,  1270,
                        1271,   1273, 1274, 1275, 1277, 1278, kBread};
        return tables;
    }

    // Looks the foods up in the loaded tables, so an expected tag can follow the sample data; -1
    // means that no dish is made of them.
    static int dishOf(const std::vector<int>& foods) {
        VariantList list;
        for (int food : foods) list.emplace_back(food);
        return DataManager::shareDataManager()->getComposeId(kIndia, list);
    }
};

TEST_F(IndiaSalverTest, OnlyTheOpenPlatesAreListedEachAnUntaggedEmptyPlateAtItsScale) {
    struct LevelCase {
        int level;
        size_t open;
    };
    const float scales[] = {1.0f, 1.0f, 0.87f, 0.88f};
    // Level -1 stands for equipment not owned: the build still succeeds, but all four plates are
    // locked. It has to stay last, because the check after the loop runs on the plates of the last
    // build.
    for (const LevelCase& c : {LevelCase{0, 2}, LevelCase{2, 4}, LevelCase{-1, 0}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        ASSERT_EQ(m_plates->getOperateMaterialImgVec()->size(), c.open);
        ASSERT_EQ(m_plates->getCollisionVec()->size(), c.open);
        for (int plate = 0; plate < 4; ++plate) {
            SCOPED_TRACE(plate);
            const bool open = static_cast<size_t>(plate) < c.open;
            EXPECT_EQ(named("Lock_Image", plate)->isVisible(), !open);
            EXPECT_FALSE(named("PlateImage", plate)->isVisible());
            // Every holder shows the empty plate, a locked one under its lock.
            Node* holder = named("PlateNode", plate);
            // Fatal, since front() on an empty child list would be undefined.
            ASSERT_EQ(holder->getChildren().size(), 1u);
            EXPECT_FLOAT_EQ(holder->getChildren().front()->getScale(), scales[plate]);
            EXPECT_EQ(holder->getChildren().front()->getTag(), -1);
            // A locked plate shows a picture but has an empty list, so the list, not the picture,
            // tells whether it is in use.
            EXPECT_EQ(list(plate), open ? std::vector<int>{kEmpty} : std::vector<int>{});
            if (open) {
                EXPECT_EQ(picture(plate)->getParent(), holder);
            }
            // A plate past "num" refuses everything.
            if (!open) {
                EXPECT_FALSE(add(1262, plate));
            }
        }
    }
    // Without the equipment nothing is of use anywhere.
    for (int food : {1262, 1263, 1271, kBread}) EXPECT_FALSE(useful(food, 0)) << food;
}

TEST_F(IndiaSalverTest, AFoodGoesOnTheEmptyPlateAndTheBreadBaseTakesItsPlaceDrawnLower) {
    ASSERT_NE(build(0), nullptr);
    ASSERT_TRUE(useful(1262, 0));
    ASSERT_TRUE(add(1262, 0));
    EXPECT_EQ(list(0), (std::vector<int>{kEmpty, 1262}));
    // The empty plate counts as an ingredient: kEmpty with 1262 is the sample's dish 4959.
    EXPECT_EQ(picture(0)->getTag(), 4959);
    EXPECT_EQ(picture(0)->getPosition(), Vec2::ZERO);
    EXPECT_FALSE(named("PlateImage", 0)->isVisible());
    // False although 1262 lies on the plate; the bread base on plate 1 below turns it true.
    EXPECT_FALSE(m_plates->hasMaterial(0));
    EXPECT_EQ(timesPlayed("voice/TakeUp_Plate"), 1);
    // Once something is on the plate, no bread base; no food twice.
    EXPECT_FALSE(useful(kBread, 0));
    EXPECT_FALSE(useful(1262, 0));
    // A list that makes no dish carries the generic plate.
    ASSERT_TRUE(add(1265, 0));
    // The list is now kEmpty, 1262, 1265, which the tables do not know as a dish.
    EXPECT_EQ(dishOf(list(0)), -1);
    EXPECT_EQ(picture(0)->getTag(), IndiaSalver::kGenericPlate);

    ASSERT_TRUE(useful(kBread, 1));
    ASSERT_TRUE(add(kBread, 1));
    // The base replaces kEmpty instead of following it, so later dish lookups start from the
    // bread.
    EXPECT_EQ(list(1), std::vector<int>{kBread});
    EXPECT_TRUE(m_plates->hasMaterial(1));
    EXPECT_TRUE(named("PlateImage", 1)->isVisible());
    EXPECT_EQ(picture(1)->getPosition(), Vec2(0.0f, -5.0f));
    const int alone = dishOf({kBread});
    EXPECT_EQ(picture(1)->getTag(), alone == -1 ? IndiaSalver::kGenericBreadPlate : alone);
    // On the bread only the garnishes go, each once.
    for (int food : {1262, 1271, 1275, kBread}) EXPECT_FALSE(useful(food, 1)) << food;
    ASSERT_TRUE(add(1263, 1));
    // Bread with 1263 alone is no dish, so the tag is generic for now; adding 1264 below completes
    // 5007.
    EXPECT_EQ(picture(1)->getTag(), IndiaSalver::kGenericBreadPlate);
    EXPECT_EQ(picture(1)->getPosition(), Vec2(0.0f, -5.0f));
    EXPECT_TRUE(named("PlateImage", 1)->isVisible());
    EXPECT_FALSE(useful(1263, 1));
    for (int food : {1264, 1265, 1266}) EXPECT_TRUE(useful(food, 1)) << food;
    ASSERT_TRUE(add(1264, 1));
    EXPECT_EQ(picture(1)->getTag(), 5007);
}

TEST_F(IndiaSalverTest, OneCurryAPlateWhicheverCameFirst) {
    // Each round builds afresh, so plate 0 starts empty for both orders.
    for (const auto& [first, second] : {std::make_pair(1271, 1275), std::make_pair(1275, 1271)}) {
        SCOPED_TRACE(first);
        ASSERT_NE(build(0), nullptr);
        ASSERT_TRUE(add(first, 0));
        EXPECT_FALSE(useful(second, 0));
        EXPECT_FALSE(useful(first, 0));
        // The limit is per plate: the curry on plate 0 does not keep the other one off plate 1.
        EXPECT_TRUE(useful(second, 1));
    }
}

// The tutorial's plate rows let only their food onto plate 0 and post the next key; a refused bread base
// leaves the plate as it was.
TEST_F(IndiaSalverTest, ATutorialStepTakesOnlyItsFoodOnTheFirstPlateAndARefusedBaseChangesNothing) {
    ASSERT_NE(build(0), nullptr);
    setGuide("Gt12_1_11");
    // Two separate refusals: here the food is right but the plate is not, and next the plate is
    // right but the food is not. Neither may post a key.
    EXPECT_FALSE(add(1271, 1));
    EXPECT_FALSE(add(1262, 0));
    EXPECT_TRUE(m_guideKeys.empty());
    EXPECT_TRUE(add(1271, 0));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt12_1_12"});
    EXPECT_EQ(list(0), (std::vector<int>{kEmpty, 1271}));

    setGuide("Gt12_15_12");
    // Drops the key posted by the first step, which would otherwise fail the check for no keys at
    // the end.
    m_guideKeys.clear();
    // useful() still says yes during the step; it is add() that refuses. The refusal must come
    // before the empty plate is swapped for the bread, or the list, tag and under-plate picture
    // would already have changed.
    ASSERT_TRUE(useful(kBread, 1));
    EXPECT_FALSE(add(kBread, 1));
    EXPECT_EQ(list(1), std::vector<int>{kEmpty});
    EXPECT_EQ(picture(1)->getTag(), -1);
    EXPECT_FALSE(named("PlateImage", 1)->isVisible());
    EXPECT_TRUE(m_guideKeys.empty());
}

TEST_F(IndiaSalverTest, APickedPlateIsParkedAndComesBackServedEmptyOrFlownHomeAsItWas) {
    ASSERT_NE(build(0), nullptr);
    ASSERT_TRUE(add(kBread, 0));
    ASSERT_TRUE(add(1263, 0));
    // Read before the touch, which moves the collision box away; both ways back are measured
    // against it.
    const Vec2 home = box(0)->getPosition();
    m_plates->touchMaterial(0);
    EXPECT_FALSE(named("PlateNode", 0)->isVisible());
    EXPECT_NE(box(0)->getPosition(), home);

    // Given back: the picture flies 1500 points in 0.5 s and the plate shows it again.
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/12/indo1263.png",
                                CommonMethod::getWorldPoint(picture(0)) + Vec2(1500.0f, 0.0f));
    // The landing takes the picture off its parent, so this extra reference keeps it alive for the
    // getParent() check; the release below balances it.
    dragged->retain();
    m_plates->fallingToMachine(dragged, 0);
    // Just short of the 0.5 s flight, so the plate must still be hidden; the next step brings the
    // total to 0.55 s, past the landing.
    stepSeconds(0.45f);
    EXPECT_FALSE(named("PlateNode", 0)->isVisible());
    stepSeconds(0.1f);
    EXPECT_TRUE(named("PlateNode", 0)->isVisible());
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_EQ(box(0)->getPosition(), home);
    EXPECT_EQ(list(0), (std::vector<int>{kBread, 1263}));

    // Served: the empty plate again, untagged, its under-plate picture away.
    m_plates->touchMaterial(0);
    // The plate was parked again just before, so this call has to bring back both the node and its
    // collision box as well as empty the list.
    m_plates->removeMaterial(0);
    EXPECT_EQ(list(0), std::vector<int>{kEmpty});
    EXPECT_EQ(picture(0)->getTag(), -1);
    EXPECT_TRUE(named("PlateNode", 0)->isVisible());
    EXPECT_EQ(picture(0)->getPosition(), Vec2::ZERO);
    EXPECT_FALSE(named("PlateImage", 0)->isVisible());
    EXPECT_EQ(box(0)->getPosition(), home);
    // The bread base goes only on an empty plate, so this shows that nothing of the served dish
    // still counts.
    EXPECT_TRUE(useful(kBread, 0));
}
