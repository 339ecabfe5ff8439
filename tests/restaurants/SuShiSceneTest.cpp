/*
 * Plays the sushi scene with simulated touches and checks where each food ends up: at a customer,
 * in the trash, in a machine or back at its source. The helpers turn item, station and slot
 * numbers into touch points and read a slot's food from its picture's tag. A test first edits
 * tables or the layout, then enters the level, then fills the machines by touch or directly
 * through addMaterial. Touches go through the scene's own handling, so one drop can change the
 * source slot, the drag panel, the balance m_npaynum and the recorded events together. Animated
 * results are checked only after stepping time forward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SuShiSceneFixture.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/LabelAtlas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "level/Customer.h"
#include "level/GameState.h"
#include "restaurants/sushi/AlcoholMachine.h"
#include "restaurants/sushi/AlcoholTray.h"
#include "restaurants/sushi/Dessert.h"
#include "restaurants/sushi/SuShiAccessories.h"
#include "restaurants/sushi/SuShiKeepHot.h"
#include "restaurants/sushi/SuShiSlaver.h"
#include "state/GlobalData.h"
#include "support/GameTables.h"
#include "ui/CommonMethod.h"
#include "ui/UiManager.h"

#include <rapidjson/document.h>

using namespace engine;

namespace {

constexpr int kRice = 1072, kSalmon = 1077, kTuna = 1071, kDessert = 1079, kSake = 1080, kWarmSake = 1082;
// The failed dish's id is taken from the scene class, so the tests follow the value the scene
// itself uses.
constexpr int kTunaRoll = 4416, kSalmonRoll = 4417, kFailed = SuShiScene::kFailedDish;
constexpr const char* kBook = "Recipes/RecipesView.csb";

// Sound effects started whose file holds the fragment.
int plays(const std::string& fragment) {
    // The count runs over the whole recorded call list, so a test takes it before an action and
    // compares the difference afterwards.
    const auto& calls = AudioEngine::calls();
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&fragment](const AudioEngine::Call& c) {
            // Calls with another operation on the same file are left out; only a start counts as a
            // play.
            return c.operation == "play" && c.file.find(fragment) != std::string::npos;
        }));
}

}  // namespace

// The sushi scene on the sample tree: chapter 1 of shop 4, its level rows without "unlock" lists, so that
// each test says what the player owns (every machine and food at level 0 unless it says otherwise); the
// tutorial done unless a test runs it; no customer comes unless a test seats one.
class SuShiSceneTest : public SuShiFixture {
protected:
    void SetUp() override {
        // The fixture's own set-up comes first, because the two calls after it change what that
        // set-up has prepared.
        SuShiFixture::SetUp();
        eraseUnlocks();
        // The dessert's tutorial, whose step the scene holds, as a later chapter has it.
        addTutorials({5}, 5);
    }

    // The level built and running in its target prompt; levels: the equipment and foods not at level 0.
    TestSuShiScene* enter(const std::map<int, int>& levels = {}, bool guided = false) {
        // The scene is built through the test subclass's creator, so the object really is a
        // TestSuShiScene and its opened members can be read.
        return enterLevel<TestSuShiScene>(&TestSuShiScene::createSceneWithfile, levels, guided);
    }
    TestSuShiScene* enterPlaying(const std::map<int, int>& levels = {}, bool guided = false) {
        // The base class must be named: this class's own enterPlaying hides the base template, and
        // an unqualified call with a template argument would not compile.
        return RestaurantSceneFixture::enterPlaying<TestSuShiScene>(&TestSuShiScene::createSceneWithfile,
                                                                    levels, guided);
    }
    // A tutorial of the level pending, standing at key, without its overlay.
    void guideAt(const std::string& key) {
        (*GlobalData::shareGlobalData()->getGuideDataById(kShop, 1))["status"] = 0;
        // The status cleared above is that of chapter 1, the chapter being played, even when key
        // belongs to another chapter's tutorial such as Gt4_3_2.
        standAt(key);
    }

    // Items count from 1, as in the fixture's description, while the collision list counts from 0:
    // item 4, the tuna, is read at index 3. The station and slot helpers below take indices from
    // 0.
    static Vec2 shelfItem(TestSuShiScene* level, int n) {
        return centre(level->m_psushiaccessories->getCollisionVec().at(static_cast<size_t>(n - 1)));
    }
    static Vec2 station(TestSuShiScene* level, int i) {
        return centre(level->m_psushislaver->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 make(TestSuShiScene* level, int i) {
        // Station roots are named from 1, so index 0 looks up SuShiSlaver1. The button is searched
        // under that root because each station has a Make_Button of its own.
        Node* root = UiManager::GetChildByName(level->m_psushislaver, "SuShiSlaver" + std::to_string(i + 1));
        return centre(UiManager::GetChildByName(root, "Make_Button"));
    }
    static Vec2 traySlot(TestSuShiScene* level, int i) {
        return centre(level->m_psushikeephot->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 warmerSlot(TestSuShiScene* level, int i) {
        return centre(level->m_palcoholmachine->getCollisionVec().at(static_cast<size_t>(i)));
    }
    static Vec2 bottles(TestSuShiScene* level) { return centre(level->m_palcoholtray->getCollision()); }
    static Vec2 desserts(TestSuShiScene* level) { return centre(level->m_pdessert->getCollisionPanel()); }
    static Vec2 trash(TestSuShiScene* level) { return centre(level->m_ptrashpanel); }
    static Vec2 menu(TestSuShiScene* level) { return centre(level->m_pmenubutton); }
    static int dragged(TestSuShiScene* level) { return level->m_pdragimg ? level->m_pdragimg->getTag() : -1; }
    // Counts what still hangs on the drag panel. A food flying home is counted although the finger
    // has let it go, so this can be 1 after a drag has ended.
    static size_t pictures(TestSuShiScene* level) { return level->m_pdragpanel->getChildren().size(); }
    static int stationDish(TestSuShiScene* level, int i) {
        // The picture's tag is the food's id, for instance 4416 for the tuna roll; an empty place
        // shows -1.
        return level->m_psushislaver->getOperateSuShiSlaver().at(static_cast<size_t>(i))->getTag();
    }
    static int trayFood(TestSuShiScene* level, int i) {
        return level->m_psushikeephot->getOperateImgVec().at(static_cast<size_t>(i))->getTag();
    }
    static int stationStatus(TestSuShiScene* level, int i) {
        // In these tests status 0 is a station free again and 4 a finished dish waiting to be
        // lifted.
        return level->m_psushislaver->getStationData()
            .at(static_cast<size_t>(i))
            .asMap()
            .at("status")
            .asInt();
    }

    // The shelf items laid on the first station and made into its dish, waiting there.
    void roll(TestSuShiScene* level, const std::vector<int>& items) {
        // The order of items matters: the rice, item 1, has to come first, since a station takes
        // no other ingredient before its base.
        for (int n : items) drag(shelfItem(level, n), station(level, 0));
        tap(make(level, 0));
        // A failed assertion here leaves only this helper and the calling test goes on, so tests
        // that depend on the dish check stationDish themselves.
        ASSERT_TRUE(stepUntil([level] { return stationStatus(level, 0) == 4; }, 15.0f));
    }
    // Can be null when no penalty has been shown, so a test asserts on it before reading its text.
    static LabelAtlas* prompt(TestSuShiScene* level) { return penaltyPrompt(level->m_poperationpanel); }
};

TEST_F(SuShiSceneTest, EveryMachineIsMadeUnderItsNodeWhateverThePlayerOwns) {
    // Level 0 is a machine owned at its lowest level, -1 one the player does not have; the scene
    // must create the nodes in both cases.
    for (int level : {0, -1}) {
        SCOPED_TRACE(level);
        std::map<int, int> levels;
        // Only four of the six machines below have an equipment id here; the ingredient shelf and
        // the bottle tray are checked without one.
        for (int equipment : {2026, 2027, 2028, 2029}) levels[equipment] = level;
        TestSuShiScene* scene = enter(levels);
        ASSERT_NE(scene, nullptr);
        const std::pair<Node*, const char*> machines[] = {
            {scene->m_psushiaccessories, "SuShiAccessories_Node"},
            {scene->m_psushikeephot, "SuShiKeepHot_Node"},
            {scene->m_palcoholmachine, "AlcoholMachine_Node"},
            {scene->m_palcoholtray, "AlcoholTray_Node"},
            {scene->m_pdessert, "Dessert_Node"},
            {scene->m_psushislaver, "SuShiSlaver_Node"}};
        for (const auto& [machine, node] : machines) {
            SCOPED_TRACE(node);
            // Asserted, not just expected, because the next check follows the pointer to its
            // parent.
            ASSERT_NE(machine, nullptr);
            EXPECT_EQ(machine->getParent()->getName(), node);
        }
        EXPECT_NE(scene->m_pmenubutton, nullptr);
    }
}

TEST_F(SuShiSceneTest, TheFailedRollCostsItsOwnPriceWholeAndAnyOtherFoodHalfItsCost) {
    struct Case {
        const char* what;
        std::function<void(rapidjson::Value& row, rapidjson::Document& table)> edit;
        const char* shown;
        int penalty;
    };
    // Only a positive "sp" is used as it stands. A price of 0, a missing "sp", an empty level list
    // and a missing one all end at the same penalty of 10.
    const Case cases[] = {
        {"sp 7", [](rapidjson::Value& row, rapidjson::Document&) { row["lv"][0]["sp"].SetInt(7); }, "-7", 7},
        {"sp 0", [](rapidjson::Value& row, rapidjson::Document&) { row["lv"][0]["sp"].SetInt(0); }, "-10",
         10},
        {"no sp", [](rapidjson::Value& row, rapidjson::Document&) { row["lv"][0].RemoveMember("sp"); }, "-10",
         10},
        {"an empty lv", [](rapidjson::Value& row, rapidjson::Document&) { row["lv"].Clear(); }, "-10", 10},
        {"no lv", [](rapidjson::Value& row, rapidjson::Document&) { row.RemoveMember("lv"); }, "-10", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editFoods([&c](int id, rapidjson::Value& row, rapidjson::Document& table) {
            if (id == kFailed) c.edit(row, table);
        });
        // The table is edited before the restart and the level is entered after it, so the new
        // level is built from the edited prices.
        restartGame();
        TestSuShiScene* level = enterPlaying();
        ASSERT_NE(level, nullptr);
        roll(level, {1, 2, 4});  // rice, salmon and tuna make no known roll
        ASSERT_EQ(stationDish(level, 0), kFailed);
        // Set after the roll is made, so that only the drop into the trash is measured. 20 is
        // above every penalty in the table, which keeps the expected balance positive: 20 - 7 = 13
        // or 20 - 10 = 10.
        level->m_npaynum = 20;
        drag(station(level, 0), trash(level));
        EXPECT_EQ(level->m_npaynum, 20 - c.penalty);
        ASSERT_NE(prompt(level), nullptr);
        EXPECT_EQ(prompt(level)->getString(), c.shown);
        // The trash has to tell the station as well; otherwise the dish would be paid for and
        // still occupy its place.
        EXPECT_EQ(stationStatus(level, 0), 0);
    }
    // The rice at a price of 7 costs 3; the failed roll, made of the rice, at 11 costs 11.
    setTable("food", "");
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document&) {
        // An odd price shows the rounding: 7 / 2 is 3 in whole numbers. The failed roll's 11 would
        // give 5 if it were halved too, so the two rules cannot be confused.
        if (id == kRice) row["lv"][0]["sp"].SetInt(7);
        if (id == kFailed) row["lv"][0]["sp"].SetInt(11);
    });
    restartGame();
    TestSuShiScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    level->m_npaynum = 20;
    drag(shelfItem(level, 1), trash(level));
    EXPECT_EQ(level->m_npaynum, 20 - 3);
    roll(level, {1, 3});
    ASSERT_EQ(stationDish(level, 0), kFailed);
    drag(station(level, 0), trash(level));
    // The balance is not reset between the two drops, so both penalties add up: 20 - 3 - 11 = 6.
    EXPECT_EQ(level->m_npaynum, 20 - 3 - 11);
}

TEST_F(SuShiSceneTest, ADishLiftedFromTheTrayIsNotTakenByTheTrayAndGoesToTheTrashThereElseBack) {
    TestSuShiScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->m_psushikeephot->addMaterial(kShop, kTunaRoll, 0));
    // Slot 1 is an empty neighbour and slot 0 the roll's own place. Neither drop may move the
    // roll, so it is found in slot 0 both times.
    for (int slot : {1, 0}) {
        SCOPED_TRACE(slot);
        drag(traySlot(level, 0), traySlot(level, slot));
        EXPECT_EQ(pictures(level), 1u);  // on its way back
        // The picture needs time to fly home; the slots are read once it has landed.
        stepSeconds(1.0f);
        EXPECT_EQ(trayFood(level, 0), kTunaRoll);
        EXPECT_EQ(trayFood(level, 1), -1);
    }
    // Over a trash that lies on the second slot, the roll goes in: half of the rice and the tuna.
    moveInSceneLayout("TrashClicked_Panel",
                      centre(level->m_psushikeephot->getCollisionVec().at(1)) - Vec2(60.0f, 70.0f));
    // The layout change only shows in a newly built scene, so the level is entered again and its
    // tray filled anew.
    level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->m_psushikeephot->addMaterial(kShop, kTunaRoll, 0));
    level->m_npaynum = 10;
    drag(traySlot(level, 0), traySlot(level, 1));
    EXPECT_EQ(trayFood(level, 0), -1);
    EXPECT_EQ(trayFood(level, 1), -1);
    // Rice and tuna cost 3 each, so half of 6 is taken and 10 becomes 7.
    EXPECT_EQ(level->m_npaynum, 10 - (3 + 3) / 2);
    // No picture is left straight after the drop: a food the trash accepts does not fly back.
    EXPECT_EQ(pictures(level), 0u);
}

TEST_F(SuShiSceneTest, ABottleOrAShelfIngredientDroppedNowhereGoesAtOnceAndTheOtherFoodsFlyBack) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == kSake) setMember(row, table, "ct", 2);  // a bottle dragged, as the tray offers it then
    });
    TestSuShiScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // Each source that holds single foods must have one before the drops start: this roll fills
    // the station, the next two calls the tray and the warmer.
    roll(level, {1, 4});
    ASSERT_TRUE(level->m_psushikeephot->addMaterial(kShop, kSalmonRoll, 0));
    level->m_palcoholmachine->addMaterial(kShop, kWarmSake);
    // Each row gives the source, the point to lift from, the food's id, whether it flies back, and
    // a reader for the food shown at the source.
    const DropCase cases[] = {
        {"shelf", shelfItem(level, 1), kRice, false,
         [level] { return level->m_psushiaccessories->getOperateImgVec()[0]->getTag(); }},
        {"bottle tray", bottles(level), kSake, false,
         [level] { return level->m_palcoholtray->getOperateImg()->getTag(); }},
        {"keep-warm tray", traySlot(level, 0), kSalmonRoll, true, [level] { return trayFood(level, 0); }},
        {"warmer", warmerSlot(level, 0), kWarmSake, true,
         [level] { return level->m_palcoholmachine->getOperateMaterialVec()[0]->getTag(); }},
        {"dessert shelf", desserts(level), kDessert, true,
         [level] { return level->m_pdessert->getOperateImgVec()[0]->getTag(); }},
        {"station", station(level, 0), kTunaRoll, true, [level] { return stationDish(level, 0); }},
    };
    for (const DropCase& c : cases) dropNowhere(level, c);
}

TEST_F(SuShiSceneTest, APauseOrTheRecipeBookMidDragLeavesNoPictureOfAnEndlessSourcesFood) {
    editFoods([](int id, rapidjson::Value& row, rapidjson::Document& table) {
        if (id == kSake) setMember(row, table, "ct", 2);
    });
    TestSuShiScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->m_psushikeephot->addMaterial(kShop, kTunaRoll, 0));
    struct Case {
        const char* source;
        Vec2 at;
        bool book;  // else the pause button
    };
    // The shelf's and the bottle tray's foods are removed; the tray's roll flies home as from a cancelled
    // touch.
    const Case cases[] = {
        {"shelf, paused", shelfItem(level, 1), false},         {"bottle, paused", bottles(level), false},
        {"shelf, the book", shelfItem(level, 2), true},        {"bottle, the book", bottles(level), true},
        {"keep-warm tray, paused", traySlot(level, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Finger 0 keeps holding the food while finger 1 presses the button, so the drag is
        // interrupted without its own touch ending.
        touchBegan(c.at, 0);
        ASSERT_NE(level->m_pdragimg, nullptr);
        touchMoved(kNowhere, 0);
        const Vec2 second = c.book ? menu(level) : centre(findNode("Pause_Button"));
        touchBegan(second, 1);
        touchEnded(second, 1);
        step(12);
        EXPECT_EQ(level->m_ngamestate, c.book ? kGameStateCookBook : kGameStatePause);
        // The drag is already over here, though the tray's roll may still be in flight; the drag
        // panel is therefore checked only a second later.
        EXPECT_EQ(level->m_pdragimg, nullptr);
        stepSeconds(1.0f);
        EXPECT_EQ(pictures(level), 0u);
        touchEnded(kNowhere, 0);  // the finger lifted over the view: nothing is dragged
        // True in the shelf and bottle cases too, where the roll was never touched. In the last
        // case it shows that the interrupted drag lost nothing.
        EXPECT_EQ(trayFood(level, 0), kTunaRoll);
        EXPECT_TRUE(level->m_psushikeephot->getOperateImgVec()[0]->isVisible());
        // Back to play.
        EXPECT_TRUE(UiManager::EscCloseUI());
        // The next case needs a running level, since a food could not be lifted while the level is
        // still paused or showing the book.
        ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 3.0f));
        step(30);
    }
}

TEST_F(SuShiSceneTest, WhileATutorialIsPendingOnlyTheFoodOfItsStepIsPickedAndNothingAtAnUnlistedStep) {
    TestSuShiScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // Rice and roe match no recipe, which gives the failed roll that step Gt4_1_8 asks for.
    roll(level, {1, 3});
    ASSERT_EQ(stationDish(level, 0), kFailed);
    ASSERT_TRUE(level->m_psushikeephot->addMaterial(kShop, kTunaRoll, 0));
    level->m_palcoholmachine->addMaterial(kShop, kWarmSake);
    enum Source { Rice, Salmon, Tuna, Failed, TrayRoll, Bottle, WarmSake, Sweet };
    auto at = [level](Source source) {
        switch (source) {
            case Rice:
                return shelfItem(level, 1);
            case Salmon:
                return shelfItem(level, 2);
            case Tuna:
                return shelfItem(level, 4);
            case Failed:
                return station(level, 0);
            case TrayRoll:
                return traySlot(level, 0);
            case Bottle:
                return bottles(level);
            case WarmSake:
                return warmerSlot(level, 0);
            case Sweet:
                return desserts(level);
        }
        // Every source returns inside the switch; this only gives the lambda a result on the path
        // after it.
        return Vec2::ZERO;
    };
    struct Case {
        const char* key;
        Source source;
        bool passes;
        const char* posted;  // null: nothing
    };
    // Each listed step appears twice, once with the food it allows and once with another, so a
    // step that let everything or nothing through would fail one of its rows.
    const Case cases[] = {
        {"Gt4_1_2", Rice, true, nullptr},
        {"Gt4_1_2", Salmon, false, nullptr},
        {"Gt4_1_3", Salmon, true, nullptr},
        {"Gt4_1_3", Rice, false, nullptr},
        {"Gt4_1_4", Tuna, true, nullptr},
        {"Gt4_1_4", Sweet, false, nullptr},
        {"Gt4_1_8", Failed, true, nullptr},
        {"Gt4_1_8", Rice, false, nullptr},
        {"Gt4_1_13", Rice, true, nullptr},
        {"Gt4_1_13", Tuna, false, nullptr},
        {"Gt4_1_14", Tuna, true, nullptr},
        {"Gt4_1_14", Rice, false, nullptr},
        {"Gt4_1_17_1", TrayRoll, true, nullptr},
        {"Gt4_1_17_1", Failed, false, nullptr},
        {"Gt4_3_2", Bottle, true, "Gt4_3_3"},
        {"Gt4_3_2", Rice, false, nullptr},
        {"Gt4_3_4", WarmSake, true, nullptr},
        {"Gt4_3_4", Bottle, false, nullptr},
        {"Gt4_5_3", Sweet, true, nullptr},
        {"Gt4_5_3", TrayRoll, false, nullptr},
        {"Gt4_8_2", Rice, true, nullptr},
        {"Gt4_8_2", Bottle, false, nullptr},
        {"Gt4_8_3", Tuna, true, nullptr},
        {"Gt4_8_3", WarmSake, false, nullptr},
        {"Gt4_8_7", TrayRoll, true, nullptr},
        {"Gt4_8_7", Sweet, false, nullptr},
        // Steps the table does not list.
        {"Gt4_1_5", Rice, false, nullptr},
        {"Gt4_1_9", TrayRoll, false, nullptr},
        {"Gt4_3_3", Bottle, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " source " + std::to_string(c.source));
        guideAt(c.key);
        // Cleared after the step is set, so that only what the touch itself causes is compared
        // below.
        m_guideKeys.clear();
        m_foodEvents.clear();
        const size_t warming = level->m_palcoholmachine->getSlotData().size();
        touchBegan(at(c.source));
        // Read between press and release, because the release ends the drag and clears the
        // picture.
        const bool picked = level->m_pdragimg != nullptr;
        touchEnded(at(c.source));  // a dragged food goes back
        EXPECT_EQ(m_guideKeys, c.posted ? std::vector<std::string>{c.posted} : std::vector<std::string>{});
        // A bottle is sent to the warmer by a tap and not dragged, so the food event is the sign
        // that it passed, not a drag picture.
        if (c.source == Bottle) {
            EXPECT_EQ(m_foodEvents.size(), c.passes ? 1u : 0u);
        } else {
            EXPECT_EQ(picked, c.passes);
        }
        // The step moved on before the sake's row was read: the warmer takes it for its tutorial's second.
        if (c.passes && c.source == Bottle) {
            ASSERT_EQ(level->m_palcoholmachine->getSlotData().size(), warming + 1);
            // The sake's ordinary "wt" is 10. A waiting time of 1 shows that the warmer saw the
            // tutorial's next step, Gt4_3_3, when it took the bottle.
            EXPECT_EQ(level->m_palcoholmachine->getSlotData().back().asMap().at("waittime").asInt(), 1);
            // Index 1 is the bottle just added. The warm sake prepared at the start stays at index
            // 0, where the row for Gt4_3_4 lifts it.
            level->m_palcoholmachine->removeMaterial(1);
        }
        UiManager::CloseGuide();
        // A food let go above flies home during this second, so the next case finds its source
        // filled again.
        stepSeconds(1.0f);
    }
}

TEST_F(SuShiSceneTest, ATapOnTheBottleTrayClicksBeforeItsSakeIsSentToTheWarmer) {
    TestSuShiScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    // Starts at -1, a value no count can have, so the check below also fails if the event is never
    // posted.
    int clicksWhenPosted = -1;
    director()->getEventDispatcher()->addCustomEventListener(
        "Event_AddFood",
        [&clicksWhenPosted](EventCustom*) { clicksWhenPosted = plays("voice/Click_Bottle"); });
    const int clicks = plays("voice/Click_Bottle");
    tap(bottles(level));
    EXPECT_EQ(m_foodEvents, (std::vector<std::pair<std::string, int>>{{"Event_AddFood", kSake}}));
    // The count taken inside the listener already includes the new click, which proves the order;
    // the final count alone would be the same either way.
    EXPECT_EQ(clicksWhenPosted, clicks + 1);
    EXPECT_EQ(plays("voice/Click_Bottle"), clicks + 1);
    // The slot holds the raw sake 1080, as it has had no time to warm into 1082.
    EXPECT_EQ(level->m_palcoholmachine->getOperateMaterialVec()[0]->getTag(), kSake);
    EXPECT_EQ(level->m_pdragimg, nullptr);
}

TEST_F(SuShiSceneTest, TheRecipeBookOpensWithoutATutorialOrAtItsStepAndOnlyWhenThePanelGetsTheClick) {
    TestSuShiScene* level = enterPlaying({}, true);
    ASSERT_NE(level, nullptr);
    struct Case {
        const char* key;  // "": the tutorial done
        bool opens;
    };
    // The steps just before and just after Gt4_1_10 must both refuse, so the book is tied to
    // exactly that step and not to having reached it.
    const Case cases[] = {{"Gt4_1_9", false}, {"Gt4_1_11", false}, {"Gt4_1_10", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (*c.key)
            guideAt(c.key);
        else
            finishTutorial();
        const int turns = plays("voice/Turn_Book");
        tap(menu(level));
        EXPECT_EQ(level->m_ngamestate, c.opens ? kGameStateCookBook : kGameStatePlaying);
        EXPECT_EQ(plays("voice/Turn_Book"), turns + (c.opens ? 1 : 0));
        step(12);
        // The tutorial's overlay is closed before the book is looked for and before Escape is
        // sent, so that Escape reaches the book.
        UiManager::CloseGuide();
        EXPECT_EQ(UiManager::isexistUI(kBook), c.opens);
        // A refused tap leaves the level playing, so there is nothing to close before the next
        // case.
        if (!c.opens) continue;
        EXPECT_TRUE(UiManager::EscCloseUI());
        ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 3.0f));
    }
    // The click is the panel's whatever the level's state, but a view over the level keeps it from the panel.
    level->m_ngamestate = kGameStateReady;
    tap(menu(level));
    EXPECT_EQ(level->m_ngamestate, kGameStateCookBook);
    step(12);
    ASSERT_TRUE(UiManager::EscCloseUI());
    ASSERT_TRUE(stepUntil([level] { return level->m_ngamestate == kGameStatePlaying; }, 3.0f));
    tapWidget("Pause_Button");
    step(12);
    ASSERT_EQ(level->m_ngamestate, kGameStatePause);
    const int turns = plays("voice/Turn_Book");
    tap(menu(level));
    step(12);
    // The state alone could hide a book opened on top of the pause, so the page sound and the view
    // are checked as well.
    EXPECT_EQ(level->m_ngamestate, kGameStatePause);
    EXPECT_EQ(plays("voice/Turn_Book"), turns);
    EXPECT_FALSE(UiManager::isexistUI(kBook));
}

TEST_F(SuShiSceneTest, ARefusingCustomerEndsTheDropTheFoodReachingNeitherTheTrayNorTheTrash) {
    // The trash lies partly under the second seat's customer.
    moveInSceneLayout("TrashClicked_Panel", Vec2(760.0f, 450.0f));
    TestSuShiScene* level = enterPlaying();
    ASSERT_NE(level, nullptr);
    Customer* customer = seatWaiting(level, {kSalmonRoll}, 1);
    ASSERT_NE(customer, nullptr);
    const Rect area = customer->getcustomerWorldRect();
    // 20 inside the customer's right edge; the next point is 40 outside it at the same height, so
    // only the customer makes the difference between them.
    const Vec2 refused(area.getMaxX() - 20.0f, 500.0f);
    const Vec2 trashOnly(area.getMaxX() + 40.0f, 500.0f);
    // Checks the set-up: if the trash did not reach this point, a food flying back would prove
    // nothing about the customer's refusal.
    ASSERT_TRUE(CommonMethod::getWorldBoundingBox(level->m_ptrashpanel).containsPoint(refused));
    ASSERT_TRUE(level->m_psushikeephot->addMaterial(kShop, kTunaRoll, 0));
    level->m_npaynum = 10;
    drag(traySlot(level, 0), refused);
    stepSeconds(1.0f);
    // The customer ordered the salmon roll and is offered the tuna roll. It returns to its slot
    // with the balance still 10, although the trash lies under the same point.
    EXPECT_EQ(trayFood(level, 0), kTunaRoll);
    EXPECT_EQ(level->m_npaynum, 10);
    EXPECT_EQ(level->m_nservedfood, 0);
    // Beside the customer the trash takes it; the ordered roll the customer takes, and the tray is told.
    drag(traySlot(level, 0), trashOnly);
    EXPECT_EQ(trayFood(level, 0), -1);
    // Half of the rice and the tuna again, (3 + 3) / 2 = 3, which leaves 7.
    EXPECT_EQ(level->m_npaynum, 10 - 3);
    ASSERT_TRUE(level->m_psushikeephot->addMaterial(kShop, kSalmonRoll, 2));
    // The same point that refused the tuna roll now serves: the customer is asked before the
    // trash, and only the order decides.
    drag(traySlot(level, 2), refused);
    EXPECT_EQ(level->m_nservedfood, 1);
    EXPECT_EQ(trayFood(level, 2), -1);
}
