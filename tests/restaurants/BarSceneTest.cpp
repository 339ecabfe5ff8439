#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RestaurantSceneFixture.h"
#include "StationSceneTest.h"
#include "app/AudioManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "events/christmas/ChristmasMan.h"
#include "level/BaseMachine.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/bar/BarAccessories.h"
#include "restaurants/bar/BarBeerMachine.h"
#include "restaurants/bar/BarIceMachine.h"
#include "restaurants/bar/BarScene.h"
#include "restaurants/bar/BarSlaver.h"
#include "restaurants/bar/BarWineMachine.h"
#include "support/ChildProcess.h"
#include "support/GameTables.h"
#include "ui/CommonMethod.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

constexpr int kShop = 7;
constexpr const char* kSceneLayout = "Scene/BarScene/BarScene.csb";
constexpr int kBeerTaps = 40, kIceMachine = 41, kPlates = 42, kMixer = 43;
constexpr int kCocktail = 4555;

}  // namespace

// The bar scene with its members open to the tests.
class TestBarScene : public OpenStationScene<BarScene> {
public:
    static Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<TestBarScene>(layoutPath);
    }

    using BarScene::m_paccessories;
    using BarScene::m_pbeermachine;
    using BarScene::m_picemachine;
    using BarScene::m_pslaver;
    using BarScene::m_pwinemachine;
    using BaseGameScene::m_mapmachine;
    using BaseGameScene::m_pchristmasman;
    using BaseGameScene::m_touchoffset;
};

// The bar scene on the sample tree: chapter 1 of shop 7, its level rows without "unlock" lists, every food
// of the shop owned at level 0; the tutorials of chapters 1, 15 and 18 in place of the sample's, each
// sub-step's rectangle the whole screen; no customer comes unless a test seats one.
class BarSceneTest : public StationSceneTest<TestBarScene> {
protected:
    BarSceneTest() : StationSceneTest(kShop, kSceneLayout) {}

    void SetUp() override {
        RestaurantSceneFixture::SetUp();
        eraseUnlocks();
        // The tests' own tutorials stand in for the sample's.
        testing_support::GameTables::edit(assets().path(), "guide", [](rapidjson::Document& rows) {
            for (auto row = rows.Begin(); row != rows.End();)
                row = (*row)["sid"].GetInt() == kShop ? rows.Erase(row) : row + 1;
        });
        for (int chapter : {1, 15, 18}) {
            std::string steps;
            for (int n = 1; n <= 20; ++n)
                steps +=
                    std::string(n > 1 ? ", " : "") + R"({"event": "Gt7_)" + std::to_string(chapter) + "_" +
                    std::to_string(n) +
                    R"(", "type": 0, "pause": 0, "lock": 0, "rectx": 0, "recty": 0, "rectwidth": 1664, "rectheight": 768})";
            addTableRows("guide", R"({"mainstep": )" + std::to_string(700 + chapter) +
                                      R"(, "sid": 7, "lv": )" + std::to_string(chapter) +
                                      R"(, "substep": [)" + steps + "]}");
        }
    }

    TestBarScene* enter(const std::map<int, int>& levels = {}, bool guided = false) {
        return enterLevel<TestBarScene>(&TestBarScene::createSceneWithfile, levels, guided);
    }

    // The plate, cup i, beer tap i and the ice machine at their hit boxes' centres.
    static Vec2 plate(TestBarScene* level) { return centre(level->m_pslaver->getCollisionVec()->at(0)); }
    static Vec2 cup(TestBarScene* level, size_t i = 0) {
        return centre(level->m_pwinemachine->getCollisionVec()->at(i));
    }
    static std::vector<int> inCup(TestBarScene* level, int i = 0) {
        std::vector<int> ids;
        for (const Variant& id : level->m_pwinemachine->getMaterialVec(i)) ids.push_back(id.asInt());
        return ids;
    }
    static Vec2 beerTap(TestBarScene* level, size_t tap) {
        return centre(level->m_pbeermachine->getCollisionVec()->at(tap));
    }
    static Vec2 iceMachine(TestBarScene* level) { return centre(level->m_picemachine->getCollision()); }
    static int onPlate(TestBarScene* level) { return level->m_pslaver->getCombinationId(0, 0); }

    // The Christmas visitor ordering the foods, his drop area's lower-left corner at place (world space).
    ChristmasMan* visitorAt(TestBarScene* level, const std::vector<int>& foods, const Vec2& place) {
        VariantList order;
        for (int food : foods) order.emplace_back(food);
        ChristmasMan* visitor = ChristmasMan::createWithId(kShop, 1, 19, order);
        if (!visitor) return nullptr;
        level->addChild(visitor);
        visitor->activeWithDestination(place);
        stepSeconds(1.0f);
        level->m_pchristmasman = visitor;
        return visitor;
    }
};

TEST_F(BarSceneTest, EachMachineHangsUnderItsAnchorRegisteredUnderItsKind) {
    TestBarScene* level = enter();
    ASSERT_NE(level, nullptr);
    const std::map<std::string, std::string> anchors = {{"39", "BarAccessories_Node"},
                                                        {"40", "BarBeerMachine_Node"},
                                                        {"41", "BarIceMachine_Node"},
                                                        {"42", "BarSlaver_Node"},
                                                        {"43", "BarWineMachine_Node"}};
    ASSERT_EQ(level->m_mapmachine.size(), anchors.size());
    for (const auto& [key, anchor] : anchors) {
        SCOPED_TRACE(key);
        BaseMachine* machine = level->m_mapmachine.at(key);
        ASSERT_NE(machine->getParent(), nullptr);
        EXPECT_EQ(machine->getParent()->getName(), anchor);
        EXPECT_EQ(machine->getParent()->getParent(), level->m_poperationpanel);
    }
    EXPECT_EQ(level->m_mapmachine.at("39"), level->m_paccessories);
    EXPECT_EQ(level->m_mapmachine.at("42"), level->m_pslaver);
    EXPECT_EQ(level->m_mapmachine.at("40"), level->m_pbeermachine);
    EXPECT_EQ(level->m_mapmachine.at("41"), level->m_picemachine);
    EXPECT_EQ(level->m_picemachine->getDescription(), "BarIceMachine");
    EXPECT_EQ(level->m_mapmachine.at("43"), level->m_pwinemachine);
    EXPECT_EQ(level->m_pwinemachine->getDescription(), "BarWineMachine");
    EXPECT_EQ(level->m_pbeermachine->getDescription(), "BarBeerMachine");
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/7/bar6.png");
    EXPECT_EQ(AudioManager::shareManager()->getMusicName(), "res/AllRes/Music/backmusic/7");
}

// The plate is built, locked, when the player does not own it.
TEST_F(BarSceneTest, AnUnownedPlateIsThereLockedAndTakesNothing) {
    TestBarScene* level = enterPlaying({{2054, -1}});
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->m_pslaver, nullptr);
    EXPECT_EQ(onPlate(level), -1);
    drag(shelfItem(level, 6), plate(level));
    EXPECT_EQ(onPlate(level), -1);
    EXPECT_EQ(pictures(level), 0u);
}

// Picks and drops answer in play, and in state 3 (the Christmas visitor) as in play; never otherwise.
TEST_F(BarSceneTest, PicksDropsAndTheTrashAnswerInPlayAndWithTheVisitorOnly) {
    struct StateCase {
        GameState state;
        bool answers;
    };
    const StateCase cases[] = {
        {kGameStateReady, false},
        {kGameStatePause, false},
        {kGameStateChristmasMan, true},
        {kGameStatePlaying, true},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.state);
        TestBarScene* level = enterPlaying();
        ASSERT_NE(level, nullptr);
        // A visitor far from the drops, so that state 3 does not bring one.
        ASSERT_NE(visitorAt(level, {1161}, Vec2(1400.0f, 500.0f)), nullptr);
        level->m_npaynum = 10;
        level->m_ngamestate = c.state;
        touchBegan(shelfItem(level, 6));
        EXPECT_EQ(dragged(level), c.answers ? 1152 : -1);
        touchMoved(plate(level));
        touchEnded(plate(level));
        EXPECT_EQ(onPlate(level), c.answers ? 4530 : 1162);
        // A drop of a food picked in play.
        level->m_ngamestate = kGameStatePlaying;
        touchBegan(shelfItem(level, 4));
        level->m_ngamestate = c.state;
        touchMoved(trash(level));
        touchEnded(trash(level));
        EXPECT_EQ(level->m_npaynum, c.answers ? 9 : 10);
        EXPECT_EQ(pictures(level), 0u);
    }
}

TEST_F(BarSceneTest, TheVisitorIsOfferedADropBeforeTheCustomers) {
    TestBarScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    Customer* customer = seatWaiting(level, {1152}, 1);
    ASSERT_NE(customer, nullptr);
    const Rect area = customer->getcustomerWorldRect();
    ChristmasMan* visitor = visitorAt(level, {1152}, area.origin);
    ASSERT_NE(visitor, nullptr);
    const Vec2 over = middle(area);
    ASSERT_TRUE(visitor->getRoleWorldRect().containsPoint(over));
    level->m_ngamestate = kGameStateChristmasMan;
    drag(shelfItem(level, 6), over);
    EXPECT_EQ(visitor->getServedCount(), 1);
    EXPECT_EQ(level->m_nservedfood, 0);
    // In play the visitor is not asked: the customer takes it.
    level->m_ngamestate = kGameStatePlaying;
    drag(shelfItem(level, 6), over);
    EXPECT_EQ(visitor->getServedCount(), 1);
    EXPECT_EQ(level->m_nservedfood, 1);
}

// A drop goes to the customer under it, then the plate, then the mixer's cups, then the trash.
TEST_F(BarSceneTest, ADropGoesToTheCustomerThenThePlateThenTheMixerThenTheTrash) {
    // The mixer's first cup and the trash stand under the plate.
    moveInSceneLayout("BarWineMachine_Node", Vec2(380.0f, 170.0f));
    TestBarScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const Vec2 over = plate(level);
    ASSERT_EQ(cup(level, 0), over);
    level->m_ptrashpanel->setPosition(level->m_ptrashpanel->getParent()->convertToNodeSpace(over) -
                                      Vec2(60.0f, 70.0f));
    level->m_npaynum = 10;
    // The plate takes what makes a dish; the cup stays empty.
    drag(shelfItem(level, 6), over);
    EXPECT_EQ(onPlate(level), 4530);
    EXPECT_EQ(inCup(level), std::vector<int>{1163});
    // What the plate cannot use goes into the cup.
    drag(shelfItem(level, 3), over);
    EXPECT_EQ(onPlate(level), 4530);
    EXPECT_EQ(inCup(level), (std::vector<int>{1163, 1155}));
    EXPECT_EQ(level->m_npaynum, 10);
    // Refused by the cup too (it holds one already), it is thrown away.
    drag(shelfItem(level, 3), over);
    EXPECT_EQ(inCup(level), (std::vector<int>{1163, 1155}));
    EXPECT_EQ(level->m_npaynum, 10 - 3);
    EXPECT_EQ(pictures(level), 0u);
}

// A cup is carried away whole as the cocktail once something is in it; thrown away it costs half what it
// holds, or half of 4 when that costs nothing, and comes back empty.
TEST_F(BarSceneTest, AFillingCupIsCarriedAsTheCocktailAndThrownCostsHalfItsIngredients) {
    TestBarScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // Only its base: the touch passes on.
    touchBegan(cup(level));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(cup(level));
    struct Case {
        std::vector<int> drops;
        int penalty;
    };
    // 1155 costs 6, 1159 8 at level 0; 1161 (the ice) 1 and 1158 7.
    const Case cases[] = {{{1155}, 3}, {{1155, 1159}, 7}, {{1161, 1158}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.penalty);
        for (int food : c.drops) ASSERT_TRUE(level->m_pwinemachine->addMaterial(kShop, food, 0));
        level->m_npaynum = 20;
        touchBegan(cup(level));
        ASSERT_EQ(dragged(level), kCocktail);
        EXPECT_EQ(level->m_ndragtype, kMixer);
        EXPECT_FALSE(level->m_pwinemachine->getOperateMaterialImgVec()->at(0)->isVisible());
        touchMoved(trash(level));
        touchEnded(trash(level));
        EXPECT_EQ(level->m_npaynum, 20 - c.penalty);
        EXPECT_EQ(inCup(level), std::vector<int>{1163});
        EXPECT_EQ(pictures(level), 0u);
    }
    // Costing nothing: half of 4.
    for (int id = 1155; id <= 1163; ++id) {
        if (VariantMap* row =
                const_cast<VariantMap*>(DataManager::shareDataManager()->getFoodData(kShop, id)))
            (*row)["lv"] = VariantList{Variant(VariantMap{{"sp", 0}})};
    }
    level->m_pwinemachine->addMaterial(kShop, 1155, 0);
    level->m_npaynum = 20;
    touchBegan(cup(level));
    touchMoved(trash(level));
    touchEnded(trash(level));
    EXPECT_EQ(level->m_npaynum, 18);
    // Dropped nowhere, the cup flies back with what it holds.
    level->m_pwinemachine->addMaterial(kShop, 1159, 0);
    touchBegan(cup(level));
    touchEnded(kNowhere);
    stepSeconds(1.0f);
    EXPECT_EQ(inCup(level), (std::vector<int>{1163, 1159}));
    EXPECT_EQ(pictures(level), 0u);
}

// The plate is picked through the engine: its dish hangs from the bottom middle of its picture, which
// starts on the plate and follows the finger keeping the finger's offset.
TEST_F(BarSceneTest, ADraggedPlateStartsWithItsBottomMiddleOnThePlateAndKeepsTheOffset) {
    TestBarScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // The empty plate is no food to drag: the touch passes on.
    touchBegan(plate(level));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(plate(level));
    drag(shelfItem(level, 6), plate(level));
    ASSERT_EQ(onPlate(level), 4530);
    Node* dish = level->m_pslaver->getOperateMaterialImgVec()->at(0);
    const Vec2 home = CommonMethod::getWorldPoint(dish);
    const Vec2 finger = home + Vec2(12.0f, -8.0f);
    touchBegan(finger);
    ASSERT_EQ(dragged(level), 4530);
    EXPECT_EQ(level->m_ndragtype, kPlates);
    EXPECT_EQ(level->m_pdragimg->getAnchorPoint(), Vec2(0.5f, 0.0f));
    auto at = [level] { return level->m_pdragpanel->convertToWorldSpace(level->m_pdragimg->getPosition()); };
    EXPECT_EQ(at(), home);
    EXPECT_EQ(level->m_touchoffset, Vec2(12.0f, -8.0f));
    EXPECT_FALSE(dish->isVisible());
    touchMoved(finger + Vec2(100.0f, 200.0f));
    EXPECT_EQ(at(), home + Vec2(100.0f, 200.0f));
    // Served, the plate is empty again.
    touchEnded(kNowhere);
    stepSeconds(1.0f);
    Customer* customer = seatWaiting(level, {4530}, 1);
    ASSERT_NE(customer, nullptr);
    drag(plate(level), middle(customer->getcustomerWorldRect()));
    EXPECT_EQ(level->m_nservedfood, 1);
    EXPECT_EQ(onPlate(level), 1162);
}

// The trash prices a plate by the dish it carries: 4530 is the empty plate (1) and 1152 (5).
TEST_F(BarSceneTest, AThrownPlateCostsHalfItsDishAndComesBackEmpty) {
    TestBarScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    drag(shelfItem(level, 6), plate(level));
    ASSERT_EQ(onPlate(level), 4530);
    level->m_npaynum = 10;
    touchBegan(plate(level));
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/7/bar5.png");
    touchEnded(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/7/bar6.png");
    EXPECT_EQ(level->m_npaynum, 10 - 3);
    EXPECT_EQ(onPlate(level), 1162);
    EXPECT_EQ(pictures(level), 0u);
}

// No tap hands a food to a machine of the bar.
TEST_F(BarSceneTest, AFoodSentToAStationFindsNoReceiver) {
    TestBarScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    int food = 1152;  // its "did" is the plate's
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("Event_AddFood", &food);
    level->MachineAddMaterial(2054, 1152);
    EXPECT_EQ(onPlate(level), 1162);
    EXPECT_EQ(inCup(level), std::vector<int>{1163});
}

// Play starts every unlocked beer tap: at level 1 of the taps, two of the three.
TEST_F(BarSceneTest, PlayStartsEveryBeerTap) {
    TestBarScene* level = enter({{2053, 1}});
    ASSERT_NE(level, nullptr);
    BarBeerMachine* taps = level->m_pbeermachine;
    ASSERT_EQ(level->m_mapmachine.at(std::to_string(kBeerTaps)), taps);
    ASSERT_EQ(taps->getOperateMaterialImgVec()->size(), 2u);
    for (ImageView* glass : *taps->getOperateMaterialImgVec()) EXPECT_FALSE(glass->isVisible());
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    for (const Variant& slot : taps->getSlotData()) EXPECT_EQ(slot.asMap().at("status").asInt(), 1);
    for (ImageView* glass : *taps->getOperateMaterialImgVec()) {
        EXPECT_TRUE(glass->isVisible());
        EXPECT_EQ(glass->getTag(), -1);
    }
    // The beer takes 2 seconds less the level's 1.
    stepSeconds(1.1f);
    for (ImageView* glass : *taps->getOperateMaterialImgVec()) EXPECT_EQ(glass->getTag(), 1151);
}

// Play starts the ice machine once, after the beer taps; its portions are picked through the engine, the
// lowest left first, and one used in a mix cup leaves for good.
TEST_F(BarSceneTest, PlayStartsTheIceMachineAfterTheTapsAndItsLowestPortionIsPickedFirst) {
    TestBarScene* level = enter();
    ASSERT_NE(level, nullptr);
    AudioEngine::clearCalls();
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    std::vector<std::string> loops;
    for (const AudioEngine::Call& call : AudioEngine::calls())
        if (call.operation == "play" && call.loop) loops.push_back(call.file);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_NE(loops[0].find("Add_Cola"), std::string::npos);
    EXPECT_NE(loops[1].find("Roast_Turkey"), std::string::npos);
    BarIceMachine* ice = level->m_picemachine;
    EXPECT_TRUE(ice->isProducing());
    ASSERT_TRUE(stepUntil([ice] { return !ice->isProducing(); }, 10.0f));
    const std::vector<ImageView*>& portions = *ice->getOperateMaterialImgVec();
    touchBegan(iceMachine(level));
    ASSERT_EQ(dragged(level), 1161);
    EXPECT_EQ(level->m_ndragtype, kIceMachine);
    EXPECT_EQ(level->m_ndragindex, 0);
    EXPECT_FALSE(portions[0]->isVisible());
    // A mix cup takes it.
    touchMoved(cup(level, 0));
    touchEnded(cup(level, 0));
    EXPECT_EQ(inCup(level), (std::vector<int>{1163, 1161}));
    EXPECT_EQ(portions[0]->getTag(), -1);
    touchBegan(iceMachine(level));
    EXPECT_EQ(level->m_ndragindex, 1);
    touchEnded(kNowhere);
    stepSeconds(1.0f);
    EXPECT_TRUE(portions[1]->isVisible());
    EXPECT_EQ(pictures(level), 0u);
}

TEST_F(BarSceneTest, EachTutorialKeyLetsOnlyItsFoodBePickedAndPostsNothing) {
    TestBarScene* level = enterPlaying({{2055, 1}}, true);
    ASSERT_NE(level, nullptr);
    // A cocktail in the first cup, rum on the rocks mixed in the second, 4531 on the plate.
    standAt("Gt7_1_3");
    BarWineMachine* mixer = level->m_pwinemachine;
    ASSERT_TRUE(mixer->addMaterial(kShop, 1155, 0));
    ASSERT_TRUE(mixer->addMaterial(kShop, 1159, 1));
    ASSERT_TRUE(mixer->addMaterial(kShop, 1161, 1));
    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1152, 0));
    ASSERT_TRUE(level->m_pslaver->addMaterial(kShop, 1154, 0));
    standAt("Gt7_1_8");
    ASSERT_TRUE(mixer->activeMachine(1));
    stepSeconds(2.5f);  // the beer taps' glasses are full, the drink mixed
    ASSERT_EQ(mixer->getOperateMaterialImgVec()->at(1)->getTag(), 4500);
    const std::map<int, Vec2> places = {
        {1155, shelfItem(level, 3)}, {1159, shelfItem(level, 7)}, {1152, shelfItem(level, 6)},
        {1154, shelfItem(level, 1)}, {1161, iceMachine(level)},   {1151, beerTap(level, 0)},
        {kCocktail, cup(level, 0)},  {4500, cup(level, 1)},       {4531, plate(level)},
    };
    struct GateCase {
        const char* key;
        std::vector<int> picked;  // of the foods above, those that can be picked
    };
    const GateCase cases[] = {
        {"Gt7_1_2", {1155}},
        {"Gt7_1_4", {kCocktail}},
        {"Gt7_1_6", {1159}},
        {"Gt7_1_7", {1161}},
        {"Gt7_1_8", {}},
        {"Gt7_1_11", {4500}},
        {"Gt7_15_3", {1151}},
        {"Gt7_18_3", {1152}},
        {"Gt7_18_4", {1154}},
        {"Gt7_18_5", {4531}},
        // A key no row lists: everything.
        {"Gt7_1_3", {1155, 1159, 1152, 1154, 1161, 1151, kCocktail, 4500, 4531}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.key);
        standAt(c.key);
        for (const auto& [food, at] : places) {
            SCOPED_TRACE(food);
            m_guideKeys.clear();
            touchBegan(at);
            const bool allowed = std::find(c.picked.begin(), c.picked.end(), food) != c.picked.end();
            EXPECT_EQ(dragged(level), allowed ? food : -1);
            // Given back where it was picked, it is home on the next frame.
            touchEnded(at);
            step();
            EXPECT_TRUE(m_guideKeys.empty()) << ::testing::PrintToString(m_guideKeys);
            EXPECT_TRUE(m_foodEvents.empty());
            // A refused touch is swallowed: no machine hears of it.
            if (!allowed) {
                EXPECT_TRUE(mixer->getOperateMaterialImgVec()->at(1)->isVisible());
                EXPECT_EQ(inCup(level), (std::vector<int>{1163, 1155}));
            }
        }
    }
}

// At "Gt7_1_4" only the cocktail opens the lid and goes in, posting "Gt7_1_5"; at another key of the
// running tutorial the trash neither opens nor takes anything.
TEST_F(BarSceneTest, AtGt7_1_4OnlyTheCocktailGoesInTheTrashPostingGt7_1_5) {
    TestBarScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    level->m_npaynum = 10;
    standAt("Gt7_1_3");
    ASSERT_TRUE(level->m_pwinemachine->addMaterial(kShop, 1155, 0));
    standAt("Gt7_1_4");
    touchBegan(cup(level));
    ASSERT_EQ(dragged(level), kCocktail);
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/7/bar5.png");
    touchEnded(trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt7_1_5"});
    EXPECT_EQ(inCup(level), std::vector<int>{1163});
    EXPECT_EQ(level->m_npaynum, 10 - 3);
    standAt("Gt7_1_3");
    ASSERT_TRUE(level->m_pwinemachine->addMaterial(kShop, 1155, 0));
    struct TrashCase {
        const char* key;
        int food;
        Vec2 (*at)(TestBarScene*);
    };
    const TrashCase cases[] = {
        {"Gt7_1_3", 1152, [](TestBarScene* l) { return shelfItem(l, 6); }},
        {"Gt7_1_3", kCocktail, [](TestBarScene* l) { return cup(l); }},
    };
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.food));
        standAt(c.key);
        m_guideKeys.clear();
        touchBegan(c.at(level));
        ASSERT_EQ(dragged(level), c.food);
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/7/bar6.png");
        touchEnded(trash(level));
        EXPECT_EQ(level->m_npaynum, 7);
        EXPECT_TRUE(m_guideKeys.empty());
        EXPECT_EQ(inCup(level), (std::vector<int>{1163, 1155}));
        stepSeconds(1.0f);
    }
}
