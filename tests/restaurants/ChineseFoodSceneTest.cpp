#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "StationSceneTest.h"
#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/chinese/ChFoodAccessories.h"
#include "restaurants/chinese/ChFryingPan.h"
#include "restaurants/chinese/ChMeatClipBuns.h"
#include "restaurants/chinese/ChSlaver.h"
#include "restaurants/chinese/ChTeaTable.h"
#include "restaurants/chinese/ChineseFoodScene.h"
#include "support/MachineDouble.h"
#include "ui/CommonMethod.h"

using namespace engine;
using testing_support::MachineDouble;

namespace {

constexpr int kShop = 10;
constexpr const char* kSceneLayout = "Scene/ChineseFood/ChineseFoodScene.csb";
constexpr int kShelf = 61, kWok = 62, kBuns = 63, kPlates = 64, kTeaPots = 65;
constexpr int kPancake = 1223, kNoodles = 1232, kBurntNoodles = 1233, kDish = 4723, kTea = 1221;
constexpr int kGeneric = ChSlaver::kGenericPlate;

}  // namespace

// The Chinese scene with its members open to the tests and doubles of the wok, the meat-bun maker and the
// tea pots, after the plates and the shelf, each under its anchor. A test states each double's make before
// the level is built (none: that machine is absent), or names the kinds that keep the scene's own machine.
class TestChineseScene : public OpenStationScene<DoubledStationScene<ChineseFoodScene>> {
public:
    static Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestChineseScene>(layoutPath);
    }

    TestChineseScene() {
        replaceByDoubles(
            {{"ChFryingPan_Node", kWok}, {"ChMeatClipBuns_Node", kBuns}, {"ChTeaTable_Node", kTeaPots}},
            s_doubles, s_real);
        // Each start of play noted with what it left behind, in the order they ran.
        for (auto& start : m_tables.selfRunning) {
            start = [this, run = start] {
                run();
                s_starts.push_back(
                    {m_pteatable && m_pteatable->isPouring(),
                     m_pmeatclipbuns &&
                         m_pmeatclipbuns->getSlotData().front().asMap().at("status").asInt() == 1,
                     m_ngamestate == kGameStatePlaying});
            };
        }
    }

    struct Start {
        bool potsPouring;
        bool makerMaking;
        bool playing;
    };
    static std::vector<Start> s_starts;

    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_touchoffset;
    using ChineseFoodScene::m_paccessories;
    using ChineseFoodScene::m_pfryingpan;
    using ChineseFoodScene::m_pmeatclipbuns;
    using ChineseFoodScene::m_pslaver;
    using ChineseFoodScene::m_pteatable;
};

std::vector<TestChineseScene::Start> TestChineseScene::s_starts;

// The Chinese scene on the sample tree: chapter 1 of shop 10, its level rows without "unlock" lists, every
// machine and food of the shop owned at level 0 (one plate open); the first chapter's tutorial of twenty
// dialogue steps (no step has a rectangle); no customer comes unless a test seats one. Unless a test says
// otherwise every double is there with its items: the burnt and the fried noodles in the wok, a meat bun in
// the maker, a cup of tea on the pots. Sample prices at level 0: spring onion and the plate 0, pancake 2,
// egg 4.
class ChineseFoodSceneTest : public StationSceneTest<TestChineseScene> {
protected:
    ChineseFoodSceneTest() : StationSceneTest(kShop, kSceneLayout) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        eraseUnlocks();
        addTutorials({1}, 20);
        TestChineseScene::s_doubles = {
            {kWok,
             [] {
                 return station(MachineDouble::create(Items::Images, Boxes::PerItem),
                                {kBurntNoodles, kNoodles});
             }},
            {kBuns, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1222}); }},
            {kTeaPots, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {kTea}); }},
        };
    }

    void TearDown() override {
        TestChineseScene::s_doubles.clear();
        TestChineseScene::s_real.clear();
        TestChineseScene::s_starts.clear();
        RestaurantSceneFixture::TearDown();
    }
};

// With its own machines: each under its anchor in the map, and as play begins the tea pots pour and the
// meat-bun maker makes; a maker the player does not own is not there and play begins all the same.
TEST_F(ChineseFoodSceneTest, EachMachineHangsUnderItsAnchorAndThePotsAndTheMakerStartWithPlay) {
    TestChineseScene::s_real = {kWok, kBuns, kTeaPots};
    const std::map<std::string, std::string> anchors = {{"61", "ChFoodAccessories_Node"},
                                                        {"62", "ChFryingPan_Node"},
                                                        {"63", "ChMeatClipBuns_Node"},
                                                        {"64", "ChSlaver_Node"},
                                                        {"65", "ChTeaTable_Node"}};
    for (const bool makerOwned : {true, false}) {
        SCOPED_TRACE(makerOwned ? "every machine owned" : "no meat-bun maker");
        std::map<int, int> levels;
        if (!makerOwned) levels[2079] = -1;
        TestChineseScene::s_starts.clear();
        TestChineseScene* level = enterPlaying(levels);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->m_mapmachine.size(), anchors.size() - (makerOwned ? 0 : 1));
        for (const auto& [key, anchor] : anchors) {
            SCOPED_TRACE(key);
            if (!makerOwned && key == "63") {
                EXPECT_EQ(level->m_pmeatclipbuns, nullptr);
                continue;
            }
            BaseMachine* machine = level->m_mapmachine.at(key);
            ASSERT_NE(machine->getParent(), nullptr);
            EXPECT_EQ(machine->getParent()->getName(), anchor);
        }
        EXPECT_EQ(level->m_mapmachine.at("64"), level->m_pslaver);
        EXPECT_EQ(level->m_mapmachine.at("61"), level->m_paccessories);
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/10/chfequ6.png");
        EXPECT_EQ(AudioManager::shareManager()->getMusicName(), "res/AllRes/Music/backmusic/chinesefood_bgm");
        EXPECT_EQ(level->m_picklift, Vec2::ZERO);
        ASSERT_NE(level->m_pteatable, nullptr);
        EXPECT_TRUE(level->m_pteatable->isPouring());
        if (makerOwned) {
            ASSERT_NE(level->m_pmeatclipbuns, nullptr);
            EXPECT_EQ(level->m_pmeatclipbuns->getSlotData().front().asMap().at("status").asInt(), 1);
        }
        // The pots pour first, the maker makes next, and only then does play begin.
        const auto& starts = TestChineseScene::s_starts;
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_TRUE(starts[0].potsPouring);
        EXPECT_FALSE(starts[0].makerMaking);
        EXPECT_FALSE(starts[0].playing);
        EXPECT_EQ(starts[1].makerMaking, makerOwned);
        EXPECT_FALSE(starts[1].playing);
    }
}

// The meat-bun maker comes first in the touch order; every food is centred on the finger but a whole plate.
TEST_F(ChineseFoodSceneTest, TheMakerTakesATouchOverAPlateAndOnlyAWholePlateKeepsTheFingersOffset) {
    moveInSceneLayout("ChMeatClipBuns_Node", Vec2(330.0f, 190.0f));
    TestChineseScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    fill(level, 0, {kPancake});
    const Vec2 both = itemOf(level, kBuns);
    ASSERT_TRUE(
        CommonMethod::getWorldBoundingBox(level->m_pslaver->getCollisionVec()->at(0)).containsPoint(both));
    touchBegan(both);
    EXPECT_EQ(dragged(level), 1222);
    EXPECT_EQ(level->m_ndragtype, kBuns);
    EXPECT_EQ(level->m_touchoffset, Vec2::ZERO);
    touchEnded(kNowhere);
    stepSeconds(1.0f);

    const Rect box = CommonMethod::getWorldBoundingBox(level->m_pslaver->getCollisionVec()->at(0));
    const Vec2 at(box.getMaxX() - 5.0f, box.getMaxY() - 5.0f);
    const Vec2 home = CommonMethod::getWorldPoint(level->m_pslaver->getOperateMaterialImgVec()->at(0));
    touchBegan(at);
    ASSERT_EQ(dragged(level), kGeneric);
    EXPECT_EQ(level->m_ndragtype, kPlates);
    EXPECT_EQ(level->m_touchoffset, at - home);
    touchEnded(kNowhere);
    stepSeconds(1.0f);

    const Vec2 off(10.0f, 5.0f);
    for (const int kind : {kTeaPots, kWok}) {
        SCOPED_TRACE(kind);
        touchBegan(itemOf(level, kind) + off);
        ASSERT_NE(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->m_ndragtype, kind);
        EXPECT_EQ(level->m_touchoffset, Vec2::ZERO);
        touchEnded(kNowhere);
        stepSeconds(1.0f);
    }
}

// A plate of one entry stays; a plate is carried as the dish its list makes, served as it and thrown away
// at half its price; one of no dish is carried as 4846 and thrown away at half its list's price, 2 when the
// list costs nothing.
TEST_F(ChineseFoodSceneTest, APlateIsCarriedServedAndPricedAsItsDishOrAsTheGenericDish) {
    // Each carried at its own pick scale.
    const std::map<int, double> pickScales = {{kDish, 1.3}, {kGeneric, 0.8}};
    editFoods([&pickScales](int id, rapidjson::Value& row, rapidjson::Document& table) {
        auto scale = pickScales.find(id);
        if (scale == pickScales.end()) return;
        row.RemoveMember("scale");
        rapidjson::Value pick(rapidjson::kObjectType);
        pick.AddMember("pick", scale->second, table.GetAllocator());
        row.AddMember("scale", pick, table.GetAllocator());
    });
    TestChineseScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    touchBegan(plate(level, 0));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(plate(level, 0));

    Customer* customer = seatWaiting(level, {kDish}, 1);
    ASSERT_NE(customer, nullptr);
    fill(level, 0, {kPancake, kNoodles, 1227});
    touchBegan(plate(level, 0));
    EXPECT_EQ(dragged(level), kDish);
    EXPECT_EQ(level->m_ndragindex, 0);
    touchMoved(middle(customer->getcustomerWorldRect()));
    touchEnded(middle(customer->getcustomerWorldRect()));
    EXPECT_EQ(level->m_nservedfood, 1);
    EXPECT_EQ(onPlate(level, 0), -1);
    EXPECT_EQ(level->m_pslaver->getMaterialVec(0).size(), 1u);
    stepSeconds(1.0f);

    const int dishPenalty = DataManager::shareDataManager()->getMaterialCost(kShop, kDish) / 2;
    struct TrashCase {
        std::vector<int> foods;
        int tag;
        std::string shown;
    };
    const TrashCase cases[] = {
        {{kPancake, kNoodles, 1227}, kDish, "-" + std::to_string(dishPenalty)},
        {{1227}, kGeneric, "-2"},
        {{kPancake}, kGeneric, "-1"},
        {{kPancake, 1224}, kGeneric, "-3"},
    };
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(c.shown);
        level->m_npaynum = 10;
        level->m_ntipnum = 0;
        fill(level, 0, c.foods);
        touchBegan(plate(level, 0));
        ASSERT_EQ(dragged(level), c.tag);
        stepSeconds(0.25f);  // the pick's grow and settle
        EXPECT_FLOAT_EQ(level->m_pdragimg->getScale(), static_cast<float>(pickScales.at(c.tag)));
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/10/chfequ7.png");
        touchEnded(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/10/chfequ6.png");
        LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        EXPECT_EQ(onPlate(level, 0), -1);
        EXPECT_EQ(pictures(level), 0u);
        stepSeconds(1.0f);
    }
}

// A plate of one entry is passed over, so the shelf under it takes the touch; a plate of more is picked
// whether its picture shows or not.
TEST_F(ChineseFoodSceneTest, APlateOfOneEntryPassesTheTouchOnAndAHiddenPlateOfMoreIsPicked) {
    moveInSceneLayout("ChFoodAccessories_Node", Vec2(330.0f, 190.0f));
    TestChineseScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(level->m_paccessories->getCollisionVec()->at(0))
                    .containsPoint(plate(level, 0)));
    touchBegan(plate(level, 0));
    EXPECT_EQ(dragged(level), 1227);
    EXPECT_EQ(level->m_ndragtype, kShelf);
    touchEnded(kNowhere);
    stepSeconds(1.0f);

    fill(level, 0, {kPancake});
    level->m_pslaver->getOperateMaterialImgVec()->at(0)->setVisible(false);
    touchBegan(plate(level, 0));
    EXPECT_EQ(dragged(level), kGeneric);
    EXPECT_EQ(level->m_ndragtype, kPlates);
    touchEnded(kNowhere);
}

// A food reaches a plate only where the plate can use it: fried noodles not before the pancake.
TEST_F(ChineseFoodSceneTest, AFoodIsDroppedOnAPlateOnlyWhereThePlateCanUseIt) {
    TestChineseScene* level = enterPlaying({{2081, 2}});
    ASSERT_NE(level, nullptr);
    drag(itemOf(level, kWok, 1), plate(level, 0));
    EXPECT_EQ(level->m_pslaver->getMaterialVec(0).size(), 1u);
    stepSeconds(1.0f);
    drag(shelfItem(level, 9), plate(level, 1));
    drag(itemOf(level, kWok, 1), plate(level, 1));
    EXPECT_EQ(level->m_pslaver->getMaterialVec(1), (VariantList{1238, kPancake, kNoodles}));
    EXPECT_EQ(level->machine(kWok)->callCount("removeMaterial 1"), 1);
}

TEST_F(ChineseFoodSceneTest, EachGateRowLetsOnlyItsFoodBePickedAndPostsItsKey) {
    TestChineseScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    fill(level, 0, {kPancake, kNoodles, 1227});
    std::map<int, Vec2> places = {{1227, shelfItem(level, 1)},
                                  {1228, shelfItem(level, 2)},
                                  {1230, shelfItem(level, 7)},
                                  {1234, shelfItem(level, 8)},
                                  {kPancake, shelfItem(level, 9)},
                                  {kDish, plate(level, 0)},
                                  {kBurntNoodles, itemOf(level, kWok, 0)},
                                  {kNoodles, itemOf(level, kWok, 1)},
                                  {kTea, itemOf(level, kTeaPots)}};
    const GateCase cases[] = {
        {"Gt10_1_2", kPancake, true, nullptr},      {"Gt10_1_2", 1227, false, nullptr},
        {"Gt10_1_7", kBurntNoodles, true, nullptr}, {"Gt10_1_7", kNoodles, false, nullptr},
        {"Gt10_1_9", 1230, true, "Gt10_1_10"},      {"Gt10_1_9", 1234, false, nullptr},
        {"Gt10_1_11", kNoodles, true, nullptr},     {"Gt10_1_11", kBurntNoodles, false, nullptr},
        {"Gt10_1_12", 1227, true, nullptr},         {"Gt10_1_12", 1228, false, nullptr},
        {"Gt10_1_13", 1230, true, "Gt10_1_3"},      {"Gt10_1_13", kPancake, false, nullptr},
        {"Gt10_1_15", kDish, true, nullptr},        {"Gt10_1_15", kTea, false, nullptr},
        {"Gt10_1_17", kTea, true, nullptr},         {"Gt10_1_17", kDish, false, nullptr},
        {"Gt10_1_5", 1228, true, nullptr},          {"Gt10_1_5", kDish, true, nullptr},  // a key no row lists
    };
    // The noodles and the rice are tapped into the wok, the others dragged.
    for (const GateCase& c : cases) expectGate(level, c, places.at(c.food), true);
}

// During the tutorial the trash takes only the burnt noodles, which posts the next key.
TEST_F(ChineseFoodSceneTest, DuringTheTutorialTheTrashTakesOnlyTheBurntNoodles) {
    TestChineseScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    standAt("Gt10_1_7");
    level->m_npaynum = 10;
    drag(itemOf(level, kWok, 0), trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt10_1_8"});
    EXPECT_EQ(level->machine(kWok)->callCount("removeMaterial 0"), 1);
    struct AnswerCase {
        const char* key;  // null: the tutorial done
        int food;
        bool opens;
    };
    const AnswerCase answers[] = {{"Gt10_1_7", kBurntNoodles, true},
                                  {"Gt10_1_7", kNoodles, false},
                                  {"Gt10_1_5", kBurntNoodles, false},
                                  {nullptr, kNoodles, true}};
    for (const AnswerCase& c : answers) {
        SCOPED_TRACE(std::string(c.key ? c.key : "done") + " food " + std::to_string(c.food));
        if (c.key)
            standAt(c.key);
        else
            finishTutorial();
        EXPECT_EQ(level->touchmoveTrash(c.food), c.opens);
        EXPECT_EQ(level->touchToTrash(c.food), c.opens);
    }
}

// A tap on the noodles routes them by their station, the wok, which takes them; without a wok they are
// lost (logged).
TEST_F(ChineseFoodSceneTest, TappedNoodlesGoIntoTheWokAndAreLostWithoutOne) {
    TestChineseScene::s_real = {kWok};
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "wok owned" : "no wok");
        std::map<int, int> levels;
        if (!owned) levels[ChFryingPan::kEquipment] = -1;
        TestChineseScene* level = enterPlaying(levels);
        ASSERT_NE(level, nullptr);
        tap(shelfItem(level, 7));
        if (owned) {
            ASSERT_NE(level->m_pfryingpan, nullptr);
            ASSERT_EQ(level->m_pfryingpan->getMeatData().size(), 1u);
            EXPECT_EQ(level->m_pfryingpan->getMeatData().front().asMap().at("materialid").asInt(), 1230);
        } else {
            EXPECT_EQ(level->m_pfryingpan, nullptr);
            EXPECT_EQ(logLinesWith("food 1230 for the wok: the wok was not made, the food is lost"), 1);
        }
    }
}

// A plate whose picture cannot be drawn for the drag (here its noodles' origin is no longer owned) stays
// where it is, and the log says why.
TEST_F(ChineseFoodSceneTest, APlateWithoutADraggedPictureIsNotPicked) {
    TestChineseScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    fill(level, 0, {kPancake, kNoodles});
    setFoodLevel(1230, -1);
    const Vec2 home = level->m_pslaver->getCollisionVec()->at(0)->getPosition();
    touchBegan(plate(level, 0));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    EXPECT_EQ(logLinesWith("cannot be picked up: no picture"), 1);
    EXPECT_TRUE(level->m_pslaver->getOperateMaterialImgVec()->at(0)->isVisible());
    EXPECT_EQ(level->m_pslaver->getCollisionVec()->at(0)->getPosition(), home);
    touchEnded(plate(level, 0));
}
