#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "RestaurantSceneFixture.h"
#include "StationSceneTest.h"
#include "app/AudioManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/india/IndiaAccessories.h"
#include "restaurants/india/IndiaBakingPan.h"
#include "restaurants/india/IndiaFryingPan.h"
#include "restaurants/india/IndiaMilkTea.h"
#include "restaurants/india/IndiaSalver.h"
#include "restaurants/india/IndiaScene.h"
#include "support/GameTables.h"
#include "support/MachineDouble.h"
#include "ui/CommonMethod.h"

using namespace engine;
using testing_support::MachineDouble;

namespace {

constexpr int kShop = 12;
constexpr const char* kSceneLayout = "Scene/India/IndiaScene.csb";
constexpr int kShelf = 72, kBakingPan = 73, kCurryPan = 74, kTaps = 75, kPlates = 76;
constexpr int kEmpty = IndiaSalver::kEmptyPlate, kBread = IndiaSalver::kBreadBase;

}  // namespace

// The Indian scene with its members open to the tests and doubles of the pans and the milk-tea taps, after
// the shelf and the plates, each under its anchor. A test states each double's make before the level is
// built (none: that machine is absent), or names the kinds that keep the scene's own machine (s_real).
class TestIndiaScene : public OpenStationScene<DoubledStationScene<IndiaScene>> {
public:
    static Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestIndiaScene>(layoutPath);
    }

    TestIndiaScene() {
        replaceByDoubles({{"IndiaBakingPan_Node", kBakingPan},
                          {"IndiaFryingPan_Node", kCurryPan},
                          {"IndiaMilkTea_Node", kTaps}},
                         s_doubles, s_real);
    }

    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_touchoffset;
    using IndiaScene::m_paccessories;
    using IndiaScene::m_pslaver;
};

// The Indian scene on the sample tree: chapter 1 of shop 12, its level rows without "unlock" lists, every
// machine and food of the shop owned at level 0 (plates 0 and 1 open); tutorials of chapters 1 and 15 of
// twenty dialogue steps each (no step has a rectangle); no customer comes unless a test seats one. Unless a
// test says otherwise every double is there with one item: the bread on the baking pan, the chicken curry
// on the curry pan, the cup of milk tea on the taps. Sample prices at level 0: rice 1, onion 7, coriander
// and the empty plate 0.
class IndiaSceneTest : public StationSceneTest<TestIndiaScene> {
protected:
    IndiaSceneTest() : StationSceneTest(kShop, kSceneLayout) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        eraseUnlocks();
        // The sample's own first tutorial gives way to the plain one.
        testing_support::GameTables::edit(assets().path(), "guide", [](rapidjson::Document& rows) {
            for (auto row = rows.Begin(); row != rows.End();)
                row = (*row)["sid"].GetInt() == kShop ? rows.Erase(row) : row + 1;
        });
        addTutorials({1, 15}, 20);
        TestIndiaScene::s_doubles = {
            {kBakingPan,
             [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {kBread}); }},
            {kCurryPan, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1271}); }},
            {kTaps, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1261}); }},
        };
    }

    void TearDown() override {
        TestIndiaScene::s_doubles.clear();
        TestIndiaScene::s_real.clear();
        RestaurantSceneFixture::TearDown();
    }
};

TEST_F(IndiaSceneTest, EachMachineHangsUnderItsAnchorAndAFoodForAMissingPanIsDropped) {
    TestIndiaScene::s_doubles.erase(kBakingPan);
    TestIndiaScene::s_doubles.erase(kCurryPan);
    TestIndiaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const std::map<std::string, std::string> anchors = {
        {"72", "IndiaAccessories_Node"}, {"75", "IndiaMilkTea_Node"}, {"76", "IndiaSalver_Node"}};
    ASSERT_EQ(level->m_mapmachine.size(), anchors.size());
    for (const auto& [key, anchor] : anchors) {
        SCOPED_TRACE(key);
        BaseMachine* machine = level->m_mapmachine.at(key);
        ASSERT_NE(machine->getParent(), nullptr);
        EXPECT_EQ(machine->getParent()->getName(), anchor);
    }
    EXPECT_EQ(level->m_mapmachine.at("72"), level->m_paccessories);
    EXPECT_EQ(level->m_mapmachine.at("76"), level->m_pslaver);
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/12/indoequi3.png");
    EXPECT_EQ(AudioManager::shareManager()->getMusicName(), "res/AllRes/Music/backmusic/12");
    EXPECT_EQ(level->m_picklift, Vec2::ZERO);
    for (int equipment : {2097, 2098}) {
        level->MachineAddMaterial(equipment, 1278);
        EXPECT_EQ(
            logLinesWith("food 1278 for equipment " + std::to_string(equipment) + ": its pan was not made"),
            1);
    }
    level->MachineAddMaterial(2096, 1262);
    EXPECT_EQ(onPlate(level, 0), -1);
    // Touches pass over the missing pans to the plates and the shelf.
    drag(shelfItem(level, 8), plate(level, 0));
    EXPECT_EQ(onPlate(level, 0), 4959);
}

// The baking pan comes first in the touch order; every food is centred on the finger but a whole plate.
TEST_F(IndiaSceneTest, TheBakingPanTakesATouchOverAPlateAndOnlyAWholePlateKeepsTheFingersOffset) {
    moveInSceneLayout("IndiaBakingPan_Node", Vec2(330.0f, 190.0f));
    TestIndiaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    fill(level, 0, {1262});
    const Vec2 both = itemOf(level, kBakingPan);
    ASSERT_TRUE(
        CommonMethod::getWorldBoundingBox(level->m_pslaver->getCollisionVec()->at(0)).containsPoint(both));
    touchBegan(both);
    EXPECT_EQ(dragged(level), kBread);
    EXPECT_EQ(level->m_ndragtype, kBakingPan);
    EXPECT_EQ(level->m_touchoffset, Vec2::ZERO);
    touchEnded(kNowhere);

    const Vec2 off(10.0f, 5.0f);
    Node* dish = level->m_pslaver->getOperateMaterialImgVec()->at(0);
    const Vec2 home = CommonMethod::getWorldPoint(dish);
    // Over the plate near its top right corner, clear of the pan.
    const Rect box = CommonMethod::getWorldBoundingBox(level->m_pslaver->getCollisionVec()->at(0));
    const Vec2 at(box.getMaxX() - 5.0f, box.getMaxY() - 5.0f);
    touchBegan(at);
    ASSERT_EQ(dragged(level), 4959);
    EXPECT_EQ(level->m_ndragtype, kPlates);
    EXPECT_EQ(level->m_touchoffset, at - home);
    EXPECT_EQ(level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()), home);
    touchEnded(kNowhere);
    stepSeconds(1.0f);

    touchBegan(itemOf(level, kTaps) + off);
    ASSERT_EQ(dragged(level), 1261);
    EXPECT_EQ(level->m_touchoffset, Vec2::ZERO);
    touchEnded(kNowhere);
}

TEST_F(IndiaSceneTest, AWholePlateIsDraggedAsItsDishOrItsGenericPlateAndAnEmptyOneStays) {
    TestIndiaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    touchBegan(plate(level, 0));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(plate(level, 0));
    struct PlateCase {
        std::vector<int> foods;
        int tag;
    };
    const PlateCase cases[] = {
        {{1262, 1263, 1271}, 4965},
        {{kBread, 1265}, IndiaSalver::kGenericBreadPlate},
        {{1263, 1265}, IndiaSalver::kGenericPlate},
    };
    for (const PlateCase& c : cases) {
        SCOPED_TRACE(c.tag);
        fill(level, 1, c.foods);
        touchBegan(plate(level, 1));
        EXPECT_EQ(dragged(level), c.tag);
        EXPECT_EQ(level->m_ndragindex, 1);
        // Dropped on the other plate it is refused there and, away from the trash, flies home.
        touchEnded(plate(level, 0));
        EXPECT_EQ(onPlate(level, 0), -1);
        EXPECT_EQ(pictures(level), 1u);
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
        EXPECT_EQ(onPlate(level, 1), c.tag);
        level->m_pslaver->removeMaterial(1);
    }
}

TEST_F(IndiaSceneTest, ThrowingAwayAPlateOfNoDishCostsHalfItsListsPriceAndAFoodHalfItsOwn) {
    struct TrashCase {
        std::vector<int> plate;  // empty: the shelf's rice
        int bills, tips;
        const char* shown;
        int billsAfter, tipsAfter;
    };
    const TrashCase cases[] = {
        {{1263}, 10, 0, "-3", 7, 0}, {{1266}, 10, 0, "-2", 8, 0}, {{}, 10, 0, "0", 10, 0},
        {{1263}, 2, 5, "-3", 0, 4},  {{1263}, 1, 1, "-3", 0, 0},
    };
    TestIndiaScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " " + std::to_string(c.bills) + " " + std::to_string(c.tips));
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        if (!c.plate.empty()) fill(level, 0, c.plate);
        touchBegan(c.plate.empty() ? shelfItem(level, 8) : plate(level, 0));
        ASSERT_NE(level->m_pdragimg, nullptr);
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/12/indoequi4.png");
        touchEnded(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/12/indoequi3.png");
        EXPECT_EQ(level->m_npaynum, c.billsAfter);
        EXPECT_EQ(level->m_ntipnum, c.tipsAfter);
        LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        EXPECT_EQ(onPlate(level, 0), -1);
        EXPECT_EQ(pictures(level), 0u);
        stepSeconds(1.0f);
    }
}

TEST_F(IndiaSceneTest, EachGateRowLetsOnlyItsFoodBePickedAndPostsItsKey) {
    TestIndiaScene::s_doubles[kCurryPan] = [] {
        return station(MachineDouble::create(Items::Images, Boxes::PerItem),
                       {1272, 1271, 1261, 1280, kBread});
    };
    TestIndiaScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    fill(level, 0, {1262, 1263, 1271});
    fill(level, 1, {kBread, 1263, 1264});
    std::map<int, Vec2> places = {{1263, shelfItem(level, 1)}, {1264, shelfItem(level, 2)},
                                  {1269, shelfItem(level, 5)}, {1277, shelfItem(level, 7)},
                                  {1262, shelfItem(level, 8)}, {4965, plate(level, 0)},
                                  {5007, plate(level, 1)}};
    const int panFoods[] = {1272, 1271, 1261, 1280, kBread};
    for (size_t i = 0; i < std::size(panFoods); ++i) places[panFoods[i]] = itemOf(level, kCurryPan, i);
    const GateCase cases[] = {
        {"Gt12_1_2", 1269, true, "Gt12_1_3"},    {"Gt12_1_2", 1263, false, nullptr},
        {"Gt12_1_7", 1272, true, nullptr},       {"Gt12_1_7", 1271, false, nullptr},
        {"Gt12_1_9", 1269, true, "Gt12_1_10"},   {"Gt12_1_9", 1277, false, nullptr},
        {"Gt12_1_11", 1271, true, nullptr},      {"Gt12_1_11", 1272, false, nullptr},
        {"Gt12_1_12", 1262, true, nullptr},      {"Gt12_1_12", 1263, false, nullptr},
        {"Gt12_1_13", 1263, true, nullptr},      {"Gt12_1_13", 1262, false, nullptr},
        {"Gt12_1_15", 4965, true, nullptr},      {"Gt12_1_15", 5007, false, nullptr},
        {"Gt12_1_17", 1261, true, nullptr},      {"Gt12_1_17", 4965, false, nullptr},
        {"Gt12_15_2", 1277, true, "Gt12_15_3"},  {"Gt12_15_2", 1269, false, nullptr},
        {"Gt12_15_7", 1280, true, nullptr},      {"Gt12_15_7", 1272, false, nullptr},
        {"Gt12_15_9", 1277, true, "Gt12_15_10"}, {"Gt12_15_9", 1262, false, nullptr},
        {"Gt12_15_11", kBread, true, nullptr},   {"Gt12_15_11", 1263, false, nullptr},
        {"Gt12_15_12", 1263, true, nullptr},     {"Gt12_15_12", 1264, false, nullptr},
        {"Gt12_15_13", 1264, true, nullptr},     {"Gt12_15_13", 1263, false, nullptr},
        {"Gt12_15_15", 5007, true, nullptr},     {"Gt12_15_15", 4965, false, nullptr},
        {"Gt12_15_15", 1262, false, nullptr},    {"Gt12_15_15", 1261, false, nullptr},
        {"Gt12_1_5", 1263, true, nullptr},       {"Gt12_1_5", 4965, true, nullptr},  // a key no row lists
    };
    // The chicken and the dough are tapped into their pans, the others dragged.
    for (const GateCase& c : cases) expectGate(level, c, places.at(c.food), true);
}

// During a tutorial the trash takes only the step's burnt food, which posts the next key; a dragged food
// stands still while the finger is outside the step's rectangle (these steps have none) and follows once
// the tutorial is done.
TEST_F(IndiaSceneTest, DuringATutorialTheTrashTakesOnlyTheStepsBurntFoodAndADragStandsStill) {
    TestIndiaScene::s_doubles[kCurryPan] = [] {
        return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1272, 1280});
    };
    TestIndiaScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    struct TrashGateCase {
        const char* key;
        size_t item;
        bool taken;
        const char* posted;
    };
    const TrashGateCase cases[] = {
        {"Gt12_1_7", 0, true, "Gt12_1_8"},
        {"Gt12_15_7", 1, true, "Gt12_15_8"},
    };
    for (const TrashGateCase& c : cases) {
        SCOPED_TRACE(c.key);
        standAt(c.key);
        level->m_npaynum = 10;
        m_guideKeys.clear();
        level->machine(kCurryPan)->clearCalls();
        touchBegan(itemOf(level, kCurryPan, c.item));
        ASSERT_NE(level->m_pdragimg, nullptr);
        const Vec2 start = level->m_pdragimg->getPosition();
        touchMoved(trash(level));
        EXPECT_EQ(level->m_pdragimg->getPosition(), start);
        touchEnded(trash(level));
        EXPECT_EQ(m_guideKeys, std::vector<std::string>{c.posted});
        EXPECT_EQ(level->machine(kCurryPan)->callCount("removeMaterial " + std::to_string(c.item)), 1);
    }
    struct AnswerCase {
        const char* key;  // null: the tutorial done
        int food;
        bool opens;
    };
    const AnswerCase answers[] = {{"Gt12_1_7", 1272, true},  {"Gt12_1_7", 1280, false},
                                  {"Gt12_15_7", 1280, true}, {"Gt12_15_7", 1272, false},
                                  {"Gt12_1_5", 1272, false}, {nullptr, 1263, true}};
    for (const AnswerCase& c : answers) {
        SCOPED_TRACE(std::string(c.key ? c.key : "done") + " food " + std::to_string(c.food));
        if (c.key)
            standAt(c.key);
        else
            finishTutorial();
        EXPECT_EQ(level->touchmoveTrash(c.food), c.opens);
    }
    // Without a tutorial the drag follows the finger.
    touchBegan(shelfItem(level, 1));
    ASSERT_NE(level->m_pdragimg, nullptr);
    const Vec2 start = level->m_pdragimg->getPosition();
    touchMoved(shelfItem(level, 1) + Vec2(30.0f, 40.0f));
    EXPECT_EQ(level->m_pdragimg->getPosition(), start + Vec2(30.0f, 40.0f));
    touchEnded(kNowhere);
}

// The scene's own pans hang under their anchors and take the foods routed to them; without the curry pan's
// equipment there is none, its foods are dropped and the baking pan still bakes.
TEST_F(IndiaSceneTest, ItsOwnPansTakeTheirRoutedFoodsAndTheLevelPlaysWithoutACurryPanNotOwned) {
    TestIndiaScene::s_real = {kBakingPan, kCurryPan};
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned" : "curry pan not owned");
        std::map<int, int> levels;
        if (!owned) levels[2097] = -1;
        TestIndiaScene* level = enterPlaying(levels);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->m_mapmachine.count("74"), owned ? 1u : 0u);
        auto* baking = dynamic_cast<IndiaBakingPan*>(level->m_mapmachine.at("73"));
        ASSERT_NE(baking, nullptr);
        EXPECT_EQ(baking->getParent()->getName(), "IndiaBakingPan_Node");
        level->MachineAddMaterial(2098, 1278);
        EXPECT_EQ(baking->getMeatData().size(), 1u);
        level->MachineAddMaterial(2097, 1270);
        if (owned) {
            auto* curry = dynamic_cast<IndiaFryingPan*>(level->m_mapmachine.at("74"));
            ASSERT_NE(curry, nullptr);
            EXPECT_EQ(curry->getParent()->getName(), "IndiaFryingPan_Node");
            EXPECT_EQ(curry->getMeatData().size(), 1u);
        } else {
            EXPECT_EQ(logLinesWith("food 1270 for equipment 2097: its pan was not made"), 1);
        }
    }
}

// The scene's own taps: hidden until play's start pours every open tap; without their equipment there are
// none and the level plays on.
TEST_F(IndiaSceneTest, PlaysStartPoursEveryOpenTapAndTheLevelPlaysWithoutTapsNotOwned) {
    TestIndiaScene::s_real = {kTaps};
    TestIndiaScene* level = enterLevel<TestIndiaScene>(&TestIndiaScene::createSceneWithfile,
                                                       {{IndiaMilkTea::kEquipment, 1}}, false);
    ASSERT_NE(level, nullptr);
    auto* taps = dynamic_cast<IndiaMilkTea*>(level->m_mapmachine.at("75"));
    ASSERT_NE(taps, nullptr);
    EXPECT_EQ(taps->getParent()->getName(), "IndiaMilkTea_Node");
    const auto& cups = *taps->getOperateAnivec();
    ASSERT_EQ(cups.size(), 2u);
    for (SkeletonAnimation* cup : cups) EXPECT_FALSE(cup->isVisible());
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    for (SkeletonAnimation* cup : cups) {
        EXPECT_TRUE(cup->isVisible());
        EXPECT_EQ(cup->getCurrent(0)->getAnimationName(), "play");
    }

    TestIndiaScene* without = enterPlaying({{IndiaMilkTea::kEquipment, -1}});
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->m_mapmachine.count("75"), 0u);
}
