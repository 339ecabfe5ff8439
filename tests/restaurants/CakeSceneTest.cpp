#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "StationSceneTest.h"
#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "level/BaseMachine.h"
#include "level/GameState.h"
#include "restaurants/cake/CakeAccessories.h"
#include "restaurants/cake/CakeFryPot.h"
#include "restaurants/cake/CakeKeepHot.h"
#include "restaurants/cake/CakeScene.h"
#include "restaurants/cake/CakeSlaver.h"
#include "restaurants/cake/CakeTeaTable.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr int kShop = 8;
constexpr const char* kSceneLayout = "Scene/CakeScene/CakeScene.csb";
constexpr int kShelf = 44, kTray = 46, kPlates = 48, kTeaTable = 49;
constexpr int kFryerEquipment = 2062, kOvenEquipment = 2061;
constexpr int kBatter = 1178, kDarkBatter = 1182, kWhiteBase = 1180, kJam = 1168, kCup = 1166;

}  // namespace

class TestCakeScene : public OpenStationScene<CakeScene> {
public:
    static Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestCakeScene>(layoutPath);
    }

    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_touchoffset;
    using CakeScene::m_paccessories;
    using CakeScene::m_pfrypot;
    using CakeScene::m_pkeephot;
    using CakeScene::m_pslaver;
    using CakeScene::m_pteatable;
};

// The cake scene on the sample tree: chapter 1 of shop 8, its level rows without "unlock" lists, every
// machine and food of the shop owned at level 0 (two plates and two tray slots open); tutorials of chapters
// 1, 5, 10 and 20 of twenty dialogue steps each; no customer comes unless a test seats one. The shelf's
// prices at level 0: strawberry (item 1) 4, cherry (item 3) 5, jam (item 10) 0.
class CakeSceneTest : public StationSceneTest<TestCakeScene> {
protected:
    CakeSceneTest() : StationSceneTest(kShop, kSceneLayout) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        eraseUnlocks();
        addTutorials({1, 5, 10, 20}, 20);
    }

    TestCakeScene* enter(const std::map<int, int>& levels = {}) {
        return enterLevel<TestCakeScene>(&TestCakeScene::createSceneWithfile, levels, false);
    }
    TestCakeScene* enterPlaying(bool guided = false) {
        TestCakeScene* level = RestaurantSceneFixture::enterPlaying<TestCakeScene>(
            &TestCakeScene::createSceneWithfile, {}, guided);
        m_foodEvents.clear();
        m_guideKeys.clear();
        return level;
    }

    // Plate i, tray slot i and tea place i at their hit boxes' centres.
    static Rect box(BaseMachine* machine, int i) {
        return CommonMethod::getWorldBoundingBox(machine->getCollisionVec()->at(static_cast<size_t>(i)));
    }
    static Vec2 plate(TestCakeScene* level, int i) { return middle(box(level->m_pslaver, i)); }
    static Vec2 slot(TestCakeScene* level, int i) { return middle(box(level->m_pkeephot, i)); }
    static Vec2 teaPlace(TestCakeScene* level, int i) { return middle(box(level->m_pteatable, i)); }
    static ImageView* item(BaseMachine* machine, int i) {
        return machine->getOperateMaterialImgVec()->at(static_cast<size_t>(i));
    }
    static int onPlate(TestCakeScene* level, int i) { return item(level->m_pslaver, i)->getTag(); }
    static int inSlot(TestCakeScene* level, int i) { return item(level->m_pkeephot, i)->getTag(); }

    // Plate 0 holding the white base, then jam from the shelf: the cake 4590.
    void makeJamCake(TestCakeScene* level) {
        ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, kWhiteBase, 0));
        stepSeconds(0.5f);
        drag(shelfItem(level, 10), plate(level, 0));
        stepSeconds(1.0f);
        ASSERT_EQ(onPlate(level, 0), 4590);
    }
    // The tea maker's first cup, once it is made.
    bool waitForCup(TestCakeScene* level) {
        return stepUntil([level] { return inTeaPlace(level, 0) == kCup; }, 20.0f);
    }
    static int inTeaPlace(TestCakeScene* level, int i) {
        ImageView* cup = item(level->m_pteatable, i);
        return cup->isVisible() ? cup->getTag() : -1;
    }
    static int teaStatus(TestCakeScene* level, int i) {
        return level->m_pteatable->getSlotData().at(static_cast<size_t>(i)).asMap().at("status").asInt();
    }
};

// With the fryer and the oven not owned, the fryer still stands (refusing every food) and the oven is not
// there; what is routed to either goes nowhere.
TEST_F(CakeSceneTest, EachMachineHangsUnderItsAnchorAndOnlyTheTeaMakerStartsWithPlay) {
    TestCakeScene* level = enter({{kFryerEquipment, -1}, {kOvenEquipment, -1}});
    ASSERT_NE(level, nullptr);
    const std::map<std::string, std::string> anchors = {{"44", "CakeAccessories_Node"},
                                                        {"45", "CakeFryPot_Node"},
                                                        {"46", "CakeKeepHot_Node"},
                                                        {"48", "CakeSlaver_Node"},
                                                        {"49", "CakeTeaTable_Node"}};
    for (const auto& [key, anchor] : anchors) {
        SCOPED_TRACE(key);
        ASSERT_EQ(level->m_mapmachine.count(key), 1u);
        BaseMachine* machine = level->m_mapmachine.at(key);
        ASSERT_NE(machine->getParent(), nullptr);
        EXPECT_EQ(machine->getParent()->getName(), anchor);
        EXPECT_EQ(machine->getParent()->getParent(), level->m_poperationpanel);
    }
    EXPECT_EQ(level->m_mapmachine.size(), anchors.size());
    EXPECT_EQ(level->m_mapmachine.at("44"), level->m_paccessories);
    EXPECT_EQ(level->m_mapmachine.at("46"), level->m_pkeephot);
    EXPECT_EQ(level->m_mapmachine.at("45"), level->m_pfrypot);
    EXPECT_EQ(level->m_mapmachine.at("48"), level->m_pslaver);
    EXPECT_EQ(level->m_mapmachine.at("49"), level->m_pteatable);
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/8/cake79.png");
    EXPECT_EQ(AudioManager::shareManager()->getMusicName(), "res/AllRes/Music/backmusic/8");
    EXPECT_EQ(level->m_picklift, Vec2::ZERO);

    // Before play the tea maker waits; play starts it, and its first cup is made.
    EXPECT_EQ(teaStatus(level, 0), 0);
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    EXPECT_EQ(teaStatus(level, 0), 1);
    EXPECT_TRUE(waitForCup(level));

    // Each machine's own batter routed to it goes nowhere: the fryer refuses it, the oven is absent.
    m_foodEvents.clear();
    level->MachineAddMaterial(kFryerEquipment, kDarkBatter);
    level->MachineAddMaterial(kOvenEquipment, kBatter);
    for (ImageView* fried : *level->m_pfrypot->getOperateMaterialImgVec()) EXPECT_EQ(fried->getTag(), -1);
    for (int i : {0, 1}) {
        EXPECT_EQ(onPlate(level, i), -1);
        EXPECT_EQ(inSlot(level, i), -1);
    }
    EXPECT_TRUE(m_foodEvents.empty());
}

// Every pick is held by its middle; the shelf's food stands at the finger, the others keep the finger's
// offset from their item. A plate is carried as its cake's own picture.
TEST_F(CakeSceneTest, EveryPickIsHeldByItsMiddleAndOnlyTheShelfsIsCentredOnTheFinger) {
    TestCakeScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    makeJamCake(level);
    ASSERT_TRUE(level->m_pkeephot->addMaterial(kShop, kWhiteBase, 0));
    ASSERT_TRUE(waitForCup(level));
    struct OffsetCase {
        int kind;
        int food;
        Node* item;
        bool keepsOffset;
    };
    const OffsetCase cases[] = {
        {kShelf, 1173, level->m_paccessories->getOperateMaterialVec()->at(0), false},
        {kTray, kWhiteBase, item(level->m_pkeephot, 0), true},
        {kPlates, 4590, item(level->m_pslaver, 0), true},
        {kTeaTable, kCup, item(level->m_pteatable, 0), true},
    };
    const Vec2 off(10.0f, 5.0f);
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const Vec2 home = CommonMethod::getWorldPoint(c.item);
        touchBegan(home + off);
        ASSERT_EQ(dragged(level), c.food);
        EXPECT_EQ(level->m_ndragtype, c.kind);
        EXPECT_EQ(level->m_pdragimg->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(level->m_touchoffset, c.keepsOffset ? off : Vec2::ZERO);
        EXPECT_EQ(level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()),
                  c.keepsOffset ? home : home + off);
        if (c.kind == kPlates) {
            ImageView* whole = DataManager::shareDataManager()->generateimgbyid(kShop, 4590);
            ASSERT_NE(whole, nullptr);
            EXPECT_EQ(level->m_pdragimg->getContentSize(), whole->getContentSize());
            EXPECT_EQ(level->m_pdragimg->getChildren().size(), whole->getChildren().size());
        }
        touchEnded(kNowhere);
        stepSeconds(1.0f);
    }
}

// The drop order is plates, tray, trash, and neither the plates nor the tray ever take what was picked from
// themselves. The tray is moved to reach over the top of the second plate and the trash under its bottom.
TEST_F(CakeSceneTest, APlateDroppedOnAPlateGoesOnToTheTrayAndTheTrash) {
    moveInSceneLayout("CakeKeepHot_Node", Vec2(440.0f, 270.0f));
    moveInSceneLayout("TrashClicked_Panel", Vec2(440.0f, 100.0f));
    TestCakeScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const Rect second = box(level->m_pslaver, 1);
    const Rect trashBox = CommonMethod::getWorldBoundingBox(level->m_ptrashpanel);
    const Vec2 overTray(second.getMidX(), second.getMaxY() - 20.0f);
    const Vec2 overTrash(second.getMidX(), second.getMinY() + 20.0f);
    ASSERT_TRUE(box(level->m_pkeephot, 0).containsPoint(overTray));
    ASSERT_FALSE(trashBox.containsPoint(overTray));
    ASSERT_TRUE(trashBox.containsPoint(overTrash));
    ASSERT_FALSE(box(level->m_pkeephot, 0).containsPoint(overTrash));

    // A bare base would be of use on the empty plate, yet a plate's food is never offered to the plates:
    // the tray takes it and the plate starts again.
    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, kWhiteBase, 0));
    drag(plate(level, 0), overTray);
    EXPECT_EQ(onPlate(level, 1), -1);
    EXPECT_EQ(inSlot(level, 0), kWhiteBase);
    EXPECT_EQ(pictures(level), 0u);
    stepSeconds(0.5f);
    EXPECT_EQ(onPlate(level, 0), -1);

    // A cake is of no use on the tray either: over the trash it is thrown away.
    makeJamCake(level);
    AudioEngine::clearCalls();
    drag(plate(level, 0), overTrash);
    EXPECT_EQ(timesPlayed("voice/Trash"), 1);
    EXPECT_EQ(onPlate(level, 1), -1);
    EXPECT_EQ(pictures(level), 0u);
    stepSeconds(0.5f);
    EXPECT_EQ(onPlate(level, 0), -1);

    // The tray's base dropped back on the tray, on its own slot or the empty one beside it, where no plate
    // is under it, flies back to its slot.
    const Rect slotBox = box(level->m_pkeephot, 0);
    for (const Vec2& at :
         {Vec2(slotBox.getMidX(), (second.getMaxY() + slotBox.getMaxY()) / 2), slot(level, 1)}) {
        SCOPED_TRACE(at.x);
        ASSERT_FALSE(second.containsPoint(at));
        drag(slot(level, 0), at);
        EXPECT_EQ(level->m_pdragimg, nullptr);
        EXPECT_EQ(pictures(level), 1u);  // on its way back
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
        EXPECT_EQ(inSlot(level, 0), kWhiteBase);
        EXPECT_TRUE(item(level->m_pkeephot, 0)->isVisible());
        EXPECT_EQ(inSlot(level, 1), -1);
    }
}

// The cost is the food's own price, 0 kept; the penalty is half of it, rounded down.
TEST_F(CakeSceneTest, ThrowingAFoodAwayCostsHalfItsOwnPriceAndAFreeFoodNothing) {
    struct TrashCase {
        int item;
        const char* shown;
        int billsAfter;
    };
    const TrashCase cases[] = {{1, "-2", 8}, {3, "-2", 8}, {10, "0", 10}};
    TestCakeScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(c.item);
        level->m_npaynum = 10;
        level->m_ntipnum = 0;
        AudioEngine::clearCalls();
        touchBegan(shelfItem(level, c.item));
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/8/cake80.png");
        touchEnded(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/8/cake79.png");
        EXPECT_EQ(timesPlayed("voice/Trash"), 1);
        EXPECT_EQ(level->m_npaynum, c.billsAfter);
        LabelAtlas* shown = penaltyPrompt(level->m_poperationpanel);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        stepSeconds(1.0f);
    }
}

// Each gate row lets only its food be touched, and some post the next key; a key no row lists lets all.
TEST_F(CakeSceneTest, EachGateRowLetsOnlyItsFoodBeTouchedAndPostsItsKey) {
    TestCakeScene* level = enterPlaying(true);
    ASSERT_NE(level, nullptr);
    struct GateCase {
        const char* key;
        int food;
        const char* posted;  // null: nothing
        int other;           // a food the row refuses
    };
    const GateCase cases[] = {
        {"Gt8_1_2", 1178, "Gt8_1_3", 1182},    {"Gt8_1_7", 1181, nullptr, 1185},
        {"Gt8_1_9", 1178, "Gt8_1_10", 1173},   {"Gt8_1_11", 1180, nullptr, 1184},
        {"Gt8_1_12", 1168, nullptr, 1173},     {"Gt8_1_13", 1173, nullptr, 1168},
        {"Gt8_1_15", 4593, nullptr, 4590},     {"Gt8_5_3", 1166, nullptr, 1165},
        {"Gt8_10_3", 1178, "Gt8_10_4", 1180},  {"Gt8_10_5", 1180, nullptr, 1178},
        {"Gt8_20_2", 1182, "Gt8_20_3", 1178},  {"Gt8_20_7", 1185, nullptr, 1181},
        {"Gt8_20_9", 1182, "Gt8_20_10", 1172}, {"Gt8_20_11", 1184, nullptr, 1180},
        {"Gt8_20_12", 1172, nullptr, 1182},    {"Gt8_20_14", 4626, nullptr, 4593},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.key);
        standAt(c.key);
        m_guideKeys.clear();
        EXPECT_FALSE(level->touchbegin(c.other));
        EXPECT_TRUE(m_guideKeys.empty());
        EXPECT_TRUE(level->touchbegin(c.food));
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
    }
    standAt("Gt8_1_5");
    m_guideKeys.clear();
    for (int food : {1178, 1181, 4626}) EXPECT_TRUE(level->touchbegin(food)) << food;
    EXPECT_TRUE(m_guideKeys.empty());

    // Through a touch: at "Gt8_1_2" the strawberry is refused and the batter is used (tapped into the
    // oven), posting the next key.
    standAt("Gt8_1_2");
    m_guideKeys.clear();
    touchBegan(shelfItem(level, 1));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(kNowhere);
    EXPECT_TRUE(m_foodEvents.empty());
    EXPECT_TRUE(m_guideKeys.empty());
    touchBegan(shelfItem(level, 6));
    const bool picked = dragged(level) == 1178;
    touchEnded(kNowhere);
    EXPECT_TRUE(picked || !m_foodEvents.empty());
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt8_1_3"});
}

// During a tutorial the trash opens and takes only the step's burnt base, which posts the next key; at any
// other step nothing, and once the tutorial is done everything.
TEST_F(CakeSceneTest, DuringATutorialTheTrashTakesOnlyTheStepsBurntBase) {
    TestCakeScene* level = enterPlaying(true);
    ASSERT_NE(level, nullptr);
    const TrashGateCase cases[] = {
        {"Gt8_1_7", 1181, true, "Gt8_1_8"}, {"Gt8_1_7", 1185, false, nullptr},
        {"Gt8_1_7", kJam, false, nullptr},  {"Gt8_20_7", 1185, true, "Gt8_20_8"},
        {"Gt8_20_7", 1181, false, nullptr}, {"Gt8_1_5", 1181, false, nullptr},
        {"Gt8_20_2", kJam, false, nullptr}, {nullptr, kJam, true, nullptr},
    };
    for (const TrashGateCase& c : cases) expectTrashGate(level, c);
}
