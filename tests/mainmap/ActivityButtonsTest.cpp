/*
 * Checks that the buttons and panels of the main map follow the save, the calendar and the host. A
 * test sets the clock and the tables, enters the map, writes columns of the save's rows and lets
 * the clock tick; the pass on a tick settles which offers and windows are open and then redraws
 * the buttons. The real-name button is driven by a posted event instead, and the piggy bank is
 * read on a newly entered map. Cases of one test often run on the same map and row, so their order
 * matters.
 */
#include <string>
#include <vector>

#include "data/DateUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "mainmap/MainScene.h"
#include "mainmap/MapOffersTest.h"
#include "state/GlobalData.h"
#include "ui/UiManager.h"

namespace {

using namespace engine;

// The two faces of the one offer button: kGift30 for the discount packs, kGift31 for the daily
// pack.
const char* const kGift30 = "AllRes/Picture/MainScene/gift30.png";
const char* const kGift31 = "AllRes/Picture/MainScene/gift31.png";
// Thg1 and Thg2 belong to ThanksGame_Button, Thg3 and Thg4 to Corn_Button. Normal and disabled
// picture trade places within a pair when the count is zero or less.
const char* const kThg1 = "AllRes/Picture/MainScene/Thg1.png";
const char* const kThg2 = "AllRes/Picture/MainScene/Thg2.png";
const char* const kThg3 = "AllRes/Picture/MainScene/Thg3.png";
const char* const kThg4 = "AllRes/Picture/MainScene/Thg4.png";
// The sprint and the collect challenge share this title, so only the description and the time tell
// them apart.
const char* const kChallengeTitle = "AllRes/Picture/CommonActivity/CommonAcitivty6.png";
const char* const kDailyTitle = "AllRes/Picture/CommonActivity/CommonAcitivty7.png";

class ActivityButtonsTest : public mainmap_test::MapOffersTest {
protected:
    // The search can be limited to the nodes under below, which is needed for names that occur
    // more than once, such as Activity_Button and TipDot.
    Button* button(const std::string& name, Node* below = nullptr) const { return find<Button>(name, below); }
    // A node that does not exist counts as hidden, so a false result does not prove that the
    // button is there.
    bool shown(const std::string& name, Node* below = nullptr) const {
        Node* node = findNode(name, below);
        return node && node->isVisible();
    }
    // The offer button, not the common-activity panel's.
    Button* offer() const { return button("Activity_Button", findNode("Button_Panel")); }
    // The view a tap on the offer button opens, closed again.
    std::string offerOpens() {
        // The open views are read before the close. Exactly one view with the single argument 0 is
        // accepted, so a listener left over from the other face, opening a second view, gives
        // "unexpected views" and not a path that happens to match.
        tap(worldCenterOf(offer()));
        const auto views = openViews();
        UiManager::CloseUI(0.0f);
        step(30);
        if (views.size() != 1 || views[0].values != ViewArgs{Variant(0)}) return "unexpected views";
        return views[0].path;
    }
    // An open tasks window hides the offer button, so a test of the button's faces closes it
    // before the game starts.
    void closeTheTasksWindow() { setGroup("DailyTask", R"([{"Open": 0, "duration": 315360000}])"); }
};

TEST_F(ActivityButtonsTest, TheOfferButtonFollowsTheOpenOfferAndChangesFaceOnlyWithIt) {
    closeTheTasksWindow();
    startGame();
    // Offers flagged open in the row show nothing before the first fifteen minutes.
    setColumn("activitydata", "DiscountActivitystatus", Variant(1));
    setColumn("activitydata", "DailyActivitystatus", Variant(1));
    ASSERT_NE(enterMap(), nullptr);
    tick(1);
    EXPECT_FALSE(shown("NewPlayer_Button"));
    EXPECT_FALSE(offer()->isVisible());
    // The tag is -1 while no offer has given the button a face.
    EXPECT_EQ(offer()->getTag(), -1);

    // A discount opening alone: its picture and its packs.
    setColumn("activitydata", "Activitystatus", Variant(1));
    setColumn("activitydata", "DailyActivitystatus", Variant(0));
    openDiscountNow();
    tick(1);
    EXPECT_TRUE(shown("NewPlayer_Button"));
    ASSERT_TRUE(offer()->isVisible());
    EXPECT_EQ(offer()->getNormalPicture(), kGift30);
    EXPECT_EQ(offer()->getPressedPicture(), "");
    EXPECT_EQ(offer()->getTag(), MainScene::kDiscountFace);
    EXPECT_EQ(offerOpens(), "PreferentialRechargePack/PreferentialRechargePack.csb");

    // Both open: the daily pack's face wins, pass after pass.
    setColumn("activitydata", "DailyActivitystatus", Variant(1));
    // Two passes, so that a button switching back to the discount's face on the second would be
    // caught.
    tick(2);
    EXPECT_EQ(offer()->getNormalPicture(), kGift31);
    EXPECT_EQ(offer()->getTag(), MainScene::kDailyFace);
    EXPECT_EQ(offerOpens(), "DailyRechargePack/DailyRechargePack.csb");

    // The daily pack closes while the discount stays: the next pass puts the discount's face and listener
    // back.
    setColumn("activitydata", "DailyActivitystatus", Variant(0));
    tick(1);
    EXPECT_EQ(offer()->getNormalPicture(), kGift30);
    EXPECT_EQ(offerOpens(), "PreferentialRechargePack/PreferentialRechargePack.csb");

    // The discount opening ends on the calendar and the daily pack opens in the same pass.
    setMoment("activitydata", "Discountopentime1", DateUtils::getCurrentTime() - 172800 - 10);
    // 172800 seconds are the packs' two days; ten more put the end of the opening behind the
    // clock, so this pass closes it and the daily pack is free to open.
    tick(1);
    EXPECT_EQ(activity().at("DiscountActivitystatus").asInt(), 0);
    EXPECT_EQ(offer()->getNormalPicture(), kGift31);
    EXPECT_EQ(offerOpens(), "DailyRechargePack/DailyRechargePack.csb");

    // Both closed: the button goes, the first-purchase pack stays.
    setColumn("activitydata", "DailyActivitystatus", Variant(0));
    // Without this interval the daily pack would reopen on the next pass. It opened moments ago,
    // so a day's interval keeps it closed.
    setColumn("activitydata", "Dailyinterval", Variant(86400));
    tick(1);
    EXPECT_FALSE(offer()->isVisible());
    EXPECT_TRUE(shown("NewPlayer_Button"));
}

TEST_F(ActivityButtonsTest, AWindowOpeningHidesTheOfferButtonOnTheSamePass) {
    // Two seconds before the Thanksgiving window of the sample tables opens.
    setLocalTime(2017, 11, 16, 23, 59, 58);
    startGame();
    setColumn("activitydata", "Activitystatus", Variant(1));
    openDiscountNow();
    ASSERT_NE(enterMap(), nullptr);
    EXPECT_TRUE(offer()->isVisible());
    EXPECT_FALSE(shown("ThanksGame_Button"));

    // The clock is at 23:59:59, the last second before the window.
    tick(1);
    EXPECT_TRUE(offer()->isVisible());
    tick(1);  // 00:00:00: the window opens
    // The window is settled before the buttons are drawn, so no pass shows both. The discount is
    // still running here; the window alone hides its button.
    EXPECT_EQ(activity().at("Thanksopen").asInt(), 1);
    EXPECT_FALSE(offer()->isVisible());
    for (const char* name : {"ThanksActivity_Button", "ThanksGame_Button", "Corn_Button"})
        EXPECT_TRUE(shown(name));
    // The column closes up over the hidden offer button.
    EXPECT_EQ(button("NewPlayer_Button")->getPosition(), offer()->getPosition());
}

TEST_F(ActivityButtonsTest, TheEventBadgesCountTriesAndCouponsUpToNinetyNine) {
    setLocalTime(2017, 11, 20, 10, 0, 0);  // inside the Thanksgiving window
    ASSERT_NE(enterMap(), nullptr);
    ASSERT_EQ(activity().at("Thanksopen").asInt(), 1);
    struct Case {
        int tries, coupons;
        const char *gameNormal, *gameDisabled;
        bool triesBadge;
        const char* triesShown;  // what the tries' number reads, shown or not
        const char *cornNormal, *cornDisabled;
        bool couponsBadge;
        const char* couponsShown;
    };
    // The cases run in order on one map, because a hidden badge keeps the number of the case
    // before: the coupons' "1" in the last row was written by the row above it. Counts over 99
    // read "99", so 100 tries and 150 coupons look the same, and -2 coupons count as none.
    const Case kCases[] = {
        {3, 150, kThg1, kThg2, true, "3", kThg3, kThg4, true, "99"},
        // None left: the pictures swap and the badge goes, its number as it was.
        {0, 0, kThg2, kThg1, false, "3", kThg4, kThg3, false, "99"},
        {99, 1, kThg1, kThg2, true, "99", kThg3, kThg4, true, "1"},
        {100, -2, kThg1, kThg2, true, "99", kThg4, kThg3, false, "1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.tries) + " tries, " + std::to_string(c.coupons) + " coupons");
        setColumn("activitydata", "ThanksGameLimitCount", Variant(c.tries));
        setColumn("userdata", "CornCouponcount", Variant(c.coupons));
        tick(1);
        // The button stays with no tries left; only its pictures and its badge change.
        EXPECT_TRUE(shown("ThanksGame_Button"));
        EXPECT_EQ(button("ThanksGame_Button")->getNormalPicture(), c.gameNormal);
        EXPECT_EQ(button("ThanksGame_Button")->getDisabledPicture(), c.gameDisabled);
        EXPECT_EQ(shown("ThanksBg_Image"), c.triesBadge);
        EXPECT_EQ(find<TextAtlas>("ThanksNum_Label")->getString(), c.triesShown);
        EXPECT_TRUE(shown("Corn_Button"));
        EXPECT_EQ(button("Corn_Button")->getNormalPicture(), c.cornNormal);
        EXPECT_EQ(button("Corn_Button")->getDisabledPicture(), c.cornDisabled);
        EXPECT_EQ(shown("CornBg_Image"), c.couponsBadge);
        EXPECT_EQ(find<TextAtlas>("CornNum_Label")->getString(), c.couponsShown);
    }
    // The window closes on the calendar: all three go.
    setLocalTime(2017, 12, 20, 10, 0, 0);
    tick(1);
    for (const char* name : {"ThanksActivity_Button", "ThanksGame_Button", "Corn_Button"})
        EXPECT_FALSE(shown(name));
}

TEST_F(ActivityButtonsTest, TheTasksCountdownRunsToSixAndTheirWindowHidesTheOfferButton) {
    setLocalTime(2024, 11, 21, 5, 59, 30);
    startGame();
    setColumn("activitydata", "Activitystatus", Variant(1));
    // The discount is open for the whole test, so only the tasks window can be what hides the
    // offer button.
    openDiscountNow();
    ASSERT_NE(enterMap(), nullptr);
    ASSERT_EQ(activity().at("DailyTaskopen").asInt(), 1);
    auto countdown = [this] { return find<TextAtlas>("UpdateTime_Label")->getString(); };
    EXPECT_TRUE(shown("DailyTask_Button"));
    EXPECT_EQ(countdown(), "00:00:30");
    EXPECT_FALSE(offer()->isVisible());
    tick(30);  // 06:00:00
    // At 06:00:00 the countdown reads zero, not a full day; the new day of 86400 seconds shows
    // from the next second, as 23:59:59.
    EXPECT_EQ(countdown(), "00:00:00");
    tick(1);
    EXPECT_EQ(countdown(), "23:59:59");
    EXPECT_FALSE(offer()->isVisible());
}

TEST_F(ActivityButtonsTest, TheRealNameButtonPulsesOnlyOnceRegisteredAndGoesForGoodWithItsReward) {
    // The button needs both this switch and the network. Registration decides only about the dot
    // and the pulse.
    hostSwitch(5, true);
    hostAnswers("isNetworkAvalible", true);
    ASSERT_NE(enterMap(), nullptr);
    Node* realName = findNode("RealName_Button");
    Node* dot = findNode("TipDot", realName);
    EXPECT_TRUE(realName->isVisible());
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(realName->getNumberOfRunningActions(), 0);
    EXPECT_EQ(hostInts("RealNameEvent"), (std::vector<std::vector<int>>{{0}}));

    hostAnswers("hasRegisterRealName", true);
    post("Event_RecRealName");
    EXPECT_TRUE(dot->isVisible());
    // The pulse is the button's one running action, so a second event that started another would
    // raise the count to 2.
    EXPECT_EQ(realName->getNumberOfRunningActions(), 1);
    post("Event_RecRealName");  // no second pulse
    EXPECT_EQ(realName->getNumberOfRunningActions(), 1);

    // Offline the button hides; back online it shows again.
    hostAnswers("isNetworkAvalible", false);
    // A changed answer of the host takes effect with the next event, so each change is followed by
    // a post.
    post("Event_RecRealName");
    EXPECT_FALSE(realName->isVisible());
    hostAnswers("isNetworkAvalible", true);
    post("Event_RecRealName");
    EXPECT_TRUE(realName->isVisible());

    // The reward taken: gone, also on a new map; the host heard of the button once in the process.
    setColumn("activitydata", "RealNameState", Variant(1));
    post("Event_RecRealName");
    EXPECT_FALSE(realName->isVisible());
    // A new map has nodes of its own, so from here the button is looked up by name again and not
    // through realName.
    ASSERT_NE(enterMap(), nullptr);
    EXPECT_FALSE(shown("RealName_Button"));
    EXPECT_EQ(hostInts("RealNameEvent").size(), 1u);

    // The host's switch off hides it whatever else holds.
    setColumn("activitydata", "RealNameState", Variant(0));
    // The reward is untaken again, the player registered and online, so the switch is the only
    // reason left to hide the button.
    hostSwitch(5, false);
    ASSERT_NE(enterMap(), nullptr);
    EXPECT_FALSE(shown("RealName_Button"));
}

TEST_F(ActivityButtonsTest, ThePiggyBankShowsItsFillAgainstTheTargetOfItsBreak) {
    struct Case {
        int breaks, saved;
        const char* text;
        bool full;
        bool logged;
    };
    // The bank is full from the target on: 119 of 120 is not, 120 is, and 121 is shown uncut. The
    // row with -1 has to come last, since its log line would still be found by the cases after it.
    const Case kCases[] = {
        {0, 120, "120/300", false, false},
        {1, 120, "120/120", true, false},  // the second row's target
        {5, 121, "121/120", true, false},  // every later break shares it
        {1, 119, "119/120", false, false},
        {-1, 0, "0/300", false, true},  // a broken save reads the first row
    };
    startGame();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.breaks) + " breaks, " + std::to_string(c.saved));
        setColumn("activitydata", "PigIndex", Variant(c.breaks));
        setColumn("activitydata", "PigCur", Variant(c.saved));
        // The map is entered anew for each case, so a pulse started for a full bank cannot run on
        // into the next one.
        ASSERT_NE(enterMap(), nullptr);
        Node* pig = findNode("Pig_Button");
        EXPECT_EQ(find<TextBMFont>("Num_Label", pig)->getString(), c.text);
        EXPECT_EQ(findNode("TipDot", pig)->isVisible(), c.full);
        EXPECT_EQ(pig->getNumberOfRunningActions(), c.full ? 1 : 0);
        EXPECT_FLOAT_EQ(pig->getScale(), 1.0f);
        EXPECT_EQ(logged("\"PigIndex\" -1 is below 0"), c.logged);
    }
}

TEST_F(ActivityButtonsTest, TheCommonActivityPanelShowsTheSprintThenTheCollectThenTheDailyGoals) {
    ASSERT_NE(enterMap(), nullptr);  // 2024-11-20 10:00:00
    // Three days from 18 November end on the 21st at 00:00, which leaves 13:59:59 at 10:00:01.
    const int64_t nov18 = DateUtils::GetStampTime(2024, 11, 18, 0, 0, 0);
    setMoment("comactdata", "sprintstart", nov18);
    setColumn("comactdata", "sprintduration", Variant(3));
    setColumn("comactdata", "sprintinterval", Variant(2));
    setColumn("comactdata", "sprintindex", Variant(0));
    for (int tier = 1; tier <= 3; ++tier)
        setColumn("comactdata", "sprinttarget" + std::to_string(tier), Variant(30 * tier));
    // The collect challenge's third occurrence (from 15 November, five days) ended at 00:00 today.
    setMoment("comactdata", "collectstart", DateUtils::GetStampTime(2024, 11, 1, 0, 0, 0));
    // An occurrence and its gap take 5 + 2 days, so index 2, counted from 0, starts at 1 + 2 * 7 =
    // 15 November. Ten hours after its end the time reads 00:00:00 and not a negative value.
    setColumn("comactdata", "collectduration", Variant(5));
    setColumn("comactdata", "collectinterval", Variant(2));
    setColumn("comactdata", "collectindex", Variant(2));
    setColumn("comactdata", "collecttarget", Variant(15));
    setColumn("comactdata", "targetvideo", Variant(3));
    setColumn("comactdata", "targetpass", Variant(40));
    setColumn("comactdata", "targetres", Variant(5000));
    // The daily goals run 24 hours from this moment, to 00:00:01 on the 21st. That extra second is
    // why the sixth case, at 10:00:06, reads 13:59:55 and not 13:59:54.
    setMoment("comactdata", "dailytime", DateUtils::GetStampTime(2024, 11, 20, 0, 0, 1));

    struct Case {
        std::vector<std::pair<const char*, int>> columns;
        const char* title;
        const char* text;
        const char* time;  // after the tick, at 10:00:01 and on
    };
    // A case names only the columns it changes; the others keep their values from the cases above.
    // The second one claims tiers 1 and 2 and so reaches the target of tier 3, 3 * 30 = 90.
    const Case kCases[] = {
        {{{"sprintopen", 1}, {"sprinttype", 1}, {"collectopen", 1}},
         kChallengeTitle,
         "text1050 30",
         "text1025:13:59:59"},
        {{{"sprintrec1", 1}, {"sprintrec2", 1}}, kChallengeTitle, "text1050 90", "text1025:13:59:58"},
        {{{"sprinttype", 3}}, kChallengeTitle, "", "text1025:13:59:57"},
        // Every tier claimed: the collect challenge, whose occurrence is over.
        {{{"sprintrec3", 1}, {"collecttype", 2}}, kChallengeTitle, "text1045 15", "text1018:00:00:00"},
        {{{"collecttype", 4}}, kChallengeTitle, "", "text1018:00:00:00"},
        // The collect prize taken: the daily goals, the first one not received.
        {{{"collectrec", 1}, {"videorec", 0}}, kDailyTitle, "text1012 3", "text1032:13:59:55"},
        {{{"videorec", 1}, {"passlvtype", 2}}, kDailyTitle, "text1015 40", "text1032:13:59:54"},
        {{{"passrec", 1}, {"restype", 1}}, kDailyTitle, "text1017 5000", "text1032:13:59:53"},
        {{{"resrec", 1}}, kDailyTitle, "", "text1032:13:59:52"},
        {{{"sprintopen", 0}, {"collectopen", 0}, {"resrec", 0}, {"restype", 2}},
         kDailyTitle,
         "",
         "text1032:13:59:51"},
    };
    Node* panel = findNode("CommonActivity_Panel");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        for (const auto& [column, value] : c.columns) setColumn("comactdata", column, Variant(value));
        tick(1);
        // The panel and its red dot stay even where the description is empty, and with both
        // challenges closed in the last case.
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(findNode("reddot", panel)->isVisible());
        EXPECT_EQ(find<ImageView>("titleImage", panel)->getPictureName(), c.title);
        EXPECT_EQ(find<Text>("activitydes", panel)->getString(), c.text);
        EXPECT_EQ(find<TextBMFont>("Time_Label", panel)->getString(), c.time);
    }
}

}  // namespace
