#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WesternSceneFixture.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/western/ChickenOrigin.h"
#include "restaurants/western/ChickenOven.h"
#include "restaurants/western/RedWineMachine.h"
#include "restaurants/western/SaladMachine.h"
#include "restaurants/western/SaladSlaver.h"
#include "restaurants/western/WestAccessories.h"
#include "restaurants/western/WestFryingPan.h"
#include "restaurants/western/WesternSlaver.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

constexpr int kWine = 2017, kSaladMachine = 2018, kPlates = 2019, kPan = 2020, kOven = 2021;

}  // namespace

// The western scene on the sample tree: chapter 1 of shop 3, its level rows without "unlock" lists, so that
// each test says what the player owns (every machine and food at level 0 unless it says otherwise); the
// tutorial done unless a test runs it; no customer comes unless a test seats one.
class WesternSceneTest : public WesternFixture {
protected:
    void SetUp() override {
        WesternFixture::SetUp();
        eraseUnlocks();
        // The salad's and the roast chicken's tutorials, whose steps the scene holds, as later chapters have
        // them.
        addTutorials({8, 27}, 10);
    }

    // The level built and running in its target prompt; levels: the equipment and foods not at level 0.
    TestWesternScene* enter(const std::map<int, int>& levels = {}, bool guided = false,
                            Make make = &TestWesternScene::createSceneWithfile) {
        return enterLevel<TestWesternScene>(make, levels, guided);
    }
    TestWesternScene* enterPlaying(const std::map<int, int>& levels = {}, bool guided = false,
                                   Make make = &TestWesternScene::createSceneWithfile) {
        return RestaurantSceneFixture::enterPlaying<TestWesternScene>(make, levels, guided);
    }

    static Vec2 shelfItem(TestWesternScene* level, int n) {
        return centre(level->m_pwestaccessories->getCollisionVec().at(static_cast<size_t>(n - 1)));
    }
    static Vec2 plate(TestWesternScene* level, int i) {
        return centre(level->m_pwesternslaver->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 panSlot(TestWesternScene* level, int i) {
        return centre(level->m_pwestfryingpan->getOperColVec().at(static_cast<size_t>(i)));
    }
    static Vec2 ovenSlot(TestWesternScene* level, int i) {
        return centre(level->m_pchickenoven->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 bowl(TestWesternScene* level, int i) {
        return centre(level->m_psaladslaver->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 saladMachine(TestWesternScene* level) {
        return centre(level->m_psaladmachine->getCollisionPanel());
    }
    static Vec2 wine(TestWesternScene* level) {
        return centre(level->m_predwinemachine->getCollisionPanel());
    }
    static Vec2 chicken(TestWesternScene* level) { return centre(level->m_pchickenorigin->getCollision()); }
    static Vec2 trash(TestWesternScene* level) { return centre(level->m_ptrashpanel); }
    static int plateContent(TestWesternScene* level, int i) {
        return level->m_pwesternslaver->getCombinationId(0, i);
    }
    static int dragged(TestWesternScene* level) {
        return level->m_pdragimg ? level->m_pdragimg->getTag() : -1;
    }
    static size_t pictures(TestWesternScene* level) { return level->m_pdragpanel->getChildren().size(); }
    static std::string lid(TestWesternScene* level) { return level->m_ptrashimg->getPictureName(); }

    // The asparagus on the first plate: the dish 4310.
    void plateAsparagus(TestWesternScene* level) {
        drag(shelfItem(level, 1), plate(level, 0));
        ASSERT_EQ(plateContent(level, 0), 4310);
    }
    // A food of the pan's first slot cooked to that stage.
    void fryTo(TestWesternScene* level, int stage) {
        level->m_pwestfryingpan->addSlicedMeat(kShop, 1061);
        const auto& items = level->m_pwestfryingpan->getOperateImgVec();
        ASSERT_TRUE(
            stepUntil([&items, stage] { return !items.empty() && items.front()->getTag() == stage; }, 40.0f));
    }
    static LabelAtlas* prompt(TestWesternScene* level) { return penaltyPrompt(level->m_poperationpanel); }
};

TEST_F(WesternSceneTest, MachinesAreMadeByOwnershipUnderTheirNodesAndOneWithoutItsPlaceIsLeftOutLogged) {
    struct Case {
        std::map<int, int> levels;
        bool wine, salad, plates, pan, oven;
    };
    const Case cases[] = {
        {{}, true, true, true, true, true},
        {{{kWine, -1}, {kSaladMachine, -1}, {kPlates, -1}, {kPan, -1}, {kOven, -1}},
         false,
         false,
         false,
         false,
         false},
        {{{kWine, -1}, {kPan, -1}}, false, true, true, false, true},
        {{{kSaladMachine, -1}, {kOven, -1}}, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wine) + std::to_string(c.salad) + std::to_string(c.plates) +
                     std::to_string(c.pan) + std::to_string(c.oven));
        TestWesternScene* level = enter(c.levels);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->m_predwinemachine != nullptr, c.wine);
        EXPECT_EQ(level->m_psaladmachine != nullptr, c.salad);
        EXPECT_EQ(level->m_pwesternslaver != nullptr, c.plates);
        EXPECT_EQ(level->m_pwestfryingpan != nullptr, c.pan);
        EXPECT_EQ(level->m_pchickenoven != nullptr, c.oven);
        // The bowls and shelves are always there, the shelves on the counter.
        ASSERT_NE(level->m_psaladslaver, nullptr);
        ASSERT_NE(level->m_pwestaccessories, nullptr);
        ASSERT_NE(level->m_pchickenorigin, nullptr);
        if (c.salad) {
            EXPECT_EQ(level->m_psaladmachine->getParent()->getName(), "SaladMachine_Node");
        }
        EXPECT_EQ(level->m_pwestaccessories->getParent()->getName(), "Accessories_Node");
        EXPECT_EQ(level->m_pchickenorigin->getParent()->getName(), "ChickenOrigin_Node");
        if (c.oven) {
            EXPECT_EQ(level->m_pchickenoven->getParent()->getName(), "ChickenOven_Node");
        }
        EXPECT_TRUE(findNode("ChickenOven_Node")->getChildren().size() == (c.oven ? 1u : 0u));
    }

    // A machine whose node the scene's layout lacks, or that cannot be built, is absent and logged; a food
    // sent to it is dropped.
    removeFromLayout(kSceneLayout, {"ChickenOven_Node"});
    removeFromLayout("Scene/WesternFood/WesternSlaver/WesternSlaver.csb", {"Collision_Panel1"});
    Log::stopCapture();
    Log::startCapture();
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_pchickenoven, nullptr);
    EXPECT_EQ(level->m_pwesternslaver, nullptr);
    EXPECT_NE(level->m_pwestfryingpan, nullptr);
    EXPECT_EQ(logLinesWith("WesternFoodScene: the layout has no ChickenOven_Node; the machine is left out"),
              1);
    EXPECT_EQ(logLinesWith("WesternFoodScene: the machine of WesternSlaver_Node cannot be built"), 1);
    tap(chicken(level));
    EXPECT_EQ(m_foodEvents, (std::vector<std::pair<std::string, int>>{{"Event_AddFood", 1056}}));
}

TEST_F(WesternSceneTest, ASecondFingerIsRefusedWhileAFoodIsDraggedAndTheDragGoesOn) {
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    touchBegan(shelfItem(level, 1), 0);
    touchMoved(shelfItem(level, 2), 0);
    ASSERT_EQ(dragged(level), 1050);
    touchBegan(shelfItem(level, 5), 1);  // the steak, a tap
    touchEnded(shelfItem(level, 5), 1);
    EXPECT_TRUE(m_foodEvents.empty());
    EXPECT_TRUE(level->m_pwestfryingpan->getMeatData().empty());
    EXPECT_EQ(dragged(level), 1050);
    touchMoved(plate(level, 0), 0);
    touchEnded(plate(level, 0), 0);
    EXPECT_EQ(plateContent(level, 0), 4310);
    EXPECT_EQ(level->m_pdragimg, nullptr);
}

TEST_F(WesternSceneTest, AShelfFoodOfCtZeroPassesTheTouchOnToTheNextHandlerAtThePoint) {
    // The raw chicken, the next handler in the order, stands under the asparagus.
    moveInSceneLayout("ChickenOrigin_Node", Vec2(20.0f, 10.0f));
    struct Case {
        int ct;  // -1: the row has none
        int dragged;
        std::vector<std::pair<std::string, int>> events;
    };
    const Case cases[] = {
        {0, -1, {{"Event_AddFood", 1056}}}, {2, 1050, {}}, {-1, -1, {}},  // the shelf swallows the touch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ct);
        editFoods([&c](int id, rapidjson::Value& row, rapidjson::Document& table) {
            if (id != 1050) return;
            row.RemoveMember("ct");
            if (c.ct >= 0) setMember(row, table, "ct", c.ct);
        });
        restartGame();
        TestWesternScene* level = enterPlaying();
        ASSERT_NE(level, nullptr);
        touchBegan(shelfItem(level, 1));
        EXPECT_EQ(dragged(level), c.dragged);
        touchEnded(shelfItem(level, 1));
        EXPECT_EQ(m_foodEvents, c.events);
        EXPECT_EQ(level->m_pchickenoven->getSlotData().size(), c.events.size());
    }
}

TEST_F(WesternSceneTest, ThrowingAFoodAwayCostsHalfItsPriceFromTheBillsThenTheTipsShownAtTheLid) {
    struct Case {
        int item, cost, bills, tips;
        const char* shown;
        int billsAfter, tipsAfter;
    };
    // Shelf items 1, 2, 4 and 6: asparagus, broccoli, potato, mushroom.
    const Case cases[] = {
        {1, 7, 10, 5, "-3", 7, 5},
        {2, 0, 3, 4, "0", 3, 4},
        {4, 8, 2, 5, "-4", 0, 3},
        {6, 12, 2, 1, "-6", 0, 0},
    };
    editFoods([&cases](int id, rapidjson::Value& row, rapidjson::Document&) {
        for (const Case& c : cases)
            if (id == 1049 + c.item) row["lv"][0]["sp"].SetInt(c.cost);
    });
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        level->m_npaynum = c.bills;
        level->m_ntipnum = c.tips;
        drag(shelfItem(level, c.item), trash(level));
        EXPECT_EQ(level->m_npaynum, c.billsAfter);
        EXPECT_EQ(level->m_ntipnum, c.tipsAfter);
        LabelAtlas* shown = prompt(level);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getString(), c.shown);
        EXPECT_EQ(shown->getLocalZOrder(), 2);
        EXPECT_EQ(shown->getPosition(), CommonMethod::getWorldPoint(level->m_ptrashimg));
        EXPECT_EQ(pictures(level), 0u);
        stepSeconds(1.0f);  // the number has risen and gone
    }
}

TEST_F(WesternSceneTest, AShelfFoodDroppedNowhereGoesAtOnceAndEveryOtherFoodFliesBackToItsPlace) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == 1056) {
            setMember(row, table, "ct", 2);  // the raw chicken dragged, as the source offers it
        }
        if (id == 1061) setMember(row, table, "wt", 1);
        if (id == 1059) setMember(row, table, "wt", 60);
    });
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    plateAsparagus(level);
    fryTo(level, 1059);
    level->m_pchickenoven->addChicken(kShop, 1063);
    level->m_psaladslaver->addSalad(kShop, 1058);
    ASSERT_TRUE(
        stepUntil([level] { return level->m_predwinemachine->getOperateRedWine() != nullptr; }, 20.0f));

    const DropCase cases[] = {
        {"shelf", shelfItem(level, 1), 1050, false,
         [level] { return level->m_pwestaccessories->getOperateImgVec()[0]->getTag(); }},
        {"raw chicken", chicken(level), 1056, true,
         [level] { return level->m_pchickenorigin->getOperateImg()->getTag(); }},
        {"pan", panSlot(level, 0), 1059, true,
         [level] { return level->m_pwestfryingpan->getOperateImgVec()[0]->getTag(); }},
        {"oven", ovenSlot(level, 0), 1063, true,
         [level] { return level->m_pchickenoven->getOperateChickenVec()[0]->getTag(); }},
        {"wine", wine(level), 1057, true,
         [level] {
             SkeletonAnimation* glass = level->m_predwinemachine->getOperateRedWine();
             return glass ? glass->getTag() : -1;
         }},
        {"plate", plate(level, 0), 4310, true, [level] { return plateContent(level, 0); }},
        {"bowl", bowl(level, 0), 1058, true,
         [level] { return level->m_psaladslaver->getOperateVec()[0]->getTag(); }},
    };
    for (const DropCase& c : cases) dropNowhere(level, c);
}

TEST_F(WesternSceneTest, ADishThePlatesRefuseGoesToTheTrashWhenDroppedThereElseBackToItsPlate) {
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    plateAsparagus(level);
    // Back to its plate from the second plate (locked) and from its own.
    for (const Vec2& at : {plate(level, 1), plate(level, 0)}) {
        drag(plate(level, 0), at);
        stepSeconds(1.0f);
        EXPECT_EQ(plateContent(level, 0), 4310);
    }
    // Where the trash lies over the first plate: a food the plate takes goes on it, the dish itself the
    // plate cannot use goes to the trash (half of 1 + 3 + 3).
    moveInSceneLayout("TrashClicked_Panel", Vec2(365.0f, 200.0f));
    level = enterPlaying();
    ASSERT_NE(level, nullptr);
    plateAsparagus(level);
    drag(shelfItem(level, 3), plate(level, 0));
    EXPECT_EQ(plateContent(level, 0), 4311);
    level->m_npaynum = 10;
    drag(plate(level, 0), plate(level, 0));
    EXPECT_EQ(plateContent(level, 0), 1065);
    EXPECT_EQ(level->m_npaynum, 10 - 3);
    EXPECT_EQ(pictures(level), 0u);
}

TEST_F(WesternSceneTest, TheLidOpensOnlyWhileTheFingerIsInTheTrashZoneAndIsClosedAfterEveryDrop) {
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const std::string open = "AllRes/Picture/Gameshop/3/wf124.png";
    const std::string closed = "AllRes/Picture/Gameshop/3/wf123.png";
    touchBegan(shelfItem(level, 1));
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), open);
    EXPECT_EQ(level->m_ptrashimg->getContentSize(), Size(120.0f, 60.0f));  // each frame's own size
    touchMoved(kNowhere);
    EXPECT_EQ(lid(level), closed);
    EXPECT_EQ(level->m_ptrashimg->getContentSize(), Size(120.0f, 40.0f));
    touchMoved(trash(level));
    touchEnded(trash(level));
    EXPECT_EQ(lid(level), closed);
    // Open when the finger leaves it over a plate that takes the food.
    touchBegan(shelfItem(level, 1));
    touchMoved(trash(level));
    ASSERT_EQ(lid(level), open);
    touchEnded(plate(level, 0));
    EXPECT_EQ(plateContent(level, 0), 4310);
    EXPECT_EQ(lid(level), closed);
}

TEST_F(WesternSceneTest, AtGt3_1_7OnlyTheBurntSteakOpensTheLidAndGoesInPostingGt3_1_8) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == 1061 || id == 1059) setMember(row, table, "wt", 1);
    });
    TestWesternScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    plateAsparagus(level);
    fryTo(level, 1060);
    level->m_npaynum = 10;
    // Another step of the tutorial, and the trash step with a food of its own: nothing goes in.
    for (const char* key : {"Gt3_1_9", "Gt3_1_7"}) {
        SCOPED_TRACE(key);
        standAt(key);
        touchBegan(plate(level, 0));
        touchMoved(trash(level));
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/3/wf123.png");
        touchEnded(trash(level));
        stepSeconds(1.0f);
        EXPECT_EQ(plateContent(level, 0), 4310);
        EXPECT_EQ(level->m_npaynum, 10);
    }
    m_guideKeys.clear();
    touchBegan(panSlot(level, 0));
    touchMoved(trash(level));
    EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/3/wf124.png");
    touchEnded(trash(level));
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt3_1_8"});
    EXPECT_TRUE(level->m_pwestfryingpan->getMeatData().empty());
    EXPECT_EQ(level->m_npaynum, 10 - 1);
    // Without a tutorial everything goes in.
    finishTutorial();
    drag(plate(level, 0), trash(level));
    EXPECT_EQ(plateContent(level, 0), 1065);
}

TEST_F(WesternSceneTest, WithoutPlatesNothingIsPickedThereDroppedThereOrThrownAway) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == 1061) setMember(row, table, "wt", 1);
        if (id == 1059) setMember(row, table, "wt", 60);
    });
    TestWesternScene* level = enterPlaying({{kPlates, -1}});
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->m_pwesternslaver, nullptr);
    const Vec2 platesPlace = centre(findNode("WesternSlaver_Node")) + Vec2(55.0f, 80.0f);
    touchBegan(platesPlace);
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(platesPlace);
    fryTo(level, 1059);
    level->m_npaynum = 10;
    for (const Vec2& at : {platesPlace, trash(level)}) {
        drag(panSlot(level, 0), at);
        EXPECT_EQ(pictures(level), 1u);  // on its way back
        stepSeconds(1.0f);
        EXPECT_EQ(level->m_pwestfryingpan->getOperateImgVec()[0]->getTag(), 1059);
        EXPECT_EQ(level->m_npaynum, 10);
        EXPECT_EQ(lid(level), "AllRes/Picture/Gameshop/3/wf123.png");
    }
}

TEST_F(WesternSceneTest, TheFirstCustomerUnderTheDropDecidesAndARefusedFoodReachesNeitherPlatesNorTrash) {
    // The trash lies partly under the second seat's customer.
    moveInSceneLayout("TrashClicked_Panel", Vec2(760.0f, 450.0f));
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    Customer* customer = seatWaiting(level, {4311}, 1);
    ASSERT_NE(customer, nullptr);
    const Rect area = customer->getcustomerWorldRect();
    const Vec2 refused(area.getMaxX() - 20.0f, 500.0f);
    const Vec2 trashOnly(area.getMaxX() + 40.0f, 500.0f);
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(level->m_ptrashpanel).containsPoint(refused));
    plateAsparagus(level);
    level->m_npaynum = 10;
    drag(shelfItem(level, 2), refused);  // broccoli: gone, as a shelf food is
    drag(plate(level, 0), refused);      // the asparagus plate: back on its plate
    stepSeconds(1.0f);
    EXPECT_EQ(plateContent(level, 0), 4310);
    EXPECT_EQ(level->m_npaynum, 10);
    EXPECT_EQ(level->m_nservedfood, 0);
    // Beside the customer the trash takes it; the ordered dish the customer takes.
    drag(shelfItem(level, 2), trashOnly);
    EXPECT_EQ(level->m_npaynum, 10 - 1);
    drag(shelfItem(level, 3), plate(level, 0));
    drag(plate(level, 0), refused);
    EXPECT_EQ(level->m_nservedfood, 1);
    EXPECT_EQ(plateContent(level, 0), 1065);
}

TEST_F(WesternSceneTest, EachGateRowLetsOnlyItsFoodBePickedAndPostsItsKeyBeforeTheFoodMoves) {
    TestWesternScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(
        stepUntil([level] { return level->m_predwinemachine->getOperateRedWine() != nullptr; }, 20.0f));
    enum Source { Steak, Asparagus, Soup, RawChicken, Glass };
    auto at = [level](Source source) {
        switch (source) {
            case Steak:
                return shelfItem(level, 5);
            case Asparagus:
                return shelfItem(level, 1);
            case Soup:
                return shelfItem(level, 3);
            case RawChicken:
                return chicken(level);
            case Glass:
                return wine(level);
        }
        return Vec2::ZERO;
    };
    struct Case {
        const char* key;
        Source source;
        bool passes;
        const char* posted;  // null: nothing
    };
    const Case cases[] = {
        {"Gt3_1_2", Steak, true, "Gt3_1_3"},        {"Gt3_1_2", Asparagus, false, nullptr},
        {"Gt3_1_9", Steak, true, "Gt3_1_10"},       {"Gt3_1_9", RawChicken, false, nullptr},
        {"Gt3_1_7", Steak, false, nullptr},         {"Gt3_1_7", Glass, false, nullptr},
        {"Gt3_1_12", Asparagus, true, nullptr},     {"Gt3_1_12", Soup, false, nullptr},
        {"Gt3_1_13", Soup, true, nullptr},          {"Gt3_1_13", Asparagus, false, nullptr},
        {"Gt3_1_17", Glass, true, nullptr},         {"Gt3_1_17", Steak, false, nullptr},
        {"Gt3_27_2", RawChicken, true, "Gt3_27_3"}, {"Gt3_27_2", Steak, false, nullptr},
        {"Gt3_27_6", Asparagus, true, nullptr},     {"Gt3_27_6", Glass, false, nullptr},
        {"Gt3_27_7", Soup, true, nullptr},          {"Gt3_27_7", Asparagus, false, nullptr},
        {"Gt3_1_4", Asparagus, true, nullptr},      {"Gt3_1_4", Glass, true, nullptr},  // a key no row lists
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " source " + std::to_string(c.source));
        standAt(c.key);
        m_guideKeys.clear();
        m_foodEvents.clear();
        const size_t steaks = level->m_pwestfryingpan->getMeatData().size();
        const size_t chickens = level->m_pchickenoven->getSlotData().size();
        touchBegan(at(c.source));
        const bool picked = level->m_pdragimg != nullptr;
        touchEnded(at(c.source));  // a dragged food goes back
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
        if (c.source == Steak || c.source == RawChicken) {
            EXPECT_EQ(m_foodEvents.size(), c.passes ? 1u : 0u);
        } else {
            EXPECT_EQ(picked, c.passes);
        }
        // The step was moved on before the food's row was read: the first of the tutorial's foods waits 1 s.
        if (c.passes && c.source == Steak) {
            ASSERT_EQ(level->m_pwestfryingpan->getMeatData().size(), steaks + 1);
            EXPECT_EQ(level->m_pwestfryingpan->getMeatData().back().asMap().at("waittime").asFloat(), 1.0f);
        }
        if (c.passes && c.source == RawChicken) {
            ASSERT_EQ(level->m_pchickenoven->getSlotData().size(), chickens + 1);
            EXPECT_EQ(level->m_pchickenoven->getSlotData().back().asMap().at("waittime").asInt(), 1);
        }
        stepSeconds(1.0f);
    }
    // The plates, the pan and the oven are not held by the gate.
    standAt("Gt3_1_12");
    plateAsparagus(level);
    touchBegan(plate(level, 0));
    EXPECT_EQ(dragged(level), 4310);
    touchEnded(plate(level, 0));
}

TEST_F(WesternSceneTest, ATapPostsItsFoodsIdWithWtAndItsIdOrNextStageAsTheRowSaysWithout) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        // The plate's dish becomes a tap whose next stage is the raw steak; a glass without a next stage.
        if (id == 4310) {
            setMember(row, table, "ct", 1);
            setMember(row, table, "upid", 1061);
        }
        if (id == 1057) {
            setMember(row, table, "ct", 1);
            row.RemoveMember("wt");
        }
    });
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(
        stepUntil([level] { return level->m_predwinemachine->getOperateRedWine() != nullptr; }, 20.0f));
    m_foodEvents.clear();
    tap(chicken(level));
    tap(shelfItem(level, 5));
    using Events = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(m_foodEvents, (Events{{"Event_AddFood", 1056}, {"Event_FinishFoodJump", 1054}}));
    EXPECT_EQ(level->m_pchickenoven->getOperateChickenVec()[0]->getTag(), 1056);
    EXPECT_EQ(level->m_pwestfryingpan->getOperateImgVec()[0]->getTag(), 1061);
    plateAsparagus(level);
    m_foodEvents.clear();
    tap(plate(level, 0));
    tap(wine(level));
    EXPECT_EQ(m_foodEvents, (Events{{"Event_FinishFoodJump", 1061}, {"Event_FinishFoodJump", -1}}));
    // 1061's next stage went to the pan; the number -1 reached nothing.
    ASSERT_EQ(level->m_pwestfryingpan->getMeatData().size(), 2u);
    EXPECT_EQ(level->m_pwestfryingpan->getOperateImgVec()[1]->getTag(), 1059);
    EXPECT_EQ(level->m_pdragimg, nullptr);
}

TEST_F(WesternSceneTest, TheDraggedPictureStandsTheLiftAboveItsPlaceAtThePickAndOnEveryMove) {
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const Vec2 lift = level->m_picklift;
    ASSERT_EQ(lift, Vec2(0.0f, 10.0f));
    // A shelf food under the finger.
    const Vec2 touched = shelfItem(level, 1) + Vec2(7.0f, -5.0f);
    touchBegan(touched);
    ASSERT_NE(level->m_pdragimg, nullptr);
    EXPECT_EQ(level->m_pdragimg->getPosition(), touched + lift);
    touchMoved(kNowhere);
    EXPECT_EQ(level->m_pdragimg->getPosition(), kNowhere + lift);
    touchEnded(plate(level, 0));
    // A dish over its plate, standing on its bottom middle, keeping the finger's offset.
    const Vec2 dish = CommonMethod::getWorldPoint(level->m_pwesternslaver->getOperateImgVec()[0]);
    const Vec2 finger = plate(level, 0);
    touchBegan(finger);
    ASSERT_NE(level->m_pdragimg, nullptr);
    EXPECT_EQ(level->m_pdragimg->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(level->m_pdragimg->getPosition(), dish + lift);
    touchMoved(kNowhere);
    EXPECT_EQ(level->m_pdragimg->getPosition(), kNowhere - (finger - dish) + lift);
    touchEnded(kNowhere);
}

TEST_F(WesternSceneTest, NothingIsPickedOrDroppedOutsidePlay) {
    TestWesternScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    Customer* customer = seatWaiting(level, {4310}, 1);
    ASSERT_NE(customer, nullptr);
    plateAsparagus(level);
    const Vec2 toCustomer = middle(customer->getcustomerWorldRect());
    level->m_npaynum = 10;
    // Play with the Christmas visitor, and the pause: the scene's machines and targets answer only in play.
    for (GameState state : {kGameStateChristmasMan, kGameStatePause}) {
        SCOPED_TRACE(state);
        level->m_ngamestate = state;
        touchBegan(shelfItem(level, 1));
        EXPECT_EQ(level->m_pdragimg, nullptr);
        touchEnded(shelfItem(level, 1));
        // Picked in play, dropped after play stopped: on a plate, on the customer, in the trash.
        for (const Vec2& at : {plate(level, 0), toCustomer, trash(level)}) {
            level->m_ngamestate = kGameStatePlaying;
            touchBegan(plate(level, 0));
            ASSERT_EQ(dragged(level), 4310);
            level->m_ngamestate = state;
            touchEnded(at);
            level->m_ngamestate = kGameStatePlaying;
            stepSeconds(1.0f);
            EXPECT_EQ(plateContent(level, 0), 4310);
        }
    }
    EXPECT_EQ(level->m_nservedfood, 0);
    EXPECT_EQ(level->m_npaynum, 10);
}

TEST_F(WesternSceneTest, ATapOnTheSaladMachineMakesASaladForTheBowlsOnlyInPlayAndAtItsTutorialStep) {
    TestWesternScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    SaladMachine* machine = level->m_psaladmachine;
    auto status = [machine] { return machine->getSaladData().at("status").asInt(); };
    // Out of play, and while the tutorial stands at another step, the tap reaches nothing.
    level->m_ngamestate = kGameStatePause;
    tap(saladMachine(level));
    level->m_ngamestate = kGameStatePlaying;
    standAt("Gt3_1_4");
    tap(saladMachine(level));
    EXPECT_EQ(status(), 0);
    // At its step the salad starts, and takes its tutorial's second.
    standAt("Gt3_8_2");
    m_guideKeys.clear();
    tap(saladMachine(level));
    EXPECT_EQ(status(), 1);
    EXPECT_EQ(m_guideKeys, std::vector<std::string>{"Gt3_8_3"});
    ASSERT_TRUE(
        stepUntil([level] { return level->m_psaladslaver->getOperateVec()[0]->getTag() == 1058; }, 3.0f));
    EXPECT_EQ(status(), 0);

    // Without a tutorial a tap while a salad is being made is not used: the touch goes on.
    finishTutorial();
    tap(saladMachine(level));
    ASSERT_EQ(status(), 1);
    touchBegan(saladMachine(level));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(saladMachine(level));
    // The salad of a bowl goes to the customer who ordered it.
    Customer* customer = seatWaiting(level, {1058}, 1);
    ASSERT_NE(customer, nullptr);
    drag(bowl(level, 0), middle(customer->getcustomerWorldRect()));
    EXPECT_EQ(level->m_nservedfood, 1);
    EXPECT_EQ(level->m_psaladslaver->getOperateVec()[0]->getTag(), -1);
}

namespace {

// The template's forms the western scene does not use: its pourer picked in the pourer form, its shelf in
// the machine form with the spoon as reference.
class FormsScene : public TestWesternScene {
public:
    FormsScene() {
        m_winerow.form = PickForm::Pourer;
        m_shelfrow.form = PickForm::Machine;
        m_shelfrow.reference = PickReference::Spoon;
    }
    static Scene* createSceneWithfile(const std::string& layoutPath) {
        return createLevelScene<FormsScene>(layoutPath);
    }
};

}  // namespace

TEST_F(WesternSceneTest, APourerIsDraggedAtOnceWhateverItsRowAndTheGateAndASpoonedFoodStartsOnItsSpoon) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == 1057) setMember(row, table, "ct", 1);  // a tap, which the pourer form never reads
    });
    // The corn soup's picture holds a spoon.
    const std::string soup = "GameScene/Scene/WesternFood/WestAccessories/1052/1.csb";
    LayoutDocumentPtr registered = LayoutLoader::getInstance()->findDocument(soup);
    ASSERT_NE(registered, nullptr);
    LayoutDocument spooned = *registered;
    LayoutNodeData spoon;
    spoon.name = "Spoon_Image";
    spoon.position = Vec2(20.0f, 30.0f);
    spooned.root.children.push_back(spoon);
    LayoutLoader::getInstance()->registerLayout(soup, std::move(spooned));

    TestWesternScene* level = enterPlaying({}, true, &FormsScene::createSceneWithfile);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(
        stepUntil([level] { return level->m_predwinemachine->getOperateRedWine() != nullptr; }, 20.0f));
    standAt("Gt3_1_12");  // the gate lets only the asparagus through
    const Node* glass = level->m_predwinemachine->getOperateRedWine();
    const Vec2 cup = CommonMethod::getWorldPoint(glass);
    touchBegan(wine(level));
    ASSERT_EQ(dragged(level), 1057);
    EXPECT_EQ(level->m_ndragtype, 15);
    EXPECT_EQ(level->m_pdragimg->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(level->m_pdragimg->getPosition(), cup + level->m_picklift);
    touchEnded(kNowhere);
    EXPECT_TRUE(m_foodEvents.empty());
    stepSeconds(1.0f);

    finishTutorial();
    const Node* spoonNode =
        UiManager::GetChildByName(level->m_pwestaccessories->getOperateImgVec()[2], "Spoon_Image");
    ASSERT_NE(spoonNode, nullptr);
    const Vec2 onSpoon = CommonMethod::getWorldPoint(spoonNode);
    const Vec2 finger = shelfItem(level, 3);
    touchBegan(finger);
    ASSERT_EQ(dragged(level), 1052);
    EXPECT_EQ(level->m_pdragimg->getPosition(), onSpoon + level->m_picklift);
    touchMoved(kNowhere);
    EXPECT_EQ(level->m_pdragimg->getPosition(), kNowhere - (finger - onSpoon) + level->m_picklift);
    touchEnded(kNowhere);
}
