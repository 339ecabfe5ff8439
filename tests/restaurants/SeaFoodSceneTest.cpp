/*
 * Plays the seafood scene by touches on its sample layout and checks what each touch does to the
 * dragged picture, the machines' records, the money and the tutorial. Most tests follow one route:
 * enter with chosen levels, cook foods in the pans, wait for cups and slots, then drag or tap and
 * read the scene's members. A dropped food ends with a customer, on a plate, in the trash or on a
 * flight back to its source, and the tests tell these ends apart. Table and layout edits must come
 * before the level is entered, since the scene is built from them. Touch points are taken from the
 * machines' panels, so a food has to be in place before its point is asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SeaFoodSceneFixture.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/KeyCode.h"
#include "engine/render/LabelAtlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/seafood/CakesMachine.h"
#include "restaurants/seafood/CornFryingPan.h"
#include "restaurants/seafood/CrabFryingPan.h"
#include "restaurants/seafood/CrabSlaver.h"
#include "restaurants/seafood/Juicer.h"
#include "restaurants/seafood/SeaAccessoriesL.h"
#include "restaurants/seafood/SeaAccessoriesR.h"
#include "restaurants/seafood/ShrimpFryingPan.h"
#include "restaurants/seafood/ShrimpSlaver.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

constexpr int kJuicer = 2035, kPudding = 2036, kCrabPots = 2039;
// The pick-up animation's first scale when it grows from nothing.
constexpr float kFromNothing = 0.1f;

}  // namespace

// The seafood scene on the sample tree: chapter 1 of shop 5, its level rows without "unlock" lists, so that
// each test says what the player owns (every machine and food at level 0 unless it says otherwise); the
// tutorial done unless a test runs it; no customer comes unless a test seats one. The raw crab, shrimp and
// corn cook in a second and then stay cooked for a minute.
class SeaFoodSceneTest : public SeaFoodFixture {
protected:
    // The base SetUp comes first because the edits below change the tables it has prepared. A test
    // may edit the same rows again before it enters; some put the cooked stages' "wt" back to 1 to
    // get burnt food.
    void SetUp() override {
        SeaFoodFixture::SetUp();
        eraseUnlocks();
        // The pudding's, the corn's and the shrimp's tutorials, whose steps the scene holds.
        addTutorials({5, 10, 14}, 10);
        // One second keeps the cooking well inside cook()'s limit of 5 seconds. Sixty seconds keep
        // the cooked food from burning while a test is still using it.
        editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
            if (id == 1092 || id == 1096 || id == 1100) setMember(row, table, "wt", 1);
            if (id == 1093 || id == 1097 || id == 1101) setMember(row, table, "wt", 60);
        });
    }

    // The map gives levels by machine or food id, with -1 for one that is not owned; ids left out
    // keep level 0. With guided set the tutorial is left pending. The level may not be playing yet
    // on return, unlike with enterPlaying().
    TestSeaFoodScene* enter(const std::map<int, int>& levels = {}, bool guided = false) {
        return enterLevel<TestSeaFoodScene>(&TestSeaFoodScene::createSceneWithfile, levels, guided);
    }
    TestSeaFoodScene* enterPlaying(const std::map<int, int>& levels = {}, bool guided = false) {
        // The base class must be named here, because this class's own enterPlaying() hides the
        // base template of the same name.
        return RestaurantSceneFixture::enterPlaying<TestSeaFoodScene>(&TestSeaFoodScene::createSceneWithfile,
                                                                      levels, guided);
    }

    // Shelf items are numbered from 1, as in the layout, while the vector starts at 0: item 1 is
    // the lemon and item 3 the asparagus. A number outside the shelf makes at() throw.
    static Vec2 leftItem(TestSeaFoodScene* level, int n) {
        return centre(level->m_pseaaccessoriesl->getCollisionVec().at(static_cast<size_t>(n - 1)));
    }
    // Also numbered from 1: the crab, the shrimp and the corn. Cups, pans and plates below are
    // numbered from 0.
    static Vec2 rightItem(TestSeaFoodScene* level, int n) {
        return centre(level->m_pseaaccessoriesr->getCollisionVec().at(static_cast<size_t>(n - 1)));
    }
    static Vec2 cup(TestSeaFoodScene* level, int i) {
        return centre(level->m_pjuicer->getCollisionVec().at(static_cast<size_t>(i)));
    }
    // The pudding maker has one panel for all its slots, so a whole area is returned and the touch
    // point does not choose the slot.
    static Rect puddingPanel(TestSeaFoodScene* level) {
        return CommonMethod::getWorldBoundingBox(level->m_pcakesmachine->getCollision());
    }
    template <class Pan>
    static Vec2 panItem(Pan* pan, int i) {
        return centre(pan->getOperColVec().at(static_cast<size_t>(i)));
    }
    static Vec2 crabPlate(TestSeaFoodScene* level, int i) {
        return centre(level->m_pcrabslaver->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 shrimpPlate(TestSeaFoodScene* level, int i) {
        return centre(level->m_pshrimpslaver->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 trash(TestSeaFoodScene* level) { return centre(level->m_ptrashpanel); }
    // Gives -1 when nothing is being dragged, so a failed pick-up shows as a wrong id and not as a
    // null access.
    static int dragged(TestSeaFoodScene* level) {
        return level->m_pdragimg ? level->m_pdragimg->getTag() : -1;
    }
    // Counts pictures that are flying back as well as the dragged one. After a release m_pdragimg
    // is null either way, and this count tells a food on its way home (1) from one that was taken
    // (0).
    static size_t pictures(TestSeaFoodScene* level) { return level->m_pdragpanel->getChildren().size(); }
    // The tests read sf101 as the closed lid and sf102 as the open one.
    static std::string lid(TestSeaFoodScene* level) { return level->m_ptrashimg->getPictureName(); }

    // The shelf's crab, shrimp or corn (right shelf item n) tapped into its pan and cooked there: its first
    // item shows stage.
    template <class Pan>
    void cook(TestSeaFoodScene* level, Pan* pan, int n, int stage) {
        // A fatal assertion in a helper leaves the helper but not the test that called it, so
        // tests that depend on the food go on to check the pans themselves.
        tap(rightItem(level, n));
        // The last item is watched, not the first. When a second crab is put in, the first already
        // shows the wanted stage, and looking at it would end the wait too early.
        const auto& items = pan->getOperateVec();
        ASSERT_TRUE(
            stepUntil([&items, stage] { return !items.empty() && items.back()->getTag() == stage; }, 5.0f));
    }
    // The juice machine's cups and the pudding maker's slots full.
    void fillCupsAndSlots(TestSeaFoodScene* level) {
        // Waits for the first cup alone, while the maker below is waited for until each of its
        // slots is finished. Tests that call this helper should therefore take their juice from
        // cup 0. Status 2 is a full cup or a finished pudding.
        Juicer* juicer = level->m_pjuicer;
        ASSERT_TRUE(stepUntil(
            [juicer] { return juicer->getSlotData().at(0).asMap().at("status").asInt() == 2; }, 20.0f));
        CakesMachine* maker = level->m_pcakesmachine;
        ASSERT_TRUE(stepUntil(
            [maker] {
                for (const Variant& slot : maker->getSlotData())
                    if (slot.asMap().at("status").asInt() != 2) return false;
                return true;
            },
            20.0f));
    }
};

// Runs once with everything owned and once with the ten machines 2035 to 2044 set to -1. The map's
// emptiness tells the two runs apart further down, where just the juice machine is expected to be
// missing.
TEST_F(SeaFoodSceneTest, EveryMachineIsMadeAtItsNodesOriginWhateverIsOwnedButTheJuiceMachine) {
    const std::map<int, int> none = {{2035, -1}, {2036, -1}, {2037, -1}, {2038, -1}, {2039, -1},
                                     {2040, -1}, {2041, -1}, {2042, -1}, {2043, -1}, {2044, -1}};
    for (const std::map<int, int>& levels : {std::map<int, int>{}, none}) {
        SCOPED_TRACE(levels.size());
        TestSeaFoodScene* level = enterPlaying(levels);
        ASSERT_NE(level, nullptr);
        const std::vector<std::pair<Node*, const char*>> machines = {
            {level->m_pcakesmachine, "CakesMachine_Node"},
            {level->m_pcrabslaver, "CrabSlaver_Node"},
            {level->m_pshrimpslaver, "ShrimpSlaver_Node"},
            {level->m_pseaaccessoriesl, "SeaAccessoriesL_Node"},
            {level->m_pseaaccessoriesr, "SeaAccessoriesR_Node"},
            {level->m_pcrabfryingpan, "CrabFryingPan_Node"},
            {level->m_pshrimpfryingpan, "ShrimpFryingPan_Node"},
            {level->m_pcornfryingpan, "CornFryingPan_Node"},
        };
        for (const auto& [machine, node] : machines) {
            SCOPED_TRACE(node);
            ASSERT_NE(machine, nullptr);
            EXPECT_EQ(machine->getParent()->getName(), node);
            EXPECT_EQ(machine->getPosition(), Vec2::ZERO);
        }
        // The shelves stand on the counter, the other machines on the operation panel.
        EXPECT_EQ(level->m_pseaaccessoriesl->getParent()->getParent()->getName(), "OperateBg_Panel");
        EXPECT_EQ(level->m_pcrabfryingpan->getParent()->getParent()->getName(), "Operation_Panel");
        EXPECT_EQ(level->m_pjuicer != nullptr, levels.empty());
        // The node itself belongs to the layout and stays, so an unowned juice machine shows as a
        // node without children.
        EXPECT_EQ(findNode("Juicer_Node")->getChildren().size(), levels.empty() ? 1u : 0u);
    }
}

// The bill is set lower than the fine on purpose, so that the fine has to run over into the tip: 1
// - 1 = 0 on the bill and 5 - 1 = 4 on the tip.
TEST_F(SeaFoodSceneTest, TheTrashTakesAFoodInPlayWithNoMachineOwnedAtHalfItsCost) {
    const std::map<int, int> none = {{2035, -1}, {2036, -1}, {2037, -1}, {2038, -1}, {2039, -1},
                                     {2040, -1}, {2041, -1}, {2042, -1}, {2043, -1}, {2044, -1}};
    TestSeaFoodScene* level = enterPlaying(none);
    ASSERT_NE(level, nullptr);
    level->m_npaynum = 1;
    level->m_ntipnum = 5;
    // The asparagus costs 4: 2 off, the bill's 1 first and the tip's 1 after.
    touchBegan(leftItem(level, 3));
    ASSERT_EQ(dragged(level), 1087);
    // Moving over the trash opens the lid and the release closes it again, so it has to be read
    // between the two.
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/5/sf102.png");
    touchEnded(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/5/sf101.png");
    EXPECT_EQ(level->m_npaynum, 0);
    EXPECT_EQ(level->m_ntipnum, 4);
    LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), "-2");
    // No picture is left, which means that the asparagus was taken and is not flying back. The
    // shelf still shows its own, as it does not run out.
    EXPECT_EQ(pictures(level), 0u);
    EXPECT_TRUE(level->m_pseaaccessoriesl->getOperateImgVec()[2]->isVisible());
}

// Picks one food from each source and checks the picture's start, anchor, scale, drag kind and
// index, then drops it where nothing takes it. As each food returns to its source, the points and
// items stored in the table stay valid for the later rows.
TEST_F(SeaFoodSceneTest, EachHandlerPicksInItsFormAnchorReferenceKindAndIndex) {
    TestSeaFoodScene* level = enterPlaying({{kCrabPots, 2}});
    ASSERT_NE(level, nullptr);
    cook(level, level->m_pcrabfryingpan, 1, 1093);
    cook(level, level->m_pcrabfryingpan, 1, 1093);
    cook(level, level->m_pshrimpfryingpan, 2, 1097);
    cook(level, level->m_pcornfryingpan, 3, 1101);
    fillCupsAndSlots(level);
    // Two crabs were cooked so that one can go onto the plate while the other remains for the crab
    // pot's row. The shrimp pan is refilled below for the same reason.
    drag(panItem(level->m_pcrabfryingpan, 0), crabPlate(level, 0));
    drag(panItem(level->m_pshrimpfryingpan, 0), shrimpPlate(level, 0));
    ASSERT_EQ(level->m_pcrabslaver->getCombinationId(0, 0), 4510);
    ASSERT_EQ(level->m_pshrimpslaver->getCombinationId(0, 0), 4516);
    ASSERT_TRUE(level->m_pcornfryingpan->getOperateVec().size() == 1u);
    // Put a shrimp in again for the pan row.
    cook(level, level->m_pshrimpfryingpan, 2, 1097);

    // An empty item means that the picture starts at the touch point; otherwise it starts at the
    // item's world position. Scale and start are separate matters: the pudding has no item here
    // but does not start at 0.1, and the crab has one but does.
    struct Case {
        const char* source;
        Vec2 at;
        const Node* item;  // where a machine-form picture starts
        int food, kind, index;
        bool anchorBottom;
        bool growsFromItem;
    };
    // The touch lies 4 points inside the panel's right edge and still has to pick slot 0, so the
    // slot cannot have been chosen by its distance from the finger.
    const float right = puddingPanel(level).getMaxX() - 4.0f;
    const Vec2 onPudding(right, puddingPanel(level).getMidY());
    const Case cases[] = {
        {"left shelf", leftItem(level, 3), nullptr, 1087, 29, 2, false, false},
        {"juice cup", cup(level, 0), level->m_pjuicer->getOperateJuicer()[0], 1104, 28, 0, true, true},
        {"pudding", onPudding, nullptr, 1088, 24, 0, false, true},
        {"crab pot", panItem(level->m_pcrabfryingpan, 0), level->m_pcrabfryingpan->getOperateVec()[0], 1093,
         26, 0, true, false},
        {"shrimp pan", panItem(level->m_pshrimpfryingpan, 0), level->m_pshrimpfryingpan->getOperateVec()[0],
         1097, 31, 0, false, true},
        {"corn pan", panItem(level->m_pcornfryingpan, 0), level->m_pcornfryingpan->getOperateVec()[0], 1101,
         25, 0, false, true},
        {"crab plate", crabPlate(level, 0), level->m_pcrabslaver->getOperateImgVec()[0], 4510, 27, 0, true,
         true},
        {"shrimp plate", shrimpPlate(level, 0), level->m_pshrimpslaver->getOperateImgVec()[0], 4516, 32, 0,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const Vec2 start = c.item ? CommonMethod::getWorldPoint(c.item) : c.at;
        touchBegan(c.at);
        ASSERT_EQ(dragged(level), c.food);
        EXPECT_EQ(level->m_ndragtype, c.kind);
        EXPECT_EQ(level->m_ndragindex, c.index);
        EXPECT_EQ(level->m_pdragimg->getAnchorPoint(), c.anchorBottom ? Vec2(0.5f, 0.0f) : Vec2(0.5f, 0.5f));
        EXPECT_EQ(level->m_pdragimg->getPosition(), start + level->m_picklift);
        EXPECT_EQ(level->m_pdragimg->getScale() != kFromNothing, c.growsFromItem);
        touchMoved(kNowhere);
        // The picture keeps the distance to the finger it had when picked. If the touch was 10
        // points to the right of the start, the picture stays 10 points to the left of the finger,
        // plus the lift.
        EXPECT_EQ(level->m_pdragimg->getPosition(), kNowhere - (c.at - start) + level->m_picklift);
        // Nothing takes it: it flies back, whatever its source, and its source shows it again.
        touchEnded(kNowhere);
        // The scene lets go of the picture on the release, but the picture stays on the drag panel
        // until its flight ends. That gives one picture now and none a second later.
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(pictures(level), 1u);
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
    }
    // After all the flights the sources must hold what they held before: refusing a food may not
    // empty a cup, slot, plate or pot.
    EXPECT_EQ(level->m_pjuicer->getOperateJuicer()[0]->getTag(), 1104);
    EXPECT_TRUE(level->m_pjuicer->getOperateJuicer()[0]->isVisible());
    EXPECT_TRUE(level->m_pcakesmachine->getOperateMaterialVec()[0]->isVisible());
    EXPECT_EQ(level->m_pcrabslaver->getCombinationId(0, 0), 4510);
    EXPECT_TRUE(level->m_pcrabslaver->getOperateImgVec()[0]->isVisible());
    EXPECT_EQ(level->m_pcrabfryingpan->getOperateVec()[0]->getTag(), 1093);
}

// Touches two opposite corners of the panel while both slots are finished and expects slot 0 each
// time. Once that pudding is served its slot is busy again, and the same panel yields slot 1.
TEST_F(SeaFoodSceneTest, ATouchAnywhereOnThePuddingMakersPanelTakesItsLowestFinishedSlot) {
    TestSeaFoodScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    fillCupsAndSlots(level);
    ASSERT_EQ(level->m_pcakesmachine->getOperateMaterialVec().size(), 2u);
    const Rect panel = puddingPanel(level);
    for (const Vec2& at : {Vec2(panel.getMinX() + 2.0f, panel.getMinY() + 2.0f),
                           Vec2(panel.getMaxX() - 2.0f, panel.getMaxY() - 2.0f)}) {
        touchBegan(at);
        ASSERT_EQ(dragged(level), 1088);
        EXPECT_EQ(level->m_ndragindex, 0);
        touchEnded(kNowhere);
        // Gives the pudding time to fly home, so that the next touch finds slot 0 filled again.
        stepSeconds(1.0f);
    }
    // Slot 1's pudding served: it is made again, and meanwhile a touch takes slot 2's.
    Customer* customer = seatWaiting(level, {1088}, 1);
    ASSERT_NE(customer, nullptr);
    drag(middle(panel), middle(customer->getcustomerWorldRect()));
    EXPECT_EQ(level->m_nservedfood, 1);
    // Status 1 means that the slot is already making its next pudding, so it has nothing to pick
    // and the touch below moves on to index 1.
    EXPECT_EQ(level->m_pcakesmachine->getSlotData().at(0).asMap().at("status").asInt(), 1);
    touchBegan(middle(panel));
    EXPECT_EQ(dragged(level), 1088);
    EXPECT_EQ(level->m_ndragindex, 1);
    touchEnded(kNowhere);
}

// A plate that refuses a food must change neither itself nor the pan, and a plate that accepts one
// must empty the right place in the pan. Two crabs are cooked so that taking the wrong one would
// show.
TEST_F(SeaFoodSceneTest, ACrabOrShrimpAPlateTakesLeavesItsPotOrPanAndAFoodNoPlateTakesFliesBack) {
    TestSeaFoodScene* level = enterPlaying({{kCrabPots, 2}});
    ASSERT_NE(level, nullptr);
    CrabFryingPan* pots = level->m_pcrabfryingpan;
    ShrimpFryingPan* shrimps = level->m_pshrimpfryingpan;
    CornFryingPan* corn = level->m_pcornfryingpan;
    cook(level, pots, 1, 1093);
    cook(level, pots, 1, 1093);
    cook(level, shrimps, 2, 1097);
    cook(level, corn, 3, 1101);
    // A crab and a corn the shrimp plates cannot use, a corn the crab plates cannot use: back in place.
    for (const auto& [from, to] :
         std::vector<std::pair<Vec2, Vec2>>{{panItem(pots, 0), shrimpPlate(level, 0)},
                                            {panItem(corn, 0), crabPlate(level, 0)},
                                            {panItem(corn, 0), shrimpPlate(level, 0)}}) {
        // All the points were worked out before the first drag. They stay good because each
        // refused food is back in its place after the second that follows.
        drag(from, to);
        stepSeconds(1.0f);
    }
    EXPECT_EQ(pots->getMeatData().size(), 2u);
    EXPECT_EQ(corn->getMeatData().size(), 1u);
    EXPECT_EQ(level->m_pcrabslaver->getCombinationId(0, 0), 1090);
    EXPECT_EQ(level->m_pshrimpslaver->getCombinationId(0, 0), 1089);
    // The second crab onto a crab plate leaves its pot, the first stays; the shrimp onto a shrimp plate
    // leaves the pan; the shelf's asparagus goes on too, and the shelf keeps it.
    drag(panItem(pots, 1), crabPlate(level, 0));
    EXPECT_EQ(level->m_pcrabslaver->getCombinationId(0, 0), 4510);
    ASSERT_EQ(pots->getMeatData().size(), 1u);
    EXPECT_EQ(pots->getOperateVec()[0]->getTag(), 1093);
    // The second crab was taken, so the record that remains must be the one with index 0.
    EXPECT_EQ(pots->getMeatData().at(0).asMap().at("index").asInt(), 0);
    drag(panItem(shrimps, 0), shrimpPlate(level, 0));
    EXPECT_EQ(level->m_pshrimpslaver->getCombinationId(0, 0), 4516);
    EXPECT_TRUE(shrimps->getMeatData().empty());
    drag(leftItem(level, 3), crabPlate(level, 0));
    // The crab made the plate 4510, and the asparagus on top of it completes the dish 4434.
    EXPECT_EQ(level->m_pcrabslaver->getCombinationId(0, 0), 4434);
    EXPECT_TRUE(level->m_pseaaccessoriesl->getOperateImgVec()[2]->isVisible());
    EXPECT_EQ(pictures(level), 0u);
}

// A tap posts a single event and creates no drag picture. For a shelf food the event carries the
// food's own id, so the corn posts 1099; for a food in a machine it carries its "upid", so the
// burnt crab 1094 posts 1100.
TEST_F(SeaFoodSceneTest, ATappedShelfFoodPostsItsOwnIdAndATappedMachineFoodItsNextStage) {
    // The burnt stages, the juice's full cup and a dish on the way become taps without "wt" whose next stage
    // is the raw corn; the left shelf's asparagus one whose next stage is the raw crab.
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == 1094 || id == 1098 || id == 1102 || id == 1104 || id == 4511 || id == 1087) {
            setMember(row, table, "ct", 1);
            // The row's wait has to go, or the food would not count as a plain tap.
            row.RemoveMember("wt");
            setMember(row, table, "upid", id == 1087 ? 1092 : 1100);
        }
        // The cooked stages last one second here in place of SetUp's sixty, so that the pans reach
        // the burnt stages within cook()'s limit.
        if (id == 1093 || id == 1097 || id == 1101) setMember(row, table, "wt", 1);
    });
    TestSeaFoodScene* level = enterPlaying({{kCrabPots, 2}, {2041, 2}});
    ASSERT_NE(level, nullptr);
    cook(level, level->m_pcrabfryingpan, 1, 1094);
    cook(level, level->m_pshrimpfryingpan, 2, 1098);
    cook(level, level->m_pcornfryingpan, 3, 1102);
    fillCupsAndSlots(level);
    // The dish 4511 on the first crab plate: asparagus dragged while it was still a drag.
    level->m_pcrabslaver->addOtherMaterial(kShop, 1087, 0);
    // The asparagus was put on by a direct call because its row is now a tap, so a drag from the
    // shelf would no longer pick it up.
    ASSERT_EQ(level->m_pcrabslaver->getCombinationId(0, 0), 4511);
    m_foodEvents.clear();

    struct Case {
        const char* source;
        Vec2 at;
        int posted;
    };
    const Case cases[] = {
        {"left shelf", leftItem(level, 3), 1087},
        {"right shelf", rightItem(level, 3), 1099},
        {"crab pot", panItem(level->m_pcrabfryingpan, 0), 1100},
        {"shrimp pan", panItem(level->m_pshrimpfryingpan, 0), 1100},
        {"corn pan", panItem(level->m_pcornfryingpan, 0), 1100},
        {"juice cup", cup(level, 0), 1100},
        {"crab plate", crabPlate(level, 0), 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        m_foodEvents.clear();
        tap(c.at);
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(m_foodEvents,
                  (std::vector<std::pair<std::string, int>>{{"Event_FinishFoodJump", c.posted}}));
    }
}

// Stands at one tutorial step after another and touches one food at each. A listed step lets its
// own food through and may post the next key, while a step with no row lets the tested foods
// through without a post. At "Gt5_1_2", for example, the crab passes and posts "Gt5_1_3", and the
// asparagus is refused.
TEST_F(SeaFoodSceneTest, EachGateRowLetsOnlyItsFoodBePickedAndPostsItsKeyAndAnUnlistedStepLetsEveryFood) {
    TestSeaFoodScene* level = enterPlaying({{kCrabPots, 2}, {2041, 2}, {2040, 2}});
    ASSERT_NE(level, nullptr);
    cook(level, level->m_pcrabfryingpan, 1, 1093);
    cook(level, level->m_pshrimpfryingpan, 2, 1097);
    cook(level, level->m_pcornfryingpan, 3, 1101);
    fillCupsAndSlots(level);
    // The level's tutorial pending from here on, standing at each case's step.
    (*GlobalData::shareGlobalData()->getGuideDataById(kShop, 1))["status"] = 0;
    // Names the food to touch, so that the table can be written without positions; the lambda
    // below finds the point when the case runs and the pans' contents may have changed.
    enum Source {
        Lemon,
        Asparagus,
        Crab,
        Shrimp,
        Corn,
        Juice,
        Pudding,
        CookedCrab,
        CookedShrimp,
        CookedCorn
    };
    auto at = [level](Source source) {
        switch (source) {
            case Lemon:
                return leftItem(level, 1);
            case Asparagus:
                return leftItem(level, 3);
            case Crab:
                return rightItem(level, 1);
            case Shrimp:
                return rightItem(level, 2);
            case Corn:
                return rightItem(level, 3);
            case Juice:
                return cup(level, 0);
            case Pudding:
                return middle(puddingPanel(level));
            case CookedCrab:
                return panItem(level->m_pcrabfryingpan, 0);
            case CookedShrimp:
                return panItem(level->m_pshrimpfryingpan, 0);
            case CookedCorn:
                return panItem(level->m_pcornfryingpan, 0);
        }
        // Reached by no listed source; it gives the lambda a value on the path after the switch.
        return Vec2::ZERO;
    };
    struct Case {
        const char* key;
        Source source;
        bool passes;
        const char* posted;  // null: nothing
    };
    // Most steps have a pair of rows, one food that passes and one that is refused. "Gt5_1_7" has
    // a refusal alone, as the cooked crab is not the burnt one that step asks for.
    const Case cases[] = {
        {"Gt5_1_2", Crab, true, "Gt5_1_3"},       {"Gt5_1_2", Asparagus, false, nullptr},
        {"Gt5_1_7", CookedCrab, false, nullptr},  {"Gt5_1_9", Crab, true, "Gt5_1_10"},
        {"Gt5_1_9", Juice, false, nullptr},       {"Gt5_1_11", CookedCrab, true, nullptr},
        {"Gt5_1_11", Asparagus, false, nullptr},  {"Gt5_1_12", Asparagus, true, nullptr},
        {"Gt5_1_12", Lemon, false, nullptr},      {"Gt5_1_16", Juice, true, nullptr},
        {"Gt5_1_16", Asparagus, false, nullptr},  {"Gt5_5_3", Pudding, true, nullptr},
        {"Gt5_5_3", Juice, false, nullptr},       {"Gt5_10_2", Corn, true, "Gt5_10_3"},
        {"Gt5_10_2", Crab, false, nullptr},       {"Gt5_10_5", CookedCorn, true, nullptr},
        {"Gt5_10_5", CookedCrab, false, nullptr}, {"Gt5_14_2", Shrimp, true, "Gt5_14_3"},
        {"Gt5_14_2", Corn, false, nullptr},       {"Gt5_14_4", CookedShrimp, true, nullptr},
        {"Gt5_14_4", CookedCorn, false, nullptr}, {"Gt5_14_5", Asparagus, true, nullptr},
        {"Gt5_14_5", Lemon, false, nullptr},      {"Gt5_14_5", Juice, false, nullptr},
        {"Gt5_14_5", Pudding, false, nullptr},    {"Gt5_14_5", CookedShrimp, false, nullptr},
        {"Gt5_1_4", Lemon, true, nullptr},        {"Gt5_1_4", Juice, true, nullptr},  // keys no row lists
        {"Gt5_10_7", CookedCrab, true, nullptr},  {"Gt5_10_7", Corn, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " source " + std::to_string(c.source));
        standAt(c.key);
        m_guideKeys.clear();
        m_foodEvents.clear();
        touchBegan(at(c.source));
        // Has to be read before the release, which clears the dragged picture whether or not the
        // food was allowed.
        const bool picked = level->m_pdragimg != nullptr;
        touchEnded(kNowhere);  // a dragged food goes back
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
        // The right shelf's foods are taps and never give a picture, so for them passing shows in
        // the posted event. For the other sources it shows in the picture.
        if (c.source == Crab || c.source == Shrimp || c.source == Corn) {
            EXPECT_EQ(m_foodEvents.size(), c.passes ? 1u : 0u);
        } else {
            EXPECT_EQ(picked, c.passes);
        }
        // Several cases use the same source, so the food must be home again before the next touch.
        stepSeconds(1.0f);
    }
}

// Checks the trash at three moments: a wrong step, where the lid stays shut and the food flies
// back; its own step, where the burnt crab goes in and posts the key; and after the tutorial,
// where the asparagus goes in too.
TEST_F(SeaFoodSceneTest, AtGt5_1_7OnlyTheBurntCrabOpensTheLidAndGoesInPostingGt5_1_8) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == 1093) setMember(row, table, "wt", 1);
    });
    TestSeaFoodScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    cook(level, level->m_pcrabfryingpan, 1, 1094);
    // Enough on the bill to carry both fines of 2, so the bill alone shows them: 10, then 8, then
    // 6.
    level->m_npaynum = 10;
    // At another step of a pending tutorial nothing goes in: the asparagus flies back to its shelf.
    standAt("Gt5_1_4");
    touchBegan(leftItem(level, 3));
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/5/sf101.png");
    touchEnded(trash(level));
    EXPECT_EQ(pictures(level), 1u);
    stepSeconds(1.0f);
    EXPECT_EQ(level->m_npaynum, 10);
    // At its step the burnt crab goes in, for half of what the crab costs.
    standAt("Gt5_1_7");
    m_guideKeys.clear();
    touchBegan(panItem(level->m_pcrabfryingpan, 0));
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/5/sf102.png");
    touchEnded(trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt5_1_8"});
    // The pot has to be emptied as well, since a food that goes into the trash must also leave the
    // machine it came from.
    EXPECT_TRUE(level->m_pcrabfryingpan->getMeatData().empty());
    EXPECT_EQ(level->m_npaynum, 10 - 2);
    // Without a tutorial everything goes in.
    finishTutorial();
    drag(leftItem(level, 3), trash(level));
    EXPECT_EQ(level->m_npaynum, 10 - 2 - 2);
    EXPECT_EQ(pictures(level), 0u);
}

TEST_F(SeaFoodSceneTest, TheFirstCustomerUnderTheDropDecidesAndARefusedFoodGoesBackToItsSource) {
    // The trash lies partly under the second seat's customer.
    moveInSceneLayout("TrashClicked_Panel", Vec2(780.0f, 450.0f));
    TestSeaFoodScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    Customer* customer = seatWaiting(level, {4511}, 1);
    ASSERT_NE(customer, nullptr);
    const Rect area = customer->getcustomerWorldRect();
    // Two points 20 to either side of the customer's right edge: the first lies on customer and
    // trash together, the second on the trash alone.
    const Vec2 refused(area.getMaxX() - 20.0f, 500.0f);
    const Vec2 trashOnly(area.getMaxX() + 20.0f, 500.0f);
    // Confirms that both points really lie on the trash. Without this, a food flying back from the
    // first point would not prove that the customer had decided.
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(level->m_ptrashpanel).containsPoint(refused));
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(level->m_ptrashpanel).containsPoint(trashOnly));
    level->m_npaynum = 10;
    drag(leftItem(level, 1), refused);  // the lemon: not ordered, back to its shelf
    EXPECT_EQ(pictures(level), 1u);
    stepSeconds(1.0f);
    // The customer refused the lemon and the trash beneath did not get it, so nothing was charged.
    // The same lemon 40 points further right costs 2.
    EXPECT_EQ(level->m_npaynum, 10);
    drag(leftItem(level, 1), trashOnly);
    EXPECT_EQ(level->m_npaynum, 10 - 2);
    // The ordered dish the customer takes, and its plate starts again.
    drag(leftItem(level, 3), crabPlate(level, 0));
    // Dropped at the very point where the lemon was refused: the asparagus on the base makes 4511,
    // which this customer ordered, so it is served and the plate returns to its base 1090.
    drag(crabPlate(level, 0), refused);
    EXPECT_EQ(level->m_nservedfood, 1);
    EXPECT_EQ(level->m_pcrabslaver->getCombinationId(0, 0), 1090);
}

// Walks through the places where the scene would use its juice machine while the pointer is null,
// and checks that the other machines carry on as usual.
TEST_F(SeaFoodSceneTest, AnUnownedJuiceMachineIsSkippedByStartTouchesDropsRemovalGiveBackAndPause) {
    TestSeaFoodScene* level = enterPlaying({{kJuicer, -1}});
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->m_pjuicer, nullptr);
    EXPECT_EQ(logLinesWith("SeaFoodScene: the machine of Juicer_Node cannot be built"), 1);
    // Nothing to touch where it would stand.
    const Vec2 juicerPlace = CommonMethod::getWorldPoint(findNode("Juicer_Node")) + Vec2(60.0f, 70.0f);
    touchBegan(juicerPlace);
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(juicerPlace);
    // A juice's drag without its machine: nobody to tell when it is used or to fly back to.
    for (const Vec2& to : {trash(level), kNowhere}) {
        touchBegan(leftItem(level, 3));
        ASSERT_NE(level->m_pdragimg, nullptr);
        // Without the machine no juice can be picked, so an asparagus is picked and its kind
        // changed to 28, the juice's, before the release.
        level->m_ndragtype = 28;
        touchEnded(to);
        // The picture is gone at once in both cases: the trash takes it, and at the empty spot
        // there is no machine for it to fly to.
        EXPECT_EQ(pictures(level), 0u);
    }
    // Two drops but one message, because the food put in the trash does not need a way back.
    EXPECT_EQ(logLinesWith("a food of drag kind 28 has no machine to fly back to"), 1);
    // The pause and the resume reach the other machines.
    cook(level, level->m_pcrabfryingpan, 1, 1093);
    pressKey(KeyCode::KEY_BACK);
    tick();
    ASSERT_EQ(level->m_ngamestate, kGameStatePause);
    // The crab's remaining wait shows whether the pause arrived: it must not change during two
    // paused seconds and must be lower after the resume.
    const float wait = level->m_pcrabfryingpan->getMeatData().at(0).asMap().at("waittime").asFloat();
    stepSeconds(2.0f);
    EXPECT_EQ(level->m_pcrabfryingpan->getMeatData().at(0).asMap().at("waittime").asFloat(), wait);
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(1.0f);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
    EXPECT_LT(level->m_pcrabfryingpan->getMeatData().at(0).asMap().at("waittime").asFloat(), wait);
}

TEST_F(SeaFoodSceneTest, ThePausePausesTheMachinesSoundsInItsOrder) {
    TestSeaFoodScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // The juice machine pours its first cup and the maker makes its first pudding; the pans fry.
    tap(rightItem(level, 1));
    tap(rightItem(level, 2));
    tap(rightItem(level, 3));
    // Reads the sound of a machine's first record; -1 would mean that it is playing none.
    auto sound = [](const VariantList& records) { return records.at(0).asMap().at("audioid").asInt(); };
    // The expected order is maker, corn pan, crab pots, juice machine, shrimp pan. The ids are
    // collected while all five play, since they are what the recorded calls are matched with.
    const std::vector<int> order = {
        sound(level->m_pcakesmachine->getSlotData()), sound(level->m_pcornfryingpan->getMeatData()),
        sound(level->m_pcrabfryingpan->getMeatData()), sound(level->m_pjuicer->getSlotData()),
        sound(level->m_pshrimpfryingpan->getMeatData())};
    for (int id : order) ASSERT_NE(id, -1);
    // Drops the calls made while the sounds were started, so that the list below begins with the
    // pause.
    AudioEngine::clearCalls();
    pressKey(KeyCode::KEY_BACK);
    tick();
    ASSERT_EQ(level->m_ngamestate, kGameStatePause);
    // Keeps the calls of one operation on the five machines' sounds and ignores the level's other
    // sounds. Comparing the result with the whole order also shows that each sound was visited
    // exactly once.
    auto visited = [&order](const char* operation) {
        std::vector<int> ids;
        for (const AudioEngine::Call& call : AudioEngine::calls())
            if (call.operation == operation && std::find(order.begin(), order.end(), call.id) != order.end())
                ids.push_back(call.id);
        return ids;
    };
    EXPECT_EQ(visited("pause"), order);
    AudioEngine::clearCalls();
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(0.2f);
    EXPECT_EQ(visited("resume"), order);
}

// Removes the row from which the pudding's picture is put together, so that the pick-up fails
// after the touch has already found a finished slot.
TEST_F(SeaFoodSceneTest, APuddingWhoseDragPictureCannotBeBuiltStaysInItsSlot) {
    testing_support::GameTables::edit(assets().path(), "confihecheng", [](rapidjson::Document& rows) {
        // Erase() returns the element after the removed one, so the iterator moves on by itself in
        // that case and is advanced by hand in the other. The end is asked for again each time
        // because the array shrinks.
        for (auto it = rows.Begin(); it != rows.End();) {
            if ((*it)["sid"].GetInt() == kShop && (*it)["psid"].GetInt() == 1088)
                it = rows.Erase(it);
            else
                ++it;
        }
    });
    TestSeaFoodScene* level = enterPlaying({{kPudding, 0}});
    ASSERT_NE(level, nullptr);
    fillCupsAndSlots(level);
    // The pointer is kept so that the later check can tell the same picture still in its slot from
    // a new one put there.
    ImageView* slot = level->m_pcakesmachine->getOperateMaterialVec()[0];
    ASSERT_EQ(slot->getTag(), 1088);
    const Vec2 panelHome = level->m_pcakesmachine->getCollision()->getPosition();
    touchBegan(middle(puddingPanel(level)));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(middle(puddingPanel(level)));
    // The maker was never told: its pudding is in its slot and its panel at home, to be picked again.
    EXPECT_EQ(level->m_pcakesmachine->getOperateMaterialVec()[0], slot);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_EQ(level->m_pcakesmachine->getCollision()->getPosition(), panelHome);
    EXPECT_EQ(level->m_pcakesmachine->getSlotData().at(0).asMap().at("status").asInt(), 2);
    EXPECT_GE(logLinesWith("food 1088 of shop 5 cannot be picked up"), 1);
}

// Looks at the moment the level starts to play: before it the cups and the maker stand at status
// 0, and at the change they all start. The two juices that are not owned leave their cups at -1,
// which stays so.
TEST_F(SeaFoodSceneTest, TheCupsFillAndTheMakerMakesOnceTheTargetPromptHasClosedAtOnceDuringTheTutorial) {
    // Two of the four juices owned: two cups.
    TestSeaFoodScene* level = enter({{1107, -1}, {1109, -1}}, true);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->m_ngamestate, kGameStatePlaying);
    // A reference to the machine's live list, so the same name shows the cups before the start, at
    // the start and after filling.
    const VariantList& cups = level->m_pjuicer->getSlotData();
    auto status = [](const VariantList& records, size_t i) {
        return records.at(i).asMap().at("status").asInt();
    };
    EXPECT_EQ(status(cups, 0), 0);
    EXPECT_EQ(status(level->m_pcakesmachine->getSlotData(), 0), 0);
    // Cleared before the wait, so that the sounds collected below are those started on the way
    // into play.
    AudioEngine::clearCalls();
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    // Every open cup, then the maker's first slot, in that order.
    std::vector<std::string> started;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play") started.push_back(call.file);
    // The list has one sound for each of the two open cups and one for the maker, so it proves
    // both the order and that the closed cups stayed silent.
    EXPECT_EQ(started,
              (std::vector<std::string>{"voice/cola1.ogg", "voice/cola1.ogg", "voice/Roast_Turkey.ogg"}));
    EXPECT_EQ(status(cups, 0), 1);
    EXPECT_EQ(status(cups, 1), 1);
    EXPECT_EQ(status(cups, 2), -1);
    EXPECT_EQ(status(level->m_pcakesmachine->getSlotData(), 0), 1);
    // The tutorial stands at its first step: a cup fills in a second.
    stepSeconds(1.1f);
    EXPECT_EQ(status(cups, 0), 2);
    EXPECT_EQ(level->m_pjuicer->getOperateJuicer()[1]->getTag(), 1106);
}
