/*
 * Taps the main map's buttons and checks what follows: the tap sound, the view that opens with its
 * values, and the calls the host receives. A table of cases runs on one map, entered after the
 * conditions its buttons need have been switched on. The cases share the store's level selection,
 * the save's rows and the stack of open views, so each round selects a level again before its tap
 * and must end with no view open. Separate tests cover the activity button and the ad frame, the
 * lottery's top bar, and a close button tapped twice.
 */
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/events/KeyCode.h"
#include "engine/platform/host/RecordingHost.h"
#include "mainmap/MainScene.h"
#include "state/GlobalData.h"
#include "support/MainMapTest.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

class MainSceneButtonsTest : public testing_support::MainMapTest {
protected:
    // The 25 written here is the value the Evaluate_Button case expects its view to receive, so
    // the two numbers change together.
    void SetUp() override {
        MainMapTest::SetUp();
        setGroup("evaluate", R"([{"diamond": 25}])");
        hostSwitch(1, true);  // the lottery button shows
    }

    // The map with every button of the column shown: the three event windows last for years, the offers
    // are on, the rating and real-name switches are on and the New Year gate is passed.
    MainScene* enterMapWithEveryButton() {
        // Read as seconds, 315360000 is 3650 days of 86400, so the waits in the cases cannot use a
        // window up. Just the first configuration entry of each of the three groups is changed.
        editTable("continuousconfig", [](rapidjson::Document& groups) {
            for (auto& group : groups.GetArray()) {
                const std::string name = group["name"].GetString();
                if (name == "ThanksGiving" || name == "Christmas" || name == "NewYear")
                    group["configuration"][0]["duration"] = 315360000;
            }
        });
        hostSwitch(0, true);
        hostSwitch(5, true);
        hostAnswers("isNetworkAvalible", true);
        // Tables, switches and host answers are in place before the game starts; the two columns
        // belong to the save and are written between the start and the entry to the map.
        startGame();
        setColumn("userdata", "playtime", Variant(20));
        setColumn("chapterdata", "starlv", Variant(0), {1, 11});
        tick(2);  // the offers switch on, then the New Year window opens
        return enterMap();
    }

    // The widget of that name below the named parent (the first of that name when parent is empty).
    void tapIn(const std::string& parent, const std::string& name) {
        // Names repeat on the map: Add_Button lies under both ChargeNode1 and ChargeNode2, and the
        // parent picks one. A failed ASSERT leaves just this helper, so the calling test runs on
        // and its own checks have to notice that no tap was made.
        Node* below = parent.empty() ? nullptr : findNode(parent);
        ASSERT_TRUE(parent.empty() || below) << parent;
        Node* widget = findNode(name, below);
        ASSERT_NE(widget, nullptr) << name;
        tap(worldCenterOf(widget));
    }

    // A running total: callers read it before a tap and compare the difference.
    static int tapSounds() { return soundsPlayed("voice/Tap_Button"); }

    // Four values that all differ from -1, so that a tap which resets them can be told from one
    // that leaves them alone.
    void selectSomeLevel() {
        GlobalData* data = store();
        data->curShopId = 1;
        data->curChapterId = 2;
        data->curShopIndex = 0;
        data->curChapterIndex = 1;
    }
    // True when all four read -1. A single leftover value makes it false and fails the cases that
    // expect clearing.
    bool selectionCleared() const {
        GlobalData* data = store();
        return data->curShopId == -1 && data->curChapterId == -1 && data->curShopIndex == -1 &&
               data->curChapterIndex == -1;
    }
};

// One tap and its expected result. A button may have two rows: Corn_Button with a count of 1 opens
// its own prompt, with 0 the message text853.
struct ButtonCase {
    const char* parent;  // "": the first widget of that name
    const char* widget;
    const char* table;  // the column the tap checks, set first; null: none
    const char* column;
    // Written to the column before the tap and expected there unchanged afterwards; without a
    // table it merely appears in the trace.
    int value;
    const char* path;
    ViewArgs values;
    bool timed;  // the message prompt closes by itself after 2 s; every other view stays until closed
    // True for the three event activity prompts, whose tap has to leave the store's four selection
    // fields at -1.
    bool clearsSelection;
};

const char* const kNoView = "";

TEST_F(MainSceneButtonsTest, EachButtonPlaysTheTapAndOpensItsViewWithItsValues) {
    // The rows run in this order on one map, and a column set by one row keeps its value for the
    // later ones. The Pig_Button row without a column therefore stands before the one that sets
    // PigShowCount to 2.
    const ButtonCase kButtons[] = {
        {"TrophyNavigation",
         "Trophy_Button",
         nullptr,
         nullptr,
         0,
         "Achieve/AchieveView.csb",
         {},
         false,
         false},
        {"ChargeNode1",
         "Add_Button",
         nullptr,
         nullptr,
         0,
         "ChargeShop/ChargeShopView.csb",
         {Variant(0)},
         false,
         false},
        {"ChargeNode2",
         "Add_Button",
         nullptr,
         nullptr,
         0,
         "ChargeShop/ChargeShopView.csb",
         {Variant(1)},
         false,
         false},
        {"",
         "Set_Button",
         nullptr,
         nullptr,
         0,
         "SetView/SetView.csb",
         {Variant(0), Variant(false)},
         false,
         false},
        {"", "OneArmBandit_Button", nullptr, nullptr, 0, "OneArmBandit/OneArmBandit.csb", {}, false, false},
        {"",
         "NewPlayer_Button",
         nullptr,
         nullptr,
         0,
         "FirstRechargePack/FirstRechargePack.csb",
         {Variant(0), Variant(1)},
         false,
         false},
        {"",
         "ThanksActivity_Button",
         nullptr,
         nullptr,
         0,
         "ThanksGiving/ThanksActivityPrompt.csb",
         {},
         false,
         true},
        {"",
         "ThanksGame_Button",
         "activitydata",
         "ThanksGameLimitCount",
         1,
         "ThanksGiving/ThanksGamePrompt.csb",
         {},
         false,
         false},
        {"",
         "ThanksGame_Button",
         "activitydata",
         "ThanksGameLimitCount",
         0,
         "TipPrompt/TipPrompt.csb",
         {Variant("text852")},
         true,
         false},
        {"",
         "Corn_Button",
         "userdata",
         "CornCouponcount",
         1,
         "ThanksGiving/ThanksCornPrompt.csb",
         {},
         false,
         false},
        {"",
         "Corn_Button",
         "userdata",
         "CornCouponcount",
         0,
         "TipPrompt/TipPrompt.csb",
         {Variant("text853")},
         true,
         false},
        {"",
         "ChristmasActivity_Button",
         nullptr,
         nullptr,
         0,
         "Christmas/ChmActicityPrompt.csb",
         {},
         false,
         true},
        {"",
         "ChristmasGame_Button",
         "activitydata",
         "ChristmasGameLimitCount",
         2,
         "Christmas/ChmGamePrompt.csb",
         {},
         false,
         false},
        {"",
         "ChristmasGame_Button",
         "activitydata",
         "ChristmasGameLimitCount",
         0,
         "TipPrompt/TipPrompt.csb",
         {Variant("text852")},
         true,
         false},
        {"",
         "NewYearActivity_Button",
         nullptr,
         nullptr,
         0,
         "NewYear/NYActivityPrompt.csb",
         {Variant(1)},
         false,
         true},
        {"", "OpenNewYear_Button", nullptr, nullptr, 0, "NewYear/NYOpenPrizeView.csb", {}, false, false},
        {"", "DailyTask_Button", nullptr, nullptr, 0, "DailyTask/DailyTask.csb", {Variant(1)}, false, false},
        {"", "Evaluate_Button", nullptr, nullptr, 0, "Evaluate/Evaluate.csb", {Variant(25)}, false, false},
        {"", "OneYuan_Button", nullptr, nullptr, 0, "OneYuan/OneYuan.csb", {}, false, false},
        // A new save has shown no explanation; its first closing opens the piggy bank.
        {"", "Pig_Button", nullptr, nullptr, 0, "PigDesView/PigDesView.csb", {}, false, false},
        {"", "Pig_Button", "activitydata", "PigShowCount", 2, "PigView/PigView.csb", {}, false, false},
        {"", "RealName_Button", nullptr, nullptr, 0, "RealNamePrize/RealNamePrize.csb", {}, false, false},
        {"CommonActivity_Panel",
         "Activity_Button",
         nullptr,
         nullptr,
         0,
         "CommonActivity/CommonActivity.csb",
         {Variant(0)},
         false,
         false},
    };
    ASSERT_NE(enterMapWithEveryButton(), nullptr);
    for (const ButtonCase& c : kButtons) {
        // All rows fail at the same lines, so the trace names the row; column and value tell two
        // rows of one button apart. The null check is needed because adding a null char pointer to
        // a std::string is undefined.
        SCOPED_TRACE(std::string(c.parent) + " " + c.widget + " " + (c.column ? c.column : "") + " " +
                     std::to_string(c.value));
        if (c.table) setColumn(c.table, c.column, Variant(c.value));
        selectSomeLevel();
        const Variant checked = c.table ? Variant(c.value) : Variant();
        const int sounds = tapSounds();

        tapIn(c.parent, c.widget);
        EXPECT_EQ(tapSounds(), sounds + 1);
        const auto views = openViews();
        // Ends the test when no view opened, since views[0] below would read past the end of an
        // empty list.
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].path, c.path);
        EXPECT_EQ(views[0].values, c.values);
        EXPECT_EQ(selectionCleared(), c.clearsSelection);

        // A tap beside the view: no view of the map closes so.
        step(20);
        tap(Vec2(40.0f, 40.0f));
        // The two waits lie on either side of the prompt's closing: after 1.8 s it must still be
        // open, after 2.4 s gone, while an untimed view must still stand.
        stepSeconds(1.8f);
        EXPECT_EQ(openViews().size(), 1u);
        stepSeconds(0.6f);
        EXPECT_EQ(openViews().size(), c.timed ? 0u : 1u);
        // Two rounds, because closing the pig's explanation opens the piggy bank, which needs a
        // close of its own. The limit also keeps a view that will not close from looping forever.
        for (int k = 0; !c.timed && k < 2 && !openViews().empty(); ++k) {
            UiManager::CloseUI(0.0f);
            step(30);
        }
        ASSERT_TRUE(openViews().empty());
        // A refused tap spends nothing.
        if (c.table) {
            // Any table other than "userdata" is looked up in the activity row, so a case on a
            // third table needs a branch here.
            VariantMap& row = std::string(c.table) == "userdata" ? player() : activity();
            EXPECT_EQ(row.at(c.column), checked);
        }
    }
}

TEST_F(MainSceneButtonsTest, TheCommonActivityButtonTellsTheHostAndTheAdFrameOnlyTellsTheHost) {
    hostAnswers("hasNative", true);  // the frame stays when the last view closes
    ASSERT_NE(enterMap(), nullptr);
    tapIn("CommonActivity_Panel", "Activity_Button");
    EXPECT_EQ(hostInts("MainComActClickEvent").size(), 1u);
    UiManager::CloseUI(0.0f);
    step(30);

    // Counted after the activity button's tap, so the equality below speaks for the ad frame
    // alone.
    const int sounds = tapSounds();
    tapIn("AirBoat", "Ad_Panel");
    EXPECT_EQ(hostInts("clicknative").size(), 1u);
    EXPECT_EQ(tapSounds(), sounds);
    EXPECT_TRUE(openViews().empty());
    // The offer button waits for its offer.
    EXPECT_FALSE(findNode("Activity_Button")->isVisible());
}

TEST_F(MainSceneButtonsTest, TheLotteryHidesTheTopBarUntilItCloses) {
    ASSERT_NE(enterMap(), nullptr);
    Node* bar = findNode("TopNavigation");
    tapWidget("OneArmBandit_Button");
    ASSERT_EQ(openPaths(), std::vector<std::string>{"OneArmBandit/OneArmBandit.csb"});
    EXPECT_FALSE(bar->isVisible());
    step(20);
    tapWidget("Close_Button");  // the lottery's own, through its closing events
    step(30);
    EXPECT_TRUE(openViews().empty());
    // One tap on the close button must send the event once.
    EXPECT_EQ(eventCount("Event_CloseOneArmBandit"), 1);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(MainSceneButtonsTest, OneCloseButtonTapClosesTheTopViewOnlyHoweverOftenItIsTapped) {
    ASSERT_NE(enterMap(), nullptr);
    tapWidget("Trophy_Button");
    pressKey(KeyCode::KEY_F3);  // the real-name tip over the achievements
    step(20);
    ASSERT_EQ(openPaths(),
              (std::vector<std::string>{"Achieve/AchieveView.csb", "RealNameTip/RealNameTip.csb"}));
    // The search for Close_Button starts at the parent of the upper view's node, so it does not
    // pick up a button of that name from the achievements underneath.
    Node* top = findNode("RealNameTip/RealNameTip.csb");
    ASSERT_NE(top, nullptr);
    Node* close = findNode("Close_Button", top->getParent());
    ASSERT_NE(close, nullptr);
    const int sounds = tapSounds();
    tap(worldCenterOf(close));
    step(2);
    // Two frames into the closing the button can still be tapped at its place. This second tap
    // must neither sound again nor close the achievements below.
    tap(worldCenterOf(close));  // while it shrinks
    step(30);
    EXPECT_EQ(openPaths(), std::vector<std::string>{"Achieve/AchieveView.csb"});
    EXPECT_EQ(tapSounds(), sounds + 1);
}

}  // namespace
