/*
 * Drives the cake plates through their public calls and checks which plates a level opens, which
 * drops are taken, what a pick and a serving do, and how a tutorial key narrows the choice. The
 * fixture generates its JSON tables from kDishes and kFoods, so an entry added there reaches the
 * food, recipe and picture tables together. A test calls build first, because it sets the m_plates
 * that add, picture and named work on. A plate's content is read back through getCombinationId,
 * where -1 means empty.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/ImageView.h"
#include "level/machines/MachineParking.h"
#include "restaurants/cake/CakeSlaver.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kCake = 8;
constexpr int kPlates = 2059;
constexpr int kWhite = 1180, kDark = 1184;

// The first food has to be the base, because tables() also uses it as the "itemid" of the dish's
// picture layout. For 4597 that is the dark base, with the white one as the addition.
struct Dish {
    int id;
    std::vector<int> foods;
};

// The two bases and the cakes that grow on them; 4597 is a cake of both bases, 4599 has no picture.
const Dish kDishes[] = {
    {kWhite, {kWhite}},    {kDark, {kDark}},        {4590, {kWhite, 1168}}, {4593, {kWhite, 1168, 1173}},
    {4626, {kDark, 1172}}, {4597, {kDark, kWhite}}, {4599, {kWhite, 1170}},
};
// A food used in a dish has to be listed here too: this list fills both the food table and the set
// of owned foods.
const int kFoods[] = {kWhite, kDark, 1168, 1170, 1172, 1173};

}  // namespace

// The cake plates on the sample tree's layout, over tables of their own: the dishes above, each drawn but
// 4599; every food owned at level 0; "num" 4, 2 and 1 by level.
class CakeSlaverTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kCake;
        std::ostringstream food;
        // 1030 belongs to shop 2 and serves as the foreign food of the drop test. As it is written
        // first and unconditionally, each row of the loop below can start with a comma.
        food << "[\n"
             << R"(  {"sid": 2, "ID": 1030, "name": "Another shop's food", "did": 2012, "ct": 2})";
        for (int id : kFoods)
            food << ",\n"
                 << R"(  {"sid": 8, "ID": )" << id << R"(, "name": "Food )" << id
                 << R"(", "did": 2059, "ct": 2})";
        tables.food = food.str() + "\n]";
        tables.facility =
            R"([{"sid": 8, "ID": 2059, "name": "Plates", "lv": [{"time": 0, "num": 4}, {"time": 0, "num": 2}, {"time": 0, "num": 1}]}])";
        std::ostringstream compose;
        std::ostringstream pictures;
        compose << "[";
        pictures << "[";
        for (const Dish& dish : kDishes) {
            // With only "[" written, tellp() is 1 and the first row gets no comma; from the second
            // row on the position is larger and a comma goes in front. The picture table uses the
            // same trick, which also holds when a dish is skipped there.
            compose << (compose.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 8, "psid": )" << dish.id
                    << R"(, "hecheng": [)";
            for (size_t i = 0; i < dish.foods.size(); ++i) compose << (i ? ", " : "") << dish.foods[i];
            compose << "]}";
            // The recipe row is already written at this point, so 4599 ends up as a valid
            // combination without a layout or a frame. Moving this check above the recipe would
            // turn the case into a plain unknown combination.
            if (dish.id == 4599) continue;
            pictures << (pictures.tellp() > 1 ? ",\n" : "\n") << R"({"mid": )" << dish.id
                     << R"(, "mw": 120, "mh": 100, "items": [{"itemid": )" << dish.foods[0]
                     << R"(, "lv": [{"pic": [{"pn": "dish)" << dish.id
                     << R"(", "x": 0, "y": 0, "w": 120, "h": 100}]}]}]})";
            // The file name and the 120 by 100 size repeat the "pn", "w" and "h" of the layout row
            // just written, so change them together.
            tables.frames.push_back(
                {"AllRes/Picture/Gameshop/8/dish" + std::to_string(dish.id) + ".png", 120, 100});
        }
        tables.compose = compose.str() + "\n]";
        tables.pictureLayouts = pictures.str() + "\n]";
        tables.sampleFiles = {"res/GameScene/Scene/CakeScene/CakeSlaver/CakeSlaver.csb.json",
                              "res/AllRes/Picture/Gameshop/8/Gameshop8.plist.json"};
        for (const char* sound : {"Food_Drop", "Food_Click"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kPlates};
        tables.foods.assign(std::begin(kFoods), std::end(kFoods));
        return tables;
    }

    // Can be called repeatedly within a test. Each call replaces the station, so nodes fetched
    // from the previous one must not be used afterwards.
    CakeSlaver* build(int level = 0) {
        m_operationPanel->removeAllChildren();
        // The level has to be set before create, since the tests expect the new station to have
        // the right number of plates at once. At -1 no plate is open.
        setEquipmentLevel(kPlates, level);
        m_plates = place(CakeSlaver::create(kCake, 1, kPlates));
        return m_plates;
    }
    bool add(int food, int plate = 0) { return m_plates->addMaterial(kCake, food, plate); }
    // The vector holds pictures of open plates only, so plate must be below the open count; at
    // level 1 that leaves 0 and 1.
    ImageView* picture(int plate = 0) const {
        return m_plates->getOperateMaterialImgVec()->at(static_cast<size_t>(plate));
    }
    Node* named(const std::string& name) const { return UiManager::GetChildByName(m_plates, name); }

    CakeSlaver* m_plates = nullptr;
};

TEST_F(CakeSlaverTest, TheOpenPlatesStartEmptyAndTheOthersAreNotThere) {
    struct Case {
        int level;
        int open;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        ASSERT_EQ(m_plates->getOperateMaterialImgVec()->size(), static_cast<size_t>(c.open));
        ASSERT_EQ(m_plates->getCollisionVec()->size(), static_cast<size_t>(c.open));
        // All four layout nodes exist at each level and only their visibility differs. At level 1,
        // PlateImage1 and PlateImage2 show while 3 and 4 are hidden.
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(named("PlateImage" + std::to_string(n))->isVisible(), n <= c.open);
        for (int plate = 0; plate < c.open; ++plate) {
            EXPECT_FALSE(picture(plate)->isVisible());
            EXPECT_EQ(picture(plate)->getTag(), -1);
            EXPECT_EQ(picture(plate)->getPictureName(), "AllRes/Picture/Common/null.png");
            EXPECT_EQ(m_plates->getCombinationId(0, plate), -1);
        }
        // The first index past the open plates must be answered like an empty plate, and must
        // accept nothing. At level -1 this is index 0, so even the first plate is out of range.
        EXPECT_EQ(m_plates->getCombinationId(0, c.open), -1);
        EXPECT_FALSE(m_plates->isUsefullMaterial(kCake, kWhite, c.open));
    }
}

// An empty plate takes only a base; from then on a drop is taken only when it makes a dish.
TEST_F(CakeSlaverTest, AnEmptyPlateTakesOnlyABaseAndThenOnlyWhatMakesADish) {
    struct Drop {
        int food;
        int carried;  // after the drop; unchanged when refused
    };
    struct Case {
        const char* what;
        std::vector<Drop> drops;
    };
    const Case cases[] = {
        {"a base, then a cake of two, then of three", {{kWhite, kWhite}, {1168, 4590}, {1173, 4593}}},
        {"no topping on an empty plate", {{1168, -1}, {1172, -1}, {kDark, kDark}}},
        {"the same base twice makes nothing", {{kWhite, kWhite}, {kWhite, kWhite}}},
        {"a second base that makes a cake", {{kDark, kDark}, {kWhite, 4597}}},
        {"a cake without a picture", {{kWhite, kWhite}, {1170, kWhite}}},
        {"another restaurant's food", {{1030, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        for (const Drop& drop : c.drops) {
            SCOPED_TRACE(drop.food);
            // Whether a drop should be taken is derived from the change it makes. White on an
            // empty plate goes from -1 to 1180 and is taken; white again stays at 1180 and must be
            // refused.
            const int before = m_plates->getCombinationId(0, 0);
            const bool takes = drop.carried != before;
            // Drops of the same case share one plate, so the sound calls are cleared to count just
            // this drop's sound.
            AudioEngine::clearCalls();
            // For 1170 only the outcome of addMaterial is checked, not the answer of
            // isUsefullMaterial. The later expectations still require a refusal that leaves the
            // white base in place, without a sound.
            if (drop.food != 1170) {
                EXPECT_EQ(m_plates->isUsefullMaterial(kCake, drop.food, 0), takes);
            }
            EXPECT_EQ(add(drop.food), takes);
            EXPECT_EQ(m_plates->getCombinationId(0, 0), drop.carried);
            EXPECT_EQ(picture()->isVisible(), drop.carried != -1);
            EXPECT_EQ(timesPlayed("voice/Food_Drop"), takes ? 1 : 0);
        }
    }
}

TEST_F(CakeSlaverTest, APickParksThePlateAndAServedPlateIsEmptyAtOnce) {
    build();
    ASSERT_TRUE(add(kWhite));
    ASSERT_TRUE(add(1168));
    Node* box = m_plates->getCollisionVec()->at(0);
    // Read before the pick, because touching moves the box away and this is the position it has to
    // return to.
    const Vec2 home = box->getPosition();
    m_plates->touchMaterial(0);
    EXPECT_EQ(timesPlayed("voice/Food_Click"), 1);
    EXPECT_EQ(box->getPosition(), MachineParking::parkingPoint());
    // A pick alone doesn't empty the plate: the cake stays on it until removeMaterial, so a pick
    // that isn't served loses nothing.
    EXPECT_EQ(m_plates->getCombinationId(0, 0), 4590);

    m_plates->removeMaterial(0);
    EXPECT_EQ(box->getPosition(), home);
    EXPECT_EQ(picture()->getTag(), -1);
    EXPECT_FALSE(picture()->isVisible());
    // No pop-in: nothing runs on the empty picture.
    EXPECT_EQ(picture()->getNumberOfRunningActions(), 0);
    // The dark base is accepted only because the plate is empty again; on the earlier 4590 it
    // would make no dish.
    EXPECT_TRUE(add(kDark));
}

TEST_F(CakeSlaverTest, TheTutorialTakesOnlyItsFoodOnTheFirstPlate) {
    struct Case {
        const char* guide;
        std::vector<int> before;  // put on plate 0 with no tutorial
        int food, plate;
        bool taken;
        const char* posted;  // or null
    };
    const Case cases[] = {
        {"Gt8_1_11", {}, kWhite, 0, true, "Gt8_1_12"},
        {"Gt8_1_11", {}, kWhite, 1, false, nullptr},
        {"Gt8_1_12", {kWhite}, 1168, 0, true, "Gt8_1_13"},
        {"Gt8_1_12", {}, kWhite, 0, false, nullptr},
        {"Gt8_1_13", {kWhite, 1168}, 1173, 0, true, "Gt8_1_14"},
        {"Gt8_20_11", {}, kDark, 0, true, "Gt8_20_12"},
        {"Gt8_20_11", {}, kWhite, 0, false, nullptr},
        {"Gt8_20_12", {kDark}, 1172, 0, true, "Gt8_20_13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guide) + " " + std::to_string(c.food) + " on " + std::to_string(c.plate));
        // The key of the previous case is still set here and would restrict the preparing drops.
        // For example, Gt8_1_12 refuses a white base on an empty plate, as the fourth case shows.
        setGuide("");
        build();
        for (int food : c.before) ASSERT_TRUE(add(food));
        const int before = m_plates->getCombinationId(0, c.plate);
        setGuide(c.guide);
        // Cleared after the key is set and just before the drop, so that the list holds only what
        // the drop itself posts.
        m_guideKeys.clear();
        EXPECT_EQ(add(c.food, c.plate), c.taken);
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
        // A refused drop must leave the plate as it was. In the second case that is plate 1, which
        // stays empty although the same food is taken on plate 0.
        if (!c.taken) {
            EXPECT_EQ(m_plates->getCombinationId(0, c.plate), before);
        }
    }
}
