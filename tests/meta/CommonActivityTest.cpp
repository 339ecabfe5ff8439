/*
 * Opens the activity centre from the main map and checks it from outside: taps, frames, ticks and
 * host reports go in; texts, bars, balances, save rows and recorded host calls come out. The tests
 * share the "comactdata" row held in memory and the layout root kept by the opening, so a changed
 * row shows in the view only after a redraw event or a claim. A test enters the map first, opens
 * the centre next and only then looks up widgets. Where several cases run in one test, balances,
 * sounds and counters are read just before the tap and compared as differences.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ComActViewTest.h"
#include "data/DBUtil.h"
#include "engine/base/Color.h"
#include "engine/platform/host/RecordingHost.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextBMFont.h"
#include "host/HostCallbacks.h"
#include "meta/CommonActivity.h"
#include "state/GlobalData.h"
#include "ui/PrizeEntry.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;
using meta_test::ComActViewTest;
using Calls = std::vector<std::vector<int>>;

// Identifies the centre in the view manager, both to ask whether it is still open and to compare
// the list of open views.
constexpr const char* kPath = CommonActivity::kLayout;
// The rows' prize type picks between these two pictures: 0 shows gold, 1 shows diamonds.
constexpr const char* kGold = "AllRes/Picture/Common/S45.png";
constexpr const char* kDiamonds = "AllRes/Picture/Common/S39.png";

// The goals of the day: counters, targets, prize types and marks of the three rows, the level goal counting
// customers and the spending goal gold, none reached, nothing received.
ComActViewTest::Columns dayOfGoals(int video, int pass, int resource) {
    // The prize types make the rows pay 300 gold, 5 diamonds and 800 gold. A row is reached when
    // its argument is at least 2, 20 or 5000, so (2, 20, 0) reaches the first two and leaves the
    // spending goal open.
    return {{"curvideo", Variant(video)},  {"targetvideo", Variant(2)},   {"videoprizetype", Variant(0)},
            {"videorec", Variant(0)},      {"curpass", Variant(pass)},    {"targetpass", Variant(20)},
            {"passlvtype", Variant(0)},    {"passprizetype", Variant(1)}, {"passrec", Variant(0)},
            {"curres", Variant(resource)}, {"targetres", Variant(5000)},  {"restype", Variant(1)},
            {"resprizetype", Variant(0)},  {"resrec", Variant(0)},        {"dailyrec", Variant(0)}};
}

// Adds the sampling of the reward icon's shake: one helper records the angle frame by frame, the
// other searches a time window of that record.
class CommonActivityTest : public ComActViewTest {
protected:
    // The largest swing of the reward icon in each frame over the seconds.
    std::vector<float> swings(float seconds) {
        // Sampling advances the game, so the view is older by the given seconds afterwards: 2.75 s
        // are 165 frames at 60 a second.
        std::vector<float> angles;
        Node* icon = inView("LeftPrizeIcon1");
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            step();
            // The icon swings to both sides, so the sign is dropped and one upper limit covers
            // left and right.
            angles.push_back(std::fabs(icon->getRotation()));
        }
        return angles;
    }
    // Both ends of the window count. A window without samples gives 0, the same as a still icon,
    // so it has to lie within the recorded time.
    static float largest(const std::vector<float>& angles, float from, float to) {
        float most = 0.0f;
        for (size_t frame = 0; frame < angles.size(); ++frame) {
            // The angle is read after the step, so index 0 stands for 1/60 s and not for 0. The
            // window from 2.3 to 2.7 s takes the indices 137 to 161.
            const float at = static_cast<float>(frame + 1) / 60.0f;
            if (at >= from && at <= to) most = std::max(most, angles[frame]);
        }
        return most;
    }
};

TEST_F(CommonActivityTest, EachGoalRowShowsItsProgressTextPrizeAndButton) {
    enterWith(dayOfGoals(0, 0, 0));
    ASSERT_NE(openCentre(), nullptr);
    struct RowCase {
        const char* what;
        int row;
        Columns columns;
        int percent;
        const char* progress;
        const char* describe;  // null: as it was
        const char* picture;
        const char* amount;
        const char* caption;
    };
    // The cases build on one another, because a case names only the columns it changes. "Video
    // above its target" sets 5 videos against the target 3 of the case before, which is why it
    // reads "3/3". Moving or removing a case changes what the later ones must show.
    const RowCase cases[] = {
        {"video, one of three",
         0,
         {{"curvideo", Variant(1)}, {"targetvideo", Variant(3)}},
         33,
         "1/3",
         "text1012 3",
         kGold,
         "300",
         "text1039"},
        {"video above its target",
         0,
         {{"curvideo", Variant(5)}, {"videoprizetype", Variant(1)}},
         100,
         "3/3",
         "text1012 3",
         kDiamonds,
         "3",
         "text182"},
        {"a target of 0 is reached",
         0,
         {{"curvideo", Variant(0)}, {"targetvideo", Variant(0)}},
         0,
         "0/0",
         "text1012 0",
         kDiamonds,
         "3",
         "text182"},
        {"received", 0, {{"videorec", Variant(1)}}, 0, "0/0", "text1012 0", kDiamonds, "3", "text907"},
        {"customers", 1, {{"curpass", Variant(15)}}, 75, "15/20", "text1013 20", kDiamonds, "5", "text1039"},
        {"dishes",
         1,
         {{"passlvtype", Variant(1)}, {"targetpass", Variant(10)}},
         100,
         "10/10",
         "text1014 10",
         kDiamonds,
         "5",
         "text182"},
        {"gold earned",
         1,
         {{"passlvtype", Variant(2)},
          {"targetpass", Variant(2000)},
          {"curpass", Variant(1500)},
          {"passprizetype", Variant(0)}},
         75,
         "1500/2000",
         "text1015 2000",
         kGold,
         "500",
         "text1039"},
        {"a kind without a text",
         1,
         {{"passlvtype", Variant(3)}},
         75,
         "1500/2000",
         nullptr,
         kGold,
         "500",
         "text1039"},
        {"gold spent",
         2,
         {{"curres", Variant(2000)}},
         40,
         "2000/5000",
         "text1017 5000",
         kGold,
         "800",
         "text1039"},
        {"diamonds spent",
         2,
         {{"restype", Variant(0)},
          {"targetres", Variant(40)},
          {"curres", Variant(50)},
          {"resprizetype", Variant(1)}},
         100,
         "40/40",
         "text1016 40",
         kDiamonds,
         "8",
         "text182"},
    };
    // The title depends on the row alone: the level goal keeps "text1010" whether it counts
    // customers, dishes or gold.
    const char* const titles[] = {"text1009", "text1010", "text1011"};
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* row = goalRow(c.row);
        ASSERT_NE(row, nullptr);
        // Read before the row changes: a kind without a text must leave the old description
        // standing, here "text1015 2000" from the case before.
        const std::string describedBefore = textOf("des", row);
        // This changes the data only; the labels below still hold the previous case until the
        // redraw.
        setRow(c.columns);
        redraw();
        EXPECT_EQ(textOf("title", row), titles[c.row]);
        // The bar stands at whole percents, so an exact comparison works: 1 of 3 is 33. A target
        // of 0 leaves it at 0 although the prize can be claimed.
        EXPECT_EQ(percent(in("Process", row)), static_cast<float>(c.percent));
        EXPECT_EQ(textOf("ProcessLab", row), c.progress);
        EXPECT_EQ(textOf("des", row), c.describe ? c.describe : describedBefore);
        EXPECT_EQ(picture(in("Prize_Image", row)), c.picture);
        EXPECT_EQ(textOf("Num_Label", row), c.amount);
        EXPECT_EQ(textOf("Rec_FontLabel", row), c.caption);
        // Only a received prize ("text907") disables the button. It stays enabled both for leading
        // to the goal ("text1039") and for claiming ("text182").
        EXPECT_EQ(enabled(in("Rec_Button", row)), std::string(c.caption) != "text907");
    }
}

TEST_F(CommonActivityTest, TwoGoalsReachedEarnTheDailyRewardWhichPaysBothCurrenciesOnce) {
    struct RewardCase {
        const char* what;
        Columns columns;
        int percent;
        bool shakes;
        bool pays;
    };
    // The bar has no step in between: one goal reached still shows 0, two fill it, and a third
    // adds nothing to the bar or the prize.
    const RewardCase cases[] = {
        {"none reached", dayOfGoals(0, 0, 0), 0, false, false},
        {"one reached", dayOfGoals(2, 0, 0), 0, false, false},
        {"two reached", dayOfGoals(2, 20, 0), 100, true, true},
        {"three reached", dayOfGoals(2, 20, 5000), 100, true, true},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Entering again with the case's columns puts "dailyrec" back to 0; otherwise the reward
        // paid by one case would be received already in the next.
        enterWith(c.columns);
        ASSERT_NE(openCentre(), nullptr);
        Node* icon = inView("LeftPrizeIcon1");
        EXPECT_TRUE(shown(icon));
        EXPECT_FALSE(shown(inView("LeftFinish1")));
        EXPECT_EQ(percent(inView("LeftProcess1")), static_cast<float>(c.percent));
        if (c.shakes) {
            // Three swings to 20 degrees in 0.48 s, 2 s of rest, again; the first began as the view opened,
            // 0.25 s ago.
            const std::vector<float> angles = swings(2.75f);
            // Counted from here, the first shake ends at 0.48 - 0.25 = 0.23 s and the next begins
            // at 2.48 - 0.25 = 2.23 s. The windows keep a few frames away from these edges, so a
            // small shift in timing does not fail them.
            EXPECT_GT(largest(angles, 0.0f, 0.2f), 10.0f);
            EXPECT_LE(largest(angles, 0.0f, 0.2f), 20.0f);
            EXPECT_EQ(largest(angles, 0.3f, 2.2f), 0.0f);
            EXPECT_GT(largest(angles, 2.3f, 2.7f), 10.0f);
        } else {
            EXPECT_EQ(largest(swings(1.0f), 0.0f, 1.0f), 0.0f) << "still";
        }

        // Earlier cases have already paid into the same player, so only the difference made by
        // this tap is checked.
        const int gold = player().at("glod").asInt();
        const int diamonds = player().at("diamond").asInt();
        const int taps = soundsPlayed("voice/Tap_Button");
        tapOn(icon);
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        EXPECT_EQ(player().at("glod").asInt(), gold + (c.pays ? 1000 : 0));
        EXPECT_EQ(player().at("diamond").asInt(), diamonds + (c.pays ? 10 : 0));
        EXPECT_EQ(prizePopUp(), c.pays ? PrizeEntry::listOf(1000, 10) : ViewArgs{});
        // Mark and both balances are read from the save in one query and compared with the
        // balances in memory, so a prize credited in memory alone would fail here.
        EXPECT_EQ(saved("select dailyrec || ' ' || (select glod || ' ' || diamond from userdata) from "
                        "comactdata"),
                  (c.pays ? "1 " : "0 ") + std::to_string(player().at("glod").asInt()) + " " +
                      std::to_string(player().at("diamond").asInt()));
        // A paid claim reports 2 and the number of the prize: the rows are 1 to 3, the daily
        // reward is 4. Without a payment the last report is still the {0, 0} of the opening.
        EXPECT_EQ(hostInts("ComActDailyEvent").back(),
                  c.pays ? (std::vector<int>{2, 4}) : (std::vector<int>{0, 0}));
        EXPECT_EQ(shown(icon), !c.pays);
        EXPECT_EQ(shown(inView("LeftFinish1")), c.pays);
        if (c.pays) {
            // The received reward stays behind its mark, the bar full.
            redraw();
            EXPECT_FALSE(shown(icon));
            EXPECT_EQ(percent(inView("LeftProcess1")), 100.0f);
        }
        // The next case needs a new view: the shake is timed from the moment of opening.
        closeViews();
    }
}

TEST_F(CommonActivityTest, AClaimPaysTheRowsOneCurrencyMarksItAndRedraws) {
    Columns reached = dayOfGoals(2, 20, 5000);
    reached.push_back({"dailyrec", Variant(1)});
    reached.push_back({"resprizetype", Variant(0)});
    enterWith(reached);
    ASSERT_NE(openCentre(), nullptr);
    struct ClaimCase {
        int row;
        const char* mark;
        int gold, diamonds;
    };
    // The currencies follow the prize types of the fixture: the level goal pays diamonds, the
    // other two gold.
    const ClaimCase cases[] = {{0, "videorec", 300, 0}, {1, "passrec", 0, 5}, {2, "resrec", 800, 0}};
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.mark);
        const int gold = player().at("glod").asInt();
        const int diamonds = player().at("diamond").asInt();
        const int taps = soundsPlayed("voice/Tap_Button");
        Node* row = goalRow(c.row);
        ASSERT_EQ(textOf("Rec_FontLabel", row), "text182");
        tapOn(in("Rec_Button", row));
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        EXPECT_EQ(player().at("glod").asInt(), gold + c.gold);
        EXPECT_EQ(player().at("diamond").asInt(), diamonds + c.diamonds);
        // The sum is enough here, since the two checks in memory above have already told which
        // currency rose.
        EXPECT_EQ(saved(std::string("select ") + c.mark +
                        " || ' ' || (select glod + diamond from userdata) " + "from comactdata"),
                  "1 " + std::to_string(gold + diamonds + c.gold + c.diamonds));
        EXPECT_EQ(prizePopUp(), PrizeEntry::listOf(c.gold, c.diamonds));
        // The test posts no redraw here, so the new caption shows that the claim itself redraws
        // the row.
        EXPECT_EQ(textOf("Rec_FontLabel", row), "text907");
        EXPECT_FALSE(enabled(in("Rec_Button", row)));
        EXPECT_EQ(hostInts("ComActDailyEvent").back(), (std::vector<int>{2, c.row + 1}));
        // The pop-up opened over the centre; it is closed and given time to go before the next row
        // is tapped.
        UiManager::CloseUI(0.0f);  // the pop-up
        stepSeconds(0.5f);
    }
}

TEST_F(CommonActivityTest, APrizeAndItsMarkReachTheSaveTogetherOrNotAtAll) {
    // Two goals reached make both the first row and the daily reward claimable, and the full
    // collect counter set next does the same for the collect prize, so the three claims can run in
    // one view.
    enterWith(dayOfGoals(2, 20, 0));
    setRow({{"collectopen", Variant(1)},
            {"collectcur", Variant(10)},
            {"collecttarget", Variant(10)},
            {"collectrec", Variant(0)}});
    ASSERT_NE(openCentre(), nullptr);
    struct GroupCase {
        const char* what;
        std::function<void()> claim;
    };
    const GroupCase cases[] = {
        {"a goal", [this] { tapOn(in("Rec_Button", goalRow(0))); }},
        {"the daily reward", [this] { tapOn(inView("LeftPrizeIcon1")); }},
        {"the collect prize",
         [this] {
             // The collect prize sits on the second tab, which has to be in front before its
             // button can be tapped.
             tapOn(inView("Item_Button2"));
             tapOn(inView("Rec_Button1"));
         }},
    };
    const std::string balances = "select glod || ' ' || diamond from userdata";
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Read again in every case, since the comparison is with the save as it stood just before
        // this claim.
        const std::string before = saved(balances);
        // The trigger aborts any update of "comactdata", so the mark cannot be written. The
        // balances live in "userdata", which has no such trigger: they stay unchanged only if both
        // writes belong to one transaction.
        ASSERT_EQ(DBUtil::TestSqlData("create trigger refuse before update on comactdata begin select "
                                      "raise(abort, 'refused by the test'); end;"),
                  0);
        c.claim();
        // The pop-up shows that the claim went through in the view. Without this check, a tap that
        // did nothing would also leave the balances as they were.
        ASSERT_FALSE(prizePopUp().empty()) << "claimed";
        EXPECT_EQ(saved(balances), before);
        // Shows that the write of the mark was really tried and refused.
        EXPECT_TRUE(logged("refused by the test"));
        // The next case creates a trigger of the same name, which would fail while this one
        // exists.
        ASSERT_EQ(DBUtil::TestSqlData("drop trigger refuse;"), 0);
        UiManager::CloseUI(0.0f);  // the pop-up
        stepSeconds(0.5f);
    }
}

TEST_F(CommonActivityTest, TheGoButtonsLeadToAVideoARestaurantMenuOrTheLottery) {
    struct GoCase {
        const char* what;
        int row;
        bool videoReady, adsIncluded;
        std::function<void()> prepare;
        std::vector<OpenView> views;  // open after the tap
        int videos;                   // showAwardAd calls
        int prompts;                  // "text1041"
    };
    auto allChaptersThreeStars = [this] {
        for (Variant& chapter : store()->chapterRows) chapter.asMap()["starlv"] = 3;
        // Every chapter is won: the first not passed is a chapter row drawn at random.
        int position = 0;
        // Finds the index of the chapter row with "shopid" 2. The prepared draw returns that
        // index, and the menu is then expected with the value 1, one less than the shop's id.
        for (const Variant& chapter : store()->chapterRows) {
            if (chapter.asMap().at("shopid").asInt() == 2) break;
            ++position;
        }
        drawNext(position, 0, static_cast<int>(store()->chapterRows.size()) - 1);
    };
    // With "materiallv" at -1 in all food, equipment and interior rows, the spending row finds no
    // menu to lead to and opens the lottery instead.
    auto nothingOwned = [this] {
        for (auto* rows : {&store()->foodRows, &store()->equipmentRows, &store()->interiorRows})
            for (Variant& row : *rows) row.asMap()["materiallv"] = -1;
    };
    // A video needs both a ready ad and a build that includes ads; if either is lacking, the
    // prompt appears and the centre stays. The menu and the lottery take the centre's place, so
    // they are expected as the only open view. The map is entered once for all cases and nothing
    // restores the tables, so the case that empties them comes last.
    const GoCase cases[] = {
        {"a video ready", 0, true, true, nullptr, {{kPath, {Variant(0)}}}, 1, 0},
        {"no video ready", 0, false, true, nullptr, {{kPath, {Variant(0)}}}, 0, 1},
        {"a build without ads", 0, true, false, nullptr, {{kPath, {Variant(0)}}}, 0, 1},
        {"the first restaurant with stars to win",
         1,
         false,
         false,
         nullptr,
         {{"ShopMenu/ShopMenu.csb", {Variant(0)}}},
         0,
         0},
        {"every star won",
         1,
         false,
         false,
         allChaptersThreeStars,
         {{"ShopMenu/ShopMenu.csb", {Variant(1)}}},
         0,
         0},
        {"an upgrade that costs gold",
         2,
         false,
         false,
         nullptr,
         {{"ShopMenu/ShopMenu.csb", {Variant(0)}}},
         0,
         0},
        {"nothing to spend on", 2, false, false, nothingOwned, {{"OneArmBandit/OneArmBandit.csb", {}}}, 0, 0},
    };
    enterWith(dayOfGoals(0, 0, 0));
    for (const GoCase& c : cases) {
        SCOPED_TRACE(c.what);
        hostAnswers("hasAwardAd", c.videoReady);
        hostAnswers("isIncludeAd", c.adsIncluded);
        // The call record and the video tag are cleared for each case, so the counts and the empty
        // tag expected below belong to this tap alone.
        m_host->clearCalls();
        store()->videoSourceTag.clear();
        ASSERT_NE(openCentre(), nullptr);
        // After the opening, whose frames may draw for the map.
        if (c.prepare) c.prepare();
        const int taps = soundsPlayed("voice/Tap_Button");
        // Taken after the opening and compared as a difference, so prompts from earlier cases do
        // not count.
        const int prompts = wavePrompts("text1041");
        Node* row = goalRow(c.row);
        ASSERT_EQ(textOf("Rec_FontLabel", row), "text1039");
        tapOn(in("Rec_Button", row));
        stepSeconds(0.5f);
        EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        const std::vector<OpenView> views = openViews();
        ASSERT_EQ(views.size(), c.views.size());
        for (size_t i = 0; i < views.size(); ++i) {
            EXPECT_EQ(views[i].path, c.views[i].path);
            EXPECT_EQ(views[i].values, c.views[i].values);
        }
        EXPECT_EQ(hostInts("showAwardAd").size(), static_cast<size_t>(c.videos));
        EXPECT_EQ(store()->videoSourceTag, c.videos ? "CommonAct" : "");
        EXPECT_EQ(wavePrompts("text1041") - prompts, c.prompts);
        // A tap that leads to a goal reports 1, a claim reports 2; the second number is the row
        // counted from 1.
        EXPECT_EQ(hostInts("ComActDailyEvent").back(), (std::vector<int>{1, c.row + 1}));
        closeViews();
    }
}

// The host bridge posts the video's report before it raises "curvideo": the centre redraws the counter as
// it stood before this video.
TEST_F(CommonActivityTest, TheCentresVideoCountsTheDailyTaskAndRedrawsBeforeTheCounterRises) {
    // The target of 9 lies well above the 3 counts the cases add together, so the task's counter
    // has room to rise by one each time.
    editTable("dailytask", [](rapidjson::Document& rows) {
        rows.Parse(R"([{"Date": {"Year": 2024, "Month": 11, "Day": 20},
            "ExternPrize": {"gold": 0, "diamond": 0, "lottery": 1, "taskNum": 5},
            "configuration": [{"Taskid": 3, "TaskType": 3, "sid": 0, "lv": 0, "TaskTarget": 9,
                               "ExternType": 3, "ExternNum": 1}]}])");
        ASSERT_FALSE(rows.HasParseError());
    });
    struct VideoCase {
        const char* what;
        void (*report)();
        const char* tag;
        bool redrawn;
        int tasks;   // counted for the daily task
        int videos;  // counted for the video goal
        const char* tagAfter;
    };
    // The tag decides about the redraw and the daily task, the callback about the video goal. An
    // interstitial with the centre's tag redraws and counts the task but leaves "curvideo" alone.
    // The surprise box's tag does neither and is still set afterwards, yet its video raises
    // "curvideo".
    const VideoCase cases[] = {
        {"the centre's video", &CpwatchVideoCallBack, "CommonAct", true, 1, 1, ""},
        {"the centre's interstitial", &CpClickedInterstitialCallback, "CommonAct", true, 1, 0, ""},
        {"the map's video", &CpwatchVideoCallBack, "mainvideo", false, 1, 1, ""},
        {"the surprise box's video", &CpwatchVideoCallBack, "prizebox", false, 0, 1, "prizebox"},
    };
    enterWith(dayOfGoals(0, 0, 0));
    // Progress texts stop at the target, so it must exceed the counts that get redrawn. Those are
    // 1 and 3 here, and with the default target of 2 the second would read "2/2".
    setRow({{"targetvideo", Variant(5)}});
    ASSERT_NE(openCentre(), nullptr);
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the label level with the data again, because a case without a redraw leaves it
        // behind.
        redraw();
        const int watched = comact().at("curvideo").asInt();
        const std::string shownBefore = textOf("ProcessLab", goalRow(0));
        // Changed behind the view's back: only a redraw shows it.
        comact()["curvideo"] = watched + 1;
        ASSERT_NE(store()->getDailyTaskData(3), nullptr);
        const int tasks = store()->getDailyTaskData(3)->at("targetnum").asInt();
        // The callbacks take no argument; the tag is how they learn which view asked for the
        // video.
        store()->videoSourceTag = c.tag;
        c.report();
        step();
        EXPECT_EQ(store()->videoSourceTag, c.tagAfter);
        EXPECT_EQ(store()->getDailyTaskData(3)->at("targetnum").asInt(), tasks + c.tasks);
        EXPECT_EQ(comact().at("curvideo").asInt(), watched + 1 + c.videos);
        // In the first case the counter goes from 0 to 1 by hand and to 2 by the report, while the
        // label must read "1/5". A "2/5" would mean that the redraw came after the counter had
        // risen.
        EXPECT_EQ(textOf("ProcessLab", goalRow(0)),
                  c.redrawn ? std::to_string(watched + 1) + "/5" : shownBefore);
        EXPECT_TRUE(UiManager::isexistUI(kPath));
    }
}

TEST_F(CommonActivityTest, EachTabsFirstShowIsReportedOncePerViewAndTheTabsSwitchTheFrame) {
    enterWith(dayOfGoals(0, 0, 0));
    ASSERT_NE(openCentre(), nullptr);
    EXPECT_FALSE(hostInts("hideNative").empty());
    EXPECT_FALSE(hostInts("hideBanner").empty());
    struct FrameCase {
        const char* tap;  // null: as opened
        int page;
        Calls dailyReports, collectReports, challengeReports;
    };
    // The lists are totals since the map was entered, as nothing clears the calls between the
    // taps. The first tap on the second tab adds one collect and one challenge report; tapping it
    // again, or leaving and returning, adds none.
    const FrameCase cases[] = {
        {nullptr, 0, {{0, 0}}, {}, {}},
        {"Item_Button2", 1, {{0, 0}}, {{0}}, {{0, 0}}},
        {"Item_Button2", 1, {{0, 0}}, {{0}}, {{0, 0}}},
        {"Item_Button1", 0, {{0, 0}}, {{0}}, {{0, 0}}},
        {"Item_Button2", 1, {{0, 0}}, {{0}}, {{0, 0}}},
    };
    auto* view = dynamic_cast<CommonActivity*>(m_root->getChildByName(BaseView::kViewName));
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.tap ? c.tap : "opened");
        if (c.tap) {
            const int taps = soundsPlayed("voice/Tap_Button");
            tapOn(inView(c.tap));
            EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
        }
        EXPECT_EQ(view->getPage(), c.page);
        const bool daily = c.page == 0;
        EXPECT_EQ(viewText("TitleLabel"), "text1038");
        EXPECT_EQ(viewText("SwitchDesLab1"), "text1032");
        EXPECT_EQ(viewText("SwitchDesLab2"), "text1033");
        // Red marks the caption of the tab in front, white the other.
        const Color3B red(255, 0, 0), white(255, 255, 255);
        EXPECT_EQ(inView("SwitchDesLab1")->getColor(), daily ? red : white);
        EXPECT_EQ(inView("SwitchDesLab2")->getColor(), daily ? white : red);
        for (const char* node : {"SwitchArrow_Image1", "Scroll_Panel1", "LeftBgImage1"})
            EXPECT_EQ(inView(node)->isVisible(), daily) << node;
        for (const char* node : {"SwitchArrow_Image2", "Scroll_Panel2", "LeftBgImage2"})
            EXPECT_EQ(inView(node)->isVisible(), !daily) << node;
        EXPECT_EQ(hostInts("ComActDailyEvent"), c.dailyReports);
        EXPECT_EQ(hostInts("ComActCollectEvent"), c.collectReports);
        EXPECT_EQ(hostInts("ComActChallengeEvent"), c.challengeReports);
    }

    // The day's countdown runs on either tab: 14 hours to the midnight after 10:00.
    EXPECT_EQ(textOf("LeftTime1", inView("LeftBgImage1")), "text103614:00:00");
    // One second passes while the second tab is in front, so the label ticks inside a hidden
    // background. Its text is the key "text1036" directly followed by the time.
    tick();
    EXPECT_EQ(textOf("LeftTime1", inView("LeftBgImage1")), "text103613:59:59");

    // The back key closes it; a new view reports its first shows again.
    const int closes = eventCount("Event_UICloseShowAd");
    pressKey(KeyCode::KEY_BACK);
    stepSeconds(0.5f);
    EXPECT_FALSE(UiManager::isexistUI(kPath));
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), closes + 1);
    // Empties the record, so the single {0, 0} below can only come from the new view.
    m_host->clearCalls();
    ASSERT_NE(openCentre(), nullptr);
    EXPECT_EQ(hostInts("ComActDailyEvent"), (Calls{{0, 0}}));
    tapOn(inView("Item_Button2"));
    EXPECT_EQ(hostInts("ComActCollectEvent"), (Calls{{0}}));

    // Its close button asks the view manager first, then plays the sound; a second tap while it shrinks
    // does nothing.
    const int taps = soundsPlayed("voice/Tap_Button");
    tapOn(inView("Close_Button"));
    tapOn(inView("Close_Button"));
    EXPECT_EQ(soundsPlayed("voice/Tap_Button"), taps + 1);
    stepSeconds(0.5f);
    EXPECT_TRUE(openViews().empty());
    // Counted from before the back key: one event for that close and one for the button, none for
    // the second tap.
    EXPECT_EQ(eventCount("Event_UICloseShowAd"), closes + 2);
}

}  // namespace
