#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameSceneManager.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "events/christmas/ChmAccessories.h"
#include "events/christmas/ChmCandyMachine.h"
#include "events/christmas/ChmOven.h"
#include "events/christmas/ChmRedWineMachine.h"
#include "events/christmas/ChmSlaver.h"
#include "events/christmas/ChristmasScene.h"
#include "level/BaseMachine.h"
#include "level/GameState.h"
#include "restaurants/RestaurantSceneFixture.h"
#include "restaurants/StationSceneTest.h"
#include "state/GlobalData.h"
#include "support/ViewLayouts.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

constexpr int kShop = 14;
constexpr int kRedWine = 77, kCandy = 78, kPlates = 79, kShelf = 80, kOven = 81;
constexpr const char* kSettlement = "ChmSettlementView/ChmSettlementView.csb";

}  // namespace

// The Christmas scene with its members open to the tests; its machines are its own, on the sample tree.
class TestChristmasScene : public OpenStationScene<ChristmasScene> {
public:
    static Scene* make(const std::string& /*layoutPath*/) { return createEventScene<TestChristmasScene>(); }

    using BaseGameScene::m_flefttime;
    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_nleftcustomer;
    using BaseGameScene::m_nstar;
    using BaseGameScene::m_ntotalcustomer;
    using BaseGameScene::m_ppauseview;
    using BaseGameScene::m_psettlementview;
    using BaseGameScene::m_ptargetprompt;
    using BaseGameScene::m_ptimerlabel;
    using BaseGameScene::m_strstarempty;
    using BaseGameScene::m_strstarfull;
    using BaseGameScene::m_touchoffset;
    using ChristmasScene::m_pchmaccessories;
    using ChristmasScene::m_pchmcandy;
    using ChristmasScene::m_pchmoven;
    using ChristmasScene::m_pchmredwine;
    using ChristmasScene::m_pchmslaver;
};

// The Christmas level on the sample tree (three chapters alike, a gold target of 15, 18 or 20 with its
// stars at three fifths, four fifths and all of it; the tutorial of chapter 1 of thirty-one steps); no
// customer comes unless a test seats one. Every machine is owned at level 0: two cups, two candy slots, two
// oven slots and two plates. The shelf offers cranberries, chestnuts, gravy and rosemary (price 3 each), then
// the turkey and the ham, which a tap sends to the oven.
class ChristmasSceneTest : public StationSceneTest<TestChristmasScene> {
protected:
    ChristmasSceneTest() : StationSceneTest(kShop, ChristmasScene::kLayoutPath) {}

    TestChristmasScene* enterPlaying(int chapter, bool guided = false,
                                     const std::map<int, int>& levels = {}) {
        TestChristmasScene* level = RestaurantSceneFixture::enterPlaying<TestChristmasScene>(
            &TestChristmasScene::make, levels, guided, chapter);
        m_foodEvents.clear();
        m_guideKeys.clear();
        return level;
    }
    int coupons() const { return std::stoi(saveValue("select CornCouponcount from userdata")); }
    int diamonds() const { return std::stoi(saveValue("select diamond from userdata")); }

    // Shelf item n (from 1), plate i and oven slot i at their hit boxes' centres.
    static Vec2 shelfItem(TestChristmasScene* level, int n) {
        return centre(level->m_pchmaccessories->getCollisionVec()->at(static_cast<size_t>(n - 1)));
    }
    static Vec2 plate(TestChristmasScene* level, int i) {
        return centre(level->m_pchmslaver->getCollisionVec()->at(static_cast<size_t>(i)));
    }
    static Vec2 ovenSlot(TestChristmasScene* level, int i) {
        return centre(level->m_pchmoven->getCollisionVec()->at(static_cast<size_t>(i)));
    }
    static int onPlate(TestChristmasScene* level, int i) { return level->m_pchmslaver->getCombinationId(i); }
    static Node* ribbonOf(Node* root) {
        return root && root->getParent() ? root->getParent()->getChildByName("effectNode") : nullptr;
    }

    static std::string animation(SkeletonAnimation* skeleton) {
        const TrackEntry* entry = skeleton->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }
    int ticksUntil(const std::function<bool()>& done, int limit = 300) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return n;
            tick();
        }
        return done() ? limit : -1;
    }

    static int timeOvers() {
        int count = 0;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            count += call.operation == "play" && call.file.find("voice/Time_Over") != std::string::npos;
        return count;
    }

    // A turkey (shelf item 5) or a ham (6) tapped into the oven and roasted until it is done in slot.
    void roast(TestChristmasScene* level, int shelf, int slot = 0) {
        tap(shelfItem(level, shelf));
        const int done = shelf == 5 ? 1294 : 1298;
        ASSERT_TRUE(stepUntil([level, slot, done] { return inOven(level, slot) == done; }, 12.0f));
    }
    // The food in oven slot i, -1 for none.
    static int inOven(TestChristmasScene* level, int i) {
        return level->m_pchmoven->getOperateMaterialImgVec()->at(static_cast<size_t>(i))->getTag();
    }
};

TEST_F(ChristmasSceneTest, ChapterThreeWithTheChapterOneTutorialPendingPlaysAsChapterOne) {
    struct ChapterCase {
        bool guided;
        int played;
    };
    for (const ChapterCase& c : {ChapterCase{true, 1}, ChapterCase{false, 3}}) {
        SCOPED_TRACE(c.guided);
        TestChristmasScene* level = enterPlaying(3, c.guided);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->m_nchapterid, c.played);
        EXPECT_EQ(GlobalData::shareGlobalData()->GetGuideStatus(kShop, 1), c.guided);
    }
    TestChristmasScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_strstarempty, "AllRes/Picture/Christmas/Chm103.png");
    EXPECT_EQ(level->m_strstarfull, "AllRes/Picture/Christmas/Chm102.png");
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/14/Chm3.png");
    EXPECT_EQ(hostInts("EnterChristmasEvent").back(), std::vector<int>{1});
}

// The target prompt shows the event's two lines and, once it closed by itself, play begins with every cup
// pouring and the candy machine making.
TEST_F(ChristmasSceneTest, TheTargetPromptStartsPlayWithTheCupsPouringAndTheCandyMade) {
    TestChristmasScene* level =
        RestaurantSceneFixture::enterLevel<TestChristmasScene>(&TestChristmasScene::make, {}, false);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(stepUntil([level] { return level->m_ptargetprompt != nullptr; }, 2.0f));
    const ViewArgs* lines = viewValues(level->m_ptargetprompt);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(*lines, (ViewArgs{Variant("text869"), Variant("text870")}));
    EXPECT_NE(animation(level->m_pchmcandy->skeleton()), "play");
    // It closes by itself, 2 s after it has faded in, and a tap beside it does not close it sooner.
    tap(Vec2(5.0f, 5.0f));
    int frames = 0;
    for (; level->m_ngamestate != kGameStatePlaying && frames < 300; ++frames) step();
    ASSERT_EQ(level->m_ngamestate, kGameStatePlaying);
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 2.25f, 0.15f);
    EXPECT_EQ(level->m_ptargetprompt, nullptr);
    const auto* cups = level->m_pchmredwine->getOperateAnivec();
    ASSERT_EQ(cups->size(), 2u);
    for (SkeletonAnimation* cup : *cups) {
        EXPECT_TRUE(cup->isVisible());
        EXPECT_EQ(animation(cup), "play") << "pouring";
        EXPECT_EQ(cup->getTag(), 1285) << "the wine being poured, not yet the glass to serve";
    }
    EXPECT_EQ(animation(level->m_pchmcandy->skeleton()), "play");
}

// At the end of play the gold is added whatever the stars, and each star brings a corn coupon and two
// diamonds; the settlement opens once with the level's values and the diamonds last. No chapter row is
// written.
TEST_F(ChristmasSceneTest, TheSettlementGrantsGoldAndPerStarTwoDiamondsAndACouponOnce) {
    struct EndCase {
        int bills, tips, stars;
    };
    const std::string chapters =
        "select group_concat(chapterid || ':' || starlv) from chapterdata where shopid = 14";
    for (const EndCase& c : {EndCase{2, 1, 0}, EndCase{6, 4, 1}, EndCase{15, 10, 3}}) {
        SCOPED_TRACE(c.stars);
        TestChristmasScene* level = enterPlaying(1);
        ASSERT_NE(level, nullptr);
        drain();
        const int couponsBefore = coupons();
        const int goldBefore = playerGold();
        const int diamondsBefore = diamonds();
        const std::string chaptersBefore = saveValue(chapters);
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
        EXPECT_EQ(*values,
                  (ViewArgs{Variant(0), Variant(1), Variant(c.stars), Variant(level->m_ntotalcustomer),
                            Variant(c.tips), Variant(c.bills), Variant(2 * c.stars)}));
        EXPECT_EQ(ribbonOf(level->m_psettlementview) != nullptr, c.stars > 0);
        EXPECT_EQ(GlobalData::shareGlobalData()->lastLevelFailed, c.stars == 0);
        EXPECT_EQ(hostInts("ChristmasGameEvent"), c.stars > 0 ? std::vector<std::vector<int>>{{2 * c.stars}}
                                                              : std::vector<std::vector<int>>{});
        tick(5);  // once: the settlement's state books nothing more
        drain();
        EXPECT_EQ(coupons(), couponsBefore + c.stars);
        EXPECT_EQ(diamonds(), diamondsBefore + 2 * c.stars);
        EXPECT_EQ(playerGold(), goldBefore + c.bills + c.tips);
        EXPECT_EQ(hostInts("bonus"), (std::vector<std::vector<int>>{{c.bills + c.tips, 1}}));
        EXPECT_EQ(saveValue(chapters), chaptersBefore);
    }
}

// The pause view gets whether a native ad is ready and true; a dragged food goes back at once.
TEST_F(ChristmasSceneTest, ThePauseOpensTheEventsPauseViewAndPutsTheDraggedFoodDown) {
    for (const bool native : {false, true}) {
        SCOPED_TRACE(native);
        hostAnswers("hasNative", "()Z", HostValue(native));
        TestChristmasScene* level = enterPlaying(1);
        ASSERT_NE(level, nullptr);
        touchBegan(shelfItem(level, 1));
        ASSERT_EQ(dragged(level), 1288);
        level->ChangeGameState(kGameStatePause);
        tick();
        ASSERT_NE(level->m_ppauseview, nullptr);
        EXPECT_TRUE(UiManager::isexistUI("ChmPauseView/ChmPauseView.csb"));
        const ViewArgs* values = viewValues(level->m_ppauseview);
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(*values, (ViewArgs{Variant(native ? 1 : 0), Variant(true)}));
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(pictures(level), 0u);
    }
}

// In the last ten seconds the clock blinks; a pause holds the blink and the first playing tick after the
// resume goes on with it.
TEST_F(ChristmasSceneTest, APauseInTheLastTenSecondsHoldsTheBlinkUntilTheNextPlayingTick) {
    TestChristmasScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    TextAtlas* timer = level->m_ptimerlabel;
    level->m_flefttime = 9.0f;
    tick();
    ASSERT_EQ(timer->getUserObject(), 1);
    EXPECT_GT(timer->getNumberOfRunningActions(), 0u);
    tapWidget("Pause_Button");
    tick();
    ASSERT_EQ(level->m_ngamestate, kGameStatePause);
    EXPECT_EQ(timer->getUserObject(), 2);
    const float held = level->m_flefttime;
    // Held where it was: no frame changes its look, and no new cycle sounds.
    const int overs = timeOvers();
    const auto opacity = timer->getOpacity();
    const float scale = timer->getScale();
    for (int frame = 0; frame < 120; ++frame) {
        step();
        ASSERT_EQ(timer->getOpacity(), opacity) << frame;
        ASSERT_FLOAT_EQ(timer->getScale(), scale) << frame;
    }
    EXPECT_EQ(timeOvers(), overs);
    EXPECT_EQ(level->m_flefttime, held);
    pressKey(KeyCode::KEY_BACK);  // the pause view closes and play resumes
    ASSERT_GE(ticksUntil([timer] { return timer->getUserObject() == 1; }, 20), 0);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    EXPECT_GT(timer->getNumberOfRunningActions(), 0u);
    stepSeconds(1.1f);
    EXPECT_GT(timeOvers(), overs) << "blinking again";
}

// The scene's own key listener does nothing; the base's stays bound beside it: the back key pauses and
// resumes (not while the tutorial runs) and F3 leaves ten seconds.
TEST_F(ChristmasSceneTest, TheBasesKeysWorkBesideTheScenesOwnListener) {
    struct KeyCase {
        bool guided;
        int afterBack;
    };
    for (const KeyCase& c : {KeyCase{false, kGameStatePause}, KeyCase{true, kGameStatePlaying}}) {
        SCOPED_TRACE(c.guided);
        TestChristmasScene* level = enterPlaying(1, c.guided);
        ASSERT_NE(level, nullptr);
        pressKey(KeyCode::KEY_F3);
        EXPECT_EQ(level->m_flefttime, 10.0f);
        pressKey(KeyCode::KEY_BACK);
        tick();
        EXPECT_EQ(level->m_ngamestate, c.afterBack);
        if (c.guided) continue;
        pressKey(KeyCode::KEY_BACK);  // the pause view closes and play resumes
        EXPECT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 3.0f));
    }
}

TEST_F(ChristmasSceneTest, EachMachineHangsUnderItsAnchorRegisteredUnderItsKind) {
    TestChristmasScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    const std::map<std::string, std::pair<std::string, BaseMachine*>> anchors = {
        {"77", {"ChmRedWineMachine_Node", level->m_pchmredwine}},
        {"78", {"ChmCandyMachine_Node", level->m_pchmcandy}},
        {"79", {"ChmSlaver_Node", level->m_pchmslaver}},
        {"80", {"ChmAccessories_Node", level->m_pchmaccessories}},
        {"81", {"ChmOven_Node", level->m_pchmoven}}};
    ASSERT_EQ(level->m_mapmachine.size(), anchors.size());
    for (const auto& [key, anchor] : anchors) {
        SCOPED_TRACE(key);
        BaseMachine* machine = level->m_mapmachine.at(key);
        EXPECT_EQ(machine, anchor.second);
        ASSERT_NE(machine->getParent(), nullptr);
        EXPECT_EQ(machine->getParent()->getName(), anchor.first);
        EXPECT_EQ(machine->getParent()->getParent(), level->m_poperationpanel);
    }
}

// Not owned, the oven and the dispenser are not built: they have no entry in the map, a roast tapped on the
// shelf goes nowhere, and the other machines take their touches as before.
TEST_F(ChristmasSceneTest, WithoutTheOvenItsFoodsGoNowhere) {
    eraseUnlocks();
    TestChristmasScene* level = enterPlaying(1, false, {{2104, -1}, {2101, -1}});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_pchmoven, nullptr);
    EXPECT_EQ(level->m_pchmredwine, nullptr);
    EXPECT_EQ(level->m_mapmachine.count("81"), 0u);
    EXPECT_EQ(level->m_mapmachine.count("77"), 0u);
    Log::startCapture();
    tap(shelfItem(level, 5));
    level->MachineAddMaterial(2104, 1296);
    const int ignored = logLinesWith("has no oven to go to; ignored");
    Log::stopCapture();
    EXPECT_EQ(ignored, 2);
    EXPECT_EQ(pictures(level), 0u);
    drag(shelfItem(level, 3), plate(level, 0));  // gravy takes no empty plate
    EXPECT_EQ(onPlate(level, 0), -1);
}

// Each machine's pick: the shelf centred on the finger, the candy, the cups (held by the foot of the glass),
// the oven and the plates keeping the finger's offset; a second touch while a food is dragged is refused.
TEST_F(ChristmasSceneTest, TouchesReachTheMachinesInOrderWithTheirOffsetsAndAnchors) {
    TestChristmasScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(stepUntil(
        [level] {
            return level->m_pchmcandy->getOperateMaterialImgVec()->at(0)->getTag() == 1287 &&
                   level->m_pchmredwine->getOperateAnivec()->at(0)->getTag() == 1286;
        },
        10.0f));
    roast(level, 5);
    drag(ovenSlot(level, 0), plate(level, 0));
    ASSERT_EQ(onPlate(level, 0), 1294);
    roast(level, 5);
    struct TouchCase {
        int kind;
        int food;
        Node* item;
        bool keepsOffset;
        Vec2 anchor;
    };
    const TouchCase cases[] = {
        {kOven, 1294, level->m_pchmoven->getOperateMaterialImgVec()->at(0), true, Vec2(0.5f, 0.5f)},
        {kShelf, 1289, level->m_pchmaccessories->getOperateMaterialImgVec()->at(1), false, Vec2(0.5f, 0.5f)},
        {kCandy, 1287, level->m_pchmcandy->getOperateMaterialImgVec()->at(0), true, Vec2(0.5f, 0.5f)},
        {kRedWine, 1286, level->m_pchmredwine->getOperateAnivec()->at(0), true, Vec2(0.5f, 0.0f)},
        {kPlates, 1294, level->m_pchmslaver->getOperateMaterialImgVec()->at(0), true, Vec2(0.5f, 0.5f)},
    };
    const Vec2 off(6.0f, 4.0f);
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const Vec2 home = CommonMethod::getWorldPoint(c.item);
        touchBegan(home + off);
        ASSERT_EQ(dragged(level), c.food);
        EXPECT_EQ(level->m_ndragtype, c.kind);
        EXPECT_EQ(level->m_touchoffset, c.keepsOffset ? off : Vec2::ZERO);
        EXPECT_EQ(level->m_pdragimg->getAnchorPoint(), c.anchor);
        // A second finger picks nothing while this food is held.
        ImageView* held = level->m_pdragimg;
        touchBegan(shelfItem(level, 4), 1);
        touchEnded(shelfItem(level, 4), 1);
        EXPECT_EQ(level->m_pdragimg, held);
        EXPECT_EQ(pictures(level), 1u);
        touchMoved(home + off + Vec2(30.0f, 40.0f));
        EXPECT_EQ(level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()),
                  (c.keepsOffset ? home : home + off) + Vec2(30.0f, 40.0f));
        touchCancelled(home);
        EXPECT_EQ(level->m_pdragimg, nullptr);
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
        EXPECT_EQ(c.item->getTag(), c.food);  // back home
    }
}

// A dish is never offered to a plate, its own or another: it flies home.
TEST_F(ChristmasSceneTest, ADishDroppedOnAnotherPlateFliesBackToItsOwn) {
    TestChristmasScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    roast(level, 5);
    drag(ovenSlot(level, 0), plate(level, 0));
    drag(shelfItem(level, 3), plate(level, 0));
    ASSERT_EQ(onPlate(level, 0), 5020);
    for (int target : {1, 0}) {
        SCOPED_TRACE(target);
        drag(plate(level, 0), plate(level, target));
        EXPECT_EQ(onPlate(level, 1), -1);
        EXPECT_EQ(pictures(level), 1u);  // flying home
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
        EXPECT_EQ(onPlate(level, 0), 5020);
    }
}

// Half the food's cost, rounded down, comes off the bills, the rest off the tips, neither below 0; the
// rising number shows the whole penalty at the lid.
TEST_F(ChristmasSceneTest, ThrowingAFoodAwayCostsHalfItsPriceFromTheBillsThenTheTips) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& /*table*/) {
        if (id == 1289) row["lv"][0]["sp"].SetInt(7);
        if (id == 1291) row["lv"][0]["sp"].SetInt(9);
    });
    TestChristmasScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    struct TrashCase {
        int shelf, food, bills, tips;
        const char* shown;
        int billsAfter, tipsAfter;
    };
    const TrashCase cases[] = {
        {2, 1289, 2, 10, "-3", 0, 9},
        {4, 1291, 0, 1, "-4", 0, 0},
        {2, 1289, 10, 0, "-3", 7, 0},
    };
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.food) + " " + std::to_string(c.bills) + " " + std::to_string(c.tips));
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        touchBegan(shelfItem(level, c.shelf));
        ASSERT_EQ(dragged(level), c.food);
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/14/Chm1.png");
        touchEnded(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/14/Chm3.png");
        EXPECT_EQ(level->m_npaynum, c.billsAfter);
        EXPECT_EQ(level->m_ntipnum, c.tipsAfter);
        LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        EXPECT_EQ(shown->getPosition(), CommonMethod::getWorldPoint(level->m_ptrashimg));
        EXPECT_EQ(pictures(level), 0u);
        stepSeconds(1.0f);  // the number has risen and gone
    }
}

TEST_F(ChristmasSceneTest, EachGateRowLetsOnlyItsFoodBePickedAndPostsItsKey) {
    TestChristmasScene* level = enterPlaying(1, true);
    ASSERT_NE(level, nullptr);
    const GateCase cases[] = {
        {"Gt14_1_2", 1292, true, "Gt14_1_3"},   {"Gt14_1_2", 1296, false, nullptr},
        {"Gt14_1_7", 1295, true, nullptr},      {"Gt14_1_7", 1294, false, nullptr},
        {"Gt14_1_9", 1292, true, "Gt14_1_10"},  {"Gt14_1_9", 1290, false, nullptr},
        {"Gt14_1_11", 1294, true, nullptr},     {"Gt14_1_11", 1290, false, nullptr},
        {"Gt14_1_12", 1290, true, nullptr},     {"Gt14_1_12", 1288, false, nullptr},
        {"Gt14_1_14", 5020, true, nullptr},     {"Gt14_1_14", 5023, false, nullptr},
        {"Gt14_1_16", 1296, true, "Gt14_1_17"}, {"Gt14_1_16", 1292, false, nullptr},
        {"Gt14_1_21", 1299, true, nullptr},     {"Gt14_1_21", 1295, false, nullptr},
        {"Gt14_1_23", 1296, true, "Gt14_1_24"}, {"Gt14_1_23", 1287, false, nullptr},
        {"Gt14_1_25", 1298, true, nullptr},     {"Gt14_1_25", 1294, false, nullptr},
        {"Gt14_1_26", 1288, true, nullptr},     {"Gt14_1_26", 1290, false, nullptr},
        {"Gt14_1_28", 5023, true, nullptr},     {"Gt14_1_28", 5020, false, nullptr},
        {"Gt14_1_5", 1290, true, nullptr},      {"Gt14_1_5", 1286, true, nullptr},  // a key no row lists
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " food " + std::to_string(c.food));
        standAt(c.key);
        m_guideKeys.clear();
        EXPECT_EQ(level->touchbegin(c.food), c.passes);
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
    }
    // Through a touch: at "Gt14_1_2" the turkey's tap goes to the oven, the ham's is refused.
    standAt("Gt14_1_2");
    m_guideKeys.clear();
    tap(shelfItem(level, 6));
    EXPECT_TRUE(m_foodEvents.empty());
    tap(shelfItem(level, 5));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt14_1_3"});
    EXPECT_EQ(m_foodEvents.size(), 1u);
}

// During the tutorial the trash opens and takes only the burnt roast of its step, which posts the next key;
// at any other step nothing, and once the tutorial is done everything.
TEST_F(ChristmasSceneTest, DuringTheTutorialTheTrashTakesOnlyTheBurntRoastOfItsStep) {
    TestChristmasScene* level = enterPlaying(3, true);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->m_nchapterid, 1);
    // Through the touches: at "Gt14_1_7" the gravy, picked at a step that lets it, flies back.
    standAt("Gt14_1_12");
    touchBegan(shelfItem(level, 3));
    ASSERT_EQ(dragged(level), 1290);
    standAt("Gt14_1_7");
    level->m_npaynum = 10;
    m_guideKeys.clear();
    touchEnded(trash(level));
    EXPECT_TRUE(m_guideKeys.empty());
    EXPECT_EQ(level->m_npaynum, 10);
    EXPECT_EQ(pictures(level), 0u);  // the shelf's copy is gone at once

    const TrashGateCase cases[] = {
        {"Gt14_1_7", 1295, true, "Gt14_1_8"}, {"Gt14_1_7", 1299, false, nullptr},
        {"Gt14_1_7", 1290, false, nullptr},   {"Gt14_1_21", 1299, true, "Gt14_1_22"},
        {"Gt14_1_21", 1295, false, nullptr},  {"Gt14_1_5", 1295, false, nullptr},
        {"Gt14_1_12", 1290, false, nullptr},  {nullptr, 1290, true, nullptr},
    };
    for (const TrashGateCase& c : cases) expectTrashGate(level, c);
}

// A guided step keeps the dragged food inside its rectangle: a move outside it leaves the food where it was.
TEST_F(ChristmasSceneTest, DuringTheTutorialAMoveOutsideTheStepsRectangleIsHeld) {
    TestChristmasScene* level = enterPlaying(1, true);
    ASSERT_NE(level, nullptr);
    standAt("Gt14_1_12");  // the gravy onto the plate, inside (0, 0) to (300, 320)
    touchBegan(shelfItem(level, 3));
    ASSERT_EQ(dragged(level), 1290);
    auto at = [level] { return level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()); };
    touchMoved(Vec2(200.0f, 250.0f));
    EXPECT_EQ(at(), Vec2(200.0f, 250.0f));
    touchMoved(Vec2(900.0f, 250.0f));
    EXPECT_EQ(at(), Vec2(200.0f, 250.0f));
    touchEnded(plate(level, 0));
    EXPECT_EQ(onPlate(level, 0), -1);  // gravy takes no empty plate
}

// A settlement view that cannot be built is logged; the coupons, the diamonds, the gold and the report are
// granted all the same, once, and the level leaves for the main map.
TEST_F(ChristmasSceneTest, WithoutItsSettlementViewTheLevelGrantsOnceAndLeavesForTheMainMap) {
    TestChristmasScene* level = enterPlaying(1);
    ASSERT_NE(level, nullptr);
    drain();
    const int couponsBefore = coupons();
    const int goldBefore = playerGold();
    const int diamondsBefore = diamonds();
    m_host->clearCalls();
    LayoutLoader::getInstance()->unregisterLayout(kSettlement);
    writeAsset(std::string(kSettlement) + ".json", "{");
    level->m_npaynum = 7;
    level->m_ntipnum = 3;
    level->m_nleftcustomer = 0;
    GlobalData::shareGlobalData()->nextSceneId = -1;
    Log::startCapture();
    tick(3);
    int logged = 0, leaving = 0;
    for (const std::string& line : Log::stopCapture()) {
        logged +=
            line.find(std::string("its view ") + kSettlement + " could not be built") != std::string::npos;
        leaving += line.find("no screen to leave the level from; back to the main map") != std::string::npos;
    }
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(GlobalData::shareGlobalData()->nextSceneId, kSceneMainMap);
    step();
    EXPECT_NE(
        dynamic_cast<LoadingScene*>(Director::getInstance()->getRunningScene()->getChildByName("rootlayer")),
        nullptr)
        << "the loading heading for the map";
    EXPECT_FALSE(GlobalData::shareGlobalData()->lastLevelFailed);
    tick(5);
    drain();
    EXPECT_EQ(coupons(), couponsBefore + 1);
    EXPECT_EQ(diamonds(), diamondsBefore + 2);
    EXPECT_EQ(playerGold(), goldBefore + 10);
    EXPECT_EQ(hostInts("bonus"), (std::vector<std::vector<int>>{{10, 1}}));
    EXPECT_EQ(hostInts("ChristmasGameEvent"), (std::vector<std::vector<int>>{{2}}));
    EXPECT_NE(Director::getInstance()->getRunningScene()->getChildByName("rootlayer"), level);
    testing_support::registerViewLayouts();
}
