#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/machines/MachineParking.h"
#include "restaurants/barbecue/BbcSlaver.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBarbecue = 11;
constexpr int kLeft = 2086;
constexpr int kRight = 2087;
constexpr int kPlate = 1243;  // the left plates' base
constexpr int kBowl = 1244;   // the right plates' base
const char* const kEmpty = "AllRes/Picture/Common/null.png";

struct Dish {
    int id;
    std::vector<int> foods;
};

// The bases, then dishes of each kind; 1245, 1246 and the grilled 1252 go on a left plate, the corn 1247,
// 1246 and the fried 1256 on a right one.
const Dish kDishes[] = {
    {kPlate, {kPlate}},           {kBowl, {kBowl}},
    {4902, {kPlate, 1245}},       {4903, {kPlate, 1246}},
    {4905, {kPlate, 1245, 1246}}, {4904, {kPlate, 1252}},
    {4919, {kPlate, 1252, 1246}}, {4910, {kBowl, 1246}},
    {4911, {kBowl, 1247}},        {4912, {kBowl, 1256}},
    {4906, {kBowl, 1256, 1246}},
};
const int kFoods[] = {kPlate, kBowl, 1245, 1246, 1247, 1252, 1256};
const float kScales[] = {1.0f, 0.9f, 0.81f, 1.0f, 0.9f, 0.81f};

}  // namespace

// The barbecue plates on the sample tree's layout, over tables of their own: the dishes above (each piece
// 140 wide on a dish 160 wide), every food owned at level 0, both kinds' equipment with "num" 1, 2 and 3 by
// level; a food of shop 2 to be refused.
class BbcSlaverTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kBarbecue;
        std::ostringstream food;
        food << "[\n"
             << R"(  {"sid": 2, "ID": 1030, "name": "Another shop's food", "did": 2012, "ct": 2})";
        for (int id : kFoods)
            food << ",\n"
                 << R"(  {"sid": 11, "ID": )" << id << R"(, "name": "Food )" << id << R"(", "did": )"
                 << (id == kBowl || id == 1247 || id == 1256 ? kRight : kLeft) << R"(, "ct": )"
                 << (id == kPlate || id == kBowl ? 0 : 2) << "}";
        tables.food = food.str() + "\n]";
        const std::string levels =
            R"("lv": [{"time": 0, "num": 1}, {"time": 0, "num": 2}, {"time": 0, "num": 3}])";
        tables.facility = "[\n  {\"sid\": 11, \"ID\": 2086, \"name\": \"Plates\", " + levels +
                          "},\n  {\"sid\": 11, \"ID\": 2087, \"name\": \"Bowls\", " + levels + "}\n]";
        std::ostringstream compose;
        std::ostringstream pictures;
        compose << "[";
        pictures << "[";
        for (const Dish& dish : kDishes) {
            const char* next = compose.tellp() > 1 ? ",\n" : "\n";
            if (keepsRow(dish)) {
                compose << next << R"({"sid": 11, "psid": )" << dish.id << R"(, "hecheng": [)";
                for (size_t i = 0; i < dish.foods.size(); ++i) compose << (i ? ", " : "") << dish.foods[i];
                compose << "]}";
            }
            pictures << (pictures.tellp() > 1 ? ",\n" : "\n") << R"({"mid": )" << dish.id
                     << R"(, "mw": 160, "mh": 120, "items": [)";
            for (size_t i = 0; i < dish.foods.size(); ++i)
                pictures << (i ? ", " : "") << R"({"itemid": )" << dish.foods[i]
                         << R"(, "lv": [{"pic": [{"pn": "piece)" << dish.foods[i] << R"(", "x": 10, "y": )"
                         << 20 * i << R"(, "w": 140, "h": 20}]}]})";
            pictures << "]}";
        }
        tables.compose = compose.str() + "\n]";
        tables.pictureLayouts = pictures.str() + "\n]";
        tables.sampleFiles = {"res/GameScene/Scene/BbcScene/BbcSlaver/BbcSlaver.csb.json",
                              "res/AllRes/Picture/Gameshop/11/Gameshop11.plist.json"};
        tables.frames.push_back({kEmpty, 2, 2});
        for (int id : kFoods)
            tables.frames.push_back(
                {"AllRes/Picture/Gameshop/11/piece" + std::to_string(id) + ".png", 140, 20});
        for (const char* sound : {"Food_Drop", "TakeUp_Plate", "pickup_bottle"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kLeft, kRight};
        tables.foods.assign(std::begin(kFoods), std::end(kFoods));
        return tables;
    }
    // What a suite leaves out of the composition table.
    virtual bool keepsRow(const Dish&) const { return true; }

    // The row at the two kinds' levels, placed in the operation panel (the one built before gone).
    BbcSlaver* build(int left, int right) {
        m_operationPanel->removeAllChildren();
        setEquipmentLevel(kLeft, left);
        setEquipmentLevel(kRight, right);
        m_plates = place(BbcSlaver::create(kBarbecue, 1, kLeft, kRight));
        return m_plates;
    }

    bool add(int food, int plate) { return m_plates->addMaterial(kBarbecue, food, plate); }
    ImageView* dish(int plate) const {
        return m_plates->getOperateMaterialImgVec()->at(static_cast<size_t>(plate));
    }
    Node* named(const std::string& name, int plate) const {
        return UiManager::GetChildByName(m_plates, name + std::to_string(plate + 1));
    }
    std::vector<Node*> onAnchor(int plate) const {
        std::vector<Node*> out;
        for (Node* child : named("FoodNode", plate)->getChildren()) out.push_back(child);
        return out;
    }
    // Where the layout put a plate's hit panel.
    Vec2 panelHome(int plate) const { return Vec2(5.0f + 100.0f * static_cast<float>(plate), 5.0f); }

    BbcSlaver* m_plates = nullptr;
};

// Each kind opens its first "num" plates by its own level: with the left "num" 2 and the right 1, plates 0,
// 1 and 3; a kind not owned has all its plates locked. Every plate is in both lists.
TEST_F(BbcSlaverTest, EachKindOpensItsFirstPlatesByItsOwnLevelAndLocksTheRest) {
    struct Case {
        int left, right;
        std::vector<bool> open;
    };
    const Case cases[] = {
        {1, 0, {true, true, false, true, false, false}},
        {-1, 2, {false, false, false, true, true, true}},
        {2, -1, {true, true, true, false, false, false}},
        {0, 5, {true, false, false, true, true, true}},  // past the "lv" list: its last entry
        {-1, -1, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " / " + std::to_string(c.right));
        ASSERT_NE(build(c.left, c.right), nullptr);
        ASSERT_EQ(m_plates->getOperateMaterialImgVec()->size(), 6u);
        ASSERT_EQ(m_plates->getCollisionVec()->size(), 6u);
        for (int plate = 0; plate < 6; ++plate) {
            SCOPED_TRACE(plate);
            const bool open = c.open[static_cast<size_t>(plate)];
            const bool left = plate < 3;
            ImageView* picture = dish(plate);
            EXPECT_EQ(named("Lock", plate)->isVisible(), !open);
            EXPECT_EQ(onAnchor(plate), std::vector<Node*>{picture});
            EXPECT_EQ(picture->isVisible(), open);
            EXPECT_EQ(picture->getTag(), open ? (left ? kPlate : kBowl) : -1);
            EXPECT_FLOAT_EQ(picture->getScale(), kScales[plate]);
            // An open left plate is drawn; an open right plate and every locked one are the empty picture.
            if (open && left) {
                EXPECT_FALSE(picture->getChildren().empty());
            } else {
                EXPECT_EQ(picture->getPictureName(), kEmpty);
            }
            EXPECT_EQ(m_plates->getCollisionVec()->at(static_cast<size_t>(plate)),
                      named("Collision_Panel", plate));
            EXPECT_EQ(m_plates->isUsefullMaterial(kBarbecue, left ? 1245 : 1247, plate), open);
        }
    }
}

TEST_F(BbcSlaverTest, AFoodThatMakesADishReplacesThePlatesPictureWhateverTheOrder) {
    struct Case {
        int plate;
        std::vector<int> foods;
        std::vector<int> dishes;  // after each
    };
    const Case cases[] = {
        {0, {1245, 1246}, {4902, 4905}},
        {1, {1246, 1245}, {4903, 4905}},
        {4, {1256, 1246}, {4912, 4906}},
        {5, {1246, 1256}, {4910, 4906}},
    };
    build(2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        for (size_t i = 0; i < c.foods.size(); ++i) {
            AudioEngine::clearCalls();
            ImageView* before = dish(c.plate);
            ASSERT_TRUE(add(c.foods[i], c.plate));
            ImageView* picture = dish(c.plate);
            EXPECT_NE(picture, before);
            EXPECT_EQ(picture->getTag(), c.dishes[i]);
            EXPECT_EQ(onAnchor(c.plate), std::vector<Node*>{picture});
            EXPECT_FLOAT_EQ(picture->getScale(), kScales[c.plate]);
            EXPECT_EQ(played(), std::vector<std::string>{"voice/Food_Drop.ogg"});
        }
    }
}

TEST_F(BbcSlaverTest, AFoodThePlatesCannotTakeIsRefusedAndNothingChanges) {
    struct Case {
        const char* what;
        int left, right, shop, food, plate;
        const char* said;  // a log fragment, or null
    };
    const Case cases[] = {
        {"the left kind not owned", -1, 2, kBarbecue, 1245, 0, nullptr},
        {"the right kind not owned", 2, -1, kBarbecue, 1247, 3, nullptr},
        {"a locked left plate", 1, 0, kBarbecue, 1245, 2, nullptr},
        {"a locked right plate", 1, 0, kBarbecue, 1247, 4, nullptr},
        {"no such dish on a left plate", 2, 2, kBarbecue, 1247, 0, nullptr},
        {"no such dish on a right plate", 2, 2, kBarbecue, 1245, 3, nullptr},
        {"no food record", 2, 2, kBarbecue, 9999, 0, nullptr},
        {"another restaurant's food", 2, 2, 2, 1030, 0, "shopid is error"},
        {"a plate before the first", 2, 2, kBarbecue, 1247, -1, nullptr},
        {"a plate past the last", 2, 2, kBarbecue, 1247, 6, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.left, c.right);
        const bool onAPlate = c.plate >= 0 && c.plate < 6;
        ImageView* before = onAPlate ? dish(c.plate) : nullptr;
        const int content = m_plates->getCombinationId(0, c.plate);
        Log::stopCapture();
        Log::startCapture();
        AudioEngine::clearCalls();
        EXPECT_FALSE(m_plates->isUsefullMaterial(c.shop, c.food, c.plate));
        EXPECT_FALSE(m_plates->addMaterial(c.shop, c.food, c.plate));
        EXPECT_EQ(m_plates->getCombinationId(0, c.plate), content);
        if (onAPlate) {
            EXPECT_EQ(dish(c.plate), before);
            EXPECT_EQ(onAnchor(c.plate), std::vector<Node*>{before});
        }
        EXPECT_TRUE(played().empty());
        if (c.said) {
            EXPECT_TRUE(Log::capturedContains(c.said));
        }
    }
}

// A lifted dish leaves its plate out of sight and out of reach, with the sound of its kind; once it is used
// the plate's base grows back in from almost nothing and the plate takes foods again.
TEST_F(BbcSlaverTest, ALiftedDishParksItsPlateWithItsKindsSoundAndItsBaseGrowsBackOnceItIsUsed) {
    struct Case {
        int plate, food;
        const char* sound;
        int base;
    };
    const Case cases[] = {
        {1, 1245, "voice/TakeUp_Plate.ogg", kPlate},
        {2, 1246, "voice/TakeUp_Plate.ogg", kPlate},
        {3, 1247, "voice/pickup_bottle.ogg", kBowl},
        {4, 1256, "voice/pickup_bottle.ogg", kBowl},
    };
    build(2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        ASSERT_TRUE(add(c.food, c.plate));
        Node* anchor = named("FoodNode", c.plate);
        Node* panel = named("Collision_Panel", c.plate);
        AudioEngine::clearCalls();
        m_plates->touchMaterial(c.plate);
        EXPECT_EQ(played(), std::vector<std::string>{c.sound});
        EXPECT_FALSE(anchor->isVisible());
        EXPECT_EQ(panel->getPosition(), MachineParking::parkingPoint());
        EXPECT_TRUE(named("FoodNode", c.plate == 1 ? 0 : 1)->isVisible());

        m_plates->removeMaterial(c.plate);
        ImageView* base = dish(c.plate);
        EXPECT_TRUE(anchor->isVisible());
        EXPECT_EQ(panel->getPosition(), panelHome(c.plate));
        EXPECT_EQ(base->getTag(), c.base);
        EXPECT_TRUE(base->isVisible());
        EXPECT_EQ(onAnchor(c.plate), std::vector<Node*>{base});
        if (c.base == kBowl) {
            EXPECT_EQ(base->getPictureName(), kEmpty);
        }
        EXPECT_FLOAT_EQ(base->getScale(), 0.01f);
        stepSeconds(0.1f);
        EXPECT_GT(base->getScale(), kScales[c.plate]);  // backing out, it passes its size
        stepSeconds(0.1f);
        EXPECT_FLOAT_EQ(base->getScale(), kScales[c.plate]);
        EXPECT_TRUE(m_plates->isUsefullMaterial(kBarbecue, c.food, c.plate));
    }
}

TEST_F(BbcSlaverTest, ADishDroppedNowhereFliesHomeAndItsPlateComesBack) {
    build(2, 2);
    const int plate = 3;
    ASSERT_TRUE(add(1256, plate));
    ImageView* content = dish(plate);
    Node* anchor = named("FoodNode", plate);
    m_plates->touchMaterial(plate);
    const Vec2 home = anchor->convertToWorldSpace(content->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/11/piece1256.png", home + Vec2(0.0f, 1500.0f));
    dragged->retain();
    m_plates->fallingToMachine(dragged, plate);
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_FALSE(anchor->isVisible());
    EXPECT_EQ(named("Collision_Panel", plate)->getPosition(), MachineParking::parkingPoint());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(m_dragPanel->convertToWorldSpace(dragged->getPosition()), home);
    // It ends at the width of the dish it stands for, over its own.
    EXPECT_FLOAT_EQ(dragged->getScale(), 160.0f / 140.0f);
    dragged->release();
    EXPECT_TRUE(anchor->isVisible());
    EXPECT_EQ(named("Collision_Panel", plate)->getPosition(), panelHome(plate));
    EXPECT_EQ(dish(plate), content);
    EXPECT_EQ(content->getTag(), 4912);

    // A give-back for a plate the row does not have only takes the picture away.
    ImageView* stray = pickUp("AllRes/Picture/Gameshop/11/piece1256.png", Vec2(100.0f, 100.0f));
    stray->retain();
    m_plates->fallingToMachine(stray, 6);
    EXPECT_EQ(stray->getParent(), nullptr);
    stray->release();
}

// While the tutorial stands at a gate's key, only its food on its plate goes on, posting the next key; the
// same food on another open plate of the kind, or another food, is refused without a post.
TEST_F(BbcSlaverTest, EachTutorialGateLetsOnlyItsFoodOnItsPlateAndPostsTheNextKey) {
    struct Case {
        const char* key;
        std::vector<int> before;  // put on the plate first
        int plate, food, wrongFood;
        const char* posts;
        int result;
    };
    const Case cases[] = {
        {"Gt11_1_11", {}, 0, 1252, 1245, "Gt11_1_12", 4904},
        {"Gt11_1_12", {1252}, 0, 1246, 1245, "Gt11_1_13", 4919},
        {"Gt11_10_11", {}, 3, 1256, 1247, "Gt11_10_12", 4912},
        {"Gt11_10_12", {1256}, 3, 1246, 1247, "Gt11_10_13", 4906},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        build(2, 2);
        setGuide("");
        for (int food : c.before) {
            ASSERT_TRUE(add(food, c.plate));
            ASSERT_TRUE(add(food, c.plate + 1));
        }
        setGuide(c.key);
        m_guideKeys.clear();
        EXPECT_TRUE(m_plates->isUsefullMaterial(kBarbecue, c.food, c.plate + 1));
        EXPECT_FALSE(add(c.food, c.plate + 1));
        EXPECT_FALSE(add(c.wrongFood, c.plate));
        EXPECT_TRUE(m_guideKeys.empty());
        EXPECT_TRUE(add(c.food, c.plate));
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posts});
        EXPECT_EQ(dish(c.plate)->getTag(), c.result);
    }
    // At a key no row lists every plate takes what the table allows, and nothing is posted.
    build(2, 2);
    setGuide("Gt11_1_13");
    m_guideKeys.clear();
    EXPECT_TRUE(add(1245, 1));
    EXPECT_TRUE(add(1247, 4));
    EXPECT_TRUE(m_guideKeys.empty());
}

// The right plates' base 1244 has no composition row: its plates show their empty picture, but since its
// content cannot grow into any dish, neither check lets a food onto them.
class BbcSlaverWithoutBowlRowTest : public BbcSlaverTest {
protected:
    bool keepsRow(const Dish& dish) const override { return dish.id != kBowl; }
};

TEST_F(BbcSlaverWithoutBowlRowTest, APlateWhoseContentHasNoCompositionRowTakesNothing) {
    build(2, 2);
    for (int plate = 3; plate < 6; ++plate) {
        SCOPED_TRACE(plate);
        EXPECT_EQ(dish(plate)->getTag(), kBowl);
        EXPECT_TRUE(dish(plate)->isVisible());
        for (int food : {1247, 1256}) {
            EXPECT_FALSE(m_plates->isUsefullMaterial(kBarbecue, food, plate));
            EXPECT_FALSE(add(food, plate));
        }
        EXPECT_EQ(dish(plate)->getTag(), kBowl);
    }
    EXPECT_TRUE(add(1245, 0));
}
