#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HamburgerSceneFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/DragMaterialType.h"
#include "restaurants/hamburger/ColaMachine.h"
#include "restaurants/hamburger/FryGrillPot.h"
#include "restaurants/hamburger/FryingPan.h"
#include "restaurants/hamburger/KeepHot.h"
#include "restaurants/hamburger/Slaver.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr int kPanFood = 1011;  // a cooked patty
constexpr int kBurnt = 1012;
constexpr int kChips = 1018;
constexpr int kPictureless = 1019;

std::vector<int> platesOf(Slaver* plates) {
    std::vector<int> out;
    for (int item = 0; item < static_cast<int>(plates->getPlateData().size()); ++item)
        out.push_back(plates->getCombinationId(0, item));
    return out;
}

std::vector<int> meatsOf(const VariantList& records) {
    std::vector<int> out;
    for (const Variant& record : records) out.push_back(record.asMap().at("meatid").asInt());
    return out;
}

// The digits a floating prompt shows below the panel, in the order shown.
std::vector<std::string> promptsBelow(Node* panel) {
    std::vector<std::string> out;
    for (Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<LabelAtlas*>(child)) out.push_back(label->getString());
    return out;
}

}  // namespace

class HamburgerScenePlayTest : public HamburgerSceneTest {
protected:
    // Sends a food to its station as a finished stage does.
    void addFood(int foodId) {
        director()->getEventDispatcher()->dispatchCustomEvent("Event_AddFood", &foodId);
    }
    static Vec2 panItem(TestHamburgerScene* level, int item) {
        return centre(level->m_pfryingpan->getOperColVec().at(static_cast<size_t>(item)));
    }
    static Vec2 plate(TestHamburgerScene* level, int item) {
        return centre(level->m_pslaver->getCollisionPanelVec().at(static_cast<size_t>(item)));
    }
    static Vec2 traySlot(TestHamburgerScene* level, int slot) {
        return centre(level->m_pkeephot->getCollisionVec().at(static_cast<size_t>(slot)));
    }
    static Vec2 trayItem(TestHamburgerScene* level, int item) {
        return centre(level->m_pkeephot->getOperCollisionVec().at(static_cast<size_t>(item)));
    }
    static Vec2 chipsItem(TestHamburgerScene* level, int item) {
        return centre(level->m_pfrygrillpot->getOperColChipVec().at(static_cast<size_t>(item)));
    }
    // A drag that lands and lets every fly-back finish.
    void dragAndSettle(const Vec2& from, const Vec2& to) {
        drag(from, to);
        stepSeconds(1.0f);
    }
};

// The number of pourers and their places in "Cola_Panel" follow the player's cola level.
TEST_F(HamburgerSceneTest, PourersStandByTheColaLevel) {
    struct Case {
        int level;
        std::vector<Vec2> places;
    };
    const Case cases[] = {
        {-1, {}},
        {0, {Vec2(149.0f, -22.0f)}},
        {1, {Vec2(115.0f, -22.0f), Vec2(190.0f, -22.0f)}},
        {2, {Vec2(76.0f, -22.0f), Vec2(149.0f, -22.0f), Vec2(223.0f, -22.0f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setEquipmentLevel(2002, c.level);
        TestHamburgerScene* level = enter();
        ASSERT_NE(level, nullptr);
        Node* colaPanel = findNode("Cola_Panel");
        ASSERT_NE(colaPanel, nullptr);
        ASSERT_EQ(level->m_vcolamachine.size(), c.places.size());
        for (size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_EQ(level->m_vcolamachine[i]->getParent(), colaPanel);
            EXPECT_EQ(level->m_vcolamachine[i]->getPosition(), c.places[i]);
        }
        EXPECT_EQ(colaPanel->getChildrenCount(), c.places.size());
    }
}

// The machines stand where the restaurant puts them, in drawing order, with the background music on.
TEST_F(HamburgerSceneTest, TheStationsStandInTheirPlacesInDrawingOrder) {
    TestHamburgerScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->m_pfrygrillpot, nullptr);
    ASSERT_NE(level->m_pkeephot, nullptr);
    ASSERT_NE(level->m_pfryingpan, nullptr);
    ASSERT_NE(level->m_pslaver, nullptr);
    const Node* machines[] = {level->m_pfrygrillpot, level->m_pkeephot, level->m_pfryingpan,
                              level->m_pslaver};
    const Vec2 places[] = {Vec2(1186, 308), Vec2(927, 376), Vec2(958, 272), Vec2(684, 296)};
    const auto& children = level->m_poperationpanel->getChildren();
    int previous = -1;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(machines[i]->getParent(), level->m_poperationpanel);
        EXPECT_EQ(machines[i]->getPosition(), places[i]);
        const int at =
            static_cast<int>(std::find(children.begin(), children.end(), machines[i]) - children.begin());
        EXPECT_GT(at, previous);
        previous = at;
    }
    bool music = false;
    for (const auto& call : AudioEngine::calls())
        music =
            music || (call.operation == "play" && call.file.rfind("res/AllRes/Music/backmusic/1", 0) == 0);
    EXPECT_TRUE(music);
}

class HamburgerSceneWithoutColaRowTest : public HamburgerSceneTest {
protected:
    void beforeStart() override {
        std::string rows = kFacilityRows;
        rows.erase(rows.find("{\"sid\": 1, \"ID\": 2002"),
                   rows.find("{\"sid\": 1, \"ID\": 2003") - rows.find("{\"sid\": 1, \"ID\": 2002"));
        setTable("facility", rows);
    }
};

TEST_F(HamburgerSceneWithoutColaRowTest, TheLevelRunsWithoutDrinks) {
    ASSERT_EQ(GlobalData::shareGlobalData()->getEquipmentDatabyid(kShop, 2002), nullptr);
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->m_vcolamachine.empty());
    EXPECT_EQ(findNode("Cola_Panel")->getChildrenCount(), 0u);
    EXPECT_EQ(level->m_ngamestate, kGameStatePlaying);
}

// Every ingredient carries its food id; an owned one shows the picture of its level, one not owned its
// cover, and it cannot be touched.
TEST_F(HamburgerSceneTest, TheRawStockShowsOwnedIngredientsByLevelAndCoversTheOthers) {
    setFoodLevel(1004, 1);
    setFoodLevel(1002, 2);
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    const int foods[] = {1004, 1006, 1005, 1000, 1002, 1003, 1007, 1008, 1009};
    ASSERT_EQ(level->m_vmaterialimg.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(level->m_vmaterialimg[k]->getTag(), foods[k]);
        EXPECT_EQ(level->m_vmaterialpanel[k]->getTag(), foods[k]);
        const bool owned = foods[k] != 1007;
        EXPECT_EQ(level->m_vmaterialimg[k]->isVisible(), owned);
        EXPECT_EQ(level->m_vcoverimg[k]->isVisible(), !owned);
    }
    EXPECT_EQ(level->m_vmaterialimg[0]->getPictureName(), "AllRes/Picture/Material/1/dp105.png");
    EXPECT_EQ(level->m_vmaterialimg[4]->getPictureName(), "AllRes/Picture/Material/1/dp79.png");
    EXPECT_EQ(level->m_vmaterialimg[3]->getPictureName(), "AllRes/Picture/Material/1/dp54.png");
    EXPECT_TRUE(level->m_vmaterialimg[3]->isUnifySizeEnabled());

    EXPECT_FALSE(level->touchOriginMaterial(rawStock(7)));  // covered
    EXPECT_FALSE(level->touchOriginMaterial(rawStock(2)));  // "ct" 0: passed on
    touchBegan(rawStock(7));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    touchEnded(rawStock(7));
}

// A tap sends the next stage to the station of the tapped food's "did" when the food has "wt", otherwise to
// the station of the next stage's own "did"; a next stage without one is ignored and logged.
TEST_F(HamburgerScenePlayTest, ATapSendsTheNextStageToItsStation) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    tap(rawStock(1));  // 1004, "wt": 1040 to 2003
    EXPECT_EQ(platesOf(level->m_pslaver), std::vector<int>({1040}));
    tap(rawStock(4));  // 1000 with "did" 2004 and no "wt": 1040 to the plates all the same
    EXPECT_EQ(platesOf(level->m_pslaver), std::vector<int>({1040, 1040}));
    EXPECT_TRUE(level->m_pfryingpan->getMeatData().empty());
    tap(rawStock(5));  // 1002, "wt": 1010 onto the pan
    EXPECT_EQ(meatsOf(level->m_pfryingpan->getMeatData()), std::vector<int>({1010}));

    tap(rawStock(3));  // 1005: its next stage has no station
    EXPECT_EQ(platesOf(level->m_pslaver).size(), 2u);
    EXPECT_EQ(level->m_pfryingpan->getMeatData().size(), 1u);
    EXPECT_EQ(logLinesWith("raw food 1005 of shop 1: its next stage 1041 has no \"did\""), 1);
    EXPECT_EQ(level->m_pdragimg, nullptr);
}

// A dragged ingredient follows the finger; while it is dragged no other touch is taken, and dropped on
// nothing it just goes.
TEST_F(HamburgerScenePlayTest, ADraggedIngredientRefusesASecondTouchAndVanishesOnNothing) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    touchBegan(rawStock(6));  // 1003, "ct" 2
    ImageView* dragged = level->m_pdragimg;
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->getTag(), 1003);
    EXPECT_EQ(dragged->getParent(), level->m_pdragpanel);
    EXPECT_EQ(level->m_ndragtype, static_cast<int>(DragMaterialType::RawStock));
    touchMoved(Vec2(600.0f, 300.0f));
    EXPECT_EQ(dragged->getPosition(), level->m_pdragpanel->convertToNodeSpace(Vec2(600.0f, 300.0f)));

    touchBegan(rawStock(1), 1);  // a second finger on the bun
    touchEnded(rawStock(1), 1);
    EXPECT_TRUE(level->m_pslaver->getPlateData().empty());
    EXPECT_EQ(level->m_pdragimg, dragged);

    touchEnded(Vec2(600.0f, 300.0f));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    EXPECT_EQ(level->m_ndragtype, -1);
    EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
}

// Outside play no station answers a touch, and a food held when play stops is taken by nobody and flies
// home.
TEST_F(HamburgerScenePlayTest, NothingAnswersOutsidePlay) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    tap(rawStock(1));
    addFood(kPanFood);
    addFood(kChips);
    ASSERT_EQ(level->m_pslaver->getPlateData().size(), 1u);
    ASSERT_EQ(level->m_pfryingpan->getMeatData().size(), 1u);

    level->m_ngamestate = kGameStateUnused;  // a state whose update does nothing
    tap(rawStock(1));
    EXPECT_EQ(level->m_pslaver->getPlateData().size(), 1u);
    for (const Vec2& point : {rawStock(6), panItem(level, 0), plate(level, 0), chipsItem(level, 0)}) {
        touchBegan(point);
        EXPECT_EQ(level->m_pdragimg, nullptr);
        touchEnded(point);
    }

    level->m_ngamestate = kGameStatePlaying;
    touchBegan(panItem(level, 0));
    ASSERT_NE(level->m_pdragimg, nullptr);
    level->m_ngamestate = kGameStateFinish;  // play ended while the patty was held
    touchEnded(plate(level, 0));
    stepSeconds(1.0f);
    EXPECT_EQ(platesOf(level->m_pslaver), std::vector<int>({1040}));
    EXPECT_EQ(meatsOf(level->m_pfryingpan->getMeatData()), std::vector<int>({kPanFood}));
    EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
}

// The first customer under the drop who wants something decides; one who wants nothing lets the next
// answer, one who refuses ends the customers' turn and the drop goes on (here to the trash).
TEST_F(HamburgerScenePlayTest, TheFirstCustomerWhoWantsSomethingDecides) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    Customer* first = seatWaiting(level, {1009}, 0);
    Customer* second = seatWaiting(level, {1003}, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const Vec2 both = middle(first->getcustomerWorldRect());
    ASSERT_TRUE(second->getcustomerWorldRect().containsPoint(both));

    level->m_npaynum = 10;
    drag(rawStock(6), both);  // cheese: the first refuses it, the second is not asked
    EXPECT_EQ(level->m_nservedfood, 0);
    EXPECT_EQ(second->getDemondFood()->size(), 1u);

    drag(rawStock(9), both);  // salt: the first's whole order, it pays and leaves
    EXPECT_EQ(level->m_nservedfood, 1);
    ASSERT_TRUE(first->getDemondFood() == nullptr || first->getDemondFood()->empty());
    ASSERT_TRUE(first->getcustomerWorldRect().containsPoint(both));
    drag(rawStock(6), both);  // now the second takes the cheese
    EXPECT_EQ(level->m_nservedfood, 2);
}

TEST_F(HamburgerScenePlayTest, ARefusedDropGoesOnToTheTrash) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // Standing over the trash.
    Customer* choosy = seatWaiting(level, {1009}, 0);
    Customer* hungry = seatWaiting(level, {1003}, 0);
    ASSERT_NE(choosy, nullptr);
    ASSERT_NE(hungry, nullptr);
    const Vec2 offset = trash() - middle(choosy->getcustomerWorldRect());
    choosy->setPosition(choosy->getPosition() + offset);
    hungry->setPosition(hungry->getPosition() + offset);
    level->m_npaynum = 10;
    drag(rawStock(6), trash());
    EXPECT_EQ(level->m_nservedfood, 0);
    EXPECT_EQ(hungry->getDemondFood()->size(), 1u);
    EXPECT_EQ(level->m_npaynum, 6);  // thrown away at half its price
}

// A patty put on a plate leaves the pan; chips put on a plate stay on their tray.
TEST_F(HamburgerScenePlayTest, APattyOnAPlateLeavesThePanChipsStayOnTheirTray) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    tap(rawStock(1));
    tap(rawStock(1));
    addFood(kPanFood);
    addFood(kChips);
    ASSERT_EQ(level->m_pfrygrillpot->getChipTrayData().size(), 1u);

    touchBegan(panItem(level, 0));
    ImageView* dragged = level->m_pdragimg;
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(level->m_ndragtype, static_cast<int>(DragMaterialType::FryingPan));
    EXPECT_EQ(level->m_ndragindex, 0);
    touchEnded(plate(level, 0));
    EXPECT_EQ(platesOf(level->m_pslaver), std::vector<int>({4010, 1040}));
    EXPECT_TRUE(level->m_pfryingpan->getMeatData().empty());

    dragAndSettle(chipsItem(level, 0), plate(level, 1));
    EXPECT_EQ(platesOf(level->m_pslaver), std::vector<int>({4010, 4011}));
    EXPECT_EQ(level->m_pfrygrillpot->getChipTrayData().size(), 1u);
    EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
}

// A patty goes from the pan onto the keep-warm tray; from the tray back onto the tray it is not taken and
// flies home.
TEST_F(HamburgerScenePlayTest, AFoodFromTheTrayIsNotTakenByTheTray) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    addFood(kPanFood);
    dragAndSettle(panItem(level, 0), traySlot(level, 0));
    EXPECT_TRUE(level->m_pfryingpan->getMeatData().empty());
    ASSERT_EQ(meatsOf(level->m_pkeephot->getMeatData()), std::vector<int>({kPanFood}));

    touchBegan(trayItem(level, 0));
    ASSERT_NE(level->m_pdragimg, nullptr);
    EXPECT_EQ(level->m_ndragtype, static_cast<int>(DragMaterialType::KeepHot));
    touchMoved(traySlot(level, 1));
    touchEnded(traySlot(level, 1));
    EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 1u);  // on its way home
    stepSeconds(1.0f);
    EXPECT_EQ(meatsOf(level->m_pkeephot->getMeatData()), std::vector<int>({kPanFood}));
    EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
    EXPECT_TRUE(level->m_pkeephot->getOperateImgVec().at(0)->isVisible());
}

// The trash takes half the food's price from the bills, the rest from the tips, neither below 0; the
// floating figure shows what it cost.
TEST_F(HamburgerScenePlayTest, TheTrashChargesHalfThePriceBillsFirst) {
    struct Case {
        int rawStock;
        int cost;
        int billAfter;
        int tipAfter;
        const char* shown;
    };
    const Case cases[] = {
        {6, 8, 0, 4, "-4"},
        {8, 20, 0, 0, "-10"},
        {9, 1, 3, 5, "0"},
    };
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        level->m_npaynum = 3;
        level->m_ntipnum = 5;
        touchBegan(rawStock(c.rawStock));
        touchMoved(trash());
        EXPECT_EQ(level->m_ptrashimg->getPictureName(), "AllRes/Picture/Gameshop/1/dp9.png");
        touchEnded(trash());
        EXPECT_EQ(level->m_ptrashimg->getPictureName(), "AllRes/Picture/Gameshop/1/dp8.png");
        EXPECT_EQ(level->m_npaynum, c.billAfter);
        EXPECT_EQ(level->m_ntipnum, c.tipAfter);
        EXPECT_EQ(promptsBelow(level->m_poperationpanel), std::vector<std::string>({c.shown}));
        stepSeconds(1.0f);  // the figure is gone
    }
}

// A food whose picture cannot be built is not picked up: the station keeps it where it is, and the log
// names the shop and the food.
TEST_F(HamburgerScenePlayTest, AFoodWithoutAPictureIsNotPickedUp) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    addFood(kPictureless);
    ImageView* item = level->m_pfryingpan->getOperateImgVec().at(0);
    const Vec2 home = item->getPosition();
    touchBegan(panItem(level, 0));
    EXPECT_EQ(level->m_pdragimg, nullptr);
    EXPECT_EQ(item->getPosition(), home);
    touchEnded(panItem(level, 0));
    EXPECT_EQ(logLinesWith("food 1019 of shop 1 cannot be picked up"), 1);
    EXPECT_EQ(meatsOf(level->m_pfryingpan->getMeatData()), std::vector<int>({kPictureless}));
}

// A food that would make a dish the plates cannot picture is not taken: it flies back to its station, and
// the log names the shop and the food.
TEST_F(HamburgerScenePlayTest, AFoodMakingADishWithoutAPictureFliesBackFromThePlate) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    tap(rawStock(1));
    addFood(kBurnt);
    dragAndSettle(panItem(level, 0), plate(level, 0));
    EXPECT_EQ(platesOf(level->m_pslaver), std::vector<int>({1040}));
    EXPECT_EQ(meatsOf(level->m_pfryingpan->getMeatData()), std::vector<int>({kBurnt}));
    EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
    EXPECT_EQ(logLinesWith("food 1012 of shop 1 on plate item 0: the dish it makes has no picture"), 1);
}

// A pause during a drag puts the food back on its station; the pan and the pourers hold still until play
// goes on.
TEST_F(HamburgerScenePlayTest, APauseMidDragPutsTheFoodBack) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    addFood(kPanFood);
    touchBegan(panItem(level, 0));
    ASSERT_NE(level->m_pdragimg, nullptr);
    touchMoved(Vec2(600.0f, 300.0f));
    tapWidget("Pause_Button");
    tick(2);
    ASSERT_EQ(level->m_ngamestate, kGameStatePause);
    EXPECT_EQ(level->m_pdragimg, nullptr);
    stepSeconds(1.0f);
    EXPECT_EQ(meatsOf(level->m_pfryingpan->getMeatData()), std::vector<int>({kPanFood}));
    EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
    const float wait = level->m_pfryingpan->getMeatData().at(0).asMap().at("waittime").asFloat();
    stepSeconds(9.0f);  // more than a whole pour
    EXPECT_EQ(level->m_pfryingpan->getMeatData().at(0).asMap().at("waittime").asFloat(), wait);
    EXPECT_EQ(level->m_vcolamachine.at(0)->getOperateCola(), nullptr);
    touchEnded(Vec2(600.0f, 300.0f));
}

// The scene's own key listener ignores keys; the back key still pauses by the base's.
TEST_F(HamburgerSceneTest, TheBackKeyPausesThroughTheBasesListener) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    pressKey(KeyCode::KEY_BACK);
    tick();
    EXPECT_EQ(level->m_ngamestate, kGameStatePause);
}

// The pourers start pouring when the target prompt has closed, not before.
TEST_F(HamburgerSceneTest, ThePourersStartWithPlay) {
    TestHamburgerScene* level = enter();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->m_vcolamachine.size(), 1u);
    ColaMachine* pourer = level->m_vcolamachine[0];
    ASSERT_EQ(pourer->getPourTime(), 8.0f);
    float started = -1.0f;
    ASSERT_TRUE(stepUntil([&] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    started = 0.0f;
    stepSeconds(7.5f);
    EXPECT_EQ(pourer->getOperateCola(), nullptr);
    stepSeconds(1.0f);
    EXPECT_NE(pourer->getOperateCola(), nullptr);
    (void)started;
}

// The start of a guided level: the guide starts at its first step, play begins and the first overlay
// shows.
TEST_F(HamburgerSceneTest, TheTargetPromptsClosingStartsTheGuideAndPlay) {
    GlobalData* store = GlobalData::shareGlobalData();
    ASSERT_TRUE(store->GetGuideStatus(kShop, kGuidedChapter));
    TestHamburgerScene* level = enter(kGuidedChapter);
    ASSERT_NE(level, nullptr);
    tick(2);
    ASSERT_NE(level->m_ptargetprompt, nullptr);
    EXPECT_EQ(store->guideStep, -1);
    ASSERT_TRUE(stepUntil([&] { return level->m_ngamestate == kGameStatePlaying; }, 5.0f));
    EXPECT_EQ(level->m_ptargetprompt, nullptr);
    EXPECT_NE(store->guideStep, -1);
    EXPECT_EQ(store->guideSubStep, 0);
    EXPECT_NE(scene()->getChildByName("guidelayer"), nullptr);
}

// While the tutorial stands at one of its raw-stock steps only that ingredient can be taken, and taking it
// completes the step; at the step that locks the raw stock nothing there answers; at any other step every
// ingredient can be taken.
TEST_F(HamburgerScenePlayTest, TheTutorialLetsOnlyItsIngredientThrough) {
    struct Gate {
        const char* key;
        int allowed;  // raw-stock position, -1 none
        int refused;  // raw-stock position, -1 none
        const char* posts;
    };
    const Gate gates[] = {
        {"Gt1_1_2", 4, 5, "Gt1_1_3"},   {"Gt1_1_3", 5, 4, "Gt1_1_4"},   {"Gt1_1_10", 5, 1, "Gt1_1_11"},
        {"Gt1_6_1", 5, 4, "Gt1_6_2"},   {"Gt1_9_1", 4, 1, "Gt1_9_2"},   {"Gt1_9_2", 1, 4, nullptr},
        {"Gt1_21_2", 8, 9, "Gt1_21_3"}, {"Gt1_24_2", 9, 8, "Gt1_24_3"}, {"guideevent9", -1, 1, nullptr},
        {"Gt1_99_1", 6, -1, nullptr},
    };
    TestHamburgerScene* level = enterPlaying(kGuidedChapter);
    ASSERT_NE(level, nullptr);
    const auto held = [level] {
        return level->m_pslaver->getPlateData().size() + level->m_pfryingpan->getMeatData().size();
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.key);
        standAt(gate.key);
        m_guideKeys.clear();
        if (gate.refused > 0) {
            const size_t before = held();
            touchBegan(rawStock(gate.refused));
            EXPECT_EQ(level->m_pdragimg, nullptr);
            touchEnded(rawStock(gate.refused));
            EXPECT_EQ(held(), before);
            EXPECT_TRUE(m_guideKeys.empty());
        }
        if (gate.allowed < 0) continue;
        const size_t before = held();
        touchBegan(rawStock(gate.allowed));
        const bool dragged = level->m_pdragimg != nullptr;
        touchEnded(rawStock(gate.allowed));
        EXPECT_TRUE(dragged || held() == before + 1);
        EXPECT_EQ(m_guideKeys,
                  gate.posts ? std::vector<std::string>{gate.posts} : std::vector<std::string>{});
    }
}

// Steps of the tutorial during which the plates, and at the trash step the cups too, cannot be picked up.
TEST_F(HamburgerScenePlayTest, TheTutorialLocksThePlatesAndTheCupsAtItsSteps) {
    struct Lock {
        const char* key;
        bool plates;
        bool cups;
    };
    const Lock locks[] = {{"Gt1_1_8", true, true},
                          {"Gt1_1_12", true, false},
                          {"Gt1_9_2", true, false},
                          {"Gt1_99_1", false, false}};
    TestHamburgerScene* level = enterPlaying(kGuidedChapter);
    ASSERT_NE(level, nullptr);
    standAt("Gt1_99_1");
    tap(rawStock(1));
    ASSERT_EQ(level->m_pslaver->getPlateData().size(), 1u);
    ColaMachine* pourer = level->m_vcolamachine.at(0);
    ASSERT_TRUE(stepUntil([pourer] { return pourer->getOperateCola() != nullptr; }, 10.0f));
    const Vec2 cup = centre(pourer->getCollisionPanel());
    const Vec2 nowhere(1000.0f, 650.0f);
    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.key);
        standAt(lock.key);
        touchBegan(plate(level, 0));
        EXPECT_EQ(level->m_pdragimg == nullptr, lock.plates);
        touchEnded(nowhere);
        stepSeconds(1.0f);
        touchBegan(cup);
        EXPECT_EQ(level->m_pdragimg == nullptr, lock.cups);
        if (!lock.cups) {
            EXPECT_EQ(level->m_ndragtype, static_cast<int>(DragMaterialType::ColaMachine));
        }
        touchEnded(nowhere);
        stepSeconds(1.0f);
        ASSERT_EQ(level->m_pslaver->getPlateData().size(), 1u);
        ASSERT_NE(pourer->getOperateCola(), nullptr);
    }
}

// At the trash step only the burnt patty opens the lid and goes in, which completes the step; at any other
// step of a running tutorial the trash stays shut.
TEST_F(HamburgerScenePlayTest, DuringTheTutorialTheTrashTakesOnlyTheBurntPattyAtItsStep) {
    TestHamburgerScene* level = enterPlaying(kGuidedChapter);
    ASSERT_NE(level, nullptr);
    addFood(kBurnt);
    ASSERT_EQ(meatsOf(level->m_pfryingpan->getMeatData()), std::vector<int>({kBurnt}));
    level->m_npaynum = 10;
    for (const char* key : {"Gt1_1_8", "Gt1_99_1"}) {
        SCOPED_TRACE(key);
        standAt(key);
        m_guideKeys.clear();
        touchBegan(rawStock(6));  // cheese
        ASSERT_NE(level->m_pdragimg, nullptr);
        touchMoved(trash());
        EXPECT_EQ(level->m_ptrashimg->getPictureName(), "AllRes/Picture/Gameshop/1/dp8.png");
        touchEnded(trash());
        EXPECT_EQ(level->m_npaynum, 10);
        EXPECT_TRUE(m_guideKeys.empty());
    }
    standAt("Gt1_99_1");
    touchBegan(panItem(level, 0));
    ASSERT_NE(level->m_pdragimg, nullptr);
    touchMoved(trash());
    EXPECT_EQ(level->m_ptrashimg->getPictureName(), "AllRes/Picture/Gameshop/1/dp8.png");
    touchEnded(trash());
    stepSeconds(1.0f);
    ASSERT_EQ(meatsOf(level->m_pfryingpan->getMeatData()), std::vector<int>({kBurnt}));

    standAt("Gt1_1_8");
    m_guideKeys.clear();
    touchBegan(panItem(level, 0));
    ASSERT_NE(level->m_pdragimg, nullptr);
    touchMoved(trash());
    EXPECT_EQ(level->m_ptrashimg->getPictureName(), "AllRes/Picture/Gameshop/1/dp9.png");
    touchEnded(trash());
    EXPECT_TRUE(level->m_pfryingpan->getMeatData().empty());
    EXPECT_EQ(m_guideKeys, std::vector<std::string>({"Gt1_1_9"}));
    EXPECT_EQ(level->m_npaynum, 7);  // half the raw patty's 6
}

// During the tutorial a dragged food follows the finger only inside the step's rectangle.
TEST_F(HamburgerScenePlayTest, DuringTheTutorialTheFoodMovesOnlyInsideTheStepsRectangle) {
    TestHamburgerScene* level = enterPlaying(kGuidedChapter);
    ASSERT_NE(level, nullptr);
    addFood(kPanFood);
    standAt("Gt1_6_1");  // its rectangle: 100 x 100 at (1500, 0)
    touchBegan(panItem(level, 0));
    ImageView* dragged = level->m_pdragimg;
    ASSERT_NE(dragged, nullptr);
    const Vec2 start = dragged->getPosition();
    touchMoved(Vec2(600.0f, 300.0f));
    EXPECT_EQ(dragged->getPosition(), start);
    touchMoved(Vec2(1550.0f, 50.0f));
    EXPECT_NE(dragged->getPosition(), start);
    touchEnded(Vec2(1550.0f, 50.0f));
}

// Thrown away, a food leaves whichever station it came from; dropped on nothing, it flies back and its
// station holds it again.
TEST_F(HamburgerScenePlayTest, EverySourceLosesAThrownFoodAndGetsBackAFoodDroppedOnNothing) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    tap(rawStock(1));
    addFood(kPanFood);
    addFood(kPanFood);
    addFood(kChips);
    addFood(1028);
    dragAndSettle(panItem(level, 1), traySlot(level, 0));
    ColaMachine* pourer = level->m_vcolamachine.at(0);
    ASSERT_TRUE(stepUntil([pourer] { return pourer->getOperateCola() != nullptr; }, 10.0f));

    struct Source {
        const char* name;
        DragMaterialType type;
        std::function<Node*()> picture;  // the station's own picture of the item
        std::function<Vec2()> item;
        std::function<size_t()> held;
    };
    const Source sources[] = {
        {"pan", DragMaterialType::FryingPan, [&] { return level->m_pfryingpan->getOperateImgVec().at(0); },
         [&] { return panItem(level, 0); }, [&] { return level->m_pfryingpan->getMeatData().size(); }},
        {"tray", DragMaterialType::KeepHot, [&] { return level->m_pkeephot->getOperateImgVec().at(0); },
         [&] { return trayItem(level, 0); }, [&] { return level->m_pkeephot->getMeatData().size(); }},
        {"plates", DragMaterialType::Slaver, [&] { return level->m_pslaver->getOperateImgVec().at(0); },
         [&] { return plate(level, 0); }, [&] { return level->m_pslaver->getPlateData().size(); }},
        {"chips", DragMaterialType::FryGrillPotChip,
         [&] { return level->m_pfrygrillpot->getOperateChipImgVec().at(0); },
         [&] { return chipsItem(level, 0); },
         [&] { return level->m_pfrygrillpot->getChipTrayData().size(); }},
        {"chicken", DragMaterialType::FryGrillPotChicken,
         [&] { return level->m_pfrygrillpot->getOperateChickenImgVec().at(0); },
         [&] { return centre(level->m_pfrygrillpot->getOperColChickenVec().at(0)); },
         [&] { return level->m_pfrygrillpot->getChickenTrayData().size(); }},
        {"cup", DragMaterialType::ColaMachine, [&] { return pourer->getOperateCola(); },
         [&] { return centre(pourer->getCollisionPanel()); },
         [&] { return static_cast<size_t>(pourer->getOperateCola() != nullptr); }},
    };
    const Vec2 nowhere(1000.0f, 650.0f);
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        ASSERT_EQ(source.held(), 1u);
        const Vec2 home = CommonMethod::getWorldPoint(source.picture());
        touchBegan(source.item());
        ASSERT_NE(level->m_pdragimg, nullptr);
        EXPECT_EQ(level->m_ndragtype, static_cast<int>(source.type));
        touchMoved(nowhere);
        touchEnded(nowhere);
        stepSeconds(1.0f);
        ASSERT_EQ(source.held(), 1u);
        EXPECT_EQ(CommonMethod::getWorldPoint(source.picture()), home);
        EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);

        dragAndSettle(source.item(), trash());
        EXPECT_EQ(source.held(), 0u);
        EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
    }
}

// A cancelled touch puts a station's food back and drops a raw ingredient; neither is offered to anyone.
TEST_F(HamburgerScenePlayTest, ACancelledDragPutsTheFoodDown) {
    TestHamburgerScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    addFood(kPanFood);
    level->m_npaynum = 10;
    touchBegan(panItem(level, 0));
    ASSERT_NE(level->m_pdragimg, nullptr);
    touchMoved(trash());
    touchCancelled(trash());
    EXPECT_EQ(level->m_pdragimg, nullptr);
    EXPECT_EQ(level->m_ndragtype, -1);
    stepSeconds(1.0f);
    EXPECT_EQ(meatsOf(level->m_pfryingpan->getMeatData()), std::vector<int>({kPanFood}));
    EXPECT_EQ(level->m_npaynum, 10);

    touchBegan(rawStock(6));
    ASSERT_NE(level->m_pdragimg, nullptr);
    touchMoved(trash());
    touchCancelled(trash());
    EXPECT_EQ(level->m_pdragpanel->getChildrenCount(), 0u);
    EXPECT_EQ(level->m_npaynum, 10);
}
