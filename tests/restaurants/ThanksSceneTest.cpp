#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "StationSceneTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "events/thanksgiving/ThanksScene.h"
#include "events/thanksgiving/ThsAccessories.h"
#include "events/thanksgiving/ThsSlaver.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "state/GlobalData.h"
#include "support/ListMachineDouble.h"
#include "support/MachineDouble.h"
#include "support/ViewLayouts.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

using namespace engine;
using testing_support::ListMachineDouble;
using testing_support::MachineDouble;

namespace {

constexpr int kShop = 13;
constexpr int kShelf = 55, kFrypan = 56, kJuice = 57, kTray = 58, kOven = 59, kPlates = 60;
constexpr const char* kSettlement = "ThanksSettlementView/ThanksSettlementView.csb";

}  // namespace

// The Thanksgiving scene with its members open to the tests and doubles in place of its frying pan, juice
// dispenser, keep-warm tray and oven, each under its anchor. A test states each double's make before the
// level is built (none: that machine is absent). The tray takes drops after the plates, never its own foods.
class TestThanksScene : public OpenStationScene<DoubledStationScene<ThanksScene>> {
public:
    static Scene* make(const std::string& /*layoutPath*/) { return createEventScene<TestThanksScene>(); }

    TestThanksScene() {
        // The doubles stand in for the scene's own pan, juice, tray and oven.
        replaceByDoubles({{"ThsFrypan_Node", kFrypan},
                          {"ThsJuice_Node", kJuice},
                          {"ThsKeepHot_Node", kTray},
                          {"ThsOven_Node", kOven}},
                         s_doubles, {});
        dropOnTrayDouble(kTray);
    }

    ListMachineDouble* tray() const { return static_cast<ListMachineDouble*>(m_doubles.at(kTray)); }

    using BaseGameScene::m_flefttime;
    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_nleftcustomer;
    using BaseGameScene::m_nstar;
    using BaseGameScene::m_ntotalcustomer;
    using BaseGameScene::m_psettlementview;
    using BaseGameScene::m_strstarempty;
    using BaseGameScene::m_strstarfull;
    using BaseGameScene::m_touchoffset;
    using BaseGameScene::m_vmoneydata;
    using ThanksScene::m_paccessories;
    using ThanksScene::m_pslaver;
};

// The Thanksgiving level on the sample tree (three chapters alike, a gold target of 20, 24 or 28 with its
// stars at three fifths, four fifths and all of it); the tutorial of chapter 1 of twenty-one dialogue steps;
// no customer comes unless a test seats one. The shelf offers corn (price 8), cranberry sauce (1), mashed
// potato (7) and turkey (5); two plates are open. Unless a test says otherwise every double is there with
// one item: fried corn on the pan and on the tray, a cup of juice in the dispenser, the roast turkey in the
// oven.
class ThanksSceneTest : public StationSceneTest<TestThanksScene> {
protected:
    ThanksSceneTest() : StationSceneTest(kShop, ThanksScene::kLayoutPath) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        addTutorials({1}, 21);
        TestThanksScene::s_doubles = {
            {kFrypan, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1209}); }},
            {kJuice, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1206}); }},
            {kTray, [] { return station(ListMachineDouble::create(Items::Images, Boxes::PerItem), {1209}); }},
            {kOven, [] { return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1215}); }},
        };
    }

    void TearDown() override {
        TestThanksScene::s_doubles.clear();
        RestaurantSceneFixture::TearDown();
    }

    TestThanksScene* enterPlaying(int chapter, bool guided = false) {
        TestThanksScene* level = RestaurantSceneFixture::enterPlaying<TestThanksScene>(&TestThanksScene::make,
                                                                                       {}, guided, chapter);
        m_foodEvents.clear();
        m_guideKeys.clear();
        return level;
    }
    int coupons() const { return std::stoi(saveValue("select CornCouponcount from userdata")); }

    // The ribbon over the view under root, or null.
    static Node* ribbonOf(Node* root) {
        return root && root->getParent() ? root->getParent()->getChildByName("effectNode") : nullptr;
    }
};

TEST_F(ThanksSceneTest, ChapterThreeWithTheChapterOneTutorialOpenRunsItAndReportsChapterOne) {
    TestThanksScene* level = enterPlaying(3, true);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_nchapterid, 1);
    EXPECT_TRUE(GlobalData::shareGlobalData()->GetGuideStatus(kShop, 1));
    EXPECT_EQ(level->m_strstarempty, "AllRes/Picture/ThankGiving/Thg33.png");
    EXPECT_EQ(level->m_strstarfull, "AllRes/Picture/ThankGiving/Thg34.png");
    EXPECT_EQ(hostInts("EnterThanksGivingEvent"), (std::vector<std::vector<int>>{{1}}));
}

TEST_F(ThanksSceneTest, WithoutThatTutorialTheDrawnChapterStays) {
    TestThanksScene* level = enterPlaying(3, false);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_nchapterid, 3);
}

// At the end of play every star is a corn coupon, the gold is added whatever the stars, and the settlement
// opens once with the values of the level; without stars the level counts as failed.
TEST_F(ThanksSceneTest, TheSettlementGrantsACouponPerStarAndTheGoldOnce) {
    struct EndCase {
        int bills, tips, stars;
    };
    const EndCase cases[] = {{2, 1, 0}, {10, 7, 2}, {15, 10, 3}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.stars);
        TestThanksScene* level = enterPlaying(1);
        ASSERT_NE(level, nullptr);
        drain();
        const int couponsBefore = coupons();
        const int goldBefore = playerGold();
        m_host->clearCalls();
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        level->m_nleftcustomer = 0;
        tick(3);
        EXPECT_EQ(level->m_ngamestate, kGameStateFinish);
        EXPECT_EQ(level->m_nstar, c.stars);
        ASSERT_NE(level->m_psettlementview, nullptr);
        const ViewArgs* values = viewValues(level->m_psettlementview);
        ASSERT_NE(values, nullptr);
        ASSERT_EQ(values->size(), 7u);
        EXPECT_EQ(values->at(1).asInt(), 1);
        EXPECT_EQ(values->at(2).asInt(), c.stars);
        EXPECT_EQ(values->at(3).asInt(), level->m_ntotalcustomer);
        EXPECT_EQ(values->at(4).asInt(), c.tips);
        EXPECT_EQ(values->at(5).asInt(), c.bills);
        EXPECT_EQ(values->at(6).asInt(), c.stars);
        EXPECT_EQ(ribbonOf(level->m_psettlementview) != nullptr, c.stars > 0);
        EXPECT_EQ(GlobalData::shareGlobalData()->lastLevelFailed, c.stars == 0);
        EXPECT_EQ(hostInts("ReceiveCornCouponEvent").size(), c.stars > 0 ? 1u : 0u);
        EXPECT_EQ(hostInts("ThankingGivingGameFailEvent").size(), c.stars > 0 ? 0u : 1u);
        tick(5);  // once: the settlement's state books nothing more
        drain();
        EXPECT_EQ(coupons(), couponsBefore + c.stars);
        EXPECT_EQ(playerGold(), goldBefore + c.bills + c.tips);
        EXPECT_EQ(hostInts("bonus").size(), 1u);
    }
}

// When the time is up with a customer present, play goes on until the room is empty and its coin pile is
// in; nobody new comes.
TEST_F(ThanksSceneTest, TimeUpWithACustomerPresentWaitsForTheRoomToEmpty) {
    TestThanksScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    Customer* customer = seatWaiting(level, {5301}, 0);
    ASSERT_NE(customer, nullptr);
    level->m_bcreatecustomer = true;
    level->m_flefttime = 0.05f;
    tick(3);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    EXPECT_EQ(level->m_vcustomer.size(), 1u);
    // It pays and leaves: its pile is collected before the level ends.
    level->customerPayCallBack(customer, 5, 0, 10, 10);
    ASSERT_EQ(level->m_vmoneydata.size(), 1u);
    level->customerLeaveCallBack(customer);
    customer->removeFromParent();
    tick(1);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    EXPECT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStateFinish; }));
    EXPECT_TRUE(level->m_vmoneydata.empty());
    EXPECT_TRUE(level->m_vcustomer.empty());
    EXPECT_EQ(level->m_npaynum, 5);
}

TEST_F(ThanksSceneTest, EachMachineHangsUnderItsAnchorRegisteredUnderItsKind) {
    TestThanksScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    const std::map<std::string, std::string> anchors = {
        {"55", "ThsAccessories_Node"}, {"56", "ThsFrypan_Node"}, {"57", "ThsJuice_Node"},
        {"58", "ThsKeepHot_Node"},     {"59", "ThsOven_Node"},   {"60", "ThsSlaver_Node"}};
    ASSERT_EQ(level->m_mapmachine.size(), anchors.size());
    for (const auto& [key, anchor] : anchors) {
        SCOPED_TRACE(key);
        BaseMachine* machine = level->m_mapmachine.at(key);
        ASSERT_NE(machine->getParent(), nullptr);
        EXPECT_EQ(machine->getParent()->getName(), anchor);
        EXPECT_EQ(machine->getParent()->getParent(), level->m_poperationpanel);
    }
    EXPECT_EQ(level->m_mapmachine.at("55"), level->m_paccessories);
    EXPECT_EQ(level->m_mapmachine.at("60"), level->m_pslaver);
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/13/ths5.png");
    // Equipment other than the pan's and the oven's routes nowhere: nothing changes.
    for (int equipment : {2070, 2071, 2073, 2088}) level->MachineAddMaterial(equipment, 1211);
    EXPECT_EQ(onPlate(level, 0), ThsSlaver::kEmptyPlate);
    for (int kind : {kFrypan, kJuice, kTray, kOven}) EXPECT_TRUE(level->machine(kind)->calls().empty());
}

// Only the juice cups keep the finger's offset from their item; every other food is picked up centred on the
// finger, and stays so while it moves.
TEST_F(ThanksSceneTest, OnlyTheJuiceKeepsTheFingersOffset) {
    TestThanksScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    drag(shelfItem(level, 2), plate(level, 0));
    ASSERT_EQ(onPlate(level, 0), 5301);
    struct OffsetCase {
        int kind;
        int food;
        Node* item;
        bool keepsOffset;
    };
    const OffsetCase cases[] = {
        {kShelf, 1211, level->m_paccessories->getOperateMaterialImgVec()->at(1), false},
        {kFrypan, 1209, level->machine(kFrypan)->item(0), false},
        {kJuice, 1206, level->machine(kJuice)->item(0), true},
        {kTray, 1209, level->machine(kTray)->item(0), false},
        {kOven, 1215, level->machine(kOven)->item(0), false},
        {kPlates, 5301, level->m_pslaver->getOperateMaterialImgVec()->at(0), false},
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

// The sample's prices at level 0: sauce 1, potato 7, the fried corn its corn's 8. The corn and the turkey
// are tapped into their machines, so the fried corn comes from the pan.
TEST_F(ThanksSceneTest, ThrowingAFoodAwayCostsHalfItsPriceFromTheBillsThenTheTipsShownAtTheLid) {
    TestThanksScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    struct TrashCase {
        Vec2 at;
        int food, bills, tips;
        const char* shown;
        int billsAfter, tipsAfter;
    };
    const TrashCase cases[] = {
        {shelfItem(level, 3), 1212, 10, 0, "-3", 7, 0},
        {shelfItem(level, 2), 1211, 10, 0, "0", 10, 0},
        {itemOf(level, kFrypan), 1209, 2, 5, "-4", 0, 3},
        {shelfItem(level, 3), 1212, 0, 2, "-3", 0, 0},
    };
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " " + std::to_string(c.bills) + " " + std::to_string(c.tips));
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        AudioEngine::clearCalls();
        touchBegan(c.at);
        ASSERT_EQ(dragged(level), c.food);
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/13/ths6.png");
        touchEnded(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/13/ths5.png");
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
    EXPECT_EQ(level->machine(kFrypan)->callCount("removeMaterial 0"), 1);
}

// A dish is never offered to a plate, its own included: it flies home and its plate shows it again.
TEST_F(ThanksSceneTest, AFoodGoesOnThePlateUnderItAndADishNeverOntoAPlate) {
    TestThanksScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    drag(shelfItem(level, 2), plate(level, 0));
    EXPECT_EQ(onPlate(level, 0), 5301);
    EXPECT_EQ(pictures(level), 0u);
    for (int target : {1, 0}) {
        SCOPED_TRACE(target);
        drag(plate(level, 0), plate(level, target));
        EXPECT_EQ(onPlate(level, 1), ThsSlaver::kEmptyPlate);
        EXPECT_EQ(pictures(level), 1u);  // flying home
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
        EXPECT_EQ(onPlate(level, 0), 5301);
    }
    // The potato goes on the other plate; a second one is refused there, and nothing else is under the
    // point: the shelf's copy is gone at once.
    drag(shelfItem(level, 3), plate(level, 1));
    EXPECT_EQ(onPlate(level, 1), 5302);
    drag(shelfItem(level, 3), plate(level, 1));
    EXPECT_EQ(pictures(level), 0u);
    EXPECT_EQ(onPlate(level, 1), 5302);
}

// The tray stands under the first plate: what the plate does not take, of no use or refused, the tray is
// asked for; the tray's own food is never offered back to it. The tray comes first in the touch order, so
// the dish is picked where the plate reaches past it.
TEST_F(ThanksSceneTest, WhatThePlateRefusesTheTrayUnderItIsAskedForButNeverForItsOwnFood) {
    moveInSceneLayout("ThsKeepHot_Node", Vec2(330.0f, 190.0f));
    TestThanksScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    ListMachineDouble* tray = level->tray();
    const Vec2 both = plate(level, 0);
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(tray->box(0)).containsPoint(both));
    const Vec2 plateOnly = both + Vec2(0.0f, 50.0f);
    ASSERT_FALSE(CommonMethod::getWorldBoundingBox(tray->box(0)).containsPoint(plateOnly));

    tray->answer(true, true);
    drag(itemOf(level, kFrypan), both);  // fried corn: of no use on a plate
    EXPECT_EQ(onPlate(level, 0), ThsSlaver::kEmptyPlate);
    EXPECT_EQ(tray->calls(), std::vector<std::string>{"addMaterial 1209 0"});
    EXPECT_EQ(level->machine(kFrypan)->callCount("removeMaterial 0"), 1);
    // Taken by the plate, the tray is not asked.
    tray->clearCalls();
    drag(shelfItem(level, 2), both);
    EXPECT_EQ(onPlate(level, 0), 5301);
    EXPECT_TRUE(tray->calls().empty());
    // A second sauce the plate refuses goes on to the tray.
    drag(shelfItem(level, 2), both);
    EXPECT_EQ(onPlate(level, 0), 5301);
    EXPECT_EQ(tray->calls(), std::vector<std::string>{"addMaterial 1211 0"});
    // A dish goes on past the plates to the tray, and its plate starts again.
    tray->clearCalls();
    drag(plateOnly, both);
    EXPECT_EQ(tray->calls(), std::vector<std::string>{"addMaterial 5301 0"});
    stepSeconds(0.5f);
    EXPECT_EQ(onPlate(level, 0), ThsSlaver::kEmptyPlate);
    // The tray's own food goes back to its slot.
    tray->clearCalls();
    drag(both, both);
    EXPECT_EQ(tray->calls(), (std::vector<std::string>{"touchMaterial 0", "fallingToMachine 0"}));
    EXPECT_EQ(onPlate(level, 0), ThsSlaver::kEmptyPlate);
}

TEST_F(ThanksSceneTest, EachGateRowLetsOnlyItsFoodBePickedAndPostsItsKey) {
    // The cooked foods on the pan's double; the oven is away.
    TestThanksScene::s_doubles.erase(kOven);
    TestThanksScene::s_doubles[kFrypan] = [] {
        return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1210, 1209, 1215});
    };
    TestThanksScene* level = enterPlaying(1, true);
    ASSERT_NE(level, nullptr);
    std::map<int, Vec2> places = {{1207, shelfItem(level, 1)},
                                  {1211, shelfItem(level, 2)},
                                  {1212, shelfItem(level, 3)},
                                  {1213, shelfItem(level, 4)}};
    const int panFoods[] = {1210, 1209, 1215};
    for (size_t i = 0; i < std::size(panFoods); ++i) places[panFoods[i]] = itemOf(level, kFrypan, i);
    const GateCase cases[] = {
        {"Gt13_1_2", 1207, true, "Gt13_1_3"},   {"Gt13_1_2", 1213, false, nullptr},
        {"Gt13_1_7", 1210, true, nullptr},      {"Gt13_1_7", 1209, false, nullptr},
        {"Gt13_1_9", 1207, true, "Gt13_1_10"},  {"Gt13_1_9", 1211, false, nullptr},
        {"Gt13_1_12", 1209, true, nullptr},     {"Gt13_1_12", 1210, false, nullptr},
        {"Gt13_1_14", 1209, true, nullptr},     {"Gt13_1_14", 1215, false, nullptr},
        {"Gt13_1_16", 1213, true, "Gt13_1_17"}, {"Gt13_1_16", 1207, false, nullptr},
        {"Gt13_1_18", 1215, true, nullptr},     {"Gt13_1_18", 1212, false, nullptr},
        {"Gt13_1_19", 1212, true, nullptr},     {"Gt13_1_19", 1211, false, nullptr},
        {"Gt13_1_20", 1211, true, nullptr},     {"Gt13_1_20", 1212, false, nullptr},
        {"Gt13_1_5", 1213, true, nullptr},      {"Gt13_1_5", 1210, true, nullptr},  // a key no row lists
    };
    // The corn and the turkey are tapped into their machines, the others dragged.
    for (const GateCase& c : cases) expectGate(level, c, places.at(c.food), false);
}

// During the tutorial the trash opens and takes only the burnt corn, which posts the next key; at any other
// step nothing, and once the tutorial is done everything.
TEST_F(ThanksSceneTest, DuringTheTutorialTheTrashTakesOnlyTheBurntCorn) {
    TestThanksScene::s_doubles[kFrypan] = [] {
        return station(MachineDouble::create(Items::Images, Boxes::PerItem), {1210, 1209});
    };
    TestThanksScene* level = enterPlaying(3, true);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->m_nchapterid, 1);
    MachineDouble* pan = level->machine(kFrypan);
    // Through the touches: at "Gt13_1_7" the burnt corn goes in, costing half its price.
    standAt("Gt13_1_7");
    level->m_npaynum = 10;
    m_guideKeys.clear();
    touchBegan(itemOf(level, kFrypan, 0));
    ASSERT_EQ(dragged(level), 1210);
    touchEnded(trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt13_1_8"});
    EXPECT_EQ(pan->callCount("removeMaterial 0"), 1);
    EXPECT_LT(level->m_npaynum, 10);
    // The fried corn, picked at a step that lets it, flies back from the trash at "Gt13_1_7".
    standAt("Gt13_1_12");
    const int bills = level->m_npaynum;
    touchBegan(itemOf(level, kFrypan, 1));
    ASSERT_EQ(dragged(level), 1209);
    standAt("Gt13_1_7");
    m_guideKeys.clear();
    touchEnded(trash(level));
    EXPECT_TRUE(m_guideKeys.empty());
    EXPECT_EQ(pan->callCount("removeMaterial 1"), 0);
    EXPECT_EQ(pan->callCount("fallingToMachine 1"), 1);
    EXPECT_EQ(level->m_npaynum, bills);

    // What the lid and the trash answer for each food.
    const TrashGateCase cases[] = {
        {"Gt13_1_7", 1210, true, "Gt13_1_8"}, {"Gt13_1_7", 1209, false, nullptr},
        {"Gt13_1_7", 1207, false, nullptr},   {"Gt13_1_5", 1210, false, nullptr},
        {"Gt13_1_12", 1209, false, nullptr},  {nullptr, 1209, true, nullptr},
    };
    for (const TrashGateCase& c : cases) expectTrashGate(level, c);
}

// A settlement view that cannot be built is logged; the coupons, the gold and the reports are granted all
// the same, once, and the level leaves for the main map.
TEST_F(ThanksSceneTest, WithoutItsSettlementViewTheLevelGrantsOnceAndLeavesForTheMainMap) {
    TestThanksScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    drain();
    const int couponsBefore = coupons();
    const int goldBefore = playerGold();
    m_host->clearCalls();
    LayoutLoader::getInstance()->unregisterLayout(kSettlement);
    // The sample tree has the layout: a broken one here, found first, cannot be built either.
    writeAsset(std::string(kSettlement) + ".json", "{");
    level->m_npaynum = 10;
    level->m_ntipnum = 7;
    level->m_nleftcustomer = 0;
    Log::startCapture();
    tick(3);
    int logged = 0;
    for (const std::string& line : Log::stopCapture())
        logged +=
            line.find(std::string("its view ") + kSettlement + " could not be built") != std::string::npos;
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(GlobalData::shareGlobalData()->nextSceneId, 0);
    EXPECT_FALSE(GlobalData::shareGlobalData()->lastLevelFailed);
    tick(5);
    drain();
    EXPECT_EQ(coupons(), couponsBefore + 2);
    EXPECT_EQ(playerGold(), goldBefore + 17);
    EXPECT_EQ(hostInts("bonus"), (std::vector<std::vector<int>>{{17, 1}}));
    EXPECT_EQ(hostInts("ReceiveCornCouponEvent"), (std::vector<std::vector<int>>{{2}}));
    EXPECT_TRUE(hostInts("ThankingGivingGameFailEvent").empty());
    EXPECT_NE(Director::getInstance()->getRunningScene()->getChildByName("rootlayer"), level);
    testing_support::registerViewLayouts();
}
