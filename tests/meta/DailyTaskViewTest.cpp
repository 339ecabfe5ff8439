/*
 * Runs the daily tasks view as a player meets it: the map's button opens it, a task's button
 * claims a reward or sends the player off, and the bonus panel pays for five finished tasks. A
 * made-up calendar replaces the task table before the map is entered; enterWith then writes task
 * states into the store, and open() shows the view and keeps its root for later lookups. A claim
 * is followed from the player's amounts through the save to the reveal that opens on top. A Go tap
 * is followed to the close event, whose task id tells the map what to do next, or straight into
 * the chapter.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "ProgressViewTest.h"
#include "app/GameSceneManager.h"
#include "app/LoadingScene.h"
#include "data/DBUtil.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "meta/DailyPrizeView.h"
#include "meta/DailyTask.h"
#include "state/GlobalData.h"
#include "ui/RewardPictures.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::ProgressViewTest;
using Calls = std::vector<std::vector<int>>;
using Ids = std::vector<int>;

constexpr const char* kPath = DailyTask::kLayout;

// One task row as the table's JSON. task(3, 3, 0, 0, 2, 3, 2) is task 3 of type 3, without
// restaurant or chapter, with target 2 and a reward of 2 of kind 3. Kinds 1, 2 and 3 are gold,
// diamonds and coupons.
std::string task(int id, int type, int shop, int chapter, int target, int kind, int amount) {
    return "{\"Taskid\": " + std::to_string(id) + ", \"TaskType\": " + std::to_string(type) +
           ", \"sid\": " + std::to_string(shop) + ", \"lv\": " + std::to_string(chapter) +
           ", \"TaskTarget\": " + std::to_string(target) + ", \"ExternType\": " + std::to_string(kind) +
           ", \"ExternNum\": " + std::to_string(amount) + "}";
}

// One day's row. The bonus always asks for 5 finished tasks, the number from which the cases below
// count what is still wanted.
std::string day(int dayOfMonth, const std::string& tasks, int gold, int diamonds, int coupons) {
    return "{\"Date\": {\"Year\": 2024, \"Month\": 11, \"Day\": " + std::to_string(dayOfMonth) +
           "}, \"ExternPrize\": {\"gold\": " + std::to_string(gold) +
           ", \"diamond\": " + std::to_string(diamonds) + ", \"lottery\": " + std::to_string(coupons) +
           ", \"taskNum\": 5}, \"configuration\": [" + tasks + "]}";
}

// Each day's six tasks, one of each type: 1 stars in chapter 2 of restaurant 1 (50 gold), 2 tips in its
// chapter 5 (5 diamonds), 3 two videos (2 coupons), 4 a purchase (80 gold), 5 three draws (4 diamonds), 6 the
// social page (1 coupon).
const std::string kSixTasks = task(1, 1, 1, 2, 3, 1, 50) + ", " + task(2, 2, 1, 5, 100, 2, 5) + ", " +
                              task(3, 3, 0, 0, 2, 3, 2) + ", " + task(4, 4, 0, 0, 1, 1, 80) + ", " +
                              task(5, 5, 0, 0, 3, 2, 4) + ", " + task(6, 6, 0, 0, 1, 3, 1);

// The daily tasks of November 2024, opened by the map's button. The 19th has two tasks (1 three draws, 2
// the social page); the 20th (the fixture's day), 21st, 22nd and 24th the six; the 23rd none. The bonus,
// for 5 finished tasks: 1000 gold, 10 diamonds and 1 coupon; on the 21st 2 coupons only, on the 22nd 10
// diamonds and 2 coupons.
class DailyTaskViewTest : public ProgressViewTest {
protected:
    void SetUp() override {
        ProgressViewTest::SetUp();
        const std::string days =
            "[" + day(19, task(1, 5, 0, 0, 3, 2, 4) + ", " + task(2, 6, 0, 0, 1, 3, 1), 1000, 10, 1) + ", " +
            day(20, kSixTasks, 1000, 10, 1) + ", " + day(21, kSixTasks, 0, 0, 2) + ", " +
            day(22, kSixTasks, 0, 10, 2) + ", " + day(24, kSixTasks, 1000, 10, 1) + "]";
        // Parsing replaces the whole document, so no day but these five has a row. It is done here
        // because enterWith enters the map only later, and the calendar's first pass must already
        // find these rows.
        editTable("dailytask", [days](rapidjson::Document& rows) {
            rows.Parse(days.c_str());
            ASSERT_FALSE(rows.HasParseError());
        });
    }

    // The map entered (once) with the tasks' states: {task id, status, progress}.
    void enterWith(const std::vector<std::vector<int>>& tasks, int bonus = 0) {
        // Entered once, so that a loop can call this for each of its days; on later calls only the
        // states change.
        if (!map()) {
            ASSERT_NE(enterMap(), nullptr);
            tick();  // the calendar's first pass
        }
        // Status 0 is unfinished, 1 finished and unclaimed, 2 claimed. The rows looked up are the
        // current task day's, so the clock has to be set and ticked before this; an id the day
        // lacks fails the case with its number. Tasks not listed keep the state they have.
        for (const auto& t : tasks) {
            VariantMap* row = store()->getDailyTaskData(t[0]);
            ASSERT_NE(row, nullptr) << t[0];
            (*row)["taskstatus"] = t[1];
            (*row)["targetnum"] = t[2];
        }
        // The bonus state is written as given and not worked out from the tasks: 1 is ready to
        // claim, 2 claimed. Each call writes it, so leaving the argument out puts it back to 0.
        activity()["ExterntaskPrize"] = bonus;
    }
    // The view's layout root is kept: the reveal opens over it.
    DailyTask* open() {
        tapWidget("DailyTask_Button");
        stepSeconds(0.25f);
        // Taken while the tasks view is on top. Once a claim has opened the reveal, topRoot()
        // would give that one.
        m_root = topRoot();
        return m_root ? dynamic_cast<DailyTask*>(m_root->getChildByName(BaseView::kViewName)) : nullptr;
    }
    Node* inView(const std::string& name) const { return in(name, m_root); }
    std::string viewText(const std::string& name) const { return textOf(name, m_root); }
    void closeViews() {
        // More than one view can be open, such as a reveal over the tasks, so it goes on until the
        // count is 0 and gives each close time to play out.
        while (UiManager::getUiCount() > 0) {
            UiManager::CloseUI(0.0f);
            stepSeconds(0.5f);
        }
    }

    ListView* list() const { return dynamic_cast<ListView*>(inView("Task_ListView")); }
    // The task ids of the items, in the list's order.
    Ids shownTasks() const {
        Ids ids;
        // An item is known by its button's tag, which can be read even when the button is hidden,
        // so claimed tasks are listed too.
        for (Widget* item : list()->getItems()) ids.push_back(in("Rec_Button", item)->getTag());
        return ids;
    }
    Node* item(int taskid) const {
        for (Widget* entry : list()->getItems())
            if (in("Rec_Button", entry)->getTag() == taskid) return entry;
        // The failure is recorded here with the id, which a null pointer alone would not tell.
        ADD_FAILURE() << "no item of task " << taskid;
        return nullptr;
    }
    // Names such as Rec_Button and Rec_FontLabel occur in the list's items as well, so the search
    // starts at the bonus panel.
    Node* bonus(const std::string& name) const { return in(name, inView("PrizeBg_Image")); }
    std::string picture(Node* image) const { return dynamic_cast<ImageView*>(image)->getPictureName(); }
    // The same button claims a finished task and sends the player to an unfinished one; the task's
    // state decides which.
    void tapGo(int taskid) { tapOn(in("Rec_Button", item(taskid))); }

    Node* m_root = nullptr;
};

// The order is finished (3, 6), then unfinished (1, 2, 5), then claimed (4), by id within each
// group. Only the video and draw tasks show their progress; the others hide the label even when
// progress is stored.
TEST_F(DailyTaskViewTest, TheListShowsTheTaskDaysTasksFinishedFirstEachAsItsTypeSays) {
    enterWith({{3, 1, 2}, {4, 2, 1}, {5, 0, 1}, {6, 1, 1}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownTasks(), (Ids{3, 6, 1, 2, 5, 4}));

    struct ItemCase {
        int taskid;
        const char* title;
        const char* describe;
        const char* progress;  // empty: hidden
        const char* picture;
        const char* amount;
        const char* caption;  // empty: no button (the stamp instead)
    };
    const ItemCase cases[] = {
        {3, "text937", "text938 2", "2/2", RewardPictures::kCoupons, "2", "text908"},
        {6, "text943", "text944", "", RewardPictures::kCoupons, "1", "text908"},
        {1, "text923", "text935 2 3", "", RewardPictures::kGold, "50", "text434"},
        {2, "text923", "text936 5 100", "", RewardPictures::kDiamonds, "5", "text434"},
        {5, "text941", "text942 3", "1/3", RewardPictures::kDiamonds, "4", "text434"},
        {4, "text939", "text940 1", "", RewardPictures::kGold, "80", ""},
    };
    stepSeconds(0.25f);  // 0.5 s: the finished tasks' buttons have shrunk to 0.8
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.taskid);
        Node* entry = item(c.taskid);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(textOf("Title_Label", entry), c.title);
        EXPECT_EQ(textOf("Describe_Label", entry), c.describe);
        EXPECT_EQ(textOf("PrizeDes_Label", entry), "text922");
        EXPECT_EQ(shown(in("Process_Label", entry)), *c.progress != '\0');
        if (*c.progress) {
            EXPECT_EQ(textOf("Process_Label", entry), c.progress);
        }
        EXPECT_EQ(picture(in("Prize_Image", entry)), c.picture);
        EXPECT_EQ(textOf("Num_Label", entry), c.amount);
        Node* button = in("Rec_Button", entry);
        EXPECT_EQ(shown(button), *c.caption != '\0');
        EXPECT_EQ(shown(in("Finish_Image", entry)), *c.caption == '\0');
        if (*c.caption) {
            EXPECT_EQ(textOf("Rec_FontLabel", entry), c.caption);
        }
        // text908 is the caption of a button that claims, so the case's caption also tells whether
        // the button should pulse.
        const bool finished = std::string(c.caption) == "text908";
        EXPECT_EQ(button->getScale() < 0.9f, finished) << "only a finished task's button pulses";
    }
    EXPECT_EQ(viewText("Title_FontLabel"), "text919");
    EXPECT_EQ(viewText("TimeDes_Label"), "text920");
    EXPECT_EQ(viewText("DurDec_Label"), "2018.3.30-2018.4.12");
    EXPECT_EQ(hostInts("EnterDailyTaskEvent"), Calls{{1}});
    EXPECT_FALSE(hostInts("hideBanner").empty());
}

// The task day changes at 06:00, so at 05:30 on the 20th the list is still the 19th's. Both days
// have a task 1 but of different types, which shows which day's row a lookup really used.
TEST_F(DailyTaskViewTest, BeforeSixTheListAndItsGoButtonsAreThePreviousDaysAndTheCountdownRunsToSix) {
    setLocalTime(2024, 11, 20, 5, 30, 0);
    enterWith({});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownTasks(), (Ids{1, 2}));
    EXPECT_EQ(textOf("Title_Label", item(1)), "text941") << "the 19th's draws, not the 20th's chapter";
    // One of the thirty minutes' seconds went with the tick in enterWith, hence 29:59.
    EXPECT_EQ(viewText("UpdateTime_Label"), "00:29:59");
    tick();
    EXPECT_EQ(viewText("UpdateTime_Label"), "00:29:58");

    // Recording has to start before the tap. The reference stays valid and fills as events arrive,
    // so it can be read after the close.
    std::vector<int>& closed = recordInts("Event_CloseDailyTask");
    tapGo(1);
    stepSeconds(0.5f);
    EXPECT_EQ(closed, std::vector<int>{1});
    // text946 is the prompt for a chapter that cannot be played yet; seeing it here would mean the
    // 20th's chapter task had been taken.
    EXPECT_EQ(wavePrompts("text946"), 0);
    EXPECT_EQ(openPaths(), std::vector<std::string>{"OneArmBandit/OneArmBandit.csb"}) << "the map's draws";
}

// Amounts above 0 take the slots in the order gold, diamonds, coupons. On the 20th all three are
// set, so the coupon finds no slot; on the 22nd gold is 0 and the diamonds move up to the first.
// The condition counts down from 5: two finished leave "text951 3", five leave "text951 0", and
// with none finished a different text is used, "text921 5".
TEST_F(DailyTaskViewTest, TheBonusFillsTwoSlotsGoldDiamondsCouponsAndSaysHowManyTasksAreStillWanted) {
    struct BonusCase {
        int dayOfMonth;
        int finished;
        const char* pictures[2];  // "": as laid out
        const char* amounts[2];
        const char* condition;
    };
    const BonusCase cases[] = {
        {20, 2, {RewardPictures::kGold, RewardPictures::kDiamonds}, {"1000", "10"}, "text951 3"},
        {21, 0, {RewardPictures::kCoupons, ""}, {"2", "0"}, "text921 5"},
        {22, 5, {RewardPictures::kDiamonds, RewardPictures::kCoupons}, {"10", "2"}, "text951 0"},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.dayOfMonth);
        // The first round has no map yet and starts on the fixture's day, the 20th. Later rounds
        // move the clock and tick before enterWith, so that the states go into the new day's rows.
        if (map()) {
            setLocalTime(2024, 11, c.dayOfMonth, 10, 0, 0);
            tick();  // the new task day
        }
        std::vector<std::vector<int>> finished;
        // Progress stays 0 here: the status alone makes a task count as finished.
        for (int id = 1; id <= c.finished; ++id) finished.push_back({id, 1, 0});
        enterWith(finished);
        ASSERT_NE(open(), nullptr);
        for (int slot = 0; slot < 2; ++slot) {
            const std::string n = std::to_string(slot + 1);
            EXPECT_EQ(picture(bonus("Prize_Image" + n)), c.pictures[slot]);
            EXPECT_EQ(textOf("Num_Label" + n, inView("PrizeBg_Image")), c.amounts[slot]);
            EXPECT_FALSE(shown(bonus("Finish_Image" + n)));
        }
        EXPECT_EQ(viewText("RecDec_Label"), c.condition);
        EXPECT_TRUE(shown(bonus("RecDec_Label")));
        // Hidden even in the round with five finished tasks, since the bonus state is still 0.
        EXPECT_FALSE(shown(bonus("Rec_Button")));
        EXPECT_EQ(textOf("Rec_FontLabel", inView("PrizeBg_Image")), "text182");
        closeViews();
    }
}

// All three amounts are paid although the panel has only two slots. The claim is checked in
// memory, in the save and in a second opening, which has to show the claimed state without another
// tap.
TEST_F(DailyTaskViewTest, TheBonusClaimPaysAllThreeStampsBothSlotsRevealsThemAndStaysClaimed) {
    enterWith({{1, 1, 3}, {2, 1, 100}, {3, 1, 2}, {4, 1, 1}, {5, 1, 3}}, 1);
    // The amounts before the claim are kept and the checks compare differences, so the player's
    // starting amounts do not matter.
    const int gold = player().at("glod").asInt();
    const int diamonds = player().at("diamond").asInt();
    const int coupons = player().at("Couponcount").asInt();
    ASSERT_NE(open(), nullptr);
    Node* button = bonus("Rec_Button");
    EXPECT_TRUE(shown(button));
    EXPECT_FALSE(shown(bonus("RecDec_Label")));
    stepSeconds(0.25f);
    EXPECT_NEAR(button->getScale(), 0.8f, 0.01f) << "it pulses";
    const int taps = soundsPlayed("voice/Tap_Button");

    tapOn(button);
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    EXPECT_EQ(player().at("glod").asInt(), gold + 1000);
    EXPECT_EQ(player().at("diamond").asInt(), diamonds + 10);
    EXPECT_EQ(player().at("Couponcount").asInt(), coupons + 1);
    EXPECT_FALSE(shown(button));
    EXPECT_EQ(viewText("RecDec_Label"), "text907");
    for (const char* stamp : {"Finish_Image1", "Finish_Image2"}) {
        EXPECT_TRUE(shown(bonus(stamp))) << stamp;
        // Read before a frame has passed since the tap, while the stamps are still at twice their
        // size.
        EXPECT_FLOAT_EQ(bonus(stamp)->getScale(), 2.0f) << stamp;
    }
    ASSERT_EQ(openViews().size(), 2u);
    EXPECT_EQ(openViews()[1].path, DailyPrizeView::kLayout);
    // The reveal gets the coupon too, which had no slot in the panel.
    EXPECT_EQ(openViews()[1].values, (ViewArgs{Variant(1000), Variant(10), Variant(1)}));
    EXPECT_EQ(hostInts("ReceiveDailyTaskExternPrizeEvent").size(), 1u);
    // Three saved values are joined into one string: the claimed mark 2, the gold and the coupons.
    EXPECT_EQ(saved("select ExterntaskPrize || ' ' || (select glod || ' ' || Couponcount from userdata) "
                    "from activitydata"),
              "2 " + std::to_string(gold + 1000) + " " + std::to_string(coupons + 1));
    // At 2.5 s the reveal is still there and 0.3 s later it is gone, so the closing itself needs a
    // few frames after the timer.
    stepSeconds(2.5f);
    EXPECT_TRUE(UiManager::isexistUI(DailyPrizeView::kLayout));
    stepSeconds(0.3f);
    EXPECT_FALSE(UiManager::isexistUI(DailyPrizeView::kLayout)) << "the reveal closes 2.5 s after it opened";

    closeViews();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(shown(bonus("Finish_Image1")));
    EXPECT_TRUE(shown(bonus("Finish_Image2")));
    EXPECT_EQ(viewText("RecDec_Label"), "text907");
    EXPECT_FALSE(shown(bonus("Rec_Button")));
}

// One task of each reward kind is claimed in turn: 2 coupons, 80 gold, 4 diamonds. The other two
// amounts must not move, and each claim must be in the save at once.
TEST_F(DailyTaskViewTest, ATaskClaimPaysItsOneRewardStampsItInPlaceAndRevealsIt) {
    enterWith({{3, 1, 2}, {4, 1, 1}, {5, 1, 3}});
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(shownTasks(), (Ids{3, 4, 5, 1, 2, 6}));
    struct ClaimCase {
        int taskid;
        int gold, diamonds, coupons;
    };
    const ClaimCase cases[] = {{3, 0, 0, 2}, {4, 80, 0, 0}, {5, 0, 4, 0}};
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.taskid);
        const int gold = player().at("glod").asInt();
        const int diamonds = player().at("diamond").asInt();
        const int coupons = player().at("Couponcount").asInt();
        tapGo(c.taskid);
        EXPECT_EQ(player().at("glod").asInt(), gold + c.gold);
        EXPECT_EQ(player().at("diamond").asInt(), diamonds + c.diamonds);
        EXPECT_EQ(player().at("Couponcount").asInt(), coupons + c.coupons);
        EXPECT_EQ(saved("select taskstatus from taskdata where taskid = " + std::to_string(c.taskid)), "2");
        // The three saved amounts are compared as one sum; the checks above have already told them
        // apart.
        EXPECT_EQ(saved("select glod + diamond + Couponcount from userdata"),
                  std::to_string(gold + diamonds + coupons + c.gold + c.diamonds + c.coupons));
        EXPECT_FALSE(shown(in("Rec_Button", item(c.taskid))));
        EXPECT_TRUE(shown(in("Finish_Image", item(c.taskid))));
        // The tasks view and one reveal. The count holds in each round because the previous reveal
        // has closed before the next tap.
        ASSERT_EQ(openViews().size(), 2u);
        EXPECT_EQ(openViews()[1].values,
                  (ViewArgs{Variant(c.gold), Variant(c.diamonds), Variant(c.coupons)}));
        stepSeconds(2.0f);
        EXPECT_TRUE(UiManager::isexistUI(DailyPrizeView::kLayout));
        stepSeconds(0.3f);
        EXPECT_FALSE(UiManager::isexistUI(DailyPrizeView::kLayout))
            << "the reveal closes 2 s after it opened";
        EXPECT_EQ(shownTasks(), (Ids{3, 4, 5, 1, 2, 6})) << "claimed tasks stay where they are";
    }
    // The calendar's rebuild sorts them again.
    post("Event_UpdateDailyTask");
    // Tasks 3, 4 and 5 are claimed by now, so they fall behind the unfinished 1, 2 and 6.
    EXPECT_EQ(shownTasks(), (Ids{1, 2, 6, 3, 4, 5}));
}

// The reward goes to userdata and the mark to another table. A trigger that refuses updates of the
// mark's table makes half of the claim fail; the amounts in the save must then be the old ones, or
// a reward could be kept without its mark and claimed again.
TEST_F(DailyTaskViewTest, AClaimsRewardAndItsMarkReachTheSaveTogetherOrNotAtAll) {
    struct GroupCase {
        const char* markTable;
        const char* button;  // the bonus's, or a task's
    };
    const GroupCase cases[] = {{"taskdata", "task"}, {"activitydata", "bonus"}};
    // Task 1 is finished and the bonus is ready, so both rounds have something to claim.
    enterWith({{1, 1, 3}, {2, 1, 100}, {3, 1, 2}, {4, 1, 1}, {5, 1, 3}}, 1);
    ASSERT_NE(open(), nullptr);
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.markTable);
        const std::string before = saved("select glod || ' ' || diamond || ' ' || Couponcount from userdata");
        ASSERT_EQ(DBUtil::TestSqlData(std::string("create trigger refuse before update on ") + c.markTable +
                                      " begin select raise(abort, 'refused by the test'); end;"),
                  0);
        if (std::string(c.button) == "task")
            tapGo(1);
        else
            tapOn(bonus("Rec_Button"));
        // Read from the save and not from the player's record in memory, since the save is what
        // the failed write must leave alone.
        EXPECT_EQ(saved("select glod || ' ' || diamond || ' ' || Couponcount from userdata"), before);
        EXPECT_TRUE(logged("refused by the test"));
        // Dropped before the next round, which creates a trigger of the same name on the other
        // table.
        ASSERT_EQ(DBUtil::TestSqlData("drop trigger refuse;"), 0);
        // Long enough for either reveal, 2 s after a task and 2.5 s after the bonus.
        stepSeconds(3.0f);  // the reveal has gone
    }
}

// A Go tap that cannot be followed prompts and leaves the view open. The video task's id is
// remembered all the same, and the map acts on it when the view is closed by its button.
TEST_F(DailyTaskViewTest, AVideoTaskWithoutAVideoKeepsTheViewOpenAndItsIdGoesToTheMapAtTheClose) {
    enterWith({});
    std::vector<int>& closed = recordInts("Event_CloseDailyTask");
    DailyTask* view = open();
    ASSERT_NE(view, nullptr);
    tapGo(3);
    EXPECT_EQ(wavePrompts("text947"), 1);
    stepSeconds(0.5f);
    EXPECT_TRUE(UiManager::isexistUI(kPath));
    EXPECT_EQ(view->getGoTaskId(), 3);

    tapGo(2);  // its chapter was never played
    EXPECT_EQ(wavePrompts("text946"), 1);
    stepSeconds(0.5f);
    EXPECT_TRUE(UiManager::isexistUI(kPath));
    // Tapped again so that 3 is the last task chosen, whatever the tap on task 2 left behind.
    tapGo(3);

    // The video becomes ready only after the taps, so it has to be the map that asks again at the
    // close.
    hostAnswers("hasAwardAd", true);  // ready since
    tapOn(inView("Close_Button"));
    stepSeconds(0.5f);
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    EXPECT_EQ(closed, std::vector<int>{3});
    EXPECT_EQ(hostInts("showAwardAd"), Calls{{0}}) << "the map plays it now";
}

TEST_F(DailyTaskViewTest, TheGoButtonsOfTheOtherTasksCloseTheViewAndTheMapFollowsThemUp) {
    struct GoCase {
        int taskid;
        std::vector<std::string> views;  // open once the map has followed the task up
        const char* hostCall;
    };
    const GoCase cases[] = {
        {3, {}, "showAwardAd"},  // with a video ready
        {4, {"ChargeShop/ChargeShopView.csb"}, nullptr},
        {5, {"OneArmBandit/OneArmBandit.csb"}, nullptr},
        {6, {}, "followFacebook"},
    };
    // Set before the first round, as the video task would otherwise prompt and keep the view open.
    hostAnswers("hasAwardAd", true);
    enterWith({});
    std::vector<int>& closed = recordInts("Event_CloseDailyTask");
    for (const GoCase& c : cases) {
        SCOPED_TRACE(c.taskid);
        // The recorded events and host calls last across the rounds; clearing both leaves only
        // this task's.
        closed.clear();
        m_host->clearCalls();
        ASSERT_NE(open(), nullptr);
        const int taps = soundsPlayed("voice/Tap_Button");
        tapGo(c.taskid);
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        tapOn(inView("Close_Button"));  // while it shrinks: no second close, no second sound
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        stepSeconds(0.5f);
        // A single entry also shows that the second tap on the closing view posted no further
        // event.
        EXPECT_EQ(closed, std::vector<int>{c.taskid});
        EXPECT_EQ(openPaths(), c.views);
        // Tasks that end in a view of the game have no host call to look for.
        if (c.hostCall) {
            EXPECT_EQ(hostInts(c.hostCall).size(), 1u);
        }
        closeViews();
    }
}

TEST_F(DailyTaskViewTest, AChapterTaskPlaysItsChapterOfTheTaskDayWithTheViewLeftToGoWithTheMap) {
    enterWith({});
    // Gives chapter 2 of restaurant 1 a star record; 0 stars are enough for the tap to start it
    // and not prompt.
    setColumn("chapterdata", "starlv", Variant(0), {1, 2});
    std::vector<int>& closed = recordInts("Event_CloseDailyTask");
    ASSERT_NE(open(), nullptr);
    // Cleared after the opening, so the one hideNative below comes from the tap.
    m_host->clearCalls();
    tapGo(1);
    EXPECT_EQ(store()->curShopId, 1);
    EXPECT_EQ(store()->curChapterId, 2);
    // The indexes count from 0 while the ids count from 1: restaurant 1 is index 0, chapter 2
    // index 1.
    EXPECT_EQ(store()->curShopIndex, 0);
    EXPECT_EQ(store()->curChapterIndex, 1);
    EXPECT_EQ(store()->levelEntryPage, "lvpage");
    EXPECT_EQ(store()->nextSceneId, kSceneRestaurant);
    EXPECT_EQ(hostInts("hideNative").size(), 1u);
    // One frame carries out the scene change; the loading scene stands in the map's place after
    // it.
    step();
    Node* loading = scene()->getChildByName("rootlayer");
    ASSERT_NE(dynamic_cast<LoadingScene*>(loading), nullptr);
    // A close event would have the map follow the task up a second time, although the chapter is
    // already starting.
    EXPECT_TRUE(closed.empty()) << "the view went with the map, unclosed";
}

// The view open over 06:00 on a day whose task day before had no tasks: the calendar's new day brings the
// list and the bonus.
TEST_F(DailyTaskViewTest, ANewTaskDayRebuildsTheBonusAndTheList) {
    // Two seconds before the change the task day is still the 23rd, which has no row.
    setLocalTime(2024, 11, 24, 5, 59, 58);
    enterWith({});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(list()->getItems().empty());
    for (const char* name : {"Prize_Image1", "Prize_Image2", "Num_Label1", "Num_Label2", "Finish_Image1",
                             "Finish_Image2", "RecDec_Label", "Rec_Button", "Rec_FontLabel"})
        EXPECT_FALSE(shown(bonus(name))) << name;
    // enterWith has used one second, so these two cross 06:00 while the view stays open.
    tick(2);
    EXPECT_EQ(shownTasks(), (Ids{1, 2, 3, 4, 5, 6}));
    for (const char* name : {"Prize_Image1", "Prize_Image2", "Num_Label1", "Num_Label2", "RecDec_Label"})
        EXPECT_TRUE(shown(bonus(name))) << name;
    EXPECT_EQ(viewText("RecDec_Label"), "text921 5");
    EXPECT_EQ(textOf("Num_Label1", inView("PrizeBg_Image")), "1000");
}

}  // namespace
