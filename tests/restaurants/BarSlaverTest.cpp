/*
 * Drives a bar plate through food drops, tutorial gates, pick-ups and returns, and checks the dish
 * it carries, its picture, the sounds, the sparkle and the log. tables() turns kDishes and kFoods
 * into the JSON the fixture runs on, and build() places a plate and stores it in m_plate. The
 * small helpers read m_plate, so a test calls build() before using them. A drop goes through add()
 * to addMaterial(), and its outcome is read back from the picture's tag and getCombinationId(). A
 * derived fixture leaves out the empty plate's layout to cover a failed start.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "restaurants/bar/BarSlaver.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

constexpr int kBar = 7;
constexpr int kPlates = 2054;
// One id plays two parts: the dish an empty plate carries, and the first food listed by each dish
// in kDishes. A plate that has taken 1152 therefore matches [1162, 1152], which is 4530.
constexpr int kEmpty = 1162;

struct Dish {
    int id;
    std::vector<int> foods;
};

// The empty plate and the dishes that grow on it, one food at a time; 4541 lists a food twice; 4533 can
// only be reached through 4532, 4535 through either of its two foods; 4539 has no picture.
const Dish kDishes[] = {
    {kEmpty, {kEmpty}},           {4530, {kEmpty, 1152}},       {4531, {kEmpty, 1152, 1154}},
    {4532, {kEmpty, 1153}},       {4533, {kEmpty, 1153, 1156}}, {4534, {kEmpty, 1157}},
    {4536, {kEmpty, 1159}},       {4535, {kEmpty, 1157, 1159}}, {4540, {kEmpty, 1155}},
    {4541, {kEmpty, 1155, 1155}}, {4539, {kEmpty, 1160}},
};
// The foods used by kDishes, 1162 included. tables() writes a record for each and also passes the
// list on as tables.foods, so a dish with a new food needs that food's id here too.
const int kFoods[] = {kEmpty, 1152, 1153, 1154, 1155, 1156, 1157, 1159, 1160};

}  // namespace

// The bar's plate on the sample tree's layout, over tables of its own: the dishes above, each drawn 120 x
// 100 but 4539, every food owned at level 0, the plate's equipment with "num" 1, 0 and 1 by level; a food of
// shop 2 to be refused.
class BarSlaverTest : public StationTest {
protected:
    StationTables tables() const override {
        StationTables tables;
        tables.shop = kBar;
        std::ostringstream food;
        // This record is written first and without a comma, so the loop below can begin each of
        // its own with one.
        food << "[\n"
             << R"(  {"sid": 2, "ID": 1030, "name": "Another shop's food", "did": 2012, "ct": 2})";
        for (int id : kFoods)
            food << ",\n"
                 << R"(  {"sid": 7, "ID": )" << id << R"(, "name": "Food )" << id
                 << R"(", "did": 2054, "ct": )" << (id == kEmpty ? 0 : 2) << "}";
        tables.food = food.str() + "\n]";
        tables.facility =
            R"([{"sid": 7, "ID": 2054, "name": "Tray", "lv": [{"time": 0, "num": 1}, {"time": 0, "num": 0}, {"time": 0, "num": 1}]}])";
        std::ostringstream compose;
        std::ostringstream pictures;
        compose << "[";
        pictures << "[";
        for (const Dish& dish : kDishes) {
            // After the opening bracket tellp() is 1, so the first record gets only a line break
            // and later ones a comma before it.
            compose << (compose.tellp() > 1 ? ",\n" : "\n") << R"({"sid": 7, "psid": )" << dish.id
                    << R"(, "hecheng": [)";
            for (size_t i = 0; i < dish.foods.size(); ++i) compose << (i ? ", " : "") << dish.foods[i];
            compose << "]}";
            // A skipped dish stays in the compose table and loses only its picture layout, so 4539
            // is still a known dish of 1162 and 1160 that cannot be drawn.
            if (dish.id == 4539 || (dish.id == kEmpty && !emptyPlateDrawn())) continue;
            // The stream position, not the loop index, decides on the comma: with the empty plate
            // skipped, 4530 becomes the first record here and must not begin with one.
            pictures << (pictures.tellp() > 1 ? ",\n" : "\n") << R"({"mid": )" << dish.id
                     << R"(, "mw": 120, "mh": 100, "items": [{"itemid": )" << dish.foods[0]
                     << R"(, "lv": [{"pic": [{"pn": "dish)" << dish.id
                     << R"(", "x": 0, "y": 0, "w": 120, "h": 100}]}]}]})";
        }
        tables.compose = compose.str() + "\n]";
        tables.pictureLayouts = pictures.str() + "\n]";
        tables.sampleFiles = {"res/GameScene/Scene/BarScene/BarSlaver/BarSlaver.csb.json",
                              "res/AllRes/Picture/Gameshop/7/Gameshop7.plist.json"};
        // The frame names end in the same "dish" plus id that the layouts give as "pn". Skipped
        // dishes get a frame as well; what they lack is the layout.
        for (const Dish& dish : kDishes)
            tables.frames.push_back(
                {"AllRes/Picture/Gameshop/7/dish" + std::to_string(dish.id) + ".png", 120, 100});
        for (const char* sound : {"In_Plate", "TakeUp_Plate"})
            tables.files.emplace_back(std::string("res/AllRes/voice/") + sound + ".ogg", "");
        tables.equipment = {kPlates};
        tables.foods.assign(std::begin(kFoods), std::end(kFoods));
        return tables;
    }
    // tables() asks this while writing the layouts, so an override changes the data the plate is
    // built from.
    virtual bool emptyPlateDrawn() const { return true; }

    // The plate at the equipment's level, placed in the operation panel (the one built before gone).
    BarSlaver* build(int level = 0) {
        m_operationPanel->removeAllChildren();
        // The level is set before create(), because the tests expect the plate to be open or
        // locked as soon as build() returns.
        setEquipmentLevel(kPlates, level);
        m_plate = place(BarSlaver::create(kBar, 1, kPlates));
        return m_plate;
    }

    bool add(int food) { return m_plate->addMaterial(kBar, food, 0); }
    // Read afresh on each call, since a taken drop puts a different ImageView in this slot. A
    // pointer kept from before such a drop serves only for comparison.
    ImageView* picture() const { return m_plate->getOperateMaterialImgVec()->at(0); }
    // Node names carry the plate's number counted from 1, while the calls count from 0:
    // "Food_Node" is looked up as "Food_Node1" for plate 0.
    Node* named(const std::string& name) const { return UiManager::GetChildByName(m_plate, name + "1"); }
    ParticleSystem* sparkle() const { return dynamic_cast<ParticleSystem*>(named("Finish_Particle")); }
    // Copies the children in order, so comparing with a one-element list also proves that no
    // earlier picture was left behind.
    std::vector<Node*> onPlate() const {
        std::vector<Node*> out;
        for (Node* child : named("Food_Node")->getChildren()) out.push_back(child);
        return out;
    }

    BarSlaver* m_plate = nullptr;
};

// The plate is built whatever the player owns; it is open only at a level whose "num" is 1 or more.
TEST_F(BarSlaverTest, ThePlateStartsEmptyWhenOpenAndLockedWhenNotOwnedOrItsNumIsZero) {
    struct Case {
        int level;
        bool open;
    };
    // Level 1 is owned but has "num" 0, and -1 is the plate not owned; both must lock it. Level 2
    // has "num" 1 again, so a level above a locked one can be open.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(build(c.level), nullptr);
        // Even a locked plate keeps one entry in each list: its picture is there, but hidden and
        // tagged -1. The sizes are asserted first because at(0) is used right after.
        ASSERT_EQ(m_plate->getOperateMaterialImgVec()->size(), 1u);
        ASSERT_EQ(m_plate->getCollisionVec()->size(), 1u);
        EXPECT_EQ(m_plate->getCollisionVec()->at(0), named("Collision_Panel"));
        EXPECT_EQ(named("Lock_Image")->isVisible(), !c.open);
        EXPECT_EQ(onPlate(), std::vector<Node*>{picture()});
        EXPECT_EQ(picture()->isVisible(), c.open);
        EXPECT_EQ(picture()->getTag(), c.open ? kEmpty : -1);
        EXPECT_EQ(m_plate->getCombinationId(0, 0), c.open ? kEmpty : -1);
        EXPECT_EQ(picture()->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(picture()->getScale(), 1.0f);
        EXPECT_FALSE(sparkle()->isActive());
        // A locked plate refuses everything.
        EXPECT_EQ(m_plate->isUsefullMaterial(kBar, 1152, 0), c.open);
        EXPECT_EQ(add(1152), c.open);
    }
}

// Each drop is taken only when the current dish's foods and the dropped one make a dish; the plate then
// carries that dish, with a sparkle and "voice/In_Plate".
TEST_F(BarSlaverTest, OnlyADropThatMakesADishIsTakenAndThePlateCarriesThatDish) {
    struct Drop {
        int food;
        int carried;  // after the drop; unchanged when refused
    };
    struct Case {
        const char* what;
        std::vector<Drop> drops;
    };
    // Matching goes by the whole list of foods. 1156 on the empty plate gives [1162, 1156], which
    // is no dish; after 1153 has made 4532, the same 1156 gives [1162, 1153, 1156], which is 4533.
    // Order does not matter: 1159 then 1157 still makes 4535, listed as 1157, 1159.
    const Case cases[] = {
        {"a dish of two, then of three", {{1152, 4530}, {1154, 4531}}},
        {"nothing makes a dish of the empty plate and 1154", {{1154, kEmpty}, {1152, 4530}}},
        {"the same food twice where a dish lists it twice", {{1155, 4540}, {1155, 4541}}},
        {"4533 only through 4532", {{1156, kEmpty}, {1153, 4532}, {1156, 4533}}},
        {"4535 through either of its foods", {{1157, 4534}, {1159, 4535}}},
        {"4535 the other way", {{1159, 4536}, {1157, 4535}}},
        {"no dish follows a whole one", {{1152, 4530}, {1154, 4531}, {1153, 4531}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        for (const Drop& drop : c.drops) {
            SCOPED_TRACE(drop.food);
            const int before = m_plate->getCombinationId(0, 0);
            ImageView* shown = picture();
            const int resets = sparkle()->getResetCount();
            // An unchanged id stands for a refusal: the last case expects 4531 both before and
            // after 1153, so makes is false there.
            const bool makes = drop.carried != before;
            AudioEngine::clearCalls();
            // The query has to come before the drop, because a taken drop changes the dish it is
            // judged against. The single sound expected below also shows that asking plays
            // nothing.
            EXPECT_EQ(m_plate->isUsefullMaterial(kBar, drop.food, 0), makes);
            EXPECT_EQ(add(drop.food), makes);
            EXPECT_EQ(m_plate->getCombinationId(0, 0), drop.carried);
            EXPECT_EQ(picture()->getTag(), drop.carried);
            EXPECT_EQ(onPlate(), std::vector<Node*>{picture()});
            if (makes) {
                EXPECT_NE(picture(), shown);
                EXPECT_EQ(picture()->getAnchorPoint(), Vec2(0.5f, 0.5f));
                EXPECT_EQ(sparkle()->getResetCount(), resets + 1);
                EXPECT_TRUE(sparkle()->isActive());
                EXPECT_EQ(played(), std::vector<std::string>{"voice/In_Plate.ogg"});
            } else {
                EXPECT_EQ(picture(), shown);
                EXPECT_EQ(sparkle()->getResetCount(), resets);
                EXPECT_TRUE(played().empty());
            }
        }
    }
}

TEST_F(BarSlaverTest, AFoodThePlateCannotTakeIsRefusedAndNothingChanges) {
    struct Case {
        const char* what;
        int shop, food, plate;
        const char* said;  // a log fragment, or null
    };
    // Plate index 0 is the only valid one, so -1 and 1 lie just outside the range. Where no log
    // fragment is given, the log is not checked.
    const Case cases[] = {
        {"a dish without a picture", kBar, 1160, 0, "dish 4539 has no picture"},
        {"no food record", kBar, 9999, 0, nullptr},
        {"another restaurant's food", 2, 1030, 0, "shopid is error"},
        {"a plate before the first", kBar, 1152, -1, nullptr},
        {"a plate past the only one", kBar, 1152, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        ImageView* before = picture();
        // Capture is restarted after build(), so a fragment found below comes from this drop and
        // not from an earlier case.
        Log::stopCapture();
        Log::startCapture();
        AudioEngine::clearCalls();
        EXPECT_FALSE(m_plate->addMaterial(c.shop, c.food, c.plate));
        EXPECT_EQ(picture(), before);
        EXPECT_EQ(picture()->getTag(), kEmpty);
        EXPECT_EQ(onPlate(), std::vector<Node*>{before});
        EXPECT_EQ(sparkle()->getResetCount(), 0);
        EXPECT_TRUE(played().empty());
        if (c.said) {
            EXPECT_TRUE(Log::capturedContains(c.said));
        }
    }
}

TEST_F(BarSlaverTest, AtEachTutorialGateOnlyItsFoodIsTakenPostingTheNextKey) {
    struct Case {
        const char* key;
        std::vector<int> before;
        int food, wrongFood;
        const char* posts;
        int result;
    };
    // On the empty plate 1153 would normally make 4532, so its refusal at "Gt7_18_3" comes from
    // the gate and not from the dish table.
    const Case cases[] = {
        {"Gt7_18_3", {}, 1152, 1153, "Gt7_18_4", 4530},
        {"Gt7_18_4", {1152}, 1154, 1155, "Gt7_18_5", 4531},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        build();
        // The guide is blank while the earlier foods go on, so no gate can refuse them; the key
        // under test is set afterwards.
        setGuide("");
        for (int food : c.before) ASSERT_TRUE(add(food));
        setGuide(c.key);
        // Cleared last, so that the list holds only what the two drops below post: nothing for the
        // wrong food, one key for the right one.
        m_guideKeys.clear();
        EXPECT_FALSE(add(c.wrongFood));
        EXPECT_TRUE(m_guideKeys.empty());
        EXPECT_TRUE(add(c.food));
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posts});
        EXPECT_EQ(picture()->getTag(), c.result);
    }
}

// A picked plate hides only its picture; once served or thrown away the empty plate pops in over 0.2 s,
// and a plate dropped nowhere flies home and shows its dish again.
TEST_F(BarSlaverTest, APickedPlateHidesItsPictureAndComesBackEmptyWhenUsedOrWithItsDishWhenNot) {
    build();
    ASSERT_TRUE(add(1152));
    ImageView* dish = picture();
    const Vec2 panelHome = named("Collision_Panel")->getPosition();
    AudioEngine::clearCalls();
    m_plate->touchMaterial(0);
    EXPECT_EQ(played(), std::vector<std::string>{"voice/TakeUp_Plate.ogg"});
    EXPECT_FALSE(dish->isVisible());
    EXPECT_TRUE(named("Food_Node")->isVisible());
    EXPECT_EQ(named("Collision_Panel")->getPosition(), panelHome);

    // Dropped nowhere: home at 3000 points a second, the same dish shown again.
    const Vec2 home = named("Food_Node")->convertToWorldSpace(dish->getPosition());
    ImageView* dragged = pickUp("AllRes/Picture/Gameshop/7/dish4530.png", home + Vec2(0.0f, 1500.0f));
    // The extra reference keeps the picture alive once it leaves its parent, so getParent() can
    // still be read; release() below gives it back.
    dragged->retain();
    m_plate->fallingToMachine(dragged, 0);
    // The way home is 1500 points, 0.5 s at this speed: at 0.45 s the picture is still flying and
    // at 0.55 s it has arrived and been removed.
    stepSeconds(0.45f);
    EXPECT_NE(dragged->getParent(), nullptr);
    EXPECT_FALSE(dish->isVisible());
    stepSeconds(0.1f);
    EXPECT_EQ(dragged->getParent(), nullptr);
    dragged->release();
    EXPECT_TRUE(dish->isVisible());
    EXPECT_EQ(picture(), dish);
    EXPECT_EQ(m_plate->getCombinationId(0, 0), 4530);

    // Served: the empty plate grows in from almost nothing.
    m_plate->touchMaterial(0);
    m_plate->removeMaterial(0);
    ImageView* empty = picture();
    EXPECT_EQ(empty->getTag(), kEmpty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(onPlate(), std::vector<Node*>{empty});
    EXPECT_FLOAT_EQ(empty->getScale(), 0.01f);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(empty->getScale(), 1.0f);
    // The used plate starts over from 1162 alone: 1153 makes 4532, which it could not do if the
    // 1152 of before still counted.
    EXPECT_TRUE(add(1153));
    EXPECT_EQ(m_plate->getCombinationId(0, 0), 4532);
}

// The empty plate cannot be drawn: the plate stays locked (said on the debug prompt), with nothing on it.
class BarSlaverWithoutEmptyPictureTest : public BarSlaverTest {
protected:
    // Leaves 1162 without a layout, while its compose record and frame remain.
    bool emptyPlateDrawn() const override { return false; }
};

TEST_F(BarSlaverWithoutEmptyPictureTest, ThePlateIsBuiltLockedAndTakesNothing) {
    // Capture has to be running before build(), since the message is logged while the plate is
    // being created.
    Log::stopCapture();
    Log::startCapture();
    ASSERT_NE(build(), nullptr);
    EXPECT_TRUE(Log::capturedContains("BarSlaver initdata Error"));
    EXPECT_TRUE(named("Lock_Image")->isVisible());
    EXPECT_TRUE(onPlate().empty());
    ASSERT_EQ(m_plate->getOperateMaterialImgVec()->size(), 1u);
    // The list still holds a real picture, hidden, tagged -1 and not attached to Food_Node, so
    // reading slot 0 works on a plate that failed to start.
    EXPECT_NE(picture(), nullptr);
    EXPECT_FALSE(picture()->isVisible());
    EXPECT_EQ(picture()->getTag(), -1);
    EXPECT_FALSE(m_plate->isUsefullMaterial(kBar, 1152, 0));
    EXPECT_FALSE(add(1152));
}
