#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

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
#include "restaurants/barbecue/BbcAccessories.h"
#include "restaurants/barbecue/BbcFryingPan.h"
#include "restaurants/barbecue/BbcKeepHot.h"
#include "restaurants/barbecue/BbcScene.h"
#include "restaurants/barbecue/BbcSkillet.h"
#include "restaurants/barbecue/BbcSlaver.h"
#include "restaurants/barbecue/BbcWineMachine.h"
#include "state/GlobalData.h"
#include "support/ListMachineDouble.h"
#include "support/MachineDouble.h"
#include "ui/CommonMethod.h"

using namespace engine;
using testing_support::ListMachineDouble;
using testing_support::MachineDouble;

namespace {

constexpr int kShop = 11;
constexpr const char* kSceneLayout = "Scene/BbcScene/BbcScene.csb";
constexpr int kShelf = 66, kGrillPan = 67, kTray = 68, kSkillet = 69, kPlates = 70, kWine = 71;
constexpr int kLeftPlates = 2086, kDispenser = 2085;

}  // namespace

// The barbecue scene with its members open to the tests and doubles of the machines after the shelf and
// the plates: grill pan, keep-warm tray, skillet and wine dispenser, each under its anchor. A test states
// each double's make before the level is built (none: that machine is absent), or names the pans that keep
// the scene's own machine (s_real). The tray takes drops after the plates, never its own foods.
class TestBbcScene : public OpenStationScene<DoubledStationScene<BbcScene>> {
public:
    static Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestBbcScene>(layoutPath);
    }

    TestBbcScene() {
        replaceByDoubles({{"BbcFryingPan_Node", kGrillPan},
                          {"BbcKeepHot_Node", kTray},
                          {"BbcSkillet_Node", kSkillet},
                          {"BbcWineMachine_Node", kWine}},
                         s_doubles, s_real);
        if (!s_real.count(kTray)) dropOnTrayDouble(kTray);
    }

    ListMachineDouble* tray() const { return static_cast<ListMachineDouble*>(m_doubles.at(kTray)); }

    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_touchoffset;
    using BbcScene::m_paccessories;
    using BbcScene::m_pfryingpan;
    using BbcScene::m_pkeephot;
    using BbcScene::m_pskillet;
    using BbcScene::m_pslaver;
    using BbcScene::m_pwinemachine;
};

// The barbecue scene on the sample tree: chapter 1 of shop 11, its level rows without "unlock" lists, every
// machine and food of the shop owned at level 0; tutorials of chapters 1, 10 and 20 of twenty dialogue
// steps each; no customer comes unless a test seats one. Unless a test says otherwise every double is
// there with one item: the grilled skewer on the grill pan, the fried sausage on the tray, the burnt
// sausage on the skillet, the glass of wine in the dispenser. With every kind at level 0, plates 0 (left)
// and 3 (right) are open.
class BbcSceneTest : public StationSceneTest<TestBbcScene> {
protected:
    BbcSceneTest() : StationSceneTest(kShop, kSceneLayout) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        if (erasesUnlocks()) eraseUnlocks();
        addTutorials({1, 10, 20}, 20);
        TestBbcScene::s_doubles = {
            {kGrillPan, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1252}); }},
            {kTray, [] { return station(ListMachineDouble::create(Items::Images, Boxes::PerItem), {1256}); }},
            {kSkillet, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1257}); }},
            {kWine, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1242}); }},
        };
    }

    void TearDown() override {
        TestBbcScene::s_doubles.clear();
        TestBbcScene::s_real.clear();
        RestaurantSceneFixture::TearDown();
    }

    virtual bool erasesUnlocks() const { return true; }

    TestBbcScene* enter(const std::map<int, int>& levels = {}, bool guided = false) {
        return enterLevel<TestBbcScene>(&TestBbcScene::createSceneWithfile, levels, guided);
    }
};

TEST_F(BbcSceneTest, EachMachineHangsUnderItsAnchorRegisteredUnderItsKind) {
    TestBbcScene* level = enter();
    ASSERT_NE(level, nullptr);
    const std::map<std::string, std::string> anchors = {
        {"66", "BbcAccessories_Node"}, {"67", "BbcFryingPan_Node"}, {"68", "BbcKeepHot_Node"},
        {"69", "BbcSkillet_Node"},     {"70", "BbcSlaver_Node"},    {"71", "BbcWineMachine_Node"}};
    ASSERT_EQ(level->m_mapmachine.size(), anchors.size());
    for (const auto& [key, anchor] : anchors) {
        SCOPED_TRACE(key);
        BaseMachine* machine = level->m_mapmachine.at(key);
        ASSERT_NE(machine->getParent(), nullptr);
        EXPECT_EQ(machine->getParent()->getName(), anchor);
        EXPECT_EQ(machine->getParent()->getParent(), level->m_poperationpanel);
    }
    EXPECT_EQ(level->m_mapmachine.at("66"), level->m_paccessories);
    EXPECT_EQ(level->m_mapmachine.at("70"), level->m_pslaver);
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/11/bbc63.png");
    EXPECT_EQ(AudioManager::shareManager()->getMusicName(), "res/AllRes/Music/backmusic/11");
    EXPECT_EQ(level->m_picklift, Vec2::ZERO);
    // The pans' doubles take no food, and other equipment never does: nothing changes.
    for (int equipment : {2088, 2089, kLeftPlates}) level->MachineAddMaterial(equipment, 1245);
    EXPECT_EQ(onPlate(level, 0), 1243);
    EXPECT_TRUE(m_foodEvents.empty());
}

// With its own pans the scene files the grill pan under "67" and the skillet under "69", both built also
// when not owned; one not owned takes nothing.
TEST_F(BbcSceneTest, ItsPansAreFiledUnderTheirKindsAndOneNotOwnedTakesNothing) {
    TestBbcScene::s_real = {kGrillPan, kSkillet};
    TestBbcScene* level = enter({{2089, -1}});
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->m_pfryingpan, nullptr);
    ASSERT_NE(level->m_pskillet, nullptr);
    EXPECT_EQ(level->m_mapmachine.at("67"), level->m_pfryingpan);
    EXPECT_EQ(level->m_mapmachine.at("69"), level->m_pskillet);
    level->MachineAddMaterial(2089, 1255);
    EXPECT_TRUE(level->m_pskillet->getMeatData().empty());
}

// With its own tray and dispenser: play's start pours every cup, and a grilled skewer dropped on the tray's
// slot lies there, its pan told to let it go.
TEST_F(BbcSceneTest, PlayPoursEveryCupAndTheTrayTakesAFinishedFoodDroppedOnItsSlot) {
    TestBbcScene::s_real = {kTray, kWine};
    TestBbcScene* level = enter({{kDispenser, 1}, {BbcKeepHot::kEquipment, 1}});
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->m_pwinemachine, nullptr);
    ASSERT_NE(level->m_pkeephot, nullptr);
    EXPECT_EQ(level->m_mapmachine.at("68"), level->m_pkeephot);
    EXPECT_EQ(level->m_mapmachine.at("71"), level->m_pwinemachine);
    const auto& cups = *level->m_pwinemachine->getOperateAnivec();
    ASSERT_EQ(cups.size(), 2u);
    for (SkeletonAnimation* cup : cups) EXPECT_FALSE(cup->isVisible());
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    for (SkeletonAnimation* cup : cups) {
        EXPECT_TRUE(cup->isVisible());
        EXPECT_EQ(cup->getCurrent(0)->getAnimationName(), "daocha");
    }

    const Vec2 slot = centre(level->m_pkeephot->getCollisionVec()->at(1));
    drag(itemOf(level, kGrillPan), slot);
    EXPECT_EQ(level->m_pkeephot->getOperateMaterialImgVec()->at(1)->getTag(), 1252);
    EXPECT_EQ(level->machine(kGrillPan)->callCount("removeMaterial 0"), 1);
    EXPECT_EQ(pictures(level), 0u);
    // Its own food is never offered back to it: dropped on the other slot, it flies home.
    drag(slot, centre(level->m_pkeephot->getCollisionVec()->at(0)));
    EXPECT_TRUE(level->m_pkeephot->getMachineisfree(0));
    stepSeconds(1.0f);
    EXPECT_TRUE(level->m_pkeephot->getOperateMaterialImgVec()->at(1)->isVisible());
}

// Each pan takes the foods of its station; a corn cob seared on the grill pan goes on to the skillet.
TEST_F(BbcSceneTest, ItsPansTakeTheFoodsOfTheirStationsAndTheGrillHandsTheCornOnToTheSkillet) {
    TestBbcScene::s_real = {kGrillPan, kSkillet};
    TestBbcScene* level = enter();
    ASSERT_NE(level, nullptr);
    level->MachineAddMaterial(2088, 1251);
    level->MachineAddMaterial(2089, 1255);
    level->MachineAddMaterial(2088, 1258);  // 4 s, then the skillet's
    ASSERT_EQ(level->m_pfryingpan->getMeatData().size(), 2u);
    ASSERT_EQ(level->m_pskillet->getMeatData().size(), 1u);
    stepSeconds(4.2f);
    ASSERT_EQ(level->m_pfryingpan->getMeatData().size(), 1u);
    const VariantList& skillet = level->m_pskillet->getMeatData();
    ASSERT_EQ(skillet.size(), 2u);
    EXPECT_EQ(skillet[1].asMap().at("materialid").asInt(), 1259);
}

// The shelf's food stands at the finger; the others keep the finger's offset from their item.
TEST_F(BbcSceneTest, OnlyTheShelfsFoodIsCentredOnTheFinger) {
    TestBbcScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    drag(shelfItem(level, 1), plate(level, 0));
    ASSERT_EQ(onPlate(level, 0), 4902);
    struct OffsetCase {
        int kind;
        int food;
        Node* item;
        bool keepsOffset;
    };
    const OffsetCase cases[] = {
        {kShelf, 1245, level->m_paccessories->getOperateMaterialImgVec()->at(0), false},
        {kGrillPan, 1252, level->machine(kGrillPan)->item(0), true},
        {kTray, 1256, level->machine(kTray)->item(0), true},
        {kSkillet, 1257, level->machine(kSkillet)->item(0), true},
        {kPlates, 4902, level->m_pslaver->getOperateMaterialImgVec()->at(0), true},
        {kWine, 1242, level->machine(kWine)->item(0), true},
    };
    const Vec2 off(10.0f, 5.0f);
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const Vec2 home = CommonMethod::getWorldPoint(c.item);
        touchBegan(home + off);
        ASSERT_EQ(dragged(level), c.food);
        EXPECT_EQ(level->m_ndragtype, c.kind);
        EXPECT_EQ(level->m_touchoffset, c.keepsOffset ? off : Vec2::ZERO);
        EXPECT_EQ(level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()),
                  c.keepsOffset ? home : home + off);
        touchMoved(home + off + Vec2(30.0f, 40.0f));
        EXPECT_EQ(level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()),
                  (c.keepsOffset ? home : home + off) + Vec2(30.0f, 40.0f));
        touchEnded(kNowhere);
        stepSeconds(1.0f);
    }
}

// Where two machines overlap, the one earlier in the order takes the touch: the grill pan before the plates,
// the shelf before the tray.
TEST_F(BbcSceneTest, AMachineEarlierInTheTouchOrderTakesATouchOverALaterOne) {
    moveInSceneLayout("BbcFryingPan_Node", Vec2(330.0f, 190.0f));
    moveInSceneLayout("BbcKeepHot_Node", Vec2(10.0f, 10.0f));
    TestBbcScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const Vec2 overPlate = itemOf(level, kGrillPan);
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(level->m_pslaver->getCollisionVec()->at(0))
                    .containsPoint(overPlate));
    drag(shelfItem(level, 1), plate(level, 0));
    ASSERT_EQ(onPlate(level, 0), 4902);
    touchBegan(overPlate);
    EXPECT_EQ(dragged(level), 1252);
    touchEnded(kNowhere);
    const Vec2 overShelf = itemOf(level, kTray);
    touchBegan(overShelf);
    EXPECT_NE(dragged(level), 1256);
    EXPECT_EQ(level->m_ndragtype, kShelf);
    touchEnded(kNowhere);
    EXPECT_TRUE(level->tray()->calls().empty());
}

TEST_F(BbcSceneTest, ASecondTouchWhileAFoodIsDraggedIsRefusedAndTheFirstStillDrops) {
    TestBbcScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    touchBegan(shelfItem(level, 1), 0);
    ASSERT_EQ(dragged(level), 1245);
    touchBegan(itemOf(level, kGrillPan), 1);
    touchEnded(itemOf(level, kGrillPan), 1);
    EXPECT_EQ(dragged(level), 1245);
    EXPECT_TRUE(level->machine(kGrillPan)->calls().empty());
    touchMoved(plate(level, 0), 0);
    touchEnded(plate(level, 0), 0);
    EXPECT_EQ(level->m_pdragimg, nullptr);
    EXPECT_EQ(onPlate(level, 0), 4902);
    EXPECT_EQ(pictures(level), 0u);
}

// A dish is never offered to a plate, its own included: it flies home and its plate shows it again.
TEST_F(BbcSceneTest, AFoodGoesOnThePlateUnderItAndADishNeverOntoAPlate) {
    TestBbcScene* level = enterPlaying({{kLeftPlates, 1}});
    ASSERT_NE(level, nullptr);
    drag(shelfItem(level, 1), plate(level, 0));
    EXPECT_EQ(onPlate(level, 0), 4902);
    EXPECT_EQ(pictures(level), 0u);
    for (int target : {1, 0}) {
        SCOPED_TRACE(target);
        drag(plate(level, 0), plate(level, target));
        EXPECT_EQ(onPlate(level, 1), 1243);
        EXPECT_EQ(pictures(level), 1u);  // flying home
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
        EXPECT_EQ(onPlate(level, 0), 4902);
    }
    // A right plate's food is of no use on a left plate, and nothing else is under the point: the shelf's
    // copy is gone at once.
    drag(shelfItem(level, 3), plate(level, 1));
    EXPECT_EQ(onPlate(level, 1), 1243);
    EXPECT_EQ(pictures(level), 0u);
    drag(shelfItem(level, 3), plate(level, 3));
    EXPECT_EQ(onPlate(level, 3), 4911);
}

// The tray stands under the first plate: what the plate does not take, the tray is asked for; the tray's
// own food is never offered back to it. The tray comes first in the touch order, so the dish is picked
// where the plate reaches past it.
TEST_F(BbcSceneTest, WhatThePlateRefusesTheTrayUnderItIsAskedForButNeverForItsOwnFood) {
    moveInSceneLayout("BbcKeepHot_Node", Vec2(330.0f, 190.0f));
    TestBbcScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ListMachineDouble* tray = level->tray();
    const Vec2 both = plate(level, 0);
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(tray->box(0)).containsPoint(both));
    const Vec2 plateOnly = both + Vec2(0.0f, 50.0f);
    ASSERT_FALSE(CommonMethod::getWorldBoundingBox(tray->box(0)).containsPoint(plateOnly));

    tray->answer(true, true);
    drag(shelfItem(level, 3), both);  // corn: of no use on a left plate
    EXPECT_EQ(onPlate(level, 0), 1243);
    EXPECT_EQ(tray->calls(), std::vector<std::string>{"addMaterial 1247 0"});
    EXPECT_EQ(pictures(level), 0u);
    // Taken by the plate, the tray is not asked.
    tray->clearCalls();
    drag(shelfItem(level, 1), both);
    EXPECT_EQ(onPlate(level, 0), 4902);
    EXPECT_TRUE(tray->calls().empty());
    // A dish goes on past the plates to the tray, and its plate starts again.
    drag(plateOnly, both);
    EXPECT_EQ(tray->calls(), std::vector<std::string>{"addMaterial 4902 0"});
    stepSeconds(0.5f);
    EXPECT_EQ(onPlate(level, 0), 1243);
    // The tray's own food goes back to its slot.
    tray->clearCalls();
    drag(both, both);
    EXPECT_EQ(tray->calls(), (std::vector<std::string>{"touchMaterial 0", "fallingToMachine 0"}));
    EXPECT_EQ(onPlate(level, 0), 1243);
}

TEST_F(BbcSceneTest, OutsidePlayThePlatesTheTrayAndTheTrashTakeNothingAndTheFoodGoesBack) {
    for (GameState state : {kGameStateReady, kGameStatePause, kGameStateChristmasMan}) {
        SCOPED_TRACE(state);
        TestBbcScene* level = enterPlaying();
        ASSERT_NE(level, nullptr);
        level->m_npaynum = 10;
        for (const Vec2& at : {plate(level, 0), itemOf(level, kTray), trash(level)}) {
            // The pan's double leaves what it was given back where it was.
            const size_t before = pictures(level);
            touchBegan(shelfItem(level, 1));
            ASSERT_EQ(dragged(level), 1245);
            level->m_ngamestate = state;
            touchEnded(at);
            level->m_ngamestate = kGameStatePlaying;
            EXPECT_EQ(pictures(level), before);  // the shelf's copy is gone at once
            touchBegan(itemOf(level, kGrillPan));
            ASSERT_EQ(dragged(level), 1252);
            level->m_ngamestate = state;
            touchEnded(at);
            level->m_ngamestate = kGameStatePlaying;
        }
        EXPECT_EQ(onPlate(level, 0), 1243);
        EXPECT_TRUE(level->tray()->calls().empty());
        EXPECT_EQ(level->m_npaynum, 10);
        EXPECT_EQ(level->machine(kGrillPan)->callCount("fallingToMachine 0"), 3);
        EXPECT_EQ(level->machine(kGrillPan)->callCount("removeMaterial 0"), 0);
    }
}

// The sample's prices at level 0: onion 1, pepper 7, corn 8.
TEST_F(BbcSceneTest, ThrowingAFoodAwayCostsHalfItsPriceFromTheBillsThenTheTipsShownAtTheLid) {
    struct TrashCase {
        int item, bills, tips;
        const char* shown;
        int billsAfter, tipsAfter;
    };
    const TrashCase cases[] = {
        {2, 10, 0, "-3", 7, 0},
        {1, 10, 0, "0", 10, 0},
        {3, 2, 5, "-4", 0, 3},
        {2, 0, 2, "-3", 0, 0},
    };
    TestBbcScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.bills) + " " + std::to_string(c.tips));
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        AudioEngine::clearCalls();
        touchBegan(shelfItem(level, c.item));
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/11/bbc64.png");
        touchEnded(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/11/bbc63.png");
        EXPECT_EQ(timesPlayed("voice/Trash"), 1);
        EXPECT_EQ(level->m_npaynum, c.billsAfter);
        EXPECT_EQ(level->m_ntipnum, c.tipsAfter);
        LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        EXPECT_EQ(shown->getLocalZOrder(), 2);
        EXPECT_EQ(shown->getPosition(), CommonMethod::getWorldPoint(level->m_ptrashimg));
        EXPECT_EQ(pictures(level), 0u);
        stepSeconds(1.0f);  // the number has risen and gone
    }
}

TEST_F(BbcSceneTest, EachGateRowLetsOnlyItsFoodBePickedAndPostsItsKey) {
    // The foods of the machines not joined yet, on the grill pan's double; the skillet is away.
    TestBbcScene::s_doubles.erase(kSkillet);
    TestBbcScene::s_doubles[kGrillPan] = [] {
        return station(MachineDouble::create(Items::Images, Boxes::PerItem),
                       {1253, 1252, 4919, 1242, 1257, 1256, 4906});
    };
    TestBbcScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    std::map<int, Vec2> places = {{1245, shelfItem(level, 1)},
                                  {1246, shelfItem(level, 2)},
                                  {1250, shelfItem(level, 6)},
                                  {1254, shelfItem(level, 7)}};
    const int panFoods[] = {1253, 1252, 4919, 1242, 1257, 1256, 4906};
    for (size_t i = 0; i < std::size(panFoods); ++i) places[panFoods[i]] = itemOf(level, kGrillPan, i);
    const GateCase cases[] = {
        {"Gt11_1_2", 1250, true, "Gt11_1_3"},    {"Gt11_1_2", 1245, false, nullptr},
        {"Gt11_1_7", 1253, true, nullptr},       {"Gt11_1_7", 1252, false, nullptr},
        {"Gt11_1_9", 1250, true, "Gt11_1_10"},   {"Gt11_1_9", 1246, false, nullptr},
        {"Gt11_1_11", 1252, true, nullptr},      {"Gt11_1_11", 1253, false, nullptr},
        {"Gt11_1_12", 1246, true, nullptr},      {"Gt11_1_12", 1245, false, nullptr},
        {"Gt11_1_14", 4919, true, nullptr},      {"Gt11_1_14", 1242, false, nullptr},
        {"Gt11_1_16", 1242, true, nullptr},      {"Gt11_1_16", 4919, false, nullptr},
        {"Gt11_10_2", 1254, true, "Gt11_10_3"},  {"Gt11_10_2", 1250, false, nullptr},
        {"Gt11_10_7", 1257, true, nullptr},      {"Gt11_10_7", 1256, false, nullptr},
        {"Gt11_10_9", 1254, true, "Gt11_10_10"}, {"Gt11_10_9", 1257, false, nullptr},
        {"Gt11_10_11", 1256, true, nullptr},     {"Gt11_10_11", 1257, false, nullptr},
        {"Gt11_10_14", 4906, true, nullptr},     {"Gt11_10_14", 4919, false, nullptr},
        {"Gt11_20_1", 1254, true, "Gt11_20_2"},  {"Gt11_20_1", 1246, false, nullptr},
        {"Gt11_20_4", 1256, true, nullptr},      {"Gt11_20_4", 1254, false, nullptr},
        {"Gt11_1_5", 1245, true, nullptr},       {"Gt11_1_5", 1253, true, nullptr},  // a key no row lists
    };
    // The skewer and the sausage are tapped into their pans, the others dragged.
    for (const GateCase& c : cases) expectGate(level, c, places.at(c.food), false);
}

// During a tutorial the trash opens and takes only the step's burnt food, which posts the next key; at
// any other step nothing, and once the tutorial is done everything.
TEST_F(BbcSceneTest, DuringATutorialTheTrashTakesOnlyTheStepsBurntFood) {
    TestBbcScene::s_doubles[kGrillPan] = [] {
        return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1253, 1257});
    };
    TestBbcScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    // Through the touches: at "Gt11_1_7" the burnt skewer goes in, costing half its price.
    standAt("Gt11_1_7");
    level->m_npaynum = 10;
    m_guideKeys.clear();
    touchBegan(itemOf(level, kGrillPan, 0));
    ASSERT_EQ(dragged(level), 1253);
    touchEnded(trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt11_1_8"});
    EXPECT_EQ(level->machine(kGrillPan)->callCount("removeMaterial 0"), 1);
    EXPECT_EQ(level->m_npaynum, 10 - 2);
    // At "Gt11_10_7" the burnt sausage.
    standAt("Gt11_10_7");
    m_guideKeys.clear();
    level->machine(kGrillPan)->clearCalls();
    touchBegan(itemOf(level, kGrillPan, 1));
    ASSERT_EQ(dragged(level), 1257);
    touchEnded(trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt11_10_8"});
    EXPECT_EQ(level->machine(kGrillPan)->callCount("removeMaterial 1"), 1);

    // What the lid and the trash answer for each food.
    const TrashGateCase cases[] = {
        {"Gt11_1_7", 1253, true, "Gt11_1_8"}, {"Gt11_1_7", 1245, false, nullptr},
        {"Gt11_1_7", 1257, false, nullptr},   {"Gt11_10_7", 1257, true, "Gt11_10_8"},
        {"Gt11_10_7", 1253, false, nullptr},  {"Gt11_1_5", 1253, false, nullptr},
        {"Gt11_20_4", 1245, false, nullptr},  {nullptr, 1245, true, nullptr},
    };
    for (const TrashGateCase& c : cases) expectTrashGate(level, c);
}
